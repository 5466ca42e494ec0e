// Die Prüfung eines Ausgabenamens vor dem Schreiben: dieselben Gründe wie
// der Schreiber, und sie legt nichts an.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "englisch.h"
#include "system/pfad.h"
#include "system/schreibziel.h"
#include "system/sicherschreiben.h"
#include "volle_platte.h"

namespace {

// Für jedes Ziel: was die Prüfung sagt, ist, was der Schreiber sagt, in der
// Sprache des Programms.
void WieDerSchreiber(const QString& pfad, const char* grund)
{
    // Every case runs through this one helper, so the trace is what tells a failure for one path
    // from a failure for another.
    SCOPED_TRACE(pfad.toStdString());
    const Dateiart art = Dateiart::Bilddatei;
    // The check has to come before the writer runs, so that its answer cannot rest on anything the
    // writer did to the folder.
    const DateiErgebnis vorher = SchreibzielPruefen(pfad, art);
    EXPECT_FALSE(vorher.ok);
    // The messages show the display form of the path: a lone byte E4, as in "Gl\xe4ser.png",
    // appears there as U+FFFD.
    const std::string anzeige = PfadAlsText(pfad).toStdString();
    if (AktuelleSprache() == Sprache::Englisch) {
        EXPECT_EQ(vorher.fehler, "The image file “" + anzeige + "” cannot be written: " + grund + ".");
        EXPECT_EQ(DeutschesIn(QString::fromStdString(vorher.fehler), kDeutschDateien, {PfadAlsText(pfad)}), "");
    } else {
        EXPECT_EQ(vorher.fehler, "Die Bilddatei „" + anzeige + "“ kann nicht geschrieben werden: " + grund + ".");
    }
    // This really calls the writer on the same target, so a reason reworded on one side only fails
    // here.
    EXPECT_EQ(vorher.fehler, SicherSchreiben(pfad, QByteArrayView("inhalt"), art).fehler);
}

}  // namespace

TEST(SchreibzielPruefen, NenntDieGruendeDesSchreibers)
{
    QTemporaryDir ordner;
    // Opening for writing creates the empty file; the temporary QFile closes it again at the end
    // of the statement.
    QFile(ordner.filePath("datei")).open(QIODevice::WriteOnly);
    QDir(ordner.path()).mkdir("ordner.png");
    // Ein Gerät im eigenen Ordner: eine Pipe, in die nie geschrieben wird.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ordner.filePath("pipe.png")).constData(), 0600), 0);
    // The link leads to a folder and expects the folder's reason, so what counts is what it points
    // to, not the link itself.
    ASSERT_TRUE(QFile::link(ordner.filePath("ordner.png"), ordner.filePath("verweis.png")));
    // The long name comes to 304 bytes, over the Linux limit of 255 for a single name. The last
    // path is built from bytes because a plain QString literal cannot hold a lone E4.
    struct Fall { QString pfad; const char* grund; const char* englisch; } faelle[] = {
        {ordner.filePath("datei/x.png"), "Ein Teil des Pfades ist kein Ordner", "A part of the path is not a directory"},
        {ordner.filePath("ordner.png"), "Unter diesem Namen gibt es bereits einen Ordner",
         "A directory of this name already exists"},
        {ordner.filePath("verweis.png"), "Unter diesem Namen gibt es bereits einen Ordner",
         "A directory of this name already exists"},
        {ordner.filePath("fehlt/x.png"), "Datei oder Ordner nicht gefunden", "No such file or directory"},
        {ordner.filePath("fehlt/tiefer/x.png"), "Datei oder Ordner nicht gefunden", "No such file or directory"},
        {ordner.filePath(QString(300, u'l') + ".png"), "Der Dateiname ist zu lang", "The file name is too long"},
        {ordner.filePath("pipe.png"), "Das ist keine normale Datei (sondern z. B. ein Gerät)",
         "This is not a regular file (but, for example, a device)"},
        {PfadAusBytes(QFile::encodeName(ordner.path()) + "/Gl\xe4ser.png"),
         "Der Name enthält Bytes, die kein gültiges UTF-8 sind; bitte einen anderen Namen wählen",
         "The name contains bytes that are not valid UTF-8; please choose another name"},
    };
    for (const Fall& f : faelle)
        WieDerSchreiber(f.pfad, f.grund);
    // Without a path there is nothing to quote, so a sentence of its own is expected.
    EXPECT_EQ(SchreibzielPruefen(QString()).fehler, "Es ist keine Datei zum Schreiben angegeben.");
    {
        AufEnglisch englisch;
        // The second pass relies on the first having created nothing: if "fehlt" existed by now,
        // its two cases would no longer give the same reason.
        for (const Fall& f : faelle)
            WieDerSchreiber(f.pfad, f.englisch);
        EXPECT_EQ(SchreibzielPruefen(QString()).fehler, "No file to write was given.");
    }
    // The writer ran on all these targets too, so the list also rules out leftovers from it. The
    // folder and the link to it do not count as files here.
    EXPECT_EQ(DateienIn(ordner.path()), (QStringList{"datei", "pipe.png"}));
}

TEST(SchreibzielPruefen, BrauchbareZieleBleibenUnberuehrt)
{
    QTemporaryDir ordner;
    const QString alt = ordner.filePath("alt.png");
    const Dateistand stand = AlteDateiAnlegen(alt, "alt");
    QDir(ordner.path()).mkdir("sub");
    // An existing file, a new name, a detour through "..", and a new name in a subfolder; "sub"
    // must exist for the detour to resolve.
    for (const QString& pfad : {alt, ordner.filePath("neu.png"), ordner.filePath("sub/../neu.png"),
                                ordner.filePath("sub/neu.png")}) {
        const DateiErgebnis e = SchreibzielPruefen(pfad);
        EXPECT_TRUE(e.ok) << e.fehler;
    }
    EXPECT_EQ(Dateistand::Von(alt), stand);
    // "neu.png" was accepted twice, yet must not exist afterwards.
    EXPECT_EQ(DateienIn(ordner.path()), QStringList{"alt.png"});
    EXPECT_TRUE(QDir(ordner.filePath("sub")).isEmpty());
}

// Rechte gelten für root nicht; dann läuft dieser Fall als nobody (CMake).
TEST(SchreibzielPruefen, OhneBerechtigung)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "als root gelten Ordner- und Dateirechte nicht";
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir("nurlesen");
    const QString nurlesen = ordner.filePath("nurlesen");
    const QString gesperrt = ordner.filePath("gesperrt.png");
    AlteDateiAnlegen(gesperrt, "alt");
    // The surrounding folder stays writable, so only the file's own missing write permission can
    // be the reason for the refusal.
    QFile::setPermissions(gesperrt, QFileDevice::ReadOwner);
    // The execute bit stays so that names inside can still be looked up; what fails is creating a
    // file, not reaching the folder.
    QFile::setPermissions(nurlesen, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    WieDerSchreiber(nurlesen + "/neu.png", "Keine Berechtigung");
    WieDerSchreiber(gesperrt, "Keine Berechtigung");
    // Write permission returns so that QTemporaryDir could also delete anything that had ended up
    // inside.
    QFile::setPermissions(nurlesen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Dateistand::Von(gesperrt).inhalt, "alt");
}
