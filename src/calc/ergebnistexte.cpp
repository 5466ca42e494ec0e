#include "ergebnistexte.h"

#include <cmath>
#include <charconv>

#include "calc/glossar.h"
#include "model/zahlen.h"

namespace {

// Flächen in dm², in einfacher Genauigkeit geteilt.
double Dm2(float mm2)
{
    return mm2 / 10000.0f;
}

}  // namespace

const std::vector<Ergebniszeile>& Ergebniszeilen()
{
    using M = const Modell&;
    using E = const Ergebnis&;
    static const std::vector<Ergebniszeile> zeilen = {
        {"Bez_F", " Fläche",
         {{"Text_F(1)", 1, "####0.00", "", [](M m, E) { return Dm2(m.TF.F); }},
          {"Text_F(2)", 2, "####0.00", "", [](M m, E) { return Dm2(m.HLW.F); }},
          {"Text_F(3)", 3, "####0.00", "", [](M m, E) { return Dm2(m.TF.F + m.HLW.F); }}},
         "Einheit_F", "dm²"},
        {"Bez_be", " Ersatz-Spannweite",
         {{"Text_be(1)", 1, "####0", "   ", [](M m, E) { return double(m.TF.be); }},
          {"Text_be(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.be); }}},
         "Einheit_be", "mm"},
        {"Bez_te", " Ersatz-Profiltiefe",
         {{"Text_te(1)", 1, "####0", "    ", [](M m, E) { return double(m.TF.te); }},
          {"Text_te(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.te); }}},
         "Einheit_te", "mm"},
        {"Bez_xE", " x-Lage Ersatzflügel",
         {{"Text_xe(1)", 1, "####0", "    ", [](M m, E) { return double(m.TF.xe); }},
          {"Text_xe(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.xe); }}},
         "Einheit_xe", "mm"},
        {"Bez_La", " Streckung",
         {{"Text_la(1)", 1, "####0.00", "", [](M m, E) { return double(m.TF.la); }},
          {"Text_la(2)", 2, "####0.00", "", [](M m, E) { return double(m.HLW.la); }}},
         "Einheit_la", "--"},
        {"Bez_Caal", " Auftriebsanstieg",
         {{"Text_ca(1)", 1, "####0.00", "", [](M m, E) { return double(m.TF.ca); }},
          {"Text_ca(2)", 2, "####0.00", "", [](M m, E) { return double(m.HLW.ca); }},
          {"Text_ca(3)", 3, "####0.00", "", [](M, E e) { return e.caGes; }}},
         "Einheit_ca", "--"},
        {"Bezeichnung7", "Neutralpunktlage",
         {{"Text_RNP(1)", 1, "####0", "    ", [](M m, E) { return double(m.TF.xN); }},
          {"Text_RNP(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.xN); }},
          {"Text_RNP(3)", 3, "####0", "    ", [](M, E e) { return e.xNGes; }}},
         "Einheit_RNP", "mm", false, nullptr, nullptr, " Neutralpunktlage"},
        {"", "",
         {{"Text_RNPP(1)", 1, "####0.0", " ", [](M, E) { return 25.0; }},
          {"Text_RNPP(2)", 2, "####0.0", " ", [](M, E) { return 25.0; }},
          {"Text_RNPP(3)", 3, "####0.0", " ", [](M, E e) { return e.xNProz; }}},
         "Einheit_RNPP", "%"},
        {"Bez_RH(1)", "  Neutralpunktsabstand F - HLW",
         {{"Text_R", 3, "####0", "", [](M, E e) { return e.rN; }}},
         "Einheit_R", "mm"},
        {"Bez_DEDA(2)", " Abwindfaktor",
         {{"Text_deda", 1, "####0.0", "", [](M, E e) { return e.deda; }}},
         "Einheit_deda", "--", true},
        {"Bez_XS(3)", " Mögliche Schwerpunktlage",
         {{"Text_RSP(1)", 3, "####0", "", [](M, E e) { return e.xSHinten; }, "hintere Grenze"},
          {"Text_RSP(2)", 1, "####0", "", [](M, E e) { return e.xSVorn; }, "vordere Grenze"}},
         "Einheit_RSP", "mm", true, "Bez_bis(5)", "bis"},
        {"Bez_XSP(4)", " Stabilitätsmaß  / Ersatzflügeltiefe",
         {{"Text_Stab(1)", 3, "####0", "", [](M, E e) { return 100 * e.StabMin; }, "hintere Grenze"},
          {"Text_Stab(2)", 1, "####0", "", [](M, E e) { return 100 * e.StabMax; }, "vordere Grenze"}},
         "Einheit_Stab", "%", true},
        {"Bez_GzuF", "Flächenbelastung (ohne HLW)",
         {{"Text_GzuF", 1, "##0", "", [](M m, E) { return double(m.GzuF); }}},
         "Bezeichnung4", "p/dm²", true, nullptr, nullptr, " Flächenbelastung (ohne HLW)"},
    };
    return zeilen;
}

const std::vector<std::string>& ErgebnisFeldnamen()
{
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> n;
        for (const Ergebniszeile& z : Ergebniszeilen())
            for (const Ergebnisfeld& f : z.felder)
                n.emplace_back(f.name);
        return n;
    }();
    return namen;
}

std::array<std::string, 3> Tabellenspalten(const Ergebniszeile& zeile, const ErgebnisTexte& texte)
{
    std::array<std::string, 3> spalten;
    for (const Ergebnisfeld& f : zeile.felder)
        for (const Feldtext& t : texte.felder)
            if (t.name == f.name) {
                const std::size_t a = t.text.find_first_not_of(' ');
                spalten[static_cast<std::size_t>(f.spalte - 1)] =
                    a == std::string::npos ? std::string() : t.text.substr(a, t.text.find_last_not_of(' ') + 1 - a);
            }
    if (zeile.zwischen)
        spalten[1] = zeile.zwischen;
    return spalten;
}

namespace {

// Ohne Leerzeichen am Rand und ohne doppelte dazwischen.
std::string Schlicht(std::string_view text)
{
    std::string s;
    for (char c : text) {
        if (c == ' ' && (s.empty() || s.back() == ' '))
            continue;
        s += c;
    }
    if (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

}  // namespace

Feldzugang ErgebnisfeldZugang(std::size_t zeile, const Ergebnisfeld& feld)
{
    const auto& zeilen = Ergebniszeilen();
    const Ergebniszeile& z = zeilen.at(zeile);
    // Die zweite Zeile der Neutralpunktlage steht unter deren Beschriftung.
    std::size_t mit = zeile;
    while (mit > 0 && !*zeilen[mit].bezeichnung)
        --mit;
    const std::string bezeichnung = Schlicht(zeilen[mit].text);
    const char* spalte = z.unterDemRaster ? feld.grenze : kErgebnisspalten[feld.spalte - 1].text;

    Feldzugang a{"Ergebnis " + bezeichnung, Erklaerung({bezeichnung, spalte, z.einheit})};
    if (*spalte)
        a.name += std::string(", ") + spalte;
    if (std::string_view(z.einheit) != "--")
        a.name += std::string(", ") + z.einheit;
    return a;
}

std::string Schwerpunktzeile(double StabIst, double RSP, char dezimalzeichen)
{
    // Auf ganze mm, Hälften zur geraden Zahl; außerhalb von 16 Bit werden
    // einfach alle Stellen gezeigt.
    const double gerundet = std::nearbyint(RSP);
    char zahl[400];
    const auto ende = std::to_chars(zahl, zahl + sizeof zahl, std::fabs(gerundet),
                                    std::chars_format::fixed, 0).ptr;
    std::string mm(1, gerundet < 0 ? '-' : ' ');
    mm.append(zahl, ende);
    return "  Schwerpunktlage (Stabilitätsmaß " + Formatiere(StabIst, "#0.0", dezimalzeichen)
        + " % ) :     " + mm + " mm";
}

ErgebnisTexte FormatiereErgebnis(const Modell& m, const Ergebnis& e, char sep)
{
    ErgebnisTexte t;
    if (e.ende != Ergebnis::Ende::Vollstaendig)
        return t;

    for (const Ergebniszeile& z : Ergebniszeilen())
        for (const Ergebnisfeld& f : z.felder) {
            // Ohne Leitwerk stünden dort Nullen und Werte einer früheren Rechnung.
            const bool leer = e.ohneLeitwerk && f.spalte == 2 && !z.unterDemRaster;
            t.felder.push_back({f.name, leer ? std::string() : Formatiere(f.wert(m, e), f.muster, sep) + f.anhang});
        }

    if (static_cast<double>(m.RSP) != 0 && !e.instabil)
        t.text1 = Schwerpunktzeile(e.StabIst, m.RSP, sep);
    if (e.streckungZuKlein)
        t.text2 = kWarnungStreckung;
    else if (e.ohneLeitwerk)
        t.text2 = kHinweisOhneLeitwerk;
    return t;
}

std::string Text2Danach(const ErgebnisTexte& texte, const std::string& bisher)
{
    if (texte.text2)
        return *texte.text2;
    // Eine vollständige Rechnung ohne Leitwerk schreibt Text2 immer.
    if (bisher == kHinweisOhneLeitwerk && !texte.felder.empty())
        return std::string();
    return bisher;
}
