#include "graphics/grundriss.h"
#include "pixel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

const QColor kHintergrund = Farben::Hellgelb;
const QColor kSchwarz = Farben::Fenstertext;
const QColor kGrau = Farben::Grautext;
const QColor kRot = Farben::Rot;

// Das Bildfeld in Entwurfsgröße: 5532 x 7092 Layout-Einheiten.
Leinwand Entwurfsleinwand() {
    Leinwand lw(QSize(369, 473));
    lw.setzeAussenmass(QSizeF(5532, 7092));
    lw.setzeHintergrund(kHintergrund);
    lw.setzeTextfarbe(kSchwarz);
    return lw;
}

// Ein Modell mit allen Stationen, Knicke deutlich getrennt.
Modell Beispiel(int typTF = 3, int typHLW = 2) {
    Modell m;
    m.Pi = 3.14159274f;
    m.lR = 1000;
    m.NA = 200;
    m.RH = 600;
    m.Dmax = 80;
    m.TypTF = static_cast<std::int16_t>(typTF);
    m.TypHLW = static_cast<std::int16_t>(typHLW);
    Flaeche& w = m.TF;
    w.B = 2000;
    w.tI = 250;
    w.tA = 150;
    w.xA = 120;
    w.sK1 = 300;
    w.xK1 = 20;
    w.tK1 = 230;
    w.sK2 = 600;
    w.xK2 = 60;
    w.tK2 = 200;
    Flaeche& h = m.HLW;
    h.B = 600;
    h.tI = 150;
    h.tA = 90;
    h.xA = 40;
    h.sK1 = 150;
    h.xK1 = 10;
    h.tK1 = 130;
    return m;
}

// Eine zu prüfende Stelle in Zeichnungskoordinaten (mm).
struct Probe {
    QPointF mm;
    QColor farbe;
    bool da;
    std::string was;
    int radius = 1;  // Bildpunkte Spielraum
};

void Pruefe(const Leinwand& lw, const std::vector<Probe>& proben, const std::string& fall) {
    for (const Probe& p : proben) {
        const QPointF px = lw.abbilden(p.mm);
        EXPECT_EQ(FarbeNahe(lw.bild(), px, p.farbe, p.radius), p.da)
            << fall << ": " << p.was << " bei (" << p.mm.x() << ", " << p.mm.y() << ") mm, "
            << Name(p.farbe) << (p.da ? " erwartet" : " nicht erwartet") << ", dort "
            << Name(FarbeBei(lw.bild(), px));
    }
}

// Anteil der Bildpunkte in farbe längs einer waagerechten oder senkrechten
// Strecke (mm); die beste von drei benachbarten Zeilen bzw. Spalten zählt.
double Anteil(const Leinwand& lw, QPointF von, QPointF nach, const QColor& farbe) {
    const QPointF a = lw.abbilden(von), b = lw.abbilden(nach);
    const bool waagerecht = std::abs(a.y() - b.y()) < 0.5;
    const int lang0 = static_cast<int>(std::ceil(waagerecht ? std::min(a.x(), b.x()) : std::min(a.y(), b.y())));
    const int lang1 = static_cast<int>(std::floor(waagerecht ? std::max(a.x(), b.x()) : std::max(a.y(), b.y())));
    const int quer = static_cast<int>(std::floor(waagerecht ? a.y() : a.x()));
    double best = 0;
    for (int d = -1; d <= 1; ++d) {
        int n = 0, alle = 0;
        for (int i = lang0; i < lang1; ++i, ++alle) {
            const QPoint p = waagerecht ? QPoint(i, quer + d) : QPoint(quer + d, i);
            if (lw.bild().rect().contains(p) && lw.bild().pixelColor(p).rgb() == farbe.rgb()) ++n;
        }
        if (alle > 0) best = std::max(best, double(n) / alle);
    }
    return best;
}

QPointF Mitte(QPointF a, QPointF b) { return (a + b) / 2; }

