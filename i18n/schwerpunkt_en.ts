<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Ergebnis</name>
    <message>
        <source>zwischen %1 und %2</source>
        <translation>between %1 and %2</translation>
    </message>
    <message>
        <source>  FEHLER : Stabilitätsmaß muss zwischen %1 und %2 % liegen ! </source>
        <translation>  ERROR: the static margin must lie between %1 and %2 %! </translation>
    </message>
    <message>
        <source>hintere Grenze</source>
        <translation>aft limit</translation>
    </message>
    <message>
        <source>vordere Grenze</source>
        <translation>forward limit</translation>
    </message>
    <message>
        <source> Fläche</source>
        <translation> Area</translation>
    </message>
    <message>
        <source> Ersatz-Spannweite</source>
        <translation> Equivalent span</translation>
    </message>
    <message>
        <source> Ersatz-Profiltiefe</source>
        <translation> MAC (equiv. chord)</translation>
    </message>
    <message>
        <source> x-Lage Ersatzflügel</source>
        <translation> MAC leading edge x</translation>
    </message>
    <message>
        <source> Streckung</source>
        <translation> Aspect ratio</translation>
    </message>
    <message>
        <source> Auftriebsanstieg</source>
        <translation> Lift-curve slope</translation>
    </message>
    <message>
        <source>Neutralpunktlage</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source> Neutralpunktlage</source>
        <translation> Neutral point</translation>
    </message>
    <message>
        <source>  Neutralpunktsabstand F - HLW</source>
        <translation>  Neutral point distance wing - stab</translation>
    </message>
    <message>
        <source> Abwindfaktor</source>
        <translation> Downwash factor</translation>
    </message>
    <message>
        <source> Mögliche Schwerpunktlage</source>
        <translation> CG range</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source> Stabilitätsmaß  / Ersatzflügeltiefe</source>
        <translation> Static margin / MAC</translation>
    </message>
    <message>
        <source>Flächenbelastung (ohne HLW)</source>
        <translation>Wing loading (without stab)</translation>
    </message>
    <message>
        <source> Flächenbelastung (ohne HLW)</source>
        <translation> Wing loading (without stab)</translation>
    </message>
    <message>
        <source>Ergebnis %1</source>
        <translation>Result %1</translation>
    </message>
    <message>
        <source>Ergebnis %1, %2</source>
        <translation>Result %1, %2</translation>
    </message>
    <message>
        <source>Ergebnis %1, %2, %3</source>
        <translation>Result %1, %2, %3</translation>
    </message>
    <message>
        <source>  Schwerpunktlage (Stabilitätsmaß %1 % ) :     %2 %3</source>
        <translation>  CG position (static margin %1 %):     %2 %3</translation>
    </message>
    <message>
        <source>  Wahrscheinlich ist der Flieger instabil ! </source>
        <translation>  The model is probably unstable! </translation>
    </message>
    <message>
        <source>    Rechnung evtl. ungenau wegen zu kleiner Streckung</source>
        <translation>    Result may be inaccurate: aspect ratio too small</translation>
    </message>
    <message>
        <source>    ohne Höhenleitwerk</source>
        <translation>    without horizontal stabilizer</translation>
    </message>
    <message>
        <source>Tragflügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>HLW</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>  FEHLER : Fläche ist Null ! </source>
        <translation>  ERROR: area is zero! </translation>
    </message>
    <message>
        <source>  FEHLER : Geometrie widersprüchlich ! </source>
        <translation>  ERROR: contradictory geometry! </translation>
    </message>
    <message>
        <source>  FEHLER : Zahlen zu groß für die Rechnung ! </source>
        <translation>  ERROR: numbers too large for the calculation! </translation>
    </message>
</context>
<context>
    <name>ErgebnisPanel</name>
    <message>
        <source>Ergebnis, obere Meldezeile</source>
        <translation>Result, upper message line</translation>
    </message>
    <message>
        <source>Ergebnis, untere Meldezeile</source>
        <translation>Result, lower message line</translation>
    </message>
</context>
<context>
    <name>Ergebnistabelle</name>
    <message>
        <source>Datei:  %1
</source>
        <translation>File:   %1
</translation>
    </message>
    <message>
        <source>Modell: %1
</source>
        <translation>Model:  %1
</translation>
    </message>
</context>
<context>
    <name>Masssystem</name>
    <message>
        <source>mm, p</source>
        <translation>mm, p</translation>
    </message>
    <message>
        <source>mm, g</source>
        <translation>mm, g</translation>
    </message>
    <message>
        <source>Zoll, Unzen</source>
        <translation>in, oz</translation>
    </message>
</context>
<context>
    <name>Stationen</name>
    <message>
        <source>Innen</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Knick</source>
        <translation>Kink</translation>
    </message>
    <message>
        <source>Knick %1</source>
        <translation>Kink %1</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Einfachtrapez</source>
        <translation>Single taper</translation>
    </message>
    <message>
        <source>Doppeltrapez</source>
        <translation>Double taper</translation>
    </message>
    <message>
        <source>Dreifachtrapez</source>
        <translation>Triple taper</translation>
    </message>
</context>
</TS>
