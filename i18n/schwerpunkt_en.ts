<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>HauptForm</name>
    <message>
        <source>Datenblatt drucken</source>
        <translation>Print data sheet</translation>
    </message>
    <message>
        <source>Das Datenblatt braucht eine vollständige Rechnung: %1</source>
        <translation>The data sheet needs a complete calculation: %1</translation>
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
    <name>Seitenansicht</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Blei</source>
        <translation>Lead</translation>
    </message>
</context>
<context>
    <name>Waage</name>
    <message>
        <source>Es liegt noch keine vollständige Rechnung vor; bitte zuerst rechnen („Weiter mit Berechnung“).</source>
        <translation>There is no complete calculation yet; please calculate first (“Calculate”).</translation>
    </message>
    <message>
        <source>Zum Wiegen braucht es mindestens zwei Auflagen.</source>
        <translation>Weighing needs at least two supports.</translation>
    </message>
    <message>
        <source>Eine Eingabe ist keine endliche Zahl.</source>
        <translation>An input is not a finite number.</translation>
    </message>
    <message>
        <source>Die Stelle x von Auflage %1 muss eine Zahl in %3 sein, nicht „%2“.</source>
        <translation>The position x of support %1 must be a number (%3), not “%2”.</translation>
    </message>
    <message>
        <source>Die Masse auf Auflage %1 muss eine Zahl in %3 sein, nicht „%2“.</source>
        <translation>The weight on support %1 must be a number (%3), not “%2”.</translation>
    </message>
    <message>
        <source>Die Stelle für das Trimmblei muss eine Zahl in %3 sein, nicht „%2“.</source>
        <translation>The position of the trim lead must be a number (%3), not “%2”.</translation>
    </message>
    <message>
        <source>Die Masse des Akkus muss eine Zahl in %3 sein, nicht „%2“.</source>
        <translation>The battery weight must be a number (%3), not “%2”.</translation>
    </message>
    <message>
        <source>Bei Auflage %1 fehlt die Stelle x in %3.</source>
        <translation>Support %1 has no position x (%3).</translation>
    </message>
    <message>
        <source>Bei Auflage %1 fehlt die Masse in %3.</source>
        <translation>Support %1 has no weight (%3).</translation>
    </message>
    <message>
        <source>Die Stelle x von Auflage %1 muss zwischen %4 und %5 %3 liegen.</source>
        <translation>The position x of support %1 must lie between %4 and %5 %3.</translation>
    </message>
    <message>
        <source>Die Stelle für das Trimmblei muss zwischen %4 und %5 %3 liegen.</source>
        <translation>The position of the trim lead must lie between %4 and %5 %3.</translation>
    </message>
    <message>
        <source>Die Masse auf Auflage %1 muss größer als 0 %3 sein.</source>
        <translation>The weight on support %1 must be more than 0 %3.</translation>
    </message>
    <message>
        <source>Die Masse auf Auflage %1 darf höchstens %4 %3 sein.</source>
        <translation>The weight on support %1 may be at most %4 %3.</translation>
    </message>
    <message>
        <source>Alle Auflagen liegen an derselben Stelle; so lässt sich der Schwerpunkt nicht bestimmen.</source>
        <translation>All supports are at the same position; the CG cannot be found that way.</translation>
    </message>
    <message>
        <source>Die Gesamtmasse muss mindestens %4 %3 sein.</source>
        <translation>The total weight must be at least %4 %3.</translation>
    </message>
    <message>
        <source>Die Gesamtmasse darf höchstens %4 %3 sein.</source>
        <translation>The total weight may be at most %4 %3.</translation>
    </message>
    <message>
        <source>Die Masse des Akkus muss größer als 0 %3 sein.</source>
        <translation>The battery weight must be more than 0 %3.</translation>
    </message>
    <message>
        <source>Der Akku kann nicht schwerer sein als das ganze Modell.</source>
        <translation>The battery cannot weigh more than the whole model.</translation>
    </message>
    <message>
        <source>Nase und Rumpfende müssen zwischen %4 und %5 %3 liegen; bitte die Rumpfmaße prüfen.</source>
        <translation>Nose and tail end must lie between %4 and %5 %3; please check the fuselage dimensions.</translation>
    </message>
    <message>
        <source>Der gewünschte Schwerpunkt muss zwischen %4 und %5 %3 liegen; bitte Geometrie und Stabilitätsmaß prüfen.</source>
        <translation>The wanted CG must lie between %4 and %5 %3; please check the geometry and the static margin.</translation>
    </message>
    <message>
        <source>Auflage %1 liegt mehr als eine Rumpflänge (%4 %3) außerhalb des Rumpfs von x = %5 bis %6 %3.</source>
        <translation>Support %1 lies more than one fuselage length (%4 %3) outside the fuselage from x = %5 to %6 %3.</translation>
    </message>
    <message>
        <source>Die Stelle für das Trimmblei liegt mehr als eine Rumpflänge (%4 %3) außerhalb des Rumpfs von x = %5 bis %6 %3.</source>
        <translation>The position of the trim lead lies more than one fuselage length (%4 %3) outside the fuselage from x = %5 to %6 %3.</translation>
    </message>
    <message>
        <source>Der gewogene Schwerpunkt liegt mehr als %4 %3 von der gewünschten Lage entfernt.</source>
        <translation>The weighed CG is more than %4 %3 away from the wanted position.</translation>
    </message>
    <message>
        <source>Ein Stabilitätsmaß läge über 100000 % oder unter -100000 %; bitte die Stellen der Auflagen und die Geometrie prüfen.</source>
        <translation>A static margin would be above 100000 % or below -100000 %; please check the positions of the supports and the geometry.</translation>
    </message>
    <message>
        <source>Blei genau an der gewünschten Schwerpunktlage verschiebt den Schwerpunkt nicht; bitte eine andere Trimmstelle wählen.</source>
        <translation>Lead right at the wanted CG position does not move the CG; please choose another position for the lead.</translation>
    </message>
    <message>
        <source>Das Trimmblei wöge mehr als %4 %3; bitte eine Trimmstelle weiter weg von der gewünschten Lage wählen.</source>
        <translation>The trim lead would weigh more than %4 %3; please choose a position for it farther from the wanted position.</translation>
    </message>
    <message>
        <source>Der Akku müsste mehr als %4 %3 weit verschoben werden; zum Trimmen ist er zu leicht.</source>
        <translation>The battery would have to move more than %4 %3; it is too light for trimming.</translation>
    </message>
    <message>
        <source>Die Zahlen sind zu groß für die Rechnung.</source>
        <translation>The numbers are too large for the calculation.</translation>
    </message>
    <message>
        <source>an der Nase</source>
        <translation>at the nose</translation>
    </message>
    <message>
        <source>am Rumpfende</source>
        <translation>at the tail end</translation>
    </message>
    <message>
        <source>bei x = %1 %2</source>
        <translation>at x = %1 %2</translation>
    </message>
    <message>
        <source>Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am Neutralpunkt oder dahinter (Stabilitätsmaß %1 %).</source>
        <translation>The model is probably unstable: the weighed CG is at or behind the neutral point (static margin %1 %).</translation>
    </message>
    <message>
        <source>Wahrscheinlich ist der Flieger instabil: Nach dem Wirbelgitter liegt der gewogene Schwerpunkt am Neutralpunkt oder dahinter (Stabilitätsmaß %1 %).</source>
        <translation>The model is probably unstable: by the vortex lattice, the weighed CG is at or behind the neutral point (static margin %1 %).</translation>
    </message>
    <message>
        <source>Der gewünschte Schwerpunkt liegt am Neutralpunkt oder dahinter (Stabilitätsmaß %1 %); dorthin wird nicht getrimmt. Bitte ein Stabilitätsmaß über 0 % wählen.</source>
        <translation>The wanted CG is at or behind the neutral point (static margin %1 %); there is no trimming to it. Please choose a static margin above 0 %.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt an der gewünschten Lage; Trimmen ist nicht nötig.</source>
        <translation>The CG is at the wanted position; no trimming is needed.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage</source>
        <translation>The CG is %1 %2 forward of the wanted position</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage</source>
        <translation>The CG is %1 %2 behind the wanted position</translation>
    </message>
    <message>
        <source>den Akku (%1) %2 %3 nach hinten</source>
        <translation>move the battery (%1) %2 %3 back</translation>
    </message>
    <message>
        <source>den Akku (%1) %2 %3 nach vorn</source>
        <translation>move the battery (%1) %2 %3 forward</translation>
    </message>
    <message>
        <source>Blei hilft nicht, weil das Rumpfende nicht hinter der gewünschten Lage liegt</source>
        <translation>lead does not help, since the tail end is not behind the wanted position</translation>
    </message>
    <message>
        <source>Blei hilft nicht, weil die Nase nicht vor der gewünschten Lage liegt</source>
        <translation>lead does not help, since the nose is not forward of the wanted position</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 Blei %2</source>
        <translation>add %1 of lead %2</translation>
    </message>
    <message>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>Blei %1 hilft nicht, %2</source>
        <translation>lead %1 does not help; %2</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
