// Zweite Meinung zum Neutralpunkt: ein Wirbelgitter (Vortex-Lattice) aus
// ebenen Platten für Tragflügel und Höhenleitwerk, stationär und
// inkompressibel, symmetrisch zur Mittelebene.
//
// Koordinaten aller Längen in mm: x nach hinten ab der Vorderkante der
// Flügelwurzel, y nach rechts ab der Mittellinie, z nach oben ab der
// Flügelebene. Hufeisenwirbel auf der Viertellinie jedes Feldes, Aufpunkte
// auf der Dreiviertellinie, Kosinusteilung über Tiefe und Spannweite, die
// freien Wirbel parallel zu x. Mit dem Vorgabegitter schnell genug, um bei
// jeder Eingabe neu zu rechnen (Messung: make bench).
//
// Leitwerk in der Flügelebene: dort laufen die freien Wirbel des Flügels
// durch das Leitwerk. Statt eines Wirbelkerns teilen beide Flächen über der
// Spannweite des Leitwerks dieselben Streifengrenzen. Die freien Wirbel des
// Flügels liegen so genau auf den Streifenrändern des Leitwerks, jeder
// Aufpunkt des Leitwerks mitten zwischen zweien, nie auf einem; kein
// Kernradius geht ins Ergebnis ein, und doppelte Teilung in beiden
// Richtungen verschiebt xN um weniger als 0,1 % von TF.te. Ein Programm mit
// Wirbelkern liegt hier je nach Kern 1 bis 2 % anders. Ein Leitwerk, das in
// der Flügelebene im Grundriss auf dem Flügel liegt, hätte Aufpunkte auf
// Wirbeln des Flügels und wird abgelehnt; darüber oder darunter ist es ein
// Doppeldecker und wird gerechnet.
#pragma once

#include <string>
#include <vector>

#include "model/modell.h"

// mm: höher oder tiefer als so läge das Leitwerk außer Reichweite des
// Flügels, und die Rechnung liefe aus dem Zahlenbereich.
inline constexpr double kHlwHoeheGrenze = 100000;

struct WirbelgitterEinstellung {
    int nTiefe = 12;        // Wirbel hintereinander in jedem Streifen (beide Flächen)
    int nSpannweite = 30;   // Streifen je Hälfte des Tragflügels
    double hlwHoehe = 0;    // mm, Höhe des Höhenleitwerks über der Flügelebene (negativ: darunter),
                            // höchstens kHlwHoeheGrenze
    double Stabopt = 8;     // %, gewünschtes Stabilitätsmaß in % von TF.te, dasselbe wie für Berechne
};

// Ein Streifen der Auftriebsverteilung über der halben Spannweite.
struct Auftriebsstreifen {
    // mm ab der Mittellinie: der Aufpunkt des Streifens, nahe seiner Mitte;
    // dort gelten tiefe und die Beiwerte. Die Streifen schließen lückenlos
    // aneinander: der erste beginnt bei 0, jeder folgende, wo der vorige
    // endet, nach seiner Breite.
    double y = 0;
    double breite = 0;   // mm
    double tiefe = 0;    // mm, örtliche Flächentiefe bei y
    // Örtlicher Auftriebsbeiwert durch den Auftriebsbeiwert des ganzen
    // Modells (bezogen auf die Flügelfläche). 1 heißt: der Streifen trägt
    // so viel je Fläche wie das Modell im Mittel.
    double clZuCL = 0;
    // Dasselbe für eine elliptische Verteilung, die auf derselben Fläche
    // bei derselben Spannweite denselben Auftrieb erzeugt, an derselben
    // Stelle und mit derselben örtlichen Tiefe; die Vergleichskurve.
    double clElliptischZuCL = 0;
};

struct WirbelgitterErgebnis {
    bool ok = false;
    std::string meldung;  // Grund in der Sprache des Programms, wenn ok falsch ist; sonst leer

