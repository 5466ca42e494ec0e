// Die Schriften des Entwurfs und ihr Ersatz.
#pragma once

#include <QFont>
#include <QString>

namespace werkzeug {

// Ersatz für Schriften, die der Desktop nicht hat ("MS Sans Serif",
// "Verdana"); vor dem ersten Fenster aufrufen.
void SchriftenEinrichten();
// Schrift des Entwurfs in Punkt bei 96 dpi (8.25 pt = 11 Pixel), im Maßstab
// 1; als Pixelgröße gesetzt, damit die Beschriftungen bei jeder logischen
// Auflösung in ihre Felder passen. Eine Schrift, die ein Widget im Maßstab
// 1 bekommt, gilt als die seines Entwurfs; NeuPlatzieren() skaliert sie.
QFont Schrift(const QString& familie, double punkt, bool fett, bool unterstrichen = false);
QFont Fensterschrift();  // "MS Sans Serif" 8.25 pt fett
// Eine Schrift des Entwurfs im jetzigen Maßstab.
QFont Skaliert(const QFont& entwurf);

}  // namespace werkzeug
