<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AvlDatei</name>
    <message>
        <source>AVL-Datei: Die Spannweite des Tragflügels ist nicht größer als 0.</source>
        <translation>AVL file: the wing span is not greater than 0.</translation>
    </message>
    <message>
        <source>AVL-Datei: Die Knicke des Tragflügels liegen nicht der Reihe nach zwischen Wurzel und Spitze.</source>
        <translation>AVL file: the kinks of the wing do not lie in order between root and tip.</translation>
    </message>
    <message>
        <source>AVL-Datei: Der Knick des Höhenleitwerks liegt nicht zwischen Wurzel und Spitze.</source>
        <translation>AVL file: the kink of the horizontal stabilizer does not lie between root and tip.</translation>
    </message>
    <message>
        <source>AVL-Datei: Die Rechnung ergab keine brauchbaren Bezugswerte (Fläche, Ersatz-Profiltiefe, Schwerpunkt); bitte die Geometrie prüfen.</source>
        <translation>AVL file: the calculation gave no usable reference values (area, MAC, CG); please check the geometry.</translation>
    </message>
</context>
<context>
    <name>Kommandozeile</name>
    <message>
        <source>--stab erwartet eine Zahl in Prozent zwischen %1 und %2, z. B. 8 oder 12.5 (erhalten: „%3“).</source>
        <translation>--stab expects a percentage between %1 and %2, e.g. 8 or 12.5 (got “%3”).</translation>
    </message>
    <message>
        <source>--%1 erwartet einen dieser Werte: %2 (erhalten: „%3“).</source>
        <translation>--%1 expects one of these values: %2 (got “%3”).</translation>
    </message>
    <message>
        <source>PROZENT</source>
        <translation>PERCENT</translation>
    </message>
    <message>
        <source>gewünschtes Stabilitätsmaß in % der Ersatz-Profiltiefe tE (Vorgabe %1, Betrag unter %2), mit Dezimalpunkt oder Dezimalkomma: 12.5 oder 12,5</source>
        <translation>wanted static margin in % of the MAC tE (default %1, magnitude below %2), with decimal point or decimal comma: 12.5 or 12,5</translation>
    </message>
    <message>
        <source>je Datei ein JSON-Objekt auf einer Zeile, Dezimalpunkt „.“</source>
        <translation>one JSON object per file on one line, decimal point “.”</translation>
    </message>
    <message>
        <source>Einheiten der Tabelle: mm-p Millimeter und Pond (Vorgabe), mm-g Millimeter und Gramm, in-oz Zoll und Unzen; JSON bleibt in mm und p</source>
        <translation>units of the table: mm-p millimetres and pond (default), mm-g millimetres and grams, in-oz inches and ounces; JSON stays in mm and p</translation>
    </message>
    <message>
        <source>Sprache der Texte: de Deutsch, en Englisch; Vorgabe nach LANGUAGE, LC_ALL, LC_MESSAGES und LANG</source>
        <translation>language of the texts: de German, en English; default from LANGUAGE, LC_ALL, LC_MESSAGES and LANG</translation>
    </message>
    <message>
        <source>AUSGABE.GEO</source>
        <translation>OUTPUT.GEO</translation>
    </message>
    <message>
        <source>die geladene Geometrie wie „Speichern unter …“ im Fenster in diese Datei schreiben</source>
        <translation>write the loaded geometry to this file, as saving it in the window does</translation>
    </message>
    <message>
        <source>AUSGABE.png|.svg|.pdf</source>
        <translation>OUTPUT.png|.svg|.pdf</translation>
    </message>
    <message>
        <source>den Grundriss nach der Rechnung als Bild schreiben, so wie ihn das Fenster mit „Grafikdarstellung“ zeigt: Umriss, Rumpf und Schwerpunkt; das Format folgt der Endung</source>
        <translation>write the planform as a picture after the calculation, as the window&apos;s graphic display shows it: outline, fuselage and CG; the format follows the extension</translation>
    </message>
    <message>
        <source>mit --bild: Gesamtansicht mit beiden Hälften</source>
        <translation>with --bild: full view with both halves</translation>
    </message>
    <message>
        <source>mit --bild: die Ersatzrechtecke dazu</source>
        <translation>with --bild: add the equivalent rectangles</translation>
    </message>
    <message>
        <source>AUSGABE.avl</source>
        <translation>OUTPUT.avl</translation>
    </message>
    <message>
        <source>Tragflügel und Höhenleitwerk als Eingabedatei für das Wirbelgitterprogramm AVL schreiben, Längen in m, Bezugspunkt im Schwerpunkt</source>
        <translation>write wing and horizontal stabilizer as an input file for the vortex-lattice program AVL, lengths in m, reference point at the CG</translation>
    </message>
    <message>
        <source>zweite Meinung: Neutralpunkt und Schwerpunkt auch mit einem Wirbelgitter aus ebenen Platten („vlm“ im JSON-Objekt)</source>
        <translation>second opinion: neutral point and CG also from a vortex lattice of flat plates (“vlm” in the JSON object)</translation>
    </message>
    <message>
        <source>mit --vlm: Höhe des Höhenleitwerks über der Flügelebene in mm (Vorgabe 0, negativ darunter)</source>
        <translation>with --vlm: height of the horizontal stabilizer above the wing plane in mm (default 0, negative below)</translation>
    </message>
    <message>
        <source>AUSGABE.pdf</source>
        <translation>OUTPUT.pdf</translation>
    </message>
    <message>
        <source>ein Datenblatt für die Werkstatt als PDF (A4) schreiben: Eingaben, Ergebnisse, Grundriss in rundem Maßstab mit Neutralpunkt und Schwerpunktbereich, Schablone der Wurzelrippe 1:1, mit --waage die Wägung</source>
        <translation>write a data sheet for the workshop as a PDF (A4): inputs, results, planform at a round scale with neutral point and CG range, template of the root rib at 1:1, with --waage the weighing</translation>
    </message>
    <message>
        <source>X:MASSE,X:MASSE[,X:MASSE]</source>
        <translation>X:MASS,X:MASS[,X:MASS]</translation>
    </message>
    <message>
        <source>das gebaute Modell, auf zwei oder drei Waagen gewogen: je Auflage die Stelle x in mm und die Anzeige in p; ergibt Masse, Schwerpunkt, Stabilitätsmaß und das Trimmblei</source>
        <translation>the built model, weighed on two or three scales: for each support the station x in mm and the reading in p; gives weight, CG, static margin and the trim ballast</translation>
    </message>
    <message>
        <source>mit --waage: wohin das Blei soll (Vorgabe: an die Nase); liegt die Stelle auf der falschen Seite, gilt das andere Rumpfende</source>
        <translation>with --waage: where the ballast goes (default: the nose); if the station lies on the wrong side, the other end of the fuselage is used</translation>
    </message>
    <message>
        <source>MASSE</source>
        <translation>MASS</translation>
    </message>
    <message>
        <source>mit --waage: wie weit ein Akku dieser Masse zu verschieben ist</source>
        <translation>with --waage: how far a battery of this mass has to be moved</translation>
    </message>
    <message>
        <source>diese Hilfe zeigen</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>die Version zeigen</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>%1 (nur mit genau einer Eingabedatei)</source>
        <translation>%1 (only with exactly one input file)</translation>
    </message>
    <message>
        <source>%1; auch --%2</source>
        <translation>%1; also --%2</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>AVL-Datei</source>
        <translation>AVL file</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>picture file</translation>
    </message>
    <message>
        <source>Datenblatt-Datei</source>
        <translation>data sheet file</translation>
    </message>
    <message>
        <source>Die Ausgabedatei %1 von %2 ist zugleich die Eingabedatei; bitte einen eigenen Namen wählen.</source>
        <translation>The output file %1 of %2 is also the input file; please choose a name of its own.</translation>
    </message>
    <message>
        <source>Die Ausgabedatei %1 von %2 ist zugleich die Ausgabedatei von %3; bitte einen eigenen Namen wählen.</source>
        <translation>The output file %1 of %2 is also the output file of %3; please choose a name of its own.</translation>
    </message>
    <message>
        <source>--%1 ist mehrfach angegeben (erst „%2“, dann „%3“); bitte nur einmal.</source>
        <translation>--%1 is given more than once (first “%2”, then “%3”); please give it only once.</translation>
    </message>
    <message>
        <source>Keine Geometriedatei angegeben.</source>
        <translation>No geometry file given.</translation>
    </message>
    <message>
        <source>%1 ist nur mit genau einer Eingabedatei möglich (angegeben: %2).</source>
        <translation>%1 works only with exactly one input file (given: %2).</translation>
    </message>
    <message>
        <source>%1 wirkt nur zusammen mit --bild.</source>
        <translation>%1 works only together with --bild.</translation>
    </message>
    <message>
        <source>%1 wirkt nur zusammen mit --vlm.</source>
        <translation>%1 works only together with --vlm.</translation>
    </message>
    <message>
        <source>%1 wirkt nur zusammen mit --waage.</source>
        <translation>%1 works only together with --waage.</translation>
    </message>
    <message>
        <source>Das Datenblatt ist ein PDF: %1 braucht die Endung .pdf.</source>
        <translation>The data sheet is a PDF: %1 needs the extension .pdf.</translation>
    </message>
    <message>
        <source>Aufruf: schwerpunkt-cli</source>
        <translation>Usage: schwerpunkt-cli</translation>
    </message>
    <message>
        <source> DATEI.GEO ...</source>
        <translation> FILE.GEO ...</translation>
    </message>
    <message>
        <source>%1
