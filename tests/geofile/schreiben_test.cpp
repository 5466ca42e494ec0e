// Schreiben der GEO-Datei: Bytes, Zahlen, Codes, Modellnamen.
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

#include "geo_hilfen.h"
#include "englisch.h"

namespace {

const char kMue28Bytes[] =
    "ModellNr ,\r\n"
    "ModellName ,M\xDC 28\r\n"
    "Spannweite , 1500\r\n"
    "Fl\xFCgelTyp , 1 \r\n"
    "Fl\xFCgeltiefe innen, 200 \r\n"
    "Fl\xFCgeltiefe au\xDF" "en, 150 \r\n"
    "Pfeilung au\xDF" "en, 30 \r\n"
    "HLW-Spannweite, 500 \r\n"
    "HLW-Tiefe innen, 120 \r\n"
    "HLW-Tiefe au\xDF" "en, 90 \r\n"
    "HLW-Pfeilung au\xDF" "en, 25 \r\n"
    "Gewicht, 1200 \r\n"
    "Abstand VKTF-VKHLW, 700 \r\n"
    "max. Rumpfbreite, 70 \r\n"
    "Seitenleitwerksfl\xE4" "che,\r\n"
    "Vordere Rumpfl\xE4" "nge, 250 \r\n"
    "Rumpfl\xE4" "nge, 1100 \r\n";

const char kSegler4Bytes[] =
    "ModellNr ,\r\n"
    "ModellName ,Segler 4\r\n"
    "Spannweite , 2400\r\n"
    "Fl\xFCgelTyp , 4 \r\n"
    "Knick-Halbspannw., 700 \r\n"
    "Fl\xFCgeltiefe innen, 240 \r\n"
    "Fl\xFCgeltiefe Knick, 210 \r\n"
    "Fl\xFCgeltiefe au\xDF" "en, 120 \r\n"
    "Pfeilung Knick, 15 \r\n"
    "Pfeilung au\xDF" "en, 62.5 \r\n"
    "HLW-Spannweite, 640 \r\n"
    "HLW-Knick-Halbspannweite, 180 \r\n"
    "HLW-Tiefe innen, 150 \r\n"
    "HLW-Tiefe Knick, 140 \r\n"
    "HLW-Tiefe au\xDF" "en, 90 \r\n"
    "HLW-Pfeilung Knick, 5 \r\n"
    "HLW-Pfeilung au\xDF" "en, 35 \r\n"
    "Gewicht, 2150 \r\n"
    "Abstand VKTF-VKHLW, 880 \r\n"
    "max. Rumpfbreite, 80 \r\n"
    "Seitenleitwerksfl\xE4" "che,\r\n"
    "Vordere Rumpfl\xE4" "nge, 300 \r\n"
    "Rumpfl\xE4" "nge, 1300 \r\n";

std::string Bytes(Beispiel b)
{
    std::string bytes;
    const DateiErgebnis e = GeoBytes(b.name, b.modell, bytes);
    EXPECT_TRUE(e.ok) << e.fehler;
    EXPECT_EQ(static_cast<double>(b.modell.DateiTyp), b.code);
    return bytes;
}

// Die Zeile mit dem Etikett (Windows-1252-Bytes) ohne CR LF.
std::string Zeile(const std::string& bytes, const std::string& etikett)
{
    const auto a = bytes.find("\r\n" + etikett);
    if (a == std::string::npos)
        return "<fehlt>";
    const auto e = bytes.find("\r\n", a + 2);
    return bytes.substr(a + 2, e - a - 2);
}

}  // namespace

TEST(GeoSchreiben, BeispieldateienByteFuerByte)
{
    EXPECT_EQ(Bytes(BeispielMue28()), std::string(kMue28Bytes));
    EXPECT_EQ(Bytes(BeispielSegler4()), std::string(kSegler4Bytes));

    // Die in der Beschreibung einzeln genannten Bytes der Code-1-Datei.
    const std::string b = Bytes(BeispielMue28());
    EXPECT_NE(b.find(std::string("\x46\x6C\xFC\x67\x65\x6C\x74\x69\x65\x66\x65\x20\x69\x6E\x6E\x65\x6E"
                                 "\x2C\x20\x32\x30\x30\x20\x0D\x0A")),
              std::string::npos);
    EXPECT_EQ(b.substr(0, 12), "ModellNr ,\r\n");
}

