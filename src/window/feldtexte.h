// Zahlen in Eingabefeldern: gelesen nach der Regel der führenden Zahl,
// geschrieben im Muster der Eingabefelder.
#pragma once

#include <QString>

#include "calc/stationen.h"
#include "model/zahlen.h"
#include "window/werkzeug.h"
#include "window/zahlenfeld.h"

inline double WertVon(const werkzeug::TextBox* feld)
{
    return Wert(feld->text().toStdString());
}

inline float SingleVon(const werkzeug::TextBox* feld)
{
    return Single(WertVon(feld));
}

inline QString Feldtext(double wert)
{
    return QString::fromStdString(Eingabetext(wert));
}

// Ein Feld für eine Zahl: es nimmt nur an, was Teil einer Zahl sein kann,
// und zeigt ein Komma gleich als Punkt, also, was die Regel der führenden
// Zahl zählt.
inline void Zahlenfeld(werkzeug::TextBox* feld)
{
    werkzeug::Zahleneingabe::Einrichten(feld);
}