nur mit genau einer Eingabedatei;
%2 nur mit --bild; %3 nur mit --vlm;
%4 nur mit --waage.
</source>
        <translation>%1
only with exactly one input file;
%2 only with --bild; %3 only with --vlm;
%4 only with --waage.
</translation>
    </message>
    <message>
        <source>
Ohne --json erscheint das Ergebnisfeld als Tabelle mit dem Dezimalzeichen der
Ländereinstellung (LC_ALL, LC_NUMERIC, LANG).

Rückgabewert:
  0  jede Datei wurde vollständig berechnet, jede verlangte Ausgabe geschrieben
  1  eine Rechnung endete mit einer Fehlermeldung (z. B. „Fläche ist Null“;
     dann ohne Wägung und Datenblatt), oder die Geometrie ergibt keine
     AVL-Datei oder kein Wirbelgitter
  2  falscher Aufruf (auch unmögliche Werte der Wägung oder eine Option mit
     Wert zweimal), eine Eingabedatei ist nicht lesbar oder keine
     Geometriedatei, oder eine Ausgabedatei ist nicht schreibbar (geprüft,
     ehe etwas ausgegeben wird)
  Bei mehreren Dateien gilt der höchste Wert.
</source>
        <translation>
Without --json the results appear as a table with the decimal separator of
the locale (LC_ALL, LC_NUMERIC, LANG).

