// Die Kommandozeile in beiden Sprachen und allen drei Maßsystemen, von
// außen: welche Sprache Aufruf und Umgebung wählen, die englischen Texte,
// das JSON-Objekt, das von beidem nicht abhängt.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_hilfen.h"
#include "englisch.h"

namespace {

const QString kHilfeDe = "Hilfe: schwerpunkt-cli --help\n";
const QString kHilfeEn = "Help: schwerpunkt-cli --help\n";

// Wörter, die in keiner englischen Ausgabe stehen dürfen: zu denen der
// Grundliste die der Hilfe und der Meldungen dieses Programms.
const Deutschliste kDeutschKommandozeile = {
    {"Höhenleitwerk", "Aufruf", "Optionen", "Rückgabewert", "Hilfe", "Datei", "nur mit", "erwartet", "erhalten",
     "angegeben", "Einheiten", "Sprache", "Zoll", "Unzen", "Vorgabe", "Wägung", "Waage"},
    {}};

// Die deutschen Wörter in text; die Namen der Optionen ("--einheiten")
// sind keine Texte und bleiben.
std::string DeutscheWoerterIn(QString text)
{
    text.remove(QRegularExpression("--[a-z][a-z-]*"));
    return DeutschesIn(text, kDeutschKommandozeile);
}

QString Beispiel(const char* name)
{
    return QStringLiteral(QUELLVERZEICHNIS "/beispiele/") + QLatin1String(name);
}

}  // namespace

