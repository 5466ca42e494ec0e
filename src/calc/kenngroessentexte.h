// Die Kenngrößen als Tabelle, gleich für jede Ausgabe, die sie in Zeilen
// zeigt: Titel, die Spalten Tragflügel, HLW und Gesamt wie im
// Ergebnisfeld, Einheit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/rechnung.h"
#include "model/masssystem.h"
#include "model/uebersetzung.h"

// Gezeigt mit Uebersetzt("Kenngroessen", kKenngroessenTitel).
inline constexpr const char* kKenngroessenTitel = QT_TRANSLATE_NOOP("Kenngroessen", "Kenngrößen");

struct Kenngroessenzeile {
    std::string titel;                  // mit einem Leerzeichen eingerückt wie die Ergebniszeilen
    std::array<std::string, 3> spalten;  // ohne Wert leer; im Bereich "bis" in Spalte 2
    std::string einheit;                 // Länge des Maßsystems, "% MAC", "–"
    bool abschnitt = false;              // beginnt einen neuen Abschnitt (eine Leerzeile davor)
};

// Die MAC von Flügel und Leitwerk, Schwerpunkt und Bereich in % MAC,
// Hebelarm und Leitwerksvolumen, immer dieselben Zeilen: was die Rechnung
// nicht erreichte oder was es nicht gibt (ohne Leitwerk), bleibt leer. Der
// gewogene Schwerpunkt und der Neutralpunkt des Wirbelgitters gehören in
// die Blöcke von Wägung und Gitter, die nur mit ihnen entstehen. Längen im
// Maßsystem, Texte in der Sprache des Programms.
std::vector<Kenngroessenzeile> Kenngroessentabelle(const Kenngroessen& kenngroessen, char dezimalzeichen,
                                                   Masssystem system = Masssystem::MmP);
