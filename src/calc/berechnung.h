// Neutralpunkt, Schwerpunkt und Schwerpunktbereich ("Weiter mit Berechnung").
#pragma once

#include <string>
#include <string_view>

#include "calc/ersatzflaeche.h"
#include "model/modell.h"

struct Ergebnis {
    enum class Ende {
        Vollstaendig,   // alle Werte berechnet
        Abgebrochen,    // Fläche ohne Inhalt oder widersprüchliche Geometrie
    };
    Ende ende = Ende::Abgebrochen;
    // Wie weit die Rechnung kam. Nach einem Abbruch gelten nur die Werte der
    // erreichten Stufen: die Ersatzwerte von TF ab Fluegel, die von HLW ab
    // Leitwerk; alle Werte des ganzen Modells (auch RSP und GzuF) erst mit
    // Vollstaendig, wo auch ende Vollstaendig ist.
    enum class Stufe { Keine, Fluegel, Leitwerk, Vollstaendig };
    Stufe erreicht = Stufe::Keine;

    double StabMass = 0;   // gewünschtes Maß als Bruchteil
    double StabMin = 0;    // hintere Grenze des Bereichs
    double StabMax = 0;    // vordere Grenze des Bereichs
    double rN = 0;         // Abstand der Neutralpunkte TF - HLW
    double deda = 0;       // Abwindfaktor
    double caGes = 0;      // Auftriebsanstieg des ganzen Modells
    double xNGes = 0;      // Neutralpunkt des Modells
    double xNProz = 0;     // derselbe in % der Ersatztiefe
    double xSHinten = 0;   // hintere Schwerpunktgrenze
    double xSVorn = 0;     // vordere Schwerpunktgrenze
    double StabIst = 0;    // Stabilitätsmaß, das zu RSP gehört

    bool instabil = false;           // gewünschtes Maß <= 0
    bool streckungZuKlein = false;   // Streckung von TF oder (mit Leitwerk) HLW unter 3
    // HLW.B <= 0: das Modell hat kein Leitwerk, und dessen Werte gibt es nicht
    // (die Ersatzwerte von HLW stammen dann aus einer früheren Rechnung).
    bool ohneLeitwerk = false;
};

// Das gewünschte Stabilitätsmaß in %: endlich und im Betrag unter dieser
// Grenze. Was darüber liegt, ist ein Tippfehler und legte den Schwerpunkt
// weit neben das Modell.
inline constexpr double kStabGrenze = 1000;
bool StabilitaetsmassMoeglich(double prozent);
// Der Bereich für Meldungen: "zwischen -1000 und 1000".
std::string StabilitaetsmassBereich();
// Die Meldung der Rechnung für ein Maß außerhalb, für Text1.
Meldetext StabilitaetsmassMeldetext();
std::string StabilitaetsmassMeldung();

// Die ganze Rechnung auf dem Modell. Schreibt die berechneten Felder von TF
// und HLW, RSP und GzuF; Fehler ist danach immer 0. Meldungen (Piepton,
// Fehlertexte, Instabilitätswarnung) gehen an den Melder. Das Maß wird nach
// der Regel der führenden Zahl gelesen ("" und "-" sind 0); eines außerhalb
// des möglichen Bereichs bricht ab, ehe gerechnet wird.
Ergebnis Berechne(Modell& modell, std::string_view textStabopt, Melder& melder);