// --sprache vor der Umgebung; sonst die erste nicht leere der Variablen
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Erkennbar an der ersten Zeile der
// Hilfe und an einer Meldung des Aufrufs.
TEST(KommandozeileSprache, FolgtAufrufUndUmgebung)
{
    using Umgebung = QList<QPair<QString, QString>>;
    struct Fall { QStringList argumente; Umgebung umgebung; bool englisch; } faelle[] = {
        {{}, {}, false},  // LC_ALL=C.UTF-8
        {{}, {{"LC_ALL", "POSIX"}}, false},
        {{}, {{"LANGUAGE", "en"}}, true},
        {{}, {{"LANGUAGE", "en_US:de"}}, true},
        {{}, {{"LANGUAGE", "de_AT:en"}}, false},
        {{}, {{"LC_ALL", "en_GB.UTF-8"}}, true},
        {{}, {{"LC_ALL", "de_DE.UTF-8"}}, false},
        {{}, {{"LC_ALL", "fr_FR.UTF-8"}}, true},
        {{}, {{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, true},
        {{}, {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}, false},
        {{}, {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, true},
        {{}, {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}}, false},
        {{"--sprache", "de"}, {{"LANGUAGE", "en"}}, false},
        {{"--language=de"}, {{"LC_ALL", "en_US.UTF-8"}}, false},
        {{"--sprache=en"}, {}, true},
        {{"--language", "en"}, {{"LC_ALL", "de_DE.UTF-8"}}, true},
        // Ein falscher Wert wählt keine Sprache: die Umgebung gilt.
        {{"--sprache", "fr"}, {{"LANGUAGE", "en"}}, true},
        {{"--sprache", "fr"}, {}, false},
        // Nach "--" ist alles ein Dateiname.
        {{"--", "--sprache", "en"}, {}, false},
    };
    for (const Fall& f : faelle) {
        QString beschreibung = f.argumente.join(' ');
        for (const auto& [name, wert] : f.umgebung)
            beschreibung += " " + name + "=" + wert;
        SCOPED_TRACE(beschreibung.toStdString());
        const Lauf hilfe = Starte(QStringList{"--help"} + f.argumente, f.umgebung);
        EXPECT_EQ(hilfe.status, f.argumente.contains("fr") ? 2 : 0);
        if (hilfe.status == 0) {
            EXPECT_TRUE(hilfe.aus.startsWith(f.englisch ? "Usage: schwerpunkt-cli [" : "Aufruf: schwerpunkt-cli ["))
                << hilfe.aus.left(40).constData();
        }
        if (f.argumente.contains("--"))
            continue;
        // Ohne Datei (oder mit einem falschen Wert) ein falscher Aufruf, in derselben Sprache.
        const Lauf ohne = Starte(f.argumente, f.umgebung);
        EXPECT_EQ(ohne.status, 2);
        EXPECT_TRUE(ohne.aus.isEmpty());
        EXPECT_TRUE(QString::fromUtf8(ohne.fehler).endsWith(f.englisch ? kHilfeEn : kHilfeDe))
            << ohne.fehler.constData();
    }
}

// Jede Meldung des Aufrufs auf Englisch, auch wenn --sprache erst hinter
// dem Fehler steht; die Platzhalter gefüllt, die Optionen unübersetzt.
TEST(KommandozeileSprache, FalscherAufrufWirdEnglischGemeldet)
{
    QTemporaryDir dir;
    const QString gut = GeoDatei(dir, "GUT.GEO", NurFluegel());
    const QString a = dir.filePath("a.png"), b = dir.filePath("b.png");
    const QString kStab = "--stab expects a percentage between -1000 and 1000, e.g. 8 or 12.5 (got ";
    struct Fall { QStringList argumente; QString meldung; } faelle[] = {
        {{}, "No geometry file given.\n" + kHilfeEn},
        {{"--stab", "abc", gut}, kStab + "“abc”).\n" + kHilfeEn},
        {{"--stab=1000", gut}, kStab + "“1000”).\n" + kHilfeEn},
        {{"--sprache", "fr", gut}, "--sprache expects one of these values: de, en (got “fr”).\n" + kHilfeEn},
        {{"--einheiten", "inch", gut},
         "--einheiten expects one of these values: mm-p, mm-g, in-oz (got “inch”).\n" + kHilfeEn},
        {{"--units=in_oz", gut},
         "--einheiten expects one of these values: mm-p, mm-g, in-oz (got “in_oz”).\n" + kHilfeEn},
        {{"--bild", a, "--bild", b, gut},
         "--bild is given more than once (first “" + a + "”, then “" + b + "”); please give it only once.\n"},
        {{"--einheiten", "mm-p", "--units", "in-oz", gut},
         "--einheiten is given more than once (first “mm-p”, then “in-oz”); please give it only once.\n"},
        {{"--speichern", dir.filePath("X.GEO"), gut, gut},
         "--speichern works only with exactly one input file (given: 2).\n"},
        {{"--datenblatt", dir.filePath("x.pdf"), gut, gut},
         "--datenblatt works only with exactly one input file (given: 2).\n"},
        {{"--ersatz", gut}, "--ersatz works only together with --bild.\n"},
        {{"--hlw-hoehe", "10", gut}, "--hlw-hoehe works only together with --vlm.\n"},
        {{"--akku", "100", gut}, "--akku works only together with --waage.\n"},
        {{"--datenblatt", a, gut}, "The data sheet is a PDF: " + a + " needs the extension .pdf.\n"},
    };
    for (const Fall& f : faelle) {
        for (const QStringList& sprache : {QStringList{"--sprache", "en"}, QStringList{"--language=en"}}) {
            // Die Sprache steht hinter allem, was scheitert.
            SCOPED_TRACE((f.argumente + sprache).join(' ').toStdString());
            const Lauf l = Starte(f.argumente + sprache);
            EXPECT_EQ(l.status, 2);
            EXPECT_EQ(QString::fromUtf8(l.fehler), "schwerpunkt-cli: " + f.meldung);
            EXPECT_TRUE(l.aus.isEmpty());
        }
        // Ebenso nach der Umgebung.
        const Lauf l = Starte(f.argumente, {{"LANGUAGE", "en_GB"}});
        EXPECT_EQ(QString::fromUtf8(l.fehler), "schwerpunkt-cli: " + f.meldung);
    }
    // Zwei Ausgaben auf eine Datei; den Pfad zeigt die Meldung, wie die
    // Dateimeldungen es tun.
    const Lauf zugleich = Starte({"--sprache", "en", "--avl", gut, gut});
    EXPECT_EQ(zugleich.status, 2);
    EXPECT_TRUE(zugleich.fehler.contains("The output file "));
    EXPECT_TRUE(zugleich.fehler.contains(" of --avl is also the input file; please choose a name of its own."))
        << zugleich.fehler.constData();
    const Lauf beide = Starte({"--sprache", "en", "--avl", a, "--bild", a, gut});
    EXPECT_TRUE(beide.fehler.contains(" of --bild is also the output file of --avl; please choose a name of its own."))
        << beide.fehler.constData();
}

// Was nach einer abgebrochenen Rechnung nicht entsteht, sagt das Programm
// auch auf Englisch.
TEST(KommandozeileSprache, MeldungenNachAbgebrochenerRechnungEnglisch)
{
    QTemporaryDir dir;
    const QString pfad = GeoDatei(dir, "NULL.GEO", OhneFlaeche(NurFluegel()));
    const Lauf l =
        Starte({"--sprache", "en", "--json", "--avl", dir.filePath("x.avl"), "--waage", "0:400,50:600", pfad});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(QString::fromUtf8(l.fehler),
              "schwerpunkt-cli: No weighing: the calculation ended with an error message (see the results); the "
              "wanted CG is missing.\n"
              "schwerpunkt-cli: No AVL file written: the calculation ended with an error message (see the results); "
              "reference chord and CG are missing.\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.avl")));
}