TEST(GeoSchreiben, BeispieldateienLesenZurueck)
{
    const std::vector<std::string> e1 = Zerlegt(kMue28Bytes);
    ASSERT_EQ(e1.size(), 34u);
    EXPECT_EQ(e1[1], "");
    EXPECT_EQ(e1[3], "MÜ 28");
    EXPECT_EQ(e1[7], "1 ");
    EXPECT_EQ(e1[29], "");
    EXPECT_EQ(e1[0], "ModellNr ");
    EXPECT_EQ(e1[30], "Vordere Rumpflänge");

    const std::vector<std::string> e4 = Zerlegt(kSegler4Bytes);
    ASSERT_EQ(e4.size(), 46u);
    EXPECT_EQ(e4[19], "62.5 ");
    EXPECT_EQ(e4[23], "180 ");
    EXPECT_EQ(e4[5], "2400");  // Leerzeichen vorn übergeht der Leser

    std::string name;
    const Modell m = HinUndZurueck(BeispielSegler4().modell, "Segler 4", &name);
    EXPECT_EQ(name, "Segler 4");
    EXPECT_EQ(m.TF.xA, 62.5f);
    EXPECT_EQ(m.HLW.sK1, 180.0f);
    EXPECT_EQ(m.DateiTypTF, 2);
    EXPECT_EQ(m.DateiTypHLW, 2);
}

// Zahlentexte: Vorzeichenstelle, keine Nachkommastellen bei ganzen Werten,
// 7 bzw. 15 Stellen, mehr nur wenn nötig, Exponent nur an den Rändern.
TEST(GeoSchreiben, Zahlentexte)
{
    struct FallF { float wert; const char* zeile; } flaechenwerte[] = {
        {62.5f, "Pfeilung au\xDF" "en, 62.5 "},
        {-20, "Pfeilung au\xDF" "en,-20 "},
        {0, "Pfeilung au\xDF" "en, 0 "},
        {-0.0f, "Pfeilung au\xDF" "en, 0 "},
        {0.1f, "Pfeilung au\xDF" "en, 0.1 "},
        {-0.25f, "Pfeilung au\xDF" "en,-0.25 "},
        {1.0f / 3, "Pfeilung au\xDF" "en, 0.333333343 "},   // 7 Stellen kämen nicht zurück
        {12345678, "Pfeilung au\xDF" "en, 12345678 "},      // ganz, 8 Stellen
        {1e7f, "Pfeilung au\xDF" "en, 10000000 "},
        {123456.7f, "Pfeilung au\xDF" "en, 123456.7 "},
        {1e-7f, "Pfeilung au\xDF" "en, 1E-07 "},
        {FLT_MAX, "Pfeilung au\xDF" "en, 3.40282347E+38 "},
    };
    for (const auto& f : flaechenwerte) {
        Modell m = BeispielMue28().modell;
        m.TF.xA = f.wert;
        std::string bytes;
        ASSERT_TRUE(GeoBytes("x", m, bytes).ok);
        EXPECT_EQ(Zeile(bytes, "Pfeilung au\xDF" "en,"), f.zeile) << f.wert;
    }

    struct FallD { double wert; const char* zeile; } modulwerte[] = {
        {2150, "Gewicht, 2150 "},
        {-0.0, "Gewicht, 0 "},
        {0.1, "Gewicht, 0.1 "},
        {1.0 / 3, "Gewicht, 0.33333333333333331 "},
        {123456789012345, "Gewicht, 123456789012345 "},
        {1e300, "Gewicht, 1E+300 "},
        {-1234.5678, "Gewicht,-1234.5678 "},
    };
    for (const auto& f : modulwerte) {
        Modell m = BeispielMue28().modell;
        m.Gew = f.wert;
        std::string bytes;
        ASSERT_TRUE(GeoBytes("x", m, bytes).ok);
        EXPECT_EQ(Zeile(bytes, "Gewicht,"), f.zeile) << f.wert;
    }

    // Spannweite ohne Leerzeichen dahinter, negativ mit "-".
    Modell m = BeispielMue28().modell;
    m.TF.B = -1500.5f;
    std::string bytes;
    ASSERT_TRUE(GeoBytes("x", m, bytes).ok);
    EXPECT_EQ(Zeile(bytes, "Spannweite ,"), "Spannweite ,-1500.5");
}

