// Wiegen und Trimmen des gebauten Modells: aus den Anzeigen von zwei oder
// drei Waagen unter dem Modell der wirkliche Schwerpunkt, das Stabilitätsmaß,
// das er ergibt, und was ihn an die gewünschte Lage RSP bringt.
//
// Alle Lagen x in mm von der Vorderkante der Flügelwurzel, nach hinten
// positiv, wie überall im Programm; alle Massen in p. Nur Texte und Sätze
// sprechen in den Einheiten, in denen der Benutzer tippt und liest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/berechnung.h"
#include "model/masssystem.h"
#include "model/modell.h"

// Eine Auflage: die Stelle, an der das Modell auf einer Waage liegt (Rad,
// Sporn oder eine Markierung unter dem Flügel), und was die Waage anzeigt.
struct Auflage {
    double x = 0;      // mm
    double masse = 0;  // p
};

// In welchen Einheiten die Eingabe getippt wurde: darin nennen die
// Meldungen Zahlen und Einheiten, mit diesem Dezimalzeichen.
struct Waageanzeige {
    Masssystem system = Masssystem::MmP;
    char dezimalzeichen = '.';
};

struct Waageeingabe {
    std::vector<Auflage> auflagen;      // mindestens zwei, an verschiedenen Stellen
    std::optional<double> trimmBei{};   // mm, wohin das Trimmblei soll; leer: an die Nase
    std::optional<double> akkuMasse{};  // p, Masse eines verschiebbaren Akkus; leer: kein Akku
    Waageanzeige anzeige{};             // nur für die Meldungen
    // Die Nummer jeder Auflage in den Meldungen (die Zeile im Dialog, in der
    // sie steht); leer: 1, 2, 3.
    std::vector<int> nummern{};
};

// Die Texte einer Wägung, wie getippt oder auf der Kommandozeile gegeben,
// in den Einheiten von anzeige (die Kommandozeile immer in mm und p).
struct Waagetexte {
    struct Auflage {
        std::string x, masse;
    };
    std::vector<Auflage> auflagen;
    std::optional<std::string> trimmBei{};   // leer: nicht angegeben, an die Nase
    std::optional<std::string> akkuMasse{};  // leer: kein Akku
    Waageanzeige anzeige{};
};

// Größer als ein Kilometer oder eine Tonne ist kein Modell: Lagen in mm und
// Massen in p, eingegeben wie berechnet, liegen höchstens so weit von null.
// So bleibt jede Zahl eines Satzes bei höchstens sieben Ziffern.
inline constexpr double kWaageGrenze = 1e6;
// Ein Stabilitätsmaß in % mit einer Nachkommastelle, ebenfalls sieben Ziffern.
inline constexpr double kWaageGrenzeProzent = 1e5;
// Leichter ist kein Modell, das man auf eine Küchenwaage stellt.
inline constexpr double kWaageMindestmasse = 1;

enum class Waagefehler {
    Keiner,
    KeineRechnung,        // kein vollständiges Ergebnis zum Modell
    ZuWenigAuflagen,      // weniger als zwei Auflagen
    KeineZahl,            // eine Eingabe ist unendlich oder keine Zahl
    StelleKeineZahl,      // der Text der Stelle einer Auflage ist keine Zahl
    MasseKeineZahl,       // der Text der Masse einer Auflage ist keine Zahl
    TrimmKeineZahl,       // der Text der Trimmstelle ist keine Zahl
    AkkuKeineZahl,        // der Text der Akkumasse ist keine Zahl
    StelleFehlt,          // eine Auflage mit Masse, aber ohne Stelle (ein leeres Feld im Dialog)
    MasseFehlt,           // eine Auflage mit Stelle, aber ohne Masse
    StelleZuWeit,         // eine Auflage weiter als kWaageGrenze von null
    TrimmZuWeit,          // die Trimmstelle weiter als kWaageGrenze von null
    MasseNichtPositiv,    // eine Auflage zeigt 0 p oder weniger
    MasseZuGross,         // eine Auflage zeigt mehr als kWaageGrenze
    GleicheStelle,        // alle Auflagen an derselben Stelle
    GesamtmasseZuKlein,   // zusammen unter kWaageMindestmasse
    GesamtmasseZuGross,   // zusammen über kWaageGrenze
    AkkuNichtPositiv,     // Akkumasse 0 p oder weniger
    AkkuSchwererAlsModell,
    RumpfZuWeit,          // Nase oder Rumpfende weiter als kWaageGrenze von null
    SollZuWeit,           // die gewünschte Lage weiter als kWaageGrenze von null
    AuflageAusserRumpf,   // eine Auflage mehr als eine Rumpflänge vor der Nase oder hinter dem Rumpfende
    TrimmAusserRumpf,     // ebenso die Trimmstelle
    AbstandZuGross,       // gewogene und gewünschte Lage weiter als kWaageGrenze auseinander
    StabZuGross,          // ein Stabilitätsmaß jenseits von ±kWaageGrenzeProzent
    TrimmAmSoll,          // Trimmstelle näher als kWaageToleranzMm an der gewünschten Lage
    BleiZuSchwer,         // das Trimmblei wöge mehr als kWaageGrenze
    AkkuZuWeit,           // der Akku wanderte weiter als kWaageGrenze
    ZuGross,              // die Rechnung liefe über
};

