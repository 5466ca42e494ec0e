#include "calc/kenngroessenerklaerung.h"

#include "calc/wirbelgittertexte.h"
#include "model/zahlen.h"

namespace {

constexpr const char* kMm = "###0.0";
constexpr const char* kProzent = "#0.0";
constexpr const char* kVolumen = "#0.00";

// Warum ein Wert fehlt, von der ersten Bedingung an, die nicht erfüllt ist:
// eine abgebrochene Rechnung geht jedem anderen Grund vor.
struct Voraussetzung {
    bool erfuellt;
    std::string grund;
};

Kenngroesseneintrag Zeile(std::string name, std::string titel, const std::optional<double>& wert, const char* muster,
                        std::string einheit, std::vector<Voraussetzung> voraus, std::string satz, char sep)
{
    Kenngroesseneintrag z{std::move(name), std::move(titel), kKenngroesseFehlt, std::move(einheit), {},
                        std::move(satz)};
    for (const Voraussetzung& v : voraus)
        if (!v.erfuellt) {
            z.grund = v.grund.empty() ? kGrundUnbestimmt : v.grund;
            return z;
        }
    if (!wert) {
        z.grund = kGrundUnbestimmt;
        return z;
    }
    z.wert = Formatiere(*wert, muster, sep);
    return z;
}

std::string Getrimmt(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') + 1 - a);
}

}  // namespace

