// Gemeinsames der Kommandozeilentests: das Programm starten, GEO-Dateien anlegen.
#pragma once

#include <optional>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "volle_platte.h"

struct Lauf {
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

struct Startweise {
    // Weitere Variablen; ein leerer Wert entfernt die Variable.
    QList<QPair<QString, QString>> umgebung;
    // Höchste Dateigröße im Programm: ein voller Datenträger.
    std::optional<rlim_t> dateigrenze;
    // Standardausgabe in diese Datei statt in eine Pipe.
    QString ausgabe;
};

// Startet programm mit LC_ALL=C.UTF-8.
inline Lauf StarteProgramm(const QString& programm, const QStringList& argumente, const Startweise& weise)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    for (const auto& [k, v] : weise.umgebung) {
        if (v.isEmpty())
            env.remove(k);
        else
            env.insert(k, v);
    }
    p.setProcessEnvironment(env);
    if (weise.dateigrenze) {
        const rlim_t grenze = *weise.dateigrenze;
        p.setChildProcessModifier([grenze] { VollePlatte::ImKindprozess(grenze); });
    }
    if (!weise.ausgabe.isEmpty())
        p.setStandardOutputFile(weise.ausgabe);
    p.start(programm, argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Startet schwerpunkt-cli mit LC_ALL=C.UTF-8.
inline Lauf StarteWie(const QStringList& argumente, const Startweise& weise)
{
    return StarteProgramm(CLI_PFAD, argumente, weise);
}

// Argumente aus beliebigen Bytes: QProcess gibt nur gültiges UTF-8 weiter,
// die Shell mit printf jedes Byte.
inline Lauf StarteMitBytes(const QString& programm, const QList<QByteArray>& argumente)
{
    QString befehl = "exec '" + programm + "'";
    for (const QByteArray& a : argumente) {
        befehl += " \"$(printf '";
        for (char c : a)
            befehl += QString("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
        befehl += "')\"";
    }
    return StarteProgramm("/bin/sh", {"-c", befehl}, {});
}

inline Lauf Starte(const QStringList& argumente, const QList<QPair<QString, QString>>& umgebung = {})
{
    return StarteWie(argumente, Startweise{umgebung, {}, {}});
}

// Schreibt eine GEO-Datei aus Zeilen (UTF-8 hier, Windows-1252 in der Datei).
inline QString GeoDatei(const QTemporaryDir& dir, const QString& name, const QStringList& zeilen)
{
    QByteArray bytes;
    for (const QString& z : zeilen)
        bytes += z.toLatin1() + "\r\n";
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return pfad;
}

// Flügel-Rechteck B = 1000, tI = 200 ohne Leitwerk, Gewicht 1000: te = 200,
// xNGes = 50, RSP = 34 bei 8 %; Nase bei x = −200, Rumpfende bei 700.
inline QStringList NurFluegel()
{
    return {"ModellNr ,", "ModellName ,Brett", "Spannweite , 1000", "FlügelTyp , 1",
            "Flügeltiefe innen, 200 ", "Flügeltiefe außen, 200 ", "Pfeilung außen, 0 ",
            "HLW-Spannweite, 0 ", "HLW-Tiefe innen, 0 ", "HLW-Tiefe außen, 0 ", "HLW-Pfeilung außen, 0 ",
            "Gewicht, 1000 ", "Abstand VKTF-VKHLW, 0 ", "max. Rumpfbreite, 60 ", "Seitenleitwerksfläche,",
            "Vordere Rumpflänge, 200 ", "Rumpflänge, 900 "};
}

// Dieselbe Geometrie ohne Flügeltiefen: die Rechnung endet mit "Fläche ist Null".
inline QStringList OhneFlaeche(QStringList zeilen)
{
    zeilen[4] = "Flügeltiefe innen, 0 ";
    zeilen[5] = "Flügeltiefe außen, 0 ";
    return zeilen;
}
