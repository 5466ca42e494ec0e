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
    <name>Befehlszeile</name>
    <message>
        <source>Unbekannte Option „%1“.</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>„%1“ nimmt keinen Wert an (erhalten: „%2“).</source>
        <translation>“%1” takes no value (given: “%2”).</translation>
    </message>
    <message>
        <source>Nach „%1“ fehlt der Wert (%2).</source>
        <translation>Missing value after “%1” (%2).</translation>
    </message>
    <message>
        <source>%1, Version %2
Schwerpunktsermittlung von Flugmodellen. Lizenz: MIT.
</source>
        <translation>%1, version %2
Neutral point and CG of model aircraft. License: MIT.
</translation>
    </message>
</context>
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
    <name>Dateizugriff</name>
    <message>
        <source>Die AVL-Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The AVL file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Die Bilddatei %1 kann nicht geschrieben werden: %2</source>
        <translation>The image file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Die Datenblatt-Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The data sheet file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Es ist keine Datei zum Lesen angegeben.</source>
        <translation>No file to read was given.</translation>
    </message>
    <message>
        <source>Es ist keine Datei zum Schreiben angegeben.</source>
        <translation>No file to write was given.</translation>
    </message>
    <message>
        <source>Keine Berechtigung</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist kein Ordner</source>
        <translation>A part of the path is not a directory</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei</source>
        <translation>This is a directory, not a file</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The file system is read-only</translation>
    </message>
    <message>
        <source>Kein Speicherplatz mehr auf dem Datenträger</source>
        <translation>No space left on the device</translation>
    </message>
    <message>
        <source>Das Speicherkontingent ist erschöpft</source>
        <translation>The disk quota is exceeded</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <source>Zu viele symbolische Verknüpfungen</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Ein- oder Ausgabefehler des Datenträgers</source>
        <translation>Input/output error on the device</translation>
    </message>
    <message>
        <source>Zu viele offene Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>Die Datei ist in Gebrauch</source>
        <translation>The file is busy</translation>
    </message>
    <message>
        <source>Gerät oder Adresse nicht vorhanden</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Gerät nicht vorhanden</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Die Datei besteht bereits</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Das Ziel liegt auf einem anderen Datenträger</source>
        <translation>The target is on another file system</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Vorübergehend nicht verfügbar</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>Der Zugriff wurde unterbrochen</source>
        <translation>The access was interrupted</translation>
    </message>
    <message>
        <source>Der Empfänger liest nicht mehr (Pipe geschlossen)</source>
        <translation>The receiver no longer reads (broken pipe)</translation>
    </message>
    <message>
        <source>Die Ausgabe ist nicht geöffnet</source>
        <translation>The output is not open</translation>
    </message>
    <message>
        <source>Ungültige Angabe für diesen Zugriff</source>
        <translation>Invalid argument for this access</translation>
    </message>
    <message>
        <source>Der Ordner ist nicht leer</source>
        <translation>The directory is not empty</translation>
    </message>
    <message>
        <source>Die Verbindung zur Datei ist veraltet (Netzlaufwerk)</source>
        <translation>Stale file handle (network drive)</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Der Zugriff wird hier nicht unterstützt</source>
        <translation>The operation is not supported here</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Systemfehler Nr. %1</source>
        <translation>System error %1</translation>
    </message>
    <message>
        <source>Lesefehler</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>Write error</translation>
    </message>
    <message>
        <source>Schwerer Fehler beim Dateizugriff</source>
        <translation>Fatal error in the file access</translation>
    </message>
    <message>
        <source>Zu wenig Systemmittel</source>
        <translation>Out of system resources</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <source>Der Zugriff wurde abgebrochen</source>
        <translation>The access was aborted</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht entfernen</source>
        <translation>The file cannot be removed</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht umbenennen</source>
        <translation>The file cannot be renamed</translation>
    </message>
    <message>
        <source>Die Schreib- oder Lesestelle lässt sich nicht setzen</source>
        <translation>The read or write position cannot be set</translation>
    </message>
    <message>
        <source>Die Dateigröße lässt sich nicht ändern</source>
        <translation>The file size cannot be changed</translation>
    </message>
    <message>
        <source>Die Rechte lassen sich nicht setzen</source>
        <translation>The permissions cannot be set</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht kopieren</source>
        <translation>The file cannot be copied</translation>
    </message>
    <message>
        <source>Der Name enthält Bytes, die kein gültiges UTF-8 sind; bitte einen anderen Namen wählen</source>
        <translation>The name contains bytes that are not valid UTF-8; please choose another name</translation>
    </message>
    <message>
        <source>Unter diesem Namen gibt es bereits einen Ordner</source>
        <translation>A directory of this name already exists</translation>
    </message>
    <message>
        <source>Das ist keine normale Datei (sondern z. B. ein Gerät)</source>
        <translation>This is not a regular file (but, for example, a device)</translation>
    </message>
    <message>
        <source>Die Standardausgabe kann nicht geschrieben werden: %1</source>
        <translation>The standard output cannot be written: %1</translation>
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
    <name>GeoDatei</name>
    <message>
        <source>Der Modellname lässt sich nicht speichern. Er enthält ungültige Zeichen. Bitte den Namen ändern.</source>
        <translation>The model name cannot be saved. It contains invalid characters. Please change the name.</translation>
    </message>
    <message>
        <source>Der Modellname lässt sich nicht speichern. Er darf keinen Zeilenumbruch enthalten. Bitte den Namen ändern.</source>
        <translation>The model name cannot be saved. It must not contain a line break. Please change the name.</translation>
    </message>
    <message>
        <source>Der Modellname „%1“ lässt sich nicht speichern: Die Zeichen „%2“ gibt es im Zeichensatz der GEO-Datei (Windows-1252) nicht. Bitte den Namen ändern.</source>
        <translation>The model name “%1” cannot be saved: the characters “%2” do not exist in the character set of the GEO file (Windows-1252). Please change the name.</translation>
    </message>
    <message>
        <source>Der Modellname „%1“ lässt sich nicht speichern: Ein Name, der ein Komma enthält oder mit einem Leer- oder Anführungszeichen beginnt, darf kein weiteres Anführungszeichen (&quot;) enthalten. Bitte das Anführungszeichen entfernen.</source>
        <translation>The model name “%1” cannot be saved: a name that contains a comma or begins with a blank or a quotation mark must not contain another quotation mark (&quot;). Please remove the quotation mark.</translation>
    </message>
    <message>
        <source>Die Geometrie lässt sich nicht in Windows-1252 schreiben.</source>
        <translation>The geometry cannot be written in Windows-1252.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Geometriedatei: Keine ihrer Zeilen trägt ein Etikett des GEO-Formats (etwa „%2“ oder „%3“).</source>
        <translation>The file %1 is not a geometry file: none of its lines carries a label of the GEO format (such as “%2” or “%3”).</translation>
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