TEST(Grundriss, MassstabNachAnsichtWieInDenBeispielen) {
    struct Fall {
        int ansicht;
        double lR, B;
        QRectF bereich;
        int yAchse;
    };
    const Fall faelle[] = {
        {1, 1000, 2000, QRectF(QPointF(0, 0), QPointF(1150, 1474.3)), 50},
        {1, 600, 3000, QRectF(QPointF(0, 0), QPointF(1287.1, 1650)), 50},
        {2, 1000, 2000, QRectF(QPointF(0, -1153.8), QPointF(1800, 1153.8)), 0},
        {2, 50, 3000, QRectF(QPointF(0, -1650), QPointF(2574.1, 1650)), 0},
        // leere Geometrie: (0, 0) bis (150, 150 q)
        {1, 0, 0, QRectF(QPointF(0, 0), QPointF(150, 192.3)), 50},
    };
    for (const Fall& f : faelle) {
        Leinwand lw = Entwurfsleinwand();
        Modell m;
        m.lR = f.lR;
        m.TF.B = static_cast<float>(f.B);
        m.yAchse = 7;
        ASSERT_TRUE(GrafikZeichnen(lw, m, {}, f.ansicht)) << f.lR << " " << f.B;
        const QRectF r = lw.massstab();
        EXPECT_NEAR(r.left(), f.bereich.left(), 0.05) << f.ansicht << " " << f.lR << " " << f.B;
        EXPECT_NEAR(r.top(), f.bereich.top(), 0.05) << f.ansicht << " " << f.lR << " " << f.B;
        EXPECT_NEAR(r.right(), f.bereich.right(), 0.05) << f.ansicht << " " << f.lR << " " << f.B;
        EXPECT_NEAR(r.bottom(), f.bereich.bottom(), 0.05) << f.ansicht << " " << f.lR << " " << f.B;
        EXPECT_EQ(m.xNase, 100);
        EXPECT_EQ(m.yAchse, f.yAchse);
    }
}

TEST(Grundriss, AndereAnsichtBehaeltMassstabUndAchse) {
    Leinwand lw = Entwurfsleinwand();
    Modell m = Beispiel();
    ASSERT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), 2));
    const QRectF vorher = lw.massstab();
    m.lR = 3000;
    m.TF.B = 100;
    ASSERT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), 0));
    EXPECT_EQ(lw.massstab(), vorher);
    EXPECT_EQ(m.yAchse, 0);
    // Gezeichnet wird trotzdem: neu gelöscht, Achse im alten Maßstab.
    EXPECT_GT(Anteil(lw, {120, 0}, {290, 0}, kRot), 0.3);
}

// Ohne Zeichenbereich (Rumpflänge bis -150 mm bei Spannweite 0, oder nicht
// endliche Werte) darf der Maßstab nicht gesetzt werden: das Bild bleibt
// leer, Maßstab und Achse bleiben, die Überlagerung zeichnet nichts.
TEST(Grundriss, OhneZeichenbereichBleibtDasBildLeer) {
    struct Fall {
        int ansicht;
        double lR;
        float B;
    };
    for (const Fall& f : {Fall{1, -150, 0}, Fall{1, -1000, 0}, Fall{1, -1000, -1000},
                          Fall{1, 1e300, 2000}}) {
        Leinwand lw = Entwurfsleinwand();
        Modell m = Beispiel();
        ASSERT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), 1));
        const QRectF vorher = lw.massstab();
        m.lR = f.lR;
        m.TF.B = f.B;
        m.TF.F = 1000;
        m.yAchse = 42;
        EXPECT_FALSE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), f.ansicht)) << f.lR;
        EXPECT_EQ(lw.massstab(), vorher) << f.lR;
        EXPECT_EQ(m.yAchse, 42) << f.lR;
        EXPECT_FALSE(ErsatzZeichnen(lw, m, true, f.ansicht)) << f.lR;
        EXPECT_EQ(ZaehleFarbe(lw.bild(), kHintergrund), 369 * 473) << f.lR;

        // Die nächste brauchbare Geometrie zeichnet wieder mit Überlagerung.
        m = Beispiel();
        m.TF.F = 1000;
        EXPECT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), 1));
        EXPECT_TRUE(ErsatzZeichnen(lw, m, false, 1));
    }
}

