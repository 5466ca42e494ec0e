// Die zweite Meinung, gleich für Fenster und Kommandozeile: das
// Wirbelgitter nach der Rechnung mit Ersatzflügeln und die Texte, die beide
// nebeneinander stellen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "calc/wirbelgitter.h"
#include "model/masssystem.h"
#include "model/modell.h"
#include "model/uebersetzung.h"

// Alle Texte des Gitters in diesem Kontext; die Tabellen hier gezeigt mit
// Uebersetzt(kWirbelgitterKontext, text).
inline constexpr const char* kWirbelgitterKontext = "Wirbelgitter";

inline constexpr const char* kWirbelgitterTitel = QT_TRANSLATE_NOOP("Wirbelgitter", "Zweite Meinung: Wirbelgitter");
inline constexpr std::array<const char*, 2> kVergleichsspalten{QT_TRANSLATE_NOOP("Wirbelgitter", "Ersatzflügel"),
                                                               QT_TRANSLATE_NOOP("Wirbelgitter", "Wirbelgitter")};

// Was das Wirbelgitter nicht rechnet, in drei Zeilen.
inline constexpr std::array<const char*, 3> kWirbelgitterGrenzen{
    QT_TRANSLATE_NOOP("Wirbelgitter", "Ohne Rumpf und ohne Profil: Flügel und Leitwerk sind ebene, dünne Platten."),
    QT_TRANSLATE_NOOP("Wirbelgitter",
                      "Ohne Schränkung und V-Form: beide Flächen liegen flach, das Leitwerk allenfalls höher."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Nur der lineare Bereich kleiner Anstellwinkel, ohne Strömungsabriss."),
};

inline constexpr const char* kWirbelgitterOhneRechnung = QT_TRANSLATE_NOOP(
    "Wirbelgitter", "Kein Wirbelgitter: die Rechnung ist nicht vollständig, es fehlen Bezugstiefe und Schwerpunkt.");

// Ein Text dieser Datei in der Sprache des Programms.
inline std::string Wirbelgittertext(const char* text)
{
    return Uebersetzt(kWirbelgitterKontext, text);
}

// Das Gitter auf dem Modell nach Berechne, mit deren gewünschtem Maß; nach
// einer abgebrochenen Rechnung nur die Meldung kWirbelgitterOhneRechnung.
WirbelgitterErgebnis WirbelgitterNachRechnung(const Modell& gerechnet, const Ergebnis& ergebnis, double hlwHoehe);

// Eine Zeile des Vergleichs, die Zahlen nach dem Muster der Zeile mit dem
// Dezimalzeichen des Aufrufers.
struct Vergleichszeile {
    std::string titel;
    std::string ersatz;   // Rechnung mit Ersatzflügeln
    std::string gitter;   // Wirbelgitter
    std::string einheit;
};

// Beide Neutralpunkte (Länge und % von TF.te), die Neutralpunkte des
// Flügels allein, die Auftriebsanstiege, beide Schwerpunkte für das
// gewünschte Maß und das Stabilitätsmaß, das der berechnete Schwerpunkt RSP
// unter jedem der beiden Neutralpunkte hat. Längen im Maßsystem. Nur für
// ein vollständiges Ergebnis und ein gelungenes Gitter.
std::vector<Vergleichszeile> Wirbelgittervergleich(const Modell& modell, const Ergebnis& ergebnis,
                                                   const WirbelgitterErgebnis& gitter, char dezimalzeichen,
                                                   Masssystem system = Masssystem::MmP);

// Ein Satz, in welche Richtung und wie weit das Gitter abweicht und was
// das für den berechneten Schwerpunkt heißt.
std::string Wirbelgittersatz(const Modell& modell, const Ergebnis& ergebnis, const WirbelgitterErgebnis& gitter,
                             char dezimalzeichen, Masssystem system = Masssystem::MmP);

// Wie die Lage das Leitwerk nennt: ausgeschrieben, oder kurz "HLW", wo
// sie neben einem Wert in einer Zeile steht (Datenblatt).
enum class Leitwerksname { Lang, Kurz };

// "Höhenleitwerk 100 mm über der Flügelebene" und die anderen Lagen; kurz
// "HLW 100 mm über der Flügelebene". 0 mm ist die Flügelebene.
std::string Leitwerkslage(double hlwHoehe, bool mitLeitwerk, char dezimalzeichen,
                          Leitwerksname name = Leitwerksname::Lang, Masssystem system = Masssystem::MmP);
