<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>FlaechenPanel</name>
    <message>
        <source>Tragflügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Tragflügel (Werte in %1)</source>
        <translation>Wing (values in %1)</translation>
    </message>
    <message>
        <source>Flügeltiefe</source>
        <translation>Wing chord</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Horizontal stabilizer</translation>
    </message>
    <message>
        <source>Höhenleitwerk (Werte in %1)</source>
        <translation>Stab (values in %1)</translation>
    </message>
    <message>
        <source>HLW-Tiefe</source>
        <translation>Stab chord</translation>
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
    <message>
        <source>Innen</source>
        <translation>Root</translation>
    </message>
    <message>
        <source>Knick</source>
        <translation>Kink</translation>
    </message>
    <message>
        <source>Knick 1</source>
        <translation>Kink 1</translation>
    </message>
    <message>
        <source>Knick 2</source>
        <translation>Kink 2</translation>
    </message>
    <message>
        <source>Außen</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Spannweite</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>s-Koordinate</source>
        <translation>s coordinate</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
</context>
<context>
    <name>GrafikPanel</name>
    <message>
        <source>Grundriss</source>
        <translation>Planform</translation>
    </message>
    <message>
        <source>Zeichnung von Tragflügel und Höhenleitwerk von oben, die Rumpfachse waagerecht</source>
        <translation>Drawing of the wing and the horizontal stabilizer from above, the fuselage axis horizontal</translation>
    </message>
    <message>
        <source>Originalkontur</source>
        <translation>Original outline</translation>
    </message>
    <message>
        <source>Ersatzgeometrie</source>
        <translation>Equiv. geometry</translation>
    </message>
    <message>
        <source>Kenngrößen</source>
        <translation>Key figures</translation>
    </message>
    <message>
        <source>Nach einer Rechnung: die mittlere aerodynamische Flügeltiefe (MAC) als blaue Linie auf dem Flügel, den Neutralpunkt als blaues Dreieck unter der Rumpfachse und den möglichen Schwerpunktbereich als grünes Band auf der Achse.</source>
        <translation>After a calculation: the mean aerodynamic chord (MAC) as a blue line on the wing, the neutral point as a blue triangle below the fuselage axis and the possible CG range as a green band on the axis.</translation>
    </message>
    <message>
        <source>Gesamtansicht</source>
        <translation>Overall view</translation>
    </message>
</context>
<context>
    <name>Kopfzeile</name>
    <message>
        <source> Gewicht (%1)</source>
        <translation> Weight (%1)</translation>
    </message>
    <message>
        <source>Modellname</source>
        <translation>Model name</translation>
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
    <message>
        <source>Zoll</source>
        <translation>inches</translation>
    </message>
</context>
<context>
    <name>RumpfPanel</name>
    <message>
        <source> Rumpflänge</source>
        <translation> Fuselage length</translation>
    </message>
    <message>
        <source> Max. Rumpfbreite</source>
        <translation> Max. fuselage width</translation>
    </message>
    <message>
        <source> Rumpflänge vor VK TF</source>
        <translation> Nose to wing LE</translation>
    </message>
    <message>
        <source> Abstand VK TF / VK HLW</source>
        <translation> Wing LE to stab LE</translation>
    </message>
    <message>
        <source> Stabilitätsmaß (% tE)</source>
        <translation> Static margin (% MAC)</translation>
    </message>
    <message>
        <source>Rumpf (Werte in %1)</source>
        <translation>Fuselage (values in %1)</translation>
    </message>
</context>
</TS>
