#include <gtest/gtest.h>

#include "calc/modellschritte.h"

TEST(Modellschritte, MaskeLegtKnicklageNullAufDieSpitze)
{
    Modell m;
    m.TF.B = 1500;
    m.TF.sK2 = 400;
    m.HLW.B = 500;
    TFMaskeModell(m, 2);
    EXPECT_EQ(m.TypTF, 2);
    EXPECT_EQ(m.TF.Typ, 2);
    EXPECT_EQ(m.TF.sK1, 750);
    EXPECT_EQ(m.TF.sK2, 400);
    HLWMaskeModell(m, 0);
    EXPECT_EQ(m.TypHLW, 0);
    EXPECT_EQ(m.HLW.sK1, 250);
}

TEST(Modellschritte, UnbenutzteKnickeAnDieSpitze)
{
    Modell m;
    m.TF.B = 2000; m.TF.tA = 120; m.TF.xA = 40;
    m.TF.sK1 = 300; m.TF.tK1 = 1; m.TF.xK1 = 2; m.TF.sK2 = 600; m.TF.tK2 = 3; m.TF.xK2 = 4;
    m.HLW.B = 600; m.HLW.tA = 80; m.HLW.xA = 20; m.HLW.sK1 = 100; m.HLW.tK1 = 5;

    Modell zwei = m;
    zwei.DateiTypTF = 2;
    zwei.DateiTypHLW = 2;
    KnickeAnDieSpitze(zwei);
    EXPECT_EQ(zwei.TF.sK1, 300);  // genutzt
    EXPECT_EQ(zwei.TF.sK2, 1000);
    EXPECT_EQ(zwei.TF.tK2, 120);
    EXPECT_EQ(zwei.TF.xK2, 40);
    EXPECT_EQ(zwei.HLW.sK1, 100);

    Modell eins = m;
    eins.DateiTypTF = 1;
    eins.DateiTypHLW = 1;
    KnickeAnDieSpitze(eins);
    EXPECT_EQ(eins.TF.sK1, 1000);
    EXPECT_EQ(eins.TF.tK1, 120);
    EXPECT_EQ(eins.TF.xK1, 40);
    EXPECT_EQ(eins.HLW.sK1, 300);
    EXPECT_EQ(eins.HLW.tK1, 80);
    EXPECT_EQ(eins.HLW.xK1, 20);

    Modell fuenf = m;
    fuenf.DateiTypTF = 3;
    fuenf.DateiTypHLW = 2;
    KnickeAnDieSpitze(fuenf);
    EXPECT_EQ(fuenf.TF.sK1, 300);
    EXPECT_EQ(fuenf.TF.sK2, 600);
    EXPECT_EQ(fuenf.HLW.sK1, 100);
}

// Beide Knicklagen 0 gehen auf die Spitze, für jede Form; xI setzt nur das
// Rechteck (in einer Datei steht xI nicht, im Fenster ist es gesperrt).
TEST(Modellschritte, MaskeLegtBeideKnickeAufDieSpitzeUndNurDasRechteckSetztXI)
{
    Modell m;
    m.TF.B = 1500;
    m.TF.xI = 7;
    m.HLW.B = 640;
    m.HLW.xI = 7;
    TFMaskeModell(m, 2);
    HLWMaskeModell(m, 2);
    EXPECT_EQ(m.TF.sK1, 750);
    EXPECT_EQ(m.TF.sK2, 750);
    EXPECT_EQ(m.HLW.sK1, 320);
    EXPECT_EQ(m.TF.xI, 7.0f);
    EXPECT_EQ(m.HLW.xI, 7.0f);
    TFMaskeModell(m, 0);
    HLWMaskeModell(m, 0);
    EXPECT_EQ(m.TF.xI, 0.0f);
    EXPECT_EQ(m.HLW.xI, 0.0f);
}
