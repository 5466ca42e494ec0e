// Der Aufruf von schwerpunkt-cli als ein Auftrag: welche Dateien, welches
// Stabilitätsmaß, welche Ausgaben. Alle Prüfungen, die vor dem ersten
// Lesen und Schreiben möglich sind, geschehen hier.
#pragma once

#include <optional>
#include <string>

#include <QString>
#include <QStringList>

#include "calc/rechnung.h"
#include "calc/waage.h"
#include "model/masssystem.h"
#include "system/sprache.h"

struct Auftrag {
    QStringList dateien;
    std::string stab = kVorgabeStabilitaetsmass;  // Text für Text_Stabopt, Dezimalkomma schon als Punkt
    bool json = false;
    char dezimalzeichen = '.';   // der Tabelle; JSON immer "."
    Masssystem masssystem = Masssystem::MmP;  // der Tabelle; JSON immer mm und p
    std::optional<Sprache> sprache;            // --sprache; sonst die der Umgebung
    std::optional<QString> speichern;
    std::optional<QString> avl;
    std::optional<QString> bild;
    bool gesamt = false;         // mit bild
    bool ersatz = false;         // mit bild
    bool vlm = false;            // Wirbelgitter dazu
    double hlwHoehe = 0;         // mm, mit vlm
    std::optional<QString> datenblatt;
    // --waage, --trimm-bei und --akku, wie angegeben; geprüft daraus waage.
    std::optional<QString> waageText, trimmBeiText, akkuText;
    std::optional<Waageeingabe> waage;
    bool hilfe = false;
    bool version = false;
};

struct Aufruf {
    enum class Art { Rechnen, Hilfe, Version, Fehler };
    Art art = Art::Fehler;
    Auftrag auftrag;             // bei Rechnen
    QString fehler;              // bei Fehler
    bool hilfeNennen = false;    // bei Fehler: auf --help hinweisen
};

// argumente ohne den Programmnamen. Texte in der Sprache, die zuvor
// SpracheEinrichten gesetzt hat.
Aufruf AufrufLesen(const QStringList& argumente);

// Die Sprache, die --sprache (--language) verlangt, schon vor dem Lesen
// des ganzen Aufrufs: auch dessen Fehler erscheinen in ihr. Ein falscher
// Wert gilt hier als keiner; AufrufLesen meldet ihn.
std::optional<Sprache> SpracheDesAufrufs(const QStringList& argumente);

// Der Text von --help: Aufrufzeile, Optionen aus derselben Tabelle, die
// AufrufLesen liest, Rückgabewerte.
QString HilfeText();

// Ob zwei Pfade dieselbe Datei meinen, auch über Verknüpfungen, "..",
// harte Links, oder ehe die Datei besteht.
bool GleicheDatei(const QString& a, const QString& b);
