// Ein voller Datenträger für Schreibtests, auch als root: eine Grenze für die
// Dateigröße (RLIMIT_FSIZE). Im Testprozess wird SIGXFSZ übergangen, damit
// write() mit EFBIG scheitert, statt den Prozess zu beenden.
#pragma once

#include <csignal>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Solange sie lebt, wächst keine Datei dieses Prozesses über grenze Bytes.
class VollePlatte {
public:
    explicit VollePlatte(rlim_t grenze)
    {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &vorher_), 0);
        signalVorher_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit eng = vorher_;
        eng.rlim_cur = grenze;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    }
    ~VollePlatte()
    {
        setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, signalVorher_);
    }
    VollePlatte(const VollePlatte&) = delete;
    VollePlatte& operator=(const VollePlatte&) = delete;

    // Für QProcess::setChildProcessModifier: dieselbe Grenze im Kindprozess.
    // SIGXFSZ steht dort auf dem Standard (Beenden), wie unter "ulimit -f":
    // Das Programm selbst muss es übergehen, um den Grund melden zu können.
    static void ImKindprozess(rlim_t grenze)
    {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{};
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = grenze;
        setrlimit(RLIMIT_FSIZE, &r);
    }

private:
    rlimit vorher_{};
    void (*signalVorher_)(int) = SIG_DFL;
};

// Inhalt und Rechte einer Datei, um zu prüfen, dass ein Fehlschlag sie nicht
// berührt hat.
struct Dateistand {
    QByteArray inhalt;
    QFileDevice::Permissions rechte;
    bool vorhanden = false;

    static Dateistand Von(const QString& pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return {f.readAll(), f.permissions(), true};
    }
    bool operator==(const Dateistand&) const = default;
};

// Legt eine alte Datei mit eigenem Inhalt und eingeschränkten Rechten an.
inline Dateistand AlteDateiAnlegen(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(f.write(inhalt), inhalt.size());
    f.close();
    EXPECT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    return Dateistand::Von(pfad);
}

// Alle Dateien eines Ordners, auch verborgene: eine liegen gebliebene
// Nachbardatei fiele hier auf.
inline QStringList DateienIn(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}
