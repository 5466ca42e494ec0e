// Die Geometrie als Eingabedatei für das Wirbelgitterprogramm AVL
// (Drela/Youngren), damit sich der Neutralpunkt dort nachrechnen lässt.
#pragma once

#include <string>

#include "model/modell.h"

// Ergebnis des Umsetzens: der Dateitext, oder ein Grund in der Sprache des
// Programms, warum keine brauchbare AVL-Datei entsteht. Die Datei selbst
// ist ein Format und bleibt, wie sie ist.
struct AvlErgebnis {
    bool ok = false;
    std::string text;    // UTF-8, Zeilenende LF
    std::string fehler;  // leer bei Erfolg
};

// Setzt das Modell nach Laden und vollständiger Rechnung um: Tragflügel und
// (bei HLW.B > 0) Höhenleitwerk als ebene Flächen mit Schnitten an Wurzel,
// Knicken und Spitze, nach TypTF und TypHLW; Leitwerk mit der Vorderkante
// bei x = RH. Sref = TF.F, Cref = TF.te, Bref = TF.B, Xref = RSP. Längen in
// Metern. titel steht in der ersten Zeile (leer: "Flugmodell"; beginnt er
// mit # oder !, was AVL als Kommentar läse, mit "Modell " davor).
// Abgelehnt wird eine Spannweite bis 0 und eine Schnittfolge, deren
// Spannweitenlagen von der Wurzel zur Spitze abnehmen. Zwei Knicke auf
// einer Lage (ein Tiefensprung) werden zu zwei Schnitten 1 µm auseinander.
AvlErgebnis AvlText(const Modell& m, const std::string& titel);
