// Die AVL-Eingabedatei: Aufbau, Bezugswerte, Schnitte je Form, Ablehnungen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "calc/ersatzflaeche.h"
#include "cli/avl.h"
#include "geofile/geodatei.h"
#include "geofile/laden.h"
#include "englisch.h"
#include "system/sprache.h"

namespace {

struct Nullmelder : Melder {
    void Piep() override {}
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}
};

struct AvlSchnitt {
    double x, y, z, tiefe, ainc;
};
struct AvlFlaeche {
    std::string name;
    std::vector<double> teilung;  // Nchord Cspace Nspan Sspace
    bool yDuplicate = false;
    double yDuplicateBei = -1;
    std::vector<AvlSchnitt> schnitte;
};
struct AvlDatei {
    std::string titel;
    double mach = -1;
    std::vector<double> symmetrie, bezug, ref;
    std::vector<AvlFlaeche> flaechen;
    std::vector<std::string> fremd;  // unbekannte Zeilen
};

std::vector<double> Zahlen(const std::string& zeile)
{
    std::istringstream ein(zeile);
    std::vector<double> w;
    std::string wort;
    while (ein >> wort) {
        std::size_t n = 0;
        w.push_back(std::stod(wort, &n));
        EXPECT_EQ(n, wort.size()) << "keine reine Zahl: " << zeile;
    }
    return w;
}

// Liest die Datei so, wie AVL sie liest: Kommentare (# und !) und Leerzeilen
// fallen weg, auch vor dem Titel; die erste übrige Zeile ist der Titel, dann
// folgen die Kopfzahlen und die Schlüsselwörter.
AvlDatei Lies(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    std::string z;
    AvlDatei d;
    while (std::getline(ein, z)) {
        EXPECT_EQ(z.find('\r'), std::string::npos);
        const auto anfang = z.find_first_not_of(" \t");
        if (anfang == std::string::npos || z[anfang] == '#' || z[anfang] == '!')
            continue;
        zeilen.push_back(z);
    }
    std::size_t i = 0;
    auto naechste = [&]() { return i < zeilen.size() ? zeilen[i++] : std::string(); };
    d.titel = naechste();
    const std::vector<double> mach = Zahlen(naechste());
    d.mach = mach.size() == 1 ? mach[0] : -1;
    d.symmetrie = Zahlen(naechste());
    d.bezug = Zahlen(naechste());
    d.ref = Zahlen(naechste());
    while (i < zeilen.size()) {
        const std::string wort = naechste();
        if (wort == "SURFACE") {
            AvlFlaeche f;
            f.name = naechste();
            f.teilung = Zahlen(naechste());
            d.flaechen.push_back(f);
        } else if (wort == "YDUPLICATE" && !d.flaechen.empty()) {
            d.flaechen.back().yDuplicate = true;
            d.flaechen.back().yDuplicateBei = Zahlen(naechste()).at(0);
        } else if (wort == "SECTION" && !d.flaechen.empty()) {
            const std::vector<double> w = Zahlen(naechste());
            EXPECT_EQ(w.size(), 5u);
            if (w.size() == 5)
                d.flaechen.back().schnitte.push_back({w[0], w[1], w[2], w[3], w[4]});
        } else {
            d.fremd.push_back(wort);
        }
    }
    return d;
}

std::string GeoText(const std::vector<std::string>& zeilen)
{
    std::string bytes;
    for (const std::string& z : zeilen)
        bytes += z + "\r\n";
    return bytes;
}

// Laden und Rechnen wie "Geometrie laden" und "Weiter mit Berechnung".
Modell GeladenUndGerechnet(const std::vector<std::string>& zeilen, bool* vollstaendig = nullptr)
{
    Modell m;
    m.Pi = 3.14159274f;
    EintraegeZerlegen(GeoText(zeilen), m);
    std::string name;
    GeometrieUebernehmen(m, name, "8");
    Nullmelder melder;
    const Ergebnis e = Berechne(m, "8", melder);
    if (vollstaendig)
        *vollstaendig = e.ende == Ergebnis::Ende::Vollstaendig;
    return m;
}

