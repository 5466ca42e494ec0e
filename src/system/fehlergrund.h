// Deutsche Gründe für fehlgeschlagene Datei- und Ausgabezugriffe. Qt und die
// C-Bibliothek liefern ihre Texte englisch; Meldungen nehmen ihren Grund von hier.
#pragma once

#include <QFileDevice>
#include <QString>

// Der Grund zu einer Fehlernummer (errno); eine unbekannte wird als Nummer genannt.
QString FehlerGrund(int fehlernummer);

// Der Grund zu einem Fehler eines Qt-Dateigeräts.
QString FehlerGrund(QFileDevice::FileError fehler);

// Nach einem fehlgeschlagenen Zugriff auf datei: der Grund zur Fehlernummer,
// wenn sie einen eigenen Text hat, sonst der zum Fehler des Geräts.
QString FehlerGrund(int fehlernummer, const QFileDevice& datei);
