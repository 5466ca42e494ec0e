// libFuzzer-Ziel: beliebige Bytes als GEO-Datei laden, rechnen und ausgeben.
//
// Geprüft wird, was für jede Eingabe gelten muss:
//  - kein Absturz, kein Speicherfehler, kein undefiniertes Verhalten
//    (dafür sorgen AddressSanitizer und UBSan);
//  - nach dem Laden sind alle Eingabefelder endliche Zahlen;
//  - kein Text des Ergebnisfeldes und keine AVL-Datei enthält "inf" oder "nan";
//  - was sich speichern lässt, kommt beim Laden unverändert zurück und
//    trägt die Etiketten, an denen das Laden eine Geometriedatei erkennt.
// Die Eingabe selbst läuft auch ohne Etikett durch Übernahme und Rechnung
// (nur der Ladebefehl lehnt sie ab): so prüft jede Eingabe diese Teile.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "calc/waage.h"
#include "cli/avl.h"
#include "geofile/geodatei.h"
#include "geofile/laden.h"

namespace {

struct Mitschrift final : Melder {
    std::string text1, text2;
    void Piep() override {}
    void Text1(const std::string& m) override { text1 = m; }
    void Text2(const std::string& m) override { text2 = m; }
};

[[noreturn]] void Verstoss(const char* was, const std::string& text = {})
{
    std::fprintf(stderr, "Verstoß: %s %s\n", was, text.c_str());
    std::abort();
}

bool HatUnendlich(std::string_view t)
{
    for (std::size_t i = 0; i + 3 <= t.size(); ++i) {
        const std::string_view w = t.substr(i, 3);
        auto gleich = [&](const char* muster) {
            for (int k = 0; k < 3; ++k)
                if ((w[k] | 0x20) != muster[k])
                    return false;
            return true;
        };
        if (gleich("inf") || gleich("nan"))
            return true;
    }
    return false;
}

void PruefeText(const char* wo, const std::string& text)
{
    if (HatUnendlich(text))
        Verstoss(wo, text);
}

void PruefeEndlich(const Flaeche& f, const char* wo)
{
    for (float w : {f.B, f.tI, f.tA, f.tK1, f.tK2, f.xA, f.xK1, f.xK2, f.sK1, f.sK2})
        if (!std::isfinite(w))
            Verstoss(wo, "nicht endlich");
}

// Die Eingabewerte, die eine GEO-Datei trägt.
bool GleicheEingaben(const Modell& a, const Modell& b)
{
    auto gleich = [](const Flaeche& x, const Flaeche& y) {
        return x.B == y.B && x.tI == y.tI && x.tA == y.tA && x.tK1 == y.tK1 && x.tK2 == y.tK2
               && x.xA == y.xA && x.xK1 == y.xK1 && x.xK2 == y.xK2 && x.sK1 == y.sK1 && x.sK2 == y.sK2;
    };
    return gleich(a.TF, b.TF) && gleich(a.HLW, b.HLW) && double(a.Gew) == double(b.Gew)
           && double(a.RH) == double(b.RH) && double(a.Dmax) == double(b.Dmax)
           && double(a.NA) == double(b.NA) && double(a.lR) == double(b.lR);
}

void Laden(std::string_view bytes, Modell& m, std::string& name)
{
    m.Pi = 3.14159274f;
    EintraegeZerlegen(bytes, m);
    // Übernahme und Typen setzen wie "Geometrie laden" (DateiwerteUebernehmen
    // läuft darin); das Feld Text_Stabopt zeigt seine Vorgabe.
    GeometrieUebernehmen(m, name, "8");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    Modell m;
    std::string name;
    Laden(bytes, m, name);
    if (!m.Dateifeld[0].empty())
        Verstoss("Dateifeld(0) belegt");
    PruefeEndlich(m.TF, "TF nach dem Laden");
    PruefeEndlich(m.HLW, "HLW nach dem Laden");
    for (double w : {double(m.Gew), double(m.RH), double(m.Dmax), double(m.NA), double(m.lR), double(m.Stabopt)})
        if (!std::isfinite(w))
            Verstoss("Modulwert nach dem Laden", "nicht endlich");

    // Speichern und wieder laden: dieselben Eingaben (ein Name, den der
    // Leser verändern würde, wird beim Speichern abgelehnt).
    {
        Modell kopie = m;
        std::string geo;
        if (GeoBytes(name, kopie, geo).ok) {
            Modell zurueck;
            std::string nameZurueck;
            Laden(geo, zurueck, nameZurueck);
            if (!HatGeoEtikett(zurueck))
                Verstoss("gespeicherte Datei ohne Etikett", geo);
            if (nameZurueck != name)
                Verstoss("Modellname nach Speichern und Laden", name + " -> " + nameZurueck);
            if (!GleicheEingaben(m, zurueck))
                Verstoss("Werte nach Speichern und Laden", geo);
        }
    }

    // Mit zwei Stabilitätsmaßen rechnen: dem üblichen und einem aus der Eingabe.
    const std::string stabTexte[] = {"8", groesse > 0 ? std::string(bytes.substr(0, 12)) : std::string()};
    for (const std::string& stab : stabTexte) {
        Modell r = m;
        Mitschrift melder;
        const Ergebnis e = Berechne(r, stab, melder);
        if (r.Fehler != 0)
            Verstoss("Fehler nach der Rechnung nicht 0");
        for (const char sep : {'.', ','}) {
            const ErgebnisTexte t = FormatiereErgebnis(r, e, sep);
            for (const Feldtext& f : t.felder)
                PruefeText(f.name.c_str(), f.text);
            if (t.text1)
                PruefeText("Text1", *t.text1);
            if (t.text2)
                PruefeText("Text2", *t.text2);
        }
        PruefeText("Meldung Text1", melder.text1);
        PruefeText("Meldung Text2", melder.text2);
        if (e.ende == Ergebnis::Ende::Vollstaendig) {
            const AvlErgebnis a = AvlText(r, name);
            if (a.ok)  // ohne die Titelzeile, die den Modellnamen trägt
                PruefeText("AVL-Datei", a.text.substr(a.text.find('\n') + 1));
            else if (a.fehler.empty() || !a.text.empty())
                Verstoss("AVL-Ablehnung ohne Grund oder mit Text");

            // Wiegen mit Zahlen aus der Datei: Auflagen, Trimmstelle, Akku, zweiter Neutralpunkt.
            const Waageeingabe waage{{{-r.NA, r.Gew}, {r.RH, r.Dmax}, {r.lR, r.HLW.B}}, r.TF.B, r.HLW.tI};
            const Waageergebnis w = Wiege(r, e, waage, r.HLW.xA);
            for (const char sep : {'.', ','})
                PruefeText("Waagesatz", Waagesatz(w, sep));
            for (double v : {w.masse, w.xS, w.StabGewogen, w.abstand, w.trimmMasse,
                             w.trimmBei.value_or(0), w.akkuWeg.value_or(0)})
                if (!std::isfinite(v))
                    Verstoss("Waage nicht endlich", Waagesatz(w, '.'));
            if (w.ok() != w.meldung.empty())
                Verstoss("Waagemeldung passt nicht zum Ergebnis", w.meldung);
        }
    }
    return 0;
}
