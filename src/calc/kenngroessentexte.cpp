#include "calc/kenngroessentexte.h"

#include "model/zahlen.h"

namespace {

constexpr const char* kMm = "####0.0";
constexpr const char* kProzent = "#0.0";
constexpr const char* kVolumen = "#0.00";

std::string Text(const char* text)
{
    return Uebersetzt("Kenngroessen", text);
}

}  // namespace

std::vector<Kenngroessenzeile> Kenngroessentabelle(const Kenngroessen& k, char sep, Masssystem system)
{
    auto text = [sep](const std::optional<double>& wert, const char* muster) {
        return wert ? Formatiere(*wert, muster, sep) : std::string();
    };
    auto laenge = [sep, system](const std::optional<double>& mm) {
        return mm ? LaengeText(*mm, system, kMm, sep) : std::string();
    };
    const std::string einheit = DatenDes(system).laenge;
    auto flaechen = [&](const char* titel, const std::optional<double>& tf, const std::optional<double>& hlw) {
        return Kenngroessenzeile{Text(titel), {laenge(tf), laenge(hlw), {}}, einheit};
    };
    auto modell = [&](const char* titel, std::string wert, std::string einheitDerZeile) {
        return Kenngroessenzeile{Text(titel), {std::move(wert), {}, {}}, std::move(einheitDerZeile)};
    };
    std::vector<Kenngroessenzeile> z = {
        flaechen(QT_TRANSLATE_NOOP("Kenngroessen", " MAC (mittlere aerodynamische Tiefe)"), k.tMAC, k.tMACH),
        flaechen(QT_TRANSLATE_NOOP("Kenngroessen", " Lage der MAC über der Halbspannweite"), k.sMAC, k.sMACH),
        flaechen(QT_TRANSLATE_NOOP("Kenngroessen", " Vorderkante der MAC"), k.xMAC, k.xMACH),
        modell(QT_TRANSLATE_NOOP("Kenngroessen", " Schwerpunkt in % MAC"), text(k.xSProzMAC, kProzent), "% MAC"),
    };
    z.back().abschnitt = true;
    // Von vorn nach hinten, wie die mögliche Schwerpunktlage.
    const bool bereich = k.xSVornProzMAC && k.xSHintenProzMAC;
    z.push_back({Text(QT_TRANSLATE_NOOP("Kenngroessen", " Schwerpunktbereich in % MAC")),
                 {text(k.xSVornProzMAC, kProzent),
                  bereich ? Text(QT_TRANSLATE_NOOP("Kenngroessen", "bis")) : std::string(),
                  text(k.xSHintenProzMAC, kProzent)},
                 "% MAC"});
    z.push_back(modell(QT_TRANSLATE_NOOP("Kenngroessen", " Leitwerkshebelarm lH"), laenge(k.lH), einheit));
    z.push_back(modell(QT_TRANSLATE_NOOP("Kenngroessen", " Leitwerksvolumen VH"), text(k.VH, kVolumen), "–"));
    return z;
}