</context>
<context>
    <name>WaageDialog</name>
    <message>
        <source>Schwerpunkt wiegen und trimmen</source>
        <translation>Weigh and trim the CG</translation>
    </message>
    <message>
        <source>Auflagen: Stelle x in %1 hinter der Vorderkante der Flügelwurzel, Anzeige der Waage in %2</source>
        <translation>Supports: position x (%1) behind the leading edge of the wing root, scale reading (%2)</translation>
    </message>
    <message>
        <source>x (%1)</source>
        <translation>x (%1)</translation>
    </message>
    <message>
        <source>Masse (%1)</source>
        <translation>Weight (%1)</translation>
    </message>
    <message>
        <source>Auflage %1</source>
        <translation>Support %1</translation>
    </message>
    <message>
        <source>Auflage %1 (wahlweise)</source>
        <translation>Support %1 (optional)</translation>
    </message>
    <message>
        <source>Auflage %1, Stelle x in %2</source>
        <translation>Support %1, position x (%2)</translation>
    </message>
    <message>
        <source>Auflage %1, Anzeige der Waage in %2</source>
        <translation>Support %1, scale reading (%2)</translation>
    </message>
    <message>
        <source>kein Akku</source>
        <translation>no battery</translation>
    </message>
    <message>
        <source>Trimmblei bei x in %1, leer: an der Nase</source>
        <translation>Trim lead at x (%1), empty: at the nose</translation>
    </message>
    <message>
        <source>Akku zum Verschieben in %1, leer: kein Akku</source>
        <translation>Battery to move (%1), empty: no battery</translation>
    </message>
    <message>
        <source>Trimmblei bei x (%1)</source>
        <translation>Trim lead at x (%1)</translation>
    </message>
    <message>
        <source>Akku zum Verschieben (%1)</source>
        <translation>Battery to move (%1)</translation>
    </message>
    <message>
        <source>Gesamtmasse:</source>
        <translation>Total weight:</translation>
    </message>
    <message>
        <source>Gewogener Schwerpunkt:</source>
        <translation>Weighed CG:</translation>
    </message>
    <message>
        <source>Stabilitätsmaß:</source>
        <translation>Static margin:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nase (x = %1)</source>
        <translation>Nose (x = %1)</translation>
    </message>
    <message>
        <source>Nase</source>
        <translation>Nose</translation>
    </message>
    <message>
        <source>%1 %2 (gewünscht %3 %2)</source>
        <translation>%1 %2 (wanted %3 %2)</translation>
    </message>
    <message>
        <source>%1 % (gewünscht %2 %); nach dem Wirbelgitter %3 %</source>
        <translation>%1 % (wanted %2 %); by the vortex lattice %3 %</translation>
    </message>
    <message>
        <source>%1 % (gewünscht %2 %)</source>
        <translation>%1 % (wanted %2 %)</translation>
    </message>