std::vector<Kenngroesseneintrag> Kenngroessenzeilen(const Rechnung& r, char sep)
{
    const Kenngroessen& k = r.kenngroessen;
    const Ergebnis& e = r.ergebnis;
    const bool fluegel = e.erreicht != Ergebnis::Stufe::Keine;
    const bool leitwerk = e.erreicht == Ergebnis::Stufe::Leitwerk || e.erreicht == Ergebnis::Stufe::Vollstaendig;
    const bool voll = r.vollstaendig();
    const Voraussetzung mitFluegel{fluegel, kGrundKeineRechnung};
    const Voraussetzung mitLeitwerk{!e.ohneLeitwerk, kGrundOhneLeitwerk};
    const Voraussetzung leitwerkGerechnet{leitwerk, kGrundKeineRechnung};
    const Voraussetzung vollstaendig{voll, kGrundKeineRechnung};

    std::vector<Kenngroesseneintrag> z;
    z.push_back(Zeile("tMAC", "Mittlere aerodynamische Tiefe (MAC)", k.tMAC, kMm, "mm", {mitFluegel},
                      "Die Flügeltiefe, auf die sich alle Angaben in % MAC beziehen; dieselbe wie die "
                      "Ersatzflügeltiefe tE des Stabilitätsmaßes.",
                      sep));
    z.push_back(Zeile("sMAC", "Lage der MAC, von der Rumpfmitte nach außen", k.sMAC, kMm, "mm", {mitFluegel},
                      "So weit außen liegt die MAC auf jeder Flügelhälfte: hier wird sie von der Vorder- zur "
                      "Hinterkante angezeichnet.",
                      sep));
    z.push_back(Zeile("xMAC", "Vorderkante der MAC, hinter VK TF", k.xMAC, kMm, "mm", {mitFluegel},
                      "So weit hinter der Vorderkante der Flügelwurzel beginnt die MAC; von diesem Punkt aus "
                      "zählen alle Prozente der MAC.",
                      sep));
    z.push_back(Zeile("tMACH", "MAC des Höhenleitwerks", k.tMACH, kMm, "mm",
                      {mitFluegel, mitLeitwerk, leitwerkGerechnet},
                      "Die mittlere aerodynamische Tiefe des Höhenleitwerks; ein Viertel davon hinter ihrer "
                      "Vorderkante endet der Leitwerkshebelarm.",
                      sep));
    z.push_back(Zeile("sMACH", "Lage der Leitwerks-MAC, von der Rumpfmitte nach außen", k.sMACH, kMm, "mm",
                      {mitFluegel, mitLeitwerk, leitwerkGerechnet},
                      "So weit außen liegt die MAC auf jeder Hälfte des Höhenleitwerks.", sep));
    z.push_back(Zeile("xMACH", "Vorderkante der Leitwerks-MAC, hinter VK HLW", k.xMACH, kMm, "mm",
                      {mitFluegel, mitLeitwerk, leitwerkGerechnet},
                      "So weit hinter der Vorderkante der Leitwerkswurzel beginnt die MAC des Höhenleitwerks.",
                      sep));
    z.push_back(Zeile("xSProzMAC", "Schwerpunkt", k.xSProzMAC, kProzent, "% MAC", {vollstaendig},
                      "Hier gehört der Schwerpunkt für das gewünschte Stabilitätsmaß hin, von der Vorderkante "
                      "der MAC aus gemessen; in dieser Form nennen ihn viele Baupläne.",
                      sep));

    Kenngroesseneintrag bereich = Zeile("Bereich", "Mögliche Schwerpunktlage", k.xSVornProzMAC, kProzent, "% MAC",
                                      {vollstaendig},
                                      "Zwischen diesen Grenzen soll der Schwerpunkt liegen; für den Erstflug eher "
                                      "vorn, weiter hinten wird das Modell wendiger und empfindlicher um die "
                                      "Querachse.",
                                      sep);
    if (bereich.vorhanden()) {
        if (k.xSHintenProzMAC)
            bereich.wert += " bis " + Formatiere(*k.xSHintenProzMAC, kProzent, sep);
        else
            bereich = Zeile(bereich.name, bereich.titel, std::nullopt, kProzent, bereich.einheit, {},
                            bereich.satz, sep);
    }
    z.push_back(std::move(bereich));

    z.push_back(Zeile("xNProz", "Neutralpunkt", k.xNProz, kProzent, "% MAC", {vollstaendig},
                      "Um diesen Punkt ändert sich das Nickmoment nicht, wenn sich der Anstellwinkel ändert; der "
                      "Schwerpunkt muss davor liegen, sonst ist das Modell instabil.",
                      sep));
    z.push_back(Zeile("lH", "Leitwerkshebelarm lH", k.lH, kMm, "mm", {vollstaendig, mitLeitwerk},
                      "Der Abstand vom Viertelpunkt der Flügel-MAC zum Viertelpunkt der Leitwerks-MAC; je länger "
                      "er ist, desto stärker wirkt dasselbe Höhenleitwerk.",
                      sep));
    z.push_back(Zeile("VH", "Leitwerksvolumen VH", k.VH, kVolumen, "", {vollstaendig, mitLeitwerk},
                      "Leitwerksfläche mal Hebelarm durch Flügelfläche mal MAC: wie kräftig das Höhenleitwerk das "
                      "Modell um die Querachse stabilisiert und dämpft; je größer, desto stärker.",
                      sep));

    const bool gewogen = r.waage.has_value();
    z.push_back(Zeile("xSGewogenProzMAC", "Gewogener Schwerpunkt", k.xSGewogenProzMAC, kProzent, "% MAC",
                      {vollstaendig, {gewogen, kGrundKeineWaegung},
                       {!gewogen || r.waage->ok(), gewogen ? Getrimmt(r.waage->meldung) : std::string()}},
                      "Der Schwerpunkt des gebauten Modells aus der Wägung dieser Sitzung, zum Vergleich mit dem "
                      "Schwerpunkt und seinem Bereich darüber.",
                      sep));

    const bool geprueft = r.hlwHoehe.has_value();
    std::string gitterTitel = "Neutralpunkt nach dem Wirbelgitter";
    if (geprueft)
        gitterTitel += " (" + Leitwerkslage(*r.hlwHoehe, !e.ohneLeitwerk, sep) + ")";
    const bool gitterOk = r.gitter && r.gitter->ok;
    z.push_back(Zeile("xNZweitProzMAC", std::move(gitterTitel), k.xNZweitProzMAC, kProzent, "% MAC",
                      {vollstaendig, {geprueft, kGrundKeinGitter},
                       {gitterOk, r.gitter ? Getrimmt(r.gitter->meldung) : std::string()}},
                      "Die zweite Meinung zum Neutralpunkt: ein Wirbelgitter rechnet Flügel und Leitwerk ohne "
                      "Ersatzrechtecke, bei der Höhe des Leitwerks, die dort gewählt ist.",
                      sep));
    return z;
}
