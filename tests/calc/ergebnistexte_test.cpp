#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "beispielrechnung.h"
#include "englisch.h"
#include "melder_aufzeichnung.h"
#include "system/sprache.h"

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

// Der Flügel allein: Rechteck 1000 x 200 mm, 1000 p.
Modell NurFluegel()
{
    Modell m;
    m.Pi = kPi;
    m.TF.B = 1000;
    m.TF.tI = 200;
    m.Gew = 1000;
    return m;
}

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
    const Modell m = NurFluegel();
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


namespace {

// Deutsche Wörter des Ergebnisfeldes.
const Deutschliste kDeutschErgebnis = {{"Ergebnis", "Ersatz", "Auftrieb", "Abwind", "Stabilität", "Grenze", "Gesamt",
                                        "HLW", "Höhenleitwerk", "FEHLER", "Rechnung", "zwischen", " bis", "ohne"},
                                       {}};

}  // namespace

// Die Wertfelder in den drei Maßsystemen, am Flügel allein (1000 x 200,
// 1000 p): Längen mit zwei Stellen in Zoll, die Fläche in in², die
// Flächenbelastung mit einer Stelle in oz/ft²; Prozent, "--" und Zahlen
// ohne Einheit bleiben. In mm und g dieselben Texte wie in mm und p.
TEST(ErgebnisTexte, FelderUndEinheitenInDenDreiMasssystemen)
{
    Modell m = NurFluegel();
    MelderAufzeichnung melder;
    const Ergebnis e = Berechne(m, "8", melder);
    const auto mmp = Felder(FormatiereErgebnis(m, e, '.'));
    EXPECT_EQ(Felder(FormatiereErgebnis(m, e, '.', Masssystem::MmG)), mmp);
    const auto zoll = Felder(FormatiereErgebnis(m, e, ',', Masssystem::InOz));
    // Von Hand: 1000 / 25.4 = 39.370, 200 / 25.4 = 7.874, 50 / 25.4 = 1.969,
    // 34 / 25.4 = 1.339, 42 / 25.4 = 1.654; 20 dm² / 0.064516 = 310.001 in²;
    // 50 p/dm² / 28.349523125 · 9.290304 = 16.385 oz/ft².
    const std::map<std::string, std::string> erwartet = {
        {"Text_F(1)", "310,00"}, {"Text_F(3)", "310,00"}, {"Text_be(1)", "39,37"}, {"Text_te(1)", "7,87"},
        {"Text_xe(1)", "0,00"}, {"Text_la(1)", "5,00"}, {"Text_ca(1)", "4,25"}, {"Text_RNP(1)", "1,97"},
        {"Text_RNP(3)", "1,97"}, {"Text_RNPP(1)", "25,0 "}, {"Text_R", "0,00"}, {"Text_deda", "0,0"},
        {"Text_RSP(2)", "1,34"}, {"Text_RSP(1)", "1,65"}, {"Text_Stab(2)", "8"}, {"Text_Stab(1)", "4"},
        {"Text_GzuF", "16,4"}, {"Text_be(2)", ""}, {"Text_F(2)", ""},
    };
    for (const auto& [name, text] : erwartet)
        EXPECT_EQ(zoll.at(name), text) << name;
    EXPECT_EQ(FormatiereErgebnis(m, e, ',', Masssystem::InOz).text1,
              "  Schwerpunktlage (Stabilitätsmaß 8,0 % ) :      1,34 in");

    struct Einheiten { const char* name; const char* mmp; const char* mmg; const char* inoz; } einheiten[] = {
        {"Bez_F", "dm²", "dm²", "in²"}, {"Bez_be", "mm", "mm", "in"}, {"Bez_La", "--", "--", "--"},
        {"", "%", "%", "%"}, {"Bez_RH(1)", "mm", "mm", "in"}, {"Bez_XSP(4)", "%", "%", "%"},
        {"Bez_GzuF", "p/dm²", "g/dm²", "oz/ft²"},
    };
    for (const auto& soll : einheiten)
        for (const Ergebniszeile& z : Ergebniszeilen())
            if (std::string_view(z.bezeichnung) == soll.name) {
                EXPECT_EQ(Einheit(z, Masssystem::MmP), soll.mmp) << soll.name;
                EXPECT_EQ(Einheit(z, Masssystem::MmG), soll.mmg) << soll.name;
                EXPECT_EQ(Einheit(z, Masssystem::InOz), soll.inoz) << soll.name;
            }
}

