// Deutsche Gründe: keine Fehlernummer und kein Gerätefehler erscheint englisch.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include <QFile>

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
