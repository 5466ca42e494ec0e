// Der eine Weg, auf dem das Programm Dateien schreibt, und die geprüfte
// Standardausgabe. Was geschrieben wird, liegt vorher ganz im Speicher.
#pragma once

#include <string_view>

#include <QByteArrayView>
#include <QString>

#include "system/dateiergebnis.h"

// Schreibt bytes als Datei pfad: vollständig in eine Nachbardatei im
// Zielordner, jeder Schritt geprüft, auf den Datenträger gebracht und erst
// dann an die Stelle der alten Datei gesetzt, deren Rechte bleiben. Schlägt
// etwas fehl, bleibt die alte Datei unberührt und keine Nachbardatei zurück;
// der Text lautet "Die <art> „<pfad>“ kann nicht geschrieben werden: <Grund>.".
DateiErgebnis SicherSchreiben(const QString& pfad, QByteArrayView bytes,
                              const QString& art = QStringLiteral("Datei"));

// Schreibt text auf die Standardausgabe und leert sie. Ein voller Datenträger,
// /dev/full oder eine geschlossene Ausgabe ergeben einen Fehlschlag mit Grund.
DateiErgebnis StandardausgabeSchreiben(std::string_view text);
