#include "waage.h"

#include <cmath>
#include <initializer_list>

#include "model/zahlen.h"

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
    case Waagefehler::StelleKeineZahl:
        return "Die Stelle x von Auflage %1 muss eine Zahl in mm sein, nicht „%2“.";
    case Waagefehler::MasseKeineZahl:
        return "Die Masse auf Auflage %1 muss eine Zahl in p sein, nicht „%2“.";
    case Waagefehler::TrimmKeineZahl:
        return "Die Stelle für das Trimmblei muss eine Zahl in mm sein, nicht „%2“.";
    case Waagefehler::AkkuKeineZahl:
        return "Die Masse des Akkus muss eine Zahl in p sein, nicht „%2“.";
    case Waagefehler::StelleFehlt:
        return "Bei Auflage %1 fehlt die Stelle x in mm.";
    case Waagefehler::MasseFehlt:
        return "Bei Auflage %1 fehlt die Masse in p.";
    case Waagefehler::StelleZuWeit:
        return "Die Stelle x von Auflage %1 muss zwischen -1000000 und 1000000 mm liegen.";
    case Waagefehler::TrimmZuWeit:
        return "Die Stelle für das Trimmblei muss zwischen -1000000 und 1000000 mm liegen.";
    case Waagefehler::MasseNichtPositiv:
        return "Die Masse auf Auflage %1 muss größer als 0 p sein.";
    case Waagefehler::MasseZuGross:
        return "Die Masse auf Auflage %1 darf höchstens 1000000 p sein.";
    case Waagefehler::GleicheStelle:
        return "Alle Auflagen liegen an derselben Stelle; so lässt sich der Schwerpunkt "
               "nicht bestimmen.";
    case Waagefehler::GesamtmasseZuKlein:
        return "Die Gesamtmasse muss mindestens 1 p sein.";
    case Waagefehler::GesamtmasseZuGross:
        return "Die Gesamtmasse darf höchstens 1000000 p sein.";
    case Waagefehler::AkkuNichtPositiv:
        return "Die Masse des Akkus muss größer als 0 p sein.";
    case Waagefehler::AkkuSchwererAlsModell:
        return "Der Akku kann nicht schwerer sein als das ganze Modell.";
    case Waagefehler::RumpfZuWeit:
        return "Nase und Rumpfende müssen zwischen -1000000 und 1000000 mm liegen; bitte die "
               "Rumpfmaße prüfen.";
    case Waagefehler::SollZuWeit:
        return "Der gewünschte Schwerpunkt muss zwischen -1000000 und 1000000 mm liegen; bitte "
               "Geometrie und Stabilitätsmaß prüfen.";
    case Waagefehler::AuflageAusserRumpf:
        return "Auflage %1 liegt mehr als eine Rumpflänge (%2 mm) außerhalb des Rumpfs von "
               "x = %3 bis %4 mm.";
    case Waagefehler::TrimmAusserRumpf:
        return "Die Stelle für das Trimmblei liegt mehr als eine Rumpflänge (%2 mm) außerhalb des "
               "Rumpfs von x = %3 bis %4 mm.";
    case Waagefehler::AbstandZuGross:
        return "Der gewogene Schwerpunkt liegt mehr als 1000000 mm von der gewünschten Lage entfernt.";
    case Waagefehler::StabZuGross:
        return "Ein Stabilitätsmaß läge über 100000 % oder unter -100000 %; bitte die Stellen der "
               "Auflagen und die Geometrie prüfen.";
    case Waagefehler::TrimmAmSoll:
        return "Blei genau an der gewünschten Schwerpunktlage verschiebt den Schwerpunkt "
               "nicht; bitte eine andere Trimmstelle wählen.";
    case Waagefehler::BleiZuSchwer:
        return "Das Trimmblei wöge mehr als 1000000 p; bitte eine Trimmstelle weiter weg von der "
               "gewünschten Lage wählen.";
    case Waagefehler::AkkuZuWeit:
        return "Der Akku müsste mehr als 1000000 mm weit verschoben werden; zum Trimmen ist er zu leicht.";
    case Waagefehler::ZuGross:
        return "Die Zahlen sind zu groß für die Rechnung.";
    }
    return "";
}

