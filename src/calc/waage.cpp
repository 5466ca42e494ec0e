#include "waage.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "model/uebersetzung.h"
#include "model/zahlen.h"

namespace {

// Wovon die Zahlen ab %4 einer Meldung sprechen und welche Einheit %3 nennt.
enum class Groesse { Keine, Laenge, Masse };
enum class Rundung { Naechste, Hoechstens, Mindestens };

struct Vorlage {
    const char* text;
    Groesse groesse = Groesse::Keine;
    std::vector<double> grenzen{};  // feste Zahlen ab %4, in mm oder p
    Rundung rundung = Rundung::Hoechstens;  // der Grenzen
};

// %1 die Nummer der Auflage, %2 der getippte Text, %3 die Einheit, ab %4
// die Zahlen in dieser Einheit.
Vorlage Meldung(Waagefehler f)
{
    constexpr double g = kWaageGrenze;
    switch (f) {
    case Waagefehler::Keiner:
        break;
    case Waagefehler::KeineRechnung:
        return {QT_TRANSLATE_NOOP("Waage", "Es liegt noch keine vollständige Rechnung vor; bitte zuerst rechnen "
                                           "(„Weiter mit Berechnung“).")};
    case Waagefehler::ZuWenigAuflagen:
        return {QT_TRANSLATE_NOOP("Waage", "Zum Wiegen braucht es mindestens zwei Auflagen.")};
    case Waagefehler::KeineZahl:
        return {QT_TRANSLATE_NOOP("Waage", "Eine Eingabe ist keine endliche Zahl.")};
    case Waagefehler::StelleKeineZahl:
        return {QT_TRANSLATE_NOOP("Waage", "Die Stelle x von Auflage %1 muss eine Zahl in %3 sein, nicht „%2“."),
                Groesse::Laenge};
    case Waagefehler::MasseKeineZahl:
        return {QT_TRANSLATE_NOOP("Waage", "Die Masse auf Auflage %1 muss eine Zahl in %3 sein, nicht „%2“."),
                Groesse::Masse};
    case Waagefehler::TrimmKeineZahl:
        return {QT_TRANSLATE_NOOP("Waage", "Die Stelle für das Trimmblei muss eine Zahl in %3 sein, nicht „%2“."),
                Groesse::Laenge};
    case Waagefehler::AkkuKeineZahl:
        return {QT_TRANSLATE_NOOP("Waage", "Die Masse des Akkus muss eine Zahl in %3 sein, nicht „%2“."),
                Groesse::Masse};
    case Waagefehler::StelleFehlt:
        return {QT_TRANSLATE_NOOP("Waage", "Bei Auflage %1 fehlt die Stelle x in %3."), Groesse::Laenge};
    case Waagefehler::MasseFehlt:
        return {QT_TRANSLATE_NOOP("Waage", "Bei Auflage %1 fehlt die Masse in %3."), Groesse::Masse};
    case Waagefehler::StelleZuWeit:
        return {QT_TRANSLATE_NOOP("Waage", "Die Stelle x von Auflage %1 muss zwischen %4 und %5 %3 liegen."),
                Groesse::Laenge, {-g, g}};
    case Waagefehler::TrimmZuWeit:
        return {QT_TRANSLATE_NOOP("Waage", "Die Stelle für das Trimmblei muss zwischen %4 und %5 %3 liegen."),
                Groesse::Laenge, {-g, g}};
    case Waagefehler::MasseNichtPositiv:
        return {QT_TRANSLATE_NOOP("Waage", "Die Masse auf Auflage %1 muss größer als 0 %3 sein."), Groesse::Masse};
    case Waagefehler::MasseZuGross:
        return {QT_TRANSLATE_NOOP("Waage", "Die Masse auf Auflage %1 darf höchstens %4 %3 sein."), Groesse::Masse,
                {g}};
    case Waagefehler::GleicheStelle:
        return {QT_TRANSLATE_NOOP("Waage", "Alle Auflagen liegen an derselben Stelle; so lässt sich der Schwerpunkt "
                                           "nicht bestimmen.")};
    case Waagefehler::GesamtmasseZuKlein:
        return {QT_TRANSLATE_NOOP("Waage", "Die Gesamtmasse muss mindestens %4 %3 sein."), Groesse::Masse,
                {kWaageMindestmasse}, Rundung::Mindestens};
    case Waagefehler::GesamtmasseZuGross:
        return {QT_TRANSLATE_NOOP("Waage", "Die Gesamtmasse darf höchstens %4 %3 sein."), Groesse::Masse, {g}};
    case Waagefehler::AkkuNichtPositiv:
        return {QT_TRANSLATE_NOOP("Waage", "Die Masse des Akkus muss größer als 0 %3 sein."), Groesse::Masse};
    case Waagefehler::AkkuSchwererAlsModell:
        return {QT_TRANSLATE_NOOP("Waage", "Der Akku kann nicht schwerer sein als das ganze Modell.")};
    case Waagefehler::RumpfZuWeit:
        return {QT_TRANSLATE_NOOP("Waage", "Nase und Rumpfende müssen zwischen %4 und %5 %3 liegen; bitte die "
                                           "Rumpfmaße prüfen."),
                Groesse::Laenge, {-g, g}};
    case Waagefehler::SollZuWeit:
        return {QT_TRANSLATE_NOOP("Waage", "Der gewünschte Schwerpunkt muss zwischen %4 und %5 %3 liegen; bitte "
                                           "Geometrie und Stabilitätsmaß prüfen."),
                Groesse::Laenge, {-g, g}};
    case Waagefehler::AuflageAusserRumpf:
        return {QT_TRANSLATE_NOOP("Waage", "Auflage %1 liegt mehr als eine Rumpflänge (%4 %3) außerhalb des Rumpfs "
                                           "von x = %5 bis %6 %3."),
                Groesse::Laenge};
    case Waagefehler::TrimmAusserRumpf:
        return {QT_TRANSLATE_NOOP("Waage", "Die Stelle für das Trimmblei liegt mehr als eine Rumpflänge (%4 %3) "
                                           "außerhalb des Rumpfs von x = %5 bis %6 %3."),
                Groesse::Laenge};
    case Waagefehler::AbstandZuGross:
        return {QT_TRANSLATE_NOOP("Waage", "Der gewogene Schwerpunkt liegt mehr als %4 %3 von der gewünschten Lage "
                                           "entfernt."),
                Groesse::Laenge, {g}};
    case Waagefehler::StabZuGross:
        return {QT_TRANSLATE_NOOP("Waage", "Ein Stabilitätsmaß läge über 100000 % oder unter -100000 %; bitte die "
                                           "Stellen der Auflagen und die Geometrie prüfen.")};
    case Waagefehler::TrimmAmSoll:
        return {QT_TRANSLATE_NOOP("Waage", "Blei genau an der gewünschten Schwerpunktlage verschiebt den Schwerpunkt "
                                           "nicht; bitte eine andere Trimmstelle wählen.")};
    case Waagefehler::BleiZuSchwer:
        return {QT_TRANSLATE_NOOP("Waage", "Das Trimmblei wöge mehr als %4 %3; bitte eine Trimmstelle weiter weg von "
                                           "der gewünschten Lage wählen."),
                Groesse::Masse, {g}};
    case Waagefehler::AkkuZuWeit:
        return {QT_TRANSLATE_NOOP("Waage", "Der Akku müsste mehr als %4 %3 weit verschoben werden; zum Trimmen ist er "
                                           "zu leicht."),
                Groesse::Laenge, {g}};
    case Waagefehler::ZuGross:
        return {QT_TRANSLATE_NOOP("Waage", "Die Zahlen sind zu groß für die Rechnung.")};
    }
    return {""};
}

// Eine Zahl einer Meldung in der Einheit des Benutzers, mit den Stellen der
// Felder; was dabei zu 0 würde (1 p sind 0,035 oz), mit drei Stellen. Eine
// Grenze wird zur zulässigen Seite gerundet, damit die genannte Zahl selbst
// angenommen wird: höchstens 35273,9 oz, nicht 35274,0.
std::string Meldungszahl(double wert, Groesse groesse, const Waageanzeige& a, Rundung rundung)
{
    const bool masse = groesse == Groesse::Masse;
    const double gezeigt = masse ? MasseZeigen(wert, a.system) : LaengeZeigen(wert, a.system);
    std::string muster = masse ? MassenMuster("####0", a.system) : LaengenMuster("####0", a.system);
    if (wert != 0 && ZahlAusText(Formatiere(gezeigt, muster)) == 0.0)
        muster = "#0.000";
    const auto punkt = muster.find('.');
    const double faktor = std::pow(10.0, punkt == std::string::npos ? 0 : double(muster.size() - punkt - 1));
    double z = gezeigt;
    if (rundung == Rundung::Hoechstens)
        z = std::trunc(gezeigt * faktor) / faktor;
    else if (rundung == Rundung::Mindestens)
        z = std::copysign(std::ceil(std::fabs(gezeigt) * faktor), gezeigt) / faktor;
    return Formatiere(z, muster, a.dezimalzeichen);
}

Waageergebnis Fehlschlag(Waagefehler f, const Waageanzeige& a, int auflage, std::string_view text,
                         std::initializer_list<double> weitere = {})
{
    const Vorlage v = Meldung(f);
    const Masssystemdaten& d = DatenDes(a.system);
    std::vector<std::string> zahlen;
    for (double z : v.grenzen)
        zahlen.push_back(Meldungszahl(z, v.groesse, a, v.rundung));
    for (double z : weitere)
        zahlen.push_back(Meldungszahl(z, v.groesse, a, Rundung::Naechste));
    zahlen.resize(3);
    const char* einheit = v.groesse == Groesse::Masse ? d.masse : v.groesse == Groesse::Laenge ? d.laenge : "";
    Waageergebnis e;
    e.fehler = f;
    e.meldung = Fuelle(Uebersetzt("Waage", v.text),
                       {std::to_string(auflage), text, einheit, zahlen[0], zahlen[1], zahlen[2]});
    return e;
}

bool InGrenzen(double wert, double grenze) { return std::fabs(wert) <= grenze; }

// Die Nummer der i-ten Auflage in den Meldungen: die ihrer Zeile, wenn
// eine leere davor nicht mitzählt.
int Nummer(const Waageeingabe& ein, std::size_t i)
{
    return i < ein.nummern.size() ? ein.nummern[i] : static_cast<int>(i) + 1;
}

// Die Prüfungen einer Eingabe.
Waageergebnis Pruefen(const Waageeingabe& ein)
{
    const auto fehler = [&ein](Waagefehler f, int auflage = 0) { return Fehlschlag(f, ein.anzeige, auflage, {}); };
    if (ein.auflagen.size() < 2)
        return fehler(Waagefehler::ZuWenigAuflagen);

    bool endlich = (!ein.trimmBei || std::isfinite(*ein.trimmBei))
        && (!ein.akkuMasse || std::isfinite(*ein.akkuMasse));
    for (const Auflage& a : ein.auflagen)
        endlich = endlich && std::isfinite(a.x) && std::isfinite(a.masse);
    if (!endlich)
        return fehler(Waagefehler::KeineZahl);

    for (std::size_t i = 0; i < ein.auflagen.size(); ++i) {
        const Auflage& a = ein.auflagen[i];
        if (!InGrenzen(a.x, kWaageGrenze))
            return fehler(Waagefehler::StelleZuWeit, Nummer(ein, i));
        if (a.masse <= 0)
            return fehler(Waagefehler::MasseNichtPositiv, Nummer(ein, i));
        if (a.masse > kWaageGrenze)
            return fehler(Waagefehler::MasseZuGross, Nummer(ein, i));
    }
    if (ein.trimmBei && !InGrenzen(*ein.trimmBei, kWaageGrenze))
        return fehler(Waagefehler::TrimmZuWeit);
    bool eineStelle = true;
    for (const Auflage& a : ein.auflagen)
        eineStelle = eineStelle && a.x == ein.auflagen.front().x;
    if (eineStelle)
        return fehler(Waagefehler::GleicheStelle);

    Waageergebnis e;
    for (const Auflage& a : ein.auflagen)
        e.masse += a.masse;
    if (e.masse < kWaageMindestmasse)
        return fehler(Waagefehler::GesamtmasseZuKlein);
    if (e.masse > kWaageGrenze)
        return fehler(Waagefehler::GesamtmasseZuGross);
    if (ein.akkuMasse && *ein.akkuMasse <= 0)
        return fehler(Waagefehler::AkkuNichtPositiv);
    if (ein.akkuMasse && *ein.akkuMasse > e.masse)
        return fehler(Waagefehler::AkkuSchwererAlsModell);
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

Waageergebnis WaageFehlschlag(Waagefehler f, int auflage, std::string_view text, const Waageanzeige& anzeige)
{
    return Fehlschlag(f, anzeige, auflage, text);
}

Waageergebnis WaageeingabePruefen(const Waageeingabe& ein)
{
    return Pruefen(ein);
}

Waageergebnis WaagetexteLesen(const Waagetexte& texte, Waageeingabe& ein)
{
    ein = {};
    const Waageanzeige& anzeige = texte.anzeige;
    ein.anzeige = anzeige;
    const auto fehler = [&anzeige](Waagefehler f, int auflage = 0, std::string_view text = {}) {
        return Fehlschlag(f, anzeige, auflage, text);
    };
    // Getippt in der Einheit der Anzeige, geprüft und gerechnet in mm und p.
    const auto laenge = [&anzeige](std::string_view text) {
        const std::optional<double> z = ZahlAusText(text);
        return z ? std::optional<double>(LaengeLesen(*z, anzeige.system)) : std::nullopt;
    };
    const auto masse = [&anzeige](std::string_view text) {
        const std::optional<double> z = ZahlAusText(text);
        return z ? std::optional<double>(MasseLesen(*z, anzeige.system)) : std::nullopt;
    };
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
            merke(fehler(Waagefehler::StelleFehlt, n));
            continue;
        }
        const std::optional<double> x = laenge(a.x);
        if (!x)
            merke(fehler(Waagefehler::StelleKeineZahl, n, OhneRand(a.x)));
        else if (!InGrenzen(*x, kWaageGrenze))
            merke(fehler(Waagefehler::StelleZuWeit, n));
        if (Leer(a.masse)) {
            merke(fehler(Waagefehler::MasseFehlt, n));
            continue;
        }
        const std::optional<double> m = masse(a.masse);
        if (!m)
            merke(fehler(Waagefehler::MasseKeineZahl, n, OhneRand(a.masse)));
        else if (*m <= 0)
            merke(fehler(Waagefehler::MasseNichtPositiv, n));
        else if (*m > kWaageGrenze)
            merke(fehler(Waagefehler::MasseZuGross, n));
        if (x && m && InGrenzen(*x, kWaageGrenze) && *m > 0 && *m <= kWaageGrenze) {
            ein.auflagen.push_back({*x, *m});
            ein.nummern.push_back(n);
        }
    }
    if (texte.trimmBei) {
        ein.trimmBei = laenge(*texte.trimmBei);
        if (!ein.trimmBei)
            merke(fehler(Waagefehler::TrimmKeineZahl, 0, OhneRand(*texte.trimmBei)));
        else if (!InGrenzen(*ein.trimmBei, kWaageGrenze)) {
            merke(fehler(Waagefehler::TrimmZuWeit));
            ein.trimmBei.reset();
        }
    }
    if (texte.akkuMasse) {
        ein.akkuMasse = masse(*texte.akkuMasse);
        if (!ein.akkuMasse)
            merke(fehler(Waagefehler::AkkuKeineZahl, 0, OhneRand(*texte.akkuMasse)));
        else if (!std::isfinite(*ein.akkuMasse)) {
            // Zu groß für double: schwerer als jedes Modell.
            merke(fehler(Waagefehler::AkkuSchwererAlsModell));
            ein.akkuMasse.reset();
        }
    }
    if (!erster.ok())
        return erster;
    return Pruefen(ein);
}

