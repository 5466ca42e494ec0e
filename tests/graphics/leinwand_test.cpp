#include "graphics/leinwand.h"
#include "pixel.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
const QColor kWeiss(255, 255, 255);

TEST(Leinwand, MassstabBildetEckenAufBildrandAbUndLehntLeereFlaechenAb) {
    Leinwand lw(QSize(200, 100));
    // Ohne Maßstab gilt die Layout-Einheit: 15 je Bildpunkt.
    EXPECT_EQ(lw.abbilden({150, 300}), QPointF(10, 20));

    ASSERT_TRUE(lw.setzeMassstab(0, -10, 20, 10));
    EXPECT_EQ(lw.abbilden({0, -10}), QPointF(0, 0));
    EXPECT_EQ(lw.abbilden({20, 10}), QPointF(200, 100));
    EXPECT_EQ(lw.abbilden({10, 0}), QPointF(100, 50));

    struct Fall {
        double x1, y1, x2, y2;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Fall& f : {Fall{0, 0, 0, 10}, Fall{0, 5, 10, 5}, Fall{0, 0, inf, 10},
                          Fall{std::nan(""), 0, 10, 10}, Fall{0, 0, 1e-320, 10}}) {
        EXPECT_FALSE(lw.setzeMassstab(f.x1, f.y1, f.x2, f.y2)) << f.x1 << " " << f.x2;
        EXPECT_EQ(lw.massstab(), QRectF(QPointF(0, -10), QPointF(20, 10)));
    }
    // Gespiegelte Maßstäbe sind erlaubt.
    ASSERT_TRUE(lw.setzeMassstab(0, 10, 20, -10));
    EXPECT_EQ(lw.abbilden({0, 10}), QPointF(0, 0));
}

TEST(Leinwand, LinienartenHabenIhrMusterUndBreiteLinienSindDurchgezogen) {
    Leinwand lw(QSize(120, 40));
    lw.setzeHintergrund(kWeiss);
    lw.loeschen();
    lw.setzeMassstab(0, 0, 120, 40);
    const QColor rot = Farben::Rot;

    lw.setzeLinienart(Leinwand::Linienart::StrichPunktPunkt);
    lw.linie({0, 5}, {119, 5}, rot);
    lw.setzeLinienart(Leinwand::Linienart::StrichPunkt);
    lw.linie({0, 15}, {119, 15}, rot);
    lw.setzeLinienbreite(2);  // breiter als 1: durchgezogen trotz Strichpunkt
    lw.linie({0, 25}, {119, 25}, rot);
    lw.setzeLinienbreite(1);
    lw.setzeLinienart(Leinwand::Linienart::Voll);
    lw.linie({0, 35}, {119, 35}, rot);
    const QImage& b = lw.bild();

    // Strich, Lücke, Punkt, Lücke, Punkt, Lücke: 4, 2, 1, 2, 1, 2 Bildpunkte.
    const std::vector<int> l1 = Laeufe(b, 5, 0, 24, rot);
    EXPECT_EQ(l1, (std::vector<int>{4, -2, 1, -2, 1, -2, 4, -2, 1, -2, 1, -2}));
    // Strich, Lücke, Punkt, Lücke: 4, 2, 1, 2.
    const std::vector<int> l2 = Laeufe(b, 15, 0, 18, rot);
    EXPECT_EQ(l2, (std::vector<int>{4, -2, 1, -2, 4, -2, 1, -2}));
    EXPECT_EQ(Laeufe(b, 25, 0, 119, rot), std::vector<int>{119});
    EXPECT_EQ(Laeufe(b, 35, 0, 119, rot), std::vector<int>{119});
}

