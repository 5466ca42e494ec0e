// Ersatzrechteck einer tragenden Fläche.
#pragma once

#include <string>

#include "model/modell.h"

// Über diese Schnittstelle meldet die Rechnung Fehler, ohne ein Fenster zu
// kennen: das Fenster piept und schreibt in die Meldezeile, die Kommandozeile
// und die Tests merken sich die Meldung.
class Melder {
public:
    virtual ~Melder() = default;
    virtual void Piep() = 0;
    virtual void Text1(const std::string& meldung) = 0;
    virtual void Text2(const std::string& meldung) = 0;
};

inline constexpr const char* kMeldungFlaecheNull = "  FEHLER : Fläche ist Null ! ";
inline constexpr const char* kMeldungWiderspruch = "  FEHLER : Geometrie widersprüchlich ! ";
inline constexpr const char* kMeldungZuGross = "  FEHLER : Zahlen zu groß für die Rechnung ! ";

// Berechnet F, te, xe, be, la, ca und xN der Fläche (beim Rechteck vorher
// tA := tI, xA := 0). Bei einer Fläche ohne Inhalt, einer Ersatztiefe 0
// (widersprüchliche Geometrie) oder Werten, die überlaufen, wird Fehler := 1
// gesetzt, gepiept und die passende Meldung in Text1 geschrieben; die
// Ersatzwerte bleiben dann unverändert.
void ErsatzFlaeche(Flaeche& flaeche, float Pi, int& Fehler, Melder& melder);
