// Ein Rechenlauf der Kommandozeile: eine Datei laden, rechnen, ausgeben.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QJsonValue>
#include <QString>

#include "calc/ergebnistexte.h"
#include "calc/rechnung.h"
#include "geofile/geodatei.h"
#include "model/masssystem.h"
#include "model/modell.h"

// Eine Zeile der Tabelle: Titel, drei Wertspalten, Einheit, ohne
// Leerzeichen am Ende.
QString Tabellenzeile(const QString& titel, const std::array<QString, 3>& spalten, const QString& einheit);

// Ein Wert so geschrieben, wie QJsonDocument ihn in die Zeile schreibt: für
// Blöcke, deren Schlüssel in fester Reihenfolge stehen (QJsonObject ordnet
// nach dem Alphabet).
std::string JsonWert(const QJsonValue& wert);

// Steuerzeichen (ESC, BEL, BS, ...) als \x1B usw., damit ein Name oder Pfad
// das Terminal nicht steuert.
QString Sichtbar(const QString& text);

// Ein Lauf hält das geladene Modell und die eine Rechnung dazu; JSON,
// Tabelle und alle Dateien lesen aus ihr.
class Rechenlauf {
public:
    Rechenlauf();

    // Wie "Geometrie laden" in einem frisch gestarteten Fenster.
    DateiErgebnis Laden(const QString& pfad);
    // Wie "Speichern unter …" im Fenster.
    DateiErgebnis Speichern(const QString& pfad);
    // Stabilitätsmaß eintippen und "Weiter mit Berechnung", mit hlwHoehe
    // auch das Wirbelgitter (--vlm); true, wenn vollständig.
    bool Rechnen(const std::string& textStabopt, std::optional<double> hlwHoehe = std::nullopt);
    // Wiegt zur Rechnung (--waage); true, wenn die Wägung gelang.
    bool Wiegen(const Waageeingabe& eingabe);

    // Die Texte in der Sprache des Augenblicks und im Maßsystem der Tabelle;
    // die Werte des JSON immer in mm und p, sein Schlüssel "einheiten" nennt
    // das Maßsystem der Texte.
    std::string Json(const QString& datei, Masssystem system = Masssystem::MmP) const;
    std::string Tabelle(const QString& datei, char dezimalzeichen, Masssystem system = Masssystem::MmP) const;

    // Das Modell nach dem Laden: so stehen seine Werte in den Eingabefeldern.
    const Modell& geladen() const { return modell_; }
    const Rechnung& rechnung() const { return rechnung_; }
    // Text_Modell nach dem Laden.
    const std::string& modellname() const { return textModell_; }

private:
    Modell modell_;
    std::string textModell_ = "MÜ 28";  // Vorgabe des Fensters
    Rechnung rechnung_;
};
