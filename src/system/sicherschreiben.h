// Der eine Weg, auf dem das Programm Dateien schreibt, und die geprüfte
// Standardausgabe. Was geschrieben wird, liegt vorher ganz im Speicher.
#pragma once

#include <string_view>

#include <QByteArrayView>
#include <QString>

#include "system/dateiergebnis.h"

// Schreibt bytes als Datei pfad: vollständig in eine verborgene Nachbardatei
// ".NAME.XXXXXX" im Zielordner (exklusiv angelegt, nur für uns lesbar), jeder
// Schritt geprüft, auf den Datenträger gebracht und erst dann an die Stelle
// der alten Datei gesetzt; danach kommt auch der Ordner auf den Datenträger.
// Rechte (alle Bits, Set-UID/-GID soweit der Kern sie lässt), Besitzer und
// Gruppe der alten Datei bleiben, soweit der Prozess sie setzen darf; eine
// neue Datei bekommt 0666 ohne die umask. Eine schreibgeschützte alte Datei
// wird nicht ersetzt ("Keine Berechtigung"), außer von root. Eine symbolische
// Verknüpfung bleibt, ersetzt wird ihr Ziel. Schlägt etwas fehl, bleibt die
// alte Datei unberührt und keine Nachbardatei zurück; nur wenn zuletzt das
// fsync des Ordners scheitert, steht die neue Datei schon da. Nachbardateien
// eines abgestürzten Laufs räumt das nächste Speichern desselben Ziels weg.
// Der Text lautet "Die <art> „<pfad>“ kann nicht geschrieben werden: <Grund>."
// (Schreibfehler), in der Sprache des Programms.
DateiErgebnis SicherSchreiben(const QString& pfad, QByteArrayView bytes, Dateiart art = Dateiart::Datei);

// Schreibt text auf die Standardausgabe und leert sie. Ein voller Datenträger,
// /dev/full oder eine geschlossene Ausgabe ergeben einen Fehlschlag mit Grund.
DateiErgebnis StandardausgabeSchreiben(std::string_view text);