TEST(GeoSchreiben, LeereModulwerteBleibenLeer)
{
    Modell m = BeispielMue28().modell;
    m.Gew.leeren();
    m.lR.leeren();
    std::string bytes;
    ASSERT_TRUE(GeoBytes("", m, bytes).ok);
    EXPECT_EQ(Zeile(bytes, "Gewicht,"), "Gewicht,");
    EXPECT_EQ(Zeile(bytes, "Rumpfl\xE4" "nge,"), "Rumpfl\xE4" "nge,");
    EXPECT_EQ(Zeile(bytes, "ModellName ,"), "ModellName ,");

    std::string name = "alt";
    const Modell z = HinUndZurueck(m, "", &name);
    EXPECT_EQ(name, "");
    EXPECT_FALSE(z.Gew.leer());  // nach dem Laden ist jeder Modulwert eine Zahl
    EXPECT_EQ(static_cast<double>(z.Gew), 0.0);
    EXPECT_EQ(static_cast<double>(z.RH), 700.0);
}

// Zufällige Bitmuster (fester Startwert): jeder endliche Wert kommt über die
// führende Zahl genau zurück.
TEST(GeoSchreiben, JederWertKommtGenauZurueck)
{
    std::mt19937_64 zufall(20240611);
    auto zufallsFloat = [&] {
        for (;;) {
            const float f = std::bit_cast<float>(static_cast<std::uint32_t>(zufall()));
            if (std::isfinite(f))
                return f;
        }
    };
    auto zufallsDouble = [&] {
        for (;;) {
            const double d = std::bit_cast<double>(static_cast<std::uint64_t>(zufall()));
            if (std::isfinite(d))
                return d;
        }
    };
    for (int runde = 0; runde < 1500; ++runde) {
        Modell m;
        m.TF.Typ = 3;
        m.HLW.Typ = 2;
        for (float* f : {&m.TF.B, &m.TF.tI, &m.TF.tA, &m.TF.tK1, &m.TF.tK2, &m.TF.xA, &m.TF.xK1,
                         &m.TF.xK2, &m.TF.sK1, &m.TF.sK2, &m.HLW.B, &m.HLW.tI, &m.HLW.tA,
                         &m.HLW.tK1, &m.HLW.xA, &m.HLW.xK1, &m.HLW.sK1})
            *f = runde % 3 == 0 ? std::round(zufallsFloat()) : zufallsFloat();
        for (Zahl* z : {&m.Gew, &m.RH, &m.Dmax, &m.NA, &m.lR})
            *z = runde % 3 == 1 ? std::round(zufallsDouble() / 1e290) : zufallsDouble();

        const Modell z = HinUndZurueck(m, "Zufall");
        auto gleich = [](float a, float b) { return a == b; };  // -0 == 0 gewollt
        EXPECT_TRUE(gleich(z.TF.B, m.TF.B) && gleich(z.TF.tI, m.TF.tI) && gleich(z.TF.tA, m.TF.tA)
                    && gleich(z.TF.tK1, m.TF.tK1) && gleich(z.TF.tK2, m.TF.tK2)
                    && gleich(z.TF.xA, m.TF.xA) && gleich(z.TF.xK1, m.TF.xK1)
                    && gleich(z.TF.xK2, m.TF.xK2) && gleich(z.TF.sK1, m.TF.sK1)
                    && gleich(z.TF.sK2, m.TF.sK2) && gleich(z.HLW.B, m.HLW.B)
                    && gleich(z.HLW.tI, m.HLW.tI) && gleich(z.HLW.tA, m.HLW.tA)
                    && gleich(z.HLW.tK1, m.HLW.tK1) && gleich(z.HLW.xA, m.HLW.xA)
                    && gleich(z.HLW.xK1, m.HLW.xK1) && gleich(z.HLW.sK1, m.HLW.sK1))
            << "Runde " << runde;
        EXPECT_TRUE(static_cast<double>(z.Gew) == m.Gew && static_cast<double>(z.RH) == m.RH
                    && static_cast<double>(z.Dmax) == m.Dmax && static_cast<double>(z.NA) == m.NA
                    && static_cast<double>(z.lR) == m.lR)
            << "Runde " << runde << ' ' << static_cast<double>(m.Gew);
    }
}