TEST(Leinwand, PunktUndLinieNachFolgenDemAktuellenPunkt) {
    Leinwand lw(QSize(100, 100));
    lw.setzeHintergrund(kWeiss);
    lw.loeschen();
    lw.setzeMassstab(0, 0, 100, 100);
    lw.setzeTextfarbe(QColor(0, 0, 255));
    lw.punkt({10, 10});
    EXPECT_EQ(lw.aktuellerPunkt(), QPointF(10, 10));
    lw.linieNach({90, 10});  // ohne Farbe: Textfarbe
    lw.linieNach({90, 90}, Farben::Rot);
    EXPECT_EQ(lw.aktuellerPunkt(), QPointF(90, 90));
    const QImage& b = lw.bild();
    EXPECT_TRUE(FarbeNahe(b, {50, 10}, QColor(0, 0, 255)));
    EXPECT_TRUE(FarbeNahe(b, {90, 50}, Farben::Rot));
    lw.loeschen();
    EXPECT_EQ(lw.aktuellerPunkt(), QPointF(0, 0));
    EXPECT_EQ(ZaehleFarbe(lw.bild(), kWeiss), 100 * 100);
}

// Bögen laufen auf dem Bildschirm gegen den Uhrzeigersinn, auch wenn der
// Maßstab y nach oben wachsen lässt; die Halbachsen folgen dem Aspekt.
TEST(Leinwand, BogenRichtungUndHalbachsen) {
    struct Fall {
        const char* name;
        double y1, y2;  // Maßstab senkrecht
        double start, ende, aspekt;
        QPointF sollDa, sollLeer;  // relativ zur Mitte, in Bildpunkten
    };
    const Fall faelle[] = {
        // von oben über links nach unten: nur die linke Hälfte
        {"links", 0, 200, kPi / 2, 1.5 * kPi, 1.0, {-40, 0}, {40, 0}},
        {"links, y gespiegelt", 200, 0, kPi / 2, 1.5 * kPi, 1.0, {-40, 0}, {40, 0}},
        {"oben", 0, 200, 0, kPi, 1.0, {0, -40}, {0, 40}},
        {"oben, y gespiegelt", 200, 0, 0, kPi, 1.0, {0, -40}, {0, 40}},
        // über 2 Pi hinweg: von 3/2 Pi bis 1/2 Pi ist die rechte Hälfte
        {"rechts", 0, 200, 1.5 * kPi, kPi / 2, 1.0, {40, 0}, {-40, 0}},
        // Aspekt unter 1: Radius waagerecht, senkrecht 40 * 0.5
        {"flach", 0, 200, kPi / 2, 1.5 * kPi, 0.5, {-40, 0}, {0, -40}},
        {"flach oben", 0, 200, kPi / 2, 1.5 * kPi, 0.5, {0, -20}, {-20, 0}},
        // Aspekt über 1: Radius senkrecht, waagerecht 40 / 2
        {"hoch", 0, 200, kPi / 2, 1.5 * kPi, 2.0, {-20, 0}, {-40, 0}},
        {"hoch oben", 0, 200, kPi / 2, 1.5 * kPi, 2.0, {0, -40}, {0, -20}},
    };
    for (const Fall& f : faelle) {
        Leinwand lw(QSize(200, 200));
        lw.setzeHintergrund(kWeiss);
        lw.loeschen();
        lw.setzeMassstab(0, f.y1, 200, f.y2);
        lw.bogen({100, 100}, 40, QColor(0, 0, 0), f.start, f.ende, f.aspekt);
        const QPointF mitte = lw.abbilden({100, 100});
        EXPECT_TRUE(FarbeNahe(lw.bild(), mitte + f.sollDa, Qt::black)) << f.name;
        EXPECT_FALSE(FarbeNahe(lw.bild(), mitte + f.sollLeer, Qt::black, 2)) << f.name;
    }
}

