<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
