// Die Marken der Lagen längs des Rumpfes, gleich auf dem Datenblatt und in
// der Seitenansicht der Wägung: Farbe und Linienart je Art. Die beiden
// Neutralpunkte unterscheiden sich in beidem, damit sie auch dort
// auseinanderzuhalten sind, wo ihre Linien fast zusammenfallen.
#pragma once

#include <Qt>
#include <QColor>

#include "graphics/entwurf.h"

enum class Markenart {
    Soll,          // gewünschter Schwerpunkt RSP
    Neutral,       // Neutralpunkt des Modells
    NeutralZweit,  // zweiter Neutralpunkt (Wirbelgitter)
    Gewogen,       // gewogener Schwerpunkt
};

inline QColor Markenfarbe(Markenart art)
{
    switch (art) {
    case Markenart::Soll: return Farben::Dunkelrot;
    case Markenart::Neutral: return Farben::Blau;
    case Markenart::NeutralZweit: return Farben::Petrol;
    case Markenart::Gewogen: return Farben::Magenta;
    }
    return Farben::Fenstertext;
}

inline Qt::PenStyle Markenlinie(Markenart art)
{
    switch (art) {
    case Markenart::Neutral: return Qt::DashLine;
    case Markenart::NeutralZweit: return Qt::DashDotLine;
    case Markenart::Soll:
    case Markenart::Gewogen: break;
    }
    return Qt::SolidLine;
}

// Der Schwerpunktbereich als Fläche.
inline const QColor& Bereichsfarbe() { return Farben::Bereichsgruen; }
// Die mittlere aerodynamische Tiefe (MAC) als Linie über die Flügeltiefe.
inline const QColor& MACFarbe() { return Farben::Ocker; }
