#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "geofile/laden.h"
#include "beispielrechnung.h"
#include "melder_aufzeichnung.h"

namespace {

Modell NurFluegel()
{
    Modell m;
    m.Pi = kPi;
    m.TypTF = 0;
    m.TF.B = 1000;
    m.TF.tI = 200;
    m.Gew = 1000;
    return m;
}

}  // namespace

TEST(Berechne, NurTragfluegel)
{
    Modell m = NurFluegel();
    m.HLW.tI = 50;  // ohne Spannweite kein Leitwerk; die Eingabe bleibt
    m.HLW.be = 7;
    MelderAufzeichnung melder;
    const Ergebnis e = Berechne(m, "8", melder);
    ASSERT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);
    EXPECT_EQ(e.rN, 0);
    EXPECT_EQ(e.deda, 0);
    EXPECT_DOUBLE_EQ(e.caGes, m.TF.ca);
    EXPECT_NEAR(e.xNGes, 50, 1e-9);
    EXPECT_NEAR(e.xNProz, 25, 1e-9);
    EXPECT_NEAR(m.RSP, 34, 1e-9);
    EXPECT_NEAR(e.xSHinten, 42, 1e-9);
    EXPECT_NEAR(e.xSVorn, 34, 1e-9);
    EXPECT_NEAR(e.StabIst, 8, 1e-9);
    EXPECT_FLOAT_EQ(m.GzuF, 50);
    EXPECT_DOUBLE_EQ(e.StabMin, 0.04);
    EXPECT_DOUBLE_EQ(e.StabMax, 0.08);
    // Ohne Leitwerk zählt die Streckung des Flügels allein, und die ist 5.
    EXPECT_FALSE(e.streckungZuKlein);
    EXPECT_TRUE(e.ohneLeitwerk);
    EXPECT_FALSE(e.instabil);
    EXPECT_EQ(m.HLW.tI, 50);
    EXPECT_EQ(m.HLW.be, 7);  // bleibt aus der früheren Rechnung
    EXPECT_EQ(m.Fehler, 0);
    EXPECT_EQ(melder.piepse, 0);
}

TEST(Berechne, TragfluegelUndLeitwerk)
{
    Modell m = MitLeitwerk();
    MelderAufzeichnung melder;
    const Ergebnis e = Berechne(m, "10", melder);
    ASSERT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);
    EXPECT_NEAR(m.TF.la, 10, 1e-5);
    EXPECT_NEAR(m.TF.ca, 5.1510, 5e-5);
    EXPECT_NEAR(m.HLW.F, 50000, 0.01);
    EXPECT_NEAR(m.HLW.xN, 39.333, 5e-4);
    EXPECT_NEAR(m.HLW.ca, 4.2118, 5e-5);
    EXPECT_NEAR(e.rN, 789.33, 5e-3);
    EXPECT_NEAR(e.deda, 0.6063, 5e-5);
    EXPECT_NEAR(e.caGes, 5.4702, 5e-5);
    EXPECT_NEAR(e.xNGes, 96.06, 5e-3);
    EXPECT_NEAR(e.xNProz, 48.03, 5e-3);
    EXPECT_NEAR(m.RSP, 76.06, 5e-3);
    EXPECT_NEAR(e.xSHinten, 80.06, 5e-3);
    EXPECT_NEAR(e.xSVorn, 64.06, 5e-3);
    EXPECT_NEAR(e.StabIst, 10, 1e-9);
    EXPECT_FLOAT_EQ(m.GzuF, 37.5);
    EXPECT_FALSE(e.streckungZuKlein);
}

