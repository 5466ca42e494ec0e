#include "window/grafikpanel.h"

#include <QEvent>
#include <QLabel>

#include "graphics/kenngroessenmarken.h"
#include "window/zugang.h"

using namespace werkzeug;

GrafikPanel::GrafikPanel(QWidget* eltern) : BildBox(eltern)
{
    setObjectName(QStringLiteral("picGrafik"));
    Platziere(this, kBildfeld);
    // Ein Klick in die Zeichnung beendet eine Eingabe wie ein Klick auf ein
    // anderes Steuerelement.
    setFocusPolicy(Qt::ClickFocus);
    leinwand().setzeHintergrund(Farben::Hellgelb);
    leinwand().setzeTextfarbe(Farben::Fenstertext);
    leinwand().loeschen();
    setLegendeOriginalSichtbar(true);
    setLegendeErsatzSichtbar(false);
    hide();

    original_ = new QLabel(this);
    QLabel* original = original_;
    original->setObjectName(QStringLiteral("Bez_OrigKontur"));
    original->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = original->palette();
    p.setColor(QPalette::WindowText, Farben::Fenstertext);
    original->setPalette(p);
    Platziere(original, 3180, 6180, 1332, 252);

    ersatz_ = new CheckBox(QString(), this);
    ersatz_->setObjectName(QStringLiteral("chkErsatz"));
    Platziere(ersatz_, 2940, 6360, 1692, 312);
    ersatz_->setFarben(Farben::Hellgelb, Farben::Schwarz);
    ersatz_->setWert(2);
    ersatz_->setEnabled(false);
    ersatz_->beiKlick([this] { Q_EMIT ersatzGeklickt(); });

    // In der Spalte der Schalter über der Legende: links davon liegt in der
    // Gesamtansicht oft die Flügelspitze, rechts ist kein Platz.
    kenngroessen_ = new CheckBox(QString(), this);
    kenngroessen_->setObjectName(QStringLiteral("chkKenngroessen"));
    Platziere(kenngroessen_, 2940, 5820, 1692, 312);
    kenngroessen_->setFarben(Farben::Hellgelb, Farben::Schwarz);
    kenngroessen_->setWert(0);
    kenngroessen_->setEnabled(false);
    kenngroessen_->beiKlick([this] { Q_EMIT kenngroessenGeklickt(); });

    gesamt_ = new CheckBox(QString(), this);
    gesamt_->setObjectName(QStringLiteral("ChkGesAns"));
    Platziere(gesamt_, 2940, 6720, 1692, 252);
    gesamt_->setFarben(Farben::Hellgelb, Farben::Fenstertext);
    gesamt_->beiKlick([this] { Q_EMIT gesamtansichtGeklickt(); });
    texteSetzen();
}

void GrafikPanel::texteSetzen()
{
    setAccessibleName(tr("Grundriss"));
    setAccessibleDescription(tr("Zeichnung von Tragflügel und Höhenleitwerk von oben, die Rumpfachse waagerecht"));
    original_->setText(tr("Originalkontur"));
    ersatz_->setText(tr("Ersatzgeometrie"));
    kenngroessen_->setText(tr("Kenngrößen"));
    Erklaeren(kenngroessen_, tr("Nach einer Rechnung: die mittlere aerodynamische Flügeltiefe (MAC) als blaue Linie "
                                "auf dem Flügel, den Neutralpunkt als blaues Dreieck unter der Rumpfachse und den "
                                "möglichen Schwerpunktbereich als grünes Band auf der Achse."));
    gesamt_->setText(tr("Gesamtansicht"));
}

void GrafikPanel::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange)
        texteSetzen();
    BildBox::changeEvent(ereignis);
}

void GrafikPanel::Zeichnen(Modell& modell, const GrundrissTexte& texte, int ansicht)
{
    setLegendeErsatzSichtbar(true);
    ersatz_->show();
    show();
    GrafikZeichnen(leinwand(), modell, texte, ansicht);
    gezeichnet_ = ansicht;
    ueberlagert_ = false;
    markiert_.reset();
}

void GrafikPanel::Ueberlagern(const Modell& modell, int ansicht, const Rechnung* rechnung)
{
    show();
    ErsatzZeichnen(leinwand(), modell, ersatz_->wert() == 1, ansicht);
    ueberlagert_ = gezeichnet_ != 0;
    markiert_.reset();
    if (rechnung && kenngroessenGewaehlt() && KenngroessenZeichnen(leinwand(), modell, *rechnung, ansicht)
        && ueberlagert_)
        markiert_ = *rechnung;
    setLegendeErsatzSichtbar(true);
    ersatz_->show();
}

void GrafikPanel::NeuZeichnen(Modell& modell, const GrundrissTexte& texte)
{
    if (gezeichnet_ == 0)
        return;
    GrafikZeichnen(leinwand(), modell, texte, gezeichnet_);
    if (ueberlagert_)
        ErsatzZeichnen(leinwand(), modell, ersatz_->wert() == 1, gezeichnet_);
    if (markiert_)
        KenngroessenZeichnen(leinwand(), modell, *markiert_, gezeichnet_);
}

bool GrafikPanel::gesamtansicht() const
{
    return gesamt_->wert() == 1;
}

bool GrafikPanel::kenngroessenGewaehlt() const
{
    return kenngroessen_->wert() == 1;
}

void GrafikPanel::SchalterZuruecksetzen()
{
    gesamt_->setWert(0);
    ersatz_->setEnabled(false);
    ersatz_->setWert(0);
    kenngroessen_->setEnabled(false);
    kenngroessen_->setWert(0);
}

void GrafikPanel::ErsatzFreigeben()
{
    ersatz_->setEnabled(true);
    kenngroessen_->setEnabled(true);
}

bool GrafikPanel::ersatzFrei() const
{
    return ersatz_->isEnabled();
}
