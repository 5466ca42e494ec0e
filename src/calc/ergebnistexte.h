// Texte des Ergebnisfeldes, gleich für Fenster und Kommandozeile.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "model/masssystem.h"
#include "model/modell.h"
#include "model/uebersetzung.h"

// Alle Texte dieser Datei und ihrer Tabelle sind deutsche Vorlagen im
// Zusammenhang "Ergebnis"; gezeigt werden sie mit ErgebnisUebersetzt.
std::string ErgebnisUebersetzt(const char* vorlage);

inline constexpr const char* kWarnungInstabil =
    QT_TRANSLATE_NOOP("Ergebnis", "  Wahrscheinlich ist der Flieger instabil ! ");
inline constexpr const char* kWarnungStreckung =
    QT_TRANSLATE_NOOP("Ergebnis", "    Rechnung evtl. ungenau wegen zu kleiner Streckung");
// An der Stelle der Warnung, wenn ein Modell ohne Leitwerk keine braucht.
inline constexpr const char* kHinweisOhneLeitwerk = QT_TRANSLATE_NOOP("Ergebnis", "    ohne Höhenleitwerk");

// --- Die Zeilen des Ergebnisrahmens -------------------------------------------
// Eine Tabelle für alle, die Ergebnisse zeigen: das Fenster baut daraus
// seinen Rahmen, FormatiereErgebnis die Texte, die Kommandozeile ihre
// Tabelle und ihr JSON.

// Die drei Wertspalten mit ihren Köpfen.
struct Ergebnisspalte {
    const char* name;  // Name der Kopfbeschriftung
    const char* text;
};
inline constexpr Ergebnisspalte kErgebnisspalten[] = {{"Bez_TF", QT_TRANSLATE_NOOP("Ergebnis", "Tragflügel")},
                                                     {"Bez_HLW", QT_TRANSLATE_NOOP("Ergebnis", "HLW")},
                                                     {"Bez_GES", QT_TRANSLATE_NOOP("Ergebnis", "Gesamt")}};
inline constexpr const char* kErgebnisTitel = QT_TRANSLATE_NOOP("Ergebnis", "Ergebnisse");

struct Ergebnisfeld {
    const char* name;    // Textfeld, z. B. "Text_F(1)"
    int spalte;          // 1 Tragflügel, 2 HLW, 3 Gesamt
    const char* muster;  // Zahlenmuster
    const char* anhang;  // Leerzeichen hinter der Zahl
    double (*wert)(const Modell&, const Ergebnis&);
    // Unter dem Raster, wo zwei Felder einer Zeile die Grenzen eines
    // Bereichs zeigen: welche Grenze.
    const char* grenze = "";
};

struct Ergebniszeile {
    // Beschriftung links; leer, wo die der vorigen Zeile auch für diese gilt.
    const char* bezeichnung;
    const char* text;
    // Die Wertfelder in der Reihenfolge des Schreibens.
    std::vector<Ergebnisfeld> felder;
    const char* einheitName;
    const char* einheit;  // in mm und p; Einheit() nennt sie im gewählten Maßsystem
    bool unterDemRaster = false;
    // Eine Beschriftung zwischen den Feldern, in Spalte 2 ("bis").
    const char* zwischenName = nullptr;
    const char* zwischen = nullptr;
    // Nur wo die Tabelle der Kommandozeile die Zeile anders betitelt als
    // das Fenster: dort stehen alle Titel eingerückt, auch der einer
    // Beschriftung über zwei Zeilen und der am linken Rand.
    const char* tabellentitel = nullptr;

    const char* titel() const { return tabellentitel ? tabellentitel : text; }
};

// Von oben nach unten; geschrieben wird in dieser Reihenfolge.
const std::vector<Ergebniszeile>& Ergebniszeilen();

