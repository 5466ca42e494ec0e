// Die Marken der Kenngrößen im Grundriss: MAC-Linie, Neutralpunkt und
// Schwerpunktbereich liegen, wo die Rechnung sie hinlegt, in Einzel- und
// Gesamtansicht; ohne vollständige Rechnung gibt es keine.
#include "graphics/grundriss.h"
#include "graphics/kenngroessenmarken.h"
#include "pixel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QColor kHintergrund = Farben::Hellgelb;

Leinwand Entwurfsleinwand()
{
    Leinwand lw(QSize(369, 473));
    lw.setzeAussenmass(QSizeF(5532, 7092));
    lw.setzeHintergrund(kHintergrund);
    lw.setzeTextfarbe(Farben::Fenstertext);
    return lw;
}

// Einfachtrapez 2000 x 500 / 250 mit 60 mm Pfeilung, Rechteckleitwerk: die
// Lage der MAC folgt geschlossen aus (b/6)(1 + 2λ)/(1 + λ).
Modell Trapezmodell()
{
    Modell m;
    m.Pi = static_cast<float>(4 * std::atan(1.0));
    m.TypTF = 1;
    m.TF.B = 2000;
    m.TF.tI = 500;
    m.TF.tA = 250;
    m.TF.xA = 60;
    m.TypHLW = 0;
    m.HLW.B = 600;
    m.HLW.tI = 120;
    m.lR = 1000;
    m.NA = 250;
    m.RH = 700;
    m.Dmax = 20;  // die Rumpfseiten bleiben im Band, die Zeile darüber frei
    m.Gew = 2000;
    return m;
}
constexpr double kSMACTrapez = 2000.0 / 6 * (1 + 2 * 0.5) / (1 + 0.5);

// Wie ein Textmarker: Kanal für Kanal multipliziert.
QColor Multipliziert(const QColor& unten, const QColor& farbe)
{
    return QColor(unten.red() * farbe.red() / 255, unten.green() * farbe.green() / 255,
                  unten.blue() * farbe.blue() / 255);
}

bool Etwa(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 1 && std::abs(a.green() - b.green()) <= 1
           && std::abs(a.blue() - b.blue()) <= 1;
}

// Der Grundriss, auf Wunsch die Überlagerung wie nach einem Klick, darüber
// auf Wunsch die Marken.
struct Gezeichnet {
    Leinwand lw = Entwurfsleinwand();
    Modell lage;
    bool marken = false;
};
Gezeichnet Zeichnen(const Rechnung& r, int ansicht, bool mitMarken, bool ueberlagert = true)
{
    Gezeichnet g;
    g.lage = r.modell;
    EXPECT_TRUE(GrafikZeichnen(g.lw, g.lage, GrundrissTexteAusModell(g.lage), ansicht));
    if (ueberlagert) {
        EXPECT_TRUE(ErsatzZeichnen(g.lw, g.lage, false, ansicht));
    }
    if (mitMarken)
        g.marken = KenngroessenZeichnen(g.lw, g.lage, r, ansicht);
    return g;
}

// Eine Stelle in mm, um Bildpunkte versetzt.
QPointF Versetzt(const Leinwand& lw, QPointF mm, double dx, double dy)
{
    return lw.abbilden(mm) + QPointF(dx, dy);
}

}  // namespace

