#include "zahlen.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Der Dezimalpunkt ist immer ".", gleich welche Ländereinstellung das
// Programm gesetzt hat (QCoreApplication ruft setlocale auf).
double LiesC(const char* text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text, nullptr, c);
}

}  // namespace

std::optional<double> FuehrendeZahl(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'))
        ++i;

    std::string zahl;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        zahl += text[i++];

    bool ziffern = false;
    while (i < text.size() && istZiffer(text[i])) {
        zahl += text[i++];
        ziffern = true;
    }
    if (i < text.size() && text[i] == '.') {
        zahl += text[i++];
        while (i < text.size() && istZiffer(text[i])) {
            zahl += text[i++];
            ziffern = true;
        }
    }
    if (!ziffern)
        return std::nullopt;

    // Exponent nur, wenn ihm wirklich Ziffern folgen.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        bool expZiffern = false;
        while (j < text.size() && istZiffer(text[j])) {
            exponent += text[j++];
            expZiffern = true;
        }
        if (expZiffern)
            zahl += exponent;
    }

    double wert = LiesC(zahl.c_str());
    if (std::isinf(wert))
        wert = wert > 0 ? DBL_MAX : -DBL_MAX;
    return wert;
}

double Wert(std::string_view text) { return FuehrendeZahl(text).value_or(0.0); }

std::string KommaZuPunkt(std::string_view text)
{
    std::string t(text);
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

namespace {

bool istRand(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Wie weit der Text nach dem Muster einer Zahl geht: Vorzeichen, Ziffern,
// Dezimalzeichen, Ziffern, dann ein Exponent, wenn die Mantisse eine Ziffer
// hat. ganz: ob das Gelesene eine vollständige Zahl ist.
struct Zahlform {
    std::size_t ende = 0;
    bool ganz = false;
};

Zahlform Zahlmuster(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool ziffern = false;
    while (i < t.size() && istZiffer(t[i])) {
        ++i;
        ziffern = true;
    }
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        ++i;
        while (i < t.size() && istZiffer(t[i])) {
            ++i;
            ziffern = true;
        }
    }
    if (!ziffern || i == t.size() || (t[i] != 'E' && t[i] != 'e'))
        return {i, ziffern};
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool expZiffern = false;
    while (i < t.size() && istZiffer(t[i])) {
        ++i;
        expZiffern = true;
    }
    return {i, expZiffern};
}

std::string_view OhneRand(std::string_view t)
{
    while (!t.empty() && istRand(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && istRand(t.back()))
        t.remove_suffix(1);
    return t;
}

}  // namespace

bool ZahlImEntstehen(std::string_view text)
{
    const std::string_view t = OhneRand(text);
    return Zahlmuster(t).ende == t.size();
}

std::optional<double> ZahlAusText(std::string_view text)
{
    const std::string_view t = OhneRand(text);
    const Zahlform z = Zahlmuster(t);
    if (t.empty() || z.ende != t.size() || !z.ganz)
        return std::nullopt;
    const std::string zahl = KommaZuPunkt(t);
    return LiesC(zahl.c_str());
}

float Single(double wert)
{
    if (std::isnan(wert))
        return 0.0f;
    if (wert > FLT_MAX)
        return FLT_MAX;
    if (wert < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(wert);
}

bool PasstInSingle(double wert)
{
    // Die Mitte zwischen FLT_MAX und 2^128; genau sie rundet schon zur
    // geraden Mantisse, also nach unendlich.
    constexpr double grenze = 0x1.ffffffp127;
    return std::fabs(wert) < grenze;
}

std::string Formatiere(double wert, std::string_view muster, char dezimalzeichen)
{
    const auto punkt = muster.find('.');
    const int nachkomma = punkt == std::string_view::npos ? 0 : static_cast<int>(muster.size() - punkt - 1);
    const std::string_view vorne = muster.substr(0, punkt);
    int mindestVorkomma = 0;
    for (char c : vorne)
        if (c == '0')
            ++mindestVorkomma;

    if (!std::isfinite(wert))
        wert = 0.0;

    // Gerundet wird der exakte Binärwert, unabhängig von der Ländereinstellung;
    // genau in der Mitte liegende Werte (36.5) kaufmännisch nach oben. Große
    // Zahlen brauchen bis zu 309 Vorkommastellen.
    double betrag = std::fabs(wert);
    char puffer[400];
    const auto genau = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                     std::chars_format::fixed, nachkomma + 40).ptr;
    const std::string_view ziffern(puffer, static_cast<std::size_t>(genau - puffer));
    const std::string_view hinten = ziffern.substr(ziffern.size() - 40);
    if (hinten[0] == '5' && hinten.find_first_not_of('0', 1) == std::string_view::npos)
        betrag = std::nextafter(betrag, HUGE_VAL);
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                    std::chars_format::fixed, nachkomma).ptr;
    std::string text(puffer, ende);

    bool nurNullen = true;
    for (char c : text)
        if (istZiffer(c) && c != '0')
            nurNullen = false;

    const auto p = text.find('.');
    std::string ganz = text.substr(0, p);
    std::string rest = p == std::string::npos ? std::string() : text.substr(p + 1);

    // Führende Nullen entfernen, die das Muster nicht verlangt.
    while (static_cast<int>(ganz.size()) > mindestVorkomma && !ganz.empty() && ganz[0] == '0')
        ganz.erase(0, 1);
    while (static_cast<int>(ganz.size()) < mindestVorkomma)
        ganz.insert(0, 1, '0');

    std::string ergebnis;
    if (wert < 0 && !nurNullen)
        ergebnis += '-';
    ergebnis += ganz;
    if (nachkomma > 0) {
        ergebnis += dezimalzeichen;
        ergebnis += rest;
    }
    return ergebnis;
}
