#include <gtest/gtest.h>

#include "calc/berechnung.h"
#include "calc/wirbelgittertexte.h"
#include "melder_aufzeichnung.h"

namespace {

// Ersatzrechnung: Neutralpunkt 137,34 mm = 58,23 %, Schwerpunkt 120,9 mm bei 8 %.
Ergebnis Ersatz()
{
    Ergebnis e;
    e.ende = Ergebnis::Ende::Vollstaendig;
    e.StabMass = 0.08;
    e.StabIst = 8;
    e.xNGes = 137.34;
    e.xNProz = 58.23;
    e.caGes = 5.729;
    return e;
}

Modell Gerechnet()
{
    Modell m;
    m.TF.te = 206;
    m.TF.xN = 68.9f;
    m.RSP = 120.87f;
    return m;
}

// Das Gitter um prozent % von TF.te neben der Ersatzrechnung.
WirbelgitterErgebnis Gitter(double prozent)
{
    WirbelgitterErgebnis g;
    g.ok = true;
    g.xNProz = 58.23 + prozent;
    g.xN = 137.34 + prozent / 100 * 206;
    g.xNTF = 67.6;
    g.caGes = 5.7286;
    g.RSP = g.xN - 0.08 * 206;
    g.StabBeiRSP = 100 * (g.xN - 120.87) / 206;
    return g;
}

}  // namespace

// Richtung und Betrag im Satz folgen dem Vorzeichen des Unterschieds; liegt
// der Schwerpunkt unter dem Gitter nicht mehr vor dem Neutralpunkt, sagt
// der Satz auch das.
TEST(Wirbelgittertexte, SatzNenntRichtungUndMass)
{
    struct Fall {
        double prozent;
        const char* satz;
    };
    const Fall faelle[] = {
        {2.93, "Das Wirbelgitter sieht den Neutralpunkt 2,9 % der Ersatzflügeltiefe (6,0 mm) weiter hinten: "
               "der berechnete Schwerpunkt hat danach 10,9 % statt 8,0 % Stabilitätsmaß."},
        {-1.5, "Das Wirbelgitter sieht den Neutralpunkt 1,5 % der Ersatzflügeltiefe (3,1 mm) weiter vorn: "
               "der berechnete Schwerpunkt hat danach nur 6,5 % statt 8,0 % Stabilitätsmaß."},
        {-9, "Das Wirbelgitter sieht den Neutralpunkt 9,0 % der Ersatzflügeltiefe (18,5 mm) weiter vorn: "
             "der berechnete Schwerpunkt hat danach nur -1,0 % statt 8,0 % Stabilitätsmaß und liegt nicht "
             "mehr vor dem Neutralpunkt."},
        {0.04, "Das Wirbelgitter sieht den Neutralpunkt an derselben Stelle; der berechnete Schwerpunkt "
               "behält 8,0 % Stabilitätsmaß."},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Wirbelgittersatz(Gerechnet(), Ersatz(), Gitter(f.prozent), ','), f.satz) << f.prozent;
}

TEST(Wirbelgittertexte, VergleichStelltBeideRechnungenNebeneinander)
{
    const std::vector<Vergleichszeile> z = Wirbelgittervergleich(Gerechnet(), Ersatz(), Gitter(2.93), ',');
    ASSERT_EQ(z.size(), 6u);
    auto erwarte = [&](std::size_t i, const char* titel, const char* ersatz, const char* gitter, const char* einheit) {
        SCOPED_TRACE(titel);
        EXPECT_EQ(z[i].titel, titel);
        EXPECT_EQ(z[i].ersatz, ersatz);
        EXPECT_EQ(z[i].gitter, gitter);
        EXPECT_EQ(z[i].einheit, einheit);
    };
    erwarte(0, "Neutralpunkt des Modells", "137,3", "143,4", "mm");
    erwarte(1, "  in % der Ersatzflügeltiefe", "58,2", "61,2", "%");
    erwarte(2, "Neutralpunkt des Tragflügels allein", "68,9", "67,6", "mm");
    erwarte(3, "Auftriebsanstieg des Modells", "5,73", "5,73", "1/rad");
    erwarte(4, "Schwerpunkt für 8,0 % Stabilitätsmaß", "120,9", "126,9", "mm");
    erwarte(5, "Stabilitätsmaß des berechneten Schwerpunkts", "8,0", "10,9", "%");
}

TEST(Wirbelgittertexte, LageDesLeitwerks)
{
    EXPECT_EQ(Leitwerkslage(0, true, ','), "Höhenleitwerk in der Flügelebene");
    EXPECT_EQ(Leitwerkslage(100, true, ','), "Höhenleitwerk 100 mm über der Flügelebene");
    EXPECT_EQ(Leitwerkslage(-12.5, true, ','), "Höhenleitwerk 12,5 mm unter der Flügelebene");
    EXPECT_EQ(Leitwerkslage(100, false, ','), "ohne Höhenleitwerk");
    // Kurz, wie das Datenblatt sie neben den Neutralpunkt des Gitters stellt.
    EXPECT_EQ(Leitwerkslage(80, true, ',', Leitwerksname::Kurz), "HLW 80 mm über der Flügelebene");
    EXPECT_EQ(Leitwerkslage(0, true, ',', Leitwerksname::Kurz), "HLW in der Flügelebene");
    EXPECT_EQ(Leitwerkslage(-12.5, true, '.', Leitwerksname::Kurz), "HLW 12.5 mm unter der Flügelebene");
    EXPECT_EQ(Leitwerkslage(80, false, ',', Leitwerksname::Kurz), "ohne HLW");
}

// Ohne vollständige Rechnung fehlen Bezugstiefe und Schwerpunkt: keine
// Zahlen, nur die Meldung; nach der Rechnung das Gitter mit ihrem Maß.
TEST(Wirbelgittertexte, GitterNachDerRechnung)
{
    Modell m;
    m.Pi = kPi;
    m.TypTF = 0;
    m.TF.B = 1000;
    m.TF.tI = 200;
    MelderAufzeichnung melder;
    const Ergebnis e = Berechne(m, "12", melder);
    ASSERT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);
    const WirbelgitterErgebnis g = WirbelgitterNachRechnung(m, e, 50);
    ASSERT_TRUE(g.ok) << g.meldung;
    EXPECT_NEAR(g.RSP, g.xN - 24, 1e-9);
    EXPECT_EQ(g.hlwHoehe, 0);

    Ergebnis abgebrochen = e;
    abgebrochen.ende = Ergebnis::Ende::Abgebrochen;
    const WirbelgitterErgebnis ohne = WirbelgitterNachRechnung(m, abgebrochen, 0);
    EXPECT_FALSE(ohne.ok);
    EXPECT_EQ(ohne.meldung, kWirbelgitterOhneRechnung);
    EXPECT_EQ(ohne.xN, 0);
}
