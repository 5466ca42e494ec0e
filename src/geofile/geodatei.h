// Die GEO-Geometriedatei auf dem Datenträger: Lesen in Einträge und Schreiben.
// Das Format selbst steht in geoformat.h.
#pragma once

#include <string>

#include <QString>

#include "geofile/geoformat.h"
#include "model/modell.h"
#include "system/dateiergebnis.h"

// Liest die Datei und legt ihre Einträge in Dateifeld(1), (2), ... ab
// (höchstens 80, der Rest wird übergangen; gelesen wird stückweise und nur
// bis zum 80. Eintrag, höchstens kGeoLeseGrenze Bytes). Dateifeld wird nicht
// vorher geleert; das tut der Ladebefehl. Schlägt das Öffnen oder Lesen fehl,
// bleibt das Modell unverändert und der Fehlertext nennt Pfad und Grund.
DateiErgebnis DateiLesen(const QString& pfad, Modell& modell);

// Schreibt das Modell als GEO-Datei (GeoText) über SicherSchreiben; setzt
// nach Erfolg DateiTyp auf den geschriebenen Code. Ein abgelehnter
// Modellname berührt keine Datei.
DateiErgebnis DateiSchreiben(const QString& pfad, const std::string& modellname, Modell& modell);
