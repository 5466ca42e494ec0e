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
        <translation>Wing LE to stab LE</translation>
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
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 = VK MAC</source>
        <translation>%1</translation>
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
        <translation>Total weight %1 %2 · weighed CG %3 · static margin %4 % (wanted %5 % at %6)</translation>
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
        <translation>Positions in %1 behind the leading edge of the wing root, those of the stab behind its own root; s from the fuselage centre line</translation>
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
    <name>Dialoge</name>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
    <name>Fenstergroesse</name>
    <message>
        <source>100 %</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125 %</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>An Bildschirm anpassen</source>
        <translation>Fit to screen</translation>
    </message>
</context>
<context>
    <name>Fensterprogramm</name>
    <message>
        <source>Sprache des Fensters für diesen Aufruf: de Deutsch, en Englisch; sonst die zuletzt unter „Hilfe → Sprache“ gewählte, ohne Wahl nach LANGUAGE, LC_ALL, LC_MESSAGES und LANG</source>
        <translation>language of the window for this run: de German, en English; otherwise the one last chosen under “Help → Language”, or without a choice from LANGUAGE, LC_ALL, LC_MESSAGES and LANG</translation>
    </message>
    <message>
        <source>wie --sprache</source>
        <translation>same as --sprache</translation>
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
        <source>schwerpunkt: %1
Hilfe: schwerpunkt --help
</source>
        <translation>schwerpunkt: %1
Help: schwerpunkt --help
</translation>
    </message>
    <message>
        <source>Unbekannte Sprache „%1“ (%2); möglich sind de und en.</source>
        <translation>Unknown language “%1” (%2); use de or en.</translation>
    </message>
    <message>
        <source>schwerpunkt: Das Fenster braucht einen Bildschirm, aber es ist keiner erreichbar
(DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt, oder Qt kann die Anzeige nicht öffnen).
Ohne Bildschirm rechnet schwerpunkt-cli: schwerpunkt-cli --help
</source>
        <translation>schwerpunkt: The window needs a screen, but none can be reached
(DISPLAY or WAYLAND_DISPLAY is not set, or Qt cannot open the display).
Without a screen, schwerpunkt-cli calculates: schwerpunkt-cli --help
</translation>
    </message>
    <message>
        <source>Aufruf: schwerpunkt [--sprache de|en] [DATEI.GEO]

Öffnet das Fenster „Schwerpunktsermittlung von Flugmodellen“; eine angegebene
Geometriedatei wird geladen wie mit „Geometrie laden“. Rechnen ohne Fenster:
schwerpunkt-cli --help.

Optionen:
%1
Dazu nimmt das Programm die üblichen Optionen von Qt an (etwa -platform);
nach „--“ ist jedes Argument ein Dateiname.
</source>
        <translation>Usage: schwerpunkt [--sprache de|en] [FILE.GEO]

Opens the window “CG Calculator for Model Aircraft”; a given geometry file
is loaded as with “Open geometry”. Calculating without a window:
schwerpunkt-cli --help.

Options:
%1
The program also accepts the usual options of Qt (such as -platform);
after “--” every argument is a file name.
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
        <translation>MAC|mean aerodynamic chord|equivalent chord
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
    <name>HauptForm</name>
    <message>
        <source>Datenblatt drucken</source>
        <translation>Print data sheet</translation>
    </message>
    <message>
        <source>Das Datenblatt braucht eine vollständige Rechnung: %1</source>
        <translation>The data sheet needs a complete calculation: %1</translation>
    </message>
    <message>
        <source>&amp;Einheiten</source>
        <translation>&amp;Units</translation>
    </message>
    <message>
        <source>&amp;Größe</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Geometrie laden</source>
        <translation>Open geometry</translation>
    </message>
    <message>
        <source>Geometrie speichern</source>
        <translation>Save geometry</translation>
    </message>
    <message>
        <source>Geometriedateien *.GEO</source>
        <translation>Geometry files *.GEO</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Geometrie-Neueingabe</source>
        <translation>New geometry</translation>
    </message>
    <message>
        <source>Schwerpunktsermittlung von Flugmodellen</source>
        <translation>CG Calculator for Model Aircraft</translation>
    </message>
    <message>
        <source>Neue Geometrie</source>
        <translation>New geometry</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Die Geometrie wurde geändert und ist noch nicht gespeichert.

