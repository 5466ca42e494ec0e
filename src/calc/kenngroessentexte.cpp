#include "calc/kenngroessentexte.h"

#include "model/zahlen.h"

namespace {

constexpr const char* kMm = "####0.0";
constexpr const char* kProzent = "#0.0";
constexpr const char* kVolumen = "#0.00";

}  // namespace

std::vector<Kenngroessenzeile> Kenngroessentabelle(const Kenngroessen& k, char sep)
{
    auto text = [sep](const std::optional<double>& wert, const char* muster) {
        return wert ? Formatiere(*wert, muster, sep) : std::string();
    };
    auto flaechen = [&](const char* titel, const std::optional<double>& tf, const std::optional<double>& hlw) {
        return Kenngroessenzeile{titel, {text(tf, kMm), text(hlw, kMm), {}}, "mm"};
    };
    auto modell = [&](const char* titel, const std::optional<double>& wert, const char* muster,
                      const char* einheit) {
        return Kenngroessenzeile{titel, {text(wert, muster), {}, {}}, einheit};
    };
    std::vector<Kenngroessenzeile> z = {
        flaechen(" MAC (mittlere aerodynamische Tiefe)", k.tMAC, k.tMACH),
        flaechen(" Lage der MAC über der Halbspannweite", k.sMAC, k.sMACH),
        flaechen(" Vorderkante der MAC", k.xMAC, k.xMACH),
        modell(" Schwerpunkt in % MAC", k.xSProzMAC, kProzent, "% MAC"),
    };
    z.back().abschnitt = true;
    // Von vorn nach hinten, wie die mögliche Schwerpunktlage.
    const bool bereich = k.xSVornProzMAC && k.xSHintenProzMAC;
    z.push_back({" Schwerpunktbereich in % MAC",
                 {text(k.xSVornProzMAC, kProzent), bereich ? "bis" : "", text(k.xSHintenProzMAC, kProzent)},
                 "% MAC"});
    z.push_back(modell(" Leitwerkshebelarm lH", k.lH, kMm, "mm"));
    z.push_back(modell(" Leitwerksvolumen VH", k.VH, kVolumen, "–"));
    return z;
}
