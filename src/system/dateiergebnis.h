// Ergebnis eines Datei- oder Ausgabezugriffs und die Form seiner Meldung.
#pragma once

#include <string>

#include <QString>

// Ergebnis einer Dateioperation: ok, oder ein deutscher Fehlertext mit Grund.
struct DateiErgebnis {
    bool ok = true;
    std::string fehler;  // UTF-8, leer bei Erfolg

    static DateiErgebnis Erfolg() { return {}; }
    static DateiErgebnis Fehlschlag(std::string text) { return {false, std::move(text)}; }
};

// Ein Grund als Satzende: mit Punkt, aber nie zweien.
QString MitPunkt(const QString& satz);

// Der Pfad, wie ihn Meldungen zeigen: „/ordner/datei“.
QString PfadAnzeige(const QString& pfad);

// "Die <art> „<pfad>“ kann nicht <was>: <grund>.", etwa art "Datei",
// was "gelesen werden".
DateiErgebnis DateiFehler(const QString& art, const QString& pfad, const QString& was,
                          const QString& grund);
