// Gründe für fehlgeschlagene Datei- und Ausgabezugriffe, in der Sprache des
// Programms. Die C-Bibliothek folgt LC_MESSAGES, nicht der Wahl des
// Programms, und Qt spricht nur englisch; Meldungen nehmen ihren Grund von hier.
#pragma once

#include <QFileDevice>
#include <QString>

// Der Grund zu einer Fehlernummer (errno); eine unbekannte wird als Nummer genannt.
QString FehlerGrund(int fehlernummer);

// Der Grund zu einem Fehler eines Qt-Dateigeräts.
QString FehlerGrund(QFileDevice::FileError fehler);

// Was die Prüfung vor dem Zugriff findet, ohne dass ein Aufruf scheitert.
enum class Hindernis {
    KeinUtf8,           // der Name trägt Bytes, die Qt nicht zurückgäbe
    Ordner,             // unter dem Namen steht ein Ordner
    KeineNormaleDatei,  // ein Gerät, eine Pipe, ein Socket
};
QString FehlerGrund(Hindernis hindernis);

// Nach einem fehlgeschlagenen Zugriff auf datei: der Grund zur Fehlernummer,
// wenn sie einen eigenen Text hat, sonst der zum Fehler des Geräts.
QString FehlerGrund(int fehlernummer, const QFileDevice& datei);
