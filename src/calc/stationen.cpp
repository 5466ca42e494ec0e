#include "stationen.h"

#include "model/uebersetzung.h"
#include "model/zahlen.h"

std::string Eingabetext(double wert)
{
    return Formatiere(wert, "###0.0");
}

std::string Spaltenkopf(int spalte, int typ)
{
    if (spalte == 0)
        return Uebersetzt("Stationen", "Innen");
    if (spalte >= typ)
        return Uebersetzt("Stationen", "Außen");
    if (typ == 2)
        return Uebersetzt("Stationen", "Knick");
    return Fuelle(Uebersetzt("Stationen", "Knick %1"), {std::to_string(spalte)});
}

Station Spitze(const Flaeche& f, int typ)
{
    const float halbe = f.B / 2;
    if (typ <= 0)
        return {halbe, 0, f.tI};
    return {halbe, f.xA, f.tA};
}

Station Knick(const Flaeche& f, int knick)
{
    if (knick == 2)
        return {f.sK2, f.xK2, f.tK2};
    return {f.sK1, f.xK1, f.tK1};
}

void SetzeKnick(Flaeche& f, int knick, const Station& st)
{
    if (knick == 2) {
        f.sK2 = st.s;
        f.xK2 = st.x;
        f.tK2 = st.t;
    } else {
        f.sK1 = st.s;
        f.xK1 = st.x;
        f.tK1 = st.t;
    }
}

void Rasterstationen(const Flaeche& f, int typ, std::span<Station> spalten)
{
    const int n = static_cast<int>(spalten.size());
    spalten[0] = {0, 0, f.tI};
    for (int k = 1; k + 1 < n; ++k)
        spalten[static_cast<std::size_t>(k)] = Knick(f, k);
    SpitzeNachAussen(spalten, typ, Spitze(f, Spitzenspalte(typ, n)));
}

std::vector<Station> Schnitte(const Flaeche& f, int typ)
{
    std::vector<Station> st{{0, 0, f.tI}};
    for (int knick = 1; knick < typ && knick <= 2; ++knick)
        st.push_back(Knick(f, knick));
    st.push_back(Spitze(f, typ));
    return st;
}
