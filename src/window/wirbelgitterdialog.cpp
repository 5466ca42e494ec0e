#include "window/wirbelgitterdialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/wirbelgittertexte.h"
#include "graphics/auftriebsbild.h"
#include "system/dezimalzeichen.h"
#include "window/anzeigewahl.h"

namespace {

// Logische Pixel des Bildes der Auftriebsverteilung.
const QSize kBildgroesse(520, 220);

QLabel* Zelle(const std::string& text, const QString& name, Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto* l = new QLabel(QString::fromStdString(text));
    l->setObjectName(name);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    return l;
}

// Umbrochener Text in der Breite des Bildes; mit fester Breite kennt das
// Layout seine Höhe.
QLabel* Absatz(const QString& name)
{
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setFixedWidth(kBildgroesse.width());
    return l;
}

QString Getrimmt(const std::string& s)
{
    return QString::fromStdString(s).trimmed();
}

QString Gittertext(const char* text)
{
    return QString::fromStdString(Wirbelgittertext(text));
}

}  // namespace

WirbelgitterDialog::WirbelgitterDialog(const Modell& modell, const QString& stabopt, double hlwHoehe,
                                       QWidget* eltern)
    : QDialog(eltern), modell_(modell), stabopt_(stabopt.toStdString()),
      dezimalzeichen_(DezimalzeichenDerLaendereinstellung()), masssystem_(Anzeigewahl::instanz().masssystem()),
      hoeheMm_(hlwHoehe)
{
    setObjectName(QStringLiteral("WirbelgitterDialog"));
    setWindowTitle(tr("Neutralpunkt mit Wirbelgitter prüfen"));
    // Für Titel und Einheiten reicht die Rechnung ohne Gitter; das Gitter
    // rechnet rechnen() bei der Höhe des Kastens. Der Dialog piept nicht.
    rechnung_ = Rechne(modell_, stabopt_);

    auto* spalten = new QVBoxLayout(this);
    // Der Dialog hat genau die Größe seines Inhalts, samt umbrochener
    // Zeilen; mit der Meldung ist er kleiner.
    spalten->setSizeConstraint(QLayout::SetFixedSize);
    auto* titel = new QLabel(Gittertext(kWirbelgitterTitel));
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    spalten->addWidget(titel);

    vergleich_ = new QWidget;
    auto* vergleichSpalten = new QVBoxLayout(vergleich_);
    vergleichSpalten->setContentsMargins(0, 0, 0, 0);
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(18);
    for (int i = 0; i < 2; ++i) {
        QLabel* kopf = Zelle(Wirbelgittertext(kVergleichsspalten[static_cast<std::size_t>(i)]), QString(),
                             Qt::AlignRight);
        kopf->setFont(fett);
        raster->addWidget(kopf, 0, i + 1);
    }
    // Titel und Einheiten hängen nicht vom Gitter ab.
    const std::vector<Vergleichszeile> zeilen =
        Wirbelgittervergleich(rechnung_.modell, rechnung_.ergebnis, WirbelgitterErgebnis{}, dezimalzeichen_,
                              masssystem_);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        raster->addWidget(Zelle(zeilen[i].titel, QString()), r, 0);
        ersatz_.push_back(Zelle({}, QStringLiteral("Ersatz(%1)").arg(i), Qt::AlignRight));
        werte_.push_back(Zelle({}, QStringLiteral("Wirbelgitter(%1)").arg(i), Qt::AlignRight));
        // Ein Bildschirmleser hört sonst nur die Zahl.
        for (int spalte = 0; spalte < 2; ++spalte) {
            QString name = Getrimmt(zeilen[i].titel) + QStringLiteral(", ")
                           + Gittertext(kVergleichsspalten[static_cast<std::size_t>(spalte)]);
            if (!Getrimmt(zeilen[i].einheit).isEmpty())
                name += QStringLiteral(", ") + Getrimmt(zeilen[i].einheit);
            (spalte == 0 ? ersatz_ : werte_).back()->setAccessibleName(name);
        }
        raster->addWidget(ersatz_.back(), r, 1);
        raster->addWidget(werte_.back(), r, 2);
        raster->addWidget(Zelle(zeilen[i].einheit, QString()), r, 3);
    }
    vergleichSpalten->addLayout(raster);
    vergleichSpalten->addSpacing(6);
    satz_ = Absatz(QStringLiteral("Satz"));
    vergleichSpalten->addWidget(satz_);
    vergleichSpalten->addSpacing(6);
    bild_ = new QLabel;
    bild_->setObjectName(QStringLiteral("Auftriebsverteilung"));
    bild_->setFixedSize(kBildgroesse);
    vergleichSpalten->addWidget(
        new QLabel(tr("Auftriebsverteilung über der halben Spannweite: örtlicher Beiwert durch den des Modells")));
    vergleichSpalten->addWidget(bild_);
    spalten->addWidget(vergleich_);

    meldung_ = Absatz(QStringLiteral("Meldung"));
    spalten->addWidget(meldung_);

    spalten->addSpacing(6);
    auto* hoehenZeile = new QHBoxLayout;
    auto* hoehenText = new QLabel(tr("Höhe des Höhenleitwerks über der Flügelebene:"));
    hoehe_ = new QDoubleSpinBox;
    hoehe_->setObjectName(QStringLiteral("Leitwerkshoehe"));
    // Im Maßsystem des Fensters: mm mit einer Stelle in Schritten von
    // 10 mm, Zoll mit den Stellen des Systems in halben Zoll.
    const Masssystemdaten& einheit = DatenDes(masssystem_);
    const bool mm = einheit.laengeStellen < 0;
    hoehe_->setDecimals(mm ? 1 : einheit.laengeStellen);
    hoehe_->setRange(-LaengeZeigen(kHlwHoeheGrenze, masssystem_), LaengeZeigen(kHlwHoeheGrenze, masssystem_));
    hoehe_->setSingleStep(mm ? 10 : 0.5);
    hoehe_->setSuffix(u' ' + QString::fromUtf8(einheit.laenge));
    hoehe_->setValue(LaengeZeigen(hlwHoehe, masssystem_));
    hoehe_->setEnabled(modell_.HLW.B > 0);
    hoehenText->setBuddy(hoehe_);
    hoehenZeile->addWidget(hoehenText);
    hoehenZeile->addWidget(hoehe_);
    hoehenZeile->addStretch();
    spalten->addLayout(hoehenZeile);

    for (const char* grenze : kWirbelgitterGrenzen) {
        auto* l = new QLabel(Gittertext(grenze));
        l->setForegroundRole(QPalette::PlaceholderText);
        spalten->addWidget(l);
    }

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
    knoepfe->button(QDialogButtonBox::Close)->setText(tr("Schließen"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalten->addWidget(knoepfe);

    // Nur eine geänderte Zahl wird zurückgerechnet: die gezeigten 3.15 in
    // lassen die 80 mm, mit denen der Dialog begann, unberührt.
    connect(hoehe_, &QDoubleSpinBox::valueChanged, this, [this](double angezeigt) {
        hoeheMm_ = LaengeLesen(angezeigt, masssystem_);
        rechnen();
        Q_EMIT hoeheGewaehlt(hoeheMm_);
    });
    rechnen();
}

void WirbelgitterDialog::rechnen()
{
    rechnung_ = Rechne(modell_, stabopt_, hoeheMm_);
    const Modell& m = rechnung_.modell;
    const Ergebnis& e = rechnung_.ergebnis;
    const WirbelgitterErgebnis& gitter = *rechnung_.gitter;
    vergleich_->setVisible(gitter.ok);
    meldung_->setVisible(!gitter.ok);
    if (!gitter.ok) {
        QString text = QString::fromStdString(gitter.meldung);
        if (const QString rechnung = Getrimmt(rechnung_.meldungen.text1.value_or(std::string())); !rechnung.isEmpty())
            text = rechnung + u'\n' + text;
        meldung_->setText(text);
        return;
    }
    const std::vector<Vergleichszeile> zeilen = Wirbelgittervergleich(m, e, gitter, dezimalzeichen_, masssystem_);
    for (std::size_t i = 0; i < zeilen.size() && i < werte_.size(); ++i) {
        ersatz_[i]->setText(Getrimmt(zeilen[i].ersatz));
        werte_[i]->setText(Getrimmt(zeilen[i].gitter));
    }
    satz_->setText(QString::fromStdString(Wirbelgittersatz(m, e, gitter, dezimalzeichen_, masssystem_)));
    bild_->setPixmap(QPixmap::fromImage(
        Auftriebsbild(gitter, kBildgroesse, devicePixelRatioF(), dezimalzeichen_, masssystem_)));
}
