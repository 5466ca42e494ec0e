#include "graphics/grundriss.h"

#include "calc/stationen.h"
#include "calc/zahlen.h"

#include <cmath>

namespace {

double Zahlwert(const QString& text) { return Wert(text.toStdString()); }

QString Feld(double wert) { return QString::fromStdString(Eingabetext(wert)); }

// Punkte einer Fläche: Vorderkante P0..P3, Hinterkante T0..T3.
struct Flaechenpunkte {
    std::array<QPointF, 4> P, T;
    int typ = 0;
};

void FlaecheZeichnen(Leinwand& lw, const Flaechenpunkte& f, double spiegel) {
    auto s = [spiegel](QPointF p) { return QPointF(p.x(), spiegel * p.y()); };
    const QColor text = lw.textfarbe();
    lw.punkt(s(f.P[0]), text);
    for (const QPointF& p : {f.P[1], f.P[2], f.P[3], f.T[3], f.T[2], f.T[1], f.T[0], f.P[0]})
        lw.linieNach(s(p), text);
    // Knicksehnen
    if (f.typ > 2) lw.linie(s(f.P[2]), s(f.T[2]), Farben::Grautext);
    if (f.typ > 1) lw.linie(s(f.P[1]), s(f.T[1]), Farben::Grautext);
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

    // Tragflügel
    Flaechenpunkte tf;
    tf.typ = m.TypTF;
    const double x0 = xNase + static_cast<double>(m.NA);
    tf.P[0] = {x0, yAchse};
    for (int j = 1; j <= 3; ++j) {
        tf.P[j] = {x0 + Zahlwert(texte.x[j]), yAchse + Zahlwert(texte.s[j])};
        tf.T[j] = {tf.P[j].x() + Zahlwert(texte.t[j]), tf.P[j].y()};
    }
    tf.T[0] = {x0 + Zahlwert(texte.t[0]), yAchse};

    // Höhenleitwerk: ohne Station 3, deren Punkte fallen auf die Vorderkante P2
    Flaechenpunkte hlw;
    hlw.typ = m.TypHLW;
    const double x0H = x0 + static_cast<double>(m.RH);
    hlw.P[0] = {x0H, yAchse};
    for (int j = 1; j <= 2; ++j) {
        hlw.P[j] = {x0H + Zahlwert(texte.xH[j]), yAchse + Zahlwert(texte.sH[j])};
        hlw.T[j] = {hlw.P[j].x() + Zahlwert(texte.tH[j]), hlw.P[j].y()};
    }
    hlw.P[3] = hlw.P[2];
    hlw.T[3] = hlw.P[2];
    hlw.T[0] = {x0H + Zahlwert(texte.tH[0]), yAchse};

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
    const double NA = m.NA, RH = m.RH, RSP = m.RSP, lR = m.lR, Dmax = m.Dmax;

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
    // Eine Rumpfbreite von 0 oder darunter hat keine Nase; die Seiten liegen
    // dann auf der Achse.
    const bool breit = Dmax > 0;
    const double halb = breit ? Dmax / 2 : 0.0;
    if (NA != 0 && breit) {
        const float pi = m.Pi != 0 ? m.Pi : static_cast<float>(4 * std::atan(1.0));
        const float aspekt = static_cast<float>(halb / NA);
        lw.bogen({xNase + NA, yAchse}, NA, std::nullopt, pi / 2, pi * 1.5f, aspekt);
    }
    for (double seite : {1.0, -1.0}) {
        const QPointF schulter(xNase + NA + RSP, yAchse + seite * halb);
        lw.linie({xNase + NA, yAchse + seite * halb}, schulter);
        lw.linie(schulter, {xNase + lR, yAchse});
    }
    return true;
}

QImage GrundrissBild(const Modell& m, const GrundrissTexte& texte, const GrundrissOptionen& opt) {
    Leinwand lw(opt.groesse, opt.dpr);
    lw.setzeHintergrund(Farben::Hellgelb);
    lw.setzeTextfarbe(Farben::Fenstertext);
    if (!opt.aussenmass.isEmpty()) lw.setzeAussenmass(opt.aussenmass);
    Modell kopie = m;
    if (GrafikZeichnen(lw, kopie, texte, opt.ansicht) && opt.ueberlagerung)
        ErsatzZeichnen(lw, kopie, opt.ersatz, opt.ansicht);
    return lw.bild();
}