Waageergebnis Wiege(const Modell& m, const Ergebnis& ergebnis, const Waageeingabe& ein,
                    std::optional<double> xNZweit)
{
    const auto fehler = [&ein](Waagefehler f) { return Fehlschlag(f, ein.anzeige, 0, {}); };
    const double te = m.TF.te;
    const double RSP = m.RSP;
    if (ergebnis.ende != Ergebnis::Ende::Vollstaendig || te == 0)
        return fehler(Waagefehler::KeineRechnung);
    if (!std::isfinite(ergebnis.xNGes) || !std::isfinite(RSP) || (xNZweit && !std::isfinite(*xNZweit)))
        return fehler(Waagefehler::KeineZahl);
    Waageergebnis e = WaageeingabePruefen(ein);
    if (!e.ok())
        return e;

    const double lR = m.lR;
    const double nase = -static_cast<double>(m.NA);
    const double ende = lR - m.NA;
    if (!InGrenzen(nase, kWaageGrenze) || !InGrenzen(ende, kWaageGrenze))
        return fehler(Waagefehler::RumpfZuWeit);
    if (!InGrenzen(RSP, kWaageGrenze))
        return fehler(Waagefehler::SollZuWeit);
    // Weiter als eine Rumpflänge vom Rumpf liegt nichts, was zum Modell
    // gehört: ein Tippfehler in der Stelle. Ohne Rumpflänge (0) gibt es
    // kein Maß dafür; dann gelten nur die Grenzen oben.
    if (lR > 0) {
        const auto draussen = [&](double x) { return x < nase - lR || x > ende + lR; };
        for (std::size_t i = 0; i < ein.auflagen.size(); ++i)
            if (draussen(ein.auflagen[i].x))
                return Fehlschlag(Waagefehler::AuflageAusserRumpf, ein.anzeige, Nummer(ein, i), {},
                                  {lR, nase, ende});
        if (ein.trimmBei && draussen(*ein.trimmBei))
            return Fehlschlag(Waagefehler::TrimmAusserRumpf, ein.anzeige, 0, {}, {lR, nase, ende});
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
        return fehler(Waagefehler::AbstandZuGross);
    for (double stab : {e.StabGewogen, e.StabGewogenZweit.value_or(0), e.StabSoll})
        if (!InGrenzen(stab, kWaageGrenzeProzent))
            return fehler(Waagefehler::StabZuGross);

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
            return fehler(Waagefehler::TrimmAmSoll);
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
            return fehler(Waagefehler::BleiZuSchwer);
        if (e.akkuWeg && !InGrenzen(*e.akkuWeg, kWaageGrenze))
            return fehler(Waagefehler::AkkuZuWeit);
    }

    for (double w : {e.masse, e.xS, e.StabGewogen, e.StabGewogenZweit.value_or(0), e.abstand,
                     e.trimmMasse, e.trimmBei.value_or(0), e.akkuWeg.value_or(0)})
        if (!std::isfinite(w))
            return fehler(Waagefehler::ZuGross);
    return e;
}

