// Lesen und Schreiben von Zahlen in Texten.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Liest die führende Zahl eines Textes: Leerzeichen, Tabulatoren und
// Zeilenvorschübe am Anfang werden übergangen, dann Vorzeichen, Ziffern,
// "." mit Nachkommastellen und ein Exponent (E oder D) so weit, wie sie eine
// Zahl bilden. Ohne Ziffern ergibt sich 0. "12 mm" -> 12, "12,5" -> 12.
// Werte jenseits des double-Bereichs werden auf den größten endlichen Wert
// begrenzt, damit nie unendlich in das Modell gelangt.
double Wert(std::string_view text);

// Die führende Zahl nach derselben Regel, aber leer, wenn der Text keine hat
// ("abc", "", "-", "."): für Eingaben, die eine Zahl verlangen.
std::optional<double> FuehrendeZahl(std::string_view text);

// Was ein Mensch tippt, schreibt er oft mit Dezimalkomma: jedes Komma wird
// zum Punkt, damit die führende Zahl "12,5" als 12.5 liest. Nur für
// getippte Zahlen; Dateien tragen immer den Punkt.
std::string KommaZuPunkt(std::string_view text);

// Wandelt in einfache Genauigkeit; zu große Beträge werden auf den größten
// endlichen float-Wert begrenzt statt unendlich zu werden.
float Single(double wert);

// Ob die Rundung auf einfache Genauigkeit (zur nächsten Zahl, bei Gleichstand
// zur geraden) endlich bleibt; knapp über FLT_MAX wird noch zu FLT_MAX gerundet.
bool PasstInSingle(double wert);

// Schreibt eine Zahl nach einem Muster wie "###0.0" oder "#0.00":
// so viele Nachkommastellen wie nach dem Punkt stehen, mindestens so viele
// Vorkommastellen wie Nullen davor, keine Zifferngruppen, alle weiteren
// Vorkommastellen werden gezeigt. Ein Wert, der zu null gerundet wird,
// erscheint ohne Minuszeichen. Das Dezimalzeichen gibt der Aufrufer vor.
std::string Formatiere(double wert, std::string_view muster, char dezimalzeichen = '.');
