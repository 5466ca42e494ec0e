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

Flaeche Doppeltrapez()
{
    Flaeche f = Trapez(1000, 200, 100, 50);
    f.Typ = 2;
    f.sK1 = 250;
    f.tK1 = 150;
    f.xK1 = 25;
    return f;
}

Flaeche Dreifachtrapez()
{
    Flaeche f = Trapez(1000, 200, 100, 50);
    f.Typ = 3;
    f.sK1 = 100;
    f.tK1 = 180;
    f.xK1 = 10;
    f.sK2 = 300;
    f.tK2 = 140;
    f.xK2 = 30;
    return f;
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

TEST(ErsatzFlaeche, GenauigkeitWieVorgegeben)
{
    // Die Fläche entsteht in float-Arithmetik, die Ersatztiefe aus doppelt
    // genauen Quadratsummen; bei diesen Werten unterscheiden sich beide Wege.
    Flaeche f = Trapez(1234.567f, 201.3f, 99.7f, 33.3f);
    MelderAufzeichnung melder;
    int fehler = 0;
    ErsatzFlaeche(f, kPi, fehler, melder);
    const float H = f.B / 2;
    const float F = H * (f.tI + f.tA);
    EXPECT_EQ(f.F, F);
    const double tI = f.tI, tA = f.tA;
    const double Q = ((tI * tI + tA * tA) + tI * tA) * f.B;
    EXPECT_EQ(f.te, static_cast<float>((Q / 3) / F));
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
