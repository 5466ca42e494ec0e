// Gründe in der Sprache des Programms: deutsch erscheint keine Fehlernummer
// und kein Gerätefehler englisch, englisch keiner deutsch.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <vector>

#include <QFile>

#include "englisch.h"
#include "system/fehlergrund.h"

TEST(FehlerGrund, HaeufigeFehlernummern)
{
    struct Fall { int nummer; const char* grund; } faelle[] = {
        {ENOENT, "Datei oder Ordner nicht gefunden"},
        {EACCES, "Keine Berechtigung"},
        {EPERM, "Keine Berechtigung"},
        {ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger"},
        {EFBIG, "Die Datei ist zu groß"},
        {ENAMETOOLONG, "Der Dateiname ist zu lang"},
        {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
        {EISDIR, "Das ist ein Ordner, keine Datei"},
        {EROFS, "Der Datenträger ist schreibgeschützt"},
        {ENXIO, "Gerät oder Adresse nicht vorhanden"},
        {EBADF, "Die Ausgabe ist nicht geöffnet"},
        {9999, "Systemfehler Nr. 9999"},
        {0, "Unbekannter Fehler"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FehlerGrund(f.nummer).toStdString(), f.grund) << f.nummer;
}

// Jede Nummer, die das System kennt, bekommt einen eigenen deutschen Text
// oder ihre Nummer, nie den englischen der C-Bibliothek.
TEST(FehlerGrund, NieDerEnglischeText)
{
    std::setlocale(LC_MESSAGES, "C");
    for (int n = 1; n < 134; ++n) {
        const QString grund = FehlerGrund(n);
        EXPECT_FALSE(grund.isEmpty()) << n;
        EXPECT_FALSE(grund.contains(QString::fromLocal8Bit(std::strerror(n)), Qt::CaseInsensitive))
            << n << ": " << grund.toStdString();
    }
    for (int f = QFileDevice::NoError; f <= QFileDevice::CopyError; ++f) {
        const QString grund = FehlerGrund(static_cast<QFileDevice::FileError>(f));
        EXPECT_FALSE(grund.isEmpty()) << f;
        EXPECT_FALSE(grund.contains(QStringLiteral("error"), Qt::CaseInsensitive)) << f;
    }
}

// Ohne eigenen Text zur Nummer gibt das Gerät den Grund; mit eigenem Text
// gewinnt die Nummer, die genauer ist als Qts Sammelfehler.
TEST(FehlerGrund, NummerVorGeraet)
{
    QFile fehlt(QStringLiteral("/gibt-es-nicht/datei"));
    ASSERT_FALSE(fehlt.open(QIODevice::ReadOnly));
    ASSERT_EQ(fehlt.error(), QFileDevice::OpenError);
    EXPECT_EQ(FehlerGrund(ENOENT, fehlt), QStringLiteral("Datei oder Ordner nicht gefunden"));
    EXPECT_EQ(FehlerGrund(0, fehlt), QStringLiteral("Die Datei lässt sich nicht öffnen"));
    EXPECT_EQ(FehlerGrund(9999, fehlt), QStringLiteral("Die Datei lässt sich nicht öffnen"));
    const QFile ohneFehler;
    EXPECT_EQ(FehlerGrund(9999, ohneFehler), QStringLiteral("Systemfehler Nr. 9999"));
}

// Englisch hat jede Nummer, jeder Gerätefehler und jedes Hindernis einen
// eigenen Grund ohne ein deutsches Wort, nah an den Texten der C-Bibliothek;
// danach ist alles wieder deutsch.
TEST(FehlerGrund, EnglischJederGrund)
{
    std::vector<QString> deutsch;
    for (int n = 0; n < 134; ++n)
        deutsch.push_back(FehlerGrund(n));
    QFile fehlt(QStringLiteral("/gibt-es-nicht/datei"));
    ASSERT_FALSE(fehlt.open(QIODevice::ReadOnly));
    {
        AufEnglisch englisch;
        for (int n = 0; n < 134; ++n) {
            const QString grund = FehlerGrund(n);
            EXPECT_FALSE(grund.isEmpty()) << n;
            EXPECT_EQ(DeutschesIn(grund, kDeutschDateien), "") << n << ": " << grund.toStdString();
            if (deutsch[static_cast<std::size_t>(n)] != QStringLiteral("Systemfehler Nr. %1").arg(n)) {
                EXPECT_NE(grund.toStdString(), deutsch[static_cast<std::size_t>(n)].toStdString()) << n;
            }
        }
        for (int f = QFileDevice::NoError; f <= QFileDevice::CopyError; ++f) {
            const QString grund = FehlerGrund(static_cast<QFileDevice::FileError>(f));
            EXPECT_FALSE(grund.isEmpty()) << f;
            EXPECT_EQ(DeutschesIn(grund, kDeutschDateien), "") << f << ": " << grund.toStdString();
        }
        for (const Hindernis h : {Hindernis::KeinUtf8, Hindernis::Ordner, Hindernis::KeineNormaleDatei})
            EXPECT_EQ(DeutschesIn(FehlerGrund(h), kDeutschDateien), "") << FehlerGrund(h).toStdString();

        struct Fall { int nummer; const char* grund; } faelle[] = {
            {ENOENT, "No such file or directory"},
            {EACCES, "Permission denied"},
            {EPERM, "Permission denied"},
            {ENOSPC, "No space left on the device"},
            {EROFS, "The file system is read-only"},
            {EFBIG, "The file is too large"},
            {ENAMETOOLONG, "The file name is too long"},
            {ENOTDIR, "A part of the path is not a directory"},
            {EISDIR, "This is a directory, not a file"},
            {EIO, "Input/output error on the device"},
            {9999, "System error 9999"},
            {0, "Unknown error"},
        };
        for (const Fall& f : faelle)
            EXPECT_EQ(FehlerGrund(f.nummer).toStdString(), f.grund) << f.nummer;
        EXPECT_EQ(FehlerGrund(0, fehlt), QStringLiteral("The file cannot be opened"));
        EXPECT_EQ(FehlerGrund(Hindernis::Ordner), QStringLiteral("A directory of this name already exists"));
    }
    EXPECT_EQ(FehlerGrund(EACCES), QStringLiteral("Keine Berechtigung"));
    EXPECT_EQ(FehlerGrund(Hindernis::Ordner), QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner"));
}
