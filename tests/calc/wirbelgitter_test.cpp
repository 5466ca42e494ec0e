#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "calc/berechnung.h"
#include "calc/wirbelgitter.h"
#include "geofile/laden.h"
#include "beispielrechnung.h"
#include "melder_aufzeichnung.h"

namespace {

// Nach der eigenen Rechnung, wie Fenster und Kommandozeile das Gitter rufen.
Modell Gerechnet(Modell m, const char* stabopt = "8")
{
    m.Pi = kPi;
    MelderAufzeichnung melder;
    const Ergebnis e = Berechne(m, stabopt, melder);
    EXPECT_EQ(e.ende, Ergebnis::Ende::Vollstaendig);
    return m;
}

Modell Rechteck(float B, float t)
{
    Modell m;
    m.TypTF = 0;
    m.TF.B = B;
    m.TF.tI = t;
    return Gerechnet(m);
}

// Der Flügel mit Leitwerk aus dem Beispiel der eigenen Rechnung, Maß 10 %.
Modell FluegelMitLeitwerk()
{
    return Gerechnet(MitLeitwerk(), "10");
}

Modell Beispiel(const char* datei)
{
    Modell m;
    std::string name;
    EXPECT_TRUE(GeometrieEinlesen(QString(QUELLVERZEICHNIS "/beispiele/") + datei, m).ok) << datei;
    GeometrieUebernehmen(m, name, "8");
    return Gerechnet(m);
}

WirbelgitterEinstellung Gitter(double hoehe = 0, int nTiefe = 12, int nSpannweite = 30)
{
    WirbelgitterEinstellung e;
    e.hlwHoehe = hoehe;
    e.nTiefe = nTiefe;
    e.nSpannweite = nSpannweite;
    return e;
}

std::vector<double> Zahlen(const WirbelgitterErgebnis& r)
{
    std::vector<double> z{r.xN, r.xNProz, r.xNTF, r.xNTFProz, r.caGes, r.caTF, r.RSP, r.StabBeiRSP, r.hlwHoehe};
    for (const auto* v : {&r.verteilungTF, &r.verteilungHLW})
        for (const Auftriebsstreifen& a : *v)
            z.insert(z.end(), {a.y, a.breite, a.tiefe, a.clZuCL, a.clElliptischZuCL});
    return z;
}

}  // namespace

// AVL 3.32, ebene Platten, 12 × 30 je Halbfläche, Kosinusteilung, Mach 0.
// Die Toleranzen: Flügel allein 0,3 % der Ersatztiefe, Leitwerk 100 mm
// über der Flügelebene 0,5 %, in der Flügelebene 1,5 % (dort hängt schon
// AVLs Ergebnis vom Wirbelkern ab).
TEST(Wirbelgitter, StimmtMitDemVergleichsgitterUeberein)
{
    struct Fall {
        const char* name;
        std::function<Modell()> modell;
        double hoehe;
        bool allein;     // Neutralpunkt des Flügels allein statt des Modells
        double proz;     // % von TF.te ab TF.xe
        double mm;       // ab der Vorderkante der Flügelwurzel
        double toleranz; // % von TF.te
    };
    const Fall faelle[] = {
        {"A Rechteck", [] { return Rechteck(1000, 200); }, 0, false, 23.61, 47.23, 0.3},
        {"B Flügel allein", FluegelMitLeitwerk, 0, true, 24.38, 48.76, 0.3},
        {"B in der Ebene", FluegelMitLeitwerk, 0, false, 52.32, 104.64, 1.5},
        {"B 100 mm hoch", FluegelMitLeitwerk, 100, false, 52.65, 105.30, 0.5},
        {"D Flügel allein", [] { return Beispiel("SEGLER4.GEO"); }, 0, true, 24.37, 67.60, 0.3},
        {"D in der Ebene", [] { return Beispiel("SEGLER4.GEO"); }, 0, false, 61.22, 143.50, 1.5},
        {"D 100 mm hoch", [] { return Beispiel("SEGLER4.GEO"); }, 100, false, 61.52, 144.11, 0.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Modell m = f.modell();
        const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(f.hoehe));
        ASSERT_TRUE(r.ok) << r.meldung;
        EXPECT_TRUE(r.meldung.empty());
        EXPECT_NEAR(f.allein ? r.xNTFProz : r.xNProz, f.proz, f.toleranz);
        EXPECT_NEAR(f.allein ? r.xNTF : r.xN, f.mm, f.toleranz / 100 * m.TF.te + 0.01);
        EXPECT_DOUBLE_EQ(r.hlwHoehe, f.hoehe);
    }
}

