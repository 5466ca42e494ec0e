#include <gtest/gtest.h>

#include <cmath>

#include "calc/ersatzflaeche.h"
#include "melder_aufzeichnung.h"

namespace {

Flaeche Rechteck(float B, float tI)
{
    Flaeche f;
    f.Typ = 0;
    f.B = B;
    f.tI = tI;
    f.tA = 999;  // wird vom Rechteck überschrieben
    f.xA = 77;
    return f;
}

Flaeche Trapez(float B, float tI, float tA, float xA)
{
    Flaeche f;
    f.Typ = 1;
    f.B = B;
    f.tI = tI;
    f.tA = tA;
    f.xA = xA;
    return f;
}

// Ein Trapez mit einem Knick (Doppeltrapez) oder zweien (Dreifachtrapez).
Flaeche MitKnicken(Flaeche f, float sK1, float tK1, float xK1)
{
    f.Typ = 2;
    f.sK1 = sK1; f.tK1 = tK1; f.xK1 = xK1;
    return f;
}

Flaeche MitKnicken(Flaeche f, float sK1, float tK1, float xK1, float sK2, float tK2, float xK2)
{
    f = MitKnicken(f, sK1, tK1, xK1);
    f.Typ = 3;
    f.sK2 = sK2; f.tK2 = tK2; f.xK2 = xK2;
    return f;
}

Flaeche Doppeltrapez()
{
    return MitKnicken(Trapez(1000, 200, 100, 50), 250, 150, 25);
}

Flaeche Dreifachtrapez()
{
    return MitKnicken(Trapez(1000, 200, 100, 50), 100, 180, 10, 300, 140, 30);
}

struct Erwartet {
    const char* name;
    Flaeche flaeche;
    double F, te, xe, be, la, ca, xN;
};

}  // namespace

TEST(ErsatzFlaeche, BeispieleAllerFormen)
{
    // Knicke auf der Geraden von innen nach außen ändern das Ersatzrechteck nicht.
    const Erwartet faelle[] = {
        {"Rechteck", Rechteck(1000, 200), 200000, 200, 0, 1000, 5, 4.2539, 50},
        {"Einfachtrapez", Trapez(1000, 200, 100, 50), 150000, 155.556, 22.222, 964.286, 6.1990, 4.5749, 61.111},
        {"Doppeltrapez", Doppeltrapez(), 150000, 155.556, 22.222, 964.286, 6.1990, 4.5749, 61.111},
        {"Dreifachtrapez", Dreifachtrapez(), 150000, 155.556, 22.222, 964.286, 6.1990, 4.5749, 61.111},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Flaeche f = fall.flaeche;
        MelderAufzeichnung melder;
        int fehler = 0;
        ErsatzFlaeche(f, kPi, fehler, melder);
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(melder.piepse, 0);
        EXPECT_NEAR(f.F, fall.F, 0.5);
        EXPECT_NEAR(f.te, fall.te, 5e-3);
        EXPECT_NEAR(f.xe, fall.xe, 5e-3);
        EXPECT_NEAR(f.be, fall.be, 5e-3);
        EXPECT_NEAR(f.la, fall.la, 5e-5);
        EXPECT_NEAR(f.ca, fall.ca, 5e-5);
        EXPECT_NEAR(f.xN, fall.xN, 5e-3);
    }
}

TEST(ErsatzFlaeche, RechteckSetztSpitzeAufDieWurzel)
{
    Flaeche f = Rechteck(1000, 200);
    MelderAufzeichnung melder;
    int fehler = 0;
    ErsatzFlaeche(f, kPi, fehler, melder);
    EXPECT_EQ(f.tA, 200);
    EXPECT_EQ(f.xA, 0);
}

TEST(ErsatzFlaeche, KnickeAufDerGeradenGebenDasEinfachtrapez)
{
    // Felder verschiedener Breite: wer die Breiten vertauscht, weicht ab.
    const Flaeche einfachTrapez = Trapez(1000, 200, 100, 50);
    struct Fall { const char* name; Flaeche f; } faelle[] = {
        {"Doppeltrapez 250/250", Doppeltrapez()},
        {"Doppeltrapez 100/400", MitKnicken(einfachTrapez, 100, 180, 10)},
        {"Dreifachtrapez 100/200/200", Dreifachtrapez()},
        {"Dreifachtrapez 100/150/250", MitKnicken(einfachTrapez, 100, 180, 10, 250, 150, 25)},
    };
    Flaeche einfach = einfachTrapez;
    MelderAufzeichnung melder;
    int fehler = 0;
    ErsatzFlaeche(einfach, kPi, fehler, melder);
    for (auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Flaeche f = fall.f;
        ErsatzFlaeche(f, kPi, fehler, melder);
        EXPECT_EQ(fehler, 0);
        EXPECT_FLOAT_EQ(f.F, einfach.F);
        EXPECT_FLOAT_EQ(f.te, einfach.te);
        EXPECT_FLOAT_EQ(f.xe, einfach.xe);
        EXPECT_FLOAT_EQ(f.xN, einfach.xN);
        EXPECT_FLOAT_EQ(f.be, einfach.be);
        EXPECT_FLOAT_EQ(f.la, einfach.la);
        EXPECT_FLOAT_EQ(f.ca, einfach.ca);
    }
}