Sollen die Änderungen vor dem Beenden gespeichert werden?</source>
        <translation>The geometry has been changed and is not saved yet.

Save the changes before exiting?</translation>
    </message>
    <message>
        <source>Beim Start lässt sich nur eine Geometriedatei öffnen; angegeben waren %1. Es wurde keine geladen.</source>
        <translation>Only one geometry file can be opened at start; %1 were given. None was loaded.</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>
Das Programm ermittelt Neutralpunkt- und Schwerpunktlage für mehrfach-trapezförmige Tragflügel-
und Höhenleitwerksgeometrien. Die Ein- und Ausgabe kann anhand einer Übersichtsgrafik
kontrolliert werden. Dargestellt werden kann auch die Kontur der Rechteck-Ersatzgeometrien,
welche für die Berechnung verwendet werden.

Die Umschaltung der Anzeige erfolgt durch Checkboxen. Der jeweils aktuelle Bildschirminhalt
kann ausgedruckt werden. Die eingegebenen Geometriedaten lassen sich editieren und speichern.

Um das Programm kennenzulernen, laden Sie bitte eine der Beispiel-Geometriedateien
(Endung .GEO)
</source>
        <translation>
The program determines the neutral point and the CG of models with wings and
horizontal stabilizers of several trapezoids. An overview drawing lets you check
input and output. It can also show the outline of the equivalent rectangles
that the calculation uses.

Check boxes switch the display. What the window shows
can be printed. The geometry entered can be edited and saved.

To get to know the program, please load one of the example geometry files
(extension .GEO)
</translation>
    </message>
    <message>
        <source> &amp;Datei     </source>
        <translation> &amp;File     </translation>
    </message>
    <message>
        <source>Geometrie &amp;laden</source>
        <translation>&amp;Open geometry</translation>
    </message>
    <message>
        <source>Geometrie &amp;speichern</source>
        <translation>&amp;Save geometry</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;as …</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Da&amp;tenblatt drucken ...</source>
        <translation>Print &amp;data sheet ...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Geometrie-&amp;Neueingabe</source>
        <translation>&amp;New geometry</translation>
    </message>
    <message>
        <source>Bilds&amp;chirm löschen</source>
        <translation>&amp;Clear screen</translation>
    </message>
    <message>
        <source>Neutralpunkt mit Wirbel&amp;gitter prüfen ...</source>
        <translation>Check neutral point with vortex &amp;lattice ...</translation>
    </message>
    <message>
        <source>Schwerpunkt wiegen und &amp;trimmen ...</source>
        <translation>&amp;Weigh and trim the CG ...</translation>
    </message>
    <message>
        <source>&amp;Kenngrößen …</source>
        <translation>&amp;Key figures …</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Hilfe  </source>
        <translation>&amp;Help  </translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Instructions</translation>
    </message>
    <message>
        <source>In&amp;fo...        </source>
        <translation>In&amp;fo...        </translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>   Ergebnisse</source>
        <translation>   Results</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Grafikdarstellung</source>
        <translation>Show drawing</translation>
    </message>
    <message>
        <source>Weiter mit Berechnung</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten Punkt der Tragflügel- bzw. Höhenleitwerks-Geometrie</source>
        <translation>The coordinate system for the input lies at the foremost point of the wing or horizontal stabilizer geometry</translation>
    </message>
    <message>
        <source>Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in Spannweitenrichtung.</source>
        <translation>The x axis lies on the fuselage axis. The s axis runs along the span.</translation>
    </message>
    <message>
        <source>Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die Grunddaten auf die eingelesenen Ausgangswerte zurückgesetzt.</source>
        <translation>The planform can be preselected with the option buttons. This resets the basic data to the values read in.</translation>
    </message>
    <message>
        <source>
Schwerpunktsberechnung von Flugmodellen
Verfahren: Ersatzrechtecke der Flächen mit Abwindfaktor