// Die Hilfe nennt die neuen Optionen mit ihren Werten und Zweitnamen, in
// beiden Sprachen; die englische ohne ein deutsches Wort, beide in 80 Spalten.
TEST(KommandozeileSprache, HilfeNenntSpracheUndEinheitenInBeidenSprachen)
{
    for (const char* sprache : {"de", "en"}) {
        SCOPED_TRACE(sprache);
        const Lauf l = Starte({"--help", "--sprache", sprache});
        ASSERT_EQ(l.status, 0);
        const QString text = QString::fromUtf8(l.aus);
        for (const char* teil : {"[--einheiten mm-p|mm-g|in-oz]", "[--sprache de|en]",
                                 "  --einheiten mm-p|mm-g|in-oz\n", "  --sprache de|en ", "--units", "--language"})
            EXPECT_TRUE(text.contains(teil)) << teil;
        const QStringList zeilen = text.split('\n');
        for (qsizetype i = 1; i < zeilen.size(); ++i)
            EXPECT_LE(zeilen[i].size(), 79) << zeilen[i].toStdString();
        if (QByteArray(sprache) == "en") {
            EXPECT_EQ(DeutscheWoerterIn(text), "") << l.aus.constData();
            for (const char* teil : {"Usage: schwerpunkt-cli [--stab PERCENT]", " FILE.GEO ...\n", "Options:\n",
                                     "Exit status:\n"})
                EXPECT_TRUE(text.contains(teil)) << teil;
            // Sätze über Zeilen hinweg.
            for (const char* teil : {"(default 8,", "; also --units", "; also --language"})
                EXPECT_TRUE(text.simplified().contains(teil)) << teil;
        }
    }
}

// Skripte lesen das JSON-Objekt: seine Schlüssel und werte hängen weder
// von der Sprache noch von den Einheiten ab.
TEST(KommandozeileSprache, JsonWerteUnabhaengigVonSpracheUndEinheiten)
{
    const QJsonObject vorgabe = QJsonDocument::fromJson(Starte({"--json", Beispiel("MUE28.GEO")}).aus).object();
    ASSERT_FALSE(vorgabe.isEmpty());
    for (const char* sprache : {"de", "en"})
        for (const char* einheiten : {"mm-p", "mm-g", "in-oz"}) {
            SCOPED_TRACE(std::string(sprache) + " " + einheiten);
            const Lauf l = Starte({"--json", "--sprache", sprache, "--einheiten", einheiten, Beispiel("MUE28.GEO")});
            ASSERT_EQ(l.status, 0) << l.fehler.constData();
            const QJsonObject o = QJsonDocument::fromJson(l.aus).object();
            EXPECT_EQ(o["werte"], vorgabe["werte"]);
            EXPECT_EQ(o["kenngroessen"], vorgabe["kenngroessen"]);
            EXPECT_EQ(o["felder"].toObject().keys(), vorgabe["felder"].toObject().keys());
            QStringList schluessel = o.keys(), vorgabeSchluessel = vorgabe.keys();
            schluessel.removeAll("einheiten");
            vorgabeSchluessel.removeAll("einheiten");
            EXPECT_EQ(schluessel, vorgabeSchluessel);
        }
}

// Eine englische Tabelle in Zoll und Unzen, ohne ein deutsches Wort.
TEST(KommandozeileSprache, EnglischeTabelleInZollUndUnzen)
{
    for (const char* name : {"MUE28.GEO", "SEGLER4.GEO", "TRAINER.GEO", "DREIFACH.GEO"}) {
        SCOPED_TRACE(name);
        const Lauf l = Starte({"--sprache", "en", "--einheiten", "in-oz", Beispiel(name)});
        EXPECT_EQ(l.status, 0) << l.fehler.constData();
        const QString text = QString::fromUtf8(l.aus);
        EXPECT_EQ(DeutscheWoerterIn(text.section('\n', 2)), "") << l.aus.constData();
        EXPECT_TRUE(text.contains(QRegularExpression(R"(\sin\s)"))) << l.aus.constData();
        EXPECT_TRUE(text.contains(QRegularExpression(R"(\soz/ft²)"))) << l.aus.constData();
        EXPECT_FALSE(text.contains(QRegularExpression(R"(\smm\s)"))) << l.aus.constData();
        EXPECT_FALSE(text.contains(QRegularExpression(R"(\sp/dm²)"))) << l.aus.constData();

        const Lauf json = Starte({"--json", "--sprache", "en", "--einheiten", "in-oz", Beispiel(name)});
        EXPECT_EQ(QJsonDocument::fromJson(json.aus).object()["einheiten"].toString(), "in-oz");
    }
}
