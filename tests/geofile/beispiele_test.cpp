// Die Beispielgeometrien in beispiele/: genau die Bytes des Schreibers,
// und sie laden und rechnen zu vernünftigen Werten.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../calc/melder_aufzeichnung.h"
#include "calc/berechnung.h"
#include "calc/modellschritte.h"
#include "geo_hilfen.h"
#include "geofile/laden.h"

namespace {

QString BeispielPfad(const char* datei)
{
    return QStringLiteral(QUELLVERZEICHNIS "/beispiele/") + QString::fromLatin1(datei);
}

}  // namespace

TEST(GeoBeispiele, DateienSindGenauDieBytesDesSchreibers)
{
    for (Beispiel& b : AlleBeispiele()) {
        SCOPED_TRACE(b.datei);
        std::string bytes;
        ASSERT_TRUE(GeoBytes(b.name, b.modell, bytes).ok);
        EXPECT_EQ(static_cast<double>(b.modell.DateiTyp), b.code);
        QFile f(BeispielPfad(b.datei));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "fehlt; neu schreiben mit geo_beispiele_erzeugen";
        EXPECT_EQ(f.readAll().toStdString(), bytes) << "neu schreiben mit geo_beispiele_erzeugen";
    }
}

TEST(GeoBeispiele, JedeDateiGehoertZuEinemModell)
{
    QStringList bekannt;
    for (const Beispiel& b : AlleBeispiele())
        bekannt << QString::fromLatin1(b.datei);
    const QStringList vorhanden = QDir(QStringLiteral(QUELLVERZEICHNIS "/beispiele")).entryList({"*.GEO"}, QDir::Files);
    for (const QString& d : vorhanden)
        EXPECT_TRUE(bekannt.contains(d)) << d.toStdString();
    bool codes[6] = {};
    for (const Beispiel& b : AlleBeispiele())
        codes[b.code] = true;
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(codes[c]) << "kein Beispiel für Code " << c;
}

// Laden wie "Geometrie laden", dann "Weiter mit Berechnung" mit 8 %.
TEST(GeoBeispiele, LadenUndRechnenGibtVernuenftigeWerte)
{
    for (const Beispiel& b : AlleBeispiele()) {
        SCOPED_TRACE(b.datei);
        Modell m;
        m.Pi = kPi;
        const DateiErgebnis e = GeometrieEinlesen(BeispielPfad(b.datei), m);
        ASSERT_TRUE(e.ok) << e.fehler;
        std::string name;
        GeometrieUebernehmen(m, name, "8");
        EXPECT_EQ(name, b.name);
        EXPECT_EQ(static_cast<double>(m.DateiTyp), b.code);

        const Flaeche& tf = m.TF;
        const Flaeche& hlw = m.HLW;
        EXPECT_TRUE(tf.B >= 1200 && tf.B <= 3500) << tf.B;
        EXPECT_TRUE(hlw.B >= 400 && hlw.B <= 800) << hlw.B;
        for (float t : {tf.tI, tf.tK1, tf.tK2, tf.tA})
            EXPECT_TRUE(t >= 100 && t <= 300) << t;
        EXPECT_TRUE(0 < tf.sK1 && tf.sK1 <= tf.sK2 && tf.sK2 <= tf.B / 2);
        EXPECT_TRUE(0 < hlw.sK1 && hlw.sK1 <= hlw.B / 2);
        EXPECT_TRUE(m.Gew >= 800 && m.Gew <= 3000);
        EXPECT_TRUE(m.RH >= 600 && m.RH <= 1000);
        EXPECT_TRUE(m.lR >= 900 && m.lR <= 1400);
        EXPECT_TRUE(m.Dmax >= 60 && m.Dmax <= 100);
        EXPECT_TRUE(m.NA >= 200 && m.NA <= 350);

        MelderAufzeichnung melder;
        const Ergebnis r = Berechne(m, "8", melder);
        ASSERT_EQ(r.ende, Ergebnis::Ende::Vollstaendig);
        EXPECT_EQ(melder.piepse, 0);
        EXPECT_FALSE(r.instabil);
        // Schwerpunkt einige Zentimeter hinter der Flügelvorderkante, im Bereich.
        EXPECT_TRUE(m.RSP >= 30 && m.RSP <= 150) << static_cast<double>(m.RSP);
        EXPECT_TRUE(r.xSVorn < m.RSP && m.RSP <= r.xSHinten + 1e-9) << r.xSVorn << ' ' << r.xSHinten;
        EXPECT_TRUE(m.GzuF >= 20 && m.GzuF <= 120) << m.GzuF;
        std::printf("%-14s Code %d  RSP %6.1f mm  Bereich %6.1f..%6.1f  xN %6.1f  GzuF %5.1f p/dm²\n", b.datei,
                    b.code, static_cast<double>(m.RSP), r.xSVorn, r.xSHinten, r.xNGes, static_cast<double>(m.GzuF));
    }
}

