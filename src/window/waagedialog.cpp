#include "window/waagedialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "model/zahlen.h"
#include "system/dezimalzeichen.h"
#include "window/anzeigewahl.h"
#include "window/zahlenfeld.h"

namespace {

QString Text(double wert, const char* muster, char sep) { return QString::fromStdString(Formatiere(wert, muster, sep)); }

// Die getippte Zahl eines Feldes in mm oder p; leer, wenn es keine ist.
std::optional<double> Modellwert(const Waagewerte::Feld& feld, bool laenge)
{
    const std::optional<double> z = ZahlAusText(feld.text.toStdString());
    if (!z)
        return std::nullopt;
    return laenge ? LaengeLesen(*z, feld.system) : MasseLesen(*z, feld.system);
}

// Dieselbe Zahl in der Einheit von system; leer, wenn sie dort dieselbe
// bleibt (mm, p und mm, g) oder keine endliche ist: dann gilt der Text.
std::optional<double> Umgerechnet(const Waagewerte::Feld& feld, bool laenge, Masssystem system)
{
    if (feld.system == system)
        return std::nullopt;
    const std::optional<double> wert = Modellwert(feld, laenge);
    if (!wert)
        return std::nullopt;
    const double gezeigt = laenge ? LaengeZeigen(*wert, system) : MasseZeigen(*wert, system);
    if (!std::isfinite(gezeigt) || gezeigt == *ZahlAusText(feld.text.toStdString()))
        return std::nullopt;
    return gezeigt;
}

std::string Rechentext(const Waagewerte::Feld& feld, bool laenge, Masssystem system)
{
    const std::optional<double> wert = Umgerechnet(feld, laenge, system);
    // So genau wie die Eingabefelder, damit nichts wandert.
    return wert ? GenauerText(*wert) : feld.text.toStdString();
}

std::optional<std::string> Wennnichtleer(const Waagewerte::Feld& feld, bool laenge, Masssystem system)
{
    return feld.text.trimmed().isEmpty() ? std::nullopt : std::optional<std::string>(Rechentext(feld, laenge, system));
}

}  // namespace

QString WaagefeldText(const Waagewerte::Feld& feld, bool laenge, Masssystem system)
{
    const std::optional<double> wert = Umgerechnet(feld, laenge, system);
    if (!wert)
        return feld.text;
    // Eingabefelder schreiben immer den Punkt (wie das Fenster).
    return QString::fromStdString(Formatiere(*wert, laenge ? LaengenMuster("####0", system) : MassenMuster("####0", system)));
}

Waagetexte TexteAus(const Waagewerte& werte, const Waageanzeige& anzeige)
{
    Waagetexte t;
    const Masssystem s = anzeige.system;
    for (int i = 0; i < Waagewerte::kAuflagen; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.auflagen.push_back({Rechentext(werte.x[k], true, s), Rechentext(werte.masse[k], false, s)});
    }
    t.trimmBei = Wennnichtleer(werte.trimmBei, true, s);
    t.akkuMasse = Wennnichtleer(werte.akku, false, s);
    t.anzeige = anzeige;
    return t;
}

