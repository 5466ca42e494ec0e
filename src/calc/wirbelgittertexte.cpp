#include "wirbelgittertexte.h"

#include <cmath>

#include "model/zahlen.h"

namespace {

constexpr const char* kMm = "####0.0";
constexpr const char* kProzent = "####0.0";
constexpr const char* kAnstieg = "####0.00";
constexpr const char* kSatzzahl = "#0.0";

// Ganze mm ohne Nachkommastelle, sonst eine; Zoll mit den Stellen des
// Maßsystems.
std::string Hoehe(double mm, char sep, Masssystem system)
{
    if (DatenDes(system).laengeStellen >= 0)
        return LaengeText(mm, system, kSatzzahl, sep);
    return Formatiere(mm, std::nearbyint(mm) == mm ? "0" : "#0.0", sep);
}

// Je Richtung und je Lage des Schwerpunkts ein ganzer Satz, damit die
// Übersetzung ihre Wörter ordnen kann: %1 % der Tiefe, %2 %3 die Strecke mit
// Einheit, %4 % das Maß unter dem Gitter, %5 % das gewünschte.
constexpr const char* kSatzHinten = QT_TRANSLATE_NOOP(
    "Wirbelgitter",
    "Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter hinten: der berechnete "
    "Schwerpunkt hat danach %4 % statt %5 % Stabilitätsmaß.");
constexpr const char* kSatzHintenNichtDavor = QT_TRANSLATE_NOOP(
    "Wirbelgitter",
    "Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter hinten: der berechnete "
    "Schwerpunkt hat danach %4 % statt %5 % Stabilitätsmaß und liegt nicht mehr vor dem Neutralpunkt.");
constexpr const char* kSatzVorn = QT_TRANSLATE_NOOP(
    "Wirbelgitter",
    "Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter vorn: der berechnete "
    "Schwerpunkt hat danach nur %4 % statt %5 % Stabilitätsmaß.");
constexpr const char* kSatzVornNichtDavor = QT_TRANSLATE_NOOP(
    "Wirbelgitter",
    "Das Wirbelgitter sieht den Neutralpunkt %1 % der Ersatzflügeltiefe (%2 %3) weiter vorn: der berechnete "
    "Schwerpunkt hat danach nur %4 % statt %5 % Stabilitätsmaß und liegt nicht mehr vor dem Neutralpunkt.");

// Die Lagen des Leitwerks, lang und kurz; %1 %2 die Höhe mit Einheit.
struct Lagetexte {
    const char* ohne;
    const char* eben;
    const char* ueber;
    const char* unter;
};
constexpr Lagetexte kLageLang{
    QT_TRANSLATE_NOOP("Wirbelgitter", "ohne Höhenleitwerk"),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Höhenleitwerk in der Flügelebene"),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Höhenleitwerk %1 %2 über der Flügelebene"),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Höhenleitwerk %1 %2 unter der Flügelebene"),
};
constexpr Lagetexte kLageKurz{
    QT_TRANSLATE_NOOP("Wirbelgitter", "ohne HLW"),
    QT_TRANSLATE_NOOP("Wirbelgitter", "HLW in der Flügelebene"),
    QT_TRANSLATE_NOOP("Wirbelgitter", "HLW %1 %2 über der Flügelebene"),
    QT_TRANSLATE_NOOP("Wirbelgitter", "HLW %1 %2 unter der Flügelebene"),
};

}  // namespace

WirbelgitterErgebnis WirbelgitterNachRechnung(const Modell& m, const Ergebnis& e, double hlwHoehe)
{
    if (e.ende != Ergebnis::Ende::Vollstaendig) {
        WirbelgitterErgebnis g;
        g.meldung = Wirbelgittertext(kWirbelgitterOhneRechnung);
        return g;
    }
    WirbelgitterEinstellung einstellung;
    einstellung.hlwHoehe = hlwHoehe;
    einstellung.Stabopt = 100 * e.StabMass;
    return Wirbelgitter(m, einstellung);
}

