// Die Grundrisszeichnung als Bilddatei (PNG, SVG, PDF), ohne Fenster.
#pragma once

#include <QString>

#include "cli/bildmodul.h"
#include "graphics/grundriss.h"
#include "model/modell.h"
#include "system/dateiergebnis.h"

// Die Zeichnung, wie das Fenster sie nach dem Laden und "Weiter mit
// Berechnung" zeigt, wenn "Grafikdarstellung" angekreuzt wird: Grundriss,
// Rumpf, Schwerpunkt und auf Wunsch die Ersatzrechtecke. texte sind die
// Eingabefelder nach dem Laden (die Rechnung ändert nur das Modell, nicht die
// Felder), m ist das Modell nach der Rechnung. Die Ersatzrechtecke gibt es
// wie im Fenster nur nach einer vollständigen Rechnung.
// dpr > 1 liefert mehr Bildpunkte bei gleicher Zeichnung.
QImage PlanformBild(const Modell& m, const GrundrissTexte& texte, const BildAuftrag& auftrag,
                    qreal dpr = 1.0);

// Schreibt das Bild; das Format folgt der Endung (.png, .svg, .pdf, in jeder
// Schreibweise). Es entsteht ganz im Speicher und geht über SicherSchreiben
// in die Datei. Braucht eine QGuiApplication.
DateiErgebnis BildSchreiben(const QString& pfad, const Modell& m, const GrundrissTexte& texte,
                            const BildAuftrag& auftrag);