TEST(Kenngroessenmarken, LiegenWoDieRechnungSieHinlegt)
{
    // Mit 12 % liegt der Schwerpunkt mitten im Bereich von 8 bis 16 %.
    const Rechnung r = Rechne(Trapezmodell(), "12");
    ASSERT_TRUE(r.vollstaendig());
    const QColor mac = Farben::Blau, neutral = Farben::Blau;
    for (int ansicht : {1, 2}) {
        SCOPED_TRACE(ansicht);
        // Ohne Überlagerung: keine Schwerpunktmarke und keine Rumpfseiten im Band.
        const Gezeichnet g = Zeichnen(r, ansicht, true, false);
        ASSERT_TRUE(g.marken);
        const Leinwand& lw = g.lw;
        const QImage& bild = lw.bild();
        const double x0 = g.lage.xNase + static_cast<double>(g.lage.NA);
        const double achse = g.lage.yAchse;

        // Die MAC von der Vorder- zur Hinterkante, in der Gesamtansicht auf beiden Hälften.
        const double vk = x0 + r.modell.TF.xe, hk = vk + r.modell.TF.te;
        std::vector<double> seiten{achse + kSMACTrapez};
        if (ansicht == 2)
            seiten.push_back(-kSMACTrapez);
        for (double s : seiten) {
            SCOPED_TRACE(s);
            const QPointF a = lw.abbilden({vk, s}), b = lw.abbilden({hk, s});
            int blau = 0, alle = 0;
            for (int x = static_cast<int>(std::ceil(a.x())) + 1; x < static_cast<int>(b.x()); ++x, ++alle)
                blau += FarbeNahe(bild, QPointF(x, a.y()), mac, 0) || FarbeNahe(bild, QPointF(x, a.y() - 1), mac, 0);
            EXPECT_GT(alle, 20);
            EXPECT_EQ(blau, alle);
            EXPECT_FALSE(FarbeNahe(bild, a - QPointF(4, 0), mac, 1)) << "vor der Vorderkante";
            EXPECT_FALSE(FarbeNahe(bild, b + QPointF(4, 0), mac, 1)) << "hinter der Hinterkante";
            EXPECT_FALSE(FarbeNahe(bild, lw.abbilden({(vk + hk) / 2, s}) + QPointF(0, 6), mac, 2)) << "darunter";
        }

        // Das Dreieck hängt mit der Spitze an der Achse unter dem Neutralpunkt.
        const QPointF n(x0 + r.ergebnis.xNGes, achse);
        EXPECT_TRUE(FarbeNahe(bild, Versetzt(lw, n, 0, 1), neutral, 1)) << "Spitze";
        for (double dx : {-3.0, 0.0, 3.0})
            EXPECT_TRUE(FarbeNahe(bild, Versetzt(lw, n, dx, 7), neutral, 0)) << "Grundseite " << dx;
        for (double dx : {-8.0, 8.0})
            EXPECT_FALSE(FarbeNahe(bild, Versetzt(lw, n, dx, 4), neutral, 1)) << "neben dem Dreieck " << dx;
        EXPECT_FALSE(FarbeNahe(bild, Versetzt(lw, n, 0, -3), neutral, 1)) << "über der Achse";
        EXPECT_FALSE(FarbeNahe(bild, Versetzt(lw, n, 0, 11), neutral, 1)) << "unter der Grundseite";

        // Das Band über der Achse von der vorderen zur hinteren Grenze, in
        // einer Zeile über der Achse; davor, dahinter und darüber nichts.
        const double vorn = x0 + r.ergebnis.xSVorn, hinten = x0 + r.ergebnis.xSHinten;
        const QColor band = Multipliziert(kHintergrund, MarkenfarbeBereich());
        const QPointF bv = Versetzt(lw, {vorn, achse}, 0, -5), bh = Versetzt(lw, {hinten, achse}, 0, -5);
        ASSERT_GT(bh.x() - bv.x(), 4);
        for (double x = bv.x() + 1; x < bh.x() - 1; x += 1)
            EXPECT_TRUE(Etwa(FarbeBei(bild, {x, bv.y()}), band)) << x << ": " << Name(FarbeBei(bild, {x, bv.y()}));
        EXPECT_EQ(FarbeBei(bild, bv - QPointF(3, 0)), kHintergrund);
        EXPECT_EQ(FarbeBei(bild, bh + QPointF(3, 0)), kHintergrund);
        EXPECT_EQ(FarbeBei(bild, Versetzt(lw, {(vorn + hinten) / 2, achse}, 0, -8)), kHintergrund) << "über dem Band";
        // Über der Überlagerung bleibt die Schwerpunktmarke unter dem Band zu sehen.
        const Gezeichnet mitMarke = Zeichnen(r, ansicht, true);
        const QPointF rsp(x0 + r.modell.RSP, achse);
        const QColor marke = FarbeBei(mitMarke.lw.bild(), Versetzt(mitMarke.lw, rsp, 0, -1));
        EXPECT_TRUE(Etwa(marke, Multipliziert(Farben::Rot, MarkenfarbeBereich()))) << Name(marke);
    }
}

// Ohne vollständige Rechnung bleibt das Bild, wie Grundriss und Überlagerung es zeichnen.
TEST(Kenngroessenmarken, OhneVollstaendigeRechnungKeine)
{
    Modell leer = Trapezmodell();
    const Rechnung gut = Rechne(leer, "8");
    leer.TF.B = 0;
    leer.TF.tI = leer.TF.tA = 0;
    const Rechnung abgebrochen = Rechne(leer, "8");
    ASSERT_FALSE(abgebrochen.vollstaendig());
    Rechnung mischung = abgebrochen;
    mischung.modell = gut.modell;
    for (int ansicht : {1, 2}) {
        const Gezeichnet ohne = Zeichnen(gut, ansicht, false);
        const Gezeichnet mit = Zeichnen(mischung, ansicht, true);
        EXPECT_FALSE(mit.marken) << ansicht;
        EXPECT_EQ(mit.lw.bild(), ohne.lw.bild()) << ansicht;
    }
}