Waagetexte TexteAus(const Waagewerte& werte)
{
    return TexteAus(werte, {Anzeigewahl::instanz().masssystem(), DezimalzeichenDerLaendereinstellung()});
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
    system_ = Anzeigewahl::instanz().masssystem();
    auto* aussen = new QVBoxLayout(this);

    auflagen_ = new QGroupBox(this);
    auto* raster = new QGridLayout(auflagen_);
    xKopf_ = new QLabel(auflagen_);
    masseKopf_ = new QLabel(auflagen_);
    raster->addWidget(xKopf_, 0, 1);
    raster->addWidget(masseKopf_, 0, 2);
    for (int i = 0; i < Waagewerte::kAuflagen; ++i) {
        const auto k = static_cast<std::size_t>(i);
        zeilen_[k] = new QLabel(auflagen_);
        raster->addWidget(zeilen_[k], i + 1, 0);
        x_[k] = feld(QStringLiteral("Waage_x(%1)").arg(i));
        masse_[k] = feld(QStringLiteral("Waage_m(%1)").arg(i));
        raster->addWidget(x_[k], i + 1, 1);
        raster->addWidget(masse_[k], i + 1, 2);
    }
    aussen->addWidget(auflagen_);

    auto* trimmen = new QFormLayout;
    trimm_ = feld(QStringLiteral("Waage_Trimm"));
    akku_ = feld(QStringLiteral("Waage_Akku"));
    trimmName_ = new QLabel(this);
    akkuName_ = new QLabel(this);
    trimmName_->setBuddy(trimm_);
    akkuName_->setBuddy(akku_);
    trimmen->addRow(trimmName_, trimm_);
    trimmen->addRow(akkuName_, akku_);
    aussen->addLayout(trimmen);

    auto* ergebnis = new QFormLayout;
    masseText_ = new QLabel(this);
    masseText_->setObjectName(QStringLiteral("Waage_Masse"));
    xSText_ = new QLabel(this);
    xSText_->setObjectName(QStringLiteral("Waage_xS"));
    stabText_ = new QLabel(this);
    stabText_->setObjectName(QStringLiteral("Waage_Stab"));
    masseName_ = new QLabel(this);
    xSName_ = new QLabel(this);
    stabName_ = new QLabel(this);
    ergebnis->addRow(masseName_, masseText_);
    ergebnis->addRow(xSName_, xSText_);
    ergebnis->addRow(stabName_, stabText_);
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
    schliessen_ = knoepfe->button(QDialogButtonBox::Close);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    aussen->addWidget(knoepfe);

    texteSetzen();
    felderFuellen();
}

// Die Beschriftungen nennen die Einheiten, in denen die Felder stehen.
void WaageDialog::texteSetzen()
{
    const Masssystemdaten& d = DatenDes(system_);
    const QString mm = QString::fromUtf8(d.laenge), p = QString::fromUtf8(d.masse);
    setWindowTitle(tr("Schwerpunkt wiegen und trimmen"));
    auflagen_->setTitle(tr("Auflagen: Stelle x in %1 hinter der Vorderkante der Flügelwurzel, Anzeige der Waage in %2")
                            .arg(mm, p));
    xKopf_->setText(tr("x (%1)").arg(mm));
    masseKopf_->setText(tr("Masse (%1)").arg(p));
    for (int i = 0; i < Waagewerte::kAuflagen; ++i) {
        const auto k = static_cast<std::size_t>(i);
        zeilen_[k]->setText(i < 2 ? tr("Auflage %1").arg(i + 1) : tr("Auflage %1 (wahlweise)").arg(i + 1));
        // Für Bildschirmleser: das Raster hat keine Beschriftung am Feld.
        x_[k]->setAccessibleName(tr("Auflage %1, Stelle x in %2").arg(i + 1).arg(mm));
        masse_[k]->setAccessibleName(tr("Auflage %1, Anzeige der Waage in %2").arg(i + 1).arg(p));
    }
    akku_->setPlaceholderText(tr("kein Akku"));
    trimm_->setAccessibleName(tr("Trimmblei bei x in %1, leer: an der Nase").arg(mm));
    akku_->setAccessibleName(tr("Akku zum Verschieben in %1, leer: kein Akku").arg(p));
    trimmName_->setText(tr("Trimmblei bei x (%1)").arg(mm));
    akkuName_->setText(tr("Akku zum Verschieben (%1)").arg(p));
    masseName_->setText(tr("Gesamtmasse:"));
    xSName_->setText(tr("Gewogener Schwerpunkt:"));
    stabName_->setText(tr("Stabilitätsmaß:"));
    schliessen_->setText(tr("Schließen"));
    // Die Vorgabe der Trimmstelle ist die Nase dieses Modells; eine Nase
    // jenseits der Grenzen weist die Wägung ohnehin ab.
    const double nase = -static_cast<double>(rechnung_.modell.NA);
    trimm_->setPlaceholderText(
        std::fabs(nase) <= kWaageGrenze
            ? tr("Nase (x = %1)")
                  .arg(QString::fromStdString(LaengeText(nase, system_, "####0", DezimalzeichenDerLaendereinstellung())))
            : tr("Nase"));
}

void WaageDialog::changeEvent(QEvent* ereignis)
{
    QDialog::changeEvent(ereignis);
    if (ereignis->type() == QEvent::LanguageChange) {
        texteSetzen();
        neuRechnen();
    }
}