TEST(Grundriss, LeereGeometrieSchrumpftAufDenPunktAnDerNase) {
    Leinwand lw = Entwurfsleinwand();
    Modell m;
    GrundrissTexte t;
    ASSERT_TRUE(GrafikZeichnen(lw, m, t, 1));
    EXPECT_TRUE(FarbeNahe(lw.bild(), lw.abbilden({100, 50}), kSchwarz));
    EXPECT_LE(369 * 473 - ZaehleFarbe(lw.bild(), kHintergrund), 2);
}

// Stationen einer Fläche in Zeichnungskoordinaten: Vorderkante und Tiefe.
struct Station {
    QPointF vorne;
    double tiefe;
    QPointF hinten() const { return vorne + QPointF(tiefe, 0); }
};

std::vector<Station> Stationen(const Modell& m, bool leitwerk) {
    const double x0 = m.xNase + static_cast<double>(m.NA) + (leitwerk ? static_cast<double>(m.RH) : 0);
    const double y = m.yAchse;
    const Flaeche& f = leitwerk ? m.HLW : m.TF;
    const int typ = leitwerk ? m.TypHLW : m.TypTF;
    std::vector<Station> st{{{x0, y}, f.tI}};
    if (typ >= 2) st.push_back({{x0 + f.xK1, y + f.sK1}, f.tK1});
    if (typ >= 3) st.push_back({{x0 + f.xK2, y + f.sK2}, f.tK2});
    if (typ == 0)
        st.push_back({{x0, y + f.B / 2}, f.tI});
    else
        st.push_back({{x0 + f.xA, y + f.B / 2}, f.tA});
    return st;
}

// Umriss schwarz, Knicksehnen grau, in der Gesamtansicht gespiegelt, in der
// Einzelansicht nichts oberhalb der Achse.
TEST(Grundriss, UmrisseKnicksehnenUndSpiegelbild) {
    struct Fall {
        int typTF, typHLW, ansicht;
    };
    const Fall faelle[] = {{0, 0, 1}, {1, 1, 1}, {2, 2, 1}, {3, 2, 1}, {3, 1, 2}, {2, 2, 2}, {1, 0, 2}};
    for (const Fall& f : faelle) {
        const std::string name = "TF " + std::to_string(f.typTF) + ", HLW " + std::to_string(f.typHLW) +
                                 ", Ansicht " + std::to_string(f.ansicht);
        Leinwand lw = Entwurfsleinwand();
        Modell m = Beispiel(f.typTF, f.typHLW);
        ASSERT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), f.ansicht)) << name;

        std::vector<Probe> proben;
        for (bool leitwerk : {false, true}) {
            const std::vector<Station> st = Stationen(m, leitwerk);
            for (double seite : {1.0, -1.0}) {
                const bool da = seite > 0 || f.ansicht == 2;
                auto s = [&](QPointF p) { return QPointF(p.x(), seite * p.y()); };
                const std::string teil = std::string(leitwerk ? "HLW " : "TF ") + (seite > 0 ? "unten" : "oben");
                // Vorder- und Hinterkante zwischen benachbarten Stationen, Wurzel- und Spitzensehne
                for (std::size_t i = 0; i + 1 < st.size(); ++i) {
                    proben.push_back({s(Mitte(st[i].vorne, st[i + 1].vorne)), kSchwarz, da, teil + " Vorderkante"});
                    proben.push_back({s(Mitte(st[i].hinten(), st[i + 1].hinten())), kSchwarz, da, teil + " Hinterkante"});
                }
                proben.push_back({s(Mitte(st.back().vorne, st.back().hinten())), kSchwarz, da, teil + " Spitze"});
                proben.push_back({s(st.back().hinten()), kSchwarz, da, teil + " Ecke hinten außen"});
                for (std::size_t i = 1; i + 1 < st.size(); ++i)
                    proben.push_back({s(Mitte(st[i].vorne, st[i].hinten())), kGrau, da, teil + " Knicksehne"});
            }
            if (f.ansicht == 2) {
                // Die Wurzelsehne liegt auf der Achse in der Bildmitte.
                EXPECT_NEAR(lw.abbilden(st[0].vorne).y(), 473 / 2.0, 0.5) << name;
            }
        }
        Pruefe(lw, proben, name);
        if (f.typTF < 2 && f.typHLW < 2) {
            EXPECT_EQ(ZaehleFarbe(lw.bild(), kGrau), 0) << name;
        }

        // Rote Rumpfachse, strichpunktpunktiert, von der Nase bis zum Wurzelholm sichtbar.
        const double y = m.yAchse;
        const double anteil = Anteil(lw, {m.xNase + 5.0, y}, {m.xNase + 190.0, y}, kRot);
        EXPECT_GT(anteil, 0.35) << name;
        EXPECT_LT(anteil, 0.75) << name;
    }
}