// A: AVL 3.954 /rad. Streckung 10: der Wert dieses Gitters bei 36 × 90,
// wo es auf 1e-4 auskonvergiert ist; das Vorgabegitter muss ihn treffen.
// Beide liegen, wie es sich für Rechteckflügel gehört, unter der Näherung
// der eigenen Rechnung für den elliptischen Flügel (TF.ca).
TEST(Wirbelgitter, AuftriebsanstiegDesRechteckfluegels)
{
    struct Fall {
        float B;
        double ca;
    };
    for (const Fall f : {Fall{1000, 3.954}, Fall{2000, 4.8385}}) {
        SCOPED_TRACE(f.B);
        const Modell m = Rechteck(f.B, 200);
        const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter());
        ASSERT_TRUE(r.ok) << r.meldung;
        EXPECT_NEAR(r.caGes, f.ca, 0.002);
        EXPECT_DOUBLE_EQ(r.caTF, r.caGes);
        EXPECT_LT(r.caGes, m.TF.ca);
    }
}

// Doppelte Teilung in beiden Richtungen verschiebt den Neutralpunkt um
// weniger als 0,1 % der Ersatztiefe, mit dem Leitwerk in der Flügelebene
// (die freien Wirbel des Flügels laufen durch das Leitwerk) und darüber.
// Auch jede Streifenzahl dazwischen bleibt so nah: lägen Aufpunkte des
// Leitwerks bald nah an, bald fern von den freien Wirbeln des Flügels,
// spränge der Neutralpunkt in der Ebene von Teilung zu Teilung.
TEST(Wirbelgitter, KonvergiertBeiFeineremGitter)
{
    const Modell m = Beispiel("SEGLER4.GEO");
    for (double hoehe : {0.0, 100.0}) {
        SCOPED_TRACE(hoehe);
        const WirbelgitterErgebnis grob = Wirbelgitter(m, Gitter(hoehe));
        const WirbelgitterErgebnis fein = Wirbelgitter(m, Gitter(hoehe, 24, 60));
        ASSERT_TRUE(grob.ok && fein.ok);
        EXPECT_LT(std::fabs(fein.xNProz - grob.xNProz), 0.1);
        EXPECT_LT(std::fabs(fein.xNTFProz - grob.xNTFProz), 0.1);
        EXPECT_LT(std::fabs(fein.caGes / grob.caGes - 1), 1e-3);
        EXPECT_GE(grob.verteilungHLW.size(), 8u);
        EXPECT_GT(fein.verteilungHLW.size(), grob.verteilungHLW.size());
        for (int streifen : {20, 25, 35, 40, 45}) {
            const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(hoehe, 12, streifen));
            ASSERT_TRUE(r.ok) << streifen;
            EXPECT_LT(std::fabs(r.xNProz - fein.xNProz), 0.1) << streifen;
        }
    }
}

// Eine gepfeilte, zugespitzte Hälfte mit einer zweiten, höheren Fläche
// dahinter, von Hand gebaut.
std::vector<Hufeisen> Haelfte(std::size_t& nVorn)
{
    std::vector<Hufeisen> h;
    auto flaeche = [&](double x0, double z, double halbe, double tInnen, double tAussen, double pfeil, int streifen) {
        for (int s = 0; s < streifen; ++s)
            for (int i = 0; i < 4; ++i) {
                auto lage = [&](double y, double anteil) {
                    const double t = tInnen + (tAussen - tInnen) * y / halbe;
                    return x0 + pfeil * y / halbe + t * anteil;
                };
                const double ya = halbe * s / streifen, yb = halbe * (s + 1) / streifen, ym = (ya + yb) / 2;
                h.push_back({lage(ya, (i + 0.25) / 4), ya, lage(yb, (i + 0.25) / 4), yb, z, lage(ym, (i + 0.75) / 4),
                             ym});
            }
    };
    flaeche(0, 0, 600, 200, 100, 80, 10);
    nVorn = h.size();
    flaeche(700, 40, 200, 100, 70, 20, 5);
    return h;
}

