<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Auftriebsbild</name>
    <message>
        <source>Abstand von der Mitte (%1)</source>
        <translation>Distance from the centre line (%1)</translation>
    </message>
    <message>
        <source>Tragflügel</source>
        <translation>wing</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>stab</translation>
    </message>
    <message>
        <source>elliptisch</source>
        <translation>elliptical</translation>
    </message>
</context>
<context>
    <name>Glossar</name>
    <message>
        <source>TF
Tragflügel.</source>
        <extracomment>Erste Zeile: der Begriff, wie ihn die Beschriftungen schreiben, weitere Schreibweisen durch | getrennt. Darunter die Erklärung. Ohne Begriff in der ersten Zeile fehlt der Eintrag in dieser Sprache.</extracomment>
        <translation>
The wing; English labels name it in full.</translation>
    </message>
    <message>
        <source>HLW
Höhenleitwerk. Ein Modell ohne Höhenleitwerk bekommt die HLW-Spannweite 0.</source>
        <translation>stab|tail|horizontal stabilizer
Horizontal stabilizer. A model without one gets a stab span of 0.</translation>
    </message>
    <message>
        <source>VK
Vorderkante. VK TF und VK HLW sind die Vorderkanten von Tragflügel und Höhenleitwerk an ihrer Wurzel in der Rumpfmitte.</source>
        <translation>LE
Leading edge. Wing LE and stab LE are the leading edges of wing and horizontal stabilizer at their root on the fuselage centre line.</translation>
    </message>
    <message>
        <source>s-Koordinate
Lage in Spannweitenrichtung, in %1 von der Rumpfmitte nach außen. Die Wurzel liegt bei 0, die Spitze (Außen) bei der halben Spannweite; beide sind fest vorgegeben.</source>
        <translation>s coordinate|s-coordinate
Position along the span (%1), outwards from the fuselage centre line. The root lies at 0, the tip at half the span; both are fixed.</translation>
    </message>
    <message>
        <source>Pfeilung
Rücklage der Vorderkante an dieser Stelle gegenüber der Vorderkante der Wurzel, in %1 nach hinten gemessen, kein Winkel.</source>
        <translation>sweep
How far the leading edge at this station lies behind the leading edge of the root, measured aft (%1), not an angle.</translation>
    </message>
    <message>
        <source>tE|Ersatzflügeltiefe|Ersatz-Profiltiefe
Ersatzflügeltiefe oder Ersatz-Profiltiefe, die Tiefe des Ersatzrechtecks, durch das die Rechnung den Tragflügel ersetzt. Auf sie beziehen sich Stabilitätsmaß und Neutralpunktlage in %.</source>
        <translation>MAC|tE|mean aerodynamic chord|equivalent chord
Mean aerodynamic chord, the chord of the equivalent rectangle by which the calculation replaces the wing. Static margin and neutral point position in % refer to it.</translation>
    </message>
    <message>
        <source>Stabilitätsmaß
Abstand des Schwerpunkts vor dem Neutralpunkt des Modells, in % der Ersatzflügeltiefe tE. Je größer, desto stabiler und träger fliegt das Modell; bei 0 oder weniger ist es instabil.</source>
        <translation>static margin
Distance of the CG ahead of the neutral point of the model, in % of the MAC. The larger it is, the more stable and sluggish the model flies; at 0 or less it is unstable.</translation>
    </message>
    <message>
        <source>Neutralpunktlage|Neutralpunktsabstand
Der Neutralpunkt ist der Punkt, um den sich das Nickmoment bei einer Änderung des Anstellwinkels nicht ändert. Der Schwerpunkt muss vor ihm liegen.</source>
        <translation>neutral point
The neutral point is the point about which the pitching moment does not change when the angle of attack changes. The CG must lie ahead of it.</translation>
    </message>
    <message>
        <source>Abwindfaktor
Faktor, mit dem der Anteil des Höhenleitwerks an Auftriebsanstieg und Neutralpunkt eingeht; er berücksichtigt den Abwind, den der Tragflügel am Leitwerk erzeugt. Ohne Höhenleitwerk ist er 0.</source>
        <translation>downwash factor