TEST(Schwerpunktzeile, InZollMitZweiStellenUndVorzeichen)
{
    struct Fall { double rsp; const char* zoll; } faelle[] = {
        {103.28, " 4.07"}, {-12.7, "-0.50"}, {-0.1, " 0.00"}, {0, " 0.00"}, {254000, " 10000.00"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Schwerpunktzeile(8, f.rsp, '.', Masssystem::InOz),
                  std::string("  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :     ") + f.zoll + " in")
            << f.rsp;
    // In mm und g wie in mm und p.
    EXPECT_EQ(Schwerpunktzeile(8, 76.06, '.', Masssystem::MmG), Schwerpunktzeile(8, 76.06, '.'));
}

// Auf Englisch: jede Meldung, jede Beschriftung, jeder Name für
// Bildschirmleser ohne deutsches Wort, die Platzhalter gefüllt, die
// Leerzeichen am Rand, die die Meldezeilen ausrichten, wie auf Deutsch.
TEST(ErgebnisTexte, EnglischOhneDeutscheWoerter)
{
    std::vector<std::string> deutsch;
    auto alle = [] {
        std::vector<std::string> t = {
            Meldetext{kMeldungFlaecheNull}.text(), Meldetext{kMeldungWiderspruch}.text(),
            Meldetext{kMeldungZuGross}.text(), Meldetext{kWarnungInstabil}.text(), StabilitaetsmassMeldung(),
            ErgebnisUebersetzt(kWarnungStreckung), ErgebnisUebersetzt(kHinweisOhneLeitwerk),
            Schwerpunktzeile(8, 103.3, '.'), Schwerpunktzeile(8, 103.3, '.', Masssystem::InOz),
            ErgebnisUebersetzt(kErgebnisTitel)};
        for (const Ergebnisspalte& s : kErgebnisspalten)
            t.push_back(ErgebnisUebersetzt(s.text));
        const auto& zeilen = Ergebniszeilen();
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            t.push_back(ErgebnisUebersetzt(zeilen[z].text));
            t.push_back(ErgebnisUebersetzt(zeilen[z].titel()));
            if (zeilen[z].zwischen)
                t.push_back(ErgebnisUebersetzt(zeilen[z].zwischen));
            for (const Ergebnisfeld& f : zeilen[z].felder)
                t.push_back(ErgebnisfeldZugang(z, f, Masssystem::InOz).name);
        }
        return t;
    };
    deutsch = alle();
    const AufEnglisch englisch;
    const std::vector<std::string> en = alle();
    ASSERT_EQ(en.size(), deutsch.size());
    for (std::size_t i = 0; i < en.size(); ++i) {
        EXPECT_EQ(DeutschesIn(en[i], kDeutschErgebnis), "") << en[i];
        EXPECT_EQ(en[i].find_first_not_of(' '), deutsch[i].find_first_not_of(' ')) << en[i];
        EXPECT_EQ(en[i].back() == ' ', deutsch[i].back() == ' ') << en[i];
    }
    EXPECT_EQ(StabilitaetsmassMeldung(), "  ERROR: the static margin must lie between -1000 and 1000 %! ");
    EXPECT_EQ(Schwerpunktzeile(10, 76.06, '.'), "  CG position (static margin 10.0 %):      76 mm");
    EXPECT_EQ(Schwerpunktzeile(8, -12.7, ',', Masssystem::InOz), "  CG position (static margin 8,0 %):     -0,50 in");
    const auto& zeilen = Ergebniszeilen();
    EXPECT_EQ(ErgebnisfeldZugang(10, zeilen[10].felder[1], Masssystem::InOz).name,
              "Result CG range, forward limit, in");
    EXPECT_EQ(ErgebnisfeldZugang(9, zeilen[9].felder[0]).name, "Result Downwash factor");
}

// Der Hinweis "ohne Höhenleitwerk" geht auch auf Englisch mit der nächsten
// vollständigen Rechnung mit Leitwerk.
TEST(ErgebnisTexte, HinweisOhneLeitwerkGehtInJederSprache)
{
    const AufEnglisch englisch;
    const auto ohne = Rechne([] { Modell m = MitLeitwerk(); m.HLW.B = 0; return m; }(), "8");
    const auto mit = Rechne(MitLeitwerk(), "8");
    ASSERT_EQ(ohne.t.text2, "    without horizontal stabilizer");
    EXPECT_EQ(Text2Danach(mit.t, *ohne.t.text2), "");
}
