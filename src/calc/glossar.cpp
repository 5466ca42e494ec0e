#include "calc/glossar.h"

#include <algorithm>

#include "model/uebersetzung.h"

namespace {

// Die Einträge, wie glossar.h sie beschreibt; %1 ist die Einheit der Längen.
//: Erste Zeile: der Begriff, wie ihn die Beschriftungen schreiben, weitere Schreibweisen durch | getrennt.
//: Darunter die Erklärung. Ohne Begriff in der ersten Zeile fehlt der Eintrag in dieser Sprache.
constexpr const char* kEintraege[] = {
    QT_TRANSLATE_NOOP("Glossar",
                      "TF\n"
                      "Tragflügel."),
    QT_TRANSLATE_NOOP("Glossar",
                      "HLW\n"
                      "Höhenleitwerk. Ein Modell ohne Höhenleitwerk bekommt die HLW-Spannweite 0."),
    QT_TRANSLATE_NOOP("Glossar",
                      "VK\n"
                      "Vorderkante. VK TF und VK HLW sind die Vorderkanten von Tragflügel und Höhenleitwerk an "
                      "ihrer Wurzel in der Rumpfmitte."),
    QT_TRANSLATE_NOOP("Glossar",
                      "s-Koordinate\n"
                      "Lage in Spannweitenrichtung, in %1 von der Rumpfmitte nach außen. Die Wurzel liegt bei 0, "
                      "die Spitze (Außen) bei der halben Spannweite; beide sind fest vorgegeben."),
    QT_TRANSLATE_NOOP("Glossar",
                      "Pfeilung\n"
                      "Rücklage der Vorderkante an dieser Stelle gegenüber der Vorderkante der Wurzel, in %1 nach "
                      "hinten gemessen, kein Winkel."),
    QT_TRANSLATE_NOOP("Glossar",
                      "tE|Ersatzflügeltiefe|Ersatz-Profiltiefe\n"
                      "Ersatzflügeltiefe oder Ersatz-Profiltiefe, die Tiefe des Ersatzrechtecks, durch das die "
                      "Rechnung den Tragflügel ersetzt. Auf sie beziehen sich Stabilitätsmaß und Neutralpunktlage "
                      "in %."),
    QT_TRANSLATE_NOOP("Glossar",
                      "Stabilitätsmaß\n"
                      "Abstand des Schwerpunkts vor dem Neutralpunkt des Modells, in % der Ersatzflügeltiefe tE. Je "
                      "größer, desto stabiler und träger fliegt das Modell; bei 0 oder weniger ist es instabil."),
    QT_TRANSLATE_NOOP("Glossar",
                      "Neutralpunktlage|Neutralpunktsabstand\n"
                      "Der Neutralpunkt ist der Punkt, um den sich das Nickmoment bei einer Änderung des "
                      "Anstellwinkels nicht ändert. Der Schwerpunkt muss vor ihm liegen."),
    QT_TRANSLATE_NOOP("Glossar",
                      "Abwindfaktor\n"
                      "Faktor, mit dem der Anteil des Höhenleitwerks an Auftriebsanstieg und Neutralpunkt eingeht; "
                      "er berücksichtigt den Abwind, den der Tragflügel am Leitwerk erzeugt. Ohne Höhenleitwerk ist "
                      "er 0."),
    QT_TRANSLATE_NOOP("Glossar",
                      "Streckung\n"
                      "Spannweite im Quadrat durch Fläche, hier Ersatz-Spannweite durch Ersatz-Profiltiefe. Unter 3 "
                      "wird die Rechnung ungenau."),
    QT_TRANSLATE_NOOP("Glossar",
                      "Mögliche Schwerpunktlage\n"
                      "Der Bereich von der vorderen Grenze (Stabilitätsmaß 16 %, ohne HLW 8 %) bis zur hinteren "
                      "(8 %, ohne HLW 4 %). Für den Erstflug eher vorn im Bereich beginnen."),
    QT_TRANSLATE_NOOP("Glossar",
                      "Schwerpunktlage\n"
                      "Gemessen in %1 ab der Vorderkante der Flügelwurzel (VK TF), positiv nach hinten."),
    QT_TRANSLATE_NOOP("Glossar",
                      "--\n"
                      "Ohne Einheit (eine Verhältniszahl); beim Auftriebsanstieg je Radiant Anstellwinkel (1/rad)."),
    QT_TRANSLATE_NOOP("Glossar",
                      "p\n"
                      "Pond, eine Einheit der Gewichtskraft: 1 p wiegt so viel wie 1 g, der Zahlenwert ist der in "
                      "Gramm. Eine Flächenbelastung in p/dm² entspricht g/dm²."),
};

// "Begriff|Schreibweise\nErklärung"; ohne Begriff nichts.
bool Zerlegen(const std::string& eintrag, Masssystem system, Begriff& b)
{
    const std::size_t zeile = eintrag.find('\n');
    if (zeile == std::string::npos)
        return false;
    std::vector<std::string> namen;
    for (std::size_t a = 0; a <= zeile;) {
        const std::size_t e = std::min(eintrag.find('|', a), zeile);
        if (e > a)
            namen.push_back(eintrag.substr(a, e - a));
        a = e + 1;
    }
    if (namen.empty())
        return false;
    b.begriff = namen.front();
    b.auch.assign(namen.begin() + 1, namen.end());
    b.erklaerung = Fuelle(std::string_view(eintrag).substr(zeile + 1), {DatenDes(system).laenge});
    return true;
}

// Buchstaben, Ziffern und jedes Byte eines UTF-8-Zeichens gehören zum Wort.
bool Wortzeichen(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool KommtGenauVor(std::string_view text, std::string_view wort)
{
    for (std::size_t pos = text.find(wort); pos != std::string_view::npos; pos = text.find(wort, pos + 1)) {
        const std::size_t ende = pos + wort.size();
        const bool frei_davor = pos == 0 || !Wortzeichen(text[pos - 1]);
        const bool frei_danach = ende == text.size() || !Wortzeichen(text[ende]);
        if (frei_davor && frei_danach)
            return true;
    }
    return false;
}

// Am Satzanfang groß, mitten im Satz klein: der erste Buchstabe zählt in
// beiden Formen.
bool KommtVor(std::string_view text, const std::string& wort)
{
    if (KommtGenauVor(text, wort))
        return true;
    std::string anders = wort;
    if (anders.empty())
        return false;
    const char c = anders.front();
    if (c >= 'a' && c <= 'z')
        anders.front() = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z')
        anders.front() = static_cast<char>(c - 'A' + 'a');
    else
        return false;
    return KommtGenauVor(text, anders);
}

bool KommtVor(std::string_view text, const Begriff& b)
{
    return KommtVor(text, b.begriff)
        || std::ranges::any_of(b.auch, [&](const std::string& a) { return KommtVor(text, a); });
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

std::vector<Begriff> Glossar(Masssystem system)
{
    std::vector<Begriff> begriffe;
    for (const char* eintrag : kEintraege)
        if (Begriff b; Zerlegen(Uebersetzt("Glossar", eintrag), system, b))
            begriffe.push_back(std::move(b));
    return begriffe;
}

std::vector<Begriff> BegriffeIn(const std::vector<std::string>& texte, Masssystem system)
{
    std::vector<Begriff> gefunden;
    for (Begriff& b : Glossar(system))
        if (std::ranges::any_of(texte, [&](const std::string& t) { return KommtVor(t, b); }))
            gefunden.push_back(std::move(b));
    return gefunden;
}

std::string Erklaerung(const std::vector<std::string>& texte, Masssystem system)
{
    std::string e;
    for (const Begriff& b : BegriffeIn(texte, system)) {
        if (!e.empty())
            e += '\n';
        e += b.begriff;
        e += ": ";
        e += b.erklaerung;
    }
    return e;
}

std::string GlossarAlsManAbschnitt()
{
    std::string s = ".SH " + Uebersetzt("Glossar", "BEGRIFFE") + "\n"
        + Uebersetzt("Glossar", "Dieselben Erklärungen zeigt das Fenster als Kurzhilfe, wenn der Mauszeiger\n"
                                "auf einer Beschriftung oder einem Feld ruht.\n");
    for (const Begriff& b : Glossar()) {
        s += ".TP\n";
        if (b.auch.empty()) {
            s += ".B \"" + Roff(b.begriff) + "\"\n";
        } else {
            std::string auch;
            for (const std::string& a : b.auch)
                auch += (auch.empty() ? "" : ", ") + Roff(a);
            s += ".BR \"" + Roff(b.begriff) + "\" \"" + Fuelle(Uebersetzt("Glossar", " (auch %1)"), {auch}) + "\"\n";
        }
        s += Roff(b.erklaerung) + "\n";
    }
    return s;
}
