// Das Datenblatt für die Werkstatt: A4 hoch mit Modellname, Datei und
// Datum, allen Eingaben, Ergebnissen und Kenngrößen, dem Grundriss in einem
// runden Maßstab mit MAC und den beschrifteten Lagen und der Schablone der
// Wurzelrippe in natürlicher Größe (auf eigenen Blättern, wenn sie nicht auf
// das erste passt, in überlappenden Teilen mit Klebemarken, wenn nicht auf
// eines), dazu die Wägung.
//
// Nur QtCore in dieser Schnittstelle; das Malen braucht Qt Gui.
#pragma once

#include <optional>

#include <QDate>
#include <QSizeF>
#include <QString>

#include "calc/rechnung.h"
#include "model/masssystem.h"
#include "system/dateiergebnis.h"

class QPainter;
class QPagedPaintDevice;

struct Datenblattinhalt {
    // Eine vollständige Rechnung; mit Gitter steht dessen Neutralpunkt N2
    // auf dem Blatt, mit einer gelungenen Wägung die Wägung.
    Rechnung rechnung;
    QString modellname;     // Text_Modell
    QString datei;          // die Geometriedatei; leer bei einer neu begonnenen
    QDate datum;
    char dezimalzeichen = '.';
    // Längen und Massen auf dem Blatt; die Rechnung bleibt in mm und p. Die
    // Sprache ist die, die der Aufrufer eingerichtet hat (SpracheEinrichten).
    Masssystem masssystem = Masssystem::MmP;
};

// Der Maßstab 1:n des Grundrisses: n aus 1, 2, 5, 10, 15, 20, 25, 50, 100,
// 150, 200, 250, 500 ..., das kleinste, bei dem das Modell (mm) in die
// Fläche auf dem Papier (mm) passt; 0, wenn keines passt (leere oder nicht
// endliche Maße).
long long RunderMassstab(QSizeF modell, QSizeF papier);

// Wie viele Blätter das Datenblatt braucht: 1, oder mehr, wenn die
// Schablone nicht mehr auf das erste passt.
int DatenblattSeiten(const Datenblattinhalt& inhalt);

// Malt alle Blätter mit maler, der auf geraet aktiv ist, und ruft dazwischen
// geraet.newPage(). Das Gerät zeigt die ganze A4-Seite hoch (Ränder 0, beim
// QPrinter fullPage); die Ränder legt das Blatt selbst an, Längen in mm
// über die Auflösung des Geräts. false, wenn ein neues Blatt fehlschlug.
bool DatenblattMalen(QPainter& maler, QPagedPaintDevice& geraet, const Datenblattinhalt& inhalt);

// Das Datenblatt als PDF: ganz im Speicher, dann über SicherSchreiben.
// Braucht eine QGuiApplication.
DateiErgebnis DatenblattSchreiben(const QString& pfad, const Datenblattinhalt& inhalt);
