#include "avl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "calc/stationen.h"
#include "model/uebersetzung.h"

namespace {

// Spannweite und Tiefe sind in mm gespeichert, AVL bekommt Meter.
constexpr double kMeterJeMm = 0.001;

// Feste Schreibweise mit "." unabhängig von der Ländereinstellung (eine
// QGuiApplication für --bild setzt die Locale des Prozesses), auf µm
// gerundet, ohne überflüssige Nullen.
std::string Zahl(double w)
{
    char puffer[64];
    // Unsinnig große Maße in Exponentschreibweise, die AVL ebenso liest.
    const bool riesig = std::fabs(w) >= 1e9;
    const auto r = riesig ? std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::scientific, 9)
                          : std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::fixed, 6);
    if (r.ec != std::errc())
        return "0";
    std::string s(puffer, r.ptr);
    if (riesig)
        return s;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

std::string Spalten(std::initializer_list<double> werte)
{
    std::string zeile;
    for (double w : werte) {
        std::string z = Zahl(w);
        if (z.size() < 12)
            z.append(12 - z.size(), ' ');
        zeile += z + " ";
    }
    while (!zeile.empty() && zeile.back() == ' ')
        zeile.pop_back();
    return zeile + "\n";
}

struct Schnitt {
    double x, s, tiefe;  // mm, Vorderkante und Lage von der Mittellinie
};

// Die Schnitte der Form, in double: ein Sprung rückt um einen Hauch.
std::vector<Schnitt> AvlSchnitte(const Flaeche& f, int typ)
{
    std::vector<Schnitt> st;
    for (const Station& s : Schnitte(f, typ))
        st.push_back({s.x, s.s, s.t});
    return st;
}

// AVL verbindet die Schnitte in ihrer Reihenfolge, ihre Lagen müssen
// zunehmen. Zwei Schnitte auf derselben Lage sind ein Sprung der Tiefe (die
// Rechnung erlaubt Knick auf Knick): Der zweite rückt um einen Hauch nach
// außen, so behalten beide Felder ihre Tiefen und AVL dieselbe Fläche. Ein
// gleicher Schnitt fällt weg, ebenso einer auf der Lage der Spitze, denn die
// Felder dahinter haben keine Breite und tragen auch in der Rechnung nichts bei.
bool Ordnen(std::vector<Schnitt>& st)
{
    const double spitze = st.back().s;
    // 1 µm, die Auflösung der Datei; bei unsinnig großen Maßen mehr, damit
    // die Exponentschreibweise die Lagen noch trennt.
    const double hauch = std::max(0.001, std::fabs(spitze) * 1e-7);
    std::vector<Schnitt> geordnet{st.front()};
    for (std::size_t i = 1; i < st.size(); ++i) {
        Schnitt s = st[i];
        const Schnitt& vorher = st[i - 1];
        if (s.s == vorher.s) {
            if ((s.x == vorher.x && s.tiefe == vorher.tiefe) || s.s == spitze)
                continue;
            s.s = geordnet.back().s + hauch;
        }
        if (!(s.s > geordnet.back().s))
            return false;
        geordnet.push_back(s);
    }
    st = geordnet;
    return st.size() >= 2;
}

bool Endlich(const std::vector<Schnitt>& st)
{
    for (const Schnitt& s : st)
        if (!std::isfinite(s.x) || !std::isfinite(s.s) || !std::isfinite(s.tiefe))
            return false;
    return true;
}

std::string Flaechenblock(const char* name, const char* kommentar, int nTiefe, int nSpann,
                          const std::vector<Schnitt>& st, double xVersatz)
{
    std::string t;
    t += "#==============================================================\n";
    t += std::string("# ") + kommentar + "\n";
    t += "SURFACE\n";
    t += std::string(name) + "\n";
    t += "#Nchordwise  Cspace  Nspanwise  Sspace\n";
    t += std::to_string(nTiefe) + "  1.0  " + std::to_string(nSpann) + "  1.0\n";
    t += "#\n";
    t += "# rechte Hälfte, an der Mittelebene y = 0 gespiegelt\n";
    t += "YDUPLICATE\n";
    t += "0.0\n";
    for (const Schnitt& s : st) {
        t += "#\n";
        t += "SECTION\n";
        t += "#Xle         Yle          Zle          Chord        Ainc\n";
        t += Spalten({(xVersatz + s.x) * kMeterJeMm, s.s * kMeterJeMm, 0.0, s.tiefe * kMeterJeMm, 0.0});
    }
    return t;
}

