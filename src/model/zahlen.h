// Lesen und Schreiben von Zahlen in Texten. Gehört zum Modell: wie seine
// Zahlen als Text lauten, gilt für Felder, GEO-Dateien und Ausgaben gleich,
// darum liegt es unter jeder Schicht, die Texte liest oder schreibt.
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

// Ob ein getippter Text eine Zahl ist oder beim Weitertippen eine werden
// kann: ein Vorzeichen, Ziffern, ein Dezimalpunkt oder -komma und nach
// einer Ziffer ein Exponent "E" mit Vorzeichen, in dieser Folge. "", "-",
// "1.", "1e" und "1e-" gehören dazu, "2O", "1x2" und "e5" nicht.
// Leerzeichen am Rand zählen nicht mit.
bool ZahlImEntstehen(std::string_view text);

// Eine Zahl, die den ganzen Text ausmacht, für Eingaben, die genau eine Zahl
// verlangen (Wägung, Optionen): Leerzeichen am Rand und ein Dezimalkomma
// sind erlaubt, sonst nichts. "12,5" und " -3e2 " sind Zahlen; "", "abc",
// "12 mm", "1e", "nan" und "inf" nicht. Zu große Beträge ergeben ±unendlich,
// damit die Grenzprüfung des Aufrufers sie mit Grund ablehnt.
std::optional<double> ZahlAusText(std::string_view text);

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