// Die Zeichnung folgt den Texten der Felder, nach der Regel der führenden
// Zahl: "450,9" ist 450.
TEST(Grundriss, StationenKommenAusDenTexten) {
    Leinwand lw = Entwurfsleinwand();
    Modell m = Beispiel(2, 1);
    GrundrissTexte t = GrundrissTexteAusModell(m);
    t.s[1] = "450,9";
    t.x[1] = " 40 mm";
    t.t[1] = "abc";  // keine Zahl: 0, die Sehne schrumpft auf den Punkt
    t.t[2] = t.t[3] = "300";
    ASSERT_TRUE(GrafikZeichnen(lw, m, t, 1));
    const double x0 = 300, y = 50;
    Pruefe(lw,
           {{{x0 + 20, y + 225}, kSchwarz, true, "Vorderkante zum Knick aus den Texten"},
            {{x0 + 20 + 115, y + 300}, kGrau, false, "Knick des Modells"},
            {{x0 + 120 + 150, y + 1000}, kSchwarz, true, "Spitzensehne mit Tiefe 300"}},
           "Texte");
}

TEST(Grundriss, TexteAusDemModellFuellenSpaltenJenseitsDerSpitze) {
    struct Fall {
        int typTF, typHLW;
        std::array<const char*, 4> s, x, t;
        std::array<const char*, 3> sH, xH, tH;
    };
    const Fall faelle[] = {
        {0, 0, {"0", "1000.0", "1000.0", "1000.0"}, {"0", "0.0", "0.0", "0.0"}, {"250.0", "250.0", "250.0", "250.0"},
         {"0", "300.0", "300.0"}, {"0", "0.0", "0.0"}, {"150.0", "150.0", "150.0"}},
        {1, 1, {"0", "1000.0", "1000.0", "1000.0"}, {"0", "120.0", "120.0", "120.0"}, {"250.0", "150.0", "150.0", "150.0"},
         {"0", "300.0", "300.0"}, {"0", "40.0", "40.0"}, {"150.0", "90.0", "90.0"}},
        {2, 2, {"0", "300.0", "1000.0", "1000.0"}, {"0", "20.0", "120.0", "120.0"}, {"250.0", "230.0", "150.0", "150.0"},
         {"0", "150.0", "300.0"}, {"0", "10.0", "40.0"}, {"150.0", "130.0", "90.0"}},
        {3, 2, {"0", "300.0", "600.0", "1000.0"}, {"0", "20.0", "60.0", "120.0"}, {"250.0", "230.0", "200.0", "150.0"},
         {"0", "150.0", "300.0"}, {"0", "10.0", "40.0"}, {"150.0", "130.0", "90.0"}},
    };
    for (const Fall& f : faelle) {
        const GrundrissTexte t = GrundrissTexteAusModell(Beispiel(f.typTF, f.typHLW));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(t.s[i], f.s[i]) << f.typTF << " s" << i;
            EXPECT_EQ(t.x[i], f.x[i]) << f.typTF << " x" << i;
            EXPECT_EQ(t.t[i], f.t[i]) << f.typTF << " t" << i;
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t.sH[i], f.sH[i]) << f.typHLW << " sH" << i;
            EXPECT_EQ(t.xH[i], f.xH[i]) << f.typHLW << " xH" << i;
            EXPECT_EQ(t.tH[i], f.tH[i]) << f.typHLW << " tH" << i;
        }
    }
}