// Das Spiegelbild ersetzt die linke Hälfte: die Hälfte mit Spiegelbild
// gibt dieselben Zirkulationen wie beide Hälften ausdrücklich gerechnet,
// und die beiden Hälften tragen dort gleich.
TEST(Wirbelgitter, SpiegelbildWieGanzeSpannweite)
{
    std::size_t nVorn = 0;
    const std::vector<Hufeisen> rechts = Haelfte(nVorn);
    std::vector<Hufeisen> ganz = rechts;
    for (const Hufeisen& h : rechts)
        ganz.push_back({h.xb, -h.yb, h.xa, -h.ya, h.z, h.xp, -h.yp});

    const Zirkulation halb = Zirkulationen(rechts, rechts.size(), true);
    const Zirkulation voll = Zirkulationen(ganz, ganz.size(), false);
    ASSERT_EQ(halb.gesamt.size(), rechts.size());
    ASSERT_EQ(voll.gesamt.size(), ganz.size());
    for (std::size_t j = 0; j < rechts.size(); ++j) {
        EXPECT_NEAR(voll.gesamt[j], halb.gesamt[j], 1e-9 * std::fabs(halb.gesamt[j])) << j;
        EXPECT_NEAR(voll.gesamt[rechts.size() + j], halb.gesamt[j], 1e-9 * std::fabs(halb.gesamt[j])) << j;
        EXPECT_GT(halb.gesamt[j], 0) << j;
    }
}

// Blockweise gelöst (erst die vordere Fläche, dann die hintere über das
// Schurkomplement) kommt dasselbe heraus wie in einem Stück; der vordere
// Teil für sich ist eine eigene Lösung und weicht ab.
TEST(Wirbelgitter, BlockweiseWieInEinemStueck)
{
    std::size_t nVorn = 0;
    const std::vector<Hufeisen> h = Haelfte(nVorn);
    const Zirkulation block = Zirkulationen(h, nVorn, true);
    const Zirkulation stueck = Zirkulationen(h, h.size(), true);
    ASSERT_EQ(block.gesamt.size(), h.size());
    ASSERT_EQ(block.tfAllein.size(), nVorn);
    for (std::size_t j = 0; j < h.size(); ++j)
        EXPECT_NEAR(block.gesamt[j], stueck.gesamt[j], 1e-9 * std::fabs(stueck.gesamt[j])) << j;

    std::vector<Hufeisen> vorn(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(nVorn));
    const Zirkulation fuerSich = Zirkulationen(vorn, nVorn, true);
    double abweichung = 0;
    for (std::size_t j = 0; j < nVorn; ++j) {
        EXPECT_NEAR(block.tfAllein[j], fuerSich.gesamt[j], 1e-9 * std::fabs(fuerSich.gesamt[j])) << j;
        abweichung = std::max(abweichung, std::fabs(block.tfAllein[j] / block.gesamt[j] - 1));
    }
    EXPECT_GT(abweichung, 1e-4);  // die hintere Fläche wirkt wirklich zurück
}

// Ohne Spannweite zählen die übrigen Felder des Leitwerks nicht, auch
// wenn sie unbrauchbar sind.
TEST(Wirbelgitter, OhneLeitwerkDerFluegelAllein)
{
    for (float B : {0.0f, -500.0f}) {
        Modell m = FluegelMitLeitwerk();
        m.HLW.B = B;
        m.HLW.tI = std::numeric_limits<float>::quiet_NaN();
        m.HLW.tA = -3;
        const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(100));
        ASSERT_TRUE(r.ok) << r.meldung;
        EXPECT_DOUBLE_EQ(r.xN, r.xNTF);
        EXPECT_DOUBLE_EQ(r.caGes, r.caTF);
        EXPECT_NEAR(r.xNTFProz, 24.38, 0.3);
        EXPECT_EQ(r.hlwHoehe, 0);
        EXPECT_TRUE(r.verteilungHLW.empty());
        EXPECT_EQ(r.verteilungTF.size(), 30u);
    }
}