Version %1 vom %2
ab Linux mit Qt 6.4
Bildschirmauflösung mind. 800 x 600 Punkte

Freie Software unter der MIT-Lizenz
Die Nutzung erfolgt ohne Gewähr.
Dokumentation: man schwerpunkt, man schwerpunkt-cli
%4

Geometriedateien mit der Endung .GEO
Oberfläche: Qt %3
</source>
        <translation>
CG Calculation for Model Aircraft
Method: equivalent rectangles of the surfaces with downwash factor

Version %1 of %2
Linux with Qt 6.4 or later
Screen resolution at least 800 x 600 pixels

Free software under the MIT License
Use at your own risk; no warranty.
Documentation: man schwerpunkt, man schwerpunkt-cli
%4

Geometry files with the extension .GEO
Interface: Qt %3
</translation>
    </message>
    <message>
        <source>Programm-Bedienung</source>
        <translation>Operating Instructions</translation>
    </message>
    <message>
        <source>Längen in mm, Gewicht in g, Flächen in dm²</source>
        <translation>Lengths in mm, weight in g, areas in dm²</translation>
    </message>
    <message>
        <source>Längen in Zoll (in), Gewicht in Unzen (oz), Flächen in in²</source>
        <translation>Lengths in inches (in), weight in ounces (oz), areas in in²</translation>
    </message>
    <message>
        <source>Längen in mm, Gewicht in p (Pond, Zahlenwert wie Gramm), Flächen in dm²</source>
        <translation>Lengths in mm, weight in p (pond, the same number as grams), areas in dm²</translation>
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
        <translation>The chord to which every figure in % MAC refers, the static margin among them.</translation>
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
        <translation>wanted static margin in % of the MAC (default %1, magnitude below %2), with decimal point or decimal comma: 12.5 or 12,5</translation>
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
        <source>mit --waage: wohin das Blei soll, die Stelle x in mm (Vorgabe: an die Nase); liegt sie auf der falschen Seite, gilt das andere Rumpfende</source>
        <translation>with --waage: where the ballast goes, the station x in mm (default: the nose); if it lies on the wrong side, the other end of the fuselage is used</translation>
    </message>
    <message>
        <source>MASSE</source>
        <translation>MASS</translation>
    </message>
    <message>
        <source>mit --waage: wie weit ein Akku dieser Masse in p zu verschieben ist</source>
        <translation>with --waage: how far a battery of this mass in p has to be moved</translation>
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
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei an der Nase.</source>
        <translation>The CG is %1 %2 forward of the wanted position; add %3 %4 of lead at the nose.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei an der Nase oder den Akku (%6 %4) %7 %2 nach hinten.</source>
        <translation>The CG is %1 %2 forward of the wanted position; add %3 %4 of lead at the nose or move the battery (%6 %4) %7 %2 back.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei am Rumpfende.</source>
        <translation>The CG is %1 %2 forward of the wanted position; add %3 %4 of lead at the tail end.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei am Rumpfende oder den Akku (%6 %4) %7 %2 nach hinten.</source>
        <translation>The CG is %1 %2 forward of the wanted position; add %3 %4 of lead at the tail end or move the battery (%6 %4) %7 %2 back.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei bei x = %5 %2.</source>
        <translation>The CG is %1 %2 forward of the wanted position; add %3 %4 of lead at x = %5 %2.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei bei x = %5 %2 oder den Akku (%6 %4) %7 %2 nach hinten.</source>
        <translation>The CG is %1 %2 forward of the wanted position; add %3 %4 of lead at x = %5 %2 or move the battery (%6 %4) %7 %2 back.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei bei x = %8 %2 hilft nicht, %3 %4 Blei am Rumpfende.</source>
        <translation>The CG is %1 %2 forward of the wanted position; lead at x = %8 %2 would not help, so add %3 %4 of lead at the tail end.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei bei x = %8 %2 hilft nicht, %3 %4 Blei am Rumpfende oder den Akku (%6 %4) %7 %2 nach hinten.</source>
        <translation>The CG is %1 %2 forward of the wanted position; lead at x = %8 %2 would not help, so add %3 %4 of lead at the tail end or move the battery (%6 %4) %7 %2 back.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei an der Nase hilft nicht, %3 %4 Blei am Rumpfende.</source>
        <translation>The CG is %1 %2 forward of the wanted position; lead at the nose would not help, so add %3 %4 of lead at the tail end.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei an der Nase hilft nicht, %3 %4 Blei am Rumpfende oder den Akku (%6 %4) %7 %2 nach hinten.</source>
        <translation>The CG is %1 %2 forward of the wanted position; lead at the nose would not help, so add %3 %4 of lead at the tail end or move the battery (%6 %4) %7 %2 back.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei hilft nicht, weil das Rumpfende nicht hinter der gewünschten Lage liegt.</source>
        <translation>The CG is %1 %2 forward of the wanted position; lead does not help, since the tail end is not behind the wanted position.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei hilft nicht, weil das Rumpfende nicht hinter der gewünschten Lage liegt; den Akku (%6 %4) %7 %2 nach hinten.</source>
        <translation>The CG is %1 %2 forward of the wanted position; lead does not help, since the tail end is not behind the wanted position; move the battery (%6 %4) %7 %2 back instead.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei an der Nase.</source>
        <translation>The CG is %1 %2 behind the wanted position; add %3 %4 of lead at the nose.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei an der Nase oder den Akku (%6 %4) %7 %2 nach vorn.</source>
        <translation>The CG is %1 %2 behind the wanted position; add %3 %4 of lead at the nose or move the battery (%6 %4) %7 %2 forward.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei am Rumpfende.</source>
        <translation>The CG is %1 %2 behind the wanted position; add %3 %4 of lead at the tail end.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei am Rumpfende oder den Akku (%6 %4) %7 %2 nach vorn.</source>
        <translation>The CG is %1 %2 behind the wanted position; add %3 %4 of lead at the tail end or move the battery (%6 %4) %7 %2 forward.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei bei x = %5 %2.</source>
        <translation>The CG is %1 %2 behind the wanted position; add %3 %4 of lead at x = %5 %2.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei bei x = %5 %2 oder den Akku (%6 %4) %7 %2 nach vorn.</source>
        <translation>The CG is %1 %2 behind the wanted position; add %3 %4 of lead at x = %5 %2 or move the battery (%6 %4) %7 %2 forward.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei bei x = %8 %2 hilft nicht, %3 %4 Blei an der Nase.</source>
        <translation>The CG is %1 %2 behind the wanted position; lead at x = %8 %2 would not help, so add %3 %4 of lead at the nose.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei bei x = %8 %2 hilft nicht, %3 %4 Blei an der Nase oder den Akku (%6 %4) %7 %2 nach vorn.</source>
        <translation>The CG is %1 %2 behind the wanted position; lead at x = %8 %2 would not help, so add %3 %4 of lead at the nose or move the battery (%6 %4) %7 %2 forward.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei am Rumpfende hilft nicht, %3 %4 Blei an der Nase.</source>
        <translation>The CG is %1 %2 behind the wanted position; lead at the tail end would not help, so add %3 %4 of lead at the nose.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei am Rumpfende hilft nicht, %3 %4 Blei an der Nase oder den Akku (%6 %4) %7 %2 nach vorn.</source>
        <translation>The CG is %1 %2 behind the wanted position; lead at the tail end would not help, so add %3 %4 of lead at the nose or move the battery (%6 %4) %7 %2 forward.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei hilft nicht, weil die Nase nicht vor der gewünschten Lage liegt.</source>
        <translation>The CG is %1 %2 behind the wanted position; lead does not help, since the nose is not forward of the wanted position.</translation>
    </message>
    <message>
        <source>Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei hilft nicht, weil die Nase nicht vor der gewünschten Lage liegt; den Akku (%6 %4) %7 %2 nach vorn.</source>
        <translation>The CG is %1 %2 behind the wanted position; lead does not help, since the nose is not forward of the wanted position; move the battery (%6 %4) %7 %2 forward instead.</translation>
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
