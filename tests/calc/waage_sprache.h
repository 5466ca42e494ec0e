// Für die Tests der Wägung auf Englisch: die Sprache für die Dauer eines
// Tests und die Wörter, die in keinem englischen Text der Wägung stehen.
#pragma once

#include <string>
#include <string_view>

#include "system/sprache.h"

// Englisch, solange es lebt; danach wieder Deutsch, auch nach einem Fehlschlag.
struct EnglischImTest {
    EnglischImTest() { SpracheEinrichten(Sprache::Englisch); }
    ~EnglischImTest() { SpracheEinrichten(Sprache::Deutsch); }
    EnglischImTest(const EnglischImTest&) = delete;
    EnglischImTest& operator=(const EnglischImTest&) = delete;
};

// Das erste deutsche Wort im Text oder ein Platzhalter, der nicht gefüllt
// wurde; leer, wenn keins. Umlaute, ß und „ gibt es im Englischen nicht.
inline std::string DeutschesWort(std::string_view text)
{
    static const char* const woerter[] = {
        "Spannweite", "Fläche", "Schwerpunkt", "Neutralpunkt", "Streckung", "Flügel", "Gewicht", "Auflage",
        "Blei", "Akku", "Nase", "Rumpf", "Masse", "Stelle", "Lage", "gewünscht", "gewogen", "Gewogen", "Wägung",
        "Waage", "Trimm", "wahlweise", "Wirbelgitter", "Stabilit", "Schließen", "kein", "liegt", " oder ",
        " nicht", " vor ", " nach ", "hinter", "bitte", "Bitte", "Zahl", "muss", "darf", "Modell", "Gesamt",
        "Eingabe", "ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", "„",
        "%1", "%2", "%3", "%4", "%5", "%6", "%7", "%8", "%9"};
    for (const char* wort : woerter)
        if (text.find(wort) != std::string_view::npos)
            return wort;
    return {};
}
