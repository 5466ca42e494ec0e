#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <filesystem>
#include <optional>
#include <cstdlib>
#include <stdlib.h>
#include <string>
#include <cmath>

#include "model/masssystem.h"
#include "model/zahlen.h"

TEST(Wert, LiestDieFuehrendeZahl)
{
    struct Fall { const char* text; double wert; } faelle[] = {
        {"12 mm", 12}, {"12,5", 12}, {"abc", 0}, {"", 0}, {"  \t\n 42", 42},
        {"-20 ", -20}, {"+3.5", 3.5}, {".5", 0.5}, {"-.25x", -0.25}, {"5.", 5},
        {"1E3", 1000}, {"1e-2", 0.01}, {"2D2", 200}, {"1.5E+2mm", 150},
        {"7E", 7}, {"7E+", 7}, {"-", 0}, {".", 0}, {"1 2", 1}, {"4.0", 4}, {" 4 ", 4},
        {"0x10", 0}, {"\r5", 0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(Wert(f.text), f.wert) << '"' << f.text << '"';
}

// Ob ein Text überhaupt eine führende Zahl hat: "0" ist eine, "abc" keine,
// obwohl beide als 0 gelesen werden.
TEST(FuehrendeZahl, NurTexteMitZiffernHabenEine)
{
    struct Fall { const char* text; std::optional<double> wert; } faelle[] = {
        {"0", 0.0}, {"-0", 0.0}, {"12 %", 12.0}, {".5", 0.5}, {"-.25x", -0.25}, {"5.", 5.0},
        {"  \t\n 8", 8.0}, {"1e999", DBL_MAX},
        {"", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"+", std::nullopt}, {"-.", std::nullopt}, {" ", std::nullopt}, {"E5", std::nullopt},
        {"\r5", std::nullopt}, {",5", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("\"") + f.text + '"');
        EXPECT_EQ(FuehrendeZahl(f.text), f.wert);
        EXPECT_DOUBLE_EQ(Wert(f.text), f.wert.value_or(0.0));
    }
}

// Getippte Zahlen mit Dezimalkomma zählen, wie sie dastehen.
TEST(KommaZuPunkt, DezimalkommaWirdZumPunkt)
{
    struct Fall { const char* getippt; const char* text; double wert; } faelle[] = {
        {"12,5", "12.5", 12.5}, {"12.5", "12.5", 12.5}, {",5", ".5", 0.5}, {"-0,25 %", "-0.25 %", -0.25},
        {"1,5E2", "1.5E2", 150}, {"1,2,3", "1.2.3", 1.2}, {"12", "12", 12}, {"", "", 0},
        {"abc", "abc", 0}, {"Maß 12,5", "Maß 12.5", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        EXPECT_EQ(KommaZuPunkt(f.getippt), f.text);
        EXPECT_DOUBLE_EQ(Wert(KommaZuPunkt(f.getippt)), f.wert);
    }
}

// Was ein Zahlenfeld beim Tippen annimmt: alles, was noch eine Zahl werden
// kann, und nichts sonst.
TEST(ZahlImEntstehen, NurWasEineZahlWerdenKann)
{
    struct Fall { const char* text; bool zahl; } faelle[] = {
        {"", true}, {"-", true}, {"+", true}, {".", true}, {",", true}, {"1", true}, {"2400.0", true},
        {"-12,5", true}, {"1.", true}, {"1e", true}, {"1E-", true}, {"1e+5", true}, {".5e3", true},
        {"  12 ", true}, {"2", true},
        {"2O", false}, {"2OOO", false}, {"1x2,5", false}, {"e5", false}, {"-e", false}, {"--1", false},
        {"1-", false}, {"1.2.3", false}, {"1,2,3", false}, {"1e5.", false}, {"1e5e", false},
        {"12 mm", false}, {"1 2", false}, {"nan", false}, {"inf", false}, {"0x10", false}, {"2D2", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZahlImEntstehen(f.text), f.zahl) << '"' << f.text << '"';
}

// Wo genau eine Zahl verlangt ist, zählt der ganze Text; die führende Zahl
// allein genügt nicht.
TEST(ZahlAusText, DerGanzeTextIstDieZahl)
{
    struct Fall { const char* text; std::optional<double> wert; } faelle[] = {
        {"12.5", 12.5}, {"12,5", 12.5}, {" -3e2 ", -300.0}, {"+4", 4.0}, {".5", 0.5}, {"5.", 5.0},
        {"0", 0.0}, {"1e-3", 0.001},
        {"", std::nullopt}, {" ", std::nullopt}, {"abc", std::nullopt}, {"12 mm", std::nullopt},
        {"1e", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"-inf", std::nullopt}, {"1x2,5", std::nullopt}, {"0x10", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string("\"") + f.text + '"');
        EXPECT_EQ(ZahlAusText(f.text), f.wert);
    }
    // Zu groß für double: unendlich, damit die Grenze des Aufrufers greift.
    EXPECT_EQ(ZahlAusText("1e400"), HUGE_VAL);
    EXPECT_EQ(ZahlAusText("-1e400"), -HUGE_VAL);
}

TEST(Wert, UeberlaufBleibtEndlich)
{
    EXPECT_EQ(Wert("1e999"), DBL_MAX);
    EXPECT_EQ(Wert("-1e999"), -DBL_MAX);
    EXPECT_EQ(Single(1e300), FLT_MAX);
    EXPECT_EQ(Single(-1e300), -FLT_MAX);
    EXPECT_EQ(Single(NAN), 0.0f);
}

TEST(PasstInSingle, GrenzeDerRundung)
{
    // Die Mitte zwischen FLT_MAX und 2^128 rundet zur geraden Mantisse, also
    // nach unendlich; alles darunter noch zu FLT_MAX.
    const double mitte = 0x1.ffffffp127;
    const double darunter = std::nextafter(mitte, 0.0);
    struct Fall { const char* name; double wert; bool passt; } faelle[] = {
        {"FLT_MAX", FLT_MAX, true}, {"-FLT_MAX", -FLT_MAX, true},
        {"knapp unter der Mitte", darunter, true}, {"negativ knapp unter der Mitte", -darunter, true},
        {"die Mitte", mitte, false}, {"negative Mitte", -mitte, false},
        {"2^128", 0x1p128, false}, {"1e300", 1e300, false}, {"0", 0, true},
        {"unendlich", HUGE_VAL, false}, {"keine Zahl", NAN, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PasstInSingle(f.wert), f.passt);
        // Dieselbe Grenze, die die Umwandlung des Rechners zieht.
        EXPECT_EQ(std::isfinite(static_cast<float>(f.wert)), f.passt);
    }
}

TEST(Formatiere, MusterWieImFenster)
{
    struct Fall { double wert; const char* muster; const char* text; } faelle[] = {
        {750, "###0.0", "750.0"}, {62.5, "###0.0", "62.5"}, {0, "###0.0", "0.0"},
        {-20, "###0.0", "-20.0"}, {-0.04, "###0.0", "0.0"}, {-0.0, "####0", "0"},
        {85, "#0.00", "85.00"}, {0.5, "#0.00", "0.50"}, {1234567.26, "####0.0", "1234567.3"},
        {123456, "####0", "123456"}, {4.2539, "####0.00", "4.25"}, {0.6063, "####0.0", "0.6"},
        {37.5, "##0", "38"}, {8, "#0.0", "8.0"}, {-1.5, "####0", "-2"},
        // genau in der Mitte: kaufmännisch vom Nullpunkt weg
        {36.5, "##0", "37"}, {-36.5, "##0", "-37"}, {0.125, "#0.00", "0.13"}, {2.5, "####0", "3"},
        {0.5, "####0", "1"}, {1e20, "####0", "100000000000000000000"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Formatiere(f.wert, f.muster), f.text) << f.wert << ' ' << f.muster;
}

TEST(Formatiere, DezimalzeichenVomAufrufer)
{
    EXPECT_EQ(Formatiere(20, "####0.00", ','), "20,00");
    EXPECT_EQ(Formatiere(20, "####0", ','), "20");
    EXPECT_EQ(Formatiere(NAN, "#0.0"), "0.0");
    EXPECT_EQ(Formatiere(1e300, "####0").size(), 301u);  // alle Stellen, ohne Exponent
}

namespace {

// Eine deutsche Ländereinstellung: die eingerichtete, sonst eine mit
// localedef in den Probeordner übersetzte (LOCPATH).
bool DeutscheLaendereinstellung(const std::string& ordner)
{
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    if (ordner.empty())
        return false;
    // Was localedef meldet, bleibt im Probeordner.
    const std::string befehl =
        "localedef -i de_DE -f UTF-8 '" + ordner + "/de_DE.UTF-8' >'" + ordner + "/localedef.txt' 2>&1";
    if (std::system(befehl.c_str()) != 0)
        return false;
    // LOCPATH nur zum Laden: der Probeordner verschwindet nach dem Test.
    const char* vorher = std::getenv("LOCPATH");
    const std::string alterPfad = vorher ? vorher : "";
    ::setenv("LOCPATH", ordner.c_str(), 1);
    const bool gesetzt = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (vorher)
        ::setenv("LOCPATH", alterPfad.c_str(), 1);
    else
        ::unsetenv("LOCPATH");
    return gesetzt;
}

}  // namespace

TEST(Zahlen, UnabhaengigVonDerLaendereinstellung)
{
    // QCoreApplication setzt die Ländereinstellung des Benutzers; "." bleibt
    // trotzdem der Dezimalpunkt der Felder und Dateien.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::string muster = (std::filesystem::temp_directory_path() / "schwerpunkt-locale-XXXXXX").string();
    const char* o = ::mkdtemp(muster.data());
    const std::string ordner = o ? o : "";
    const bool deutsch = DeutscheLaendereinstellung(ordner);
    const std::string dezimalpunkt = deutsch ? std::localeconv()->decimal_point : "";
    const double wert = Wert("62.5");
    const std::string text = Formatiere(1.5, "#0.0");
    std::setlocale(LC_NUMERIC, vorher.c_str());
    if (!ordner.empty())
        std::filesystem::remove_all(ordner);
    if (!deutsch)
        GTEST_SKIP() << "keine deutsche Ländereinstellung verfügbar";
    ASSERT_EQ(dezimalpunkt, ",");  // wirklich deutsch
    EXPECT_EQ(wert, 62.5);
    EXPECT_EQ(text, "1.5");
}

namespace {

// Umrechnung und Stellen der drei Maßsysteme, gegen Werte von Hand
// (1 in = 25.4 mm, 1 oz = 28.349523125 g, 1 p zählt als 1 g).
TEST(Masssystem, TexteInAllenDreiSystemen)
{
    struct Fall {
        Masssystem system;
        double mm, p;
        const char* laenge;  // Muster "####0"
        const char* masse;   // Muster "####0"
    };
    const Fall faelle[] = {
        {Masssystem::MmP, 2000, 850, "2000", "850"},
        {Masssystem::MmG, 2000, 850, "2000", "850"},
        {Masssystem::InOz, 2000, 850, "78.74", "30.0"},      // 78.740157 in, 29.98288 oz
        {Masssystem::InOz, 25.4, 28.349523125, "1.00", "1.0"},
        {Masssystem::InOz, 254.0, 1000, "10.00", "35.3"},    // 35.27396 oz
        {Masssystem::InOz, -12.7, 0, "-0.50", "0.0"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(LaengeText(f.mm, f.system, "####0"), f.laenge) << DatenDes(f.system).schluessel;
        EXPECT_EQ(MasseText(f.p, f.system, "####0"), f.masse) << DatenDes(f.system).schluessel;
    }
    EXPECT_EQ(LaengenMuster("####0.0", Masssystem::MmP), "####0.0");
    EXPECT_EQ(LaengenMuster("####0.0", Masssystem::InOz), "####0.00");
    EXPECT_EQ(MassenMuster("##0", Masssystem::InOz), "##0.0");
    EXPECT_NEAR(FlaechenbelastungZeigen(30.5151727, Masssystem::InOz), 10.0, 1e-6);  // 10 oz/ft² in p/dm²
    EXPECT_NEAR(FlaecheZeigen(1.0, Masssystem::InOz), 15.500031, 1e-6);
    EXPECT_DOUBLE_EQ(LaengeLesen(LaengeZeigen(1234.5, Masssystem::InOz), Masssystem::InOz), 1234.5);
}

TEST(Masssystem, SchluesselHinUndZurueck)
{
    for (const Masssystemdaten& s : kMasssysteme)
        EXPECT_EQ(MasssystemAusSchluessel(s.schluessel), s.art);
    for (const char* falsch : {"", "mm", "MM-P", "in_oz", "inch"})
        EXPECT_EQ(MasssystemAusSchluessel(falsch), std::nullopt) << falsch;
}

// Ein umgerechneter Wert, den das Programm weiterliest: genau genug, dass
// nichts wandert, ohne das Rauschen der Binärzahl, ohne Exponent.
TEST(GenauerText, FuenfzehnZiffernOhneRauschen)
{
    const double mmJeZoll = 25.4, pJeUnze = 28.349523125;
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {27.56 * mmJeZoll, "700.024"},  // als double 700.0239999999999
        {3.5 * mmJeZoll, "88.9"},       // als double 88.89999999999999
        {2 * mmJeZoll, "50.8"},
        {40 * mmJeZoll, "1016"},
        {-0.25 * mmJeZoll, "-6.35"},
        {10 * pJeUnze, "283.49523125"},  // genau 10 oz, nicht auf sechs Stellen gekürzt
        {80 / mmJeZoll, "3.1496062992126"},
        {0.000012345, "0.000012345"},
        {1e6, "1000000"},
        {1e20, "100000000000000000000"},
        {0, "0"},
        {-0.0, "0"},
        {-1e-25, "0"},  // kleiner als zwanzig Stellen nach dem Komma
        {0.1 / mmJeZoll, "0.00393700787401575"},
        {std::nan(""), "0"},
        {HUGE_VAL, "0"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(GenauerText(f.wert), f.text) << f.wert;

    // Hin und zurück: jede Lage und Masse, in Zoll oder Unzen gezeigt und
    // wieder gelesen, bleibt auf ein Billionstel genau.
    for (double mm : {0.001, 0.1, 1.0, 80.0, 950.0, 1234.5, 2000.0, 99999.9, 1e6})
        for (const Masssystem s : {Masssystem::InOz, Masssystem::MmP}) {
            const std::optional<double> gelesen = ZahlAusText(GenauerText(LaengeZeigen(mm, s)));
            ASSERT_TRUE(gelesen.has_value()) << mm;
            EXPECT_NEAR(LaengeLesen(*gelesen, s), mm, mm * 1e-12) << mm;
            const std::optional<double> masse = ZahlAusText(GenauerText(MasseZeigen(mm, s)));
            ASSERT_TRUE(masse.has_value()) << mm;
            EXPECT_NEAR(MasseLesen(*masse, s), mm, mm * 1e-12) << mm;
        }
}

}  // namespace
