// Programmargumente beider Programme nach denselben Regeln, die Meldungen in
// der Sprache des Programms: "--name", "--name=wert" oder "--name wert";
// "-name" gilt wie "--name"; "--" beendet die Optionen; alles andere ist eine
// Datei.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <QString>
#include <QStringList>

// wert und hilfe erscheinen, wie sie hier stehen: eine übersetzte Tabelle
// kommt schon übersetzt.
struct Option {
    const char* name;            // ohne "--"
    const char* wert = nullptr;  // Platzhalter des Werts in der Hilfe; nullptr: ohne Wert
    const char* hilfe = "";      // ein Satz; die Hilfe bricht ihn selbst um
    char kurz = 0;               // zusätzlich "-h" usw.
};

struct GesetzteOption {
    std::size_t index;  // in der Optionsliste
    QString wert;
};

struct Befehlszeile {
    std::vector<GesetzteOption> optionen;  // in der Reihenfolge des Aufrufs
    QStringList dateien;
    QString fehler;                        // leer, wenn jedes Argument passte
};

enum class FremdeOptionen { Melden, Uebergehen };

// argumente ohne den Programmnamen. Beim ersten Fehler endet das Lesen.
// Uebergehen lässt unbekannte Optionen ohne Meldung aus (für eine Vorschau
// vor Qt, das seine eigenen Optionen erst danach entfernt).
Befehlszeile BefehlszeileLesen(const QStringList& argumente, std::span<const Option> optionen,
                               FremdeOptionen fremde = FremdeOptionen::Melden);

// Die Optionen als Hilfetext: je Option die Schreibweise, daneben der
// umbrochene Satz.
QString OptionenHilfe(std::span<const Option> optionen);

// Schreibweise in Meldungen und Hilfe: "--stab PROZENT", "-h, --help".
QString OptionSchreibweise(const Option& option);

// "programm, Version x.y.z" und eine Zeile zum Programm, für --version.
QString VersionText(const QString& programm);

// argv ab argv[1], jedes Argument nach seinen Bytes (PfadAusBytes): auch
// ein Dateiname, der kein gültiges UTF-8 ist, bleibt öffenbar.
QStringList ArgumenteAusBytes(int argc, char** argv);

// Wie viele Argumente (argv[0] mitgezählt) eine Bibliothek sehen darf, die
// ihre eigenen Optionen aus argv nimmt (Qt: -platform, -reverse ...): die
// vor dem ersten "--". Danach ist jedes Argument ein Dateiname.
int ArgumenteVorDemEnde(int argc, char** argv);