namespace {

// Ganze p (Unzen mit einer Stelle); leichtes Blei mit einer Stelle mehr,
// damit es nicht zu 0 wird. Ohne Einheit: die nennt der Satz.
std::string Masse(double p, char sep, Masssystem system)
{
    const int stellen = std::max(DatenDes(system).masseStellen, 0);
    const double gezeigt = MasseZeigen(p, system);
    const double leicht = std::pow(10.0, 1 - stellen) - 0.5 * std::pow(10.0, -stellen - 1);
    const std::string muster = gezeigt < leicht ? "#0." + std::string(std::size_t(stellen + 1), '0')
                                                : MassenMuster("####0", system);
    return Formatiere(gezeigt, muster, sep);
}

// Was der Rat vorschlägt. Beim Verwerfen ist die neue Stelle immer das
// andere Rumpfende: zu weit vorn das Rumpfende, zu weit hinten die Nase.
enum class Rat { Nase, Rumpfende, Stelle, StelleVerworfen, EndeVerworfen, Unmoeglich };

// Jeder Rat ein ganzer Satz, damit eine Übersetzung die Wörter ordnen kann.
// %1 der Abstand, %2 die Längeneinheit, %3 das Blei, %4 die Masseneinheit,
// %5 die Stelle des Bleis, %6 der Akku, %7 sein Weg, %8 die verworfene
// Stelle. Der Akku wandert immer gegen den Abstand: zu weit vorn nach hinten.
struct Ratsatz {
    bool vor;
    Rat rat;
    bool akku;
    const char* text;
};

constexpr Ratsatz kRatsaetze[] = {
    {true, Rat::Nase, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei an der Nase.")},
    {true, Rat::Nase, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei an der Nase oder "
                                "den Akku (%6 %4) %7 %2 nach hinten.")},
    {true, Rat::Rumpfende, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei am Rumpfende.")},
    {true, Rat::Rumpfende, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei am Rumpfende oder "
                                "den Akku (%6 %4) %7 %2 nach hinten.")},
    {true, Rat::Stelle, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei bei x = %5 %2.")},
    {true, Rat::Stelle, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; %3 %4 Blei bei x = %5 %2 "
                                "oder den Akku (%6 %4) %7 %2 nach hinten.")},
    {true, Rat::StelleVerworfen, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei bei x = %8 %2 hilft "
                                "nicht, %3 %4 Blei am Rumpfende.")},
    {true, Rat::StelleVerworfen, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei bei x = %8 %2 hilft "
                                "nicht, %3 %4 Blei am Rumpfende oder den Akku (%6 %4) %7 %2 nach hinten.")},
    {true, Rat::EndeVerworfen, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei an der Nase hilft nicht, "
                                "%3 %4 Blei am Rumpfende.")},
    {true, Rat::EndeVerworfen, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei an der Nase hilft nicht, "
                                "%3 %4 Blei am Rumpfende oder den Akku (%6 %4) %7 %2 nach hinten.")},
    {true, Rat::Unmoeglich, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei hilft nicht, weil das "
                                "Rumpfende nicht hinter der gewünschten Lage liegt.")},
    {true, Rat::Unmoeglich, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 vor der gewünschten Lage; Blei hilft nicht, weil das "
                                "Rumpfende nicht hinter der gewünschten Lage liegt; den Akku (%6 %4) %7 %2 nach "
                                "hinten.")},
    {false, Rat::Nase, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei an der Nase.")},
    {false, Rat::Nase, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei an der Nase "
                                "oder den Akku (%6 %4) %7 %2 nach vorn.")},
    {false, Rat::Rumpfende, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei am Rumpfende.")},
    {false, Rat::Rumpfende, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei am Rumpfende "
                                "oder den Akku (%6 %4) %7 %2 nach vorn.")},
    {false, Rat::Stelle, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei bei x = %5 %2.")},
    {false, Rat::Stelle, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; %3 %4 Blei bei x = %5 %2 "
                                "oder den Akku (%6 %4) %7 %2 nach vorn.")},
    {false, Rat::StelleVerworfen, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei bei x = %8 %2 hilft "
                                "nicht, %3 %4 Blei an der Nase.")},
    {false, Rat::StelleVerworfen, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei bei x = %8 %2 hilft "
                                "nicht, %3 %4 Blei an der Nase oder den Akku (%6 %4) %7 %2 nach vorn.")},
    {false, Rat::EndeVerworfen, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei am Rumpfende hilft "
                                "nicht, %3 %4 Blei an der Nase.")},
    {false, Rat::EndeVerworfen, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei am Rumpfende hilft "
                                "nicht, %3 %4 Blei an der Nase oder den Akku (%6 %4) %7 %2 nach vorn.")},
    {false, Rat::Unmoeglich, false,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei hilft nicht, weil die "
                                "Nase nicht vor der gewünschten Lage liegt.")},
    {false, Rat::Unmoeglich, true,
     QT_TRANSLATE_NOOP("Waage", "Der Schwerpunkt liegt %1 %2 hinter der gewünschten Lage; Blei hilft nicht, weil die "
                                "Nase nicht vor der gewünschten Lage liegt; den Akku (%6 %4) %7 %2 nach vorn.")},
};

