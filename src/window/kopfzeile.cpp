#include "window/kopfzeile.h"

#include <QEvent>

#include "model/zahlen.h"
#include "window/anzeigewahl.h"
#include "window/feldtexte.h"
#include "window/zugang.h"

using namespace werkzeug;

namespace {

// Das Gewicht zeigt zwei Nachkommastellen.
constexpr const char* kGewichtsmuster = "#0.00";

}  // namespace

Kopfzeile::Kopfzeile(Modell& modell, Malgrund& grund) : QObject(&grund), modell_(modell)
{
    rahmen_ = &grund.neueForm(QStringLiteral("SHP_Modell"));
    rahmen_->setGeometry(PxRechteck(240, 120, 2112, 432));
    rahmen_->setRand(Farben::Dunkelrot, 3);
    rahmen_->setFuellung(Farben::Fensterhintergrund);

    gewichtBez_ = &NeueBeschriftung(grund, QStringLiteral("Bez_Gewicht"), QString(), 2520, 180, 1272, 312);
    gewichtBez_->setRand(true);
    gewichtBez_->setHintergrund(Farben::Blau);
    gewichtBez_->setTextfarbe(Farben::Gelb);

    modellname_ = NeueTextBox(&grund, QStringLiteral("Text_Modell"), QStringLiteral("MÜ 28"), 360, 180,
                              1512, 312, false);
    modellname_->setFrame(false);
    modellname_->setHintergrund(Farben::Namensfeld);
    modellname_->setTextfarbe(Farben::Blau);
    modellname_->setFont(Schrift(QStringLiteral("MS Sans Serif"), 12, true));

    gewicht_ = NeueTextBox(&grund, QStringLiteral("Text_Gew"), QStringLiteral("0"), 3780, 180, 792, 312);
    Zahlenfeld(gewicht_);
    Masseinheit(gewicht_, Feldgroesse::Masse, kGewichtsmuster);
    gewicht_->beiUebernahme([this] { Text_Gew_LostFocus(); });
    // Der Name steht nur im Feld (die Datei liest ihn dort); beim Verlassen
    // hält ihn der Verlauf des Fensters fest.
    modellname_->beiUebernahme([] {});
    texteSetzen();
    connect(&Anzeigewahl::instanz(), &Anzeigewahl::masssystemGeaendert, this, &Kopfzeile::texteSetzen);
    setVisible(false);
}

void Kopfzeile::texteSetzen()
{
    gewichtBez_->setText(tr(" Gewicht (%1)").arg(QString::fromUtf8(DatenDes(Anzeigewahl::instanz().masssystem()).masse)));
    gewichtBez_->setKurzhilfe(Glossartext({gewichtBez_->text()}));
    modellname_->setAccessibleName(tr("Modellname"));
    gewicht_->setAccessibleName(gewichtBez_->text().simplified());
    Erklaeren(gewicht_, Glossartext({gewichtBez_->text()}));
}

bool Kopfzeile::event(QEvent* ereignis)
{
    // Die Fensterfläche gibt den Wechsel der Sprache an ihre Kinder weiter.
    if (ereignis->type() == QEvent::LanguageChange)
        texteSetzen();
    return QObject::event(ereignis);
}

void Kopfzeile::setVisible(bool sichtbar)
{
    modellname_->setVisible(sichtbar);
    rahmen_->setVisible(sichtbar);
    gewichtBez_->setVisible(sichtbar);
    gewicht_->setVisible(sichtbar);
}

void Kopfzeile::Fuellen()
{
    gewicht_->setText(QString::fromStdString(Formatiere(modell_.Gew, kGewichtsmuster)));
}

QString Kopfzeile::modellname() const
{
    return modellname_->text();
}

void Kopfzeile::setModellname(const QString& name)
{
    modellname_->setText(name);
}

// Das Gewicht zeichnet nicht neu.
void Kopfzeile::Text_Gew_LostFocus()
{
    modell_.Gew = WertVon(gewicht_);
}
