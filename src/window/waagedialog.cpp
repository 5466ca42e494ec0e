#include "window/waagedialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "model/zahlen.h"
#include "system/dezimalzeichen.h"
#include "window/zahlenfeld.h"

namespace {

QString Text(double wert, const char* muster, char sep) { return QString::fromStdString(Formatiere(wert, muster, sep)); }

std::optional<std::string> Wennnichtleer(const QString& text)
{
    return text.trimmed().isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString());
}

}  // namespace

Waagetexte TexteAus(const Waagewerte& werte)
{
    Waagetexte t;
    for (int i = 0; i < Waagewerte::kAuflagen; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.auflagen.push_back({werte.x[k].toStdString(), werte.masse[k].toStdString()});
    }
    t.trimmBei = Wennnichtleer(werte.trimmBei);
    t.akkuMasse = Wennnichtleer(werte.akku);
    return t;
}

class WaageDialog::Ansicht : public QWidget {
public:
    explicit Ansicht(QWidget* eltern) : QWidget(eltern)
    {
        setObjectName(QStringLiteral("Seitenansicht"));
        setMinimumSize(460, 110);
    }
    void setzen(const Seitenansicht& s)
    {
        seite_ = s;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        SeitenansichtMalen(maler, QRectF(rect()), seite_);
    }

private:
    Seitenansicht seite_;
};

