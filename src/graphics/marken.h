// Die Marken der Lagen längs des Rumpfes, gleich auf dem Datenblatt und in
// der Seitenansicht der Wägung: Farbe und Linienart je Art.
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
    case Markenart::Neutral:
    case Markenart::NeutralZweit: return Farben::Blau;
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
