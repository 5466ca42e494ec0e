// Ein Eingaberahmen einer Fläche: fra_TF für den Tragflügel, fra_HLW für
// das Höhenleitwerk. Beide sind derselbe Rahmen, gebaut aus der
// Beschreibung ihres Rasters (Flaechenraster); was sie unterscheidet, steht
// dort als Daten.
//
// Der Rahmen besitzt seine Steuerelemente und tut alles, was sie betrifft:
// die Maske je Form (TFMaske, HLWMaske), das Füllen aus dem Modell (sein Teil
// von MaskenFuellen), die Übernahme beim Verlassen eines Feldes, die Ordnung
// der Knicklagen und die Sperren. Zeichnen kann er nicht; er meldet mit
// seinen Signalen, wann neu zu zeichnen ist.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calc/stationen.h"
#include "model/modell.h"
#include "window/werkzeug.h"

class Dialoge;

// Die Beschreibung eines Rasters. Spalten: 0 Wurzel, dann Knicke, zuletzt
// die Spitze; die Zeilen s (Lage), x (Pfeilung), t (Tiefe).
struct Flaechenraster {
    // Texte mit QT_TRANSLATE_NOOP im Kontext "FlaechenPanel", übersetzt beim Zeigen.
    const char* name;           // "Tragflügel", für die Namen der Felder
    const char* rahmen;         // "fra_TF"
    const char* titel;          // "Tragflügel (Werte in %1)", %1 die Einheit der Längen
    QRectF lage;                // im Fenster, Layout-Einheiten
    QColor titelfarbe;
    int spalten;                // 4 beim Flügel, 3 beim Leitwerk
    const char* spannweiteBez;  // "Bez_B"
    const char* spannweiteFeld; // "Text_B"
    double spannweiteOben;      // die Tiefenzeile des Rechtecks steht eine Zeile darunter
    const char* form;           // Optionsfelder "Trap(0)" ...
    double formBreite;
    const char* kopf;           // Spaltenköpfe "Bez_s(0)" ...; der nächste Index ist die Zeile s
    const char* zeileX;         // "Bez_x"
    const char* zeileT;         // "Bez_t"
    const char* tiefe;          // Beschriftung der Tiefenzeile
    const char *s, *x, *t;      // Felder "Text_s(0)" ...
    double kopfOben;            // die Zeilen s, x, t folgen im Abstand von 300
    // Im Entwurf zeigt auch das Lagefeld der Spitze "kein Ablegen".
    bool spitzeOhneAblegen;
    // Nach einer Knicklage: der Flügel zeichnet vor dem Ordnen der Lagen,
    // das Leitwerk danach.
    bool zeichnenVorOrdnen;
    std::int16_t Modell::*typ;  // TypTF, TypHLW
    Flaeche Modell::*flaeche;   // TF, HLW
    void (*modellschritt)(Modell&, std::int16_t);  // Wirkung der Maske auf das Modell
};

extern const Flaechenraster kTragfluegelRaster;
extern const Flaechenraster kLeitwerkRaster;

class FlaechenPanel : public werkzeug::Rahmen {
    Q_OBJECT
public:
    enum class Zeile { s, x, t };

    FlaechenPanel(const Flaechenraster& raster, Modell& modell, Dialoge& dialoge, QWidget* eltern);

    const Flaechenraster& raster() const { return raster_; }

    // TFMaske / HLWMaske: Spalten zeigen, beschriften, färben, sperren und
    // aus dem Modell füllen; setzt die Form im Modell. Wählt kein
    // Optionsfeld und zeichnet nicht.
    void Maske(std::int16_t typ);
    // Wählt das Optionsfeld der Form; eine neue Wahl läuft wie ein Klick.
    void FormWaehlen(std::int16_t typ);
    // Für einen Schritt zurück: Optionsfeld und Maske der Form, ohne Klick
    // und ohne Neuzeichnen; die Texte schreibt der Aufrufer danach.
    void FormHerstellen(std::int16_t typ);
    // Der Teil von MaskenFuellen: nach dem gewählten Optionsfeld.
    void Fuellen();