    double xN = 0;          // mm, Neutralpunkt des Modells (Tragflügel mit Leitwerk)
    double xNProz = 0;      // %, derselbe in % von TF.te ab TF.xe
    double xNTF = 0;        // mm, Neutralpunkt des Tragflügels allein
    double xNTFProz = 0;    // %, derselbe in % von TF.te ab TF.xe
    double caGes = 0;       // 1/rad, Auftriebsanstieg des Modells, bezogen auf die Flügelfläche TF.F
    double caTF = 0;        // 1/rad, Auftriebsanstieg des Tragflügels allein, ebenso bezogen
    double RSP = 0;         // mm, Schwerpunkt für das gewünschte Maß: Stabopt % von TF.te vor xN
    // %, Stabilitätsmaß, das der eigene Schwerpunkt RSP des Modells unter
    // xN hat: 100·(xN − RSP)/TF.te. Kleiner als Stabopt heißt, der eigene
    // Schwerpunkt liegt näher am Neutralpunkt des Gitters als gewünscht.
    double StabBeiRSP = 0;
    double hlwHoehe = 0;    // mm, die gerechnete Höhe des Leitwerks (0 ohne Leitwerk)

    // Auftriebsverteilung des Modells von der Mitte zur Spitze; ohne
    // Leitwerk bleibt verteilungHLW leer.
    std::vector<Auftriebsstreifen> verteilungTF;
    std::vector<Auftriebsstreifen> verteilungHLW;
};

// Rechnet das Wirbelgitter für das Modell nach einer vollständigen eigenen
// Rechnung (Berechne): gelesen werden TF, HLW, TypTF, TypHLW, RH, dazu
// TF.te, TF.xe und RSP als Bezug. Schnitte an Wurzel, Knicken und Spitze je
// nach Form, die Wurzelvorderkante des Leitwerks bei x = RH. HLW.B <= 0
// heißt: Tragflügel allein. Eine leere, widersprüchliche oder nicht
// endliche Geometrie gibt ok = false mit einer Meldung und lauter Nullen,
// ebenso ein Modell, dessen Flächen TF.F und HLW.F nicht zur Geometrie
// passen (nicht oder vor einer Änderung gerechnet). Ein Leitwerk in der
// Flügelebene, das im Grundriss auf dem Flügel liegt, wird abgelehnt.
WirbelgitterErgebnis Wirbelgitter(const Modell& modell, const WirbelgitterEinstellung& einstellung);

// Ein Hufeisenwirbel: der gebundene Wirbel läuft von (xa, ya) nach (xb, yb)
// mit ya < yb, die freien Wirbel von dort parallel zu x nach hinten ins
// Unendliche, alles in der Höhe z. (xp, yp, z) ist sein Aufpunkt, an dem
// die Strömung die Platte nicht durchsetzen darf.
struct Hufeisen {
    double xa = 0, ya = 0;
    double xb = 0, yb = 0;
    double z = 0;
    double xp = 0, yp = 0;
};

struct Zirkulation {
    std::vector<double> gesamt;    // aller Hufeisen zusammen
    std::vector<double> tfAllein;  // der ersten nTF Hufeisen, als gäbe es die übrigen nicht
};

// Zirkulationen der Hufeisen (mm bei Anströmung 1) für den Anstellwinkel
// 1 rad, linear gerechnet. Die ersten nTF Hufeisen (der Tragflügel) werden
// zugleich für sich gelöst. Mit spiegeln wirkt zu jedem Hufeisen sein
// Spiegelbild an der Mittelebene mit, so dass die Hufeisen nur eine Hälfte
// eines symmetrisch angeströmten Modells beschreiben. Zerlegt wird in
// einfacher Genauigkeit, nachgebessert in doppelter; das Ergebnis ist so
// genau wie eine Zerlegung in double. Beide Listen leer, wenn das
// Gleichungssystem keine endliche Lösung hat, zu schlecht konditioniert ist
// oder nTF 0 ist.
Zirkulation Zirkulationen(const std::vector<Hufeisen>& hufeisen, std::size_t nTF, bool spiegeln);