Factor by which the horizontal stabilizer&apos;s share enters the lift-curve slope and the neutral point; it accounts for the downwash the wing produces at the tail. Without a stab it is 0.</translation>
    </message>
    <message>
        <source>Streckung
Spannweite im Quadrat durch Fläche, hier Ersatz-Spannweite durch Ersatz-Profiltiefe. Unter 3 wird die Rechnung ungenau.</source>
        <translation>aspect ratio
Span squared over area, here equivalent span over equivalent chord. Below 3 the calculation becomes inaccurate.</translation>
    </message>
    <message>
        <source>Mögliche Schwerpunktlage
Der Bereich von der vorderen Grenze (Stabilitätsmaß 16 %, ohne HLW 8 %) bis zur hinteren (8 %, ohne HLW 4 %). Für den Erstflug eher vorn im Bereich beginnen.</source>
        <translation>CG range
The range from the forward limit (static margin 16 %, without stab 8 %) to the aft limit (8 %, without stab 4 %). For the first flight start rather forward in the range.</translation>
    </message>
    <message>
        <source>Schwerpunktlage
Gemessen in %1 ab der Vorderkante der Flügelwurzel (VK TF), positiv nach hinten.</source>
        <translation>CG position|CG location
Distance (%1) from the leading edge of the wing root (wing LE), positive aft.</translation>
    </message>
    <message>
        <source>--
Ohne Einheit (eine Verhältniszahl); beim Auftriebsanstieg je Radiant Anstellwinkel (1/rad).</source>
        <translation>--
No unit (a ratio); for the lift-curve slope per radian of angle of attack (1/rad).</translation>
    </message>
    <message>
        <source>p
Pond, eine Einheit der Gewichtskraft: 1 p wiegt so viel wie 1 g, der Zahlenwert ist der in Gramm. Eine Flächenbelastung in p/dm² entspricht g/dm².</source>
        <translation>p
Pond, a unit of weight force: 1 p weighs as much as 1 g, so the number is the one in grams. A wing loading in p/dm² equals g/dm².</translation>
    </message>
    <message>
        <source>BEGRIFFE</source>
        <translation>TERMS</translation>
    </message>
    <message>
        <source>Dieselben Erklärungen zeigt das Fenster als Kurzhilfe, wenn der Mauszeiger
auf einer Beschriftung oder einem Feld ruht.
</source>
        <translation>The window shows the same explanations as tooltips when the mouse pointer
rests on a label or a box.
</translation>
    </message>
    <message>
        <source> (auch %1)</source>
        <translation> (also %1)</translation>
    </message>
