#include "waage.h"

#include <cmath>
#include <initializer_list>

#include "calc/zahlen.h"

namespace {

const char* Meldung(Waagefehler f)
{
    switch (f) {
    case Waagefehler::Keiner:
        break;
    case Waagefehler::KeineRechnung:
        return "Es liegt noch keine vollständige Rechnung vor; bitte zuerst rechnen "
               "(„Weiter mit Berechnung“).";
    case Waagefehler::ZuWenigAuflagen:
        return "Zum Wiegen braucht es mindestens zwei Auflagen.";
    case Waagefehler::KeineZahl:
        return "Eine Eingabe ist keine endliche Zahl.";
    case Waagefehler::MasseNichtPositiv:
        return "Die Masse auf Auflage %1 muss größer als 0 p sein.";
    case Waagefehler::GleicheStelle:
        return "Alle Auflagen liegen an derselben Stelle; so lässt sich der Schwerpunkt "
               "nicht bestimmen.";
    case Waagefehler::AkkuNichtPositiv:
        return "Die Masse des Akkus muss größer als 0 p sein.";
    case Waagefehler::AkkuSchwererAlsModell:
        return "Der Akku kann nicht schwerer sein als das ganze Modell.";
    case Waagefehler::TrimmAmSoll:
        return "Blei genau an der gewünschten Schwerpunktlage verschiebt den Schwerpunkt "
               "nicht; bitte eine andere Trimmstelle wählen.";
    case Waagefehler::ZuGross:
        return "Die Zahlen sind zu groß für die Rechnung.";
    case Waagefehler::StelleFehlt:
        return "Bei Auflage %1 fehlt die Stelle x in mm.";
    }
    return "";
}

// Blei an der Stelle x bringt den Schwerpunkt nur dann zu RSP, wenn x auf
// der anderen Seite von RSP liegt als der Schwerpunkt.
bool hilft(double x, double RSP, double abstand) { return (x - RSP) * abstand < 0; }

Trimmort OrtVon(double x, double nase, double ende)
{
    return x == nase ? Trimmort::Nase : x == ende ? Trimmort::Rumpfende : Trimmort::Gewaehlt;
}

}  // namespace

Waageergebnis WaageFehlschlag(Waagefehler f, int auflage)
{
    Waageergebnis e;
    e.fehler = f;
    e.meldung = Meldung(f);
    const auto platz = e.meldung.find("%1");
    if (platz != std::string::npos)
        e.meldung.replace(platz, 2, std::to_string(auflage));
    return e;
}

Waageergebnis WaageeingabePruefen(const Waageeingabe& ein)
{
    if (ein.auflagen.size() < 2)
        return WaageFehlschlag(Waagefehler::ZuWenigAuflagen);

    bool endlich = (!ein.trimmBei || std::isfinite(*ein.trimmBei))
        && (!ein.akkuMasse || std::isfinite(*ein.akkuMasse));
    for (const Auflage& a : ein.auflagen)
        endlich = endlich && std::isfinite(a.x) && std::isfinite(a.masse);
    if (!endlich)
        return WaageFehlschlag(Waagefehler::KeineZahl);

    for (std::size_t i = 0; i < ein.auflagen.size(); ++i)
        if (ein.auflagen[i].masse <= 0)
            return WaageFehlschlag(Waagefehler::MasseNichtPositiv, static_cast<int>(i) + 1);
    bool eineStelle = true;
    for (const Auflage& a : ein.auflagen)
        eineStelle = eineStelle && a.x == ein.auflagen.front().x;
    if (eineStelle)
        return WaageFehlschlag(Waagefehler::GleicheStelle);

    Waageergebnis e;
    for (const Auflage& a : ein.auflagen)
        e.masse += a.masse;
    if (ein.akkuMasse && *ein.akkuMasse <= 0)
        return WaageFehlschlag(Waagefehler::AkkuNichtPositiv);
    if (ein.akkuMasse && *ein.akkuMasse > e.masse)
        return WaageFehlschlag(Waagefehler::AkkuSchwererAlsModell);
    if (!std::isfinite(e.masse))
        return WaageFehlschlag(Waagefehler::ZuGross);
    return e;
}

