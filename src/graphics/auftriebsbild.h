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
#include "model/masssystem.h"
#include "graphics/entwurf.h"

inline const QColor kFarbeTragfluegel = Farben::Blau;
inline const QColor kFarbeLeitwerk = Farben::Dunkelrot;
inline const QColor kFarbeElliptisch = Farben::Grautext;

// Wo ein Wert im Bild liegt: das Feld der Kurven in logischen Pixeln, die
// halbe Spannweite von 0 bis sMax (mm) nach rechts, cl/CL von wertMin bis
// wertMax nach oben. sSchritt und sMax sind runde Zahlen in der Einheit
// des Maßsystems, die mmJeEinheit mm lang ist.
struct Auftriebsachsen {
    QRectF feld;
    double sMax = 1;
    double wertMin = 0, wertMax = 1;
    double wertSchritt = 0.5;
    double sSchritt = 100;  // mm
    double mmJeEinheit = 1;

    QPointF Punkt(double s, double wert) const;
};

Auftriebsachsen AuftriebsachsenFuer(const WirbelgitterErgebnis& gitter, QSize groesse,
                                    Masssystem system = Masssystem::MmP);

// groesse in logischen Pixeln; die Zahlen an den Achsen mit dezimalzeichen,
// die Spannweite im Maßsystem, die Texte in der Sprache des Programms.
// Ohne Ergebnis (gitter.ok falsch) eine leere weiße Fläche.
QImage Auftriebsbild(const WirbelgitterErgebnis& gitter, QSize groesse, qreal dpr, char dezimalzeichen,
                     Masssystem system = Masssystem::MmP);
