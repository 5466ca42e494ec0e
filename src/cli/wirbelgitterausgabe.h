// Die zweite Meinung in der Ausgabe der Kommandozeile (--vlm): ein Objekt
// "vlm" im JSON-Objekt jeder Datei, ein kurzer Block unter der Tabelle.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "calc/rechnung.h"
#include "model/masssystem.h"

// Der Wert von --hlw-hoehe in mm: eine Zahl, ein Komma als Dezimalpunkt
// gelesen, höchstens kHlwHoeheGrenze vom Wert 0 entfernt. Sonst nichts.
std::optional<double> LeitwerkshoeheLesen(const QString& text);

// Warum ein Wert von --hlw-hoehe nicht taugt. Die Höhe bleibt in jedem
// Maßsystem in mm.
QString LeitwerkshoeheFehler(const QString& text);

// Hängt das Wirbelgitter der Rechnung (Rechne mit der Höhe von
// --hlw-hoehe) an ausgabe an: an das JSON-Objekt (json, immer in mm) oder
// an die Tabelle (Längen im Maßsystem). Ohne vollständige Rechnung und bei
// einer unbrauchbaren Geometrie steht dort statt der Zahlen die Meldung in
// der Sprache des Programms; dann ist das Ergebnis false. Die Rechnung hat
// ein Gitter.
bool WirbelgitterAnhaengen(const Rechnung& rechnung, bool json, char dezimalzeichen, std::string& ausgabe,
                           Masssystem system = Masssystem::MmP);
