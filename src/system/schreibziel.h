// Ob ein Ausgabename taugt, geprüft, ehe irgendetwas geschrieben wird: ein
// Aufruf mit mehreren Ausgaben soll nicht erst nach der halben Arbeit an der
// letzten scheitern.
#pragma once

#include <QString>

#include "system/dateiergebnis.h"

// Prüft, ohne etwas anzulegen oder zu öffnen, ob SicherSchreiben pfad
// schreiben könnte: Name angegeben und gültiges UTF-8, kein Ordner und kein
// Gerät unter diesem Namen, der Ordner vorhanden und beschreibbar, eine
// vorhandene Datei beschreibbar. Meldung und Grund lauten wie dort
// ("Die <art> „<pfad>“ kann nicht geschrieben werden: <Grund>."). Der
// Schreiber prüft beim Schreiben trotzdem noch einmal.
DateiErgebnis SchreibzielPruefen(const QString& pfad, Dateiart art = Dateiart::Datei);