Waageergebnis Wiege(const Modell& m, const Ergebnis& ergebnis, const Waageeingabe& ein,
                    std::optional<double> xNZweit)
{
    const double te = m.TF.te;
    const double RSP = m.RSP;
    if (ergebnis.ende != Ergebnis::Ende::Vollstaendig || te == 0)
        return WaageFehlschlag(Waagefehler::KeineRechnung);
    if (!std::isfinite(ergebnis.xNGes) || !std::isfinite(RSP) || (xNZweit && !std::isfinite(*xNZweit)))
        return WaageFehlschlag(Waagefehler::KeineZahl);
    Waageergebnis e = WaageeingabePruefen(ein);
    if (!e.ok())
        return e;

    double moment = 0;
    for (const Auflage& a : ein.auflagen)
        moment += a.masse * a.x;

    e.xS = moment / e.masse;
    e.StabGewogen = 100 * ((ergebnis.xNGes - e.xS) / te);
    if (xNZweit)
        e.StabGewogenZweit = 100 * ((*xNZweit - e.xS) / te);
    e.xSoll = RSP;
    e.StabSoll = ergebnis.StabIst;
    e.abstand = e.xS - RSP;
    e.akkuMasse = ein.akkuMasse;

    if (std::fabs(e.abstand) < kWaageToleranzMm) {
        e.trimmOrt = Trimmort::Unnoetig;
        if (ein.akkuMasse)
            e.akkuWeg = 0.0;
    } else {
        const double nase = -static_cast<double>(m.NA);
        const double ende = static_cast<double>(m.lR) - m.NA;
        const double gewaehlt = ein.trimmBei.value_or(nase);
        // Näher als eine Küchenwaage wiegt, bräuchte es Unmengen Blei.
        if (ein.trimmBei && std::fabs(*ein.trimmBei - RSP) < kWaageToleranzMm)
            return WaageFehlschlag(Waagefehler::TrimmAmSoll);
        double xT = gewaehlt;
        if (hilft(gewaehlt, RSP, e.abstand)) {
            e.trimmOrt = OrtVon(gewaehlt, nase, ende);
        } else {
            if (ein.trimmBei) {
                e.verworfenBei = gewaehlt;
                e.verworfenOrt = OrtVon(gewaehlt, nase, ende);
            }
            // Zu weit vorn braucht Blei hinten, zu weit hinten Blei vorn.
            const bool hinten = e.abstand < 0;
            xT = hinten ? ende : nase;
            e.trimmOrt = !hilft(xT, RSP, e.abstand) ? Trimmort::Unmoeglich
                : hinten                            ? Trimmort::Rumpfende
                                                    : Trimmort::Nase;
        }
        if (e.trimmOrt != Trimmort::Unmoeglich) {
            e.trimmMasse = e.masse * (RSP - e.xS) / (xT - RSP);
            e.trimmBei = xT;
        }
        if (ein.akkuMasse)
            e.akkuWeg = e.masse * (RSP - e.xS) / *ein.akkuMasse;
    }

    for (double w : {e.masse, e.xS, e.StabGewogen, e.StabGewogenZweit.value_or(0), e.abstand,
                     e.trimmMasse, e.trimmBei.value_or(0), e.akkuWeg.value_or(0)})
        if (!std::isfinite(w))
            return WaageFehlschlag(Waagefehler::ZuGross);
    return e;
}

namespace {

std::string Ort(Trimmort ort, double x, char sep)
{
    switch (ort) {
    case Trimmort::Nase:
        return "an der Nase";
    case Trimmort::Rumpfende:
        return "am Rumpfende";
    case Trimmort::Gewaehlt:
    case Trimmort::Unnoetig:
    case Trimmort::Unmoeglich:
        break;
    }
    return "bei x = " + Formatiere(x, "####0", sep) + " mm";
}

// Ganze p; leichtes Blei mit einer Stelle, damit es nicht zu 0 p wird.
std::string Masse(double p, char sep) { return Formatiere(p, p < 9.95 ? "#0.0" : "####0", sep) + " p"; }

}  // namespace

std::string Waagesatz(const Waageergebnis& e, char sep)
{
    if (!e.ok())
        return e.meldung;
    if (e.trimmOrt == Trimmort::Unnoetig)
        return "Der Schwerpunkt liegt an der gewünschten Lage; Trimmen ist nicht nötig.";

    const bool vorn = e.abstand < 0;
    std::string satz = "Der Schwerpunkt liegt " + Formatiere(std::fabs(e.abstand), "####0", sep) + " mm "
        + (vorn ? "vor" : "hinter") + " der gewünschten Lage; ";
    std::string akku;
    if (e.akkuWeg) {
        akku = "den Akku (" + Masse(*e.akkuMasse, sep) + ") " + Formatiere(std::fabs(*e.akkuWeg), "####0", sep)
            + " mm " + (*e.akkuWeg > 0 ? "nach hinten" : "nach vorn");
    }

    if (e.trimmOrt == Trimmort::Unmoeglich) {
        satz += vorn ? "Blei hilft nicht, weil das Rumpfende nicht hinter der gewünschten Lage liegt"
                     : "Blei hilft nicht, weil die Nase nicht vor der gewünschten Lage liegt";
        if (!akku.empty())
            satz += "; " + akku;
        return satz + ".";
    }
    if (e.verworfenBei)
        satz += "Blei " + Ort(e.verworfenOrt, *e.verworfenBei, sep) + " hilft nicht, ";
    satz += Masse(e.trimmMasse, sep) + " Blei " + Ort(e.trimmOrt, *e.trimmBei, sep);
    if (!akku.empty())
        satz += " oder " + akku;
    return satz + ".";
}