WaageDialog::WaageDialog(Waagewerte& werte, QWidget* eltern, std::function<void()> piep)
    : QDialog(eltern), werte_(werte), piep_(piep ? std::move(piep) : std::function<void()>(&QApplication::beep))
{
    setObjectName(QStringLiteral("WaageDialog"));
    setWindowTitle(QStringLiteral("Schwerpunkt wiegen und trimmen"));
    auto* aussen = new QVBoxLayout(this);

    auto* auflagen = new QGroupBox(
        QStringLiteral("Auflagen: Stelle x in mm hinter der Vorderkante der Flügelwurzel, Anzeige der Waage in p"),
        this);
    auto* raster = new QGridLayout(auflagen);
    raster->addWidget(new QLabel(QStringLiteral("x (mm)"), auflagen), 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Masse (p)"), auflagen), 0, 2);
    for (int i = 0; i < Waagewerte::kAuflagen; ++i) {
        const auto k = static_cast<std::size_t>(i);
        raster->addWidget(new QLabel(i < 2 ? QStringLiteral("Auflage %1").arg(i + 1)
                                           : QStringLiteral("Auflage %1 (wahlweise)").arg(i + 1),
                                     auflagen),
                          i + 1, 0);
        x_[k] = feld(QStringLiteral("Waage_x(%1)").arg(i), werte_.x[k]);
        masse_[k] = feld(QStringLiteral("Waage_m(%1)").arg(i), werte_.masse[k]);
        // Für Bildschirmleser: das Raster hat keine Beschriftung am Feld.
        x_[k]->setAccessibleName(QStringLiteral("Auflage %1, Stelle x in mm").arg(i + 1));
        masse_[k]->setAccessibleName(QStringLiteral("Auflage %1, Anzeige der Waage in p").arg(i + 1));
        raster->addWidget(x_[k], i + 1, 1);
        raster->addWidget(masse_[k], i + 1, 2);
    }
    aussen->addWidget(auflagen);

    auto* trimmen = new QFormLayout;
    trimm_ = feld(QStringLiteral("Waage_Trimm"), werte_.trimmBei);
    akku_ = feld(QStringLiteral("Waage_Akku"), werte_.akku);
    akku_->setPlaceholderText(QStringLiteral("kein Akku"));
    trimm_->setAccessibleName(QStringLiteral("Trimmblei bei x in mm, leer: an der Nase"));
    akku_->setAccessibleName(QStringLiteral("Akku zum Verschieben in p, leer: kein Akku"));
    trimmen->addRow(QStringLiteral("Trimmblei bei x (mm)"), trimm_);
    trimmen->addRow(QStringLiteral("Akku zum Verschieben (p)"), akku_);
    aussen->addLayout(trimmen);

    auto* ergebnis = new QFormLayout;
    masseText_ = new QLabel(this);
    masseText_->setObjectName(QStringLiteral("Waage_Masse"));
    xSText_ = new QLabel(this);
    xSText_->setObjectName(QStringLiteral("Waage_xS"));
    stabText_ = new QLabel(this);
    stabText_->setObjectName(QStringLiteral("Waage_Stab"));
    ergebnis->addRow(QStringLiteral("Gesamtmasse:"), masseText_);
    ergebnis->addRow(QStringLiteral("Gewogener Schwerpunkt:"), xSText_);
    ergebnis->addRow(QStringLiteral("Stabilitätsmaß:"), stabText_);
    aussen->addLayout(ergebnis);

    satz_ = new QLabel(this);
    satz_->setObjectName(QStringLiteral("Waage_Satz"));
    satz_->setWordWrap(true);
    QFont fett = satz_->font();
    fett.setBold(true);
    satz_->setFont(fett);
    satz_->setMinimumHeight(2 * satz_->fontMetrics().lineSpacing());
    aussen->addWidget(satz_);

    ansicht_ = new Ansicht(this);
    aussen->addWidget(ansicht_, 1);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    aussen->addWidget(knoepfe);
}

QLineEdit* WaageDialog::feld(const QString& name, const QString& text)
{
    auto* f = new QLineEdit(text, this);
    f->setObjectName(name);
    // Ein Zahlenfeld wie im Fenster; was trotzdem keine Zahl ist (Werte der
    // Sitzung, setText), meldet der Kern.
    connect(werkzeug::Zahleneingabe::Einrichten(f), &werkzeug::Zahleneingabe::abgewiesen, this,
            [this] { piep_(); });
    connect(f, &QLineEdit::textChanged, this, &WaageDialog::neuRechnen);
    return f;
}

void WaageDialog::setzeModell(const Rechnung& rechnung)
{
    rechnung_ = rechnung;
    // Die Vorgabe der Trimmstelle ist die Nase dieses Modells; eine Nase
    // jenseits der Grenzen weist die Wägung ohnehin ab.
    const char sep = DezimalzeichenDerLaendereinstellung();
    const double nase = -static_cast<double>(rechnung_.modell.NA);
    trimm_->setPlaceholderText(std::fabs(nase) <= kWaageGrenze
                                   ? QStringLiteral("Nase (x = %1)").arg(Text(nase, "####0", sep))
                                   : QStringLiteral("Nase"));
    neuRechnen();
}

void WaageDialog::neuRechnen()
{
    for (int i = 0; i < Waagewerte::kAuflagen; ++i) {
        const auto k = static_cast<std::size_t>(i);
        werte_.x[k] = x_[k]->text();
        werte_.masse[k] = masse_[k]->text();
    }
    werte_.trimmBei = trimm_->text();
    werte_.akku = akku_->text();

    Wiegen(rechnung_, TexteAus(werte_));
    ergebnis_ = *rechnung_.waage;
    const Waageeingabe& eingabe = *rechnung_.waageEingabe;
    const Modell& m = rechnung_.modell;
    const Ergebnis& e = rechnung_.ergebnis;
    const bool gerechnet = rechnung_.vollstaendig();
    const char sep = DezimalzeichenDerLaendereinstellung();

    Seitenansicht s;
    s.nase = -static_cast<double>(m.NA);
    s.ende = static_cast<double>(m.lR) - m.NA;
    s.wurzeltiefe = m.TF.tI;
    s.auflagen = eingabe.auflagen;
    s.dezimalzeichen = sep;
    if (gerechnet) {
        s.bereich = std::pair{e.xSVorn, e.xSHinten};
        s.xSoll = static_cast<double>(m.RSP);
        s.xN = e.xNGes;
        s.xNZweit = rechnung_.xNZweit();
    }
    if (ergebnis_.ok()) {
        masseText_->setText(Text(ergebnis_.masse, "####0", sep) + QStringLiteral(" p"));
        xSText_->setText(Text(ergebnis_.xS, "####0", sep) + QStringLiteral(" mm (gewünscht %1 mm)")
                                                                .arg(Text(ergebnis_.xSoll, "####0", sep)));
        QString stab = Text(ergebnis_.StabGewogen, "#0.0", sep) + QStringLiteral(" % (gewünscht %1 %)")
                                                                     .arg(Text(ergebnis_.StabSoll, "#0.0", sep));
        if (ergebnis_.StabGewogenZweit)
            stab += QStringLiteral("; nach dem Wirbelgitter %1 %").arg(Text(*ergebnis_.StabGewogenZweit, "#0.0", sep));
        stabText_->setText(stab);
        s.xS = ergebnis_.xS;
        s.trimmBei = ergebnis_.trimmBei;
    } else {
        masseText_->clear();
        xSText_->clear();
        stabText_->clear();
    }
    // Ohne Rechnung zählt deren eigene Meldung, etwa "Fläche ist Null".
    const std::string satz = !gerechnet && !rechnung_.abbruchmeldung().empty() ? rechnung_.abbruchmeldung()
                                                                              : Waagesatz(ergebnis_, sep);
    satz_->setText(QString::fromStdString(satz).trimmed());
    ansicht_->setzen(s);
    // Mit der Warnung wird der Satz drei Zeilen lang: dann wächst der Dialog,
    // statt die Felder zu stauchen.
    if (const int noetig = layout()->totalHeightForWidth(width()); isVisible() && noetig > height())
        resize(width(), noetig);
}