// Jeder Code: Speichern und Laden in ein Modell voller anderer Werte gibt
// jedes Feld zurück, das der Code trägt, und lässt die übrigen stehen.
TEST(GeoSchreiben, HinUndZurueckJederCode)
{
    struct Fall { std::int16_t tf, hlw; int code, typTF, typHLW; } faelle[] = {
        {0, 0, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 0, 1, 1, 1}, {2, 0, 2, 2, 1}, {2, 1, 2, 2, 1},
        {3, 1, 3, 3, 1}, {2, 2, 4, 2, 2}, {3, 2, 5, 3, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "TF " << f.tf << " HLW " << f.hlw);
        Modell m;
        m.TF = MitKnick2(MitKnick1(Flaeche1(f.tf, 2400.5f, 240.25f, 120.1f, 62.5f), 700.3f, 210.7f, 15.9f),
                         1000.1f, 170.3f, 33.3f);
        m.HLW = MitKnick1(Flaeche1(f.hlw, 640.1f, 150.2f, 90.3f, -35.4f), 180.5f, 140.6f, 5.7f);
        Rumpf(m, 2150.25, 880.125, 80.5, 300.75, 1300.0625);

        Modell vorher;
        vorher.TF = MitKnick2(MitKnick1(Flaeche1(3, 1, 2, 3, 4), 5, 6, 7), 8, 9, 10);
        vorher.HLW = MitKnick1(Flaeche1(2, 11, 12, 13, 14), 15, 16, 17);
        vorher.TF.F = 99;
        vorher.HLW.xN = 98;

        std::string name;
        const Modell z = HinUndZurueck(m, "Modell", &name, vorher);
        EXPECT_EQ(name, "Modell");
        EXPECT_EQ(static_cast<double>(z.DateiTyp), f.code);
        EXPECT_EQ(z.DateiTypTF, f.typTF);
        EXPECT_EQ(z.DateiTypHLW, f.typHLW);
        EXPECT_EQ(static_cast<double>(z.Stabopt), 8.0);

        const Flaeche& a = z.TF;
        const Flaeche& h = z.HLW;
        // Ein Rechteck kommt als das Rechteck zurück, das es war.
        EXPECT_EQ(a.B, m.TF.B);
        EXPECT_EQ(a.tI, m.TF.tI);
        EXPECT_EQ(a.tA, f.tf == 0 ? m.TF.tI : m.TF.tA);
        EXPECT_EQ(a.xA, f.tf == 0 ? 0.0f : m.TF.xA);
        if (f.typTF >= 2) {
            EXPECT_EQ(a.sK1, m.TF.sK1);
            EXPECT_EQ(a.tK1, m.TF.tK1);
            EXPECT_EQ(a.xK1, m.TF.xK1);
        } else {
            EXPECT_EQ(a.sK1, 5);
            EXPECT_EQ(a.tK1, 6);
            EXPECT_EQ(a.xK1, 7);
        }
        if (f.typTF == 3) {
            EXPECT_EQ(a.sK2, m.TF.sK2);
            EXPECT_EQ(a.tK2, m.TF.tK2);
            EXPECT_EQ(a.xK2, m.TF.xK2);
        } else {
            EXPECT_EQ(a.sK2, 8);
            EXPECT_EQ(a.tK2, 9);
            EXPECT_EQ(a.xK2, 10);
        }
        EXPECT_EQ(h.B, m.HLW.B);
        EXPECT_EQ(h.tI, m.HLW.tI);
        EXPECT_EQ(h.tA, f.hlw == 0 ? m.HLW.tI : m.HLW.tA);
        EXPECT_EQ(h.xA, f.hlw == 0 ? 0.0f : m.HLW.xA);
        if (f.typHLW == 2) {
            EXPECT_EQ(h.sK1, m.HLW.sK1);
            EXPECT_EQ(h.tK1, m.HLW.tK1);
            EXPECT_EQ(h.xK1, m.HLW.xK1);
        } else {
            EXPECT_EQ(h.sK1, 15);
            EXPECT_EQ(h.tK1, 16);
            EXPECT_EQ(h.xK1, 17);
        }
        EXPECT_EQ(static_cast<double>(z.Gew), 2150.25);
        EXPECT_EQ(static_cast<double>(z.RH), 880.125);
        EXPECT_EQ(static_cast<double>(z.Dmax), 80.5);
        EXPECT_EQ(static_cast<double>(z.NA), 300.75);
        EXPECT_EQ(static_cast<double>(z.lR), 1300.0625);
        // Typ und berechnete Felder setzt erst der Ladebefehl.
        EXPECT_EQ(a.Typ, 3);
        EXPECT_EQ(a.F, 99);
        EXPECT_EQ(h.xN, 98);
    }
}

