// Die Auftriebsverteilung des Wirbelgitters als Bild: örtlicher Beiwert
// durch den Beiwert des Modells über der halben Spannweite, Tragflügel und
// Höhenleitwerk, dahinter je Fläche die elliptische Verteilung desselben
// Auftriebs. Nur Qt Gui.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "calc/wirbelgitter.h"
#include "graphics/entwurf.h"

inline const QColor kFarbeTragfluegel = Farben::Blau;
inline const QColor kFarbeLeitwerk = Farben::Dunkelrot;
inline const QColor kFarbeElliptisch = Farben::Grautext;

// Wo ein Wert im Bild liegt: das Feld der Kurven in logischen Pixeln, die
// halbe Spannweite von 0 bis sMax (mm) nach rechts, cl/CL von wertMin bis
// wertMax nach oben.
struct Auftriebsachsen {
    QRectF feld;
    double sMax = 1;
    double wertMin = 0, wertMax = 1;
    double wertSchritt = 0.5;
    double sSchritt = 100;

    QPointF Punkt(double s, double wert) const;
};

Auftriebsachsen AuftriebsachsenFuer(const WirbelgitterErgebnis& gitter, QSize groesse);

// groesse in logischen Pixeln; die Zahlen an den Achsen mit dezimalzeichen.
// Ohne Ergebnis (gitter.ok falsch) eine leere weiße Fläche.
QImage Auftriebsbild(const WirbelgitterErgebnis& gitter, QSize groesse, qreal dpr, char dezimalzeichen);
