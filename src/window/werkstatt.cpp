// Vom Zeichenbrett in die Werkstatt: "Schwerpunkt wiegen und &trimmen ..."
// und "Da&tenblatt drucken ...".
#include <QDate>

#include "graphics/datenblatt.h"
#include "graphics/drucken.h"
#include "system/dezimalzeichen.h"
#include "system/pfad.h"
#include "window/anzeigewahl.h"
#include "window/hauptform.h"
#include "window/kopfzeile.h"
#include "window/rumpfpanel.h"

Rechnung HauptForm::kopieGerechnet() const
{
    return Rechne(modell_, rumpf_->stabilitaetsmass().toStdString(), hlwHoehe_);
}

void HauptForm::MWaage_Click()
{
    offeneEingabeUebernehmen();
    if (!waageDialog_) {
        waageDialog_ = new WaageDialog(waagewerte_, this, [this] { dialoge_->piep(); });
        // Solange er offen ist, bleibt die Geometrie, zu der er wiegt.
        waageDialog_->setWindowModality(Qt::ApplicationModal);
    }
    waageDialog_->setzeModell(kopieGerechnet());
    waageDialog_->show();
    waageDialog_->raise();
    waageDialog_->activateWindow();
}

void HauptForm::MDatenblatt_Click()
{
    const QString titel = tr("Datenblatt drucken");
    offeneEingabeUebernehmen();
    Datenblattinhalt d;
    d.rechnung = kopieGerechnet();
    if (!d.rechnung.vollstaendig()) {
        dialoge_->meldung(titel, tr("Das Datenblatt braucht eine vollständige Rechnung: %1")
                                     .arg(QString::fromStdString(d.rechnung.abbruchmeldung())));
        return;
    }
    // Die Wägung dieser Sitzung; das Blatt zeigt sie, wenn sie zu dieser
    // Geometrie aufgeht.
    Wiegen(d.rechnung, TexteAus(waagewerte_));
    d.modellname = kopf_->modellname();
    d.datei = PfadAlsText(geometrieDatei_);
    d.datum = QDate::currentDate();
    d.dezimalzeichen = DezimalzeichenDerLaendereinstellung();
    // Das Blatt in den Einheiten des Fensters.
    d.masssystem = Anzeigewahl::instanz().masssystem();
    const DruckErgebnis e = DatenblattDrucken(d, dialoge_->druckDialog(), this, ablageordner());
    if (e.art == DruckErgebnis::Art::Fehlgeschlagen)
        dialoge_->meldung(titel, e.meldung);
}
