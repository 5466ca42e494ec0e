// Ob zwei Pfade dieselbe Datei meinen: die Prüfung, die verhindert, dass
// eine Ausgabe die Eingabe oder eine andere Ausgabe überschreibt.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cli/auftrag.h"
#include "model/masssystem.h"
#include "englisch.h"
#include "system/sprache.h"

namespace {

}  // namespace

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

// --sprache und --einheiten, auch unter ihren Zweitnamen, landen im Auftrag;
// die Sprache lässt sich schon vor dem Lesen des ganzen Aufrufs finden.
TEST(Auftrag, SpracheUndEinheitenAusDemAufruf)
{
    struct Fall {
        QStringList argumente;
        std::optional<Sprache> sprache;  // im Auftrag und vorab
        Masssystem masssystem;
    } faelle[] = {
        {{"M.GEO"}, std::nullopt, Masssystem::MmP},
        {{"--sprache", "en", "M.GEO"}, Sprache::Englisch, Masssystem::MmP},
        {{"M.GEO", "--language=de"}, Sprache::Deutsch, Masssystem::MmP},
        {{"--einheiten=in-oz", "--sprache=en", "M.GEO"}, Sprache::Englisch, Masssystem::InOz},
        {{"--units", "mm-g", "M.GEO"}, std::nullopt, Masssystem::MmG},
        {{"-sprache", "en", "-units=in-oz", "M.GEO"}, Sprache::Englisch, Masssystem::InOz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Aufruf a = AufrufLesen(f.argumente);
        ASSERT_EQ(a.art, Aufruf::Art::Rechnen) << a.fehler.toStdString();
        EXPECT_EQ(a.auftrag.sprache, f.sprache);
        EXPECT_EQ(a.auftrag.masssystem, f.masssystem);
        EXPECT_EQ(SpracheDesAufrufs(f.argumente), f.sprache);
    }

    // Vorab zählt nur ein gültiger Wert vor "--"; ein Fehler davor hält
    // die Suche nicht auf, denn auch er soll in der verlangten Sprache stehen.
    struct Vorab { QStringList argumente; std::optional<Sprache> sprache; } vorab[] = {
        {{"--sprache", "fr", "M.GEO"}, std::nullopt},
        {{"--sprache"}, std::nullopt},
        {{"--", "--sprache", "en"}, std::nullopt},
        {{"--json=ja", "--unbekannt", "--sprache", "en"}, Sprache::Englisch},
        {{"--stab", "abc", "--language", "en"}, Sprache::Englisch},
        {{"--sprache", "fr", "--language", "en"}, Sprache::Englisch},
    };
    for (const Vorab& v : vorab) {
        SCOPED_TRACE(v.argumente.join(' ').toStdString());
        EXPECT_EQ(SpracheDesAufrufs(v.argumente), v.sprache);
    }
}

// Jedes Maßsystem der Tabelle ist unter seinem Schlüssel wählbar, und die
// Hilfe nennt jeden Schlüssel: ein neues System braucht keine zweite Liste.
TEST(Auftrag, JedesMasssystemDerTabelleIstWaehlbar)
{
    const QString hilfe = HilfeText();
    for (const Masssystemdaten& d : kMasssysteme) {
        SCOPED_TRACE(d.schluessel);
        for (const char* option : {"--einheiten", "--units"}) {
            const Aufruf a = AufrufLesen({QLatin1String(option), QLatin1String(d.schluessel), "M.GEO"});
            ASSERT_EQ(a.art, Aufruf::Art::Rechnen) << a.fehler.toStdString();
            EXPECT_EQ(a.auftrag.masssystem, d.art);
        }
        EXPECT_TRUE(hilfe.contains(QLatin1String(d.schluessel)));
        const Aufruf falsch = AufrufLesen({"--einheiten", QString::fromLatin1(d.schluessel).toUpper(), "M.GEO"});
        EXPECT_EQ(falsch.art, Aufruf::Art::Fehler);
        EXPECT_TRUE(falsch.fehler.contains(QLatin1String(d.schluessel))) << falsch.fehler.toStdString();
    }
}

// Die Hilfe folgt der eingerichteten Sprache, ganz und bei jedem Aufruf neu;
// danach ist die deutsche wieder dieselbe wie vorher.
TEST(Auftrag, HilfeInDerEingerichtetenSprache)
{
    const QString deutsch = HilfeText();
    {
        const AufEnglisch englisch;
        const QString hilfe = HilfeText();
        EXPECT_TRUE(hilfe.startsWith("Usage: schwerpunkt-cli [--stab PERCENT] [--json]"));
        const Deutschliste hilfeworte = {{"Aufruf", "Optionen", "Vorgabe", "nur mit", "DATEI", "AUSGABE", "MASSE"}, {}};
        EXPECT_EQ(DeutschesIn(hilfe, hilfeworte), "") << hilfe.toStdString();
        // Auch keine deutschen Kürzel; die Namen der Optionen bleiben.
        EXPECT_EQ(DeutscheKuerzelIn(hilfe.toStdString()), std::vector<std::string>{});
        const Aufruf fehler = AufrufLesen({"--einheiten", "x", "M.GEO"});
        EXPECT_EQ(fehler.fehler, "--einheiten expects one of these values: mm-p, mm-g, in-oz (got “x”).");
    }
    EXPECT_EQ(HilfeText(), deutsch);
    EXPECT_TRUE(deutsch.startsWith("Aufruf: schwerpunkt-cli [--stab PROZENT] [--json]"));
}