// AVL nimmt die erste Zeile als Titel, die weder leer noch ein Kommentar
// (# oder !) ist; ein Modellname dieser Art schöbe jede weitere Zeile um eins.
std::string Titelzeile(const std::string& titel)
{
    std::string name = titel;
    for (char& c : name)
        if (c == '\r' || c == '\n')
            c = ' ';
    const std::size_t anfang = name.find_first_not_of(" \t");
    if (anfang == std::string::npos)
        return "Flugmodell";
    if (name[anfang] == '#' || name[anfang] == '!')
        return "Modell " + name.substr(anfang);
    return name;
}

}  // namespace

AvlErgebnis AvlText(const Modell& m, const std::string& titel)
{
    AvlErgebnis e;
    if (!(m.TF.B > 0)) {
        e.fehler = Uebersetzt("AvlDatei", "AVL-Datei: Die Spannweite des Tragflügels ist nicht größer als 0.");
        return e;
    }
    std::vector<Schnitt> tf = AvlSchnitte(m.TF, m.TypTF);
    if (!Endlich(tf) || !Ordnen(tf)) {
        e.fehler = Uebersetzt("AvlDatei", "AVL-Datei: Die Knicke des Tragflügels liegen nicht der Reihe nach "
                                           "zwischen Wurzel und Spitze.");
        return e;
    }
    const bool mitHLW = m.HLW.B > 0;
    std::vector<Schnitt> hlw;
    if (mitHLW) {
        hlw = AvlSchnitte(m.HLW, m.TypHLW);
        if (!Endlich(hlw) || !Ordnen(hlw)) {
            e.fehler = Uebersetzt("AvlDatei",
                                  "AVL-Datei: Der Knick des Höhenleitwerks liegt nicht zwischen Wurzel und Spitze.");
            return e;
        }
    }
    const double sref = static_cast<double>(m.TF.F) * kMeterJeMm * kMeterJeMm;
    const double cref = m.TF.te * kMeterJeMm;
    const double bref = m.TF.B * kMeterJeMm;
    const double xref = static_cast<double>(m.RSP) * kMeterJeMm;
    const double rh = m.RH;
    if (!std::isfinite(sref) || !std::isfinite(cref) || !std::isfinite(xref) || !std::isfinite(rh)) {
        e.fehler = Uebersetzt("AvlDatei", "AVL-Datei: Die Rechnung ergab keine brauchbaren Bezugswerte (Fläche, "
                                           "Ersatz-Profiltiefe, Schwerpunkt); bitte die Geometrie prüfen.");
        return e;
    }

    std::string& t = e.text;
    t += Titelzeile(titel) + "\n";
    t += "# Geometrie aus schwerpunkt-cli " SCHWERPUNKT_VERSION ": ebene Flächen ohne Profil,\n";
    t += "# Längen in m, x nach hinten ab der Vorderkante der Flügelwurzel, y nach rechts.\n";
    t += "#Mach\n";
    t += "0.0\n";
    t += "#IYsym  IZsym  Zsym\n";
    t += "0  0  0.0\n";
    t += "#Sref        Cref         Bref\n";
    t += Spalten({sref, cref, bref});
    t += "#Xref        Yref         Zref   (Schwerpunkt für das gewünschte Stabilitätsmaß)\n";
    t += Spalten({xref, 0.0, 0.0});
    t += Flaechenblock("Tragfluegel", "Tragflügel", 10, 24, tf, 0.0);
    if (mitHLW)
        t += Flaechenblock("Hoehenleitwerk", "Höhenleitwerk, Vorderkante der Wurzel bei x = Abstand VK TF / VK HLW", 8, 12,
                           hlw, rh);
    e.ok = true;
    return e;
}
