// Das Bildfeld picGrafik mit seiner Legende und die Anbindung der Zeichnung:
// GrafikZeichnen, ErsatzZeichnen und die Klicks der drei Anzeige-
// Kontrollfelder. Alles, was das Fenster mit der Zeichnung verbindet, steht
// hier.
#include <QLabel>

#include "graphics/bildbox.h"
#include "graphics/grundriss.h"
#include "window/hauptform.h"

using namespace werkzeug;

void HauptForm::grafikBauen()
{
    picGrafik_ = new BildBox(grund_);
    picGrafik_->setObjectName(QStringLiteral("picGrafik"));
    picGrafik_->setGeometrieTwips(kBildfeld);
    // Ein Klick in die Zeichnung beendet eine Eingabe wie ein Klick auf ein
    // anderes Steuerelement.
    picGrafik_->setFocusPolicy(Qt::ClickFocus);
    picGrafik_->leinwand().setzeHintergrund(Farben::Hellgelb);
    picGrafik_->leinwand().setzeTextfarbe(Farben::Fenstertext);
    picGrafik_->leinwand().loeschen();
    picGrafik_->setLegendeOriginalSichtbar(true);
    picGrafik_->setLegendeErsatzSichtbar(false);
    picGrafik_->hide();

    bezOrigKontur_ = new QLabel(QStringLiteral("Originalkontur"), picGrafik_);
    bezOrigKontur_->setObjectName(QStringLiteral("Bez_OrigKontur"));
    bezOrigKontur_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette p = bezOrigKontur_->palette();
        p.setColor(QPalette::WindowText, Farben::Fenstertext);
        bezOrigKontur_->setPalette(p);
    }
    Platziere(bezOrigKontur_, 3180, 6180, 1332, 252);

    chkErsatz_ = new CheckBox(QStringLiteral("Ersatzgeometrie"), picGrafik_);
    chkErsatz_->setObjectName(QStringLiteral("chkErsatz"));
    Platziere(chkErsatz_, 2940, 6360, 1692, 312);
    chkErsatz_->setFarben(Farben::Hellgelb, Farben::Schwarz);
    chkErsatz_->setWert(2);
    chkErsatz_->setEnabled(false);
    chkErsatz_->beiKlick([this] { chkErsatz_Click(); });

    chkGesAns_ = new CheckBox(QStringLiteral("Gesamtansicht"), picGrafik_);
    chkGesAns_->setObjectName(QStringLiteral("ChkGesAns"));
    Platziere(chkGesAns_, 2940, 6720, 1692, 252);
    chkGesAns_->setFarben(Farben::Hellgelb, Farben::Fenstertext);
    chkGesAns_->beiKlick([this] { ChkGesAns_Click(); });
}

void HauptForm::GrafikZeichnen(std::int16_t ansicht)
{
    arbeitsflaecheBauen();
    if (chkGrafik_->wert() != 1) {
        picGrafik_->hide();
        return;
    }
    picGrafik_->setLegendeErsatzSichtbar(true);
    chkErsatz_->show();
    picGrafik_->show();
    ::GrafikZeichnen(picGrafik_->leinwand(), modell_, grundrissTexte(), ansicht);
}

void HauptForm::ErsatzZeichnen(std::int16_t ansicht)
{
    arbeitsflaecheBauen();
    if (chkGrafik_->wert() != 1)
        return;
    picGrafik_->show();
    ::ErsatzZeichnen(picGrafik_->leinwand(), modell_, chkErsatz_->wert() == 1, ansicht);
    picGrafik_->setLegendeErsatzSichtbar(true);
    chkErsatz_->show();
}

void HauptForm::ChkGrafik_Click()
{
    const auto ansicht = static_cast<std::int16_t>(modell_.Ansicht);
    GrafikZeichnen(ansicht);
    ErsatzZeichnen(ansicht);
}

void HauptForm::chkErsatz_Click()
{
    const auto ansicht = static_cast<std::int16_t>(modell_.Ansicht);
    GrafikZeichnen(ansicht);
    ErsatzZeichnen(ansicht);
}

void HauptForm::ChkGesAns_Click()
{
    modell_.Ansicht = 1;
    if (chkGesAns_->wert() == 1)
        modell_.Ansicht = 2;
    const auto ansicht = static_cast<std::int16_t>(modell_.Ansicht);
    GrafikZeichnen(ansicht);
    ErsatzZeichnen(ansicht);
}
