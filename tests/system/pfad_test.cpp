// Pfade aus Systembytes: jede Bytefolge kommt unverändert zurück, und eine
// Datei mit Latin-1-Namen lässt sich über sie öffnen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "system/pfad.h"

TEST(Pfad, BytesKommenUnveraendertZurueck)
{
    struct Fall { const char* name; QByteArray bytes; bool utf8; QString text; } faelle[] = {
        {"ASCII", "/tmp/MUE28.GEO", true, "/tmp/MUE28.GEO"},
        {"UTF-8-Umlaut", "/tmp/M\xc3\x9c" "28.GEO", true, "/tmp/MÜ28.GEO"},
        {"Zeichen außerhalb der Grundebene", "\xf0\x9f\x9b\xa9.GEO", true, "🛩.GEO"},
        {"Latin-1-ä", "/tmp/\xe4.GEO", false, "/tmp/\uFFFD.GEO"},
        {"Latin-1 neben UTF-8", "\xc3\xa4\xe4\xc3\xa4", false, "ä\uFFFDä"},
        {"abgeschnittene Folge am Ende", "a\xc3", false, "a\uFFFD"},
        {"überlange Form von /", "\xc0\xaf", false, "\uFFFD\uFFFD"},
        {"als UTF-8 geschriebenes Surrogat", "\xed\xb3\xa4", false, "\uFFFD\uFFFD\uFFFD"},
        {"jenseits von U+10FFFF", "\xf4\x90\x80\x80", false, "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"einzelnes Folgebyte", "\x80", false, "\uFFFD"},
        {"leer", "", true, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = PfadAusBytes(f.bytes);
        EXPECT_EQ(PfadBytes(pfad), f.bytes);
        EXPECT_EQ(PfadIstUtf8(pfad), f.utf8);
        EXPECT_EQ(PfadAlsText(pfad), f.text);
        if (f.utf8) {
            EXPECT_EQ(pfad, QString::fromUtf8(f.bytes));
        }
    }
}

// Ein Zeichen jenseits der Grundebene besteht aus zwei Surrogaten; das
// untere darf nicht für ein fremdes Byte gehalten werden.
TEST(Pfad, SurrogatpaareSindKeineFremdenBytes)
{
    const QString paar = QString::fromUtf8("\xf0\x90\x82\x80");  // U+10080: D800 DC80
    ASSERT_EQ(paar.size(), 2);
    ASSERT_EQ(paar.at(1).unicode(), 0xDC80);
    EXPECT_TRUE(PfadIstUtf8(paar));
    EXPECT_EQ(PfadBytes(paar), QByteArray("\xf0\x90\x82\x80"));
    EXPECT_EQ(PfadAlsText(paar), paar);
}

TEST(Pfad, DateiMitLatin1NamenLaesstSichOeffnen)
{
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.path()) + "/Gl\xe4ser.GEO";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);

    const QString pfad = PfadAusBytes(name);
    const int wieder = ::open(PfadBytes(pfad).constData(), O_RDONLY);
    EXPECT_GE(wieder, 0);
    if (wieder >= 0)
        ::close(wieder);
    // Qt selbst fände die Datei unter diesem Namen nicht.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(name)));
}

// Ein Name ohne Endung bekommt die Endung; eine Endung, auch in anderer
// Schreibweise, bleibt, und ein bestehender Ordner bleibt ein Ordner.
TEST(Pfad, MitEndungNurOhneEndung)
{
    QTemporaryDir dir;
    const QString ordner = dir.path();
    const struct {
        QString pfad, erwartet;
    } faelle[] = {
        {"/a/modell", "/a/modell.GEO"},
        {"/a/modell.", "/a/modell.GEO"},
        {"/a/modell.geo", "/a/modell.geo"},
        {"/a/modell.txt", "/a/modell.txt"},
        {"/a.b/modell", "/a.b/modell.GEO"},
        {"/a/.versteckt", "/a/.versteckt"},
        {ordner, ordner},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(MitEndung(f.pfad, "GEO"), f.erwartet) << f.pfad.toStdString();
}
