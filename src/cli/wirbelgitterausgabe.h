// Die zweite Meinung in der Ausgabe der Kommandozeile (--vlm): ein Objekt
// "vlm" im JSON-Objekt jeder Datei, ein kurzer Block unter der Tabelle.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "calc/rechnung.h"

// Der Wert von --hlw-hoehe in mm: eine Zahl, ein Komma als Dezimalpunkt
// gelesen, höchstens kHlwHoeheGrenze vom Wert 0 entfernt. Sonst nichts.
std::optional<double> LeitwerkshoeheLesen(const QString& text);

// Warum ein Wert von --hlw-hoehe nicht taugt.
QString LeitwerkshoeheFehler(const QString& text);

// Hängt das Wirbelgitter der Rechnung (Rechne mit der Höhe von
// --hlw-hoehe) an ausgabe an: an das JSON-Objekt (json) oder an die
// Tabelle. Ohne vollständige Rechnung und bei einer unbrauchbaren Geometrie
// steht dort statt der Zahlen die deutsche Meldung; dann ist das Ergebnis
// false. Die Rechnung hat ein Gitter.
bool WirbelgitterAnhaengen(const Rechnung& rechnung, bool json, char dezimalzeichen, std::string& ausgabe);
