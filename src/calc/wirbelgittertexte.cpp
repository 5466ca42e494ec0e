#include "wirbelgittertexte.h"

#include <cmath>

#include "model/zahlen.h"

namespace {

constexpr const char* kMm = "####0.0";
constexpr const char* kProzent = "####0.0";
constexpr const char* kAnstieg = "####0.00";
constexpr const char* kSatzzahl = "#0.0";

// Ganze mm ohne Nachkommastelle, sonst eine.
std::string Hoehe(double mm, char sep)
{
    return Formatiere(mm, std::nearbyint(mm) == mm ? "0" : "#0.0", sep);
}

}  // namespace

WirbelgitterErgebnis WirbelgitterNachRechnung(const Modell& m, const Ergebnis& e, double hlwHoehe)
{
    if (e.ende != Ergebnis::Ende::Vollstaendig) {
        WirbelgitterErgebnis g;
        g.meldung = kWirbelgitterOhneRechnung;
        return g;
    }
    WirbelgitterEinstellung einstellung;
    einstellung.hlwHoehe = hlwHoehe;
    einstellung.Stabopt = 100 * e.StabMass;
    return Wirbelgitter(m, einstellung);
}

std::vector<Vergleichszeile> Wirbelgittervergleich(const Modell& m, const Ergebnis& e,
                                                   const WirbelgitterErgebnis& g, char sep)
{
    auto zeile = [sep](std::string titel, double ersatz, double gitter, const char* muster, const char* einheit) {
        return Vergleichszeile{std::move(titel), Formatiere(ersatz, muster, sep), Formatiere(gitter, muster, sep),
                               einheit};
    };
    const std::string stab = Formatiere(100 * e.StabMass, kSatzzahl, sep);
    return {
        zeile("Neutralpunkt des Modells", e.xNGes, g.xN, kMm, "mm"),
        zeile("  in % der Ersatzflügeltiefe", e.xNProz, g.xNProz, kProzent, "%"),
        zeile("Neutralpunkt des Tragflügels allein", m.TF.xN, g.xNTF, kMm, "mm"),
        zeile("Auftriebsanstieg des Modells", e.caGes, g.caGes, kAnstieg, "1/rad"),
        zeile("Schwerpunkt für " + stab + " % Stabilitätsmaß", m.RSP, g.RSP, kMm, "mm"),
        zeile("Stabilitätsmaß des berechneten Schwerpunkts", e.StabIst, g.StabBeiRSP, kProzent, "%"),
    };
}

std::string Wirbelgittersatz(const Modell& m, const Ergebnis& e, const WirbelgitterErgebnis& g, char sep)
{
    const double prozent = g.xNProz - e.xNProz;
    const std::string gewuenscht = Formatiere(100 * e.StabMass, kSatzzahl, sep) + " %";
    if (std::nearbyint(10 * prozent) == 0)
        return "Das Wirbelgitter sieht den Neutralpunkt an derselben Stelle; der berechnete Schwerpunkt behält "
            + gewuenscht + " Stabilitätsmaß.";
    const bool hinten = prozent > 0;
    return "Das Wirbelgitter sieht den Neutralpunkt " + Formatiere(std::fabs(prozent), kSatzzahl, sep)
        + " % der Ersatzflügeltiefe (" + Formatiere(std::fabs(g.xN - e.xNGes), kSatzzahl, sep) + " mm) weiter "
        + (hinten ? "hinten" : "vorn") + ": der berechnete Schwerpunkt hat danach " + (hinten ? "" : "nur ")
        + Formatiere(g.StabBeiRSP, kSatzzahl, sep) + " % statt " + gewuenscht + " Stabilitätsmaß"
        + (static_cast<double>(m.RSP) < g.xN ? "." : " und liegt nicht mehr vor dem Neutralpunkt.");
}

std::string Leitwerkslage(double hlwHoehe, bool mitLeitwerk, char sep, Leitwerksname name)
{
    const std::string hlw = name == Leitwerksname::Kurz ? "HLW" : "Höhenleitwerk";
    if (!mitLeitwerk)
        return "ohne " + hlw;
    if (hlwHoehe == 0)
        return hlw + " in der Flügelebene";
    return hlw + " " + Hoehe(std::fabs(hlwHoehe), sep) + " mm " + (hlwHoehe > 0 ? "über" : "unter")
        + " der Flügelebene";
}