std::vector<Vergleichszeile> Wirbelgittervergleich(const Modell& m, const Ergebnis& e,
                                                   const WirbelgitterErgebnis& g, char sep, Masssystem system)
{
    const std::string laenge = DatenDes(system).laenge;
    auto zahl = [sep](double wert, const char* muster) { return Formatiere(wert, muster, sep); };
    auto strecke = [sep, system](double mm) { return LaengeText(mm, system, kMm, sep); };
    const std::string stab = Formatiere(100 * e.StabMass, kSatzzahl, sep);
    return {
        {Wirbelgittertext(QT_TRANSLATE_NOOP("Wirbelgitter", "Neutralpunkt des Modells")), strecke(e.xNGes),
         strecke(g.xN), laenge},
        {Wirbelgittertext(QT_TRANSLATE_NOOP("Wirbelgitter", "  in % der Ersatzflügeltiefe")),
         zahl(e.xNProz, kProzent), zahl(g.xNProz, kProzent), "%"},
        {Wirbelgittertext(QT_TRANSLATE_NOOP("Wirbelgitter", "Neutralpunkt des Tragflügels allein")),
         strecke(m.TF.xN), strecke(g.xNTF), laenge},
        {Wirbelgittertext(QT_TRANSLATE_NOOP("Wirbelgitter", "Auftriebsanstieg des Modells")),
         zahl(e.caGes, kAnstieg), zahl(g.caGes, kAnstieg), "1/rad"},
        {Fuelle(Wirbelgittertext(QT_TRANSLATE_NOOP("Wirbelgitter", "Schwerpunkt für %1 % Stabilitätsmaß")), {stab}),
         strecke(m.RSP), strecke(g.RSP), laenge},
        {Wirbelgittertext(QT_TRANSLATE_NOOP("Wirbelgitter", "Stabilitätsmaß des berechneten Schwerpunkts")),
         zahl(e.StabIst, kProzent), zahl(g.StabBeiRSP, kProzent), "%"},
    };
}

std::string Wirbelgittersatz(const Modell& m, const Ergebnis& e, const WirbelgitterErgebnis& g, char sep,
                             Masssystem system)
{
    const double prozent = g.xNProz - e.xNProz;
    const std::string gewuenscht = Formatiere(100 * e.StabMass, kSatzzahl, sep);
    if (std::nearbyint(10 * prozent) == 0)
        return Fuelle(Wirbelgittertext(QT_TRANSLATE_NOOP(
                          "Wirbelgitter", "Das Wirbelgitter sieht den Neutralpunkt an derselben Stelle; der "
                                          "berechnete Schwerpunkt behält %1 % Stabilitätsmaß.")),
                      {gewuenscht});
    const bool hinten = prozent > 0;
    const bool davor = static_cast<double>(m.RSP) < g.xN;
    const char* satz = hinten ? (davor ? kSatzHinten : kSatzHintenNichtDavor)
                              : (davor ? kSatzVorn : kSatzVornNichtDavor);
    return Fuelle(Wirbelgittertext(satz),
                  {Formatiere(std::fabs(prozent), kSatzzahl, sep),
                   LaengeText(std::fabs(g.xN - e.xNGes), system, kSatzzahl, sep), DatenDes(system).laenge,
                   Formatiere(g.StabBeiRSP, kSatzzahl, sep), gewuenscht});
}

std::string Leitwerkslage(double hlwHoehe, bool mitLeitwerk, char sep, Leitwerksname name, Masssystem system)
{
    const Lagetexte& t = name == Leitwerksname::Kurz ? kLageKurz : kLageLang;
    if (!mitLeitwerk)
        return Wirbelgittertext(t.ohne);
    if (hlwHoehe == 0)
        return Wirbelgittertext(t.eben);
    return Fuelle(Wirbelgittertext(hlwHoehe > 0 ? t.ueber : t.unter),
                  {Hoehe(std::fabs(hlwHoehe), sep, system), DatenDes(system).laenge});
}