// Der Schwerpunkt für das gewünschte Maß liegt Stabopt % der Ersatztiefe
// vor dem Neutralpunkt des Gitters; der eigene RSP (76,06 mm bei 10 %)
// hat unter dem Gitter rund 14 % statt 10 %.
TEST(Wirbelgitter, SchwerpunktUndStabilitaetsmass)
{
    const Modell m = FluegelMitLeitwerk();
    WirbelgitterEinstellung e = Gitter();
    e.Stabopt = 10;
    const WirbelgitterErgebnis r = Wirbelgitter(m, e);
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_NEAR(m.RSP, 76.06, 0.01);
    EXPECT_NEAR(r.RSP, r.xN - 20, 1e-9);
    EXPECT_NEAR(r.StabBeiRSP, 100 * (104.64 - 76.06) / 200, 1.5);
    EXPECT_NEAR(r.StabBeiRSP, 100 * (r.xN - m.RSP) / m.TF.te, 1e-9);
}

// Die Verteilung: über die halbe Spannweite beider Flächen gibt
// cl/CL · Tiefe · Breite die halbe Flügelfläche (das ist der Auftrieb des
// Modells), und die elliptische Vergleichskurve trägt je Fläche so viel
// wie die Fläche selbst. Die Streifen schließen von der Mitte bis zur
// Spitze lückenlos aneinander, jeder Aufpunkt in seinem Streifen.
TEST(Wirbelgitter, AuftriebsverteilungGibtDenAuftriebDesModells)
{
    for (const char* datei : {"SEGLER4.GEO", "SEGLER5.GEO", "DREIFACH.GEO"}) {
        SCOPED_TRACE(datei);
        const Modell m = Beispiel(datei);
        const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(50));
        ASSERT_TRUE(r.ok) << r.meldung;
        double summe = 0;
        for (const auto* v : {&r.verteilungTF, &r.verteilungHLW}) {
            double flaeche = 0, elliptisch = 0, rand = 0;
            for (const Auftriebsstreifen& a : *v) {
                flaeche += a.clZuCL * a.tiefe * a.breite;
                elliptisch += a.clElliptischZuCL * a.tiefe * a.breite;
                EXPECT_GT(a.y, rand);
                rand += a.breite;
                EXPECT_LT(a.y, rand);
            }
            EXPECT_NEAR(elliptisch / flaeche, 1, 0.01);
            EXPECT_NEAR(rand, (v == &r.verteilungTF ? m.TF.B : m.HLW.B) / 2, 1e-6);
            summe += flaeche;
        }
        EXPECT_NEAR(summe, m.TF.F / 2, 1e-6 * m.TF.F);
    }
}