// Laden, beim Höhenleitwerk "Rechteck" wählen, speichern: die Datei hält das
// Rechteck, nicht die Spitze des geladenen Doppeltrapezes (90 mm, 35 mm).
TEST(GeoBeispiele, LeitwerkAlsRechteckGespeichert)
{
    Modell m;
    std::string name;
    ASSERT_TRUE(GeometrieEinlesen(BeispielPfad("SEGLER4.GEO"), m).ok);
    GeometrieUebernehmen(m, name, "8");
    HLWMaskeModell(m, 0);
    QTemporaryDir dir;
    const QString pfad = dir.filePath("RECHTECK.GEO");
    ASSERT_TRUE(DateiSchreiben(pfad, name, m).ok);
    EXPECT_EQ(m.HLW.tA, 90.0f);  // das Modell bleibt, wie es ist
    EXPECT_EQ(m.HLW.xA, 35.0f);

    Modell z;
    ASSERT_TRUE(GeometrieEinlesen(pfad, z).ok);
    EXPECT_EQ(z.Dateifeld[25], "HLW-Tiefe außen");
    EXPECT_EQ(z.Dateifeld[26], "150 ");
    EXPECT_EQ(z.Dateifeld[27], "HLW-Pfeilung außen");
    EXPECT_EQ(z.Dateifeld[28], "0 ");
    std::string nameZ;
    GeometrieUebernehmen(z, nameZ, "8");
    EXPECT_EQ(z.DateiTypHLW, 1);
    EXPECT_EQ(z.HLW.tA, 150.0f);
    EXPECT_EQ(z.HLW.xA, 0.0f);
}

// Nach einer längeren Datei leert das Laden einer kurzen alle Einträge über
// ihr Ende hinaus; was dort fehlt, wird 0.
TEST(GeoBeispiele, KurzeDateiNachLangerLeertDenRest)
{
    Modell m;
    ASSERT_TRUE(GeometrieEinlesen(BeispielPfad("SEGLER5.GEO"), m).ok);
    ASSERT_EQ(m.Dateifeld[52], "1350 ");
    std::string name;
    GeometrieUebernehmen(m, name, "8");

    QTemporaryDir dir;
    const QString kurz = dir.filePath("KURZ.GEO");
    {
        QFile f(kurz);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ModellNr ,\r\nModellName ,Kurz\r\nSpannweite , 1000\r\nFl\xFCgelTyp , 1 \r\n");
    }
    ASSERT_TRUE(GeometrieEinlesen(kurz, m).ok);
    const std::vector<std::string> anfang = {"ModellNr ", "", "ModellName ", "Kurz", "Spannweite ", "1000",
                                             "FlügelTyp ", "1 "};
    for (std::size_t i = 1; i < m.Dateifeld.size(); ++i)
        EXPECT_EQ(m.Dateifeld[i], i <= anfang.size() ? anfang[i - 1] : std::string()) << "Eintrag " << i;

    GeometrieUebernehmen(m, name, "8");
    EXPECT_EQ(name, "Kurz");
    EXPECT_EQ(m.TF.B, 1000.0f);
    for (float wert : {m.TF.tI, m.TF.tA, m.TF.xA, m.HLW.B, m.HLW.tI, m.HLW.tA, m.HLW.xA})
        EXPECT_EQ(wert, 0.0f);
    for (double wert : {double(m.Gew), double(m.RH), double(m.Dmax), double(m.NA), double(m.lR)})
        EXPECT_EQ(wert, 0.0);
}