</context>
<context>
    <name>Kenngroessen</name>
    <message>
        <source>MAC: mittlere aerodynamische Flügeltiefe. Längen in %1 hinter der Vorderkante der Flügelwurzel (VK TF), die des Höhenleitwerks hinter VK HLW, Lagen über der Spannweite von der Rumpfmitte nach außen.</source>
        <translation>MAC: mean aerodynamic chord. Lengths (%1) aft of the leading edge of the wing root (wing LE), those of the horizontal stabilizer aft of the stab LE, stations along the span outwards from the fuselage centre line.</translation>
    </message>
    <message>
        <source>Mittlere aerodynamische Tiefe (MAC)</source>
        <translation>Mean aerodynamic chord (MAC)</translation>
    </message>
    <message>
        <source>Die Flügeltiefe, auf die sich alle Angaben in % MAC beziehen; dieselbe wie die Ersatzflügeltiefe tE des Stabilitätsmaßes.</source>
        <translation>The chord to which every figure in % MAC refers; the same as the equivalent chord tE of the static margin.</translation>
    </message>
    <message>
        <source>Lage der MAC, von der Rumpfmitte nach außen</source>
        <translation>MAC station, outwards from the centre line</translation>
    </message>
    <message>
        <source>So weit außen liegt die MAC auf jeder Flügelhälfte: hier wird sie von der Vorder- zur Hinterkante angezeichnet.</source>
        <translation>This far out lies the MAC on each wing half: mark it here from the leading to the trailing edge.</translation>
    </message>
    <message>
        <source>Vorderkante der MAC, hinter VK TF</source>
        <translation>MAC leading edge, aft of wing LE</translation>
    </message>
    <message>
        <source>So weit hinter der Vorderkante der Flügelwurzel beginnt die MAC; von diesem Punkt aus zählen alle Prozente der MAC.</source>
        <translation>This far aft of the leading edge of the wing root the MAC begins; every percentage of the MAC counts from this point.</translation>
    </message>
    <message>
        <source>MAC des Höhenleitwerks</source>
        <translation>MAC of the horizontal stabilizer</translation>
    </message>
    <message>
        <source>Die mittlere aerodynamische Tiefe des Höhenleitwerks; ein Viertel davon hinter ihrer Vorderkante endet der Leitwerkshebelarm.</source>
        <translation>The mean aerodynamic chord of the horizontal stabilizer; a quarter of it aft of its leading edge is where the tail moment arm ends.</translation>
    </message>
    <message>
        <source>Lage der Leitwerks-MAC, von der Rumpfmitte nach außen</source>
        <translation>Stab MAC station, outwards from the centre line</translation>
    </message>
    <message>
        <source>So weit außen liegt die MAC auf jeder Hälfte des Höhenleitwerks.</source>
        <translation>This far out lies the MAC on each half of the horizontal stabilizer.</translation>
    </message>
    <message>
        <source>Vorderkante der Leitwerks-MAC, hinter VK HLW</source>
        <translation>Stab MAC leading edge, aft of stab LE</translation>
    </message>
    <message>
        <source>So weit hinter der Vorderkante der Leitwerkswurzel beginnt die MAC des Höhenleitwerks.</source>
        <translation>This far aft of the leading edge of the stab root the MAC of the horizontal stabilizer begins.</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Hier gehört der Schwerpunkt für das gewünschte Stabilitätsmaß hin, von der Vorderkante der MAC aus gemessen; in dieser Form nennen ihn viele Baupläne.</source>
        <translation>This is where the CG belongs for the wanted static margin, measured from the leading edge of the MAC; many plans give it in this form.</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Mögliche Schwerpunktlage</source>
        <translation>CG range</translation>
    </message>
    <message>
        <source>Zwischen diesen Grenzen soll der Schwerpunkt liegen; für den Erstflug eher vorn, weiter hinten wird das Modell wendiger und empfindlicher um die Querachse.</source>
        <translation>The CG should lie between these limits; for the first flight rather forward, further aft the model becomes more agile and more sensitive in pitch.</translation>
    </message>
    <message>
        <source>Neutralpunkt</source>
        <translation>Neutral point</translation>
    </message>
    <message>
        <source>Um diesen Punkt ändert sich das Nickmoment nicht, wenn sich der Anstellwinkel ändert; der Schwerpunkt muss davor liegen, sonst ist das Modell instabil.</source>
        <translation>About this point the pitching moment does not change when the angle of attack changes; the CG must lie ahead of it, or the model is unstable.</translation>
    </message>
    <message>
        <source>Leitwerkshebelarm lH</source>
        <translation>Tail moment arm lH</translation>
    </message>
    <message>
        <source>Der Abstand vom Viertelpunkt der Flügel-MAC zum Viertelpunkt der Leitwerks-MAC; je länger er ist, desto stärker wirkt dasselbe Höhenleitwerk.</source>
        <translation>The distance from the quarter point of the wing MAC to the quarter point of the stab MAC; the longer it is, the stronger the same horizontal stabilizer acts.</translation>
    </message>
    <message>
        <source>Leitwerksvolumen VH</source>
        <translation>Tail volume coefficient VH</translation>
    </message>
    <message>
        <source>Leitwerksfläche mal Hebelarm durch Flügelfläche mal MAC: wie kräftig das Höhenleitwerk das Modell um die Querachse stabilisiert und dämpft; je größer, desto stärker.</source>
        <translation>Stab area times moment arm over wing area times MAC: how firmly the horizontal stabilizer stabilizes and damps the model in pitch; the larger, the stronger.</translation>
    </message>
    <message>
        <source>Gewogener Schwerpunkt</source>
        <translation>Weighed CG</translation>
    </message>
    <message>
        <source>Der Schwerpunkt des gebauten Modells aus der Wägung dieser Sitzung, zum Vergleich mit dem Schwerpunkt und seinem Bereich darüber.</source>
        <translation>The CG of the built model from this session&apos;s weighing, for comparison with the CG and its range above.</translation>
    </message>
    <message>
        <source>Neutralpunkt nach dem Wirbelgitter (%1)</source>
        <translation>Neutral point by vortex lattice (%1)</translation>
    </message>
    <message>
        <source>Neutralpunkt nach dem Wirbelgitter</source>
        <translation>Neutral point by vortex lattice</translation>
    </message>
    <message>
        <source>Die zweite Meinung zum Neutralpunkt: ein Wirbelgitter rechnet Flügel und Leitwerk ohne Ersatzrechtecke, bei der Höhe des Leitwerks, die dort gewählt ist.</source>
        <translation>The second opinion on the neutral point: a vortex lattice computes wing and stab without equivalent rectangles, at the stab height chosen there.</translation>
    </message>
    <message>
        <source>keine vollständige Rechnung</source>
        <translation>no complete calculation</translation>
    </message>
    <message>
        <source>ohne Höhenleitwerk</source>
        <translation>no horizontal stabilizer</translation>
    </message>
    <message>
        <source>keine Wägung in dieser Sitzung</source>
        <translation>no weighing in this session</translation>
    </message>
    <message>
        <source>nicht mit dem Wirbelgitter geprüft</source>
        <translation>not checked with the vortex lattice</translation>
    </message>
    <message>
        <source>nicht bestimmbar</source>
        <translation>cannot be determined</translation>
    </message>
    <message>
        <source> MAC (mittlere aerodynamische Tiefe)</source>
        <translation> MAC (mean aerodynamic chord)</translation>
    </message>
    <message>
        <source> Lage der MAC über der Halbspannweite</source>
        <translation> MAC station along the half span</translation>
    </message>
    <message>
        <source> Vorderkante der MAC</source>
        <translation> MAC leading edge</translation>
    </message>
    <message>
        <source> Schwerpunkt in % MAC</source>
        <translation> CG in % MAC</translation>
    </message>
    <message>
        <source> Schwerpunktbereich in % MAC</source>
        <translation> CG range in % MAC</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source> Leitwerkshebelarm lH</source>
        <translation> Tail moment arm lH</translation>
    </message>
    <message>
        <source> Leitwerksvolumen VH</source>
        <translation> Tail volume coefficient VH</translation>
    </message>
    <message>
        <source>Kenngrößen</source>
        <translation>Key figures</translation>
    </message>