// Setzt die Werte für %1, %2 ... ein.
std::string Einsetzen(std::string text, std::initializer_list<std::string_view> werte)
{
    int n = 1;
    for (std::string_view w : werte) {
        const std::string platz = "%" + std::to_string(n++);
        const auto stelle = text.find(platz);
        if (stelle != std::string::npos)
            text.replace(stelle, platz.size(), w);
    }
    return text;
}

Waageergebnis Fehlschlag(Waagefehler f, std::initializer_list<std::string_view> werte)
{
    Waageergebnis e;
    e.fehler = f;
    e.meldung = Einsetzen(Meldung(f), werte);
    return e;
}

bool InGrenzen(double wert, double grenze) { return std::fabs(wert) <= grenze; }

// Die Prüfungen einer Eingabe; nummer[i] ist die Nummer der i-ten Auflage
// in den Meldungen.
Waageergebnis Pruefen(const Waageeingabe& ein, const std::vector<int>& nummer)
{
    if (ein.auflagen.size() < 2)
        return WaageFehlschlag(Waagefehler::ZuWenigAuflagen);

    bool endlich = (!ein.trimmBei || std::isfinite(*ein.trimmBei))
        && (!ein.akkuMasse || std::isfinite(*ein.akkuMasse));
    for (const Auflage& a : ein.auflagen)
        endlich = endlich && std::isfinite(a.x) && std::isfinite(a.masse);
    if (!endlich)
        return WaageFehlschlag(Waagefehler::KeineZahl);

    for (std::size_t i = 0; i < ein.auflagen.size(); ++i) {
        const Auflage& a = ein.auflagen[i];
        if (!InGrenzen(a.x, kWaageGrenze))
            return WaageFehlschlag(Waagefehler::StelleZuWeit, nummer[i]);
        if (a.masse <= 0)
            return WaageFehlschlag(Waagefehler::MasseNichtPositiv, nummer[i]);
        if (a.masse > kWaageGrenze)
            return WaageFehlschlag(Waagefehler::MasseZuGross, nummer[i]);
    }
    if (ein.trimmBei && !InGrenzen(*ein.trimmBei, kWaageGrenze))
        return WaageFehlschlag(Waagefehler::TrimmZuWeit);
    bool eineStelle = true;
    for (const Auflage& a : ein.auflagen)
        eineStelle = eineStelle && a.x == ein.auflagen.front().x;
    if (eineStelle)
        return WaageFehlschlag(Waagefehler::GleicheStelle);

    Waageergebnis e;
    for (const Auflage& a : ein.auflagen)
        e.masse += a.masse;
    if (e.masse < kWaageMindestmasse)
        return WaageFehlschlag(Waagefehler::GesamtmasseZuKlein);
    if (e.masse > kWaageGrenze)
        return WaageFehlschlag(Waagefehler::GesamtmasseZuGross);
    if (ein.akkuMasse && *ein.akkuMasse <= 0)
        return WaageFehlschlag(Waagefehler::AkkuNichtPositiv);
    if (ein.akkuMasse && *ein.akkuMasse > e.masse)
        return WaageFehlschlag(Waagefehler::AkkuSchwererAlsModell);
    return e;
}

bool Leer(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string_view OhneRand(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(" \t\r\n") - anfang + 1);
}

// Blei an der Stelle x bringt den Schwerpunkt nur dann zu RSP, wenn x auf
// der anderen Seite von RSP liegt als der Schwerpunkt.
bool hilft(double x, double RSP, double abstand) { return (x - RSP) * abstand < 0; }