// Die Eintragsnummern jedes Codes, unabhängig von der Zeilentabelle des
// Schreibers: jedes Feld bekommt einen eigenen Wert, der an seiner Nummer
// stehen muss.
TEST(GeoSchreiben, EintragsnummernJedesCodes)
{
    enum { sK1, sK2, tI, tK1, tK2, tA, xK1, xK2, xA, hB, hsK1, htI, htK1, htA, hxK1, hxA, gew, rh, dmax, na, lr, anzahl };
    // 0: Zeile fehlt für diesen Code.
    const int nummern[5][anzahl] = {
        {0, 0, 10, 0, 0, 12, 0, 0, 14, 16, 0, 18, 0, 20, 0, 22, 24, 26, 28, 32, 34},
        {10, 0, 12, 14, 0, 16, 18, 0, 20, 22, 0, 24, 0, 26, 0, 28, 30, 32, 34, 38, 40},
        {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 0, 30, 0, 32, 0, 34, 36, 38, 40, 44, 46},
        {10, 0, 12, 14, 0, 16, 18, 0, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 44, 46},
        {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 50, 52},
    };
    const std::size_t eintraege[5] = {34, 40, 46, 46, 52};
    const std::int16_t typen[5][2] = {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}};
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(testing::Message() << "Code " << c + 1);
        Modell m;
        m.TF = MitKnick2(MitKnick1(Flaeche1(typen[c][0], 1, 103, 106, 109), 101, 104, 107), 102, 105, 108);
        m.HLW = MitKnick1(Flaeche1(typen[c][1], 110, 112, 114, 116), 111, 113, 115);
        Rumpf(m, 117, 118, 119, 120, 121);
        std::string bytes;
        ASSERT_TRUE(GeoBytes("N", m, bytes).ok);
        const std::vector<std::string> e = Zerlegt(bytes);
        ASSERT_EQ(e.size(), eintraege[c]);
        EXPECT_EQ(e[7], std::to_string(c + 1) + ' ');
        for (int feld = 0; feld < anzahl; ++feld) {
            if (nummern[c][feld]) {
                EXPECT_EQ(e[static_cast<std::size_t>(nummern[c][feld] - 1)], std::to_string(101 + feld) + ' ')
                    << "Feld " << feld;
            }
        }
    }
}

// Flügel ohne Knick mit geknicktem Leitwerk: Code 4, Flügelknick an der
// Spitze, Umriss und Leitwerksknick bleiben erhalten. Das Rechteck hat seine
// Spitze bei Wurzeltiefe und Vorderkante 0.
TEST(GeoSchreiben, FluegelOhneKnickMitKnickleitwerk)
{
    struct Fall { std::int16_t tf; const char* tiefe; const char* pfeilung; float tA, xA; } faelle[] = {
        {0, "200", "0", 200, 0},
        {1, "150", "30", 150, 30},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tf);
        Modell m;
        m.TF = MitKnick1(Flaeche1(f.tf, 1501, 200, 150, 30), 333, 222, 11);  // Knickwerte ungenutzt
        m.HLW = MitKnick1(Flaeche1(2, 640, 150, 90, 35), 180, 140, 5);
        Rumpf(m, 1200, 700, 70, 250, 1100);
        std::string bytes;
        ASSERT_TRUE(GeoBytes("K", m, bytes).ok);
        EXPECT_EQ(static_cast<double>(m.DateiTyp), 4);
        EXPECT_EQ(Zeile(bytes, "Fl\xFCgelTyp ,"), "Fl\xFCgelTyp , 4 ");
        EXPECT_EQ(Zeile(bytes, "Knick-Halbspannw.,"), "Knick-Halbspannw., 750.5 ");
        EXPECT_EQ(Zeile(bytes, "Fl\xFCgeltiefe Knick,"), std::string("Fl\xFCgeltiefe Knick, ") + f.tiefe + ' ');
        EXPECT_EQ(Zeile(bytes, "Pfeilung Knick,"), std::string("Pfeilung Knick, ") + f.pfeilung + ' ');

        const Modell z = HinUndZurueck(m, "K");
        EXPECT_EQ(z.DateiTypTF, 2);
        EXPECT_EQ(z.DateiTypHLW, 2);
        EXPECT_EQ(z.TF.B, 1501);
        EXPECT_EQ(z.TF.tI, 200);
        EXPECT_EQ(z.TF.tA, f.tA);
        EXPECT_EQ(z.TF.xA, f.xA);
        EXPECT_EQ(z.TF.sK1, 750.5f);
        EXPECT_EQ(z.TF.tK1, f.tA);
        EXPECT_EQ(z.TF.xK1, f.xA);
        EXPECT_EQ(z.HLW.sK1, 180);
        EXPECT_EQ(z.HLW.tK1, 140);
        EXPECT_EQ(z.HLW.xK1, 5);
    }
}

