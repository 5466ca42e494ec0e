// Ein Rechenlauf der Kommandozeile: eine Datei laden, rechnen, ausgeben.
#pragma once

#include <string>

#include <QString>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "geofile/geodatei.h"
#include "model/modell.h"

// Steuerzeichen (ESC, BEL, BS, ...) als \x1B usw., damit ein Name oder Pfad
// das Terminal nicht steuert.
QString Sichtbar(const QString& text);

class Rechenlauf : public Melder {
public:
    Rechenlauf();

    // Wie "Geometrie laden" in einem frisch gestarteten Fenster.
    DateiErgebnis Laden(const QString& pfad);
    // Wie "Geometrie speichern unter ...".
    DateiErgebnis Speichern(const QString& pfad);
    // Stabilitätsmaß eintippen und "Weiter mit Berechnung"; true, wenn vollständig.
    bool Rechnen(const std::string& textStabopt);

    std::string Json(const QString& datei) const;
    std::string Tabelle(const QString& datei, char dezimalzeichen) const;

    const Modell& modell() const { return modell_; }
    const Ergebnis& ergebnis() const { return ergebnis_; }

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
