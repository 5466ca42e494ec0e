// Jede Ausgabe der Kommandozeile bei vollem Datenträger: nie Rückgabewert 0,
// nie eine beschädigte alte Datei, immer eine deutsche Meldung mit Grund.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cli_hilfen.h"

namespace {

QString Beispiel(const QTemporaryDir& dir)
{
    const QString pfad = dir.filePath("MUE28.GEO");
    EXPECT_TRUE(QFile::copy(QUELLVERZEICHNIS "/beispiele/MUE28.GEO", pfad));
    return pfad;
}

}  // namespace

TEST(KommandozeileAusgaben, VollerDatentraegerLaesstAlteDateiStehen)
{
    struct Fall { const char* option; const char* datei; } faelle[] = {
        {"--speichern", "ALT.GEO"},
        {"--avl", "alt.avl"},
        {"--bild", "alt.png"},
        {"--bild", "alt.svg"},
        {"--bild", "alt.pdf"},
        {"--datenblatt", "alt.pdf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        QTemporaryDir dir;
        const QString geo = Beispiel(dir);
        const QString ziel = dir.filePath(f.datei);
        const Dateistand alt = AlteDateiAnlegen(ziel, QByteArray(4000, 'a'));
        const QStringList vorher = DateienIn(dir.path());

        Startweise voll;
        voll.dateigrenze = 200;
        const Lauf l = StarteWie({f.option, ziel, geo}, voll);
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(QString::fromUtf8(l.fehler).contains(
            "„" + ziel + "“ kann nicht geschrieben werden: Die Datei ist zu groß"))
            << l.fehler.constData();
        EXPECT_EQ(Dateistand::Von(ziel), alt);
        EXPECT_EQ(DateienIn(dir.path()), vorher);

        // Mit Platz gelingt derselbe Aufruf und behält die Rechte der alten Datei.
        const Lauf gut = Starte({f.option, ziel, geo});
        EXPECT_EQ(gut.status, 0) << gut.fehler.constData();
        const Dateistand neu = Dateistand::Von(ziel);
        EXPECT_NE(neu.inhalt, alt.inhalt);
        EXPECT_EQ(neu.rechte, alt.rechte);
    }
}

// Was auf der Standardausgabe nicht ankommt, ist verloren: Rückgabewert 2
// und der Grund auf der Fehlerausgabe. Der volle Datenträger ist eine Datei
// im Testordner unter einer Größengrenze, kein Gerät des Rechners.
TEST(KommandozeileAusgaben, VolleStandardausgabe)
{
    QTemporaryDir dir;
    const QString geo = Beispiel(dir);
    struct Fall { const char* name; QStringList argumente; rlim_t grenze; } faelle[] = {
        {"Tabelle", {geo}, 100},
        {"JSON", {"--json", geo}, 100},
        {"Hilfe", {"--help"}, 0},
        {"zwei Dateien", {"--json", geo, geo}, 100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Startweise weise;
        weise.ausgabe = dir.filePath(QString::fromUtf8(f.name) + ".txt");
        weise.dateigrenze = f.grenze;
        const Lauf l = StarteWie(f.argumente, weise);
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(QString::fromUtf8(l.fehler).contains(
            QStringLiteral("Die Standardausgabe kann nicht geschrieben werden: Die Datei ist zu groß.")))
            << l.fehler.constData();
        EXPECT_EQ(QFileInfo(weise.ausgabe).size(), static_cast<qint64>(f.grenze));
    }
}
