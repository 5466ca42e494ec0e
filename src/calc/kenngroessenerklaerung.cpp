#include "calc/kenngroessenerklaerung.h"

#include "calc/wirbelgittertexte.h"
#include "model/zahlen.h"

namespace {

constexpr const char* kMm = "###0.0";
constexpr const char* kProzent = "#0.0";
constexpr const char* kVolumen = "#0.00";

std::string Text(const char* text)
{
    return Uebersetzt("Kenngroessen", text);
}

// Warum ein Wert fehlt, von der ersten Bedingung an, die nicht erfüllt ist:
// eine abgebrochene Rechnung geht jedem anderen Grund vor. Ein leerer Grund
// heißt: nicht bestimmbar.
struct Voraussetzung {
    bool erfuellt;
    std::string grund;
};

// wert schon als Text nach dem Muster der Größe; ohne Wert nichts.
Kenngroesseneintrag Zeile(std::string name, std::string titel, std::optional<std::string> wert,
                          std::string einheit, const std::vector<Voraussetzung>& voraus, const char* satz)
{
    Kenngroesseneintrag z{std::move(name), std::move(titel), kKenngroesseFehlt, std::move(einheit), {}, Text(satz)};
    for (const Voraussetzung& v : voraus)
        if (!v.erfuellt) {
            z.grund = v.grund.empty() ? Text(kGrundUnbestimmt) : v.grund;
            return z;
        }
    if (!wert) {
        z.grund = Text(kGrundUnbestimmt);
        return z;
    }
    z.wert = std::move(*wert);
    return z;
}

std::string Getrimmt(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') + 1 - a);
}

}  // namespace

std::string KenngroessenBezug(Masssystem system)
{
    return Fuelle(Text(QT_TRANSLATE_NOOP(
                      "Kenngroessen",
                      "MAC: mittlere aerodynamische Flügeltiefe. Längen in %1 hinter der Vorderkante der "
                      "Flügelwurzel (VK TF), die des Höhenleitwerks hinter VK HLW, Lagen über der Spannweite von "
                      "der Rumpfmitte nach außen.")),
                  {DatenDes(system).laenge});
}

