#include <gtest/gtest.h>

#include "calc/berechnung.h"
#include "calc/wirbelgittertexte.h"
#include "englisch.h"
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

// Auf Englisch ist jeder Fall ein ganzer Satz mit seinen Zahlen, auch die
// beiden, in denen der Schwerpunkt nicht mehr vor dem Neutralpunkt liegt;
// in Zoll die Strecke mit zwei Stellen.
TEST(Wirbelgittertexte, SatzAufEnglischJederFallGanz)
{
    const AufEnglisch englisch;
    Modell weitHinten = Gerechnet();
    weitHinten.RSP = 150;  // hinter dem Neutralpunkt des Gitters
    struct Fall {
        const Modell modell;
        double prozent;
        Masssystem system;
        const char* satz;
    };
    const Fall faelle[] = {
        {Gerechnet(), 2.93, Masssystem::MmP,
         "The vortex lattice puts the neutral point 2.9 % of the MAC (6.0 mm) further aft: the calculated CG then "
         "has a static margin of 10.9 % instead of 8.0 %."},
        {weitHinten, 2.93, Masssystem::MmP,
         "The vortex lattice puts the neutral point 2.9 % of the MAC (6.0 mm) further aft: the calculated CG then "
         "has a static margin of 10.9 % instead of 8.0 % and is no longer ahead of the neutral point."},
        {Gerechnet(), -1.5, Masssystem::InOz,
         "The vortex lattice puts the neutral point 1.5 % of the MAC (0.12 in) further forward: the calculated CG "
         "then has a static margin of only 6.5 % instead of 8.0 %."},
        {Gerechnet(), -9, Masssystem::MmG,
         "The vortex lattice puts the neutral point 9.0 % of the MAC (18.5 mm) further forward: the calculated CG "
         "then has a static margin of only -1.0 % instead of 8.0 % and is no longer ahead of the neutral point."},
        {Gerechnet(), 0.04, Masssystem::InOz,
         "The vortex lattice puts the neutral point in the same place; the calculated CG keeps its static margin "
         "of 8.0 %."},
    };
    for (const Fall& f : faelle) {
        const std::string satz = Wirbelgittersatz(f.modell, Ersatz(), Gitter(f.prozent), '.', f.system);
        EXPECT_EQ(satz, f.satz) << f.prozent;
        EXPECT_EQ(DeutschesIn(satz, kDeutschRechnung), "") << satz;
    }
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

// Längen in Zoll mit zwei Stellen, die Prozente und der Anstieg wie in mm;
// auf Englisch jede Zeile ohne ein deutsches Wort.
TEST(Wirbelgittertexte, VergleichInZollUndAufEnglisch)
{
    const AufEnglisch englisch;
    const std::vector<Vergleichszeile> z =
        Wirbelgittervergleich(Gerechnet(), Ersatz(), Gitter(2.93), '.', Masssystem::InOz);
    ASSERT_EQ(z.size(), 6u);
    const char* titel[] = {"Neutral point of the model",       "  in % of the MAC",
                           "Neutral point of the wing alone", "Lift-curve slope of the model",
                           "CG for 8.0 % static margin",       "Static margin of the calculated CG"};
    const char* ersatz[] = {"5.41", "58.2", "2.71", "5.73", "4.76", "8.0"};
    const char* gitter[] = {"5.64", "61.2", "2.66", "5.73", "5.00", "10.9"};
    const char* einheit[] = {"in", "%", "in", "1/rad", "in", "%"};
    for (std::size_t i = 0; i < z.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(z[i].titel, titel[i]);
        EXPECT_EQ(z[i].ersatz, ersatz[i]);
        EXPECT_EQ(z[i].gitter, gitter[i]);
        EXPECT_EQ(z[i].einheit, einheit[i]);
    }
    for (const char* t : kVergleichsspalten)
        EXPECT_EQ(DeutschesIn(Wirbelgittertext(t), kDeutschRechnung), "") << t;
    for (const char* t : kWirbelgitterGrenzen)
        EXPECT_EQ(DeutschesIn(Wirbelgittertext(t), kDeutschRechnung), "") << t;
    for (const char* t : {kWirbelgitterTitel, kWirbelgitterOhneRechnung})
        EXPECT_EQ(DeutschesIn(Wirbelgittertext(t), kDeutschRechnung), "") << t;
}

// Jede Lage des Leitwerks auf Englisch, lang und kurz, mit ihrer Höhe; in
// Zoll zwei Stellen.
TEST(Wirbelgittertexte, LageDesLeitwerksAufEnglisch)
{
    const AufEnglisch englisch;
    const struct {
        double hoehe;
        bool mitLeitwerk;
        Leitwerksname name;
        Masssystem system;
        const char* lage;
    } faelle[] = {
        {0, true, Leitwerksname::Lang, Masssystem::MmP, "horizontal stabilizer in the wing plane"},
        {100, true, Leitwerksname::Lang, Masssystem::MmP, "horizontal stabilizer 100 mm above the wing plane"},
        {-12.5, true, Leitwerksname::Lang, Masssystem::MmG, "horizontal stabilizer 12.5 mm below the wing plane"},
        {80, true, Leitwerksname::Lang, Masssystem::InOz, "horizontal stabilizer 3.15 in above the wing plane"},
        {100, false, Leitwerksname::Lang, Masssystem::MmP, "no horizontal stabilizer"},
        {0, true, Leitwerksname::Kurz, Masssystem::MmP, "stab in the wing plane"},
        {80, true, Leitwerksname::Kurz, Masssystem::MmP, "stab 80 mm above the wing plane"},
        {-25.4, true, Leitwerksname::Kurz, Masssystem::InOz, "stab 1.00 in below the wing plane"},
        {80, false, Leitwerksname::Kurz, Masssystem::InOz, "no stab"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Leitwerkslage(f.hoehe, f.mitLeitwerk, '.', f.name, f.system), f.lage) << f.hoehe;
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