TEST(Wirbelgitter, MeldungenBeiUnbrauchbarerGeometrie)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* name;
        std::function<void(Modell&, WirbelgitterEinstellung&)> aendern;
        const char* meldung;
    };
    const char* knickeTF = "Die Knicke des Tragflügels liegen nicht der Reihe nach zwischen Wurzel und Spitze.";
    const char* nichtEndlich = "Die Geometrie enthält Werte, die keine endlichen Zahlen sind.";
    const char* nichtGerechnet = "Die eigene Rechnung fehlt oder passt nicht zur Geometrie; zuerst vollständig rechnen.";
    const Fall faelle[] = {
        {"Flügel ohne Tiefe", [](Modell& m, auto&) { m.TF.tI = 0; m.TF.tK1 = 0; m.TF.tA = 0; }, "Der Tragflügel hat keine Fläche."},
        {"Leitwerk ohne Tiefe", [](Modell& m, auto&) { m.HLW.tI = 0; m.HLW.tK1 = 0; m.HLW.tA = 0; },
         "Das Höhenleitwerk hat keine Fläche."},
        {"Spannweite 0", [](Modell& m, auto&) { m.TF.B = 0; }, "Die Spannweite des Tragflügels ist nicht größer als 0."},
        {"negative Spannweite", [](Modell& m, auto&) { m.TF.B = -2400; },
         "Die Spannweite des Tragflügels ist nicht größer als 0."},
        {"Knick jenseits der Spitze", [](Modell& m, auto&) { m.TF.sK1 = 1300; }, knickeTF},
        {"Knick vor der Wurzel", [](Modell& m, auto&) { m.TF.sK1 = -10; }, knickeTF},
        {"Knicke vertauscht", [](Modell& m, auto&) { m.TypTF = 3; m.TF.sK2 = 500; }, knickeTF},
        {"Leitwerksknick jenseits der Spitze", [](Modell& m, auto&) { m.HLW.sK1 = 400; },
         "Der Knick des Höhenleitwerks liegt nicht zwischen Wurzel und Spitze."},
        {"negative Flügeltiefe", [](Modell& m, auto&) { m.TF.tK1 = -5; }, "Eine Tiefe des Tragflügels ist negativ."},
        {"negative Leitwerkstiefe", [](Modell& m, auto&) { m.HLW.tA = -1; },
         "Eine Tiefe des Höhenleitwerks ist negativ."},
        {"unbekannte Flügelform", [](Modell& m, auto&) { m.TypTF = 4; }, "Die Grundrissform des Tragflügels ist unbekannt."},
        {"Leitwerk als Dreifachtrapez", [](Modell& m, auto&) { m.TypHLW = 3; },
         "Die Grundrissform des Höhenleitwerks ist unbekannt."},
        {"Flügeltiefe NaN", [=](Modell& m, auto&) { m.TF.tA = static_cast<float>(nan); }, nichtEndlich},
        {"Pfeilung unendlich", [=](Modell& m, auto&) { m.HLW.xK1 = static_cast<float>(unendlich); }, nichtEndlich},
        {"Leitwerksspannweite NaN", [=](Modell& m, auto&) { m.HLW.B = static_cast<float>(nan); }, nichtEndlich},
        {"Abstand unendlich", [=](Modell& m, auto&) { m.RH = unendlich; }, nichtEndlich},
        {"Höhe NaN", [=](Modell&, WirbelgitterEinstellung& e) { e.hlwHoehe = nan; }, nichtEndlich},
        {"Leitwerk zu hoch", [](Modell&, WirbelgitterEinstellung& e) { e.hlwHoehe = -1e6; },
         "Die Höhe des Höhenleitwerks liegt nicht zwischen -100000 und 100000 mm."},
        {"Stabilitätsmaß NaN", [=](Modell&, WirbelgitterEinstellung& e) { e.Stabopt = nan; }, nichtEndlich},
        {"nicht gerechnet", [](Modell& m, auto&) { m.TF.te = 0; }, nichtGerechnet},
        {"Flügel nach der Rechnung geändert", [](Modell& m, auto&) { m.TF.tI = 250; }, nichtGerechnet},
        {"Leitwerk nach der Rechnung geändert", [](Modell& m, auto&) { m.HLW.B = 700; }, nichtGerechnet},
        {"Leitwerk auf dem Flügel", [](Modell& m, auto&) { m.RH = 100; },
         "Das Höhenleitwerk liegt in der Flügelebene auf dem Tragflügel."},
        {"Tiefe ohne Wirbel", [](Modell&, WirbelgitterEinstellung& e) { e.nTiefe = 0; },
         "Die Teilung des Wirbelgitters ist ungültig: 1 bis 100 Wirbel über der Tiefe, 1 bis 500 Streifen je "
         "Flügelhälfte."},
        {"zu viele Streifen", [](Modell&, WirbelgitterEinstellung& e) { e.nSpannweite = 501; },
         "Die Teilung des Wirbelgitters ist ungültig: 1 bis 100 Wirbel über der Tiefe, 1 bis 500 Streifen je "
         "Flügelhälfte."},
        {"zu großes Gitter", [](Modell&, WirbelgitterEinstellung& e) { e.nTiefe = 100; e.nSpannweite = 100; },
         "Das Wirbelgitter wäre zu groß: höchstens 4000 Wirbel je Hälfte."},
    };
    const Modell segler = Beispiel("SEGLER4.GEO");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell m = segler;
        WirbelgitterEinstellung e = Gitter();
        f.aendern(m, e);
        const WirbelgitterErgebnis r = Wirbelgitter(m, e);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.meldung, f.meldung);
        for (double z : Zahlen(r))
            EXPECT_EQ(z, 0);
        EXPECT_TRUE(r.verteilungTF.empty() && r.verteilungHLW.empty());
    }
}

// Über dem Flügel (100 mm) ist ein Leitwerk an derselben Stelle ein
// Doppeldecker und wird gerechnet.
TEST(Wirbelgitter, LeitwerkUeberDemFluegelIstErlaubt)
{
    Modell m = Beispiel("SEGLER4.GEO");
    m.RH = 100;
    const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(100));
    ASSERT_TRUE(r.ok) << r.meldung;
    EXPECT_GT(r.caGes, r.caTF);
}

