<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Bildausgabe</name>
    <message>
        <source>Grundriss – Schwerpunktsermittlung von Flugmodellen</source>
        <translation>Planform – CG Calculator for Model Aircraft</translation>
    </message>
    <message>
        <source>Das PNG-Bild ließ sich nicht erzeugen.</source>
        <translation>The PNG image could not be created.</translation>
    </message>
    <message>
        <source>Grundriss von Tragflügel und Höhenleitwerk mit Rumpf und Schwerpunkt</source>
        <translation>Planform of wing and horizontal stabilizer with fuselage and CG</translation>
    </message>
    <message>
        <source>Das SVG-Bild ließ sich nicht erzeugen.</source>
        <translation>The SVG image could not be created.</translation>
    </message>
    <message>
        <source>Dieses Programm wurde ohne SVG-Unterstützung gebaut. Bitte .png oder .pdf wählen.</source>
        <translation>This program was built without SVG support. Please choose .png or .pdf.</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Planform</translation>
    </message>
    <message>
        <source>Das PDF ließ sich nicht erzeugen.</source>
        <translation>The PDF could not be created.</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>image file</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat %1 (erlaubt: .png, .svg, .pdf).</source>
        <translation>Unknown image format %1 (allowed: .png, .svg, .pdf).</translation>
    </message>
    <message>
        <source>Das Bildmodul %1 lässt sich nicht laden; ohne es gibt es kein --bild und kein --datenblatt. Bitte das Programm neu einrichten.</source>
        <translation>The image module %1 cannot be loaded; without it there is no --bild and no --datenblatt. Please reinstall the program.</translation>
    </message>
    <message>
        <source>Das Bildmodul %1 fehlt; ohne es gibt es kein --bild und kein --datenblatt. Bitte das Programm neu einrichten.</source>
        <translation>The image module %1 is missing; without it there is no --bild and no --datenblatt. Please reinstall the program.</translation>
    </message>
