#include "ergebnistexte.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "calc/glossar.h"
#include "model/zahlen.h"

namespace {

// Flächen in dm², in einfacher Genauigkeit geteilt.
double Dm2(float mm2)
{
    return mm2 / 10000.0f;
}

constexpr const char* kHinten = QT_TRANSLATE_NOOP("Ergebnis", "hintere Grenze");
constexpr const char* kVorn = QT_TRANSLATE_NOOP("Ergebnis", "vordere Grenze");

}  // namespace

std::string ErgebnisUebersetzt(const char* vorlage)
{
    return Uebersetzt("Ergebnis", vorlage);
}

const std::vector<Ergebniszeile>& Ergebniszeilen()
{
    using M = const Modell&;
    using E = const Ergebnis&;
    static const std::vector<Ergebniszeile> zeilen = {
        {"Bez_F", QT_TRANSLATE_NOOP("Ergebnis", " Fläche"),
         {{"Text_F(1)", 1, "####0.00", "", [](M m, E) { return Dm2(m.TF.F); }},
          {"Text_F(2)", 2, "####0.00", "", [](M m, E) { return Dm2(m.HLW.F); }},
          {"Text_F(3)", 3, "####0.00", "", [](M m, E) { return Dm2(m.TF.F + m.HLW.F); }}},
         "Einheit_F", "dm²"},
        {"Bez_be", QT_TRANSLATE_NOOP("Ergebnis", " Ersatz-Spannweite"),
         {{"Text_be(1)", 1, "####0", "   ", [](M m, E) { return double(m.TF.be); }},
          {"Text_be(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.be); }}},
         "Einheit_be", "mm"},
        {"Bez_te", QT_TRANSLATE_NOOP("Ergebnis", " Ersatz-Profiltiefe"),
         {{"Text_te(1)", 1, "####0", "    ", [](M m, E) { return double(m.TF.te); }},
          {"Text_te(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.te); }}},
         "Einheit_te", "mm"},
        {"Bez_xE", QT_TRANSLATE_NOOP("Ergebnis", " x-Lage Ersatzflügel"),
         {{"Text_xe(1)", 1, "####0", "    ", [](M m, E) { return double(m.TF.xe); }},
          {"Text_xe(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.xe); }}},
         "Einheit_xe", "mm"},
        {"Bez_La", QT_TRANSLATE_NOOP("Ergebnis", " Streckung"),
         {{"Text_la(1)", 1, "####0.00", "", [](M m, E) { return double(m.TF.la); }},
          {"Text_la(2)", 2, "####0.00", "", [](M m, E) { return double(m.HLW.la); }}},
         "Einheit_la", "--"},
        {"Bez_Caal", QT_TRANSLATE_NOOP("Ergebnis", " Auftriebsanstieg"),
         {{"Text_ca(1)", 1, "####0.00", "", [](M m, E) { return double(m.TF.ca); }},
          {"Text_ca(2)", 2, "####0.00", "", [](M m, E) { return double(m.HLW.ca); }},
          {"Text_ca(3)", 3, "####0.00", "", [](M, E e) { return e.caGes; }}},
         "Einheit_ca", "--"},
        {"Bezeichnung7", QT_TRANSLATE_NOOP("Ergebnis", "Neutralpunktlage"),
         {{"Text_RNP(1)", 1, "####0", "    ", [](M m, E) { return double(m.TF.xN); }},
          {"Text_RNP(2)", 2, "####0", "    ", [](M m, E) { return double(m.HLW.xN); }},
          {"Text_RNP(3)", 3, "####0", "    ", [](M, E e) { return e.xNGes; }}},
         "Einheit_RNP", "mm", false, nullptr, nullptr, QT_TRANSLATE_NOOP("Ergebnis", " Neutralpunktlage")},
        {"", "",
         {{"Text_RNPP(1)", 1, "####0.0", " ", [](M, E) { return 25.0; }},
          {"Text_RNPP(2)", 2, "####0.0", " ", [](M, E) { return 25.0; }},
          {"Text_RNPP(3)", 3, "####0.0", " ", [](M, E e) { return e.xNProz; }}},
         "Einheit_RNPP", "%"},
        {"Bez_RH(1)", QT_TRANSLATE_NOOP("Ergebnis", "  Neutralpunktsabstand F - HLW"),
         {{"Text_R", 3, "####0", "", [](M, E e) { return e.rN; }}},
         "Einheit_R", "mm"},
        {"Bez_DEDA(2)", QT_TRANSLATE_NOOP("Ergebnis", " Abwindfaktor"),
         {{"Text_deda", 1, "####0.0", "", [](M, E e) { return e.deda; }}},
         "Einheit_deda", "--", true},
        {"Bez_XS(3)", QT_TRANSLATE_NOOP("Ergebnis", " Mögliche Schwerpunktlage"),
         {{"Text_RSP(1)", 3, "####0", "", [](M, E e) { return e.xSHinten; }, kHinten},
          {"Text_RSP(2)", 1, "####0", "", [](M, E e) { return e.xSVorn; }, kVorn}},
         "Einheit_RSP", "mm", true, "Bez_bis(5)", QT_TRANSLATE_NOOP("Ergebnis", "bis")},
        {"Bez_XSP(4)", QT_TRANSLATE_NOOP("Ergebnis", " Stabilitätsmaß  / Ersatzflügeltiefe"),
         {{"Text_Stab(1)", 3, "####0", "", [](M, E e) { return 100 * e.StabMin; }, kHinten},
          {"Text_Stab(2)", 1, "####0", "", [](M, E e) { return 100 * e.StabMax; }, kVorn}},
         "Einheit_Stab", "%", true},
        {"Bez_GzuF", QT_TRANSLATE_NOOP("Ergebnis", "Flächenbelastung (ohne HLW)"),
         {{"Text_GzuF", 1, "##0", "", [](M m, E) { return double(m.GzuF); }}},
         "Bezeichnung4", "p/dm²", true, nullptr, nullptr,
         QT_TRANSLATE_NOOP("Ergebnis", " Flächenbelastung (ohne HLW)")},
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
        spalten[1] = ErgebnisUebersetzt(zeile.zwischen);
    return spalten;
}

Groesse GroesseDer(const Ergebniszeile& zeile)
{
    const std::string_view e = zeile.einheit;
    if (e == "mm")
        return Groesse::Laenge;
    if (e == "dm²")
        return Groesse::Flaeche;
    if (e == "p/dm²")
        return Groesse::Flaechenbelastung;
    return Groesse::Ohne;
}

std::string Einheit(const Ergebniszeile& zeile, Masssystem system)
{
    const Masssystemdaten& d = DatenDes(system);
    switch (GroesseDer(zeile)) {
    case Groesse::Laenge:
        return d.laenge;
    case Groesse::Flaeche:
        return d.flaeche;
    case Groesse::Flaechenbelastung:
        return d.flaechenbelastung;
    case Groesse::Ohne:
        break;
    }
    return zeile.einheit;
}

std::string Wertfeldtext(const Ergebniszeile& zeile, const Ergebnisfeld& feld, double wert, char sep,
                         Masssystem system)
{
    switch (GroesseDer(zeile)) {
    case Groesse::Laenge:
        if (DatenDes(system).laengeStellen >= 0)
            return LaengeText(wert, system, feld.muster, sep);
        break;
    case Groesse::Flaeche:
        wert = FlaecheZeigen(wert, system);
        break;
    case Groesse::Flaechenbelastung:
        // Mit den Stellen einer Masse: in Unzen eine.
        if (DatenDes(system).masseStellen >= 0)
            return Formatiere(FlaechenbelastungZeigen(wert, system), MassenMuster(feld.muster, system), sep);
        wert = FlaechenbelastungZeigen(wert, system);
        break;
    case Groesse::Ohne:
        break;
    }
    return Formatiere(wert, feld.muster, sep) + feld.anhang;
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

Feldzugang ErgebnisfeldZugang(std::size_t zeile, const Ergebnisfeld& feld, Masssystem system)
{
    const auto& zeilen = Ergebniszeilen();
    const Ergebniszeile& z = zeilen.at(zeile);
    // Die zweite Zeile der Neutralpunktlage steht unter deren Beschriftung.
    std::size_t mit = zeile;
    while (mit > 0 && !*zeilen[mit].bezeichnung)
        --mit;
    const std::string bezeichnung = Schlicht(ErgebnisUebersetzt(zeilen[mit].text));
    const char* s = z.unterDemRaster ? feld.grenze : kErgebnisspalten[feld.spalte - 1].text;
    const std::string spalte = *s ? ErgebnisUebersetzt(s) : std::string();
    const std::string einheit = Einheit(z, system);

    // Die Einheit "--" (ohne Einheit) nennt nur die Erklärung.
    std::string_view zusatz1 = spalte, zusatz2 = einheit == "--" ? std::string_view() : std::string_view(einheit);
    if (zusatz1.empty())
        std::swap(zusatz1, zusatz2);
    std::string name;
    if (zusatz1.empty())
        name = Fuelle(Uebersetzt("Ergebnis", "Ergebnis %1"), {bezeichnung});
    else if (zusatz2.empty())
        name = Fuelle(Uebersetzt("Ergebnis", "Ergebnis %1, %2"), {bezeichnung, zusatz1});
    else
        name = Fuelle(Uebersetzt("Ergebnis", "Ergebnis %1, %2, %3"), {bezeichnung, zusatz1, zusatz2});
    return {name, Erklaerung({bezeichnung, spalte, einheit}, system)};
}

std::string Schwerpunktzeile(double StabIst, double RSP, char dezimalzeichen, Masssystem system)
{
    std::string zahl;
    if (DatenDes(system).laengeStellen < 0) {
        // Auf ganze mm, Hälften zur geraden Zahl; außerhalb von 16 Bit werden
        // einfach alle Stellen gezeigt.
        const double gerundet = std::nearbyint(RSP);
        char ziffern[400];
        const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, std::fabs(gerundet),
                                        std::chars_format::fixed, 0).ptr;
        zahl.assign(1, gerundet < 0 ? '-' : ' ');
        zahl.append(ziffern, ende);
    } else {
        // Mit den Stellen des Maßsystems; wie in mm ein Leerzeichen statt des Vorzeichens.
        zahl = LaengeText(RSP, system, "0", dezimalzeichen);
        if (zahl.front() != '-')
            zahl.insert(zahl.begin(), ' ');
    }
    return Fuelle(Uebersetzt("Ergebnis", "  Schwerpunktlage (Stabilitätsmaß %1 % ) :     %2 %3"),
                  {Formatiere(StabIst, "#0.0", dezimalzeichen), zahl, DatenDes(system).laenge});
}

ErgebnisTexte FormatiereErgebnis(const Modell& m, const Ergebnis& e, char sep, Masssystem system)
{
    ErgebnisTexte t;
    if (e.ende != Ergebnis::Ende::Vollstaendig)
        return t;

    for (const Ergebniszeile& z : Ergebniszeilen())
        for (const Ergebnisfeld& f : z.felder) {
            // Ohne Leitwerk stünden dort Nullen und Werte einer früheren Rechnung.
            const bool leer = e.ohneLeitwerk && f.spalte == 2 && !z.unterDemRaster;
            t.felder.push_back({f.name, leer ? std::string() : Wertfeldtext(z, f, f.wert(m, e), sep, system)});
        }

    if (static_cast<double>(m.RSP) != 0 && !e.instabil)
        t.text1 = Schwerpunktzeile(e.StabIst, m.RSP, sep, system);
    if (e.streckungZuKlein)
        t.text2 = ErgebnisUebersetzt(kWarnungStreckung);
    else if (e.ohneLeitwerk)
        t.text2 = ErgebnisUebersetzt(kHinweisOhneLeitwerk);
    return t;
}

std::string Text2Danach(const ErgebnisTexte& texte, const std::string& bisher)
{
    if (texte.text2)
        return *texte.text2;
    // Eine vollständige Rechnung ohne Leitwerk schreibt Text2 immer.
    if (bisher == ErgebnisUebersetzt(kHinweisOhneLeitwerk) && !texte.felder.empty())
        return std::string();
    return bisher;
}