std::vector<Kenngroesseneintrag> Kenngroessenzeilen(const Rechnung& r, char sep, Masssystem system)
{
    const Kenngroessen& k = r.kenngroessen;
    const Ergebnis& e = r.ergebnis;
    const bool fluegel = e.erreicht != Ergebnis::Stufe::Keine;
    const bool leitwerk = e.erreicht == Ergebnis::Stufe::Leitwerk || e.erreicht == Ergebnis::Stufe::Vollstaendig;
    const bool voll = r.vollstaendig();
    const Voraussetzung mitFluegel{fluegel, Text(kGrundKeineRechnung)};
    const Voraussetzung mitLeitwerk{!e.ohneLeitwerk, Text(kGrundOhneLeitwerk)};
    const Voraussetzung leitwerkGerechnet{leitwerk, Text(kGrundKeineRechnung)};
    const Voraussetzung vollstaendig{voll, Text(kGrundKeineRechnung)};

    const std::string mm = DatenDes(system).laenge;
    auto laenge = [&](const std::optional<double>& w) -> std::optional<std::string> {
        return w ? std::optional(LaengeText(*w, system, kMm, sep)) : std::nullopt;
    };
    auto zahl = [&](const std::optional<double>& w, const char* muster) -> std::optional<std::string> {
        return w ? std::optional(Formatiere(*w, muster, sep)) : std::nullopt;
    };
    auto prozent = [&](const std::optional<double>& w) { return zahl(w, kProzent); };

    std::vector<Kenngroesseneintrag> z;
    z.push_back(Zeile("tMAC", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Mittlere aerodynamische Tiefe (MAC)")),
                      laenge(k.tMAC), mm, {mitFluegel},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Die Flügeltiefe, auf die sich alle Angaben in % MAC beziehen; dieselbe wie "
                                        "die Ersatzflügeltiefe tE des Stabilitätsmaßes.")));
    z.push_back(Zeile("sMAC", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Lage der MAC, von der Rumpfmitte nach außen")),
                      laenge(k.sMAC), mm, {mitFluegel},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "So weit außen liegt die MAC auf jeder Flügelhälfte: hier wird sie von der "
                                        "Vorder- zur Hinterkante angezeichnet.")));
    z.push_back(Zeile("xMAC", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Vorderkante der MAC, hinter VK TF")),
                      laenge(k.xMAC), mm, {mitFluegel},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "So weit hinter der Vorderkante der Flügelwurzel beginnt die MAC; von diesem "
                                        "Punkt aus zählen alle Prozente der MAC.")));
    z.push_back(Zeile("tMACH", Text(QT_TRANSLATE_NOOP("Kenngroessen", "MAC des Höhenleitwerks")), laenge(k.tMACH),
                      mm, {mitFluegel, mitLeitwerk, leitwerkGerechnet},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Die mittlere aerodynamische Tiefe des Höhenleitwerks; ein Viertel davon "
                                        "hinter ihrer Vorderkante endet der Leitwerkshebelarm.")));
    z.push_back(Zeile("sMACH",
                      Text(QT_TRANSLATE_NOOP("Kenngroessen", "Lage der Leitwerks-MAC, von der Rumpfmitte nach außen")),
                      laenge(k.sMACH), mm, {mitFluegel, mitLeitwerk, leitwerkGerechnet},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "So weit außen liegt die MAC auf jeder Hälfte des Höhenleitwerks.")));
    z.push_back(Zeile("xMACH", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Vorderkante der Leitwerks-MAC, hinter VK HLW")),
                      laenge(k.xMACH), mm, {mitFluegel, mitLeitwerk, leitwerkGerechnet},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "So weit hinter der Vorderkante der Leitwerkswurzel beginnt die MAC des "
                                        "Höhenleitwerks.")));
    z.push_back(Zeile("xSProzMAC", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Schwerpunkt")), prozent(k.xSProzMAC),
                      "% MAC", {vollstaendig},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Hier gehört der Schwerpunkt für das gewünschte Stabilitätsmaß hin, von "
                                        "der Vorderkante der MAC aus gemessen; in dieser Form nennen ihn viele "
                                        "Baupläne.")));

    // Beide Grenzen oder keine.
    std::optional<std::string> bereich;
    if (k.xSVornProzMAC && k.xSHintenProzMAC)
        bereich = Fuelle(Text(QT_TRANSLATE_NOOP("Kenngroessen", "%1 bis %2")),
                         {*prozent(k.xSVornProzMAC), *prozent(k.xSHintenProzMAC)});
    z.push_back(Zeile("Bereich", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Mögliche Schwerpunktlage")), bereich,
                      "% MAC", {vollstaendig},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Zwischen diesen Grenzen soll der Schwerpunkt liegen; für den Erstflug eher "
                                        "vorn, weiter hinten wird das Modell wendiger und empfindlicher um die "
                                        "Querachse.")));

    z.push_back(Zeile("xNProz", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Neutralpunkt")), prozent(k.xNProz), "% MAC",
                      {vollstaendig},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Um diesen Punkt ändert sich das Nickmoment nicht, wenn sich der "
                                        "Anstellwinkel ändert; der Schwerpunkt muss davor liegen, sonst ist das "
                                        "Modell instabil.")));
    z.push_back(Zeile("lH", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Leitwerkshebelarm lH")), laenge(k.lH), mm,
                      {vollstaendig, mitLeitwerk},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Der Abstand vom Viertelpunkt der Flügel-MAC zum Viertelpunkt der "
                                        "Leitwerks-MAC; je länger er ist, desto stärker wirkt dasselbe "
                                        "Höhenleitwerk.")));
    z.push_back(Zeile("VH", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Leitwerksvolumen VH")), zahl(k.VH, kVolumen), "",
                      {vollstaendig, mitLeitwerk},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Leitwerksfläche mal Hebelarm durch Flügelfläche mal MAC: wie kräftig das "
                                        "Höhenleitwerk das Modell um die Querachse stabilisiert und dämpft; je "
                                        "größer, desto stärker.")));

    const bool gewogen = r.waage.has_value();
    z.push_back(Zeile("xSGewogenProzMAC", Text(QT_TRANSLATE_NOOP("Kenngroessen", "Gewogener Schwerpunkt")),
                      prozent(k.xSGewogenProzMAC), "% MAC",
                      {vollstaendig, {gewogen, Text(kGrundKeineWaegung)},
                       {!gewogen || r.waage->ok(), gewogen ? Getrimmt(r.waage->meldung) : std::string()}},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Der Schwerpunkt des gebauten Modells aus der Wägung dieser Sitzung, zum "
                                        "Vergleich mit dem Schwerpunkt und seinem Bereich darüber.")));

    const bool geprueft = r.hlwHoehe.has_value();
    const std::string gitterTitel =
        geprueft ? Fuelle(Text(QT_TRANSLATE_NOOP("Kenngroessen", "Neutralpunkt nach dem Wirbelgitter (%1)")),
                          {Leitwerkslage(*r.hlwHoehe, !e.ohneLeitwerk, sep, Leitwerksname::Lang, system)})
                 : Text(QT_TRANSLATE_NOOP("Kenngroessen", "Neutralpunkt nach dem Wirbelgitter"));
    const bool gitterOk = r.gitter && r.gitter->ok;
    z.push_back(Zeile("xNZweitProzMAC", gitterTitel, prozent(k.xNZweitProzMAC), "% MAC",
                      {vollstaendig, {geprueft, Text(kGrundKeinGitter)},
                       {gitterOk, r.gitter ? Getrimmt(r.gitter->meldung) : std::string()}},
                      QT_TRANSLATE_NOOP("Kenngroessen",
                                        "Die zweite Meinung zum Neutralpunkt: ein Wirbelgitter rechnet Flügel und "
                                        "Leitwerk ohne Ersatzrechtecke, bei der Höhe des Leitwerks, die dort gewählt "
                                        "ist.")));
    return z;
}
