// Vom Zeichenbrett in die Werkstatt: "Schwerpunkt wiegen und &trimmen ..."
// und "Da&tenblatt drucken ...".
#include <QDate>

#include "calc/wirbelgittertexte.h"
#include "graphics/datenblatt.h"
#include "graphics/drucken.h"
#include "system/dezimalzeichen.h"
#include "system/pfad.h"
#include "window/hauptform.h"
#include "window/kopfzeile.h"
#include "window/rumpfpanel.h"

namespace {

// Hält die Meldungen der Rechnung fest, statt sie im Fenster zu zeigen.
class Mitschrift : public Melder {
public:
    std::string text1;
    void Piep() override {}
    void Text1(const std::string& m) override { text1 = m; }
    void Text2(const std::string&) override {}
};

}  // namespace

Gerechnet HauptForm::kopieGerechnet() const
{
    Gerechnet g;
    g.modell = modell_;
    Mitschrift melder;
    g.ergebnis = Berechne(g.modell, rumpf_->stabilitaetsmass().toStdString(), melder);
    g.meldung = melder.text1;
    if (const WirbelgitterErgebnis w = WirbelgitterNachRechnung(g.modell, g.ergebnis, hlwHoehe_); w.ok)
        g.xNZweit = w.xN;
    return g;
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
    const QString titel = QStringLiteral("Datenblatt drucken");
    offeneEingabeUebernehmen();
    const Gerechnet g = kopieGerechnet();
    if (g.ergebnis.ende != Ergebnis::Ende::Vollstaendig) {
        dialoge_->meldung(titel, QStringLiteral("Das Datenblatt braucht eine vollständige Rechnung: %1")
                                     .arg(QString::fromStdString(g.meldung).trimmed()));
        return;
    }
    Datenblattinhalt d;
    d.rechnung = Rechne(g.modell, rumpf_->stabilitaetsmass().toStdString(), hlwHoehe_);
    d.modellname = kopf_->modellname();
    d.datei = PfadAlsText(geometrieDatei_);
    d.datum = QDate::currentDate();
    d.dezimalzeichen = DezimalzeichenDerLaendereinstellung();
    // Die Wägung dieser Sitzung, wenn sie zu dieser Geometrie aufgeht.
    Waageeingabe eingabe;
    if (const Waageergebnis w = Wiegen(g, waagewerte_, eingabe); w.ok())
        Wiegen(d.rechnung, eingabe);
    const DruckErgebnis e = DatenblattDrucken(d, dialoge_->druckDialog(), this, ablageordner());
    if (e.art == DruckErgebnis::Art::Fehlgeschlagen)
        dialoge_->meldung(titel, e.meldung);
}