TEST(Leinwand, KreisUndRechteckFuellenNurBeiVollerFuellart) {
    for (auto art : {Leinwand::Fuellart::Voll, Leinwand::Fuellart::Transparent}) {
        const bool voll = art == Leinwand::Fuellart::Voll;
        Leinwand lw(QSize(200, 100));
        lw.setzeHintergrund(kWeiss);
        lw.loeschen();
        lw.setzeMassstab(0, 0, 200, 100);
        lw.setzeFuellart(art);
        lw.setzeFuellfarbe(Farben::Rot);
        lw.setzeLinienbreite(2);
        lw.kreis({50, 50}, 30);  // Umriss in der Textfarbe
        lw.rechteck({120, 20}, {180, 80}, QColor(0, 0, 255));
        const QImage& b = lw.bild();
        EXPECT_TRUE(FarbeNahe(b, {80, 50}, Qt::black)) << voll;
        EXPECT_TRUE(FarbeNahe(b, {50, 20}, Qt::black)) << voll;
        EXPECT_EQ(Name(FarbeBei(b, {50, 50})), Name(voll ? Farben::Rot : kWeiss));
        EXPECT_TRUE(FarbeNahe(b, {120, 50}, QColor(0, 0, 255))) << voll;
        EXPECT_TRUE(FarbeNahe(b, {150, 80}, QColor(0, 0, 255))) << voll;
        EXPECT_EQ(Name(FarbeBei(b, {150, 50})), Name(voll ? Farben::Rot : kWeiss));
    }
}

// Der Textmarker multipliziert: über Weiß seine Farbe, über Schwarz Schwarz,
// über Rot ein dunkleres Rot. Das Vieleck füllt wie Kreis und Rechteck.
TEST(Leinwand, TextmarkerLaesstDarunterSichtbarVieleckFuelltNurBeiVollerFuellart) {
    const QColor gruen(176, 224, 176);
    for (auto art : {Leinwand::Fuellart::Voll, Leinwand::Fuellart::Transparent}) {
        const bool voll = art == Leinwand::Fuellart::Voll;
        Leinwand lw(QSize(200, 100));
        lw.setzeHintergrund(kWeiss);
        lw.loeschen();
        lw.setzeMassstab(0, 0, 200, 100);
        lw.linie({0, 50}, {200, 50}, Qt::black);
        lw.setzeFuellart(Leinwand::Fuellart::Voll);
        lw.setzeFuellfarbe(Farben::Rot);
        lw.rechteck({60, 40}, {70, 60}, Farben::Rot);
        lw.textmarker({20, 40}, {100, 60}, gruen);
        const QImage& b = lw.bild();
        EXPECT_EQ(Name(FarbeBei(b, {40, 45})), Name(gruen));
        EXPECT_EQ(Name(FarbeBei(b, {40, 50})), Name(Qt::black));
        EXPECT_EQ(Name(FarbeBei(b, {65, 45})), Name(QColor(176, 0, 0)));
        EXPECT_EQ(Name(FarbeBei(b, {40, 35})), Name(kWeiss)) << "darüber";
        EXPECT_EQ(Name(FarbeBei(b, {110, 45})), Name(kWeiss)) << "dahinter";

        lw.setzeFuellart(art);
        lw.setzeFuellfarbe(QColor(0, 0, 255));
        lw.vieleck({{150, 10}, {130, 40}, {170, 40}}, Qt::black);
        EXPECT_TRUE(FarbeNahe(b, {150, 10}, Qt::black)) << "Spitze";
        EXPECT_TRUE(FarbeNahe(b, {150, 40}, Qt::black)) << "Grundseite";
        EXPECT_TRUE(FarbeNahe(b, {140, 25}, Qt::black)) << "Flanke";
        EXPECT_EQ(Name(FarbeBei(b, {150, 32})), Name(voll ? QColor(0, 0, 255) : kWeiss));
        EXPECT_EQ(lw.aktuellerPunkt(), QPointF(170, 40));
    }
}