// Auch ungewöhnliche, aber mögliche Grundrisse geben endliche Werte, und
// die Reihenfolge der Neutralpunkte stimmt: ein Leitwerk hinten schiebt
// ihn nach hinten, eine Ente nach vorn.
TEST(Wirbelgitter, EndlicheWerteFuerAlleGrundrisse)
{
    struct Fall {
        const char* name;
        std::function<Modell()> modell;
        int richtung;  // Vorzeichen von xN − xNTF
    };
    auto segler = [](std::function<void(Modell&)> aendern) {
        return [aendern] {
            Modell m = Beispiel("SEGLER4.GEO");
            aendern(m);
            return Gerechnet(m);
        };
    };
    std::vector<Fall> faelle;
    for (const char* datei : {"DREIFACH.GEO", "KUNSTFLUG.GEO", "MUE28.GEO", "SEGLER4.GEO", "SEGLER5.GEO",
                              "THERMIK.GEO", "TRAINER.GEO"})
        faelle.push_back({datei, [datei] { return Beispiel(datei); }, 1});
    faelle.push_back({"spitz auslaufend", segler([](Modell& m) { m.TF.tA = 0; m.HLW.tA = 0; }), 1});
    faelle.push_back({"Knick an der Spitze", segler([](Modell& m) { m.TF.sK1 = 1200; m.HLW.sK1 = 320; }), 1});
    faelle.push_back({"Knick an der Wurzel", segler([](Modell& m) { m.TF.sK1 = 0; m.HLW.sK1 = 0; }), 1});
    faelle.push_back({"Außenteil ohne Tiefe", segler([](Modell& m) { m.TF.tK1 = 0; m.TF.tA = 0; }), 1});
    faelle.push_back({"Leitwerk breiter als der Flügel", segler([](Modell& m) { m.HLW.B = 3000; m.HLW.sK1 = 1400; }), 1});
    faelle.push_back({"Ente", segler([](Modell& m) { m.RH = -600; }), -1});
    faelle.push_back({"winziges Leitwerk", segler([](Modell& m) { m.HLW.B = 2; m.HLW.sK1 = 0.5f; }), 1});
    for (const Fall& f : faelle) {
        for (double hoehe : {0.0, 50.0, -100.0}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(hoehe));
            const Modell m = f.modell();
            const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(hoehe));
            ASSERT_TRUE(r.ok) << r.meldung;
            for (double z : Zahlen(r))
                ASSERT_TRUE(std::isfinite(z));
            EXPECT_GT(r.caTF, 0);
            EXPECT_GT(r.xNTFProz, 15);
            EXPECT_LT(r.xNTFProz, 35);
            EXPECT_EQ((r.xN > r.xNTF) - (r.xN < r.xNTF), f.richtung);
            EXPECT_GE(r.verteilungHLW.size(), 8u);
        }
    }
}

namespace {

// Rechteckflügel 1000 × 200 mit einem Rechteckleitwerk der Spannweite b
// und Tiefe 100, 800 mm dahinter.
Modell MitRechteckleitwerk(float b)
{
    Modell m;
    m.TypTF = 0;
    m.TF.B = 1000;
    m.TF.tI = 200;
    m.TypHLW = 0;
    m.HLW.B = b;
    m.HLW.tI = 100;
    m.RH = 800;
    m.Gew = 1000;
    return Gerechnet(m);
}

}  // namespace

// Die Größe des Gitters: 4000 Hufeisen je Hälfte werden gelöst, eines
// mehr nicht. 4001 ist prim, also nur mit einem Wirbel je Streifen zu
// erreichen: 500 Streifen des Flügels, 500 des Leitwerks hinter ihm und
// außerhalb der Flügelspitze einer je Millimeter (1000 mm / 2 / 500).
// Gelöst wird nur einmal: ein Gitter dieser Größe braucht Sekunden.
TEST(Wirbelgitter, HoechstensViertausendHufeisenJeHaelfte)
{
    struct Fall {
        float hlwB;
        int nTiefe, nSpannweite;
        std::size_t hufeisen;
        bool ok;
    };
    const Fall faelle[] = {
        {7000, 1, 500, 4000, true},   // 500 + 500 + 3000
        {7002, 1, 500, 4001, false},  // 500 + 500 + 3001
        {1002, 5, 400, 4005, false},  // (400 + 401) · 5: es zählen Wirbel, nicht Streifen
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "HLW.B " << f.hlwB << ", " << f.nTiefe << " × " << f.nSpannweite);
        const Modell m = MitRechteckleitwerk(f.hlwB);
        const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(0, f.nTiefe, f.nSpannweite));
        if (f.ok) {
            ASSERT_TRUE(r.ok) << r.meldung;
            EXPECT_EQ((r.verteilungTF.size() + r.verteilungHLW.size()) * static_cast<std::size_t>(f.nTiefe),
                      f.hufeisen);
            for (double z : Zahlen(r))
                EXPECT_TRUE(std::isfinite(z));
            EXPECT_GT(r.xN, r.xNTF);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.meldung, "Das Wirbelgitter wäre zu groß: höchstens 4000 Wirbel je Hälfte.");
        }
    }
}

