// Das GEO-Format ohne Dateizugriff: Zeilenfolge, Zahlentexte, Windows-1252,
// Zerlegen in Einträge und Übernahme ins Modell. CR LF, ein Etikett und ein
// Wert je Zeile.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/modell.h"
#include "system/dateiergebnis.h"

// Mehr als so viele Bytes werden nie gelesen; eigene Dateien haben unter 1 KiB.
inline constexpr std::size_t kGeoLeseGrenze = std::size_t{1} << 20;

// Zerlegt Windows-1252-Bytes in Einträge, Stück für Stück, damit große
// Dateien nicht ganz im Speicher liegen müssen und nach dem 80. Eintrag
// Schluss ist. Zeilenenden: CR LF, CR allein und LF allein.
class GeoZerleger {
public:
    // false, sobald 80 Einträge beisammen sind.
    bool Fuettern(std::string_view bytes);
    // Dateiende: ein begonnener Eintrag zählt mit.
    void Ende();
    bool Voll() const { return anzahl_ >= kDateifeldGroesse - 1; }  // 80 Einträge
    // Legt die Einträge in Dateifeld(1), (2), ... ab; die übrigen bleiben.
    void Uebertragen(Modell& modell) const;

private:
    enum class Zustand { Anfang, Text, Zitat, NachZitat };

    void Zeichen(char c);
    void Abschliessen();

    std::array<std::string, kDateifeldGroesse> eintraege_{};
    int anzahl_ = 0;
    Zustand zustand_ = Zustand::Anfang;
    bool begonnen_ = false;
    bool crGesehen_ = false;
    std::string aktuell_;
};

// Zerlegt schon gelesene Bytes in Einträge, nach denselben Regeln und Grenzen
// wie DateiLesen (höchstens 80, höchstens kGeoLeseGrenze Bytes).
void EintraegeZerlegen(std::string_view bytes, Modell& modell);

// Die Bytes der GEO-Datei des Modells und ihr Code; ändert das Modell nicht.
// Ein Modellname mit Komma oder mit Leerzeichen oder Anführungszeichen am
// Anfang wird in Anführungszeichen geschrieben; einer, der auch so nicht
// unverändert zurückkäme (dann mit Anführungszeichen darin, oder mit
// Zeilenumbruch) oder nicht in Windows-1252 passt, wird abgelehnt.
// Eine Fläche der Form Rechteck wird mit Spitzentiefe = Wurzeltiefe und
// Spitzenvorderkante 0 geschrieben, was das Modell auch hält.
// Flügel Rechteck/Einfachtrapez mit Doppeltrapez-Leitwerk: Code 4, der
// Flügelknick liegt dann an der Spitze.
DateiErgebnis GeoText(const std::string& modellname, const Modell& modell, std::string& bytes, int& code);

// Wie GeoText; setzt nach Erfolg DateiTyp auf den Code.
DateiErgebnis GeoBytes(const std::string& modellname, Modell& modell, std::string& bytes);

// Ob unter den Einträgen in Dateifeld wenigstens ein Zeilenetikett des
// Formats steht (verglichen ohne Leerzeichen am Rand und ohne das Komma,
// "Spannweite" für "Spannweite ,"). Eine Datei ohne jedes Etikett ist keine
// Geometriedatei, sondern irgendein Text; eine mit ungewohnten Etiketten
// trägt fast immer noch einige der üblichen.
bool HatGeoEtikett(const Modell& modell);

// Übernimmt die Einträge aus Dateifeld in TF, HLW und die Modulwerte.
// textModell erhält Dateifeld(4); textStabopt wird für Stabopt gelesen.
void DateiwerteUebernehmen(Modell& modell, std::string& textModell, const std::string& textStabopt);