TEST(Berechne, FlaechenverhaeltnisInEinfacherGenauigkeit)
{
    // Leitwerk 520 mm breit: HLW.F / TF.F = 0.13, keine Zweierpotenz, so
    // dass das Runden von q1 und q2 auf float die Ergebnisse verschiebt.
    Modell m = MitLeitwerk();
    m.HLW.B = 520;
    MelderAufzeichnung melder;
    const Ergebnis e = Berechne(m, "10", melder);
    ASSERT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);
    const double verhaeltnis = static_cast<double>(m.HLW.F) / m.TF.F;
    ASSERT_NEAR(verhaeltnis, 0.13, 1e-9);

    const double q1 = static_cast<float>(verhaeltnis * m.HLW.ca);
    const double caGes = m.TF.ca + e.deda * q1;
    EXPECT_EQ(e.caGes, caGes);
    EXPECT_NE(e.caGes, m.TF.ca + e.deda * (verhaeltnis * m.HLW.ca));
    EXPECT_NE(e.caGes, m.TF.ca + e.deda * (static_cast<float>(verhaeltnis) * m.HLW.ca));

    const double q2 = static_cast<float>(verhaeltnis);
    const double xNGes = m.TF.xN + e.deda * ((m.HLW.ca * (e.rN * q2)) / caGes);
    EXPECT_EQ(e.xNGes, xNGes);
    EXPECT_NE(e.xNGes, m.TF.xN + e.deda * ((m.HLW.ca * (e.rN * verhaeltnis)) / caGes));
}

TEST(Berechne, GewuenschtesMassNichtPositiv)
{
    for (const char* text : {"", "0", "-5", "abc"}) {
        SCOPED_TRACE(text);
        Modell m = MitLeitwerk();
        MelderAufzeichnung melder;
        const Ergebnis e = Berechne(m, text, melder);
        EXPECT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);  // rechnet weiter
        EXPECT_TRUE(e.instabil);
        EXPECT_EQ(melder.piepse, 1);
        ASSERT_EQ(melder.text1.size(), 1u);
        EXPECT_EQ(melder.text1[0], kWarnungInstabil);
        // Die Warnung bleibt stehen: keine Schwerpunktzeile überschreibt sie.
        EXPECT_FALSE(FormatiereErgebnis(m, e, '.').text1.has_value());
    }
    Modell m = MitLeitwerk();
    MelderAufzeichnung melder;
    Berechne(m, "-5", melder);
    EXPECT_NEAR(m.RSP, 96.06 + 0.05 * 200, 5e-3);
}

TEST(Berechne, LeitwerkOhneTiefenEndetNachDemFluegel)
{
    Modell m = MitLeitwerk();
    m.HLW.tI = m.HLW.tA = 0;
    MelderAufzeichnung melder;
    const Ergebnis e = Berechne(m, "10", melder);
    EXPECT_EQ(e.ende, Ergebnis::Ende::Abgebrochen);
    EXPECT_EQ(melder.text1.back(), kMeldungFlaecheNull);
    EXPECT_NEAR(m.TF.F, 400000, 0.1);  // Flügel ist schon gerechnet
    EXPECT_EQ(m.Fehler, 0);
    EXPECT_TRUE(FormatiereErgebnis(m, e, '.').felder.empty());
}

