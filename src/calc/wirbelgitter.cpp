#include "wirbelgitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>

#include <Eigen/Core>
#include <Eigen/LU>

#include "calc/stationen.h"
#include "model/uebersetzung.h"
#include "model/zahlen.h"

namespace {

constexpr int kMaxTiefe = 100;
constexpr int kMaxSpannweite = 500;
constexpr long kMaxWirbel = 4000;     // eine Matrix von 128 MB
constexpr int kMindestStreifenHLW = 8;
// Darunter gilt ein Leitwerk als in der Flügelebene: liegt es dort im
// Grundriss auf dem Flügel, fielen Aufpunkte auf Wirbel des anderen.
constexpr double kMindestHoeheJeTiefe = 0.01;
constexpr double kMindestKondition = 1e-12;
// Die eigene Rechnung bildet die Fläche in einfacher Genauigkeit.
constexpr double kFlaechenabweichung = 1e-5;

constexpr const char* kMeldungNichtEndlich =
    QT_TRANSLATE_NOOP("Wirbelgitter", "Die Geometrie enthält Werte, die keine endlichen Zahlen sind.");

struct Schnitt {
    double s, x, t;  // Lage ab der Mittellinie, Vorderkante, Tiefe
};

// Teil einer Flächenhälfte zwischen zwei Schnitten, mit positiver Breite.
struct Abschnitt {
    Schnitt innen, aussen;

    // So gewichtet trifft ein Ende genau die Werte seines Schnitts, und
    // benachbarte Streifen teilen ihre Eckpunkte auch an einem Knick.
    double Anteil(double y) const { return (y - innen.s) / (aussen.s - innen.s); }
    double X(double y) const { return innen.x * (1 - Anteil(y)) + aussen.x * Anteil(y); }
    double T(double y) const { return innen.t * (1 - Anteil(y)) + aussen.t * Anteil(y); }
};

struct Halbflaeche {
    std::vector<Abschnitt> abschnitte;
    double halbspannweite = 0;
    double flaeche = 0;  // einer Hälfte, mm²

