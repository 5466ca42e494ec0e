// Ergebnis eines Datei- oder Ausgabezugriffs und die Form seiner Meldung.
#pragma once

#include <string>

#include <QString>

// Ergebnis einer Dateioperation: ok, oder ein Fehlertext mit Grund in der
// Sprache des Programms, wie sie beim Fehlschlag galt.
struct DateiErgebnis {
    bool ok = true;
    std::string fehler;  // UTF-8, leer bei Erfolg

    static DateiErgebnis Erfolg() { return {}; }
    static DateiErgebnis Fehlschlag(std::string text) { return {false, std::move(text)}; }
};

// Welche Datei eine Meldung nennt. Je Art ein ganzer Satz: Artikel und Fall
// davor hängen in jeder Sprache vom Wort ab.
enum class Dateiart {
    Datei,            // die Geometrie, ein Druck in eine Datei
    AvlDatei,         // Eingabe für AVL
    Bilddatei,        // Grundriss als PNG, SVG oder PDF
    Datenblattdatei,  // Datenblatt als PDF
};

// Ein Grund als Satzende: mit Punkt, aber nie zweien.
QString MitPunkt(const QString& satz);

// Der Pfad, wie ihn Meldungen zeigen: „/ordner/datei“ (englisch “/ordner/datei”).
QString PfadAnzeige(const QString& pfad);

// "Die Datei „<pfad>“ kann nicht gelesen werden: <grund>."
DateiErgebnis Lesefehler(const QString& pfad, const QString& grund);

// "Die <art> „<pfad>“ kann nicht geschrieben werden: <grund>."
DateiErgebnis Schreibfehler(Dateiart art, const QString& pfad, const QString& grund);

// Ein Aufruf ohne Dateinamen: "Es ist keine Datei zum Lesen angegeben." und
// "… zum Schreiben …".
DateiErgebnis OhneDateiZumLesen();
DateiErgebnis OhneDateiZumSchreiben();