// Überlagerung: Ersatzrechtecke, Schwerpunktmarke, Rumpfnase und -seiten.
TEST(Ersatz, UeberlagerungNachModellwerten) {
    struct Fall {
        std::string name;
        int ansicht;
        bool ersatz;
        std::function<void(Modell&)> aendern;
        std::vector<Probe> proben;
        // senkrechte Kanten der Ersatzrechtecke (mm), die gestrichelt rot sein sollen oder leer
        std::vector<std::pair<QPointF, QPointF>> kanten;
        bool kantenDa;
    };
    // Grundwerte: Nase bei 100, Wurzel bei 300, RSP 300 -> Schwerpunkt bei 600,
    // Rumpfbreite 80; Ersatzrechteck TF von x 330 bis 540, halbe Spannweite 900.
    const double a = 200 * std::cos(3 * M_PI / 4), b = 40 * std::sin(3 * M_PI / 4);
    const std::vector<Fall> faelle = {
        {"Einzelansicht mit Ersatz", 1, true, [](Modell&) {},
         {{{600, 55}, kRot, true, "Schwerpunktmarke innen, unter der Achse", 0},
          {{600, 45}, kRot, true, "Schwerpunktmarke innen, über der Achse", 0},
          {{612, 50}, kSchwarz, true, "Schwerpunktmarke Rand"},
          {{100, 50}, kSchwarz, true, "Nasenspitze"},
          {{300 + a, 50 - b}, kSchwarz, true, "Nase oben"},
          {{300 + a, 50 + b}, kSchwarz, true, "Nase unten"},
          {{300 - a, 50 - b}, kSchwarz, false, "keine rechte Bogenhälfte"},
          {{450, 90}, kSchwarz, true, "Seite unten, volle Breite"},
          {{450, 10}, kSchwarz, true, "Seite oben, volle Breite"},
          {{850, 70}, kSchwarz, true, "Seite unten, Verjüngung"},
          {{850, 30}, kSchwarz, true, "Seite oben, Verjüngung"}},
         {{{540, 100}, {540, 900}}, {{1015, 60}, {1015, 320}}},
         true},
        {"Einzelansicht ohne Ersatz", 1, false, [](Modell&) {}, {}, {{{540, 100}, {540, 900}}}, false},
        {"Gesamtansicht", 2, true, [](Modell&) {},
         {{{600, 0}, kRot, true, "Schwerpunktmarke innen"},
          {{300 + a, -b}, kSchwarz, true, "Nase oben"},
          {{450, -40}, kSchwarz, true, "Seite oben"},
          {{450, 40}, kSchwarz, true, "Seite unten"}},
         {{{540, -850}, {540, 850}}, {{330, -850}, {330, -100}}},
         true},
        {"vor der Rechnung", 1, false, [](Modell& m) { m.TF.F = 0; m.RSP = 0; },
         {{{600, 55}, kRot, false, "keine Schwerpunktmarke", 0},
          {{600, 45}, kRot, false, "keine Schwerpunktmarke", 0},
          {{612, 50}, kSchwarz, false, "kein Markenrand"},
          {{300 + a, 50 - b}, kSchwarz, true, "Nase"},
          {{700, 70}, kSchwarz, true, "Verjüngung ab der Wurzel"}},
         {},
         false},
        {"ohne Rumpf vor dem Flügel", 1, false, [](Modell& m) { m.NA = 0; },
         {{{250, 90}, kSchwarz, true, "Seite ab der Nase"},
          {{100 + a, 50 - b}, kSchwarz, false, "kein Bogen"}},
         {},
         false},
        // Ohne positive Rumpfbreite keine Nase, die Seiten liegen auf der Achse.
        {"Rumpfbreite 0", 1, false, [](Modell& m) { m.Dmax = 0; },
         {{{300 + a, 50}, kSchwarz, false, "kein Bogen"},
          {{850, 50}, kSchwarz, true, "Seiten auf der Achse"},
          {{450, 90}, kSchwarz, false, "keine Seite unten"}},
         {},
         false},
        {"Rumpfbreite negativ", 1, false, [](Modell& m) { m.Dmax = -80; },
         {{{300 + a, 50 - b}, kSchwarz, false, "kein Bogen"},
          {{300 + a, 50 + b}, kSchwarz, false, "kein Bogen"},
          {{850, 50}, kSchwarz, true, "Seiten auf der Achse"},
          {{450, 90}, kSchwarz, false, "keine Seite unten"},
          {{450, 10}, kSchwarz, false, "keine Seite oben"}},
         {},
         false},
    };
    for (const Fall& f : faelle) {
        Leinwand lw = Entwurfsleinwand();
        Modell m = Beispiel(3, 2);
        m.TF.F = 360000;
        m.RSP = 300;
        m.TF.xe = 30;
        m.TF.be = 1800;
        m.TF.te = 210;
        m.HLW.xe = 15;
        m.HLW.be = 560;
        m.HLW.te = 100;
        f.aendern(m);
        ASSERT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), f.ansicht)) << f.name;
        ASSERT_TRUE(ErsatzZeichnen(lw, m, f.ersatz, f.ansicht)) << f.name;
        Pruefe(lw, f.proben, f.name);
        for (const auto& [von, nach] : f.kanten) {
            const double anteil = Anteil(lw, von, nach, kRot);
            if (f.kantenDa) {
                EXPECT_GT(anteil, 0.35) << f.name << " Kante bei x " << von.x();
                EXPECT_LT(anteil, 0.75) << f.name << " Kante bei x " << von.x();
            } else {
                EXPECT_EQ(anteil, 0) << f.name << " Kante bei x " << von.x();
            }
        }
    }
}

