#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "beispielrechnung.h"
#include "melder_aufzeichnung.h"

namespace {

std::map<std::string, std::string> Felder(const ErgebnisTexte& t)
{
    std::map<std::string, std::string> m;
    for (const auto& f : t.felder)
        m[f.name] = f.text;
    return m;
}

struct Rechnung {
    Modell m;
    Ergebnis e;
    ErgebnisTexte t;
};

Rechnung Rechne(Modell m, const char* stab, char sep = '.')
{
    MelderAufzeichnung melder;
    Ergebnis e = Berechne(m, stab, melder);
    ErgebnisTexte t = FormatiereErgebnis(m, e, sep);
    return {m, e, t};
}

}  // namespace

TEST(ErgebnisTexte, NurTragfluegel)
{
    Modell m;
    m.Pi = kPi;
    m.TF.B = 1000;
    m.TF.tI = 200;
    m.Gew = 1000;
    const auto r = Rechne(m, "8");
    const auto f = Felder(r.t);
    const std::map<std::string, std::string> erwartet = {
        {"Text_F(1)", "20.00"}, {"Text_F(3)", "20.00"},
        {"Text_be(1)", "1000   "}, {"Text_te(1)", "200    "}, {"Text_xe(1)", "0    "},
        {"Text_la(1)", "5.00"}, {"Text_ca(1)", "4.25"}, {"Text_ca(3)", "4.25"},
        {"Text_RNP(1)", "50    "}, {"Text_RNP(3)", "50    "},
        {"Text_RNPP(1)", "25.0 "}, {"Text_RNPP(3)", "25.0 "},
        {"Text_R", "0"}, {"Text_deda", "0.0"}, {"Text_RSP(2)", "34"}, {"Text_RSP(1)", "42"},
        {"Text_Stab(2)", "8"}, {"Text_Stab(1)", "4"}, {"Text_GzuF", "50"},
        // Ohne Leitwerk bleibt seine Spalte leer: keine Nullen, keine Werte
        // einer früheren Rechnung.
        {"Text_F(2)", ""}, {"Text_be(2)", ""}, {"Text_te(2)", ""}, {"Text_xe(2)", ""}, {"Text_la(2)", ""},
        {"Text_ca(2)", ""}, {"Text_RNP(2)", ""}, {"Text_RNPP(2)", ""},
    };
    for (const auto& [name, text] : erwartet)
        EXPECT_EQ(f.at(name), text) << name;
    EXPECT_EQ(r.t.felder.size(), ErgebnisFeldnamen().size());
    EXPECT_EQ(r.t.text1, "  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      34 mm");
    // Die Streckung des Flügels (5) ist groß genug: statt der Warnung der Hinweis.
    EXPECT_EQ(r.t.text2, "    ohne Höhenleitwerk");
}

