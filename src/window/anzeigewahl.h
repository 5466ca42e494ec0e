// Was der Benutzer für die Anzeige gewählt hat: das Maßsystem der Felder.
// Eines für das ganze Fenster, wie Sprache und Maßstab; wer Werte zeigt oder
// liest, folgt dem Signal. Modell und Datei bleiben in mm und p.
//
// Dazu die Größen des Menüs "Ansicht → Größe" und was von Sprache,
// Maßsystem und Größe über das Programmende hinaus gilt (QSettings).
// Gemerkt wird nur eine Wahl im Menü, gelesen nur beim Start.
#pragma once

#include <QObject>
#include <QSettings>
#include <QtGlobal>

#include <optional>

#include "model/masssystem.h"
#include "system/sprache.h"

class Anzeigewahl : public QObject {
    Q_OBJECT
public:
    static Anzeigewahl& instanz();

    Masssystem masssystem() const { return masssystem_; }
    // Meldet masssystemGeaendert nur bei einem Wechsel.
    void setzeMasssystem(Masssystem system);

Q_SIGNALS:
    void masssystemGeaendert(Masssystem system);

private:
    Anzeigewahl() = default;
    Masssystem masssystem_ = Masssystem::MmP;
};

// Die Größen des Fensters, in der Reihenfolge des Menüs. Ein Maßstab 0 heißt:
// so groß, wie der Bildschirm es fasst.
struct Fenstergroesse {
    const char* schluessel;  // Einstellungen: "100", "anpassen"
    const char* menue;       // übersetzt mit QCoreApplication::translate("Fenstergroesse", menue)
    double massstab;
};

inline constexpr Fenstergroesse kFenstergroessen[] = {
    {"100", QT_TRANSLATE_NOOP("Fenstergroesse", "100 %"), 1.0},
    {"125", QT_TRANSLATE_NOOP("Fenstergroesse", "125 %"), 1.25},
    {"150", QT_TRANSLATE_NOOP("Fenstergroesse", "150 %"), 1.5},
    {"200", QT_TRANSLATE_NOOP("Fenstergroesse", "200 %"), 2.0},
    {"anpassen", QT_TRANSLATE_NOOP("Fenstergroesse", "An Bildschirm anpassen"), 0.0},
};
// Die Vorgabe: das Entwurfsmaß.
inline constexpr int kEntwurfsgroesse = 0;

// Die Einstellungen beider Programme, an einem Ort benannt.
QSettings Programmeinstellungen();

// Gemerkt: nichts, solange der Benutzer nie gewählt hat, oder ein Wert, den
// diese Version nicht kennt.
std::optional<Sprache> GemerkteSprache();
void SpracheMerken(Sprache sprache);
std::optional<Masssystem> GemerktesMasssystem();
void MasssystemMerken(Masssystem system);
// Index in kFenstergroessen.
std::optional<int> GemerkteGroesse();
void GroesseMerken(int index);