TEST(Ersatz, NachNeuemGrundrissSindDieFormenFort) {
    Leinwand lw = Entwurfsleinwand();
    Modell m = Beispiel();
    m.TF.F = 1;
    m.RSP = 300;
    ASSERT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), 1));
    ErsatzZeichnen(lw, m, false, 1);
    ASSERT_TRUE(FarbeNahe(lw.bild(), lw.abbilden({600, 50}), kRot, 0));
    ASSERT_TRUE(GrafikZeichnen(lw, m, GrundrissTexteAusModell(m), 1));
    EXPECT_FALSE(FarbeNahe(lw.bild(), lw.abbilden({612, 50}), kSchwarz));
    EXPECT_FALSE(FarbeNahe(lw.bild(), lw.abbilden({450, 90}), kSchwarz));
}

TEST(GrundrissBild, OhneFensterInBeliebigerAufloesung) {
    Modell m = Beispiel();
    m.TF.F = 1;
    m.RSP = 300;
    GrundrissOptionen opt;
    opt.ueberlagerung = true;
    opt.dpr = 2.0;
    opt.aussenmass = QSizeF(5532, 7092);
    const QImage bild = GrundrissBild(m, GrundrissTexteAusModell(m), opt);
    EXPECT_EQ(bild.size(), QSize(738, 946));
    EXPECT_EQ(bild.devicePixelRatio(), 2.0);

    // Dieselben Stellen wie auf der Entwurfsleinwand.
    Leinwand lw = Entwurfsleinwand();
    Modell kopie = m;
    ASSERT_TRUE(GrafikZeichnen(lw, kopie, GrundrissTexteAusModell(kopie), 1));
    EXPECT_TRUE(FarbeNahe(bild, lw.abbilden({600, 50}), kRot));
    EXPECT_TRUE(FarbeNahe(bild, lw.abbilden({450, 90}), kSchwarz, 2));
    EXPECT_EQ(m.yAchse, 0);  // das Modell des Aufrufers bleibt unberührt
}

}  // namespace