// Ohne Leitwerk warnt allein eine kleine Streckung des Flügels; sonst steht
// an der Stelle der Warnung der Hinweis. Der Hinweis gilt nur der Rechnung,
// die ihn schrieb.
TEST(ErgebnisTexte, OhneLeitwerkWarnungOderHinweis)
{
    struct Fall { const char* name; float B, tI, hlwB; std::optional<std::string> text2; } faelle[] = {
        {"Streckung 5, ohne Leitwerk", 1000, 200, 0, "    ohne Höhenleitwerk"},
        {"Streckung 2.5, ohne Leitwerk", 1000, 400, 0, kWarnungStreckung},
        {"Streckung genau 3, ohne Leitwerk", 900, 300, 0, "    ohne Höhenleitwerk"},
        {"Spannweite des Leitwerks negativ", 1000, 200, -10, "    ohne Höhenleitwerk"},
        {"Streckung 2.5, mit Leitwerk", 1000, 400, 500, kWarnungStreckung},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Modell m = MitLeitwerk();
        m.TF.B = fall.B;
        m.TF.tI = fall.tI;
        m.HLW.B = fall.hlwB;
        const auto r = Rechne(m, "8");
        ASSERT_EQ(r.e.ende, Ergebnis::Ende::Vollstaendig);
        EXPECT_EQ(r.t.text2, fall.text2);
        EXPECT_EQ(Felder(r.t).at("Text_F(2)").empty(), fall.hlwB <= 0);
    }

    const auto ohne = Rechne([] { Modell m = MitLeitwerk(); m.HLW.B = 0; return m; }(), "8");
    const auto mit = Rechne(MitLeitwerk(), "8");
    ASSERT_FALSE(mit.t.text2.has_value());
    const auto abbruch = Rechne([] { Modell m = MitLeitwerk(); m.TF.tI = 0; return m; }(), "8");
    const auto warnung = Rechne([] { Modell m = MitLeitwerk(); m.TF.B = 1000; m.TF.tI = 400; return m; }(), "8");
    struct Danach { const char* name; const ErgebnisTexte& texte; std::string bisher, danach; } danach[] = {
        {"Hinweis nach Hinweis", ohne.t, kHinweisOhneLeitwerk, kHinweisOhneLeitwerk},
        {"Warnung ersetzt den Hinweis", warnung.t, kHinweisOhneLeitwerk, kWarnungStreckung},
        {"mit Leitwerk geht der Hinweis", mit.t, kHinweisOhneLeitwerk, ""},
        {"mit Leitwerk bleibt die Warnung", mit.t, kWarnungStreckung, kWarnungStreckung},
        {"mit Leitwerk bleibt ein Text", mit.t, "vorher", "vorher"},
        {"ein Abbruch lässt den Hinweis", abbruch.t, kHinweisOhneLeitwerk, kHinweisOhneLeitwerk},
    };
    for (const auto& d : danach)
        EXPECT_EQ(Text2Danach(d.texte, d.bisher), d.danach) << d.name;
}

TEST(ErgebnisTexte, TragfluegelUndLeitwerk)
{
    Modell m = MitLeitwerk();
    const auto r = Rechne(m, "10");
    const auto f = Felder(r.t);
    const std::map<std::string, std::string> erwartet = {
        {"Text_Stab(2)", "16"}, {"Text_Stab(1)", "8"}, {"Text_RSP(2)", "64"}, {"Text_RSP(1)", "80"},
        {"Text_R", "789"}, {"Text_deda", "0.6"}, {"Text_ca(3)", "5.47"}, {"Text_RNP(3)", "96    "},
        {"Text_RNPP(3)", "48.0 "}, {"Text_GzuF", "38"},
    };
    for (const auto& [name, text] : erwartet)
        EXPECT_EQ(f.at(name), text) << name;
    EXPECT_EQ(r.t.text1, "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      76 mm");
    EXPECT_FALSE(r.t.text2.has_value());  // Text2 bleibt, wie er war
}

TEST(ErgebnisTexte, DezimalzeichenDesBenutzers)
{
    Modell m;
    m.Pi = kPi;
    m.TF.B = 1000;
    m.TF.tI = 200;
    const auto r = Rechne(m, "8", ',');
    EXPECT_EQ(Felder(r.t).at("Text_F(1)"), "20,00");
    EXPECT_EQ(r.t.text1, "  Schwerpunktlage (Stabilitätsmaß 8,0 % ) :      34 mm");
}

TEST(ErgebnisTexte, GrosseWerteMitAllenStellen)
{
    Modell m;
    m.Pi = kPi;
    m.TF.B = 400000;
    m.TF.tI = 120000;
    const auto r = Rechne(m, "8");
    const auto f = Felder(r.t);
    EXPECT_EQ(f.at("Text_be(1)"), "400000   ");
    EXPECT_EQ(f.at("Text_te(1)"), "120000    ");
}

TEST(Schwerpunktzeile, RundetUndZeigtAlleStellen)
{
    struct Fall { double rsp; const char* mm; } faelle[] = {
        {76.06, " 76"}, {34, " 34"}, {-5.2, "-5"}, {0.4, " 0"}, {-0.4, " 0"},
        {2.5, " 2"}, {3.5, " 4"},                 // Hälften zur geraden Zahl
        {40000.4, " 40000"}, {-123456.7, "-123457"},  // jenseits von 16 Bit
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Schwerpunktzeile(10, f.rsp, '.'),
                  std::string("  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :     ") + f.mm + " mm")
            << f.rsp;
}