    // Die Texte der Felder, aus denen die Zeichnung die Stationen liest.
    void Texte(std::span<QString> s, std::span<QString> x, std::span<QString> t) const;

    // Die eine Regel der gesperrten Felder: Lage und Pfeilung der Wurzel und
    // die Lage der Spitze. Sie gilt für die Sperre der Felder und für ihren
    // Tastenfilter.
    bool gesperrt(Zeile zeile, int spalte) const;

protected:
    // Ein Wechsel der Sprache beschriftet neu.
    void changeEvent(QEvent* ereignis) override;

Q_SIGNALS:
    // Ein Klick auf eine Form: neu zeichnen in der gewählten Ansicht.
    void formGewaehlt();
    // Ein Wert ist im Modell (oder eine Lage in Ordnung gebracht): neu
    // zeichnen in der Einzelansicht.
    void uebernommen();

private:
    // Die Ereignisse; die Namen sind die des Flügels, das Leitwerk hat
    // dieselben mit H (Trap_Click / HTrap_Click, Text_B_LostFocus /
    // Text_BH_LostFocus, ...).
    void Trap_Click(int index);
    void Text_B_LostFocus();
    void Text_s_LostFocus(int index);
    void Text_x_LostFocus(int index);
    void Text_t_LostFocus(int index);
    void KeyPress(Zeile zeile, int index, std::int16_t& taste);

    // Ein Knick (1 oder 2) nimmt den Wert seines Feldes dieser Zeile.
    void knickUebernehmen(Zeile zeile, int knick);
    // Pfeilung oder Tiefe der Spitze: in die Spalten dahinter und ins Modell.
    void spitzeUebernehmen(Zeile zeile);
    bool istKnick(int spalte) const { return spalte >= 1 && spalte < hoechste(); }

    werkzeug::TextBox* feld(Zeile zeile, int spalte) const;
    Flaeche& flaeche() const { return modell_.*raster_.flaeche; }
    std::int16_t typ() const { return modell_.*raster_.typ; }
    int hoechste() const { return raster_.spalten - 1; }
    double oben(Zeile zeile) const;

    void spalteZeigen(int spalte, bool sichtbar);
    // Form ab 1: Köpfe und Farben der Lagefelder der Spalten 1 bis typ.
    void spaltenBeschriften(int typ);
    // Die Stationen des Modells in die Spalten 1 bis bis.
    void stationenSchreiben(int typ, int bis);
    void sperrenAnpassen();
    werkzeug::Beschriftung* zeilenBeschriftung(Zeile zeile) const;
    // Namen der Felder für Bildschirmleser nach den gezeigten Köpfen.
    void namenSetzen();
    // Titel, Beschriftungen, Formen, Köpfe, Kurzhilfen und Namen in der
    // Sprache des Programms, der Titel mit der Einheit der Längen.
    void texteSetzen();
    std::vector<werkzeug::TextBox*> alleFelder() const;
    // Ein Text, den ein Handler in ein Feld schreibt.
    void schreibe(Zeile zeile, int spalte, const QString& text);
    // Eine Lage, die ein Handler in ein Feld der Zeile s schreibt; die
    // Knickspalten nehmen sie auch im Modell an.
    void lageSchreiben(int spalte, const QString& text);

    const Flaechenraster& raster_;
    Modell& modell_;
    Dialoge& dialoge_;

    werkzeug::Beschriftung* spannweiteBez_ = nullptr;
    werkzeug::TextBox* spannweite_ = nullptr;
    std::array<werkzeug::OptionButton*, kSpaltenTF> formen_{};
    std::array<werkzeug::Beschriftung*, kSpaltenTF> koepfe_{};
    // Was über jeder Spalte steht, deutsch wie der Kern es nennt: auch
    // verborgene Köpfe behalten ihren Text über einen Sprachwechsel.
    std::array<std::string, kSpaltenTF> kopfQuelle_{};
    werkzeug::Beschriftung* zeileS_ = nullptr;
    werkzeug::Beschriftung* zeileX_ = nullptr;
    werkzeug::Beschriftung* zeileT_ = nullptr;
    std::array<std::array<werkzeug::TextBox*, kSpaltenTF>, 3> felder_{};
};