TEST(Leinwand, HoheAufloesungZeichnetScharfInDoppelterPunktzahl) {
    Leinwand lw(QSize(100, 50), 2.0);
    lw.setzeHintergrund(kWeiss);
    lw.loeschen();
    lw.setzeMassstab(0, 0, 100, 50);
    lw.linie({10, 20}, {90, 20}, Qt::black);
    const QImage& b = lw.bild();
    EXPECT_EQ(b.size(), QSize(200, 100));
    EXPECT_EQ(b.devicePixelRatio(), 2.0);
    // Eine Linie der Breite 1 ist zwei Bildpunkte dick, ohne Graustufen.
    int schwarz = 0;
    for (int y = 30; y < 50; ++y) {
        const QRgb p = b.pixel(100, y);
        EXPECT_TRUE(p == QColor(Qt::black).rgb() || p == kWeiss.rgb()) << y;
        schwarz += p == QColor(Qt::black).rgb();
    }
    EXPECT_EQ(schwarz, 2);

    // In ein Ziel der logischen Größe gemalt, bleibt jeder Bildpunkt erhalten.
    QImage ziel(QSize(200, 100), QImage::Format_RGB32);
    ziel.setDevicePixelRatio(2.0);
    {
        QPainter maler(&ziel);
        lw.zeichneIn(maler, QRectF(0, 0, 100, 50));
    }
    EXPECT_EQ(ziel.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
}

TEST(Leinwand, NeueGroesseBehaeltDenInhaltOben) {
    Leinwand lw(QSize(50, 50));
    lw.setzeHintergrund(kWeiss);
    lw.loeschen();
    lw.setzeMassstab(0, 0, 50, 50);
    lw.linie({5, 5}, {45, 5}, Qt::black);
    lw.setzeGroesse(QSize(80, 60));
    EXPECT_EQ(lw.bild().size(), QSize(80, 60));
    EXPECT_EQ(lw.aussenmass(), QSizeF(1200, 900));
    EXPECT_TRUE(FarbeNahe(lw.bild(), {25, 5}, Qt::black));
    EXPECT_EQ(Name(FarbeBei(lw.bild(), {70, 55})), Name(kWeiss));
}

TEST(Leinwand, RiesigeUndUnendlicheKoordinatenSindHarmlos) {
    Leinwand lw(QSize(100, 100));
    lw.setzeHintergrund(kWeiss);
    lw.loeschen();
    lw.setzeMassstab(0, 0, 100, 100);
    const double inf = std::numeric_limits<double>::infinity();
    lw.linie({10, 50}, {1e12, 50}, Qt::black);  // bis zum rechten Rand sichtbar
    lw.linie({10, 70}, {inf, 70}, Qt::black);   // nichts
    lw.linie({std::nan(""), 0}, {50, 50}, Qt::black);
    lw.rechteck({-1e15, -1e15}, {1e15, 20}, Qt::black);  // nur die untere Kante im Bild
    lw.kreis({50, 50}, 1e300);
    lw.bogen({50, 50}, 30, Qt::black, 0, kPi, inf);
    lw.vieleck({{10, 10}, {1e12, 10}, {10, 12}}, Qt::black);  // nichts
    lw.vieleck({}, Qt::black);
    lw.textmarker({-1e15, 80}, {1e15, 90}, QColor(0, 128, 0));  // quer durchs Bild
    lw.textmarker({std::nan(""), 0}, {50, 100}, QColor(0, 128, 0));
    const QImage& b = lw.bild();
    EXPECT_EQ(Name(FarbeBei(b, {0, 85})), Name(QColor(0, 128, 0)));
    EXPECT_EQ(Name(FarbeBei(b, {99, 85})), Name(QColor(0, 128, 0)));
    EXPECT_EQ(Name(FarbeBei(b, {30, 60})), Name(kWeiss));
    EXPECT_TRUE(FarbeNahe(b, {99, 50}, Qt::black));
    EXPECT_TRUE(FarbeNahe(b, {50, 20}, Qt::black));
    EXPECT_FALSE(FarbeNahe(b, {50, 70}, Qt::black, 3));
    EXPECT_FALSE(FarbeNahe(b, {50, 10}, Qt::black, 3));
}

}  // namespace
