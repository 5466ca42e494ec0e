<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <source>Aufruf: schwerpunkt [DATEI.GEO]

Öffnet das Fenster „Schwerpunktsermittlung von Flugmodellen“; eine angegebene
Geometriedatei wird geladen wie mit „Geometrie laden“. Rechnen ohne Fenster:
schwerpunkt-cli --help.

Optionen:
%1
Dazu nimmt das Programm die üblichen Optionen von Qt an (etwa -platform);
nach „--“ ist jedes Argument ein Dateiname.
</source>
        <translation>Usage: schwerpunkt [FILE.GEO]

Opens the window “CG Calculator for Model Aircraft”; a given geometry file
is loaded as with “Open geometry”. Calculating without a window:
schwerpunkt-cli --help.

Options:
%1
The program also accepts the usual options of Qt (such as -platform);
after “--” every argument is a file name.
</translation>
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
</context>
<context>
    <name>HauptForm</name>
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
Längen in mm, Gewicht in p (Pond, Zahlenwert wie Gramm), Flächen in dm²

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
Lengths in mm, weight in p (pond, the same number as grams), areas in dm²

Geometry files with the extension .GEO
Interface: Qt %3
</translation>
    </message>
    <message>
        <source>Programm-Bedienung</source>
        <translation>Operating Instructions</translation>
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