</context>
<context>
    <name>Datenblatt</name>
    <message>
        <source>(Wirbelgitter)</source>
        <translation>(vortex lattice)</translation>
    </message>
    <message>
        <source>(Wirbelgitter, %1)</source>
        <translation>(vortex lattice, %1)</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>gewünschter Schwerpunkt %1 (Stabilitätsmaß %2 %)</source>
        <translation>wanted CG %1 (static margin %2 %)</translation>
    </message>
    <message>
        <source>(Ersatzflügel): Neutralpunkt %1</source>
        <translation>(equivalent wing): neutral point %1</translation>
    </message>
    <message>
        <source>Neutralpunkt %1</source>
        <translation>neutral point %1</translation>
    </message>
    <message>
        <source>%1: Neutralpunkt %2</source>
        <translation>%1: neutral point %2</translation>
    </message>
    <message>
        <source>gewogener Schwerpunkt %1 (Stabilitätsmaß %2 %)</source>
        <translation>weighed CG %1 (static margin %2 %)</translation>
    </message>
    <message>
        <source>Schwerpunktbereich %1 bis %2 (Stabilitätsmaß %3 bis %4 %)</source>
        <translation>CG range %1 to %2 (static margin %3 to %4 %)</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>mittlere aerodynamische Tiefe bei s = %1</source>
        <translation>mean aerodynamic chord at s = %1</translation>
    </message>
    <message>
        <source>% MAC</source>
        <translation>% MAC</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>MAC-Lage s</source>
        <translation>MAC station s</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Schwerpunktbereich</source>
        <translation>CG range</translation>
    </message>
    <message>
        <source>Neutralpunkt N2 (Wirbelgitter)</source>
        <translation>Neutral point N2 (vortex lattice)</translation>
    </message>
    <message>
        <source>gewogener Schwerpunkt</source>
        <translation>weighed CG</translation>
    </message>
    <message>
        <source>Leitwerkshebelarm lH</source>
        <translation>Tail moment arm lH</translation>
    </message>
    <message>
        <source>Leitwerksvolumen VH</source>
        <translation>Tail volume VH</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Blatt %1 von %2</source>
        <translation>Sheet %1 of %2</translation>
    </message>
    <message>
        <source>Datenblatt für die Werkstatt – Schwerpunktsermittlung von Flugmodellen</source>
        <translation>Workshop data sheet – CG Calculator for Model Aircraft</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>(nicht gespeichert)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>%1: keines (Spannweite 0)</source>
        <translation>%1: none (span 0)</translation>
    </message>
    <message>
        <source>%1: %2, Spannweite %3 %4</source>
        <translation>%1: %2, span %3 %4</translation>
    </message>
    <message>
        <source>s-Koordinate</source>
        <translation>s coordinate</translation>
    </message>
    <message>
        <source>Pfeilung</source>
        <translation>Sweep</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Chord</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Tragflügel</source>
        <translation>Wing</translation>
    </message>
    <message>
        <source>Höhenleitwerk</source>
        <translation>Horizontal stabilizer</translation>
    </message>
    <message>
        <source>Rumpf und Modell</source>
        <translation>Fuselage and model</translation>
    </message>
    <message>
        <source>Rumpflänge</source>
        <translation>Fuselage length</translation>
    </message>
    <message>
        <source>Max. Rumpfbreite</source>
        <translation>Max. fuselage width</translation>
    </message>
    <message>
        <source>Rumpflänge vor VK TF</source>
        <translation>Fuselage ahead of wing LE</translation>
    </message>
    <message>
        <source>Abstand VK TF / VK HLW</source>
        <translation>Wing LE to tail LE</translation>
    </message>
    <message>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Stabilitätsmaß (gewünscht)</source>
        <translation>Static margin (wanted)</translation>
    </message>
    <message>
        <source>% tE</source>
        <translation>% MAC</translation>
    </message>
    <message>
        <source>%1 = MAC</source>
        <translation>%1 = MAC</translation>
    </message>
    <message>
        <source>%1 = VK MAC</source>
        <translation>%1 = MAC LE</translation>
    </message>
    <message>
        <source>Kenngrößen</source>
        <translation>Key figures</translation>
    </message>
    <message>
        <source>MAC: mittlere aerodynamische Tiefe</source>
        <translation>MAC: mean aerodynamic chord</translation>
    </message>
    <message>
        <source>Gewünschtes Stabilitätsmaß</source>
        <translation>Wanted static margin</translation>
    </message>
    <message>
        <source>Schwerpunkt dafür</source>
        <translation>CG for this margin</translation>
    </message>
    <message>
        <source>N2 %1</source>
        <translation>N2 %1</translation>
    </message>
    <message>
        <source>MAC bei s = %1</source>
        <translation>MAC at s = %1</translation>
    </message>
    <message>
        <source>Maßstab 1:%1 – beim Drucken „Tatsächliche Größe“ (100 %) wählen</source>
        <translation>Scale 1:%1 – choose “Actual size” (100 %) when printing</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Planform</translation>
    </message>
    <message>
        <source>Der Grundriss passt in keinem runden Maßstab auf das Blatt.</source>
        <translation>The planform fits the sheet at no round scale.</translation>
    </message>
    <message>
        <source>Grundriss im Maßstab 1:%1</source>
        <translation>Planform at scale 1:%1</translation>
    </message>
    <message>
        <source>Schablone der Wurzelrippe 1:1 (Flügeltiefe innen %1), Teil %2 von %3: x = %4 bis %5</source>
        <translation>Root rib template 1:1 (root chord %1), part %2 of %3: x = %4 to %5</translation>
    </message>
    <message>
        <source>Schablone der Wurzelrippe 1:1 (Flügeltiefe innen %1)</source>
        <translation>Root rib template 1:1 (root chord %1)</translation>
    </message>
    <message>
        <source>SP gewünschter Schwerpunkt</source>
        <translation>CG = wanted CG</translation>
    </message>
    <message>
        <source>N Neutralpunkt (Ersatzflügel)</source>
        <translation>N = neutral point (equivalent wing)</translation>
    </message>
    <message>
        <source>N Neutralpunkt</source>
        <translation>N = neutral point</translation>
    </message>
    <message>
        <source>N2 Neutralpunkt des Wirbelgitters</source>
        <translation>N2 = neutral point of the vortex lattice</translation>
    </message>
    <message>
        <source>W gewogener Schwerpunkt</source>
        <translation>W = weighed CG</translation>
    </message>
    <message>
        <source>Die 0 bündig an die Vorderkante der Wurzelrippe legen. %1; grün der Schwerpunktbereich.</source>
        <translation>Lay the 0 flush with the leading edge of the root rib. %1; green = CG range.</translation>
    </message>
    <message>
        <source>Die Teile an den gestrichelten Schnittkanten ausschneiden und %1 überlappend so aufkleben, dass die Klebemarken (A|A …) übereinanderliegen.</source>
        <translation>Cut the parts out along the dashed cutting edges and glue them overlapping by %1 so that the glue marks (A|A …) lie on top of each other.</translation>
    </message>
    <message>
        <source>Wägung</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <source>Auflage %1 bei x = %2: %3 %4</source>
        <translation>Support %1 at x = %2: %3 %4</translation>
    </message>
    <message>
        <source>Gesamtmasse %1 %2 · gewogener Schwerpunkt %3 · Stabilitätsmaß %4 % (gewünscht %5 % bei %6)</source>
        <translation>Total mass %1 %2 · weighed CG %3 · static margin %4 % (wanted %5 % at %6)</translation>
    </message>
    <message>
        <source> · zum Wirbelgitter %1 %</source>
        <translation> · against the vortex lattice %1 %</translation>
    </message>
    <message>
        <source>Keine Schablone: die Flügeltiefe innen ist nicht größer als 0.</source>
        <translation>No template: the root chord is not greater than 0.</translation>
    </message>
    <message>
        <source>Keine Schablone der Wurzelrippe: sie wäre länger als %1 Blätter.</source>
        <translation>No root rib template: it would be longer than %1 sheets.</translation>
    </message>
    <message>
        <source>Die Schablone der Wurzelrippe 1:1 steht auf Blatt 2.</source>
        <translation>The root rib template 1:1 is on sheet 2.</translation>
    </message>
    <message>
        <source>Die Schablone der Wurzelrippe 1:1 steht auf den Blättern 2 bis %1.</source>
        <translation>The root rib template 1:1 is on sheets 2 to %1.</translation>
    </message>
    <message>
        <source>Lagen in %1 hinter der Vorderkante der Flügelwurzel, die des HLW hinter der seiner Wurzel; s ab der Rumpfmitte</source>
        <translation>Positions in %1 behind the leading edge of the wing root, those of the tail behind its own root; s from the fuselage centre line</translation>
    </message>
    <message>
        <source>Datenblatt – %1</source>
        <translation>Data sheet – %1</translation>
    </message>
    <message>
        <source>Schwerpunktsermittlung von Flugmodellen %1</source>
        <translation>CG Calculator for Model Aircraft %1</translation>
    </message>
    <message>
        <source>Das Datenblatt ließ sich nicht anlegen.</source>
        <translation>The data sheet could not be created.</translation>
    </message>
    <message>
        <source>Das Datenblatt ließ sich nicht fertigstellen.</source>
        <translation>The data sheet could not be completed.</translation>
    </message>
    <message>
        <source>Datenblatt-Datei</source>
        <translation>data sheet file</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>inches</translation>
    </message>
</context>
<context>
    <name>Drucken</name>
    <message>
        <source>Der Druck ist fehlgeschlagen: %1</source>
        <translation>Printing failed: %1</translation>
    </message>
    <message>
        <source>Der Drucker „%1“ lässt sich nicht öffnen. Bitte Drucker prüfen und erneut drucken.</source>
        <translation>The printer “%1” cannot be opened. Please check the printer and print again.</translation>
    </message>
    <message>
        <source>Die PDF-Seite ließ sich nicht anlegen.</source>
        <translation>The PDF page could not be created.</translation>
    </message>
    <message>
        <source>Die PDF-Seite ließ sich nicht fertigstellen.</source>
        <translation>The PDF page could not be completed.</translation>
    </message>
    <message>
        <source>Schwerpunkt</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Vom Fenster ließ sich kein Bild aufnehmen.</source>
        <translation>No image of the window could be taken.</translation>
    </message>
    <message>
        <source>Der Drucker hat die Seite nicht angenommen. Bitte Drucker prüfen und erneut drucken.</source>
        <translation>The printer did not accept the page. Please check the printer and print again.</translation>
    </message>
    <message>
        <source>%1 Datenblatt</source>
        <translation>%1 data sheet</translation>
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
