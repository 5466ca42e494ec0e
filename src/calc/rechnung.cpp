#include "calc/rechnung.h"

#include <cmath>

#include "calc/stationen.h"
#include "calc/wirbelgittertexte.h"

namespace {

// Hält fest, was die Rechnung meldet, statt es zu zeigen.
class Mitschrift : public Melder {
public:
    explicit Mitschrift(Rechenmeldungen& m) : m_(m) {}
    void Piep() override { ++m_.piepser; }
    void Text1(const std::string& meldung) override
    {
        m_.text1 = meldung;
        m_.meldung1.reset();
    }
    void Melden1(const Meldetext& meldung) override
    {
        m_.text1 = meldung.text();
        m_.meldung1 = meldung;
    }
    void Text2(const std::string& meldung) override { m_.text2 = meldung; }

private:
    Rechenmeldungen& m_;
};

std::optional<double> Endlich(double wert)
{
    return std::isfinite(wert) ? std::optional<double>(wert) : std::nullopt;
}

}  // namespace

std::string Rechnung::abbruchmeldung() const
{
    if (vollstaendig() || !meldungen.text1)
        return {};
    const std::string& t = *meldungen.text1;
    const auto a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') + 1 - a);
}

std::optional<double> Rechnung::xNZweit() const
{
    return gitter && gitter->ok ? std::optional<double>(gitter->xN) : std::nullopt;
}

std::optional<double> MACLage(const Flaeche& f, int typ)
{
    const std::vector<Station> schnitte = Schnitte(f, typ);
    double flaeche = 0, moment = 0;
    for (std::size_t i = 1; i < schnitte.size(); ++i) {
        const double s0 = schnitte[i - 1].s, s1 = schnitte[i].s;
        const double c0 = schnitte[i - 1].t, c1 = schnitte[i].t;
        const double h = s1 - s0;
        flaeche += h * (c0 + c1) / 2;
        moment += h / 6 * (c0 * (2 * s0 + s1) + c1 * (s0 + 2 * s1));
    }
    if (flaeche == 0)
        return std::nullopt;
    return Endlich(moment / flaeche);
}

Kenngroessen KenngroessenVon(const Modell& m, const Ergebnis& e, const WirbelgitterErgebnis* gitter,
                             const Waageergebnis* waage)
{
    Kenngroessen k;
    if (e.erreicht == Ergebnis::Stufe::Keine)
        return k;
    const double tMAC = m.TF.te;
    const double xMAC = m.TF.xe;
    k.tMAC = tMAC;
    k.xMAC = xMAC;
    k.sMAC = MACLage(m.TF, m.TF.Typ);
    const bool leitwerk = !e.ohneLeitwerk && e.erreicht != Ergebnis::Stufe::Fluegel;
    if (leitwerk) {
        k.tMACH = m.HLW.te;
        k.xMACH = m.HLW.xe;
        k.sMACH = MACLage(m.HLW, m.HLW.Typ);
    }
    if (e.ende != Ergebnis::Ende::Vollstaendig)
        return k;
    // In % der MAC ab ihrer Vorderkante.
    auto prozent = [&](double x) { return Endlich(100 * (x - xMAC) / tMAC); };
    k.xSProzMAC = prozent(m.RSP);
    k.xSVornProzMAC = prozent(e.xSVorn);
    k.xSHintenProzMAC = prozent(e.xSHinten);
    k.xNProz = Endlich(e.xNProz);
    if (leitwerk) {
        const double lH = (static_cast<double>(m.RH) + m.HLW.xe + m.HLW.te / 4.0) - (xMAC + tMAC / 4);
        k.lH = Endlich(lH);
        k.VH = Endlich(static_cast<double>(m.HLW.F) * lH / (static_cast<double>(m.TF.F) * tMAC));
    }
    if (waage && waage->ok())
        k.xSGewogenProzMAC = prozent(waage->xS);
    if (gitter && gitter->ok)
        k.xNZweitProzMAC = prozent(gitter->xN);
    return k;
}

Rechnung Rechne(const Modell& modell, std::string_view textStabopt, std::optional<double> hlwHoehe)
{
    Rechnung r;
    r.modell = modell;
    Mitschrift melder(r.meldungen);
    r.ergebnis = Berechne(r.modell, textStabopt, melder);
    if (hlwHoehe) {
        r.hlwHoehe = hlwHoehe;
        r.gitter = WirbelgitterNachRechnung(r.modell, r.ergebnis, *hlwHoehe);
    }
    r.kenngroessen = KenngroessenVon(r.modell, r.ergebnis, r.gitter ? &*r.gitter : nullptr, nullptr);
    return r;
}

void Melden(const Rechenmeldungen& meldungen, Melder& melder)
{
    for (int i = 0; i < meldungen.piepser; ++i)
        melder.Piep();
    if (meldungen.meldung1)
        melder.Melden1(*meldungen.meldung1);
    else if (meldungen.text1)
        melder.Text1(*meldungen.text1);
    if (meldungen.text2)
        melder.Text2(*meldungen.text2);
}

void Wiegen(Rechnung& r, const Waageeingabe& eingabe)
{
    r.waageEingabe = eingabe;
    r.waage = Wiege(r.modell, r.ergebnis, eingabe, r.xNZweit());
    r.kenngroessen = KenngroessenVon(r.modell, r.ergebnis, r.gitter ? &*r.gitter : nullptr, &*r.waage);
}

void Wiegen(Rechnung& r, const Waagetexte& texte)
{
    Waageeingabe eingabe;
    if (Waageergebnis gelesen = WaagetexteLesen(texte, eingabe); !gelesen.ok()) {
        // Eine frühere Wägung gilt nicht mehr, auch nicht ihre Kenngröße.
        r.waageEingabe = std::move(eingabe);
        r.waage = std::move(gelesen);
        r.kenngroessen = KenngroessenVon(r.modell, r.ergebnis, r.gitter ? &*r.gitter : nullptr, nullptr);
        return;
    }
    Wiegen(r, eingabe);
}