// Ein Rechteck mit den Spitzenwerten einer früheren Form (etwa nach dem
// Wechsel von Einfachtrapez zu Rechteck) wird als Rechteck geschrieben; das
// Modell selbst behält seine Werte.
TEST(GeoSchreiben, RechteckMitAltenSpitzenwerten)
{
    struct Fall {
        const char* name;
        std::int16_t tf, hlw;
        const char* tiefe;     // Etikett der Spitzentiefe, die geprüft wird
        const char* pfeilung;  // Etikett der Spitzenvorderkante
        const char* tiefeZeile;
        const char* pfeilungZeile;
    } faelle[] = {
        {"Höhenleitwerk", 2, 0, "HLW-Tiefe au\xDF" "en,", "HLW-Pfeilung au\xDF" "en,",
         "HLW-Tiefe au\xDF" "en, 150 ", "HLW-Pfeilung au\xDF" "en, 0 "},
        {"Tragflügel", 0, 1, "Fl\xFCgeltiefe au\xDF" "en,", "Pfeilung au\xDF" "en,",
         "Fl\xFCgeltiefe au\xDF" "en, 240 ", "Pfeilung au\xDF" "en, 0 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell m = BeispielSegler4().modell;  // Spitzen 120/62.5 und 90/35
        m.TF.Typ = m.TypTF = f.tf;
        m.HLW.Typ = m.TypHLW = f.hlw;
        const Modell vorher = m;
        std::string bytes;
        ASSERT_TRUE(GeoBytes("Segler 4", m, bytes).ok);
        EXPECT_EQ(Zeile(bytes, f.tiefe), f.tiefeZeile);
        EXPECT_EQ(Zeile(bytes, f.pfeilung), f.pfeilungZeile);
        EXPECT_EQ(m.TF.tA, vorher.TF.tA);
        EXPECT_EQ(m.TF.xA, vorher.TF.xA);
        EXPECT_EQ(m.HLW.tA, vorher.HLW.tA);
        EXPECT_EQ(m.HLW.xA, vorher.HLW.xA);

        const Modell z = HinUndZurueck(m, "Segler 4");
        const Flaeche& rechteck = f.tf == 0 ? z.TF : z.HLW;
        EXPECT_EQ(rechteck.tA, rechteck.tI);
        EXPECT_EQ(rechteck.xA, 0.0f);
    }
}

// Namen, die der Leser verändern würde, stehen in Anführungszeichen und
// kommen unverändert zurück; was auch so nicht ginge, wird abgelehnt.
TEST(GeoSchreiben, ModellnamenKommenUnveraendertZurueck)
{
    struct Fall { const char* name; const char* zeile; } faelle[] = {
        {"MÜ 28", "ModellName ,M\xDC 28"},
        {"Segler, groß", "ModellName ,\"Segler, gro\xDF\""},
        {" Leerzeichen vorn", "ModellName ,\" Leerzeichen vorn\""},
        {"   ", "ModellName ,\"   \""},
        {"Leerzeichen hinten  ", "ModellName ,Leerzeichen hinten  "},
        {"Der \"Blitz\"", "ModellName ,Der \"Blitz\""},
        {"€ „Zitat“ – Œ", "ModellName ,\x80 \x84Zitat\x93 \x96 \x8C"},
        {"\tTab", "ModellName ,\tTab"},
        {",", "ModellName ,\",\""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell m = BeispielMue28().modell;
        std::string bytes;
        const DateiErgebnis e = GeoBytes(f.name, m, bytes);
        ASSERT_TRUE(e.ok) << e.fehler;
        EXPECT_EQ(Zeile(bytes, "ModellName ,"), f.zeile);
        std::string zurueck;
        const Modell z = HinUndZurueck(m, f.name, &zurueck);
        EXPECT_EQ(zurueck, f.name);
        EXPECT_EQ(z.TF.B, 1500);  // nichts verschoben
        EXPECT_EQ(static_cast<double>(z.lR), 1100);
    }
}

TEST(GeoSchreiben, UnspeicherbareNamenWerdenAbgelehnt)
{
    struct Fall { const char* name; const char* grund; const char* englisch; } faelle[] = {
        {"\"Blitz\"", "Anführungszeichen", "quotation mark"},
        {"Blitz, \"schnell\"", "Anführungszeichen", "quotation mark"},
        {" \"", "Anführungszeichen", "quotation mark"},
        {"Zeile 1\r\nZeile 2", "Zeilenumbruch", "line break"},
        {"Zeile\n", "Zeilenumbruch", "line break"},
        {"\rx", "Zeilenumbruch", "line break"},
        {"Ω-Flügel", "„Ω“", "“Ω”"},
        {"日本 Ω 日", "„日本Ω“", "“日本Ω”"},
        {"Emoji 🛩", "„🛩“", "“🛩”"},
        {"Bytefolgemarke \xEF\xBB\xBF", "„\xEF\xBB\xBF“", "“\xEF\xBB\xBF”"},
        {"kaputt \xC3", "ungültige Zeichen", "invalid characters"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell m = BeispielMue28().modell;
        m.DateiTyp = 7;
        std::string bytes = "vorher";
        const DateiErgebnis e = GeoBytes(f.name, m, bytes);
        EXPECT_FALSE(e.ok);
        EXPECT_NE(e.fehler.find("Modellname"), std::string::npos) << e.fehler;
        EXPECT_NE(e.fehler.find(f.grund), std::string::npos) << e.fehler;
        // Jede Meldung sagt, was zu tun ist.
        EXPECT_NE(e.fehler.find(". Bitte "), std::string::npos) << e.fehler;
        EXPECT_EQ(bytes, "vorher");
        EXPECT_EQ(static_cast<double>(m.DateiTyp), 7);

        AufEnglisch englisch;
        const std::string fehler = GeoBytes(f.name, m, bytes).fehler;
        EXPECT_EQ(fehler.rfind("The model name ", 0), 0u) << fehler;
        EXPECT_NE(fehler.find(f.englisch), std::string::npos) << fehler;
        EXPECT_NE(fehler.find(". Please "), std::string::npos) << fehler;
        EXPECT_EQ(DeutschesIn(QString::fromUtf8(fehler.c_str()), kDeutschDateien, {QString::fromUtf8(f.name)}), "") << fehler;
        EXPECT_EQ(bytes, "vorher");
    }
}

// Der Name wird mit einer eigenen Tabelle kodiert: sie muss genau die
// Zeichen annehmen, die ICUs Windows-1252 hin und zurück unverändert lässt,
// und jedes als dasselbe Byte schreiben. Geprüft über die ganze BMP.
TEST(GeoSchreiben, NamenszeichenWieIcusWindows1252)
{
    const Modell m = BeispielMue28().modell;
    Modell vorlage = m;
    std::string ohne;
    ASSERT_TRUE(GeoBytes("MZ", vorlage, ohne).ok);
    const std::size_t stelle = ohne.find("MZ");
    ASSERT_NE(stelle, std::string::npos);
    ASSERT_EQ(ohne.rfind("MZ"), stelle);
    int angenommen = 0;
    for (char32_t z = 1; z <= 0xFFFF; ++z) {
        if ((z >= 0xD800 && z <= 0xDFFF) || z == ',' || z == '"' || z == '\r' || z == '\n')
            continue;
        const QString zeichen(QChar(static_cast<char16_t>(z)));
        QStringEncoder hin("windows-1252");
        const QByteArray icu = hin.encode(zeichen);
        QStringDecoder zurueck("windows-1252");
        const bool icuPasst = !hin.hasError() && QString(zurueck.decode(icu)) == zeichen;

        Modell kopie = m;
        std::string bytes;
        const std::string name = "M" + zeichen.toStdString();
        const DateiErgebnis e = GeoBytes(name, kopie, bytes);
        ASSERT_EQ(e.ok, icuPasst) << "U+" << std::hex << static_cast<unsigned>(z) << ": " << e.fehler;
        if (e.ok) {
            ++angenommen;
            ASSERT_EQ(bytes.substr(stelle, 2), "M" + icu.toStdString()) << std::hex << static_cast<unsigned>(z);
        }
    }
    EXPECT_EQ(angenommen, 255 - 4);  // alle Bytes außer NUL und den vier Trennern
}