namespace {

struct Ersatz {
    float F = 0, te = 0, xe = 0;
    bool operator==(const Ersatz&) const = default;
};

// Dieselben Formeln mit wählbarer Genauigkeit: S für die Flächen- und
// Lageterme, D für die Quadratsummen der Ersatztiefe. Vorgeschrieben ist
// <float, double>; <double, double> und <float, float> sind die beiden
// naheliegenden Fehler.
template <typename S, typename D>
Ersatz Nachgerechnet(const Flaeche& f)
{
    const S B = f.B, H = B / 2, tI = f.tI, tA = f.tA, tK1 = f.tK1, tK2 = f.tK2;
    const S xA = f.xA, xK1 = f.xK1, xK2 = f.xK2, sK1 = f.sK1, sK2 = f.sK2;
    const D dI = f.tI, dA = f.tA, dK1 = f.tK1, dK2 = f.tK2;
    Ersatz e;
    switch (f.Typ) {
    case 1: {
        e.F = static_cast<float>(H * (tI + tA));
        const D Q = ((dI * dI + dA * dA) + dI * dA) * static_cast<D>(B);
        e.te = static_cast<float>((Q / 3) / e.F);
        const S M = ((H * xA) / 3) * (2 * tA + tI);
        e.xe = static_cast<float>(M / e.F);
        break;
    }
    case 2: {
        e.F = static_cast<float>((tI + tK1) * sK1 + (H - sK1) * (tK1 + tA));
        const D Q1 = ((dI * dI + dK1 * dK1) + dI * dK1) * static_cast<D>(sK1);
        const S L2 = H - sK1;
        const D Q2 = (dK1 * dK1 + dA * dA) + dK1 * dA;
        const D k = (static_cast<D>(2) / 3) / e.F;
        e.te = static_cast<float>((Q1 + Q2 * L2) * k);
        const S M1 = ((sK1 * xK1) / 3) * (2 * tK1 + tI);
        const S M2 = (H - sK1) * xK1 * (tK1 + tA);
        const S L3 = (H - sK1) / 3;
        const S D2 = (xA - xK1) * (2 * tA + tK1);
        e.xe = static_cast<float>(((M1 + M2) + L3 * D2) / e.F);
        break;
    }
    case 3: {
        const S A1 = (tI + tK1) * sK1;
        const S A2 = (sK2 - sK1) * (tK1 + tK2);
        const S A3 = (H - sK2) * (tK2 + tA);
        e.F = static_cast<float>((A1 + A2) + A3);
        const D Q1 = ((dI * dI + dK1 * dK1) + dI * dK1) * static_cast<D>(sK1);
        const S L2 = sK2 - sK1;
        const D Q2 = (dK1 * dK1 + dK2 * dK2) + dK1 * dK2;
        const S L3 = H - sK2;
        const D Q3 = (dK2 * dK2 + dA * dA) + dK2 * dA;
        const D k = (static_cast<D>(2) / 3) / e.F;
        e.te = static_cast<float>(((Q1 + Q2 * L2) + Q3 * L3) * k);
        const S M1 = ((sK1 * xK1) / 3) * (2 * tK1 + tI);
        const S M2 = (sK2 - sK1) * xK1 * (tK1 + tK2);
        const S L4 = (sK2 - sK1) / 3;
        const S D2 = (xK2 - xK1) * (2 * tK2 + tK1);
        const S M3 = (H - sK2) * xK2 * (tK2 + tA);
        const S L5 = (H - sK2) / 3;
        const S D3 = (xA - xK2) * (2 * tA + tK2);
        e.xe = static_cast<float>(((((M1 + M2) + L4 * D2) + M3) + L5 * D3) / e.F);
        break;
    }
    default:
        break;
    }
    return e;
}

}  // namespace

TEST(ErsatzFlaeche, GenauigkeitWieVorgegeben)
{
    // Flächen- und Lageterme (auch M) in float-Arithmetik, die Quadratsummen
    // der Ersatztiefe in doppelter Genauigkeit. Die Werte sind so gewählt,
    // dass für jede Form beide falschen Wege andere Ergebnisse geben, und
    // ebenso jeder einzelne Term in der falschen Genauigkeit.
    const Flaeche faelle[] = {
        Trapez(1234.567f, 201.3f, 99.7f, 33.3f),
        Trapez(1804.5f, 287.0f, 62.2f, 91.9f),
        MitKnicken(Trapez(2281.8f, 171.2f, 97.3f, 97.3f), 442.9f, 149.9f, 7.9f),
        MitKnicken(Trapez(2182.4f, 285.8f, 141.5f, 95.3f), 236.1f, 258.0f, 27.2f, 511.9f, 230.9f, 30.2f),
        MitKnicken(Trapez(2441.5f, 272.0f, 116.7f, 94.2f), 95.2f, 158.9f, 34.9f, 845.0f, 125.3f, 60.4f),
    };
    bool doppeltErkannt[4] = {}, einfachErkannt[4] = {};
    for (const Flaeche& fall : faelle) {
        SCOPED_TRACE(fall.Typ);
        Flaeche f = fall;
        MelderAufzeichnung melder;
        int fehler = 0;
        ErsatzFlaeche(f, kPi, fehler, melder);
        const Ersatz soll = Nachgerechnet<float, double>(fall);
        EXPECT_EQ(f.F, soll.F);
        EXPECT_EQ(f.te, soll.te);
        EXPECT_EQ(f.xe, soll.xe);
        doppeltErkannt[fall.Typ] |= Nachgerechnet<double, double>(fall) != soll;
        einfachErkannt[fall.Typ] |= Nachgerechnet<float, float>(fall) != soll;
    }
    for (int typ = 1; typ <= 3; ++typ) {
        SCOPED_TRACE(typ);
        EXPECT_TRUE(doppeltErkannt[typ]);
        EXPECT_TRUE(einfachErkannt[typ]);
    }
}

