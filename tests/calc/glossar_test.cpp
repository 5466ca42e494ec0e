#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/glossar.h"
#include "englisch.h"

namespace {

std::vector<std::string> Gefunden(const std::vector<std::string>& texte, Masssystem system = Masssystem::MmP)
{
    std::vector<std::string> namen;
    for (const Begriff& b : BegriffeIn(texte, system))
        namen.push_back(b.begriff);
    return namen;
}

using Liste = std::vector<std::string>;

// Ein Begriff zählt nur als eigenes Wort; Umlaute gehören zum Wort.
TEST(Glossar, FindetBegriffeAlsEigeneWorte)
{
    const struct {
        std::string text;
        Liste begriffe;
    } faelle[] = {
        {" Rumpflänge vor VK TF", {"TF", "VK"}},
        {" Abstand VK TF / VK HLW", {"TF", "HLW", "VK"}},
        {"HLW-Tiefe", {"HLW"}},
        {" Gewicht (p)", {"p"}},
        {"p/dm²", {"p"}},
        {"Spannweite", {}},
        {"pTF", {}},
        {"äp", {}},
        {"--", {"--"}},
        {"s-Koordinate", {"s-Koordinate"}},
        {"Pfeilung", {"Pfeilung"}},
        {" Stabilitätsmaß (% tE)", {"tE", "Stabilitätsmaß"}},
        {" Stabilitätsmaß  / Ersatzflügeltiefe", {"tE", "Stabilitätsmaß"}},
        {" Ersatz-Profiltiefe", {"tE"}},
        {" x-Lage Ersatzflügel", {}},
        {"  Neutralpunktsabstand F - HLW", {"HLW", "Neutralpunktlage"}},
        {" Mögliche Schwerpunktlage", {"Mögliche Schwerpunktlage", "Schwerpunktlage"}},
        {"  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      34 mm", {"Stabilitätsmaß", "Schwerpunktlage"}},
        {"  FEHLER : Fläche ist Null ! ", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Gefunden({f.text}), f.begriffe) << f.text;
    // Mehrere Texte: jeder Begriff einmal, in der Reihenfolge des Glossars.
    EXPECT_EQ(Gefunden({"VK HLW", "HLW", "TF"}), (Liste{"TF", "HLW", "VK"}));
}

TEST(Glossar, ErklaerungEineZeileJeBegriff)
{
    EXPECT_EQ(Erklaerung({"Spannweite"}), "");
    std::istringstream e(Erklaerung({" Stabilitätsmaß (% tE)"}));
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(e, z);)
        zeilen.push_back(z);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_TRUE(zeilen[0].starts_with("tE: Ersatzflügeltiefe")) << zeilen[0];
    EXPECT_TRUE(zeilen[1].starts_with("Stabilitätsmaß: Abstand")) << zeilen[1];
}

// Was der erste Blick ins Fenster nicht erklärt: jedes steht im Glossar,
// die Pfeilung ausdrücklich in mm und nicht als Winkel, "--" je Radiant,
// die Schwerpunktlage mit ihrem Bezugspunkt.
TEST(Glossar, ErklaertDieStolpersteine)
{
    const struct {
        const char* text;
        const char* enthaelt;
    } faelle[] = {
        {"VK", "Vorderkante"},
        {"TF", "Tragflügel"},
        {"HLW", "Höhenleitwerk"},
        {"tE", "Ersatzrechteck"},
        {"s-Koordinate", "Spannweitenrichtung"},
        {"Pfeilung", "in mm"},
        {"Pfeilung", "kein Winkel"},
        {"Stabilitätsmaß", "% der"},
        {"Abwindfaktor", "Abwind"},
        {"--", "je Radiant"},
        {"p", "Gramm"},
        {"Schwerpunktlage", "ab der Vorderkante der Flügelwurzel"},
    };
    for (const auto& f : faelle)
        EXPECT_NE(Erklaerung({f.text}).find(f.enthaelt), std::string::npos) << f.text;
}

// Auf Englisch findet das Glossar die englischen Begriffe in den englischen
// Beschriftungen von Eingabe und Ergebnis, am Satzanfang groß wie mitten im
// Satz klein, und
// erklärt sie englisch, die Längen in der Einheit des Maßsystems. "TF" hat
// im Englischen keine Abkürzung und fehlt.
TEST(Glossar, AufEnglischEnglischeBegriffeUndErklaerungen)
{
    const AufEnglisch englisch;
    const struct {
        std::string text;
        Liste begriffe;
    } faelle[] = {
        {" Nose to wing LE", {"LE"}},
        {" Wing LE to stab LE", {"stab", "LE"}},
        {"Stab chord", {"stab"}},
        {"Horizontal stabilizer", {"stab"}},
        {"Sweep", {"sweep"}},
        {"s coordinate", {"s coordinate"}},
        {" Static margin (% MAC)", {"MAC", "static margin"}},
        {" MAC (equiv. chord)", {"MAC"}},
        {" Static margin / MAC", {"MAC", "static margin"}},
        {"  Neutral point distance wing - stab", {"stab", "neutral point"}},
        {" Downwash factor", {"downwash factor"}},
        {" Aspect ratio", {"aspect ratio"}},
        {" CG range", {"CG range"}},
        {"  CG position (static margin 8.0 %):      34 mm", {"static margin", "CG position"}},
        {" Weight (p)", {"p"}},
        {"--", {"--"}},
        {" Wing loading (without stab)", {"stab"}},
        {" Equivalent span", {}},
        {"Stabilizer", {}},
        {"TF", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Gefunden({f.text}), f.begriffe) << f.text;

    // Die deutschen Kürzel gehören nicht ins englische Glossar, auch nicht
    // als anderer Name eines Begriffs.
    for (const Begriff& b : Glossar()) {
        EXPECT_EQ(DeutschesIn(b.begriff, kDeutschRechnung), "") << b.begriff;
        EXPECT_EQ(DeutschesIn(b.erklaerung, kDeutschRechnung), "") << b.begriff << ": " << b.erklaerung;
        EXPECT_EQ(DeutscheKuerzelIn(b.erklaerung), Liste{}) << b.begriff << ": " << b.erklaerung;
        for (const std::string& a : b.auch)
            EXPECT_EQ(DeutscheKuerzelIn(a), Liste{}) << b.begriff << ": " << a;
        EXPECT_EQ(b.erklaerung.back(), '.') << b.begriff;
    }
    EXPECT_EQ(Gefunden({"Sweep"}, Masssystem::InOz), Liste{"sweep"});
    EXPECT_NE(Erklaerung({"Sweep"}, Masssystem::InOz).find("measured aft (in), not an angle"), std::string::npos)
        << Erklaerung({"Sweep"}, Masssystem::InOz);
    EXPECT_NE(Erklaerung({"CG position"}).find("Distance (mm) from"), std::string::npos);
    EXPECT_TRUE(GlossarAlsManAbschnitt().starts_with(".SH TERMS\n")) << GlossarAlsManAbschnitt();
    EXPECT_NE(GlossarAlsManAbschnitt().find(".BR \"stab\" \" (also tail, horizontal stabilizer)\"\n"),
              std::string::npos)
        << GlossarAlsManAbschnitt();
}

// Die Längen der Erklärungen folgen dem Maßsystem, auf Deutsch wie auf Englisch.
TEST(Glossar, LaengenInDerEinheitDesMasssystems)
{
    EXPECT_NE(Erklaerung({"Pfeilung"}, Masssystem::InOz).find("in in nach hinten gemessen"), std::string::npos);
    EXPECT_NE(Erklaerung({"s-Koordinate"}, Masssystem::MmG).find("in mm von der Rumpfmitte"), std::string::npos);
    EXPECT_EQ(Erklaerung({"Pfeilung"}), Erklaerung({"Pfeilung"}, Masssystem::MmG));
}

// Jede Handbuchseite trägt das Glossar in ihrer Sprache als eigenen
// Abschnitt; er wird aus der Tabelle erzeugt und muss ihr gleichen.
TEST(Glossar, HandbuchseitenHabenDenAbschnittDerTabelle)
{
    const struct {
        const char* seite;
        Sprache sprache;
        const char* kopf;
    } faelle[] = {
        {"/packaging/schwerpunkt.1", Sprache::Deutsch, ".SH BEGRIFFE\n"},
        {"/doc/man/en/schwerpunkt.1", Sprache::Englisch, ".SH TERMS\n"},
    };
    for (const auto& f : faelle) {
        SpracheEinrichten(f.sprache);
        const std::string abschnitt = GlossarAlsManAbschnitt();
        SpracheEinrichten(Sprache::Deutsch);
        std::ifstream datei(std::string(QUELLVERZEICHNIS) + f.seite);
        ASSERT_TRUE(datei) << f.seite;
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        const std::string seite = inhalt.str();
        const auto anfang = seite.find(f.kopf);
        ASSERT_NE(anfang, std::string::npos) << f.seite << ": Abschnitt fehlt; er lautet:\n" << abschnitt;
        const auto ende = seite.find("\n.SH ", anfang);
        ASSERT_NE(ende, std::string::npos) << f.seite;
        EXPECT_EQ(seite.substr(anfang, ende + 1 - anfang), abschnitt)
            << "Der Abschnitt " << f.kopf << "in " << f.seite << " weicht vom Glossar ab.";
    }
}

}  // namespace