Rat RatDes(const Waageergebnis& e)
{
    if (e.trimmOrt == Trimmort::Unmoeglich)
        return Rat::Unmoeglich;
    if (e.verworfenBei)
        return e.verworfenOrt == Trimmort::Gewaehlt ? Rat::StelleVerworfen : Rat::EndeVerworfen;
    return e.trimmOrt == Trimmort::Nase ? Rat::Nase : e.trimmOrt == Trimmort::Rumpfende ? Rat::Rumpfende : Rat::Stelle;
}

const char* Ratvorlage(bool vor, Rat rat, bool akku)
{
    for (const Ratsatz& r : kRatsaetze)
        if (r.vor == vor && r.rat == rat && r.akku == akku)
            return r.text;
    return "";  // nicht erreichbar: die Tafel hat jeden Fall
}

}  // namespace

std::string Waagesatz(const Waageergebnis& e, char sep, Masssystem system)
{
    if (!e.ok())
        return e.meldung;

    // Zuerst, was gefährlich ist: ein gewogener Schwerpunkt am Neutralpunkt
    // oder dahinter.
    const auto mass = [sep](double prozent) { return Formatiere(prozent, "#0.0", sep); };
    const auto laenge = [sep, system](double mm) { return LaengeText(mm, system, "####0", sep); };
    std::string warnung;
    if (e.StabGewogen <= 0)
        warnung = Fuelle(Uebersetzt("Waage", "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt "
                                             "am Neutralpunkt oder dahinter (Stabilitätsmaß %1 %)."),
                         {mass(e.StabGewogen)}) + " ";
    else if (e.StabGewogenZweit && *e.StabGewogenZweit <= 0)
        warnung = Fuelle(Uebersetzt("Waage", "Wahrscheinlich ist der Flieger instabil: Nach dem Wirbelgitter liegt der "
                                             "gewogene Schwerpunkt am Neutralpunkt oder dahinter (Stabilitätsmaß %1 %)."),
                         {mass(*e.StabGewogenZweit)}) + " ";

    if (e.trimmOrt == Trimmort::SollInstabil)
        return warnung + Fuelle(Uebersetzt("Waage", "Der gewünschte Schwerpunkt liegt am Neutralpunkt oder dahinter "
                                                    "(Stabilitätsmaß %1 %); dorthin wird nicht getrimmt. Bitte ein "
                                                    "Stabilitätsmaß über 0 % wählen."),
                                {mass(e.StabSoll)});
    if (e.trimmOrt == Trimmort::Unnoetig)
        return warnung + Uebersetzt("Waage", "Der Schwerpunkt liegt an der gewünschten Lage; Trimmen ist nicht nötig.");

    const bool akku = e.akkuWeg && e.akkuMasse;
    const std::string leer;
    const Masssystemdaten& d = DatenDes(system);
    return warnung
        + Fuelle(Uebersetzt("Waage", Ratvorlage(e.abstand < 0, RatDes(e), akku)),
                 {laenge(std::fabs(e.abstand)), d.laenge, Masse(e.trimmMasse, sep, system), d.masse,
                  e.trimmBei ? laenge(*e.trimmBei) : leer, akku ? Masse(*e.akkuMasse, sep, system) : leer,
                  akku ? laenge(std::fabs(*e.akkuWeg)) : leer, e.verworfenBei ? laenge(*e.verworfenBei) : leer});
}
