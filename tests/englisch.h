// Für Tests der englischen Oberfläche: die Sprache für die Dauer eines
// Falls, und was an deutschen Wörtern in einem Text übrig ist.
#pragma once

#include <string>
#include <vector>

#include "model/uebersetzung.h"
#include "system/sprache.h"

// Englisch bis zum Ende des Blocks, danach wieder Deutsch.
struct AufEnglisch {
    AufEnglisch() { SpracheEinrichten(Sprache::Englisch); }
    ~AufEnglisch() { SpracheEinrichten(Sprache::Deutsch); }
    AufEnglisch(const AufEnglisch&) = delete;
    AufEnglisch& operator=(const AufEnglisch&) = delete;
};

// Die deutschen Wörter und Umlaute, die in text vorkommen; leer heißt
// englisch. Dazu ein nicht gefüllter Platzhalter "%1" bis "%9".
inline std::vector<std::string> DeutschIn(const std::string& text)
{
    static const char* const kWoerter[] = {
        "Spannweite", "Fläche", "Schwerpunkt", "Neutralpunkt", "Streckung", "Flügel", "Gewicht", "Wirbelgitter",
        "Leitwerk", "HLW", "Tiefe", "Ersatz", "Stabilität", "über", "unter", "hinten", "vorn", "Kenngr",
        "Vorderkante", "Rumpf", "Lage", " bis ", "ohne", "nicht", " der ", " die ", " das ", " und ",
        "ä", "ö", "ü", "ß", "Ä", "Ö", "Ü"};
    std::vector<std::string> gefunden;
    for (const char* w : kWoerter)
        if (text.find(w) != std::string::npos)
            gefunden.emplace_back(w);
    for (char n = '1'; n <= '9'; ++n)
        if (text.find(std::string("%") + n) != std::string::npos)
            gefunden.push_back(std::string("%") + n);
    return gefunden;
}

inline std::string Liste(const std::vector<std::string>& woerter)
{
    std::string s;
    for (const std::string& w : woerter)
        s += (s.empty() ? "" : ", ") + w;
    return s;
}