// Code 4: Flügel und Leitwerk mit je einem Knick (Windows-1252 nur für
// Etiketten, die die Übernahme nicht liest).
const std::vector<std::string> kSegler = {
    "ModellNr ,", "ModellName ,Segler 4", "Spannweite , 2400", "FlugelTyp , 4 ",
    "Knick-Halbspannw., 700 ", "Flugeltiefe innen, 240 ", "Flugeltiefe Knick, 210 ",
    "Flugeltiefe aussen, 120 ", "Pfeilung Knick, 15 ", "Pfeilung aussen, 62.5 ",
    "HLW-Spannweite, 640 ", "HLW-Knick-Halbspannweite, 180 ", "HLW-Tiefe innen, 150 ",
    "HLW-Tiefe Knick, 140 ", "HLW-Tiefe aussen, 90 ", "HLW-Pfeilung Knick, 5 ",
    "HLW-Pfeilung aussen, 35 ", "Gewicht, 2150 ", "Abstand VKTF-VKHLW, 880 ",
    "max. Rumpfbreite, 80 ", "Seitenleitwerksflache,", "Vordere Rumpflange, 300 ", "Rumpflange, 1300 "};

void ErwarteSchnitte(const AvlFlaeche& f, const std::vector<AvlSchnitt>& erwartet)
{
    ASSERT_EQ(f.schnitte.size(), erwartet.size()) << f.name;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(f.name + " Schnitt " + std::to_string(i));
        EXPECT_NEAR(f.schnitte[i].x, erwartet[i].x, 1e-6);
        EXPECT_NEAR(f.schnitte[i].y, erwartet[i].y, 1e-6);
        EXPECT_EQ(f.schnitte[i].z, 0.0);
        EXPECT_NEAR(f.schnitte[i].tiefe, erwartet[i].tiefe, 1e-6);
        EXPECT_EQ(f.schnitte[i].ainc, 0.0);
    }
}

}  // namespace

TEST(AvlDatei, AufbauUndBezugswerteNachDerRechnung)
{
    bool vollstaendig = false;
    const Modell m = GeladenUndGerechnet(kSegler, &vollstaendig);
    ASSERT_TRUE(vollstaendig);
    const AvlErgebnis a = AvlText(m, "Segler 4");
    ASSERT_TRUE(a.ok) << a.fehler;
    EXPECT_TRUE(a.fehler.empty());
    const AvlDatei d = Lies(a.text);

    EXPECT_EQ(d.titel, "Segler 4");
    EXPECT_EQ(d.mach, 0.0);
    EXPECT_EQ(d.symmetrie, (std::vector<double>{0, 0, 0}));
    ASSERT_EQ(d.bezug.size(), 3u);
    EXPECT_NEAR(d.bezug[0], m.TF.F / 1e6, 1e-6);   // Flügelfläche in m²
    EXPECT_NEAR(d.bezug[1], m.TF.te / 1e3, 1e-6);  // Ersatztiefe
    EXPECT_NEAR(d.bezug[2], 2.4, 1e-9);             // Spannweite
    EXPECT_NEAR(d.bezug[0], 0.48, 1e-6);
    ASSERT_EQ(d.ref.size(), 3u);
    EXPECT_NEAR(d.ref[0], static_cast<double>(m.RSP) / 1e3, 1e-6);
    EXPECT_GT(d.ref[0], 0.1);
    EXPECT_EQ(d.ref[1], 0.0);
    EXPECT_EQ(d.ref[2], 0.0);
    EXPECT_TRUE(d.fremd.empty());

    ASSERT_EQ(d.flaechen.size(), 2u);
    for (const AvlFlaeche& f : d.flaechen) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(f.teilung.size(), 4u);
        EXPECT_GE(f.teilung[0], 4);
        EXPECT_GE(f.teilung[2], 8);
        EXPECT_TRUE(f.yDuplicate);
        EXPECT_EQ(f.yDuplicateBei, 0.0);
        EXPECT_EQ(f.name.find(' '), std::string::npos);
    }
    EXPECT_EQ(d.flaechen[0].name, "Tragfluegel");
    EXPECT_EQ(d.flaechen[1].name, "Hoehenleitwerk");
    ErwarteSchnitte(d.flaechen[0], {{0, 0, 0, 0.24, 0}, {0.015, 0.7, 0, 0.21, 0}, {0.0625, 1.2, 0, 0.12, 0}});
    // Das Leitwerk steht mit der Vorderkante seiner Wurzel bei x = RH.
    ErwarteSchnitte(d.flaechen[1],
                    {{0.88, 0, 0, 0.15, 0}, {0.885, 0.18, 0, 0.14, 0}, {0.915, 0.32, 0, 0.09, 0}});
}

