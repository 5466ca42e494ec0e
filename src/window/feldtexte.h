// Zahlen in Eingabefeldern: gelesen nach der Regel der führenden Zahl,
// geschrieben im Muster der Eingabefelder, gezeigt im gewählten Maßsystem.
#pragma once

#include <QString>

#include "calc/stationen.h"
#include "model/masssystem.h"
#include "model/zahlen.h"
#include "window/werkzeug.h"
#include "window/zahlenfeld.h"

// Der Wert, den das Feld dem Programm gibt: in mm und p, auch wenn es Zoll
// oder Unzen zeigt.
inline double WertVon(const werkzeug::TextBox* feld)
{
    return Wert(feld->modelltext().toStdString());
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

enum class Feldgroesse { Laenge, Masse };

// Wie ein Feld einer Länge oder Masse in diesem Maßsystem zeigt und liest;
// muster ist sein Zahlenmuster in mm bzw. p. Wo das System dieselben Zahlen
// zeigt (mm, p und g), keine Anzeige: das Feld behält jeden Text, wie er ist.
werkzeug::TextBox::Anzeige AnzeigeIn(Masssystem system, Feldgroesse groesse, const char* muster);

// Das Feld zeigt und liest im Maßsystem der Anzeigewahl und folgt jedem
// Wechsel; das Programm liest und schreibt weiter mm und p.
void Masseinheit(werkzeug::TextBox* feld, Feldgroesse groesse, const char* muster);

// "mm" oder "Zoll" in der Sprache des Programms, für "Werte in …".
QString Laengenwort(Masssystem system);
