#include "calc/glossar.h"

#include <algorithm>

const std::vector<Begriff>& Glossar()
{
    static const std::vector<Begriff> begriffe = {
        {"TF", {}, "Tragflügel."},
        {"HLW", {},
         "Höhenleitwerk. Ein Modell ohne Höhenleitwerk bekommt die HLW-Spannweite 0."},
        {"VK", {},
         "Vorderkante. VK TF und VK HLW sind die Vorderkanten von Tragflügel und "
         "Höhenleitwerk an ihrer Wurzel in der Rumpfmitte."},
        {"s-Koordinate", {},
         "Lage in Spannweitenrichtung, in mm von der Rumpfmitte nach außen. Die Wurzel liegt "
         "bei 0, die Spitze (Außen) bei der halben Spannweite; beide sind fest vorgegeben."},
        {"Pfeilung", {},
         "Rücklage der Vorderkante an dieser Stelle gegenüber der Vorderkante der Wurzel, in mm "
         "nach hinten gemessen, kein Winkel."},
        {"tE", {"Ersatzflügeltiefe", "Ersatz-Profiltiefe"},
         "Ersatzflügeltiefe oder Ersatz-Profiltiefe, die Tiefe des Ersatzrechtecks, durch das "
         "die Rechnung den Tragflügel ersetzt. Auf sie beziehen sich Stabilitätsmaß und "
         "Neutralpunktlage in %."},
        {"Stabilitätsmaß", {},
         "Abstand des Schwerpunkts vor dem Neutralpunkt des Modells, in % der "
         "Ersatzflügeltiefe tE. Je größer, desto stabiler und träger fliegt das Modell; bei 0 "
         "oder weniger ist es instabil."},
        {"Neutralpunktlage", {"Neutralpunktsabstand"},
         "Der Neutralpunkt ist der Punkt, um den sich das Nickmoment bei einer Änderung des "
         "Anstellwinkels nicht ändert. Der Schwerpunkt muss vor ihm liegen."},
        {"Abwindfaktor", {},
         "Faktor, mit dem der Anteil des Höhenleitwerks an Auftriebsanstieg und Neutralpunkt "
         "eingeht; er berücksichtigt den Abwind, den der Tragflügel am Leitwerk erzeugt. Ohne "
         "Höhenleitwerk ist er 0."},
        {"Streckung", {},
         "Spannweite im Quadrat durch Fläche, hier Ersatz-Spannweite durch Ersatz-Profiltiefe. "
         "Unter 3 wird die Rechnung ungenau."},
        {"Mögliche Schwerpunktlage", {},
         "Der Bereich von der vorderen Grenze (Stabilitätsmaß 16 %, ohne HLW 8 %) bis zur "
         "hinteren (8 %, ohne HLW 4 %). Für den Erstflug eher vorn im Bereich beginnen."},
        {"Schwerpunktlage", {},
         "Gemessen in mm ab der Vorderkante der Flügelwurzel (VK TF), positiv nach hinten."},
        {"--", {},
         "Ohne Einheit (eine Verhältniszahl); beim Auftriebsanstieg je Radiant Anstellwinkel "
         "(1/rad)."},
        {"p", {},
         "Pond, eine Einheit der Gewichtskraft: 1 p wiegt so viel wie 1 g, der Zahlenwert ist "
         "der in Gramm. Eine Flächenbelastung in p/dm² entspricht g/dm²."},
    };
    return begriffe;
}

namespace {

// Buchstaben, Ziffern und jedes Byte eines UTF-8-Zeichens gehören zum Wort.
bool Wortzeichen(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool KommtVor(std::string_view text, std::string_view wort)
{
    for (std::size_t pos = text.find(wort); pos != std::string_view::npos;
         pos = text.find(wort, pos + 1)) {
        const std::size_t ende = pos + wort.size();
        const bool frei_davor = pos == 0 || !Wortzeichen(text[pos - 1]);
        const bool frei_danach = ende == text.size() || !Wortzeichen(text[ende]);
        if (frei_davor && frei_danach)
            return true;
    }
    return false;
}

bool KommtVor(std::string_view text, const Begriff& b)
{
    return KommtVor(text, b.begriff)
        || std::ranges::any_of(b.auch, [&](const char* a) { return KommtVor(text, a); });
}

// roff: ein Begriff nur aus Strichen ("--") sind Minuszeichen; ein Punkt
// oder Apostroph am Zeilenanfang wäre eine Anweisung.
std::string Roff(std::string_view text)
{
    if (!text.empty() && text.find_first_not_of('-') == std::string_view::npos) {
        std::string striche;
        for (std::size_t i = 0; i < text.size(); ++i)
            striche += "\\-";
        return striche;
    }
    std::string r = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (char c : text)
        r += c == '\\' ? std::string("\\e") : std::string(1, c);
    return r;
}

}  // namespace

std::vector<const Begriff*> BegriffeIn(const std::vector<std::string>& texte)
{
    std::vector<const Begriff*> gefunden;
    for (const Begriff& b : Glossar())
        if (std::ranges::any_of(texte, [&](const std::string& t) { return KommtVor(t, b); }))
            gefunden.push_back(&b);
    return gefunden;
}

std::string Erklaerung(const std::vector<std::string>& texte)
{
    std::string e;
    for (const Begriff* b : BegriffeIn(texte)) {
        if (!e.empty())
            e += '\n';
        e += b->begriff;
        e += ": ";
        e += b->erklaerung;
    }
    return e;
}

std::string GlossarAlsManAbschnitt()
{
    std::string s = ".SH BEGRIFFE\n"
                    "Dieselben Erklärungen zeigt das Fenster als Kurzhilfe, wenn der Mauszeiger\n"
                    "auf einer Beschriftung oder einem Feld ruht.\n";
    for (const Begriff& b : Glossar()) {
        s += ".TP\n";
        if (b.auch.empty()) {
            s += ".B \"" + Roff(b.begriff) + "\"\n";
        } else {
            std::string auch;
            for (const char* a : b.auch)
                auch += (auch.empty() ? "" : ", ") + Roff(a);
            s += ".BR \"" + Roff(b.begriff) + "\" \" (auch " + auch + ")\"\n";
        }
        s += Roff(b.erklaerung) + "\n";
    }
    return s;
}
