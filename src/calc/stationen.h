// Die Stationen einer Fläche in den Spalten ihres Eingaberasters.
//
// Spalte 0 ist die Wurzel, die Spalte der Form (typ) die Spitze, die
// Spalten dazwischen sind die Knicke, und jede Spalte hinter der Spitze hält
// eine Kopie der Spitze. So trägt die höchste Spalte immer die Spitze: das
// Fenster liest sie dort ins Modell zurück, die Zeichnung zieht verborgene
// Spalten auf die Spitze zusammen. Diese Regel steht nur hier.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "model/modell.h"
#include "model/uebersetzung.h"

struct Station {
    float s = 0;  // Abstand von der Mittellinie
    float x = 0;  // Vorderkante
    float t = 0;  // Tiefe
    bool operator==(const Station&) const = default;
};

// Eine Zahl, wie die Eingabefelder sie zeigen: "###0.0", immer mit Punkt,
// damit die Regel der führenden Zahl sie zurückliest.
std::string Eingabetext(double wert);

// Die Formen, wie ihre Optionsfelder heißen; der Index ist der Typ. Gezeigt
// mit Uebersetzt("Stationen", kFormnamen[typ]).
inline constexpr const char* kFormnamen[] = {
    QT_TRANSLATE_NOOP("Stationen", "Rechteck"), QT_TRANSLATE_NOOP("Stationen", "Einfachtrapez"),
    QT_TRANSLATE_NOOP("Stationen", "Doppeltrapez"), QT_TRANSLATE_NOOP("Stationen", "Dreifachtrapez")};

// Der Kopf einer gezeigten Rasterspalte bei einer Form ab 1: "Innen",
// "Knick" (beim Doppeltrapez) oder "Knick 1", "Knick 2", zuletzt "Außen";
// in der Sprache des Augenblicks.
std::string Spaltenkopf(int spalte, int typ);

// Spalten der beiden Raster: Wurzel, zwei Knicke und Spitze beim Flügel,
// ein Knick beim Leitwerk.
inline constexpr int kSpaltenTF = 4;
inline constexpr int kSpaltenHLW = 3;

// Die Spalte der Spitze: die Form, auf das Raster begrenzt.
inline int Spitzenspalte(int typ, int spalten)
{
    return std::clamp(typ, 0, spalten - 1);
}

// Ein Bereich von Spaltennummern [von, bis) für range-for, selbst gebaut statt
// std::views::iota: das übersetzt clang 14 mit der libstdc++ 12 von Debian 12
// nicht, und mit clang wird das Fuzzing gebaut.
struct Spaltenbereich {
    struct Zeiger {
        int j;
        int operator*() const { return j; }
        Zeiger& operator++()
        {
            ++j;
            return *this;
        }
        bool operator==(const Zeiger&) const = default;
    };
    int von = 0;
    int bis = 0;
    Zeiger begin() const { return {von}; }
    Zeiger end() const { return {std::max(von, bis)}; }
};

// Die Spalten, die die Spitze tragen: ihre eigene und alle dahinter.
inline Spaltenbereich SpitzenSpalten(int typ, int spalten)
{
    return {Spitzenspalte(typ, spalten), spalten};
}

// Legt spitze in die Spalte der Spitze und in jede dahinter.
template <class T, std::size_t N>
void SpitzeNachAussen(std::span<T, N> spalten, int typ, std::type_identity_t<T> spitze)
{
    for (int j : SpitzenSpalten(typ, static_cast<int>(spalten.size())))
        spalten[static_cast<std::size_t>(j)] = spitze;
}

// Die Spitze: (B/2, xA, tA); beim Rechteck ist die Wurzel die Spitze, ohne
// Pfeilung: (B/2, 0, tI).
Station Spitze(const Flaeche& f, int typ);

// Knick 1 oder 2, wie das Modell ihn hält.
Station Knick(const Flaeche& f, int knick);
void SetzeKnick(Flaeche& f, int knick, const Station& st);

// Die Stationen je Spalte nach dem Modell: die Wurzel (0, 0, tI), die
// Knicke, ab der Spalte der Form die Spitze.
void Rasterstationen(const Flaeche& f, int typ, std::span<Station> spalten);

// Die Schnitte des Grundrisses von der Wurzel zur Spitze, so wie die Form
// sie hat: die Wurzel, Knick 1 ab Form 2, Knick 2 ab Form 3, die Spitze.
// Geprüft wird nichts; die Lagen kommen, wie das Modell sie hält.
std::vector<Station> Schnitte(const Flaeche& f, int typ);