</context>
<context>
    <name>Waagetabelle</name>
    <message>
        <source>--waage nimmt höchstens drei Auflagen.</source>
        <translation>--waage takes at most three supports.</translation>
    </message>
    <message>
        <source>--waage erwartet X:MASSE,X:MASSE[,X:MASSE] (Stelle in mm, Masse in p), nicht „%1“.</source>
        <translation>--waage expects X:MASS,X:MASS[,X:MASS] (position in mm, mass in p), not “%1”.</translation>
    </message>
    <message>
        <source>Wägung</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source> Auflage %1 bei x = %2 %3</source>
        <translation> Support %1 at x = %2 %3</translation>
    </message>
    <message>
        <source> Gesamtmasse</source>
        <translation> Total weight</translation>
    </message>
    <message>
        <source> Gewogener Schwerpunkt</source>
        <translation> Weighed CG</translation>
    </message>
    <message>
        <source> Gewogener Schwerpunkt in % MAC</source>
        <translation> Weighed CG in % MAC</translation>
    </message>
    <message>
        <source> Gewünschter Schwerpunkt</source>
        <translation> Wanted CG</translation>
    </message>
    <message>
        <source> Stabilitätsmaß gewogen</source>
        <translation> Static margin, weighed</translation>
    </message>
    <message>
        <source> Stabilitätsmaß gewogen (Wirbelgitter)</source>
        <translation> Static margin, weighed (VLM)</translation>
    </message>
    <message>
        <source> Stabilitätsmaß gewünscht</source>
        <translation> Static margin, wanted</translation>
    </message>
</context>
</TS>