    const Abschnitt& An(double y) const
    {
        for (const Abschnitt& a : abschnitte)
            if (y <= a.aussen.s)
                return a;
        return abschnitte.back();
    }
};

// Die Meldungen einer Fläche, je Fläche ganze Sätze: die Übersetzung
// braucht keine Fallformen.
struct Flaechenname {
    const char* formUnbekannt;
    const char* ohneSpannweite;
    const char* tiefeNegativ;
    const char* knickfehler;
    const char* ohneFlaeche;
    int hoechsteForm;
};

constexpr Flaechenname kTF{
    QT_TRANSLATE_NOOP("Wirbelgitter", "Die Grundrissform des Tragflügels ist unbekannt."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Die Spannweite des Tragflügels ist nicht größer als 0."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Eine Tiefe des Tragflügels ist negativ."),
    QT_TRANSLATE_NOOP("Wirbelgitter",
                      "Die Knicke des Tragflügels liegen nicht der Reihe nach zwischen Wurzel und Spitze."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Der Tragflügel hat keine Fläche."),
    3};
constexpr Flaechenname kHLW{
    QT_TRANSLATE_NOOP("Wirbelgitter", "Die Grundrissform des Höhenleitwerks ist unbekannt."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Die Spannweite des Höhenleitwerks ist nicht größer als 0."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Eine Tiefe des Höhenleitwerks ist negativ."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Der Knick des Höhenleitwerks liegt nicht zwischen Wurzel und Spitze."),
    QT_TRANSLATE_NOOP("Wirbelgitter", "Das Höhenleitwerk hat keine Fläche."),
    2};

std::string Text(const char* text)
{
    return Uebersetzt("Wirbelgitter", text);
}

// Leerer Text: die Hälfte ist gebaut.
std::string HalbflaecheBauen(const Flaeche& f, int typ, const Flaechenname& name, Halbflaeche& h)
{
    if (typ < 0 || typ > name.hoechsteForm)
        return Text(name.formUnbekannt);
    std::vector<Schnitt> st;
    for (const Station& s : Schnitte(f, typ))
        st.push_back({s.s, s.x, s.t});
    for (const Schnitt& s : st)
        if (!std::isfinite(s.s) || !std::isfinite(s.x) || !std::isfinite(s.t))
            return Text(kMeldungNichtEndlich);
    if (!(st.back().s > 0))
        return Text(name.ohneSpannweite);
    for (const Schnitt& s : st)
        if (s.t < 0)
            return Text(name.tiefeNegativ);
    for (std::size_t i = 1; i < st.size(); ++i)
        if (st[i].s < st[i - 1].s)
            return Text(name.knickfehler);

    h = Halbflaeche{};
    h.halbspannweite = st.back().s;
    // Ein Abschnitt ohne Breite (Knick an Wurzel, Spitze oder auf dem
    // anderen Knick) trägt nichts und entfällt.
    for (std::size_t i = 1; i < st.size(); ++i) {
        if (!(st[i].s > st[i - 1].s))
            continue;
        h.abschnitte.push_back({st[i - 1], st[i]});
        h.flaeche += (st[i - 1].t + st[i].t) / 2 * (st[i].s - st[i - 1].s);
    }
    if (!(h.flaeche > 0) || !std::isfinite(h.flaeche))
        return Text(name.ohneFlaeche);
    return {};
}

// Die Knickstellen zwischen den Abschnitten.
std::vector<double> Knicke(const Halbflaeche& h)
{
    std::vector<double> k;
    for (std::size_t i = 1; i < h.abschnitte.size(); ++i)
        k.push_back(h.abschnitte[i].innen.s);
    return k;
}

// n Streifen von a bis c in Kosinusteilung (dicht an beiden Enden), an
// stellen angehängt: gerade Indizes sind Grenzen, ungerade die Aufpunkte.
// Der Aufpunkt liegt in der Mitte des Streifens im Winkel der
// Kosinusteilung, nicht in der Länge; so konvergiert der Auftrieb mit dem
// Quadrat der Streifenbreite statt linear.
void Kosinusteilung(double a, double c, int n, std::vector<double>& stellen)
{
    for (int i = stellen.empty() ? 0 : 1; i < 2 * n; ++i)
        stellen.push_back(a + (c - a) * (1 - std::cos(std::numbers::pi * i / (2 * n))) / 2);
    stellen.push_back(c);
}

// n Streifen auf Stücke der Längen laengen nach größtem Rest, jedes Stück
// mindestens einen.
std::vector<int> Verteilen(const std::vector<double>& laengen, int n)
{
    double summe = 0;
    for (double l : laengen)
        summe += l;
    std::vector<int> zahl(laengen.size());
    std::vector<std::pair<double, std::size_t>> rest;
    int vergeben = 0;
    for (std::size_t k = 0; k < laengen.size(); ++k) {
        const double anteil = n * laengen[k] / summe;
        zahl[k] = std::max(1, static_cast<int>(anteil));
        vergeben += zahl[k];
        rest.push_back({anteil - std::floor(anteil), k});
    }
    std::sort(rest.begin(), rest.end(), [](const auto& l, const auto& r) { return l.first > r.first; });
    for (std::size_t i = 0; vergeben < n && i < rest.size(); ++i, ++vergeben)
        ++zahl[rest[i].second];
    return zahl;
}

// Stellen beider Flächen (Grenzen und Aufpunkte, wie bei Kosinusteilung).
struct Teilung {
    std::vector<double> tf, hlw;
};

// Die Spannweite wird an Knicken und Spitzen beider Flächen in Stücke
// geteilt, jedes für sich kosinusgeteilt mit Streifen etwa gleicher
// mittlerer Breite: ein Knick liegt so immer auf einer Grenze, ohne dass
// Streifen gedehnt werden (gedehnte Streifen neben dem Knick kosten bei
// grobem Gitter mehr als ein halbes Prozent Auftrieb). Das Leitwerk bekommt
// mindestens acht Streifen.
//
// Über der Spannweite des Leitwerks teilen Flügel und Leitwerk dieselben
// Stellen. Liegt das Leitwerk in der Flügelebene, laufen die freien Wirbel
// des Flügels damit genau über die Streifenränder des Leitwerks, und jeder
// Aufpunkt des Leitwerks liegt zwischen zwei freien Wirbeln des Flügels,
// nie auf einem. Das Gitter braucht so keinen Wirbelkern und konvergiert
// bei Verfeinerung wie ein einzelner Flügel.
Teilung Streifengrenzen(const Halbflaeche& tf, const Halbflaeche* hlw, int n)
{
    const double sTF = tf.halbspannweite;
    const double sHLW = hlw ? hlw->halbspannweite : 0.0;
    const double nah = 1e-9 * std::max(sTF, sHLW);
    std::vector<double> marken = Knicke(tf);
    marken.push_back(sTF);
    if (hlw) {
        const std::vector<double> k = Knicke(*hlw);
        marken.insert(marken.end(), k.begin(), k.end());
        marken.push_back(sHLW);
    }
    std::sort(marken.begin(), marken.end());
    std::vector<double> stuecke{0};  // Grenzen der Stücke
    for (double m : marken)
        if (m > stuecke.back() + nah)
            stuecke.push_back(m);
    const std::size_t anzahl = stuecke.size() - 1;
    auto laenge = [&](std::size_t k) { return stuecke[k + 1] - stuecke[k]; };
    auto reicht = [&](std::size_t k, double s) { return stuecke[k + 1] <= s + nah; };

    std::vector<double> laengenTF;
    for (std::size_t k = 0; k < anzahl && reicht(k, sTF); ++k)
        laengenTF.push_back(laenge(k));
    std::vector<int> zahl = Verteilen(laengenTF, n);
    for (std::size_t k = zahl.size(); k < anzahl; ++k)
        zahl.push_back(static_cast<int>(std::max(1L, std::lround(n * laenge(k) / sTF))));
    if (hlw) {
        std::vector<double> laengenHLW;
        int streifen = 0;
        for (std::size_t k = 0; k < anzahl && reicht(k, sHLW); ++k) {
            laengenHLW.push_back(laenge(k));
            streifen += zahl[k];
        }
        if (streifen < kMindestStreifenHLW) {
            const std::vector<int> mehr = Verteilen(laengenHLW, kMindestStreifenHLW);
            for (std::size_t k = 0; k < mehr.size(); ++k)
                zahl[k] = std::max(zahl[k], mehr[k]);
        }
    }

    Teilung t;
    for (std::size_t k = 0; k < anzahl; ++k) {
        if (reicht(k, sTF))
            Kosinusteilung(stuecke[k], stuecke[k + 1], zahl[k], t.tf);
        if (hlw && reicht(k, sHLW))
            Kosinusteilung(stuecke[k], stuecke[k + 1], zahl[k], t.hlw);
    }
    t.tf.back() = sTF;
    if (hlw)
        t.hlw.back() = sHLW;
    return t;
}

// Ein Streifen einer Fläche mit Lage und Form in seiner Mitte.
struct Streifen {
    double ya, yb, ym;
    double xa, ta, xb, tb, xm, tm;
};

std::vector<Streifen> StreifenBauen(const Halbflaeche& h, const std::vector<double>& stellen)
{
    std::vector<Streifen> st;
    for (std::size_t j = 0; j + 2 < stellen.size(); j += 2) {
        Streifen s;
        s.ya = stellen[j];
        s.ym = stellen[j + 1];
        s.yb = stellen[j + 2];
        const Abschnitt& a = h.An(s.ym);
        s.xa = a.X(s.ya);
        s.ta = a.T(s.ya);
        s.xb = a.X(s.yb);
        s.tb = a.T(s.yb);
        s.xm = a.X(s.ym);
        s.tm = a.T(s.ym);
        // Ein Streifen ohne Tiefe (Abschnitt mit Tiefe 0 an beiden Enden)
        // trägt nichts und bekäme Aufpunkte auf seinen eigenen Wirbeln.
        if (s.tm > 0)
            st.push_back(s);
    }
    return st;
}

// Hufeisen der Streifen: Wirbel auf der Viertellinie, Aufpunkte auf der
// Dreiviertellinie jedes Feldes, die Felder in Kosinusteilung über der Tiefe.
void HufeisenBauen(const std::vector<Streifen>& streifen, int nTiefe, double dx, double z,
                   std::vector<Hufeisen>& aus)
{
    std::vector<double> f(nTiefe + 1);
    for (int i = 0; i <= nTiefe; ++i)
        f[i] = (1 - std::cos(std::numbers::pi * i / nTiefe)) / 2;
    for (const Streifen& s : streifen)
        for (int i = 0; i < nTiefe; ++i) {
            const double viertel = f[i] + 0.25 * (f[i + 1] - f[i]);
            const double dreiviertel = f[i] + 0.75 * (f[i + 1] - f[i]);
            Hufeisen h;
            h.xa = dx + s.xa + s.ta * viertel;
            h.ya = s.ya;
            h.xb = dx + s.xb + s.tb * viertel;
            h.yb = s.yb;
            h.z = z;
            h.xp = dx + s.xm + s.tm * dreiviertel;
            h.yp = s.ym;
            aus.push_back(h);
        }
}

// Die Einflüsse werden für einen Block von Aufpunkten zugleich gerechnet:
// Eigen vektorisiert über den Block, und jeder Zwischenwert entsteht nur
// einmal.
constexpr Eigen::Index kBlock = 16;
using Block = Eigen::Array<double, kBlock, 1>;

struct Aufpunkte {
    Block x, y, z;
};

// Nur gegen 0/0: ein Aufpunkt auf der Geraden eines Wirbelstücks außerhalb
// des Stücks oder auf der Verlängerung eines freien Wirbels vor seinem
// Anfang erfährt nichts, und genau dann ist auch der Zähler 0.
constexpr double kWinzig = std::numeric_limits<double>::min();

// Ein Ende gebundener Wirbel. Benachbarte Hufeisen teilen ihre Enden, und
// dort beginnt auch der freie Wirbel: Abstand und freier Wirbel werden je
// Ende nur einmal gerechnet, das halbiert die Wurzeln und Divisionen.
struct Ende {
    double x, y, z;
    bool operator<(const Ende& r) const { return std::tie(x, y, z) < std::tie(r.x, r.y, r.z); }
};

struct Enden {
    std::vector<Ende> ende;
    std::vector<std::array<std::size_t, 2>> vonHufeisen;  // Index von a und b je Hufeisen
};

Enden EndenSammeln(const std::vector<Hufeisen>& hufeisen)
{
    Enden e;
    std::map<Ende, std::size_t> index;
    auto nummer = [&](const Ende& en) {
        const auto [it, neu] = index.try_emplace(en, e.ende.size());
        if (neu)
            e.ende.push_back(en);
        return it->second;
    };
    for (const Hufeisen& h : hufeisen)
        e.vonHufeisen.push_back({nummer({h.xa, h.ya, h.z}), nummer({h.xb, h.yb, h.z})});
    return e;
}

// Was ein Ende an den Aufpunkten bewirkt: der Abstand zu ihm und die
// senkrechte Geschwindigkeit seines freien Wirbels (parallel zu x ins
// Unendliche, Zirkulation 4π).
struct Endwirkung {
    Block abstand, schenkel;
};

Endwirkung Wirkung(const Aufpunkte& p, double qx, double qy, double qz)
{
    const Block dx = p.x - qx, dy = p.y - qy;
    const Block rho2 = dy.square() + (p.z - qz).square();
    Endwirkung w;
    w.abstand = (dx.square() + rho2).sqrt();
    w.schenkel = dy * (w.abstand + dx) / (rho2 * w.abstand + kWinzig);
    return w;
}

// Senkrechte Geschwindigkeit an den Aufpunkten durch das gerade
// Wirbelstück von a nach b in der Höhe z, Zirkulation 4π; l1 und l2 sind
// die Abstände der Aufpunkte zu a und b.
Block StueckW(const Aufpunkte& p, double ax, double ay, double bx, double by, double z, const Block& l1,
              const Block& l2)
{
    const double r0x = bx - ax, r0y = by - ay;
    const double r02 = r0x * r0x + r0y * r0y;
    const Block r1x = p.x - ax, r1y = p.y - ay;
    const Block r2x = p.x - bx, r2y = p.y - by;
    // z-Komponente und Betrag² von r1 × r2
    const Block cz = r1x * r2y - r1y * r2x;
    const Block c2 = (p.z - z).square() * r02 + cz.square();
    return cz * ((r0x * r1x + r0y * r1y) * l2 - (r0x * r2x + r0y * r2y) * l1) / (c2 * l1 * l2 + kWinzig);
}

// Spalte j: Einfluss des Hufeisens j auf alle Aufpunkte. Das Spiegelbild
// an y = 0 läuft im selben Drehsinn um: gebundener Wirbel von b' nach a'.
// Die Matrix hat Zeilen bis zum nächsten vollen Block; die Zeilen ab n
// gehören zu Kopien des letzten Aufpunkts und bleiben ungenutzt.
Eigen::MatrixXd Einflussmatrix(const std::vector<Hufeisen>& hufeisen, bool spiegeln)
{
    const Eigen::Index n = static_cast<Eigen::Index>(hufeisen.size());
    const Eigen::Index zeilen = (n + kBlock - 1) / kBlock * kBlock;
    const Enden enden = EndenSammeln(hufeisen);
    std::vector<Endwirkung> wirkung(enden.ende.size()), bild(spiegeln ? enden.ende.size() : 0);
    Eigen::MatrixXd a(zeilen, n);
    for (Eigen::Index anfang = 0; anfang < n; anfang += kBlock) {
        Aufpunkte p;
        for (Eigen::Index i = 0; i < kBlock; ++i) {
            const Hufeisen& h = hufeisen[std::min(anfang + i, n - 1)];
            p.x[i] = h.xp;
            p.y[i] = h.yp;
            p.z[i] = h.z;
        }
        for (std::size_t k = 0; k < enden.ende.size(); ++k) {
            const Ende& e = enden.ende[k];
            wirkung[k] = Wirkung(p, e.x, e.y, e.z);
            if (spiegeln)
                bild[k] = Wirkung(p, e.x, -e.y, e.z);
        }
        for (Eigen::Index j = 0; j < n; ++j) {
            const Hufeisen& h = hufeisen[j];
            const auto [ia, ib] = enden.vonHufeisen[j];
            auto spalte = a.col(j).segment<kBlock>(anfang).array();
            spalte = (StueckW(p, h.xa, h.ya, h.xb, h.yb, h.z, wirkung[ia].abstand, wirkung[ib].abstand)
                      + wirkung[ib].schenkel - wirkung[ia].schenkel)
                     / (4 * std::numbers::pi);
            if (spiegeln)
                spalte += (StueckW(p, h.xb, -h.yb, h.xa, -h.ya, h.z, bild[ib].abstand, bild[ia].abstand)
                           + bild[ia].schenkel - bild[ib].schenkel)
                          / (4 * std::numbers::pi);
        }
    }
    return a;
}

// Auftrieb (halbe Dichte mal Anströmung ausgeklammert) und sein Moment um x = 0.
struct Last {
    double auftrieb = 0;
    double moment = 0;  // Auftrieb mal x, schwanzlastig positiv
};

Last Belastung(const std::vector<Hufeisen>& h, const std::vector<double>& gamma, std::size_t von,
               std::size_t bis)
{
    Last l;
    for (std::size_t j = von; j < bis; ++j) {
        const double a = gamma[j] * (h[j].yb - h[j].ya);
        l.auftrieb += a;
        l.moment += a * (h[j].xa + h[j].xb) / 2;
    }
    return l;
}

std::vector<Auftriebsstreifen> Verteilung(const std::vector<Streifen>& streifen, int nTiefe,
                                          const std::vector<double>& gamma, std::size_t von,
                                          double halbspannweite, double CL)
{
    std::vector<double> summe(streifen.size(), 0.0);
    double auftrieb = 0;
    for (std::size_t s = 0; s < streifen.size(); ++s) {
        for (int i = 0; i < nTiefe; ++i)
            summe[s] += gamma[von + s * nTiefe + i];
        auftrieb += summe[s] * (streifen[s].yb - streifen[s].ya);
    }
    // Elliptisch mit demselben Auftrieb: Γ(y) = Γ0·√(1 − (y/s)²), Γ0 = 4·A/(π·s).
    const double gamma0 = 4 * auftrieb / (std::numbers::pi * halbspannweite);
    std::vector<Auftriebsstreifen> v;
    for (std::size_t s = 0; s < streifen.size(); ++s) {
        const Streifen& st = streifen[s];
        const double eta = st.ym / halbspannweite;
        Auftriebsstreifen a;
        a.y = st.ym;
        a.breite = st.yb - st.ya;
        a.tiefe = st.tm;
        a.clZuCL = 2 * summe[s] / st.tm / CL;
        a.clElliptischZuCL = 2 * gamma0 * std::sqrt(std::max(0.0, 1 - eta * eta)) / st.tm / CL;
        v.push_back(a);
    }
    return v;
}

bool Endlich(const WirbelgitterErgebnis& e)
{
    for (double w : {e.xN, e.xNProz, e.xNTF, e.xNTFProz, e.caGes, e.caTF, e.RSP, e.StabBeiRSP, e.hlwHoehe})
        if (!std::isfinite(w))
            return false;
    for (const auto* v : {&e.verteilungTF, &e.verteilungHLW})
        for (const Auftriebsstreifen& a : *v)
            for (double w : {a.y, a.breite, a.tiefe, a.clZuCL, a.clElliptischZuCL})
                if (!std::isfinite(w))
                    return false;
    return true;
}

WirbelgitterErgebnis Abbruch(std::string meldung)
{
    WirbelgitterErgebnis e;
    e.meldung = std::move(meldung);
    return e;
}

// Eine Zerlegung, deren Pivots um mehr als kMindestKondition auseinander
// liegen, gehört zu einem entarteten Gitter; die Lösung wäre Rauschen.
template <class Zerlegung>
bool Regulaer(const Zerlegung& lu)
{
    const Eigen::VectorXd pivot = lu.matrixLU().diagonal().cwiseAbs().template cast<double>();
    return pivot.minCoeff() > kMindestKondition * pivot.maxCoeff();
}

// Nachbessern: x löst a·x = b mit einer Zerlegung in einfacher Genauigkeit;
// die Restglieder in doppelter Genauigkeit bringen x auf die Genauigkeit
// einer Zerlegung in double, bei diesen gut konditionierten Gittern nach
// zwei, drei Schritten. Ohne Annäherung ist das Gitter für die einfache
// Zerlegung zu schlecht konditioniert: dann keine Lösung.
template <class Loeser>
std::optional<Eigen::VectorXd> Nachgebessert(const Eigen::Ref<const Eigen::MatrixXd>& a, const Eigen::VectorXd& b,
                                             const Loeser& loese)
{
    constexpr int kSchritte = 10;
    Eigen::VectorXd x = loese(b);
    for (int i = 0; i < kSchritte; ++i) {
        const Eigen::VectorXd d = loese(b - a * x);
        x += d;
        if (d.norm() <= 1e-12 * x.norm())
            return x;
    }
    return std::nullopt;
}

// Liegt das Leitwerk in einem gemeinsamen Streifen im Grundriss auf dem Flügel?
bool Ueberdeckt(const std::vector<Streifen>& tf, const std::vector<Streifen>& hlw, double rh)
{
    for (const Streifen& h : hlw)
        for (const Streifen& t : tf)
            if (t.ym == h.ym && rh + h.xm < t.xm + t.tm && t.xm < rh + h.xm + h.tm)
                return true;
    return false;
}

}  // namespace

Zirkulation Zirkulationen(const std::vector<Hufeisen>& hufeisen, std::size_t nTF, bool spiegeln)
{
    const Eigen::Index n = static_cast<Eigen::Index>(hufeisen.size());
    const Eigen::Index v = static_cast<Eigen::Index>(std::min(nTF, hufeisen.size()));
    const Eigen::Index h = n - v;
    if (v == 0)
        return {};
    const Eigen::MatrixXd a = Einflussmatrix(hufeisen, spiegeln);
    // Die Platte darf nicht durchströmt werden: induziert w = −α.
    const Eigen::VectorXd rechts = Eigen::VectorXd::Constant(n, -1.0);

    // Zerlegt wird in einfacher Genauigkeit: die Vektorbefehle rechnen dann
    // doppelt so viele Zahlen auf einmal, und die Zerlegung ist der größte
    // Teil der Rechnung. Nachgebessert() holt die doppelte Genauigkeit zurück.
    // Blockweise: erst der Tragflügel für sich (an seinem Platz in der Matrix
    // zerlegt), dann das Leitwerk über das Schurkomplement. Der Flügel allein
    // fällt dabei ohne eigene Zerlegung ab.
    Eigen::MatrixXf af = a.cast<float>();
    Eigen::Ref<Eigen::MatrixXf> blockTF = af.topLeftCorner(v, v);
    const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXf>> luTF(blockTF);
    if (!Regulaer(luTF))
        return {};
    auto loeseTF = [&](const Eigen::VectorXd& b) -> Eigen::VectorXd {
        return luTF.solve(b.cast<float>()).cast<double>();
    };
    const std::optional<Eigen::VectorXd> gefunden = Nachgebessert(a.topLeftCorner(v, v), rechts.head(v), loeseTF);
    if (!gefunden)
        return {};
    const Eigen::VectorXd& allein = *gefunden;
    Eigen::VectorXd gesamt(n);
    if (h == 0) {
        gesamt = allein;
    } else {
        const Eigen::MatrixXf x = luTF.solve(af.block(0, v, v, h));
        const Eigen::PartialPivLU<Eigen::MatrixXf> luHLW(af.block(v, v, h, h) - af.block(v, 0, h, v) * x);
        if (!Regulaer(luHLW))
            return {};
        auto loese = [&](const Eigen::VectorXd& b) -> Eigen::VectorXd {
            const Eigen::VectorXf bf = b.cast<float>();
            const Eigen::VectorXf y = luTF.solve(bf.head(v));
            Eigen::VectorXf l(n);
            l.tail(h) = luHLW.solve(bf.tail(h) - af.block(v, 0, h, v) * y);
            l.head(v) = y - x * l.tail(h);
            return l.cast<double>();
        };
        const std::optional<Eigen::VectorXd> beide = Nachgebessert(a.topRows(n), rechts, loese);
        if (!beide)
            return {};
        gesamt = *beide;
    }
    if (!gesamt.allFinite() || !allein.allFinite())
        return {};
    return {std::vector<double>(gesamt.begin(), gesamt.end()), std::vector<double>(allein.begin(), allein.end())};
}

WirbelgitterErgebnis Wirbelgitter(const Modell& m, const WirbelgitterEinstellung& e)
{
    if (e.nTiefe < 1 || e.nTiefe > kMaxTiefe || e.nSpannweite < 1 || e.nSpannweite > kMaxSpannweite)
        return Abbruch(Text(QT_TRANSLATE_NOOP("Wirbelgitter",
                                              "Die Teilung des Wirbelgitters ist ungültig: 1 bis 100 Wirbel über "
                                              "der Tiefe, 1 bis 500 Streifen je Flügelhälfte.")));
    const double rh = m.RH;
    const double te = m.TF.te, xe = m.TF.xe, rsp = m.RSP;
    if (!std::isfinite(e.hlwHoehe) || !std::isfinite(e.Stabopt) || !std::isfinite(rh)
        || !std::isfinite(static_cast<double>(m.HLW.B)) || !std::isfinite(xe) || !std::isfinite(rsp)
        || !std::isfinite(te))
        return Abbruch(Text(kMeldungNichtEndlich));

    if (std::fabs(e.hlwHoehe) > kHlwHoeheGrenze)
        return Abbruch(Fuelle(
            Text(QT_TRANSLATE_NOOP("Wirbelgitter", "Die Höhe des Höhenleitwerks liegt nicht zwischen %1 und %2 mm.")),
            {Formatiere(-kHlwHoeheGrenze, "0"), Formatiere(kHlwHoeheGrenze, "0")}));

    Halbflaeche tf, hlw;
    std::string fehler = HalbflaecheBauen(m.TF, m.TypTF, kTF, tf);
    if (!fehler.empty())
        return Abbruch(fehler);
    const bool mitHLW = m.HLW.B > 0;
    if (mitHLW) {
        fehler = HalbflaecheBauen(m.HLW, m.TypHLW, kHLW, hlw);
        if (!fehler.empty())
            return Abbruch(fehler);
    }
    // TF.te, TF.xe und RSP sind Bezugswerte der eigenen Rechnung: gehört
    // die Fläche der Rechnung nicht zu dieser Geometrie, wurde seither
    // etwas geändert und die Prozentwerte stimmten nicht.
    auto passt = [](float gerechnet, double halbe) {
        return std::fabs(gerechnet - 2 * halbe) <= kFlaechenabweichung * 2 * halbe;
    };
    if (!(te > 0) || !passt(m.TF.F, tf.flaeche) || (mitHLW && !passt(m.HLW.F, hlw.flaeche)))
        return Abbruch(Text(QT_TRANSLATE_NOOP(
            "Wirbelgitter", "Die eigene Rechnung fehlt oder passt nicht zur Geometrie; zuerst vollständig rechnen.")));

    const Teilung teilung = Streifengrenzen(tf, mitHLW ? &hlw : nullptr, e.nSpannweite);
    const std::vector<Streifen> streifenTF = StreifenBauen(tf, teilung.tf);
    const std::vector<Streifen> streifenHLW = mitHLW ? StreifenBauen(hlw, teilung.hlw) : std::vector<Streifen>{};
    const long wirbel = static_cast<long>(streifenTF.size() + streifenHLW.size()) * e.nTiefe;
    if (wirbel > kMaxWirbel)
        return Abbruch(
            Text(QT_TRANSLATE_NOOP("Wirbelgitter",
                                   "Das Wirbelgitter wäre zu groß: höchstens 4000 Wirbel je Hälfte.")));
    const double hoehe = mitHLW ? e.hlwHoehe : 0.0;
    if (mitHLW && std::fabs(hoehe) < kMindestHoeheJeTiefe * te && Ueberdeckt(streifenTF, streifenHLW, rh))
        return Abbruch(
            Text(QT_TRANSLATE_NOOP("Wirbelgitter",
                                   "Das Höhenleitwerk liegt in der Flügelebene auf dem Tragflügel.")));

    std::vector<Hufeisen> modell;
    HufeisenBauen(streifenTF, e.nTiefe, 0, 0, modell);
    const std::size_t nTF = modell.size();
    HufeisenBauen(streifenHLW, e.nTiefe, rh, hoehe, modell);

    const Zirkulation gamma = Zirkulationen(modell, nTF, true);
    if (gamma.gesamt.empty())
        return Abbruch(
            Text(QT_TRANSLATE_NOOP("Wirbelgitter", "Das Gleichungssystem des Wirbelgitters ist nicht lösbar.")));
    const Last ges = Belastung(modell, gamma.gesamt, 0, modell.size());
    const Last allein = Belastung(modell, gamma.tfAllein, 0, nTF);
    if (!(ges.auftrieb > 0) || !(allein.auftrieb > 0))
        return Abbruch(Text(QT_TRANSLATE_NOOP("Wirbelgitter", "Das Wirbelgitter ergibt keinen Auftrieb.")));

    // Auftrieb beider Hälften 2ρVΣΓΔy, bezogen auf q·F mit q = ρV²/2.
    const double flaecheTF = 2 * tf.flaeche;
    WirbelgitterErgebnis r;
    r.xN = ges.moment / ges.auftrieb;
    r.xNTF = allein.moment / allein.auftrieb;
    r.caGes = 4 * ges.auftrieb / flaecheTF;
    r.caTF = 4 * allein.auftrieb / flaecheTF;
    r.xNProz = 100 * (r.xN - xe) / te;
    r.xNTFProz = 100 * (r.xNTF - xe) / te;
    r.RSP = r.xN - e.Stabopt / 100 * te;
    r.StabBeiRSP = 100 * (r.xN - rsp) / te;
    r.hlwHoehe = hoehe;
    r.verteilungTF = Verteilung(streifenTF, e.nTiefe, gamma.gesamt, 0, tf.halbspannweite, r.caGes);
    if (mitHLW)
        r.verteilungHLW = Verteilung(streifenHLW, e.nTiefe, gamma.gesamt, nTF, hlw.halbspannweite, r.caGes);
    if (!Endlich(r))
        return Abbruch(
            Text(QT_TRANSLATE_NOOP("Wirbelgitter", "Das Wirbelgitter ergibt keine endlichen Werte.")));
    r.ok = true;
    return r;
}