// Was die Werte einer Zeile messen: danach rechnet das Maßsystem um.
// Prozent und Zahlen ohne Einheit ("--") bleiben, wie sie sind.
enum class Groesse { Ohne, Laenge, Flaeche, Flaechenbelastung };
Groesse GroesseDer(const Ergebniszeile& zeile);
// Die Einheit der Zeile im Maßsystem: "mm" wird "in", "p/dm²" "g/dm²" oder
// "oz/ft²", "dm²" "in²".
std::string Einheit(const Ergebniszeile& zeile, Masssystem system);
// Der Text eines Wertfeldes im Maßsystem. In mm und p das Muster des Feldes
// mit den Leerzeichen dahinter; wo das Maßsystem einer Länge Nachkommastellen
// gibt, richten die das Feld aus, und die Leerzeichen entfallen.
std::string Wertfeldtext(const Ergebniszeile& zeile, const Ergebnisfeld& feld, double wert, char dezimalzeichen,
                         Masssystem system);

// Wie ein Bildschirmleser ein Wertfeld nennt und was er dazu erklärt.
struct Feldzugang {
    // "Ergebnis", die Beschriftung der Zeile, im Raster die Spalte, darunter
    // die Grenze, dann die Einheit: "Ergebnis Fläche, Gesamt, dm²". Die
    // Einheit "--" (ohne Einheit) bleibt weg; die Erklärung nennt sie.
    std::string name;
    // Die Begriffe aus Beschriftung, Spalte und Einheit (Glossar).
    std::string erklaerung;
};
// zeile: Index in Ergebniszeilen(); feld: eines ihrer Felder. In der
// Sprache des Augenblicks, mit der Einheit des Maßsystems.
Feldzugang ErgebnisfeldZugang(std::size_t zeile, const Ergebnisfeld& feld, Masssystem system = Masssystem::MmP);

struct Feldtext {
    std::string name;   // Name des Textfeldes, z. B. "Text_F(1)"
    std::string text;
};

struct ErgebnisTexte {
    std::vector<Feldtext> felder;      // alle Wertfelder in der Reihenfolge des Schreibens
    std::optional<std::string> text1;  // neuer Inhalt der Meldezeilen, falls geschrieben
    std::optional<std::string> text2;
};

// Die drei Wertspalten einer Zeile für Tabellen außerhalb des Fensters: die
// Texte ihrer Felder ohne Leerzeichen am Rand, in Spalte 2 "bis" (übersetzt)
// zwischen den Grenzen, sonst leer.
std::array<std::string, 3> Tabellenspalten(const Ergebniszeile& zeile, const ErgebnisTexte& texte);

// Die Wertfelder in Schreibreihenfolge, ihre Namen ("Text_F(1)" bis "Text_GzuF").
const std::vector<std::string>& ErgebnisFeldnamen();

// Formatiert ein vollständiges Ergebnis. Nach einem Abbruch sind die Felder
// leer (das Fenster lässt dann alle Kästen unverändert) und nur die Meldungen
// des Melders zählen. Ohne Leitwerk bleibt dessen Spalte leer, und Text2
// erhält statt der Streckungswarnung (die dann allein dem Flügel gilt) den
// Hinweis "ohne Höhenleitwerk". Das Dezimalzeichen kommt vom Aufrufer,
// ebenso das Maßsystem der Längen, Flächen und der Flächenbelastung; die
// Meldungen stehen in der Sprache des Augenblicks.
ErgebnisTexte FormatiereErgebnis(const Modell& modell, const Ergebnis& ergebnis, char dezimalzeichen,
                                 Masssystem system = Masssystem::MmP);

// Was nach dem Zeigen von texte in Text2 steht, wenn dort bisher stand:
// eine neue Meldung, sonst die alte. Nur der Hinweis "ohne Höhenleitwerk"
// gilt allein der Rechnung, die ihn schrieb; eine vollständige Rechnung mit
// Leitwerk nimmt ihn weg.
std::string Text2Danach(const ErgebnisTexte& texte, const std::string& bisher);

// Die Schwerpunktzeile für Text1, z. B.
// "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      76 mm", in Zoll
// "...:      2.99 in".
std::string Schwerpunktzeile(double StabIst, double RSP, char dezimalzeichen, Masssystem system = Masssystem::MmP);