// Ein Leitwerk, das im Grundriss auf dem Flügel liegt, gilt bis knapp
// unter 1 % von TF.te Höhe als in der Flügelebene, darüber oder darunter
// als Doppeldecker. Schon 0,01 mm zählen nicht als Abstand: die Grenze
// hängt an der Tiefe, nicht an einer festen Länge.
TEST(Wirbelgitter, LeitwerkAufDemFluegelAbEinemProzentDerTiefeGerechnet)
{
    Modell m = Beispiel("SEGLER4.GEO");
    m.RH = 100;
    const double prozent = m.TF.te / 100;
    ASSERT_GT(prozent, 1);  // sonst fiele 0,01 mm mit der Grenze zusammen
    struct Fall {
        const char* name;
        double hoehe;
        bool ok;
    };
    const Fall faelle[] = {
        {"0,01 mm darüber", 0.01, false},
        {"0,01 mm darunter", -0.01, false},
        {"halbes Prozent", 0.5 * prozent, false},
        {"knapp unter 1 %", 0.999 * prozent, false},
        {"knapp unter 1 %, darunter", -0.999 * prozent, false},
        {"knapp über 1 %", 1.001 * prozent, true},
        {"knapp über 1 %, darunter", -1.001 * prozent, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(f.hoehe));
        if (f.ok) {
            ASSERT_TRUE(r.ok) << r.meldung;
            EXPECT_DOUBLE_EQ(r.hlwHoehe, f.hoehe);
            EXPECT_FALSE(r.verteilungHLW.empty());
            for (double z : Zahlen(r))
                EXPECT_TRUE(std::isfinite(z));
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.meldung, "Das Höhenleitwerk liegt in der Flügelebene auf dem Tragflügel.");
        }
    }
}

// Außerhalb der Flügelspitze bekommt das Leitwerk Streifen von der
// mittleren Breite der Flügelstreifen (halbe Spannweite durch ihre Zahl),
// gerundet auf ganze Streifen und mindestens einen. Flügel 1000 mm, 30
// Streifen: 16,67 mm je Streifen.
TEST(Wirbelgitter, LeitwerksstreifenAusserhalbDerSpitzeWieDieDesFluegels)
{
    constexpr double kSpitze = 500, kBreite = kSpitze / 30;
    struct Fall {
        double ueberstand;  // Streifenbreiten des Flügels über seine Spitze hinaus
        std::size_t streifen;
    };
    const Fall faelle[] = {{3, 3}, {12, 12}, {60, 60}, {2.4, 2}, {2.6, 3}, {0.2, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ueberstand);
        const float hlwB = static_cast<float>(2 * (kSpitze + f.ueberstand * kBreite));
        const Modell m = MitRechteckleitwerk(hlwB);
        const WirbelgitterErgebnis r = Wirbelgitter(m, Gitter(50));
        ASSERT_TRUE(r.ok) << r.meldung;
        ASSERT_EQ(r.verteilungTF.size(), 30u);
        std::size_t aussen = 0;
        double breite = 0;
        for (const Auftriebsstreifen& a : r.verteilungHLW)
            if (a.y > kSpitze) {
                ++aussen;
                breite += a.breite;
            }
        EXPECT_EQ(aussen, f.streifen);
        EXPECT_NEAR(breite, m.HLW.B / 2 - kSpitze, 1e-3);
        // Innen teilen Flügel und Leitwerk dieselben Streifen.
        EXPECT_EQ(r.verteilungHLW.size() - aussen, 30u);
    }
}
