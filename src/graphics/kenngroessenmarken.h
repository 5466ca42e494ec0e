// Die Kenngrößen im Grundriss: die MAC als Linie über der Flügelhälfte an
// ihrer Lage sMAC (in der Gesamtansicht auf beiden Hälften), der
// Neutralpunkt als kleines Dreieck an der Achse, der Schwerpunktbereich als
// Band auf der Achse. Nur Qt Gui, für Fenster und Bilder ohne Fenster.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>

#include <optional>
#include <vector>

#include "calc/rechnung.h"
#include "graphics/leinwand.h"
#include "graphics/marken.h"

// Die Größen der Marken in logischen Pixeln: sie sollen in jedem Maßstab
// gleich gut zu sehen sein.
inline constexpr double kMarkenDreieckHoehe = 8;     // Spitze an der Achse, Grundseite darunter
inline constexpr double kMarkenDreieckBreite = 8;
inline constexpr double kMarkenBandHalbeHoehe = 6;   // über und unter der Achse, über die Schwerpunktmarke hinaus
inline constexpr int kMarkenMACBreite = 2;

inline const QColor& MarkenfarbeMAC() { return Farben::Blau; }
inline QColor MarkenfarbeNeutralpunkt() { return Markenfarbe(Markenart::Neutral); }
inline const QColor& MarkenfarbeBereich() { return Bereichsfarbe(); }

// Wo die Marken liegen, in Zeichnungskoordinaten (mm; x längs der Achse,
// s über der Spannweite nach unten).
struct Kenngroessenlagen {
    std::vector<QLineF> mac;         // je gezeichneter Flügelhälfte von der Vorder- zur Hinterkante
    QPointF neutralpunkt;            // auf der Achse
    double bereichVorn = 0, bereichHinten = 0;  // Schwerpunktbereich längs der Achse
};

// Aus einer vollständigen Rechnung und der Vorderkante der Flügelwurzel in
// der Zeichnung (xNase + NA, yAchse); die Gesamtansicht (2) spiegelt die MAC
// an s = 0. Leer, wenn die Rechnung nicht vollständig ist oder eine der
// Größen fehlt.
std::optional<Kenngroessenlagen> KenngroessenLagen(const Rechnung& rechnung, QPointF wurzel, int ansicht);

// Zeichnet die Marken über Grundriss und Überlagerung, im Maßstab und mit
// xNase, yAchse und NA von lage, die das vorige GrafikZeichnen gesetzt hat.
// Ergibt false, wenn nichts gezeichnet wurde (kein Zeichenbereich, keine
// vollständige Rechnung).
bool KenngroessenZeichnen(Leinwand& lw, const Modell& lage, const Rechnung& rechnung, int ansicht);