Exit status:
  0  every file was computed completely, every requested output written
  1  a calculation ended with an error message (e.g. “area is zero”; then
     without weighing and data sheet), or the geometry gives no AVL file or
     no vortex lattice
  2  wrong call (also impossible weighing values or an option with a value
     given twice), an input file is not readable or not a geometry file, or
     an output file is not writable (checked before anything is written)
  With several files the highest value counts.
</translation>
    </message>
    <message>
        <source>Keine AVL-Datei geschrieben: Die Rechnung endete mit einer Fehlermeldung (siehe Ergebnis); Bezugstiefe und Schwerpunkt fehlen.</source>
        <translation>No AVL file written: the calculation ended with an error message (see the results); reference chord and CG are missing.</translation>
    </message>
    <message>
        <source>Keine Wägung: Die Rechnung endete mit einer Fehlermeldung (siehe Ergebnis); der gewünschte Schwerpunkt fehlt.</source>
        <translation>No weighing: the calculation ended with an error message (see the results); the wanted CG is missing.</translation>
    </message>
    <message>
        <source>Kein Datenblatt geschrieben: Die Rechnung endete mit einer Fehlermeldung (siehe Ergebnis); Neutralpunkt und Schwerpunkt fehlen.</source>
        <translation>No data sheet written: the calculation ended with an error message (see the results); neutral point and CG are missing.</translation>
    </message>
    <message>
        <source>Hilfe: schwerpunkt-cli --help</source>
        <translation>Help: schwerpunkt-cli --help</translation>
    </message>
    <message>
        <source>
Berechnet für jede Geometriedatei Neutralpunkt, Schwerpunkt und
Schwerpunktbereich, genau wie das Programm „Schwerpunktsermittlung von
Flugmodellen“ nach „Geometrie laden“ und „Weiter mit Berechnung“. Alle Lagen
in mm (mit --einheiten in-oz in Zoll) ab der Vorderkante der Flügelwurzel,
positiv nach hinten.

Optionen:
</source>
        <translation>
Computes the neutral point, the CG and the CG range of each geometry file,
exactly as the window does after loading the geometry and starting the
calculation. All positions in mm (with --einheiten in-oz in inches) from the
leading edge of the wing root, positive towards the tail.

Options:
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
</TS>
