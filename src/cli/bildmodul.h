// Bilder (--bild) und das Datenblatt (--datenblatt) entstehen in einem
// nachgeladenen Modul: Qt Gui und die Zeichnung kosten beim Start einige
// Millisekunden, die das reine Rechnen nicht bezahlen soll.
#pragma once

#include <string>

#include <QString>

#include "graphics/datenblatt.h"
#include "model/modell.h"
#include "system/sprache.h"

struct BildAuftrag {
    bool gesamt = false;        // Gesamtansicht statt Einzelansicht
    bool ersatz = false;        // Ersatzrechtecke dazu
    bool gerechnet = false;     // die Rechnung lief vollständig durch
};

// Der Einstieg des Moduls. nachLaden ist das Modell nach dem Laden (daraus
// entstehen die Texte der Eingabefelder), nachRechnung das Modell nach der
// Rechnung. Legt bei Bedarf selbst eine QGuiApplication an, die ohne
// Bildschirm zeichnet (offscreen), was auch die Umgebung sagt.
using BildSchreibenFunktion = bool (*)(const QString& pfad, const Modell& nachLaden, const Modell& nachRechnung,
                                       const BildAuftrag& auftrag, std::string& fehler);
inline constexpr const char* kBildEinstieg = "schwerpunkt_bild_schreiben";
// Das Datenblatt (--datenblatt) als PDF.
using DatenblattSchreibenFunktion = bool (*)(const QString& pfad, const Datenblattinhalt& inhalt,
                                             std::string& fehler);
inline constexpr const char* kDatenblattEinstieg = "schwerpunkt_datenblatt_schreiben";
// Baut die QGuiApplication des Moduls ab; vor dem Ende von main aufrufen.
using BildEndeFunktion = void (*)();
inline constexpr const char* kBildEnde = "schwerpunkt_bild_ende";
// Stellt die Sprache der Texte des Moduls ein. Es bringt seinen eigenen Kern
// mit, dessen Übersetzer das Programm sonst nicht erreicht; BildModulLaden
// gibt ihm die Sprache des Programms.
using BildSpracheFunktion = void (*)(Sprache sprache);
inline constexpr const char* kSpracheEinstieg = "schwerpunkt_bild_sprache";

struct BildModul {
    BildSchreibenFunktion schreiben = nullptr;
    BildEndeFunktion ende = nullptr;
    DatenblattSchreibenFunktion datenblatt = nullptr;
    BildSpracheFunktion sprache = nullptr;
    explicit operator bool() const { return schreiben && ende && datenblatt && sprache; }
};
inline constexpr const char* kBildModul = "schwerpunkt-bild.so";

// Ob die Endung ein Bildformat ist, das das Modul schreibt (.png, .svg, .pdf).
bool BildformatBekannt(const QString& pfad);
// Die Meldung für eine andere Endung.
QString UnbekanntesBildformat(const QString& pfad);

// Lädt das Modul neben dem Programm (Bauordner) oder im Bibliotheksordner
// der Einrichtung und gibt ihm die Sprache des Programms (AktuelleSprache,
// also SpracheEinrichten vorher); leer mit Fehlertext, wenn es fehlt.
BildModul BildModulLaden(std::string& fehler);
// Dasselbe für eine Datei; leer, wenn sie sich nicht laden lässt oder ein
// Einstieg fehlt.
BildModul BildModulAus(const std::string& ort);
