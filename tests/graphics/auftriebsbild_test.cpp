#include "graphics/auftriebsbild.h"
#include "pixel.h"

#include <gtest/gtest.h>

#include "calc/berechnung.h"
#include "calc/wirbelgittertexte.h"
#include "geofile/laden.h"

namespace {

struct StillerMelder : Melder {
    void Piep() override {}
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}
};

WirbelgitterErgebnis GitterFuer(const char* datei, bool ohneLeitwerk = false)
{
    Modell m;
    m.Pi = 3.14159274f;
    std::string name;
    EXPECT_TRUE(GeometrieEinlesen(QString(QUELLVERZEICHNIS "/beispiele/") + datei, m).ok);
    GeometrieUebernehmen(m, name, "8");
    if (ohneLeitwerk)
        m.HLW.B = 0;
    StillerMelder melder;
    const Ergebnis e = Berechne(m, "8", melder);
    WirbelgitterErgebnis g = WirbelgitterNachRechnung(m, e, 0);
    EXPECT_TRUE(g.ok) << g.meldung;
    return g;
}

const QSize kGroesse(520, 220);

// Wie viele Streifen ihren Wert in der Farbe zeigen.
int Getroffen(const QImage& bild, const Auftriebsachsen& a, const std::vector<Auftriebsstreifen>& v,
              bool elliptisch, const QColor& farbe)
{
    int n = 0;
    for (const Auftriebsstreifen& st : v)
        n += FarbeNahe(bild, a.Punkt(st.y, elliptisch ? st.clElliptischZuCL : st.clZuCL), farbe, 1);
    return n;
}

}  // namespace

// Jede Kurve geht durch die Werte ihrer Streifen: die des Flügels liegt
// obenauf und ist überall zu sehen, die übrigen liegen teils unter ihr.
TEST(Auftriebsbild, ZeigtGitterUndElliptischeVerteilungBeiderFlaechen)
{
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const WirbelgitterErgebnis g = GitterFuer("SEGLER4.GEO");
        const QImage bild = Auftriebsbild(g, kGroesse, dpr, ',');
        ASSERT_EQ(bild.size(), kGroesse * dpr);
        const Auftriebsachsen a = AuftriebsachsenFuer(g, kGroesse);
        EXPECT_GE(a.wertMin, -1e-12);
        EXPECT_GT(a.wertMax, 1);
        EXPECT_GE(a.sMax, 1200);

        const int tf = static_cast<int>(g.verteilungTF.size());
        const int hlw = static_cast<int>(g.verteilungHLW.size());
        EXPECT_EQ(Getroffen(bild, a, g.verteilungTF, false, kFarbeTragfluegel), tf);
        EXPECT_GE(Getroffen(bild, a, g.verteilungHLW, false, kFarbeLeitwerk), hlw / 2);
        EXPECT_GE(Getroffen(bild, a, g.verteilungTF, true, kFarbeElliptisch), tf / 2);
        EXPECT_GE(Getroffen(bild, a, g.verteilungHLW, true, kFarbeElliptisch), hlw / 2);
        // Die Kurven bleiben im Feld.
        for (const Auftriebsstreifen& st : g.verteilungTF)
            EXPECT_TRUE(a.feld.contains(a.Punkt(st.y, st.clZuCL)));
    }
}

TEST(Auftriebsbild, FluegelAlleinOhneLeitwerksfarbe)
{
    const WirbelgitterErgebnis g = GitterFuer("SEGLER4.GEO", true);
    ASSERT_TRUE(g.verteilungHLW.empty());
    const QImage bild = Auftriebsbild(g, kGroesse, 1, ',');
    EXPECT_EQ(ZaehleFarbe(bild, kFarbeLeitwerk), 0);
    EXPECT_GT(ZaehleFarbe(bild, kFarbeTragfluegel), 0);
}

TEST(Auftriebsbild, OhneErgebnisLeer)
{
    WirbelgitterErgebnis g;
    g.meldung = "Der Tragflügel hat keine Fläche.";
    const QImage bild = Auftriebsbild(g, kGroesse, 1, ',');
    EXPECT_EQ(ZaehleFarbe(bild, Farben::Weiss), kGroesse.width() * kGroesse.height());
}

// In Zoll stehen die Striche der Spannweite auf runden Zoll, nicht auf
// runden mm; die Kurven liegen, wo sie in mm lägen.
TEST(Auftriebsbild, SpannweiteInZollAufRundenSchritten)
{
    const WirbelgitterErgebnis g = GitterFuer("SEGLER4.GEO");
    const Auftriebsachsen mm = AuftriebsachsenFuer(g, kGroesse);
    const Auftriebsachsen zoll = AuftriebsachsenFuer(g, kGroesse, Masssystem::InOz);
    EXPECT_EQ(mm.mmJeEinheit, 1);
    EXPECT_EQ(mm.sSchritt, 250);  // etwas über 1200 mm halbe Spannweite
    EXPECT_DOUBLE_EQ(zoll.mmJeEinheit, 25.4);
    EXPECT_DOUBLE_EQ(zoll.sSchritt / 25.4, 10);  // 47,2 in
    EXPECT_DOUBLE_EQ(zoll.sMax / 25.4, 50);
    EXPECT_GE(zoll.sMax, g.verteilungTF.back().y);
    EXPECT_NE(Auftriebsbild(g, kGroesse, 1, '.', Masssystem::InOz), Auftriebsbild(g, kGroesse, 1, '.'));
}
