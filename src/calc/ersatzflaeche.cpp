#include "ersatzflaeche.h"

#include <cmath>

// Die Genauigkeit folgt der ursprünglichen Rechnung: Flächen- und
// Lageterme in einfacher Genauigkeit (float-Arithmetik), die Quadratsummen
// der Ersatztiefe in doppelter; was ins Datenfeld geht, wird auf float gerundet.

namespace {

struct Ersatzwerte {
    float te = 0;
    float xe = 0;
};

}  // namespace

std::string Meldetext::text() const
{
    return Fuelle(Uebersetzt("Ergebnis", vorlage), {wert1, wert2});
}

void ErsatzFlaeche(Flaeche& f, float Pi, int& Fehler, Melder& melder)
{
    auto abbrechen = [&](const char* meldung) {
        melder.Piep();
        Fehler = 1;
        melder.Melden1({meldung});
    };
    // Nach dem Speichern von F: Null (oder keine Zahl) bricht ab.
    auto flaecheGeprueft = [&]() -> bool {
        if (std::isinf(f.F)) {
            f.F = 0;
            abbrechen(kMeldungZuGross);
            return false;
        }
        if (f.F == 0 || std::isnan(f.F)) {
            f.F = 0;
            abbrechen(kMeldungFlaecheNull);
            return false;
        }
        return true;
    };

    if (f.Typ == 0) {
        f.tA = f.tI;
        f.xA = 0;
    }

    const float H = f.B / 2;
    const double tI = f.tI, tA = f.tA, tK1 = f.tK1, tK2 = f.tK2;
    Ersatzwerte neu{f.te, f.xe};

    switch (f.Typ) {
    case 0:
    case 1: {
        f.F = H * (f.tI + f.tA);
        if (!flaecheGeprueft())
            return;
        const double Q = ((tI * tI + tA * tA) + tI * tA) * f.B;
        neu.te = static_cast<float>((Q / 3) / f.F);
        const float M = ((H * f.xA) / 3) * (2 * f.tA + f.tI);
        neu.xe = M / f.F;
        break;
    }
    case 2: {
        const float A1 = (f.tI + f.tK1) * f.sK1;
        const float A2 = (H - f.sK1) * (f.tK1 + f.tA);
        f.F = A1 + A2;
        if (!flaecheGeprueft())
            return;
        const double Q1 = ((tI * tI + tK1 * tK1) + tI * tK1) * f.sK1;
        const float L2 = H - f.sK1;
        const double Q2 = (tK1 * tK1 + tA * tA) + tK1 * tA;
        const double k = (2.0 / 3.0) / f.F;
        neu.te = static_cast<float>((Q1 + Q2 * L2) * k);
        const float M1 = ((f.sK1 * f.xK1) / 3) * (2 * f.tK1 + f.tI);
        const float M2 = (H - f.sK1) * f.xK1 * (f.tK1 + f.tA);
        const float L3 = (H - f.sK1) / 3;
        const float D2 = (f.xA - f.xK1) * (2 * f.tA + f.tK1);
        neu.xe = ((M1 + M2) + L3 * D2) / f.F;
        break;
    }
    case 3: {
        const float A1 = (f.tI + f.tK1) * f.sK1;
        const float A2 = (f.sK2 - f.sK1) * (f.tK1 + f.tK2);
        const float A3 = (H - f.sK2) * (f.tK2 + f.tA);
        f.F = (A1 + A2) + A3;
        if (!flaecheGeprueft())
            return;
        const double Q1 = ((tI * tI + tK1 * tK1) + tI * tK1) * f.sK1;
        const float L2 = f.sK2 - f.sK1;
        const double Q2 = (tK1 * tK1 + tK2 * tK2) + tK1 * tK2;
        const float L3 = H - f.sK2;
        const double Q3 = (tK2 * tK2 + tA * tA) + tK2 * tA;
        const double k = (2.0 / 3.0) / f.F;
        neu.te = static_cast<float>(((Q1 + Q2 * L2) + Q3 * L3) * k);
        const float M1 = ((f.sK1 * f.xK1) / 3) * (2 * f.tK1 + f.tI);
        const float M2 = (f.sK2 - f.sK1) * f.xK1 * (f.tK1 + f.tK2);
        const float L4 = (f.sK2 - f.sK1) / 3;
        const float D2 = (f.xK2 - f.xK1) * (2 * f.tK2 + f.tK1);
        const float M3 = (H - f.sK2) * f.xK2 * (f.tK2 + f.tA);
        const float L5 = (H - f.sK2) / 3;
        const float D3 = (f.xA - f.xK2) * (2 * f.tA + f.tK2);
        neu.xe = ((((M1 + M2) + L4 * D2) + M3) + L5 * D3) / f.F;
        break;
    }
    default:
        // Unbekannte Form: Schritt 2 arbeitet mit dem, was der Datensatz hält.
        break;
    }

    // Schritt 2. Eine Ersatztiefe von 0 bei vorhandener Fläche (nur bei
    // widersprüchlicher Eingabe möglich) teilte durch null; sonst kommt ein
    // nicht endlicher Wert von Eingaben, die zu groß sind. Beides bricht ab
    // wie die leere Fläche, ohne unendliche Werte zu speichern.
    const float be = f.F / neu.te;
    const float la = be / neu.te;
    const double w = std::sqrt(static_cast<double>(la) * la / 4 + 1);
    const float ca = static_cast<float>((static_cast<double>(Pi) * la) / (w + 1));
    const float xN = neu.te / 4 + neu.xe;
    if (neu.te == 0) {
        abbrechen(kMeldungWiderspruch);
        return;
    }
    for (float w : {neu.te, neu.xe, be, la, ca, xN})
        if (!std::isfinite(w)) {
            abbrechen(kMeldungZuGross);
            return;
        }
    f.te = neu.te;
    f.xe = neu.xe;
    f.be = be;
    f.la = la;
    f.ca = ca;
    f.xN = xN;
}
