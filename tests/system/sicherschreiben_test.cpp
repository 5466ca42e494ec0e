// Der eine Schreibweg: ersetzt ganz oder gar nicht, behält die Rechte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "system/sicherschreiben.h"
#include "volle_platte.h"

namespace {

QByteArrayView Ansicht(const QByteArray& b) { return QByteArrayView(b); }

}  // namespace

TEST(SicherSchreiben, ErsetztUndBehaeltRechte)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("bild.png");
    const Dateistand alt = AlteDateiAnlegen(pfad, QByteArray(5000, 'a'));
    const QByteArray neu(70000, 'n');  // größer als Qts Schreibpuffer
    const DateiErgebnis e = SicherSchreiben(pfad, Ansicht(neu), QStringLiteral("Bilddatei"));
    ASSERT_TRUE(e.ok) << e.fehler;
    const Dateistand jetzt = Dateistand::Von(pfad);
    EXPECT_EQ(jetzt.inhalt, neu);
    EXPECT_EQ(jetzt.rechte, alt.rechte);
    EXPECT_EQ(DateienIn(ordner.path()), QStringList{"bild.png"});

    const QString frisch = ordner.filePath("neu.avl");
    ASSERT_TRUE(SicherSchreiben(frisch, QByteArrayView("x\n")).ok);
    EXPECT_EQ(Dateistand::Von(frisch).inhalt, "x\n");
    ASSERT_TRUE(SicherSchreiben(frisch, QByteArrayView()).ok);
    EXPECT_EQ(Dateistand::Von(frisch).inhalt, "");
}

// Ein voller Datenträger mitten im Schreiben, beim Leeren des Puffers oder
// beim ersten Block: die alte Datei bleibt ganz, samt Rechten, und keine
// Nachbardatei bleibt liegen.
TEST(SicherSchreiben, VollerDatentraegerBehaeltAlteDatei)
{
    struct Fall { qsizetype groesse; rlim_t grenze; } faelle[] = {
        {3000, 100},         // im Puffer, scheitert beim Leeren
        {1 << 20, 1 << 16},  // scheitert schon beim Schreiben
        {10, 0},             // nicht einmal ein Byte
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.groesse << " Bytes, Grenze " << f.grenze);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("ALT.pdf");
        const Dateistand alt = AlteDateiAnlegen(pfad, QByteArray(2000, 'a'));
        DateiErgebnis e;
        {
            VollePlatte voll(f.grenze);
            e = SicherSchreiben(pfad, Ansicht(QByteArray(f.groesse, 'n')), QStringLiteral("PDF-Datei"));
        }
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.fehler, "Die PDF-Datei „" + pfad.toStdString()
                                + "“ kann nicht geschrieben werden: Die Datei ist zu groß.");
        EXPECT_EQ(Dateistand::Von(pfad), alt);
        EXPECT_EQ(DateienIn(ordner.path()), QStringList{"ALT.pdf"});
    }
}

TEST(SicherSchreiben, UnmoeglicheZieleNennenPfadUndGrund)
{
    QTemporaryDir ordner;
    QFile(ordner.filePath("datei")).open(QIODevice::WriteOnly);
    QDir(ordner.path()).mkdir("ordner.avl");
    struct Fall { QString pfad; const char* grund; } faelle[] = {
        {ordner.filePath("datei/x.avl"), "Ein Teil des Pfades ist kein Ordner"},
        {ordner.filePath("ordner.avl"), "Unter diesem Namen gibt es bereits einen Ordner"},
        {ordner.filePath("fehlt/x.avl"), "Datei oder Ordner nicht gefunden"},
        {ordner.filePath(QString(300, u'l') + ".avl"), "Der Dateiname ist zu lang"},
        {"/dev/null", "Das ist keine normale Datei (sondern z. B. ein Gerät)"},
    };
    for (const Fall& f : faelle) {
        const DateiErgebnis e = SicherSchreiben(f.pfad, QByteArrayView("inhalt"), QStringLiteral("AVL-Datei"));
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.fehler, "Die AVL-Datei „" + f.pfad.toStdString() + "“ kann nicht geschrieben werden: " + f.grund + ".");
    }
    EXPECT_EQ(DateienIn(ordner.path()), QStringList{"datei"});
    EXPECT_EQ(Dateistand::Von(ordner.filePath("datei")).inhalt, "");
    EXPECT_FALSE(SicherSchreiben(QString(), QByteArrayView("x")).ok);
}
