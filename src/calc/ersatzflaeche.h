// Ersatzrechteck einer tragenden Fläche.
#pragma once

#include <string>

#include "model/modell.h"
#include "model/uebersetzung.h"

// Eine Meldung der Rechnung: die deutsche Vorlage (im Zusammenhang
// "Ergebnis" markiert) und die Werte ihrer Platzhalter %1 und %2. text()
// schreibt sie in der Sprache des Augenblicks; wer sie zeigt und die Sprache
// wechseln lässt, während sie steht, merkt sich die Meldung statt des Textes.
struct Meldetext {
    const char* vorlage = "";
    std::string wert1 = {};
    std::string wert2 = {};
    std::string text() const;
};

// Über diese Schnittstelle meldet die Rechnung Fehler, ohne ein Fenster zu
// kennen: das Fenster piept und schreibt in die Meldezeile, die Kommandozeile
// und die Tests merken sich die Meldung.
class Melder {
public:
    virtual ~Melder() = default;
    virtual void Piep() = 0;
    virtual void Text1(const std::string& meldung) = 0;
    virtual void Text2(const std::string& meldung) = 0;
    // Eine Meldung der Rechnung für Text1; ohne eigene Wahl ihr Text.
    virtual void Melden1(const Meldetext& meldung) { Text1(meldung.text()); }
};

inline constexpr const char* kMeldungFlaecheNull = QT_TRANSLATE_NOOP("Ergebnis", "  FEHLER : Fläche ist Null ! ");
inline constexpr const char* kMeldungWiderspruch =
    QT_TRANSLATE_NOOP("Ergebnis", "  FEHLER : Geometrie widersprüchlich ! ");
inline constexpr const char* kMeldungZuGross =
    QT_TRANSLATE_NOOP("Ergebnis", "  FEHLER : Zahlen zu groß für die Rechnung ! ");

// Berechnet F, te, xe, be, la, ca und xN der Fläche (beim Rechteck vorher
// tA := tI, xA := 0). Bei einer Fläche ohne Inhalt, einer Ersatztiefe 0
// (widersprüchliche Geometrie) oder Werten, die überlaufen, wird Fehler := 1
// gesetzt, gepiept und die passende Meldung (Melden1) gegeben; die
// Ersatzwerte bleiben dann unverändert.
void ErsatzFlaeche(Flaeche& flaeche, float Pi, int& Fehler, Melder& melder);