// Wie weit eine Rechnung kam, sagt, welche Werte gelten: die Kommandozeile
// nennt die übrigen null.
TEST(Berechne, AbbruchSagtWieWeitDieRechnungKam)
{
    using Stufe = Ergebnis::Stufe;
    struct Fall {
        const char* name;
        void (*aendern)(Modell&);
        const char* stabopt;
        Stufe erreicht;
        bool ohneLeitwerk;
    } faelle[] = {
        {"vollständig", [](Modell&) {}, "10", Stufe::Vollstaendig, false},
        {"ohne Leitwerk", [](Modell& m) { m.HLW.B = 0; }, "10", Stufe::Vollstaendig, true},
        {"Maß außerhalb", [](Modell&) {}, "1000", Stufe::Keine, false},
        {"Flügel ohne Fläche", [](Modell& m) { m.TF.tI = 0; }, "10", Stufe::Keine, false},
        {"Flügel ohne Fläche, ohne Leitwerk", [](Modell& m) { m.TF.tI = 0; m.HLW.B = 0; }, "10", Stufe::Keine,
         true},
        {"Leitwerk ohne Fläche", [](Modell& m) { m.HLW.tI = m.HLW.tA = 0; }, "10", Stufe::Fluegel, false},
        {"Neutralpunkte aufeinander", [](Modell& m) { m.TypHLW = 0; m.HLW.tI = 200; m.RH = 0; }, "10",
         Stufe::Leitwerk, false},
        {"Gewicht zu groß", [](Modell& m) { m.Gew = 1e308; }, "10", Stufe::Leitwerk, false},
        {"Gewicht zu groß, ohne Leitwerk", [](Modell& m) { m.Gew = 1e308; m.HLW.B = 0; }, "10", Stufe::Leitwerk,
         true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Modell m = MitLeitwerk();
        fall.aendern(m);
        MelderAufzeichnung melder;
        const Ergebnis e = Berechne(m, fall.stabopt, melder);
        EXPECT_EQ(e.erreicht, fall.erreicht);
        EXPECT_EQ(e.ende == Ergebnis::Ende::Vollstaendig, fall.erreicht == Stufe::Vollstaendig);
        EXPECT_EQ(e.ohneLeitwerk, fall.ohneLeitwerk);
    }
}

// Ein Maß, das kein Maß sein kann, bricht ab wie eine Fläche ohne Inhalt:
// Piepton, Meldung in Text1, keine Ergebnisse, das Modell unberührt. Was
// die Regel der führenden Zahl als 0 liest, bleibt die Warnung "instabil".
TEST(Berechne, StabilitaetsmassAusserhalbDesBereichs)
{
    struct Fall { const char* text; bool abgelehnt; } faelle[] = {
        {"999.9", false}, {"-999.9", false}, {"1000", true}, {"-1000", true}, {"1e3", true},
        {"3.5e38", true}, {"1e308", true}, {"1e400", true}, {"-1e400", true},
        {"", false}, {"-", false}, {"inf", false}, {"nan", false}, {"8 %", false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        Modell m = MitLeitwerk();
        m.RSP = 12;
        m.GzuF = 3;
        const Modell vorher = m;
        MelderAufzeichnung melder;
        const Ergebnis e = Berechne(m, fall.text, melder);
        if (!fall.abgelehnt) {
            EXPECT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);
            continue;
        }
        EXPECT_EQ(e.ende, Ergebnis::Ende::Abgebrochen);
        EXPECT_EQ(melder.piepse, 1);
        EXPECT_EQ(melder.text1, std::vector<std::string>{StabilitaetsmassMeldung()});
        EXPECT_TRUE(FormatiereErgebnis(m, e, '.').felder.empty());
        EXPECT_EQ(m.TF.F, vorher.TF.F);
        EXPECT_EQ(m.TF.te, vorher.TF.te);
        EXPECT_EQ(static_cast<double>(m.RSP), 12);
        EXPECT_EQ(m.GzuF, 3);
        EXPECT_EQ(m.Fehler, 0);
    }
    EXPECT_EQ(StabilitaetsmassMeldung(), "  FEHLER : Stabilitätsmaß muss zwischen -1000 und 1000 % liegen ! ");
    EXPECT_TRUE(StabilitaetsmassMoeglich(999.999));
    EXPECT_FALSE(StabilitaetsmassMoeglich(1000));
    EXPECT_FALSE(StabilitaetsmassMoeglich(std::nan("")));
}

TEST(Berechne, AbbruchNenntDenGrundOhneUnendlicheWerte)
{
    struct Fall {
        const char* name;
        void (*aendern)(Modell&);
        const char* stabopt;
        std::string meldung;
    } faelle[] = {
        // Neutralpunkt des Leitwerks genau auf dem des Flügels: rN = 0.
        {"rN = 0", [](Modell& m) { m.TypHLW = 0; m.HLW.tI = 200; m.RH = 0; }, "10", kMeldungWiderspruch},
        // Beide Neutralpunkte bei x = 0 und ein winziger Abstand: das Quadrat
        // im Abwindterm wird zu 0.
        {"rN fast 0", [](Modell& m) {
             m.TypTF = 1; m.TF.B = 1000; m.TF.tA = 200; m.TF.xA = -100;
             m.TypHLW = 1; m.HLW = m.TF; m.RH = 1e-200; }, "10", kMeldungWiderspruch},
        // Doppeltrapez ohne Spannweite, aber mit Fläche, und ein Leitwerk.
        {"TF.B = 0 mit Leitwerk", [](Modell& m) {
             m.TypTF = 2; m.TF.B = 0; m.TF.sK1 = 100; m.TF.tI = 200; m.TF.tK1 = 200; m.TF.tA = 100; },
         "10", kMeldungWiderspruch},
        // Endliche Eingaben, mit denen die Rechnung überläuft.
        {"Gewicht 1e300", [](Modell& m) { m.Gew = 1e300; }, "10", kMeldungZuGross},
        {"Gewicht 1e308", [](Modell& m) { m.Gew = 1e308; }, "10", kMeldungZuGross},
        {"Gewicht 1e308, Flügel 1 mm²", [](Modell& m) { m.TF.B = 1; m.TF.tI = 1; m.Gew = 1e308; },
         "10", kMeldungZuGross},
        // Ein solches Maß wird schon vor der Rechnung abgelehnt.
        {"Stabilitätsmaß 1e308", [](Modell&) {}, "1e308", StabilitaetsmassMeldung()},
        {"Spannweite des Flügels FLT_MAX", [](Modell& m) { m.TF.B = FLT_MAX; }, "10", kMeldungZuGross},
        {"Spannweite des Leitwerks FLT_MAX", [](Modell& m) { m.HLW.B = FLT_MAX; }, "10", kMeldungZuGross},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Modell m = MitLeitwerk();
        fall.aendern(m);
        MelderAufzeichnung melder;
        const Ergebnis e = Berechne(m, fall.stabopt, melder);
        for (double w : {e.rN, e.deda, e.caGes, e.xNGes, e.xNProz, e.xSHinten, e.xSVorn, e.StabIst,
                         static_cast<double>(m.RSP), static_cast<double>(m.GzuF)})
            EXPECT_TRUE(std::isfinite(w));
        EXPECT_EQ(e.ende, Ergebnis::Ende::Abgebrochen);
        ASSERT_FALSE(melder.text1.empty());
        EXPECT_EQ(melder.text1.back(), fall.meldung);
        EXPECT_GE(melder.piepse, 1);
        EXPECT_EQ(m.Fehler, 0);
        const auto texte = FormatiereErgebnis(m, e, '.');
        for (const auto& f : texte.felder) {
            EXPECT_EQ(f.text.find("inf"), std::string::npos) << f.name;
            EXPECT_EQ(f.text.find("nan"), std::string::npos) << f.name;
        }
    }
}

TEST(Berechne, FlaechenbelastungBisZurGroesstenSingle)
{
    // Genau in der Mitte zwischen FLT_MAX und 2^128 rundet es schon nach unendlich.
    const double mitte = 0x1.ffffffp127;
    struct Fall {
        const char* name;
        double gew;
        bool angenommen;
        float GzuF;
    } faelle[] = {
        {"knapp über 3.4e38", 3.4028e38, true, 3.4028e38f},
        {"FLT_MAX", FLT_MAX, true, FLT_MAX},
        {"über FLT_MAX, rundet zu FLT_MAX", mitte * (1 - 0x1p-40), true, FLT_MAX},
        {"negativ, rundet zu -FLT_MAX", -mitte * (1 - 0x1p-40), true, -FLT_MAX},
        {"rundet nach unendlich", mitte * (1 + 0x1p-40), false, 0},
        {"rundet nach minus unendlich", -mitte * (1 + 0x1p-40), false, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Flügel von 1 dm²: die Flächenbelastung ist das Gewicht.
        Modell m;
        m.Pi = kPi;
        m.TF.B = 100;
        m.TF.tI = 100;
        m.Gew = fall.gew;
        MelderAufzeichnung melder;
        const Ergebnis e = Berechne(m, "8", melder);
        if (fall.angenommen) {
            EXPECT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);
            EXPECT_FLOAT_EQ(m.GzuF, fall.GzuF);
            EXPECT_EQ(melder.piepse, 0);
        } else {
            EXPECT_EQ(e.ende, Ergebnis::Ende::Abgebrochen);
            ASSERT_FALSE(melder.text1.empty());
            EXPECT_EQ(melder.text1.back(), kMeldungZuGross);
            EXPECT_EQ(m.GzuF, 0);
            EXPECT_TRUE(m.RSP.leer());
        }
    }
}

namespace {

std::vector<std::string> AlleTexte(const ErgebnisTexte& t)
{
    std::vector<std::string> texte;
    for (const auto& f : t.felder)
        texte.push_back(f.name + " = " + f.text);
    texte.push_back("Text1 = " + t.text1.value_or("-"));
    texte.push_back("Text2 = " + t.text2.value_or("-"));
    return texte;
}

}  // namespace

TEST(Berechne, RechnungOhneLeitwerkBehaeltDessenEingaben)
{
    // Laden, rechnen, Leitwerk weg, rechnen, Leitwerk wieder da, rechnen:
    // die dritte Rechnung wiederholt die erste.
    Modell m;
    m.Pi = kPi;
    ASSERT_TRUE(GeometrieEinlesen(QUELLVERZEICHNIS "/beispiele/MUE28.GEO", m).ok);
    std::string name;
    GeometrieUebernehmen(m, name, "8");
    const Flaeche geladen = m.HLW;
    ASSERT_GT(geladen.tI, 0);

    MelderAufzeichnung melder;
    const Ergebnis erstes = Berechne(m, "8", melder);
    ASSERT_EQ(erstes.ende, Ergebnis::Ende::Vollstaendig);
    const auto ersteTexte = AlleTexte(FormatiereErgebnis(m, erstes, '.'));
    const Modell nachDerErsten = m;

    m.HLW.B = 0;
    const Ergebnis ohne = Berechne(m, "8", melder);
    ASSERT_EQ(ohne.ende, Ergebnis::Ende::Vollstaendig);
    EXPECT_EQ(m.HLW.tI, geladen.tI);
    EXPECT_EQ(m.HLW.tK1, geladen.tK1);
    EXPECT_EQ(m.HLW.tA, geladen.tA);
    EXPECT_EQ(m.HLW.xK1, geladen.xK1);
    EXPECT_EQ(m.HLW.xA, geladen.xA);
    EXPECT_EQ(m.HLW.F, 0);
    EXPECT_EQ(m.HLW.te, 0);
    EXPECT_EQ(m.HLW.la, 0);
    EXPECT_EQ(m.HLW.ca, 0);
    // Was ein Modell ohne Leitwerk zeigt, hängt von dessen Tiefen nicht ab.
    Modell genullt = nachDerErsten;
    genullt.HLW.B = 0;
    genullt.HLW.tI = genullt.HLW.tK1 = genullt.HLW.tA = genullt.HLW.xK1 = genullt.HLW.xA = 0;
    const Ergebnis ohneGenullt = Berechne(genullt, "8", melder);
    EXPECT_EQ(AlleTexte(FormatiereErgebnis(m, ohne, '.')),
              AlleTexte(FormatiereErgebnis(genullt, ohneGenullt, '.')));

    m.HLW.B = geladen.B;
    const Ergebnis drittes = Berechne(m, "8", melder);
    ASSERT_EQ(drittes.ende, Ergebnis::Ende::Vollstaendig);
    EXPECT_EQ(AlleTexte(FormatiereErgebnis(m, drittes, '.')), ersteTexte);
    EXPECT_EQ(drittes.xNGes, erstes.xNGes);
    EXPECT_EQ(static_cast<double>(m.RSP), static_cast<double>(nachDerErsten.RSP));
    EXPECT_EQ(m.HLW.F, nachDerErsten.HLW.F);
    EXPECT_EQ(m.HLW.xN, nachDerErsten.HLW.xN);
}
