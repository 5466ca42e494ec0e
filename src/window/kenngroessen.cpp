// Die Kenngrößen im Fenster: der Dialog "&Kenngrößen …" und die Marken, die
// der Schalter "Kenngrößen" in die Zeichnung legt.
#include "window/grafikpanel.h"
#include "window/hauptform.h"
#include "window/kenngroessendialog.h"
#include "window/rumpfpanel.h"

Rechnung HauptForm::kenngroessenRechnung() const
{
    Rechnung r = Rechne(modell_, rumpf_->stabilitaetsmass().toStdString(),
                        gitterGeprueft_ ? std::optional<double>(hlwHoehe_) : std::nullopt);
    // Eine Wägung, die sich nicht lesen lässt, gibt es nicht; eine, die zu
    // diesem Modell nicht aufgeht, nennt ihre Meldung.
    Waageeingabe eingabe;
    if (WaagetexteLesen(TexteAus(waagewerte_), eingabe).ok())
        Wiegen(r, eingabe);
    return r;
}

void HauptForm::MKenngroessen_Click()
{
    // Wie beim Speichern: ein eben getippter Wert gilt schon.
    offeneEingabeUebernehmen();
    auto* dialog = new KenngroessenDialog(kenngroessenRechnung(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void HauptForm::chkKenngroessen_Click()
{
    const auto ansicht = static_cast<std::int16_t>(modell_.Ansicht);
    GrafikZeichnen(ansicht);
    ErsatzZeichnen(ansicht);
}