// Welche Schnitte jede Form ergibt; die Knickfelder sind absichtlich mit
// Werten belegt, die eine Form ohne Knick nicht lesen darf.
TEST(AvlDatei, SchnitteJeFlaechenform)
{
    struct Fall {
        const char* name;
        int typTF, typHLW;
        std::vector<AvlSchnitt> tf, hlw;
    };
    const std::vector<Fall> faelle = {
        {"Rechteck: Spitze mit Wurzeltiefe, ohne Pfeilung", 0, 0,
         {{0, 0, 0, 0.2, 0}, {0, 0.6, 0, 0.2, 0}},
         {{0.7, 0, 0, 0.1, 0}, {0.7, 0.2, 0, 0.1, 0}}},
        {"Einfachtrapez: nur Wurzel und Spitze", 1, 1,
         {{0, 0, 0, 0.2, 0}, {0.03, 0.6, 0, 0.15, 0}},
         {{0.7, 0, 0, 0.1, 0}, {0.72, 0.2, 0, 0.08, 0}}},
        {"Doppeltrapez", 2, 2,
         {{0, 0, 0, 0.2, 0}, {0.01, 0.3, 0, 0.19, 0}, {0.03, 0.6, 0, 0.15, 0}},
         {{0.7, 0, 0, 0.1, 0}, {0.705, 0.1, 0, 0.095, 0}, {0.72, 0.2, 0, 0.08, 0}}},
        {"Dreifachtrapez", 3, 2,
         {{0, 0, 0, 0.2, 0}, {0.01, 0.3, 0, 0.19, 0}, {0.02, 0.45, 0, 0.17, 0}, {0.03, 0.6, 0, 0.15, 0}},
         {{0.7, 0, 0, 0.1, 0}, {0.705, 0.1, 0, 0.095, 0}, {0.72, 0.2, 0, 0.08, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell m;
        m.TF = {.B = 1200, .F = 210000, .tI = 200, .tA = 150, .tK1 = 190, .tK2 = 170, .te = 180,
                .xA = 30, .xK1 = 10, .xK2 = 20, .sK1 = 300, .sK2 = 450};
        m.HLW = {.B = 400, .tI = 100, .tA = 80, .tK1 = 95, .xA = 20, .xK1 = 5, .sK1 = 100};
        m.TypTF = static_cast<std::int16_t>(f.typTF);
        m.TypHLW = static_cast<std::int16_t>(f.typHLW);
        m.RH = 700;
        m.RSP = 55;
        const AvlErgebnis a = AvlText(m, "Probe");
        ASSERT_TRUE(a.ok) << a.fehler;
        const AvlDatei d = Lies(a.text);
        ASSERT_EQ(d.flaechen.size(), 2u);
        ErwarteSchnitte(d.flaechen[0], f.tf);
        ErwarteSchnitte(d.flaechen[1], f.hlw);
        EXPECT_NEAR(d.ref[0], 0.055, 1e-9);
    }
}

TEST(AvlDatei, OhneLeitwerkNurDerFluegel)
{
    std::vector<std::string> zeilen = kSegler;
    zeilen[10] = "HLW-Spannweite, 0 ";
    bool vollstaendig = false;
    const Modell m = GeladenUndGerechnet(zeilen, &vollstaendig);
    ASSERT_TRUE(vollstaendig);
    const AvlErgebnis a = AvlText(m, "");
    ASSERT_TRUE(a.ok) << a.fehler;
    const AvlDatei d = Lies(a.text);
    EXPECT_EQ(d.titel, "Flugmodell");  // leerer Name: AVL braucht trotzdem eine Titelzeile
    ASSERT_EQ(d.flaechen.size(), 1u);
    EXPECT_EQ(d.flaechen[0].name, "Tragfluegel");
}

TEST(AvlDatei, KnickAufDerSpitzeFaelltWeg)
{
    // Ein Doppeltrapez, dessen Knick auf der Spitze liegt: das äußere Feld
    // hat keine Breite, AVL bekäme sonst zwei Schnitte auf derselben Lage.
    Modell m;
    m.TF = {.B = 1000, .F = 200000, .tI = 200, .tA = 200, .tK1 = 200, .te = 200, .sK1 = 500};
    m.TypTF = 2;
    const AvlErgebnis a = AvlText(m, "Brett");
    ASSERT_TRUE(a.ok) << a.fehler;
    const AvlDatei d = Lies(a.text);
    ASSERT_EQ(d.flaechen.size(), 1u);
    ErwarteSchnitte(d.flaechen[0], {{0, 0, 0, 0.2, 0}, {0, 0.5, 0, 0.2, 0}});
}

TEST(AvlDatei, UnbrauchbareGeometrieWirdAbgelehnt)
{
    struct Fall {
        const char* name;
        Modell m;
    };
    Modell basis;
    basis.TF = {.B = 1000, .F = 200000, .tI = 200, .tA = 150, .tK1 = 180, .te = 180, .sK1 = 300};
    basis.TypTF = 2;
    std::vector<Fall> faelle;
    {
        Modell m = basis;
        m.TF.B = 0;
        faelle.push_back({"Spannweite 0", m});
    }
    {
        Modell m = basis;
        m.TF.B = -1000;
        faelle.push_back({"negative Spannweite", m});
    }
    {
        Modell m = basis;
        m.TF.sK1 = 700;  // Knick jenseits der Spitze
        faelle.push_back({"Knick jenseits der Spitze", m});
    }
    {
        Modell m = basis;
        m.TypTF = 3;
        m.TF.sK2 = 200;  // Knick 2 vor Knick 1
        faelle.push_back({"Knicke vertauscht", m});
    }
    {
        Modell m = basis;
        m.HLW = {.B = 400, .tI = 100, .tA = 80, .tK1 = 90, .sK1 = 250};
        m.TypHLW = 2;
        faelle.push_back({"Leitwerksknick jenseits der Spitze", m});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const AvlErgebnis a = AvlText(f.m, "X");
        EXPECT_FALSE(a.ok);
        EXPECT_TRUE(a.text.empty());
        EXPECT_EQ(a.fehler.rfind("AVL-Datei: ", 0), 0u) << a.fehler;
        // Englisch ein ganzer Satz ohne deutsches Wort.
        const AufEnglisch englisch;
        const AvlErgebnis en = AvlText(f.m, "X");
        EXPECT_FALSE(en.ok);
        EXPECT_EQ(en.fehler.rfind("AVL file: ", 0), 0u) << en.fehler;
        EXPECT_EQ(DeutschesIn(en.fehler, {{"Datei", "Tragflügel", "Höhenleitwerk", "Knick", "Wurzel", "Spitze",
                                            "Rechnung"}, {}}),
                  "")
            << en.fehler;
    }
}

// Die Datei ist ein Format: ihr Text hängt nicht von der Sprache ab.
TEST(AvlDatei, DateiInJederSpracheGleich)
{
    bool vollstaendig = false;
    const Modell m = GeladenUndGerechnet(kSegler, &vollstaendig);
    ASSERT_TRUE(vollstaendig);
    const AvlErgebnis de = AvlText(m, "Segler 4");
    const AufEnglisch englisch;
    const AvlErgebnis en = AvlText(m, "Segler 4");
    ASSERT_TRUE(en.ok) << en.fehler;
    EXPECT_EQ(en.text, de.text);
}

TEST(AvlDatei, UnsinnigGrosseMasseBleibenLesbar)
{
    // AVL liest Zahlen im freien Format; auch 10^12 mm kommen als Zahl an.
    Modell m;
    m.TF = {.B = 3e10f, .F = 6e12f, .tI = 200, .tA = 200, .te = 200};
    m.HLW = {.B = 400, .tI = 100, .tA = 100};
    m.RH = 1e12;
    m.RSP = -2.5e15;
    const AvlErgebnis a = AvlText(m, "Riese");
    ASSERT_TRUE(a.ok) << a.fehler;
    const AvlDatei d = Lies(a.text);
    ASSERT_EQ(d.flaechen.size(), 2u);
    EXPECT_DOUBLE_EQ(d.bezug[2], static_cast<double>(3e10f) / 1000);
    EXPECT_DOUBLE_EQ(d.ref[0], -2.5e12);
    EXPECT_DOUBLE_EQ(d.flaechen[1].schnitte.at(0).x, 1e9);
    EXPECT_DOUBLE_EQ(d.flaechen[0].schnitte.at(1).y, static_cast<double>(3e10f) / 2000);
}

// Ein Name, den AVL als Kommentar oder Leerzeile übergänge, machte die
// nächste Zeile zum Titel und verschöbe alles Weitere ("Read error on line 9").
TEST(AvlDatei, TitelzeileBleibtTitelWieDerNameAuchBeginnt)
{
    bool vollstaendig = false;
    const Modell m = GeladenUndGerechnet(kSegler, &vollstaendig);
    ASSERT_TRUE(vollstaendig);
    struct Fall { std::string name, titel; } faelle[] = {
        {"Segler 4", "Segler 4"},
        {"#1 Segler", "Modell #1 Segler"},
        {"!Achtung", "Modell !Achtung"},
        {"  # eingerückt", "Modell # eingerückt"},
        {"\t!", "Modell !"},
        {"Segler #2 !", "Segler #2 !"},
        {"zwei\nZeilen", "zwei Zeilen"},
        {"", "Flugmodell"},
        {" \t ", "Flugmodell"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const AvlErgebnis a = AvlText(m, f.name);
        ASSERT_TRUE(a.ok) << a.fehler;
        EXPECT_EQ(a.text.substr(0, a.text.find('\n')), f.titel);
        const AvlDatei d = Lies(a.text);
        EXPECT_EQ(d.titel, f.titel);
        EXPECT_EQ(d.mach, 0.0);
        EXPECT_EQ(d.flaechen.size(), 2u);
        EXPECT_TRUE(d.fremd.empty());
    }
}

namespace {

// Die Fläche, die AVL aus den Schnitten bildet: Trapeze zwischen
// aufeinanderfolgenden Schnitten, beide Hälften (YDUPLICATE), in mm².
double SchnittFlaeche(const AvlFlaeche& f)
{
    double summe = 0;
    for (std::size_t i = 1; i < f.schnitte.size(); ++i)
        summe += (f.schnitte[i].y - f.schnitte[i - 1].y) * (f.schnitte[i].tiefe + f.schnitte[i - 1].tiefe);
    return summe * 1e6;
}

}  // namespace

// Was AVL als Fläche sieht, ist F der Rechnung, auch bei Tiefensprüngen
// (Knick auf Knick) und Knicken auf Wurzel oder Spitze.
TEST(AvlDatei, FlaecheDerSchnitteIstDieDerRechnung)
{
    struct Fall {
        const char* name;
        Flaeche tf;
        std::int16_t typTF;
        Flaeche hlw;
        std::int16_t typHLW;
        std::size_t schnitteTF, schnitteHLW;
    };
    const Flaeche hlw1{.B = 500, .tI = 120, .tA = 90, .xA = 25};
    const Fall faelle[] = {
        {"beide Knicke auf einer Lage, Tiefe springt",
         {.B = 2000, .tI = 250, .tA = 100, .tK1 = 220, .tK2 = 150, .xA = 60, .xK1 = 20, .xK2 = 45, .sK1 = 400, .sK2 = 400},
         3, hlw1, 1, 4, 2},
        {"Knicke auf der geraden Linie von Wurzel zu Spitze",
         {.B = 1000, .tI = 200, .tA = 100, .tK1 = 180, .tK2 = 150, .xA = 50, .xK1 = 10, .xK2 = 25, .sK1 = 100, .sK2 = 250},
         3, hlw1, 1, 4, 2},
        {"gleiche Knicke auf einer Lage",
         {.B = 2000, .tI = 250, .tA = 100, .tK1 = 200, .tK2 = 200, .xA = 60, .xK1 = 20, .xK2 = 20, .sK1 = 400, .sK2 = 400},
         3, hlw1, 1, 3, 2},
        {"Knick auf der Spitze mit anderer Tiefe",
         {.B = 1600, .tI = 240, .tA = 120, .tK1 = 200, .xA = 40, .xK1 = 30, .sK1 = 800},
         2, hlw1, 1, 2, 2},
        {"beide Knicke auf der Spitze",
         {.B = 1600, .tI = 240, .tA = 120, .tK1 = 200, .tK2 = 180, .xA = 40, .xK1 = 30, .xK2 = 35, .sK1 = 800, .sK2 = 800},
         3, hlw1, 1, 2, 2},
        {"Knick an der Wurzel mit anderer Tiefe",
         {.B = 1600, .tI = 240, .tA = 120, .tK1 = 200, .xA = 40, .xK1 = 10, .sK1 = 0},
         2, hlw1, 1, 3, 2},
        {"Leitwerksknick auf der Spitze",
         {.B = 1500, .tI = 200, .tA = 150, .xA = 30},
         1, {.B = 600, .tI = 140, .tA = 80, .tK1 = 110, .xA = 30, .xK1 = 10, .sK1 = 300}, 2, 2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell m;
        m.Pi = 3.14159274f;
        m.TF = f.tf;
        m.TF.Typ = m.TypTF = f.typTF;
        m.HLW = f.hlw;
        m.HLW.Typ = m.TypHLW = f.typHLW;
        m.RH = 800;
        m.RSP = 100;
        Nullmelder melder;
        ErsatzFlaeche(m.TF, m.Pi, m.Fehler, melder);
        ErsatzFlaeche(m.HLW, m.Pi, m.Fehler, melder);
        ASSERT_EQ(m.Fehler, 0);
        const AvlErgebnis a = AvlText(m, "Probe");
        ASSERT_TRUE(a.ok) << a.fehler;
        const AvlDatei d = Lies(a.text);
        ASSERT_EQ(d.flaechen.size(), 2u);
        EXPECT_EQ(d.flaechen[0].schnitte.size(), f.schnitteTF);
        EXPECT_EQ(d.flaechen[1].schnitte.size(), f.schnitteHLW);
        EXPECT_NEAR(SchnittFlaeche(d.flaechen[0]), m.TF.F, 1e-5 * m.TF.F);
        EXPECT_NEAR(SchnittFlaeche(d.flaechen[1]), m.HLW.F, 1e-5 * m.HLW.F);
        EXPECT_NEAR(d.bezug[0] * 1e6, m.TF.F, 1e-6 * m.TF.F);
        for (const AvlFlaeche& fl : d.flaechen)
            for (std::size_t i = 1; i < fl.schnitte.size(); ++i)
                EXPECT_GT(fl.schnitte[i].y, fl.schnitte[i - 1].y) << fl.name << " Schnitt " << i;
    }
}
