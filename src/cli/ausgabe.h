// Ein Rechenlauf der Kommandozeile: eine Datei laden, rechnen, ausgeben.
#pragma once

#include <array>
#include <string>

#include <QJsonValue>
#include <QString>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "geofile/geodatei.h"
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

class Rechenlauf : public Melder {
public:
    Rechenlauf();

    // Wie "Geometrie laden" in einem frisch gestarteten Fenster.
    DateiErgebnis Laden(const QString& pfad);
    // Wie "Speichern unter …" im Fenster.
    DateiErgebnis Speichern(const QString& pfad);
    // Stabilitätsmaß eintippen und "Weiter mit Berechnung"; true, wenn vollständig.
    bool Rechnen(const std::string& textStabopt);

    std::string Json(const QString& datei) const;
    std::string Tabelle(const QString& datei, char dezimalzeichen) const;

    const Modell& modell() const { return modell_; }
    const Ergebnis& ergebnis() const { return ergebnis_; }
    // Text_Modell nach dem Laden.
    const std::string& modellname() const { return textModell_; }

    void Piep() override {}
    void Text1(const std::string& m) override { text1_ = m; }
    void Text2(const std::string& m) override { text2_ = m; }

private:
    Modell modell_;
    std::string textModell_ = "MÜ 28";  // Vorgabe des Fensters
    std::string text1_;
    std::string text2_;
    Ergebnis ergebnis_;
};