Trimmort OrtVon(double x, double nase, double ende)
{
    return x == nase ? Trimmort::Nase : x == ende ? Trimmort::Rumpfende : Trimmort::Gewaehlt;
}

}  // namespace

Waageergebnis WaageFehlschlag(Waagefehler f, int auflage, std::string_view text)
{
    return Fehlschlag(f, {std::to_string(auflage), text});
}

Waageergebnis WaageeingabePruefen(const Waageeingabe& ein)
{
    std::vector<int> nummer;
    for (std::size_t i = 0; i < ein.auflagen.size(); ++i)
        nummer.push_back(static_cast<int>(i) + 1);
    return Pruefen(ein, nummer);
}

Waageergebnis WaagetexteLesen(const Waagetexte& texte, Waageeingabe& ein)
{
    ein = {};
    std::vector<int> nummer;
    Waageergebnis erster;  // der erste Fehler beim Lesen
    auto merke = [&erster](Waageergebnis f) {
        if (erster.ok())
            erster = std::move(f);
    };
    for (std::size_t i = 0; i < texte.auflagen.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const Waagetexte::Auflage& a = texte.auflagen[i];
        if (Leer(a.x) && Leer(a.masse))
            continue;
        if (Leer(a.x)) {
            merke(WaageFehlschlag(Waagefehler::StelleFehlt, n));
            continue;
        }
        const std::optional<double> x = ZahlAusText(a.x);
        if (!x)
            merke(WaageFehlschlag(Waagefehler::StelleKeineZahl, n, OhneRand(a.x)));
        else if (!InGrenzen(*x, kWaageGrenze))
            merke(WaageFehlschlag(Waagefehler::StelleZuWeit, n));
        if (Leer(a.masse)) {
            merke(WaageFehlschlag(Waagefehler::MasseFehlt, n));
            continue;
        }
        const std::optional<double> masse = ZahlAusText(a.masse);
        if (!masse)
            merke(WaageFehlschlag(Waagefehler::MasseKeineZahl, n, OhneRand(a.masse)));
        else if (*masse <= 0)
            merke(WaageFehlschlag(Waagefehler::MasseNichtPositiv, n));
        else if (*masse > kWaageGrenze)
            merke(WaageFehlschlag(Waagefehler::MasseZuGross, n));
        if (x && masse && InGrenzen(*x, kWaageGrenze) && *masse > 0 && *masse <= kWaageGrenze) {
            ein.auflagen.push_back({*x, *masse});
            nummer.push_back(n);
        }
    }
    if (texte.trimmBei) {
        ein.trimmBei = ZahlAusText(*texte.trimmBei);
        if (!ein.trimmBei)
            merke(WaageFehlschlag(Waagefehler::TrimmKeineZahl, 0, OhneRand(*texte.trimmBei)));
        else if (!InGrenzen(*ein.trimmBei, kWaageGrenze)) {
            merke(WaageFehlschlag(Waagefehler::TrimmZuWeit));
            ein.trimmBei.reset();
        }
    }
    if (texte.akkuMasse) {
        ein.akkuMasse = ZahlAusText(*texte.akkuMasse);
        if (!ein.akkuMasse)
            merke(WaageFehlschlag(Waagefehler::AkkuKeineZahl, 0, OhneRand(*texte.akkuMasse)));
        else if (!std::isfinite(*ein.akkuMasse)) {
            // Zu groß für double: schwerer als jedes Modell.
            merke(WaageFehlschlag(Waagefehler::AkkuSchwererAlsModell));
            ein.akkuMasse.reset();
        }
    }
    if (!erster.ok())
        return erster;
    return Pruefen(ein, nummer);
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

    const double lR = m.lR;
    const double nase = -static_cast<double>(m.NA);
    const double ende = lR - m.NA;
    if (!InGrenzen(nase, kWaageGrenze) || !InGrenzen(ende, kWaageGrenze))
        return WaageFehlschlag(Waagefehler::RumpfZuWeit);
    if (!InGrenzen(RSP, kWaageGrenze))
        return WaageFehlschlag(Waagefehler::SollZuWeit);
    // Weiter als eine Rumpflänge vom Rumpf liegt nichts, was zum Modell
    // gehört: ein Tippfehler in der Stelle. Ohne Rumpflänge (0) gibt es
    // kein Maß dafür; dann gelten nur die Grenzen oben.
    if (lR > 0) {
        const auto draussen = [&](double x) { return x < nase - lR || x > ende + lR; };
        const std::string rumpf[] = {Formatiere(lR, "####0"), Formatiere(nase, "####0"), Formatiere(ende, "####0")};
        for (std::size_t i = 0; i < ein.auflagen.size(); ++i)
            if (draussen(ein.auflagen[i].x))
                return Fehlschlag(Waagefehler::AuflageAusserRumpf,
                                  {std::to_string(i + 1), rumpf[0], rumpf[1], rumpf[2]});
        if (ein.trimmBei && draussen(*ein.trimmBei))
            return Fehlschlag(Waagefehler::TrimmAusserRumpf, {"", rumpf[0], rumpf[1], rumpf[2]});
    }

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
    if (!InGrenzen(e.abstand, kWaageGrenze))
        return WaageFehlschlag(Waagefehler::AbstandZuGross);
    for (double stab : {e.StabGewogen, e.StabGewogenZweit.value_or(0), e.StabSoll})
        if (!InGrenzen(stab, kWaageGrenzeProzent))
            return WaageFehlschlag(Waagefehler::StabZuGross);

    if (ergebnis.StabMass <= 0) {
        // Dorthin getrimmt, flöge das Modell am Neutralpunkt oder dahinter.
        e.trimmOrt = Trimmort::SollInstabil;
    } else if (std::fabs(e.abstand) < kWaageToleranzMm) {
        e.trimmOrt = Trimmort::Unnoetig;
        if (ein.akkuMasse)
            e.akkuWeg = 0.0;
    } else {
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
        if (!(e.trimmMasse <= kWaageGrenze))
            return WaageFehlschlag(Waagefehler::BleiZuSchwer);
        if (e.akkuWeg && !InGrenzen(*e.akkuWeg, kWaageGrenze))
            return WaageFehlschlag(Waagefehler::AkkuZuWeit);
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
    case Trimmort::SollInstabil:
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

    // Zuerst, was gefährlich ist: ein gewogener Schwerpunkt am Neutralpunkt
    // oder dahinter.
    std::string warnung;
    const auto mass = [sep](double prozent) { return Formatiere(prozent, "#0.0", sep) + " %"; };
    if (e.StabGewogen <= 0)
        warnung = "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am "
                  "Neutralpunkt oder dahinter (Stabilitätsmaß " + mass(e.StabGewogen) + "). ";
    else if (e.StabGewogenZweit && *e.StabGewogenZweit <= 0)
        warnung = "Wahrscheinlich ist der Flieger instabil: Nach dem Wirbelgitter liegt der gewogene "
                  "Schwerpunkt am Neutralpunkt oder dahinter (Stabilitätsmaß " + mass(*e.StabGewogenZweit) + "). ";

    if (e.trimmOrt == Trimmort::SollInstabil)
        return warnung + "Der gewünschte Schwerpunkt liegt am Neutralpunkt oder dahinter (Stabilitätsmaß "
            + mass(e.StabSoll) + "); dorthin wird nicht getrimmt. Bitte ein Stabilitätsmaß über 0 % wählen.";
    if (e.trimmOrt == Trimmort::Unnoetig)
        return warnung + "Der Schwerpunkt liegt an der gewünschten Lage; Trimmen ist nicht nötig.";

    const bool vorn = e.abstand < 0;
    std::string satz = warnung + "Der Schwerpunkt liegt " + Formatiere(std::fabs(e.abstand), "####0", sep)
        + " mm " + (vorn ? "vor" : "hinter") + " der gewünschten Lage; ";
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
