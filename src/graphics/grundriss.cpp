#include "graphics/grundriss.h"

#include "calc/stationen.h"
#include "graphics/kenngroessenmarken.h"
#include "model/zahlen.h"

#include <cmath>

namespace {

double Zahlwert(const QString& text) { return Wert(text.toStdString()); }

QString Feld(double wert) { return QString::fromStdString(Eingabetext(wert)); }

void FlaecheZeichnen(Leinwand& lw, const Flaechenpunkte& f, double spiegel) {
    auto s = [spiegel](QPointF p) { return QPointF(p.x(), spiegel * p.y()); };
    const QColor text = lw.textfarbe();
    const auto umriss = f.umriss();
    lw.punkt(s(umriss.front()), text);
    for (std::size_t i = 1; i < umriss.size(); ++i) lw.linieNach(s(umriss[i]), text);
    for (const QLineF& sehne : f.knicksehnen())
        lw.linie(s(sehne.p1()), s(sehne.p2()), Farben::Grautext);
}

}  // namespace

namespace {

// Die Wurzel zeigt "0" für Lage und Pfeilung, wie nach dem Füllen.
template <std::size_t N>
void Spaltentexte(const Flaeche& f, int typ, std::array<QString, N>& s, std::array<QString, N>& x,
                  std::array<QString, N>& t) {
    std::array<Station, N> st;
    Rasterstationen(f, typ, st);
    for (std::size_t i = 0; i < N; ++i) {
        s[i] = i == 0 ? QStringLiteral("0") : Feld(st[i].s);
        x[i] = i == 0 ? QStringLiteral("0") : Feld(st[i].x);
        t[i] = Feld(st[i].t);
    }
}

}  // namespace

std::array<QPointF, 9> Flaechenpunkte::umriss() const {
    return {P[0], P[1], P[2], P[3], T[3], T[2], T[1], T[0], P[0]};
}

std::vector<QLineF> Flaechenpunkte::knicksehnen() const {
    std::vector<QLineF> sehnen;
    if (typ > 2) sehnen.emplace_back(P[2], T[2]);
    if (typ > 1) sehnen.emplace_back(P[1], T[1]);
    return sehnen;
}

namespace {

// Die Stationen 1 bis N−1 aus den Feldern; hat die Fläche weniger als vier,
// fallen die übrigen Punkte auf die Vorderkante der letzten.
template <std::size_t N>
Flaechenpunkte Punkte(const std::array<QString, N>& s, const std::array<QString, N>& x,
                      const std::array<QString, N>& t, int typ, QPointF wurzel) {
    Flaechenpunkte f;
    f.typ = typ;
    f.P[0] = wurzel;
    for (std::size_t j = 1; j < N; ++j) {
        f.P[j] = wurzel + QPointF(Zahlwert(x[j]), Zahlwert(s[j]));
        f.T[j] = {f.P[j].x() + Zahlwert(t[j]), f.P[j].y()};
    }
    for (std::size_t j = N; j < f.P.size(); ++j) f.P[j] = f.T[j] = f.P[N - 1];
    f.T[0] = {wurzel.x() + Zahlwert(t[0]), wurzel.y()};
    return f;
}

}  // namespace

Flaechenpunkte TragfluegelPunkte(const GrundrissTexte& texte, int typ, QPointF wurzel) {
    return Punkte(texte.s, texte.x, texte.t, typ, wurzel);
}

Flaechenpunkte LeitwerkPunkte(const GrundrissTexte& texte, int typ, QPointF wurzel) {
    return Punkte(texte.sH, texte.xH, texte.tH, typ, wurzel);
}

Rumpflinien Rumpf(const Modell& m, QPointF wurzel) {
    const double NA = m.NA, RSP = m.RSP, lR = m.lR, Dmax = m.Dmax;
    Rumpflinien r;
    // Eine Rumpfbreite von 0 oder darunter hat keine Nase; die Seiten liegen
    // dann auf der Achse.
    const bool breit = Dmax > 0;
    r.halbeBreite = breit ? Dmax / 2 : 0.0;
    r.nase = NA != 0 && breit;
    const QPointF ende(wurzel.x() - NA + lR, wurzel.y());
    for (std::size_t i = 0; i < 2; ++i) {
        const double seite = i == 0 ? 1.0 : -1.0;
        const QPointF vorn(wurzel.x(), wurzel.y() + seite * r.halbeBreite);
        r.seiten[i] = {vorn, vorn + QPointF(RSP, 0), ende};
    }
    return r;
}

GrundrissTexte GrundrissTexteAusModell(const Modell& m) {
    GrundrissTexte t;
    Spaltentexte(m.TF, m.TypTF, t.s, t.x, t.t);
    Spaltentexte(m.HLW, m.TypHLW, t.sH, t.xH, t.tH);
    return t;
}