// Wo das Trimmblei hin soll.
enum class Trimmort {
    Unnoetig,      // der Schwerpunkt liegt schon an der gewünschten Lage
    Gewaehlt,      // an die gewählte Stelle trimmBei
    Nase,          // an die Rumpfnase, x = −NA
    Rumpfende,     // an das Rumpfende, x = lR − NA
    Unmoeglich,    // auch das passende Rumpfende liegt auf der falschen Seite von RSP
    SollInstabil,  // die gewünschte Lage liegt am Neutralpunkt oder dahinter: kein Rat zum Trimmen
};

struct Waageergebnis {
    Waagefehler fehler = Waagefehler::Keiner;
    std::string meldung;  // Text zum Fehler in der Sprache des Programms, sonst leer

    double masse = 0;        // p, Gesamtmasse M, Summe der Anzeigen
    double xS = 0;           // mm, gewogener Schwerpunkt Σ mᵢ·xᵢ / M
    double StabGewogen = 0;  // %, Stabilitätsmaß dieses Schwerpunkts: 100·(xNGes − xS) / TF.te
    std::optional<double> StabGewogenZweit;  // %, dasselbe zum zweiten Neutralpunkt, falls gegeben
    double xSoll = 0;        // mm, gewünschter Schwerpunkt RSP
    double StabSoll = 0;     // %, das gewünschte Stabilitätsmaß, das zu RSP gehört
    double abstand = 0;      // mm, xS − RSP: positiv, wenn der Schwerpunkt zu weit hinten liegt

    Trimmort trimmOrt = Trimmort::Unnoetig;
    double trimmMasse = 0;            // p, Blei an trimmBei; 0 ohne Trimmen und ohne Rat
    std::optional<double> trimmBei;   // mm, wohin trimmMasse kommt; leer ohne Trimmen
    // Die gewählte Trimmstelle, wenn sie auf der falschen Seite von RSP lag
    // und deshalb das andere Rumpfende vorgeschlagen wird.
    std::optional<double> verworfenBei;  // mm
    Trimmort verworfenOrt = Trimmort::Gewaehlt;  // Gewaehlt, Nase oder Rumpfende
    std::optional<double> akkuMasse;  // p, wie eingegeben
    std::optional<double> akkuWeg;    // mm, Verschiebung des Akkus, positiv nach hinten; leer ohne Akku und ohne Rat

    bool ok() const { return fehler == Waagefehler::Keiner; }
};

// Unter einem halben Millimeter (genauer wiegt keine Küchenwaage) gilt der
// Schwerpunkt als an der gewünschten Lage: dann wird nichts getrimmt.
inline constexpr double kWaageToleranzMm = 0.5;

// Das Ergebnis eines Fehlers samt Meldung in der Sprache des Programms und
// den Einheiten von anzeige; auflage (ab 1) für die Meldungen, die eine
// Auflage nennen, text für die, die eine Eingabe zeigen. Die Meldungen
// nennen keine Option: Dialog und Kommandozeile ("schwerpunkt-cli: ...")
// zeigen dieselben.
Waageergebnis WaageFehlschlag(Waagefehler f, int auflage = 0, std::string_view text = {},
                              const Waageanzeige& anzeige = {});

// Was sich ohne Modell prüfen lässt: Zahl, Stellen und Massen der Auflagen,
// Trimmstelle und Akku. Bei Erfolg ist nur masse gesetzt.
Waageergebnis WaageeingabePruefen(const Waageeingabe& eingabe);

// Liest die Texte so streng wie die Kommandozeile: jede Zahl macht ihren
// ganzen Text aus, Leerzeichen am Rand und ein Dezimalkomma sind erlaubt;
// "abc", "nan", "inf" und "12 mm" sind keine Zahlen. Eine Auflage mit zwei
// leeren Texten zählt nicht mit (die freie Zeile des Dialogs), behält aber
// ihre Nummer in den Meldungen. Die Zahlen stehen in den Einheiten von
// texte.anzeige und kommen in mm und p in eingabe; geprüft wird in mm und p.
// Danach wie WaageeingabePruefen. eingabe bekommt jede Auflage, deren beide
// Zahlen gelesen und in den Grenzen sind, auch nach einem Fehler (für die
// Seitenansicht).
Waageergebnis WaagetexteLesen(const Waagetexte& texte, Waageeingabe& eingabe);

// Wiegt das Modell. modell und ergebnis stammen aus demselben vollständigen
// Berechne (TF.te, RSP, NA, lR und xNGes werden gelesen); xNZweit ist ein
// zweiter Neutralpunkt in mm (etwa aus dem Wirbelgitter), falls es ihn gibt.
// Das Modell wird nicht verändert.
Waageergebnis Wiege(const Modell& modell, const Ergebnis& ergebnis, const Waageeingabe& eingabe,
                    std::optional<double> xNZweit = std::nullopt);

// Der eine Satz für Dialog, Kommandozeile und Datenblatt, etwa "Der
// Schwerpunkt liegt 14 mm vor der gewünschten Lage; 34 p Blei am Rumpfende
// oder den Akku (180 p) 167 mm nach hinten.", in der Sprache des Programms
// und in den Einheiten von system; nach einem Fehler dessen Meldung. Ein
// gewogenes Stabilitätsmaß von 0 oder weniger stellt die Warnung voran;
// liegt schon die gewünschte Lage am Neutralpunkt oder dahinter, sagt er
// das statt eines Rats zum Trimmen.
std::string Waagesatz(const Waageergebnis& ergebnis, char dezimalzeichen, Masssystem system = Masssystem::MmP);
