// Die kleine Seitenansicht der Wägung: die Rumpflinie von der Nase bis zum
// Rumpfende mit der Wurzelrippe, darunter die Auflagen mit ihren Anzeigen,
// darüber der Schwerpunktbereich, der gewünschte und der gewogene
// Schwerpunkt, die Neutralpunkte und die Stelle des Trimmbleis.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QRectF>

#include "calc/waage.h"
#include "model/masssystem.h"

class QPainter;

struct Seitenansicht {
    double nase = 0, ende = 0;   // mm, wie alle Lagen ab der Vorderkante der Flügelwurzel
    double wurzeltiefe = 0;
    std::vector<Auflage> auflagen;
    std::optional<std::pair<double, double>> bereich;  // vorn, hinten
    std::optional<double> xSoll, xN, xNZweit, xS, trimmBei;
    char dezimalzeichen = '.';
    Masssystem system = Masssystem::MmP;  // der Anzeigen an den Auflagen
};

// Die Stelle x (mm) in ziel: alle Lagen der Ansicht passen mit Rand hinein.
double SeitenansichtX(const Seitenansicht& s, const QRectF& ziel, double x);

void SeitenansichtMalen(QPainter& maler, const QRectF& ziel, const Seitenansicht& s);
