// Ob zwei Pfade dieselbe Datei meinen: die Prüfung, die verhindert, dass
// eine Ausgabe die Eingabe oder eine andere Ausgabe überschreibt.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli/auftrag.h"

TEST(GleicheDatei, UeberVerknuepfungenLinksUndNochFehlendeDateien)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.GEO");
    QFile(a).open(QIODevice::WriteOnly);
    QFile(dir.filePath("b.GEO")).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("sub");
    ASSERT_TRUE(QFile::link(a, dir.filePath("verknuepft.GEO")));
    ASSERT_TRUE(QFile::link(dir.filePath("sub"), dir.filePath("ordnerlink")));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(dir.filePath("hart.GEO")).constData()), 0);
    struct Fall { QString x, y; bool gleich; } faelle[] = {
        {a, a, true},
        {a, dir.filePath("sub/../a.GEO"), true},
        {a, dir.filePath("verknuepft.GEO"), true},
        {a, dir.filePath("hart.GEO"), true},
        {a, dir.filePath("b.GEO"), false},
        {a, dir.filePath("neu.GEO"), false},
        {dir.filePath("neu.png"), dir.filePath("sub/../neu.png"), true},
        {dir.filePath("sub/neu.png"), dir.filePath("ordnerlink/neu.png"), true},
        {dir.filePath("neu.png"), dir.filePath("neu.PNG"), false},
        {dir.filePath("fehlt/neu.png"), dir.filePath("fehlt/./neu.png"), true},
        {dir.filePath("neu.png"), dir.filePath("sub/neu.png"), false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(GleicheDatei(f.x, f.y), f.gleich) << f.x.toStdString() << " / " << f.y.toStdString();
        EXPECT_EQ(GleicheDatei(f.y, f.x), f.gleich) << f.y.toStdString() << " / " << f.x.toStdString();
    }
}

// Ohne --stab rechnet die Kommandozeile mit dem Maß, mit dem das Feld des
// Fensters beginnt, und die Hilfe nennt dasselbe.
TEST(Auftrag, VorgabeDesStabilitaetsmassesWieImFenster)
{
    const Aufruf a = AufrufLesen({QStringLiteral("MODELL.GEO")});
    ASSERT_EQ(a.art, Aufruf::Art::Rechnen) << a.fehler.toStdString();
    EXPECT_EQ(a.auftrag.stab, kVorgabeStabilitaetsmass);
    EXPECT_TRUE(HilfeText().contains(QStringLiteral("(Vorgabe %1,").arg(QLatin1String(kVorgabeStabilitaetsmass))));
}
