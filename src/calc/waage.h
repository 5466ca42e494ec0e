// Wiegen und Trimmen des gebauten Modells: aus den Anzeigen von zwei oder
// drei Waagen unter dem Modell der wirkliche Schwerpunkt, das Stabilitätsmaß,
// das er ergibt, und was ihn an die gewünschte Lage RSP bringt.
//
// Alle Lagen x in mm von der Vorderkante der Flügelwurzel, nach hinten
// positiv, wie überall im Programm; alle Massen in p.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "model/modell.h"

// Eine Auflage: die Stelle, an der das Modell auf einer Waage liegt (Rad,
// Sporn oder eine Markierung unter dem Flügel), und was die Waage anzeigt.
struct Auflage {
    double x = 0;      // mm
    double masse = 0;  // p
};

struct Waageeingabe {
    std::vector<Auflage> auflagen;      // mindestens zwei, an verschiedenen Stellen
    std::optional<double> trimmBei{};   // mm, wohin das Trimmblei soll; leer: an die Nase
    std::optional<double> akkuMasse{};  // p, Masse eines verschiebbaren Akkus; leer: kein Akku
};

enum class Waagefehler {
    Keiner,
    KeineRechnung,        // kein vollständiges Ergebnis zum Modell
    ZuWenigAuflagen,      // weniger als zwei Auflagen
    KeineZahl,            // eine Eingabe ist unendlich oder keine Zahl
    MasseNichtPositiv,    // eine Auflage zeigt 0 p oder weniger
    GleicheStelle,        // alle Auflagen an derselben Stelle
    AkkuNichtPositiv,     // Akkumasse 0 p oder weniger
    AkkuSchwererAlsModell,
    TrimmAmSoll,          // Trimmstelle näher als kWaageToleranzMm an der gewünschten Lage
    ZuGross,              // die Rechnung liefe über
    StelleFehlt,          // eine Auflage mit Masse, aber ohne Stelle (ein leeres Feld im Dialog)
};

// Wo das Trimmblei hin soll.
enum class Trimmort {
    Unnoetig,    // der Schwerpunkt liegt schon an der gewünschten Lage
    Gewaehlt,    // an die gewählte Stelle trimmBei
    Nase,        // an die Rumpfnase, x = −NA
    Rumpfende,   // an das Rumpfende, x = lR − NA
    Unmoeglich,  // auch das passende Rumpfende liegt auf der falschen Seite von RSP
};

struct Waageergebnis {
    Waagefehler fehler = Waagefehler::Keiner;
    std::string meldung;  // deutscher Text zum Fehler, sonst leer

    double masse = 0;        // p, Gesamtmasse M, Summe der Anzeigen
    double xS = 0;           // mm, gewogener Schwerpunkt Σ mᵢ·xᵢ / M
    double StabGewogen = 0;  // %, Stabilitätsmaß dieses Schwerpunkts: 100·(xNGes − xS) / TF.te
    std::optional<double> StabGewogenZweit;  // %, dasselbe zum zweiten Neutralpunkt, falls gegeben
    double xSoll = 0;        // mm, gewünschter Schwerpunkt RSP
    double StabSoll = 0;     // %, das gewünschte Stabilitätsmaß, das zu RSP gehört
    double abstand = 0;      // mm, xS − RSP: positiv, wenn der Schwerpunkt zu weit hinten liegt

    Trimmort trimmOrt = Trimmort::Unnoetig;
    double trimmMasse = 0;            // p, Blei an trimmBei; 0 ohne Trimmen
    std::optional<double> trimmBei;   // mm, wohin trimmMasse kommt; leer ohne Trimmen
    // Die gewählte Trimmstelle, wenn sie auf der falschen Seite von RSP lag
    // und deshalb das andere Rumpfende vorgeschlagen wird.
    std::optional<double> verworfenBei;  // mm
    Trimmort verworfenOrt = Trimmort::Gewaehlt;  // Gewaehlt, Nase oder Rumpfende
    std::optional<double> akkuMasse;  // p, wie eingegeben
    std::optional<double> akkuWeg;    // mm, Verschiebung des Akkus, positiv nach hinten; leer ohne Akku

    bool ok() const { return fehler == Waagefehler::Keiner; }
};

// Unter einem halben Millimeter (genauer wiegt keine Küchenwaage) gilt der
// Schwerpunkt als an der gewünschten Lage: dann wird nichts getrimmt.
inline constexpr double kWaageToleranzMm = 0.5;

// Das Ergebnis eines Fehlers samt deutscher Meldung; auflage (ab 1) für
// die Meldungen, die eine Auflage nennen.
Waageergebnis WaageFehlschlag(Waagefehler f, int auflage = 0);

// Was sich ohne Modell prüfen lässt: Zahl, Stellen und Massen der Auflagen,
// Trimmstelle und Akku. Bei Erfolg ist nur masse gesetzt.
Waageergebnis WaageeingabePruefen(const Waageeingabe& eingabe);

// Wiegt das Modell. modell und ergebnis stammen aus demselben vollständigen
// Berechne (TF.te, RSP, NA, lR und xNGes werden gelesen); xNZweit ist ein
// zweiter Neutralpunkt in mm (etwa aus dem Wirbelgitter), falls es ihn gibt.
// Das Modell wird nicht verändert.
Waageergebnis Wiege(const Modell& modell, const Ergebnis& ergebnis, const Waageeingabe& eingabe,
                    std::optional<double> xNZweit = std::nullopt);

// Der eine Satz für Dialog und Kommandozeile, etwa "Der Schwerpunkt liegt
// 14 mm vor der gewünschten Lage; 34 p Blei am Rumpfende oder den Akku
// (180 p) 167 mm nach hinten."; nach einem Fehler dessen Meldung.
std::string Waagesatz(const Waageergebnis& ergebnis, char dezimalzeichen);