// Fenster und Kommandozeile setzen jedes Feld an seine Spalte: ein Name
// oder eine Spalte doppelt in einer Zeile legte zwei Felder übereinander.
TEST(Ergebniszeilen, JedesFeldEinmalUndJedeSpalteEinerZeileEinmal)
{
    std::set<std::string> namen;
    const auto& zeilen = Ergebniszeilen();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_TRUE(*zeilen.front().bezeichnung) << "die erste Zeile hat ihre eigene Beschriftung";
    for (const Ergebniszeile& z : zeilen) {
        std::set<int> spalten;
        for (const Ergebnisfeld& f : z.felder) {
            EXPECT_TRUE(namen.insert(f.name).second) << f.name;
            EXPECT_TRUE(f.spalte >= 1 && f.spalte <= 3) << f.name;
            EXPECT_TRUE(spalten.insert(f.spalte).second) << f.name;
            EXPECT_NE(f.wert, nullptr) << f.name;
        }
        if (z.zwischen) {
            EXPECT_FALSE(spalten.count(2)) << z.zwischenName << " liegt auf einem Feld";
        }
    }
    EXPECT_EQ(namen.size(), ErgebnisFeldnamen().size());
}

// Bildschirmleser nennen jedes Wertfeld nach Zeile, Spalte oder Grenze und
// Einheit, ohne die Einheit "--".
TEST(ErgebnisTexte, FeldnamenFuerBildschirmleser)
{
    const std::map<std::string, std::string> erwartet = {
        {"Text_F(3)", "Ergebnis Fläche, Gesamt, dm²"},
        {"Text_be(2)", "Ergebnis Ersatz-Spannweite, HLW, mm"},
        {"Text_la(1)", "Ergebnis Streckung, Tragflügel"},
        {"Text_RNP(3)", "Ergebnis Neutralpunktlage, Gesamt, mm"},
        {"Text_RNPP(2)", "Ergebnis Neutralpunktlage, HLW, %"},
        {"Text_R", "Ergebnis Neutralpunktsabstand F - HLW, Gesamt, mm"},
        {"Text_deda", "Ergebnis Abwindfaktor"},
        {"Text_RSP(2)", "Ergebnis Mögliche Schwerpunktlage, vordere Grenze, mm"},
        {"Text_Stab(1)", "Ergebnis Stabilitätsmaß / Ersatzflügeltiefe, hintere Grenze, %"},
        {"Text_GzuF", "Ergebnis Flächenbelastung (ohne HLW), p/dm²"},
    };
    std::map<std::string, Feldzugang> alle;
    const auto& zeilen = Ergebniszeilen();
    for (std::size_t z = 0; z < zeilen.size(); ++z)
        for (const Ergebnisfeld& f : zeilen[z].felder)
            alle[f.name] = ErgebnisfeldZugang(z, f);
    ASSERT_EQ(alle.size(), ErgebnisFeldnamen().size()) << "jedes Feld einmal";
    for (const auto& [feld, name] : erwartet)
        EXPECT_EQ(alle.at(feld).name, name) << feld;

    std::set<std::string> namen;
    for (const auto& [feld, zugang] : alle)
        EXPECT_TRUE(namen.insert(zugang.name).second) << "doppelt: " << zugang.name;

    // Die Erklärung nennt die Begriffe von Zeile, Spalte und Einheit.
    EXPECT_NE(alle.at("Text_ca(2)").erklaerung.find("HLW: "), std::string::npos);
    EXPECT_NE(alle.at("Text_ca(2)").erklaerung.find("--: "), std::string::npos);
    EXPECT_NE(alle.at("Text_GzuF").erklaerung.find("p: "), std::string::npos);
    EXPECT_NE(alle.at("Text_RSP(1)").erklaerung.find("Schwerpunktlage: Gemessen"), std::string::npos);
    EXPECT_EQ(alle.at("Text_F(1)").erklaerung, "");
}