TEST(ErsatzFlaeche, FlaecheNullBehaeltAlteWerte)
{
    struct Fall { const char* name; Flaeche f; } faelle[] = {
        {"Spannweite 0", Trapez(0, 200, 100, 50)},
        {"alle Tiefen 0", Trapez(1000, 0, 0, 0)},
        {"Rechteck ohne Tiefe", Rechteck(800, 0)},
    };
    for (auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Flaeche f = fall.f;
        f.te = 11; f.xe = 12; f.be = 13; f.la = 14; f.ca = 15; f.xN = 16;
        MelderAufzeichnung melder;
        int fehler = 0;
        ErsatzFlaeche(f, kPi, fehler, melder);
        EXPECT_EQ(fehler, 1);
        EXPECT_EQ(melder.piepse, 1);
        ASSERT_EQ(melder.text1.size(), 1u);
        EXPECT_EQ(melder.text1[0], "  FEHLER : Fläche ist Null ! ");
        EXPECT_EQ(f.F, 0);
        EXPECT_EQ(f.te, 11); EXPECT_EQ(f.xe, 12); EXPECT_EQ(f.be, 13);
        EXPECT_EQ(f.la, 14); EXPECT_EQ(f.ca, 15); EXPECT_EQ(f.xN, 16);
    }
}

TEST(ErsatzFlaeche, DoppeltrapezOhneSpannweiteHatFlaeche)
{
    Flaeche f = Doppeltrapez();
    f.B = 0;
    MelderAufzeichnung melder;
    int fehler = 0;
    ErsatzFlaeche(f, kPi, fehler, melder);
    EXPECT_EQ(fehler, 0);
    EXPECT_FLOAT_EQ(f.F, 250 * (200 - 100));
}

TEST(ErsatzFlaeche, MittelfeldOhneBreite)
{
    Flaeche f = Dreifachtrapez();
    f.sK2 = f.sK1;
    MelderAufzeichnung melder;
    int fehler = 0;
    ErsatzFlaeche(f, kPi, fehler, melder);
    EXPECT_EQ(fehler, 0);
    EXPECT_GT(f.F, 0);
}

TEST(ErsatzFlaeche, WiderspruechlicheGeometrieOhneUnendlich)
{
    // Flächen ungleich null, deren Ersatztiefe 0 wird (widersprüchlich) oder
    // deren Werte überlaufen (zu groß).
    // Knick jenseits der Spitze mit negativer Außentiefe: F = 2, te = 0.
    Flaeche tiefeNull;
    tiefeNull.Typ = 2;
    tiefeNull.sK1 = 1;
    tiefeNull.tI = 1;
    tiefeNull.tA = -1;
    Flaeche gemischt = Trapez(1000, 100, -100, 0);  // F = 0
    Flaeche ueberlauf = Trapez(3e38f, 3e38f, 3e38f, 0);
    Flaeche lageUeberlauf = Trapez(1000, 200, 100, 3e38f);  // nur xe läuft über
    Flaeche fremderTyp = Trapez(1000, 200, 100, 0);
    fremderTyp.Typ = 7;
    fremderTyp.F = 5000;
    fremderTyp.te = 0;

    struct Fall { const char* name; Flaeche f; const char* meldung; } faelle[] = {
        {"Fläche 0", gemischt, kMeldungFlaecheNull},
        {"te 0 bei Fläche 2", tiefeNull, kMeldungWiderspruch},
        {"Überlauf", ueberlauf, kMeldungZuGross},
        {"Überlauf der Lage", lageUeberlauf, kMeldungZuGross},
        {"unbekannte Form mit te 0", fremderTyp, kMeldungWiderspruch},
    };
    for (auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Flaeche f = fall.f;
        MelderAufzeichnung melder;
        int fehler = 0;
        ErsatzFlaeche(f, kPi, fehler, melder);
        EXPECT_EQ(fehler, 1);
        ASSERT_FALSE(melder.text1.empty());
        EXPECT_EQ(melder.text1.back(), fall.meldung);
        for (float w : {f.F, f.te, f.xe, f.be, f.la, f.ca, f.xN})
            EXPECT_TRUE(std::isfinite(w));
    }
}
