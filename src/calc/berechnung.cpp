#include "berechnung.h"

#include <cmath>

#include "calc/ergebnistexte.h"
#include "model/zahlen.h"

bool StabilitaetsmassMoeglich(double prozent)
{
    return std::isfinite(prozent) && std::fabs(prozent) < kStabGrenze;
}

std::string StabilitaetsmassBereich()
{
    return Fuelle(Uebersetzt("Ergebnis", "zwischen %1 und %2"),
                  {Formatiere(-kStabGrenze, "0"), Formatiere(kStabGrenze, "0")});
}

Meldetext StabilitaetsmassMeldetext()
{
    return {QT_TRANSLATE_NOOP("Ergebnis", "  FEHLER : Stabilitätsmaß muss zwischen %1 und %2 % liegen ! "),
            Formatiere(-kStabGrenze, "0"), Formatiere(kStabGrenze, "0")};
}

std::string StabilitaetsmassMeldung()
{
    return StabilitaetsmassMeldetext().text();
}

Ergebnis Berechne(Modell& m, std::string_view textStabopt, Melder& melder)
{
    Ergebnis e;
    e.ohneLeitwerk = !(m.HLW.B > 0);
    const double prozent = Wert(textStabopt);
    if (!StabilitaetsmassMoeglich(prozent)) {
        melder.Piep();
        melder.Melden1(StabilitaetsmassMeldetext());
        m.Fehler = 0;
        return e;
    }
    e.StabMass = prozent / 100;

    if (e.StabMass <= 0) {
        melder.Piep();
        e.instabil = true;
        // Die Warnung bleibt in Text1 stehen: die Schwerpunktzeile, die sie
        // sonst im selben Befehl überschriebe, entfällt in diesem Fall.
        melder.Melden1({kWarnungInstabil});
    }

    // Nach einem Abbruch trägt das Ergebnis keine halb gerechneten Werte,
    // die unendlich sein könnten.
    auto abbrechen = [&](const char* meldung) {
        melder.Piep();
        melder.Melden1({meldung});
        m.Fehler = 0;
        Ergebnis abgebrochen;
        abgebrochen.StabMass = e.StabMass;
        abgebrochen.instabil = e.instabil;
        abgebrochen.ohneLeitwerk = e.ohneLeitwerk;
        abgebrochen.erreicht = e.erreicht;
        return abgebrochen;
    };

    m.Fehler = 0;
    m.TF.Typ = m.TypTF;
    ErsatzFlaeche(m.TF, m.Pi, m.Fehler, melder);
    if (m.Fehler == 1) {
        m.Fehler = 0;
        return e;
    }
    e.erreicht = Ergebnis::Stufe::Fluegel;

    if (!e.ohneLeitwerk) {
        e.StabMin = 0.08;
        e.StabMax = 0.16;
        m.HLW.Typ = m.TypHLW;
        ErsatzFlaeche(m.HLW, m.Pi, m.Fehler, melder);
        if (m.Fehler == 1) {
            m.Fehler = 0;
            return e;
        }
        e.erreicht = Ergebnis::Stufe::Leitwerk;
        e.rN = (static_cast<double>(m.RH) - m.TF.xN) + m.HLW.xN;
        // Ein Flügel ohne Spannweite oder Neutralpunkte, die (gemessen an der
        // Spannweite) aufeinander liegen, teilten im Abwindterm durch null.
        if (m.TF.B == 0)
            return abbrechen(kMeldungWiderspruch);
        const double w = std::sqrt(static_cast<double>(m.TF.la) * m.TF.la / 4 + 1);
        const double a = e.rN * 4 / m.TF.B;
        if (a * a == 0)
            return abbrechen(kMeldungWiderspruch);
        e.deda = ((w - 1) - 1 / (a * a)) / (w + 1);
    } else {
        e.erreicht = Ergebnis::Stufe::Leitwerk;
        e.StabMin = 0.04;
        e.StabMax = 0.08;
        // Nur die berechneten Werte: Tiefen und Pfeilungen des Leitwerks
        // bleiben, wie eingegeben, für die nächste Rechnung mit Leitwerk.
        m.HLW.F = 0;
        m.HLW.te = 0;
        m.HLW.la = 0;
        m.HLW.ca = 0;
        e.rN = 0;
        e.deda = 0;
    }

    const float q1 = static_cast<float>((static_cast<double>(m.HLW.F) / m.TF.F) * m.HLW.ca);
    e.caGes = m.TF.ca + e.deda * q1;
    if (e.caGes == 0)
        return abbrechen(kMeldungWiderspruch);
    const float q2 = static_cast<float>(static_cast<double>(m.HLW.F) / m.TF.F);
    e.xNGes = m.TF.xN + e.deda * ((m.HLW.ca * (e.rN * q2)) / e.caGes);
    e.xNProz = 100 * ((e.xNGes - m.TF.xN) / m.TF.te) + 25;
    const double rsp = e.xNGes - e.StabMass * m.TF.te;
    e.xSHinten = e.xNGes - e.StabMin * m.TF.te;
    e.xSVorn = e.xNGes - e.StabMax * m.TF.te;
    e.StabIst = 100 * ((e.xNGes - rsp) / m.TF.te);
    const double gzuf = 10000 * (static_cast<double>(m.Gew) / m.TF.F);

    // Alle Teiler sind hier von null verschieden; was jetzt nicht endlich
    // ist, kommt von zu großen Eingaben.
    for (double w : {e.caGes, e.deda, e.xNGes, e.xNProz, rsp, e.xSHinten, e.xSVorn, e.StabIst})
        if (!std::isfinite(w))
            return abbrechen(kMeldungZuGross);
    if (!PasstInSingle(gzuf))
        return abbrechen(kMeldungZuGross);

    m.RSP = rsp;
    m.GzuF = Single(gzuf);
    // Ohne Leitwerk zählt allein der Flügel; dessen Streckung 0 ist keine.
    e.streckungZuKlein = !(m.TF.la >= 3.0f && (e.ohneLeitwerk || m.HLW.la >= 3.0f));
    e.erreicht = Ergebnis::Stufe::Vollstaendig;
    e.ende = Ergebnis::Ende::Vollstaendig;
    return e;
}
