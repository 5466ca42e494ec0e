#include "modellschritte.h"

#include "calc/stationen.h"

void TFMaskeModell(Modell& m, std::int16_t typ)
{
    m.TypTF = typ;
    m.TF.Typ = typ;
    const float halbe = m.TF.B / 2;
    if (m.TF.sK1 == 0)
        m.TF.sK1 = halbe;
    if (m.TF.sK2 == 0)
        m.TF.sK2 = halbe;
    if (typ == 0)
        m.TF.xI = 0;
}

void HLWMaskeModell(Modell& m, std::int16_t typ)
{
    m.TypHLW = typ;
    m.HLW.Typ = typ;
    if (m.HLW.sK1 == 0)
        m.HLW.sK1 = m.HLW.B / 2;
    if (typ == 0)
        m.HLW.xI = 0;
}

namespace {

// Geladen wird mindestens ein Einfachtrapez: die Spitze ist nie die des Rechtecks.
template <std::size_t N>
void UnbenutzteKnickeAnDieSpitze(Flaeche& f, int typ)
{
    constexpr int hoechste = static_cast<int>(N) - 1;
    std::array<Station, N> spalten;
    Rasterstationen(f, hoechste, spalten);
    SpitzeNachAussen(std::span(spalten), std::max(typ, 1), Spitze(f, hoechste));
    for (int k = 1; k < hoechste; ++k)
        SetzeKnick(f, k, spalten[static_cast<std::size_t>(k)]);
}

}  // namespace

void KnickeAnDieSpitze(Modell& m)
{
    UnbenutzteKnickeAnDieSpitze<kSpaltenTF>(m.TF, m.DateiTypTF);
    UnbenutzteKnickeAnDieSpitze<kSpaltenHLW>(m.HLW, m.DateiTypHLW);
}

void ErgebnisseLoeschenModell(Modell& m)
{
    for (Flaeche* f : {&m.TF, &m.HLW}) {
        f->F = 0;
        f->be = 0;
        f->te = 0;
        f->xe = 0;
        f->la = 0;
        f->ca = 0;
        f->xN = 0;
    }
    m.GzuF = 0;
}
