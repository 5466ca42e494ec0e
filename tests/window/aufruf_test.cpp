// Das Fensterprogramm von außen: Hilfe und Version ohne Bildschirm, deutsch
// oder englisch.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "volle_platte.h"

namespace {

struct Lauf {
    int status = -1;
    QString aus, fehler;
};

// Ohne jede Anzeige: ein Programm, das hier ein Fenster öffnen wollte, bräche
// ab. Seine Einstellungen liest es aus einem leeren Ordner, nicht aus dem
// Heimatordner; sprache setzt LANGUAGE.
Lauf Starte(const QStringList& argumente, const QString& plattform = QString(), const QString& sprache = QString())
{
    static QTemporaryDir einstellungen;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(name);
    if (!plattform.isEmpty())
        env.insert("QT_QPA_PLATFORM", plattform);
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("LANGUAGE", sprache);
    env.insert("XDG_CONFIG_HOME", einstellungen.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(FENSTER_PFAD, argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST(Fensteraufruf, HilfeUndVersionOhneBildschirm)
{
    struct Fall { QStringList argumente; QString anfang; } faelle[] = {
        {{"--help"}, "Aufruf: schwerpunkt [--sprache de|en] [DATEI.GEO]\n"},
        {{"-h"}, "Aufruf: schwerpunkt [--sprache de|en] [DATEI.GEO]\n"},
        {{"MODELL.GEO", "--help"}, "Aufruf: schwerpunkt [--sprache de|en] [DATEI.GEO]\n"},
        {{"-platform", "offscreen", "--version"}, "schwerpunkt, Version " SCHWERPUNKT_VERSION "\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Lauf l = Starte(f.argumente);
        EXPECT_EQ(l.status, 0);
        EXPECT_TRUE(l.aus.startsWith(f.anfang)) << l.aus.toStdString();
        EXPECT_EQ(l.fehler, QString());
    }
    EXPECT_TRUE(Starte({"--help"}).aus.contains("  --version               die Version zeigen\n"));
}

// Die Hilfe in der Sprache der Umgebung oder der Befehlszeile, ganz in ihr:
// englisch ohne deutsches Wort, deutsch unter LANGUAGE=en mit --sprache de
// dieselbe wie ohne.
TEST(Fensteraufruf, HilfeInDerGewaehltenSprache)
{
    const QString deutsch = Starte({"--help"}).aus;
    EXPECT_TRUE(deutsch.contains("  --sprache de|en"));
    EXPECT_TRUE(deutsch.contains("  --language de|en        wie --sprache\n"));
    for (const Lauf& l : {Starte({"--help"}, {}, "en_US"), Starte({"--language", "en", "--help"}),
                          Starte({"--help", "--sprache=en"}, {}, "de_DE")}) {
        EXPECT_EQ(l.status, 0);
        EXPECT_TRUE(l.aus.startsWith("Usage: schwerpunkt [--sprache de|en] [FILE.GEO]\n")) << l.aus.toStdString();
        EXPECT_TRUE(l.aus.contains("  --version               show the version\n")) << l.aus.toStdString();
        for (const char* wort : {"Aufruf", "Fenster", "Geometrie", "Optionen", "Sprache", "zeigen", "Datei"})
            EXPECT_FALSE(l.aus.contains(wort)) << wort << " in " << l.aus.toStdString();
    }
    EXPECT_EQ(Starte({"--sprache", "de", "--help"}, {}, "en").aus, deutsch);
}

// Ein unbekanntes Kürzel meldet das Programm in der Sprache der Umgebung.
TEST(Fensteraufruf, UnbekannteSpracheWirdGemeldet)
{
    const struct {
        QString umgebung, meldung;
    } faelle[] = {
        {"", "schwerpunkt: Unbekannte Sprache „fr“ (--sprache de|en); möglich sind de und en.\n"
             "Hilfe: schwerpunkt --help\n"},
        {"en", "schwerpunkt: Unknown language “fr” (--sprache de|en); use de or en.\nHelp: schwerpunkt --help\n"},
    };
    for (const auto& f : faelle) {
        const Lauf l = Starte({"--sprache", "fr"}, "offscreen", f.umgebung);
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(l.fehler.endsWith(f.meldung)) << l.fehler.toStdString();
        EXPECT_EQ(l.aus, QString());
    }
}

// Was Qt nicht als eigene Option nimmt, ist kein Dateiname.
TEST(Fensteraufruf, UnbekannteOptionWirdDeutschGemeldet)
{
    const Lauf l = Starte({"--foo"}, "offscreen");
    EXPECT_EQ(l.status, 2);
    EXPECT_TRUE(l.fehler.endsWith("schwerpunkt: Unbekannte Option „--foo“.\nHilfe: schwerpunkt --help\n"))
        << l.fehler.toStdString();
    EXPECT_EQ(l.aus, QString());
}

// Eine Grenze der Dateigröße (ulimit -f) beendet das Programm nicht mit
// SIGXFSZ: das Schreiben scheitert mit deutschem Grund, wie ein Speichern im
// Fenster. Die Ausgabe geht in eine Datei im Testordner.
TEST(Fensteraufruf, GroessengrenzeBeendetDasProgrammNicht)
{
    QTemporaryDir ordner;
    const QString ausgabe = ordner.filePath("hilfe.txt");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", ordner.path());
    env.insert("LANGUAGE", "de");
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(ausgabe);
    p.setChildProcessModifier([] { VollePlatte::ImKindprozess(10); });
    p.start(FENSTER_PFAD, {"--help"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError())
                    .startsWith("schwerpunkt: Die Standardausgabe kann nicht geschrieben werden: Die Datei ist zu "
                                "groß.\n"));
    EXPECT_EQ(QFileInfo(ausgabe).size(), 10);
}

// Ohne Anzeige sagt das Fenster auf Deutsch, was fehlt, statt mit Qts
// englischer Meldung abzubrechen; Hilfe und Version gehen weiter.
TEST(Fensteraufruf, OhneBildschirmDeutschMitStatusZwei)
{
    for (const QStringList& argumente : {QStringList{}, QStringList{"MODELL.GEO"}, QStringList{"-platform", "xcb"}}) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        const Lauf l = Starte(argumente, "xcb");
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(l.fehler.contains("schwerpunkt: Das Fenster braucht einen Bildschirm")) << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains("Ohne Bildschirm rechnet schwerpunkt-cli")) << l.fehler.toStdString();
        EXPECT_FALSE(l.fehler.contains("Qt platform plugin")) << l.fehler.toStdString();
        EXPECT_EQ(l.aus, QString());
    }
    const Lauf englisch = Starte({}, "xcb", "en");
    EXPECT_EQ(englisch.status, 2);
    EXPECT_TRUE(englisch.fehler.contains("schwerpunkt: The window needs a screen")) << englisch.fehler.toStdString();
    const Lauf hilfe = Starte({"--version"}, "xcb");
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.startsWith("schwerpunkt, Version "));
}

// Ein falsches Argument der eigenen Optionen meldet das Programm auch ohne
// Anzeige als solches, in der Sprache der Umgebung, und nicht als fehlenden
// Bildschirm.
TEST(Fensteraufruf, FalscheSpracheOhneBildschirm)
{
    const struct {
        QStringList argumente;
        QString umgebung, meldung;
    } faelle[] = {
        {{"--sprache", "fr"}, "",
         "schwerpunkt: Unbekannte Sprache „fr“ (--sprache de|en); möglich sind de und en.\n"
         "Hilfe: schwerpunkt --help\n"},
        {{"MODELL.GEO", "--language=xx"}, "en",
         "schwerpunkt: Unknown language “xx” (--language de|en); use de or en.\nHelp: schwerpunkt --help\n"},
        {{"--sprache"}, "",
         "schwerpunkt: Nach „--sprache“ fehlt der Wert (--sprache de|en).\nHilfe: schwerpunkt --help\n"},
        {{"--sprache"}, "en",
         "schwerpunkt: Missing value after “--sprache” (--sprache de|en).\nHelp: schwerpunkt --help\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Lauf l = Starte(f.argumente, "xcb", f.umgebung);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.fehler, f.meldung);
        EXPECT_EQ(l.aus, QString());
    }
    // Hilfe geht weiter vor: sie braucht die Sprache nicht zu kennen.
    const Lauf hilfe = Starte({"--sprache", "fr", "--help"}, "xcb");
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.startsWith("Aufruf: schwerpunkt [--sprache de|en] [DATEI.GEO]\n"))
        << hilfe.aus.toStdString();
}

// Nach "--" bekommt Qt nichts mehr: "-platform nichtda" dort sind zwei
// Dateinamen, und das Fenster läuft (es meldet, dass es nur eine Datei
// öffnen kann). Nähme Qt sie, endete das Programm sofort, weil es keine
// solche Plattform gibt.
TEST(Fensteraufruf, NachDoppelstrichNurDateien)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    QTemporaryDir einstellungen;
    env.insert("XDG_CONFIG_HOME", einstellungen.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(FENSTER_PFAD, {"-platform", "offscreen", "--", "-platform", "nichtda"});
    ASSERT_TRUE(p.waitForStarted(30000));
    EXPECT_FALSE(p.waitForFinished(3000)) << p.exitCode() << " " << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished(30000);
}