</context>
<context>
    <name>KenngroessenDialog</name>
    <message>
        <source>Kenngrößen</source>
        <translation>Key figures</translation>
    </message>
    <message>
        <source>Die Rechnung brach ab: %1</source>
        <translation>The calculation stopped: %1</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>%1: nicht berechnet, %2</source>
        <translation>%1: not calculated, %2</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
    <name>Wirbelgitter</name>
    <message>
        <source>Die Geometrie enthält Werte, die keine endlichen Zahlen sind.</source>
        <translation>The geometry contains values that are not finite numbers.</translation>
    </message>
    <message>
        <source>Die Grundrissform des Tragflügels ist unbekannt.</source>
        <translation>The planform type of the wing is unknown.</translation>
    </message>
    <message>
        <source>Die Spannweite des Tragflügels ist nicht größer als 0.</source>
        <translation>The span of the wing is not greater than 0.</translation>
    </message>
    <message>
        <source>Eine Tiefe des Tragflügels ist negativ.</source>
        <translation>A chord of the wing is negative.</translation>
    </message>
    <message>
        <source>Die Knicke des Tragflügels liegen nicht der Reihe nach zwischen Wurzel und Spitze.</source>
        <translation>The kinks of the wing do not lie in order between root and tip.</translation>
    </message>
    <message>
        <source>Der Tragflügel hat keine Fläche.</source>
        <translation>The wing has no area.</translation>
    </message>
    <message>
        <source>Die Grundrissform des Höhenleitwerks ist unbekannt.</source>
        <translation>The planform type of the horizontal stabilizer is unknown.</translation>
    </message>
    <message>
        <source>Die Spannweite des Höhenleitwerks ist nicht größer als 0.</source>
        <translation>The span of the horizontal stabilizer is not greater than 0.</translation>
    </message>
    <message>
        <source>Eine Tiefe des Höhenleitwerks ist negativ.</source>
        <translation>A chord of the horizontal stabilizer is negative.</translation>
    </message>
    <message>
        <source>Der Knick des Höhenleitwerks liegt nicht zwischen Wurzel und Spitze.</source>
        <translation>The kink of the horizontal stabilizer does not lie between root and tip.</translation>
    </message>
    <message>
        <source>Das Höhenleitwerk hat keine Fläche.</source>
        <translation>The horizontal stabilizer has no area.</translation>
    </message>
    <message>
        <source>Die Teilung des Wirbelgitters ist ungültig: 1 bis 100 Wirbel über der Tiefe, 1 bis 500 Streifen je Flügelhälfte.</source>
        <translation>The division of the vortex lattice is invalid: 1 to 100 vortices along the chord, 1 to 500 strips per wing half.</translation>
    </message>
    <message>
        <source>Die Höhe des Höhenleitwerks liegt nicht zwischen %1 und %2 mm.</source>
        <translation>The height of the horizontal stabilizer does not lie between %1 and %2 mm.</translation>
    </message>
    <message>
        <source>Die eigene Rechnung fehlt oder passt nicht zur Geometrie; zuerst vollständig rechnen.</source>
        <translation>The program&apos;s own calculation is missing or does not match the geometry; calculate in full first.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter wäre zu groß: höchstens 4000 Wirbel je Hälfte.</source>
        <translation>The vortex lattice would be too large: at most 4000 vortices per half.</translation>
    </message>
    <message>
        <source>Das Höhenleitwerk liegt in der Flügelebene auf dem Tragflügel.</source>
        <translation>The horizontal stabilizer lies on the wing in the wing plane.</translation>
    </message>
    <message>
        <source>Das Gleichungssystem des Wirbelgitters ist nicht lösbar.</source>
        <translation>The equations of the vortex lattice cannot be solved.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter ergibt keinen Auftrieb.</source>
        <translation>The vortex lattice gives no lift.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter ergibt keine endlichen Werte.</source>
        <translation>The vortex lattice gives no finite values.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter hinten: der berechnete Schwerpunkt hat danach %4 % statt %5 % Stabilitätsmaß.</source>
        <translation>The vortex lattice puts the neutral point %1 % of the MAC (%2 %3) further aft: the calculated CG then has a static margin of %4 % instead of %5 %.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter hinten: der berechnete Schwerpunkt hat danach %4 % statt %5 % Stabilitätsmaß und liegt nicht mehr vor dem Neutralpunkt.</source>
        <translation>The vortex lattice puts the neutral point %1 % of the MAC (%2 %3) further aft: the calculated CG then has a static margin of %4 % instead of %5 % and is no longer ahead of the neutral point.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter vorn: der berechnete Schwerpunkt hat danach nur %4 % statt %5 % Stabilitätsmaß.</source>
        <translation>The vortex lattice puts the neutral point %1 % of the MAC (%2 %3) further forward: the calculated CG then has a static margin of only %4 % instead of %5 %.</translation>
    </message>
    <message>
        <source>Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter vorn: der berechnete Schwerpunkt hat danach nur %4 % statt %5 % Stabilitätsmaß und liegt nicht mehr vor dem Neutralpunkt.</source>
        <translation>The vortex lattice puts the neutral point %1 % of the MAC (%2 %3) further forward: the calculated CG then has a static margin of only %4 % instead of %5 % and is no longer ahead of the neutral point.</translation>
    </message>
    <message>
        <source>ohne Höhenleitwerk</source>
        <translation>no horizontal stabilizer</translation>
    </message>
    <message>
        <source>Höhenleitwerk in der Flügelebene</source>
        <translation>horizontal stabilizer in the wing plane</translation>
    </message>
    <message>
        <source>Höhenleitwerk %1 %2 über der Flügelebene</source>
        <translation>horizontal stabilizer %1 %2 above the wing plane</translation>
    </message>
    <message>
        <source>Höhenleitwerk %1 %2 unter der Flügelebene</source>
        <translation>horizontal stabilizer %1 %2 below the wing plane</translation>
    </message>
    <message>
        <source>ohne HLW</source>
        <translation>no stab</translation>
    </message>
    <message>
        <source>HLW in der Flügelebene</source>
        <translation>stab in the wing plane</translation>
    </message>
    <message>
        <source>HLW %1 %2 über der Flügelebene</source>
        <translation>stab %1 %2 above the wing plane</translation>
    </message>
    <message>
        <source>HLW %1 %2 unter der Flügelebene</source>
        <translation>stab %1 %2 below the wing plane</translation>
    </message>
    <message>
        <source>Neutralpunkt des Modells</source>
        <translation>Neutral point of the model</translation>
    </message>
    <message>
        <source>  in % der Ersatzflügeltiefe</source>
        <translation>  in % of the MAC</translation>
    </message>
    <message>
        <source>Neutralpunkt des Tragflügels allein</source>
        <translation>Neutral point of the wing alone</translation>
    </message>
    <message>
        <source>Auftriebsanstieg des Modells</source>
        <translation>Lift-curve slope of the model</translation>
    </message>
    <message>
        <source>Schwerpunkt für %1 % Stabilitätsmaß</source>
        <translation>CG for %1 % static margin</translation>
    </message>
    <message>
        <source>Stabilitätsmaß des berechneten Schwerpunkts</source>
        <translation>Static margin of the calculated CG</translation>
    </message>
    <message>
        <source>Das Wirbelgitter sieht den Neutralpunkt an derselben Stelle; der berechnete Schwerpunkt behält %1 % Stabilitätsmaß.</source>
        <translation>The vortex lattice puts the neutral point in the same place; the calculated CG keeps its static margin of %1 %.</translation>
    </message>
    <message>
        <source>Zweite Meinung: Wirbelgitter</source>
        <translation>Second opinion: vortex lattice</translation>
    </message>
    <message>
        <source>Ersatzflügel</source>
        <translation>Equiv. wing</translation>
    </message>
    <message>
        <source>Wirbelgitter</source>
        <translation>VLM</translation>
    </message>
    <message>
        <source>Ohne Rumpf und ohne Profil: Flügel und Leitwerk sind ebene, dünne Platten.</source>
        <translation>No fuselage and no airfoil: wing and stab are flat, thin plates.</translation>
    </message>
    <message>
        <source>Ohne Schränkung und V-Form: beide Flächen liegen flach, das Leitwerk allenfalls höher.</source>
        <translation>No washout and no dihedral: both surfaces lie flat, the stab at most higher up.</translation>
    </message>
    <message>
        <source>Nur der lineare Bereich kleiner Anstellwinkel, ohne Strömungsabriss.</source>
        <translation>Only the linear range of small angles of attack, without stall.</translation>
    </message>
    <message>
        <source>Kein Wirbelgitter: die Rechnung ist nicht vollständig, es fehlen Bezugstiefe und Schwerpunkt.</source>
        <translation>No vortex lattice: the calculation is not complete, the reference chord and the CG are missing.</translation>
    </message>
    <message>
        <source>Zweite Meinung: Wirbelgitter (%1)</source>
        <translation>Second opinion: vortex lattice (%1)</translation>
    </message>
</context>
<context>
    <name>WirbelgitterDialog</name>
    <message>
        <source>Neutralpunkt mit Wirbelgitter prüfen</source>
        <translation>Check neutral point with vortex lattice</translation>
    </message>
    <message>
        <source>Auftriebsverteilung über der halben Spannweite: örtlicher Beiwert durch den des Modells</source>
        <translation>Lift distribution along the half span: local lift coefficient over that of the model</translation>
    </message>
    <message>
        <source>Höhe des Höhenleitwerks über der Flügelebene:</source>
        <translation>Height of the horizontal stabilizer above the wing plane:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Wirbelgitterausgabe</name>
    <message>
        <source>--hlw-hoehe erwartet eine Höhe in mm von %1 bis %2, z. B. 80 oder -12.5 (erhalten: „%3“).</source>
        <translation>--hlw-hoehe expects a height in mm from %1 to %2, for example 80 or -12.5 (got: &quot;%3&quot;).</translation>
    </message>
</context>
</TS>