// Die Werte der Sitzung in die Felder, ohne dass das als Tippen zählt.
void WaageDialog::felderFuellen()
{
    jedesFeld([this](QLineEdit* f, const Waagewerte::Feld& wert, bool laenge) {
        const QSignalBlocker still(f);
        f->setText(WaagefeldText(wert, laenge, system_));
    });
}

QLineEdit* WaageDialog::feld(const QString& name)
{
    auto* f = new QLineEdit(this);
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
    // Geöffnet nach einem Wechsel der Einheiten: Beschriftungen und Felder
    // in den neuen.
    system_ = Anzeigewahl::instanz().masssystem();
    texteSetzen();
    felderFuellen();
    neuRechnen();
}

void WaageDialog::neuRechnen()
{
    // Nur ein Feld, dessen Text nicht mehr der gezeigte ist, hat der
    // Benutzer geändert; es gilt ab jetzt in den Einheiten der Anzeige.
    jedesFeld([this](const QLineEdit* f, Waagewerte::Feld& wert, bool laenge) {
        if (f->text() != WaagefeldText(wert, laenge, system_))
            wert = {f->text(), system_};
    });

    const char sep = DezimalzeichenDerLaendereinstellung();
    Wiegen(rechnung_, TexteAus(werte_, {system_, sep}));
    ergebnis_ = *rechnung_.waage;
    const Waageeingabe& eingabe = *rechnung_.waageEingabe;
    const Modell& m = rechnung_.modell;
    const Ergebnis& e = rechnung_.ergebnis;
    const bool gerechnet = rechnung_.vollstaendig();
    const Masssystemdaten& d = DatenDes(system_);
    const QString mm = QString::fromUtf8(d.laenge);
    const auto laenge = [&](double x) { return QString::fromStdString(LaengeText(x, system_, "####0", sep)); };

    Seitenansicht s;
    s.nase = -static_cast<double>(m.NA);
    s.ende = static_cast<double>(m.lR) - m.NA;
    s.wurzeltiefe = m.TF.tI;
    s.auflagen = eingabe.auflagen;
    s.dezimalzeichen = sep;
    s.system = system_;
    if (gerechnet) {
        s.bereich = std::pair{e.xSVorn, e.xSHinten};
        s.xSoll = static_cast<double>(m.RSP);
        s.xN = e.xNGes;
        s.xNZweit = rechnung_.xNZweit();
    }
    if (ergebnis_.ok()) {
        masseText_->setText(QString::fromStdString(MasseText(ergebnis_.masse, system_, "####0", sep)) + u' '
                            + QString::fromUtf8(d.masse));
        xSText_->setText(tr("%1 %2 (gewünscht %3 %2)").arg(laenge(ergebnis_.xS), mm, laenge(ergebnis_.xSoll)));
        const QString gewogen = Text(ergebnis_.StabGewogen, "#0.0", sep), soll = Text(ergebnis_.StabSoll, "#0.0", sep);
        stabText_->setText(ergebnis_.StabGewogenZweit
                               ? tr("%1 % (gewünscht %2 %); nach dem Wirbelgitter %3 %")
                                     .arg(gewogen, soll, Text(*ergebnis_.StabGewogenZweit, "#0.0", sep))
                               : tr("%1 % (gewünscht %2 %)").arg(gewogen, soll));
        s.xS = ergebnis_.xS;
        s.trimmBei = ergebnis_.trimmBei;
    } else {
        masseText_->clear();
        xSText_->clear();
        stabText_->clear();
    }
    // Ohne Rechnung zählt deren eigene Meldung, etwa "Fläche ist Null".
    const std::string satz = !gerechnet && !rechnung_.abbruchmeldung().empty() ? rechnung_.abbruchmeldung()
                                                                              : Waagesatz(ergebnis_, sep, system_);
    satz_->setText(QString::fromStdString(satz).trimmed());
    ansicht_->setzen(s);
    // Mit der Warnung wird der Satz drei Zeilen lang: dann wächst der Dialog,
    // statt die Felder zu stauchen.
    if (const int noetig = layout()->totalHeightForWidth(width()); isVisible() && noetig > height())
        resize(width(), noetig);
}