bool GrafikZeichnen(Leinwand& lw, Modell& m, const GrundrissTexte& texte, int ansicht) {
    lw.loeschen();
    const QSizeF aussen = lw.aussenmass();
    const float q = static_cast<float>(aussen.height()) / static_cast<float>(aussen.width());
    m.xNase = 100;

    const double spannweite = m.TF.B;
    const double lR = m.lR;
    if (ansicht == 1 || ansicht == 2) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (ansicht == 1) {
            double w = lR + 150;
            double h = static_cast<float>(q * w);
            if (h < 0.55 * spannweite) {
                h = 0.55 * spannweite;
                w = h / q;
            }
            x2 = static_cast<float>(w);
            y2 = static_cast<float>(h);
        } else {
            double h = (spannweite / 2) * 1.1;
            const float qh = q * 900.0f;
            if (h < qh) h = qh;
            y1 = static_cast<float>(-h);
            x2 = static_cast<float>(2 * h / q);
            y2 = static_cast<float>(h);
        }
        // Ohne Fläche (Rumpflänge bis -150 mm bei Spannweite 0) oder bei
        // unendlichen Werten gibt es keinen Maßstab: leer lassen statt abbrechen.
        const bool gueltig = std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) &&
                             std::isfinite(y2) && x2 > x1 && y2 > y1 &&
                             lw.setzeMassstab(x1, y1, x2, y2);
        lw.setzeGrundrissGueltig(gueltig);
        if (!gueltig) return false;
        m.yAchse = ansicht == 1 ? 50 : 0;
    } else {
        lw.setzeGrundrissGueltig(true);  // der alte Maßstab gilt weiter
    }

    // Rumpfachse
    const double xNase = m.xNase, yAchse = m.yAchse;
    lw.setzeLinienbreite(1);
    lw.setzeLinienart(Leinwand::Linienart::StrichPunktPunkt);
    lw.linie({xNase, yAchse}, {xNase + lR, yAchse}, Farben::Rot);
    lw.setzeLinienart(Leinwand::Linienart::Voll);

    const QPointF wurzel(xNase + static_cast<double>(m.NA), yAchse);
    const Flaechenpunkte tf = TragfluegelPunkte(texte, m.TypTF, wurzel);
    const Flaechenpunkte hlw = LeitwerkPunkte(texte, m.TypHLW, wurzel + QPointF(m.RH, 0));

    // Gespiegelt wird an s = 0, wo in der Gesamtansicht die Achse liegt.
    FlaecheZeichnen(lw, tf, 1.0);
    if (ansicht == 2) FlaecheZeichnen(lw, tf, -1.0);
    FlaecheZeichnen(lw, hlw, 1.0);
    if (ansicht == 2) FlaecheZeichnen(lw, hlw, -1.0);
    return true;
}

bool ErsatzZeichnen(Leinwand& lw, const Modell& m, bool ersatz, int ansicht) {
    if (!lw.grundrissGueltig()) return false;
    lw.setzeFuellart(Leinwand::Fuellart::Transparent);
    lw.setzeFuellfarbe(Farben::Rot);
    lw.setzeLinienbreite(1);
    lw.setzeLinienart(Leinwand::Linienart::StrichPunktPunkt);

    const double xNase = m.xNase, yAchse = m.yAchse;
    const double NA = m.NA, RH = m.RH, RSP = m.RSP;

    if (ersatz) {
        auto rechteck = [&](double xL, float be, float te) {
            const double sR = yAchse + be / 2.0f;
            const double xR = xL + te;
            const double s1 = ansicht == 2 ? -sR : yAchse;
            lw.rechteck({xL, s1}, {xR, sR}, Farben::Rot);
        };
        rechteck(xNase + NA + m.TF.xe, m.TF.be, m.TF.te);
        rechteck(xNase + NA + RH + m.HLW.xe, m.HLW.be, m.HLW.te);
    }

    lw.setzeFuellart(Leinwand::Fuellart::Voll);
    lw.setzeLinienbreite(2);
    if (m.TF.F != 0) lw.kreis({xNase + NA + RSP, yAchse}, 12);

    lw.setzeLinienbreite(1);
    lw.setzeLinienart(Leinwand::Linienart::Voll);
    const Rumpflinien rumpf = Rumpf(m, {xNase + NA, yAchse});
    if (rumpf.nase) {
        const float pi = m.Pi != 0 ? m.Pi : static_cast<float>(4 * std::atan(1.0));
        const float aspekt = static_cast<float>(rumpf.halbeBreite / NA);
        lw.bogen({xNase + NA, yAchse}, NA, std::nullopt, pi / 2, pi * 1.5f, aspekt);
    }
    for (const auto& seite : rumpf.seiten) {
        lw.linie(seite[0], seite[1]);
        lw.linie(seite[1], seite[2]);
    }
    return true;
}

QImage GrundrissBild(const Modell& m, const GrundrissTexte& texte, const GrundrissOptionen& opt) {
    Leinwand lw(opt.groesse, opt.dpr);
    lw.setzeHintergrund(Farben::Hellgelb);
    lw.setzeTextfarbe(Farben::Fenstertext);
    if (!opt.aussenmass.isEmpty()) lw.setzeAussenmass(opt.aussenmass);
    Modell kopie = m;
    if (GrafikZeichnen(lw, kopie, texte, opt.ansicht) && opt.ueberlagerung) {
        ErsatzZeichnen(lw, kopie, opt.ersatz, opt.ansicht);
        if (opt.kenngroessen)
            KenngroessenZeichnen(lw, kopie, *opt.kenngroessen, opt.ansicht);
    }
    return lw.bild();
}
