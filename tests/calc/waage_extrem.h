// Extreme, aber angenommene Wägungen: Lagen und Massen an den Grenzen,
// winzige und riesige Ersatztiefen, Rumpf mit und ohne Länge, gewünschte
// Maße über und unter null. Für die Prüfung, dass keine gezeigte Zahl mehr
// als sieben Ziffern hat, im Kern, in der Tabelle und im Dialog.
#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/berechnung.h"
#include "calc/waage.h"
#include "model/modell.h"
#include "melder_aufzeichnung.h"

struct Waagemodell {
    Modell modell;
    Ergebnis ergebnis;
    std::optional<double> xNZweit;
};

// Rechteckflügel ohne Leitwerk mit Spannweite 1000 und Tiefe tI.
inline Waagemodell ExtremesModell(double tI, double NA, double lR, const char* stab,
                                  std::optional<double> xNZweit = std::nullopt)
{
    Waagemodell w;
    w.modell.Pi = kPi;
    w.modell.TF.B = 1000;
    w.modell.TF.tI = static_cast<float>(tI);
    w.modell.Gew = 1000;
    w.modell.NA = static_cast<float>(NA);
    w.modell.lR = static_cast<float>(lR);
    MelderAufzeichnung melder;
    w.ergebnis = Berechne(w.modell, stab, melder);
    w.xNZweit = xNZweit;
    return w;
}

inline std::vector<Waagemodell> ExtremeModelle()
{
    return {
        ExtremesModell(200, 250, 1000, "8"),
        ExtremesModell(200, 250, 1000, "-5"),
        ExtremesModell(200, 250, 1000, "0", -3.0),
        ExtremesModell(200, 999999, 0, "8"),
        ExtremesModell(200, -1e6, 2e6, "0.1", 1e4),
        ExtremesModell(0.01, 0, 1e6, "8"),
        ExtremesModell(1e5, 500000, 1e6, "99"),
        ExtremesModell(1e5, -1e6, 0, "-99"),
    };
}

// Die Zahl eines Textes, wie ein Mensch sie tippen würde: kürzeste Form.
inline std::string AlsText(double wert)
{
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    return std::string(puffer, ende);
}

// Ruft pruefe für jede Eingabe der Reihe; jede schritt-te, damit der Dialog
// nicht zu lange braucht.
inline void ExtremeWaegungen(const std::function<void(const Waagemodell&, const Waageeingabe&)>& pruefe,
                             int schritt = 1)
{
    const double stellen[] = {-1e6, -999999.4, -123456.75, -0.05, 0.049, 34.5, 999999.5, 1e6};
    const double massen[] = {1e-300, 0.049, 9.949, 99999.95, 999999.5};
    const std::optional<double> trimm[] = {std::nullopt, -1e6, -0.3, 435.6, 1e6};
    const std::optional<double> akku[] = {std::nullopt, 1e-300, 0.05};
    int n = 0;
    for (const Waagemodell& m : ExtremeModelle())
        for (double x1 : stellen)
            for (double x2 : stellen)
                for (double m1 : massen)
                    for (double m2 : massen)
                        for (const auto& t : trimm)
                            for (const auto& a : akku) {
                                if (n++ % schritt != 0)
                                    continue;
                                Waageeingabe e{{{x1, m1}, {x2, m2}}, t, a};
                                pruefe(m, e);
                                // Der Akku so schwer wie das ganze Modell.
                                if (a) {
                                    e.akkuMasse = m1 + m2;
                                    pruefe(m, e);
                                }
                            }
}

// Die meisten Ziffern einer Zahl im Text, ohne führende Nullen; "0,0" zählt
// eine. Eine Zahl: Ziffern, dazwischen höchstens ein Punkt oder Komma.
inline int HoechsteZiffernzahl(std::string_view text)
{
    int hoechste = 0;
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < text.size();) {
        if (!ziffer(text[i])) {
            ++i;
            continue;
        }
        int ziffern = 0;
        bool fuehrend = true, trenner = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (ziffer(c)) {
                fuehrend = fuehrend && c == '0';
                if (!fuehrend)
                    ++ziffern;
            } else if ((c == '.' || c == ',') && !trenner && i + 1 < text.size() && ziffer(text[i + 1])) {
                trenner = true;
            } else {
                break;
            }
        }
        hoechste = std::max(hoechste, std::max(ziffern, 1));
    }
    return hoechste;
}
