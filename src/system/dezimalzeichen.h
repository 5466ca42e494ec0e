// Das Dezimalzeichen der Texte, die nur gezeigt und nie zurückgelesen werden
// (Ergebnisfeld, Tabelle der Kommandozeile).
#pragma once

#include <QLocale>

// Das Dezimalzeichen von land, wenn es ein einzelnes druckbares ASCII-Zeichen
// ist, sonst der Punkt: die Zahlentexte bleiben so einzelne Bytes.
char DezimalzeichenDerLaendereinstellung(const QLocale& land = QLocale());
