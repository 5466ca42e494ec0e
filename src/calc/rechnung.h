// Die eine Rechnung eines Modells, für jede Ansicht dieselbe: die Rechnung
// mit Ersatzflügeln ("Weiter mit Berechnung"), ihre Meldungen, das
// Wirbelgitter als zweite Meinung bei einer Höhe des Leitwerks, die Wägung
// und die Kenngrößen, die ein Modellbauer am Modell anzeichnet. Fenster,
// Dialoge, Datenblatt und Kommandozeile lesen sie, statt Modell, Ergebnis,
// Gitter und Stabilitätsmaß selbst zusammenzusetzen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/berechnung.h"
#include "calc/waage.h"
#include "calc/wirbelgitter.h"
#include "model/modell.h"

// Das Stabilitätsmaß, mit dem das Feld Text_Stabopt beginnt und mit dem die
// Kommandozeile ohne --stab rechnet (%).
inline constexpr const char* kVorgabeStabilitaetsmass = "8";

// Was die Rechnung gemeldet hat, in der Folge, in der ein Fenster es zeigt:
// so viele Signaltöne, und der letzte Text jeder Meldezeile.
struct Rechenmeldungen {
    int piepser = 0;
    std::optional<std::string> text1;  // in der Sprache der Rechnung
    std::optional<std::string> text2;
    // Die Meldung hinter text1, wenn die Rechnung eine gab: damit schreibt
    // ein Fenster sie nach einem Sprachwechsel neu.
    std::optional<Meldetext> meldung1;
};

// Die Kenngrößen, alle Längen in mm ab der Vorderkante der Flügelwurzel
// (die des Leitwerks ab der Vorderkante seiner Wurzel), die Prozente von
// tMAC. Leer, was die Rechnung nicht erreichte oder was es nicht gibt
// (ohne Leitwerk dessen Werte, lH und VH).
struct Kenngroessen {
    std::optional<double> tMAC;             // mittlere aerodynamische Tiefe des Flügels, TF.te
    std::optional<double> xMAC;             // ihre Vorderkante, TF.xe
    std::optional<double> sMAC;             // ihre Lage über der halben Spannweite
    std::optional<double> tMACH, xMACH, sMACH;  // dasselbe für das Höhenleitwerk
    std::optional<double> xSProzMAC;        // Schwerpunkt RSP in % der MAC
    std::optional<double> xSVornProzMAC;    // vordere Grenze des Bereichs
    std::optional<double> xSHintenProzMAC;  // hintere Grenze
    std::optional<double> xNProz;           // Neutralpunkt des Modells
    std::optional<double> lH;               // Leitwerkshebelarm, Viertelpunkt zu Viertelpunkt
    std::optional<double> VH;               // Leitwerksvolumen HLW.F·lH / (TF.F·TF.te)
    std::optional<double> xSGewogenProzMAC;  // mit einer Wägung: der gewogene Schwerpunkt
    std::optional<double> xNZweitProzMAC;    // mit dem Wirbelgitter: dessen Neutralpunkt
};

struct Rechnung {
    Modell modell;      // nach der Rechnung: Ersatzwerte, RSP, GzuF
    Ergebnis ergebnis;
    Rechenmeldungen meldungen;
    // Die Höhe des Leitwerks über der Flügelebene (mm), für die das Gitter
    // gerechnet ist; leer, wenn keines verlangt war.
    std::optional<double> hlwHoehe;
    std::optional<WirbelgitterErgebnis> gitter;
    std::optional<Waageeingabe> waageEingabe;
    std::optional<Waageergebnis> waage;
    Kenngroessen kenngroessen;

    bool vollstaendig() const { return ergebnis.ende == Ergebnis::Ende::Vollstaendig; }
    // Die Meldung einer Rechnung, die abbrach, ohne Leerzeichen am Rand.
    std::string abbruchmeldung() const;
    // Der Neutralpunkt des Gitters (mm), wenn es gerechnet ist und gelang.
    std::optional<double> xNZweit() const;
    // Das gewünschte Stabilitätsmaß in %, wie die Rechnung es las.
    double stabilitaetsmass() const { return 100 * ergebnis.StabMass; }
};

// Rechnet eine Kopie des Modells mit dem Text des Stabilitätsmaßes (gelesen
// wie das Feld: führende Zahl, einmal hier), mit hlwHoehe auch das
// Wirbelgitter, und setzt die Kenngrößen.
Rechnung Rechne(const Modell& modell, std::string_view textStabopt, std::optional<double> hlwHoehe = std::nullopt);

// Zeigt die Meldungen einer Rechnung an einem Melder so, wie die Rechnung
// sie ihm selbst gegeben hätte: dieselben Signaltöne, in jeder Meldezeile
// derselbe letzte Text.
void Melden(const Rechenmeldungen& meldungen, Melder& melder);

// Wiegt zu dieser Rechnung; das Ergebnis steht danach in waage, auch ein
// Fehler mit seiner Meldung, und mit ihm die gewogene Kenngröße.
void Wiegen(Rechnung& rechnung, const Waageeingabe& eingabe);
// Dasselbe aus den Texten, so streng gelesen wie die Kommandozeile
// (WaagetexteLesen): waageEingabe bekommt, was sich lesen ließ, waage nach
// einem Lesefehler diesen, und die gewogene Kenngröße fehlt dann.
void Wiegen(Rechnung& rechnung, const Waagetexte& texte);

// Die Lage der mittleren aerodynamischen Tiefe über der halben Spannweite,
// ∫c(s)·s ds / ∫c(s) ds von der Wurzel zur Spitze, die Tiefe zwischen den
// Schnitten der Form linear; leer ohne Inhalt.
std::optional<double> MACLage(const Flaeche& flaeche, int typ);

// Die Kenngrößen zu Modell und Ergebnis derselben Rechnung, mit Gitter
// und Wägung, wo es sie gibt.
Kenngroessen KenngroessenVon(const Modell& modell, const Ergebnis& ergebnis, const WirbelgitterErgebnis* gitter,
                             const Waageergebnis* waage);
