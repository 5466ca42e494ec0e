#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/berechnung.h"
#include "calc/modellschritte.h"
#include "calc/waage.h"
#include "melder_aufzeichnung.h"

namespace {

// Rechteckflügel 1000 × 200 ohne Leitwerk, Stabilitätsmaß 8 %:
// te = 200, xNGes = 50, RSP = 34. Nase bei x = −250, Rumpfende bei 750.
struct Gerechnet {
    Modell modell;
    Ergebnis ergebnis;
};

Gerechnet Rechteckmodell(double NA = 250, double lR = 1000)
{
    Gerechnet g;
    g.modell.Pi = kPi;
    g.modell.TF.B = 1000;
    g.modell.TF.tI = 200;
    g.modell.Gew = 1000;
    g.modell.NA = NA;
    g.modell.lR = lR;
    MelderAufzeichnung melder;
    g.ergebnis = Berechne(g.modell, "8", melder);
    return g;
}

const std::vector<Auflage> kopflastig = {{0, 400}, {50, 600}};                  // xS = 30
const std::vector<Auflage> schwanzlastig = {{-200, 100}, {60, 800}, {700, 100}};  // xS = 98

constexpr double kKeiner = std::numeric_limits<double>::quiet_NaN();  // Feld bleibt leer

void ErwarteOptional(const std::optional<double>& ist, double soll, double toleranz, const char* name)
{
    if (std::isnan(soll)) {
        EXPECT_FALSE(ist.has_value()) << name;
    } else {
        ASSERT_TRUE(ist.has_value()) << name;
        EXPECT_NEAR(*ist, soll, toleranz) << name;
    }
}

}  // namespace

TEST(Wiege, VorausberechneteWaegungen)
{
    struct Fall {
        const char* name;
        double NA, lR;
        std::vector<Auflage> auflagen;
        std::optional<double> wahl, akku;  // gewählte Trimmstelle, Akkumasse
        double masse, xS, StabGewogen, abstand;
        Trimmort ort;
        double trimmMasse, xT, verworfen, akkuWeg;
        const char* satz;
    } faelle[] = {
        // 4000 p·mm fehlen hinten: 4000 / (750 − 34) am Rumpfende, 4000 / 200 mit dem Akku.
        {"zwei Auflagen, kopflastig, Nase hilft nicht", 250, 1000, kopflastig, {}, 200,
         1000, 30, 10, -4, Trimmort::Rumpfende, 4000.0 / 716, 750, kKeiner, 20,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 5.6 p Blei am Rumpfende oder "
         "den Akku (200 p) 20 mm nach hinten."},
        // 64000 p·mm zu viel hinten: 64000 / (34 + 250) an der Nase.
        {"drei Auflagen, schwanzlastig", 250, 1000, schwanzlastig, {}, {},
         1000, 98, -24, 64, Trimmort::Nase, 64000.0 / 284, -250, kKeiner, kKeiner,
         "Der Schwerpunkt liegt 64 mm hinter der gewünschten Lage; 225 p Blei an der Nase."},
        {"gewählte Stelle vor RSP, schwanzlastig", 250, 1000, schwanzlastig, -100.0, 250,
         1000, 98, -24, 64, Trimmort::Gewaehlt, 64000.0 / 134, -100, kKeiner, -256,
         "Der Schwerpunkt liegt 64 mm hinter der gewünschten Lage; 478 p Blei bei x = -100 mm "
         "oder den Akku (250 p) 256 mm nach vorn."},
        {"gewählte Stelle auf der falschen Seite", 250, 1000, kopflastig, -100.0, {},
         1000, 30, 10, -4, Trimmort::Rumpfende, 4000.0 / 716, 750, -100, kKeiner,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; Blei bei x = -100 mm hilft nicht, "
         "5.6 p Blei am Rumpfende."},
        {"gewählt die Nase, die nicht hilft", 250, 1000, kopflastig, -250.0, {},
         1000, 30, 10, -4, Trimmort::Rumpfende, 4000.0 / 716, 750, -250, kKeiner,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; Blei an der Nase hilft nicht, "
         "5.6 p Blei am Rumpfende."},
        {"gewählt das Rumpfende", 250, 1000, kopflastig, 750.0, {},
         1000, 30, 10, -4, Trimmort::Rumpfende, 4000.0 / 716, 750, kKeiner, kKeiner,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 5.6 p Blei am Rumpfende."},
        {"gewählte Stelle hinter RSP, kopflastig", 250, 1000, kopflastig, 234.0, {},
         1000, 30, 10, -4, Trimmort::Gewaehlt, 20, 234, kKeiner, kKeiner,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 20 p Blei bei x = 234 mm."},
        // xS = 34.3: weniger als ein halber Millimeter.
        {"an der gewünschten Lage", 250, 1000, {{0, 657}, {100, 343}}, 34.0, 200,
         1000, 34.3, 7.85, 0.3, Trimmort::Unnoetig, 0, kKeiner, kKeiner, 0,
         "Der Schwerpunkt liegt an der gewünschten Lage; Trimmen ist nicht nötig."},
        // Ohne Rumpflänge liegt das Rumpfende bei −NA, vor RSP.
        {"kein Rumpfende hinter RSP", 250, 0, kopflastig, {}, 200,
         1000, 30, 10, -4, Trimmort::Unmoeglich, 0, kKeiner, kKeiner, 20,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; Blei hilft nicht, weil das "
         "Rumpfende nicht hinter der gewünschten Lage liegt; den Akku (200 p) 20 mm nach hinten."},
        {"Rumpfende genau bei RSP", 250, 284, kopflastig, {}, {},
         1000, 30, 10, -4, Trimmort::Unmoeglich, 0, kKeiner, kKeiner, kKeiner,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; Blei hilft nicht, weil das "
         "Rumpfende nicht hinter der gewünschten Lage liegt."},
        {"Nase genau bei RSP", -34, 1000, schwanzlastig, {}, {},
         1000, 98, -24, 64, Trimmort::Unmoeglich, 0, kKeiner, kKeiner, kKeiner,
         "Der Schwerpunkt liegt 64 mm hinter der gewünschten Lage; Blei hilft nicht, weil die "
         "Nase nicht vor der gewünschten Lage liegt."},
        {"keine Nase vor RSP", -100, 1000, schwanzlastig, 500.0, {},
         1000, 98, -24, 64, Trimmort::Unmoeglich, 0, kKeiner, 500, kKeiner,
         "Der Schwerpunkt liegt 64 mm hinter der gewünschten Lage; Blei hilft nicht, weil die "
         "Nase nicht vor der gewünschten Lage liegt."},
        // Das Beispiel aus der Werkstatt: M = 2147 p, xS = 20, Rumpfende bei 918.
        {"schwerer Segler", 250, 1168, {{0, 1717.6}, {100, 429.4}}, {}, 180,
         2147, 20, 15, -14, Trimmort::Rumpfende, 2147.0 * 14 / 884, 918, kKeiner, 2147.0 * 14 / 180,
         "Der Schwerpunkt liegt 14 mm vor der gewünschten Lage; 34 p Blei am Rumpfende oder "
         "den Akku (180 p) 167 mm nach hinten."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Gerechnet g = Rechteckmodell(fall.NA, fall.lR);
        ASSERT_EQ(g.ergebnis.ende, Ergebnis::Ende::Vollstaendig);
        const Waageergebnis w = Wiege(g.modell, g.ergebnis, {fall.auflagen, fall.wahl, fall.akku});
        ASSERT_TRUE(w.ok()) << w.meldung;
        EXPECT_TRUE(w.meldung.empty());
        EXPECT_NEAR(w.masse, fall.masse, 1e-9);
        EXPECT_NEAR(w.xS, fall.xS, 1e-9);
        EXPECT_NEAR(w.StabGewogen, fall.StabGewogen, 1e-9);
        EXPECT_NEAR(w.xSoll, 34, 1e-9);
        EXPECT_NEAR(w.StabSoll, 8, 1e-9);
        EXPECT_NEAR(w.abstand, fall.abstand, 1e-9);
        EXPECT_EQ(w.trimmOrt, fall.ort);
        EXPECT_NEAR(w.trimmMasse, fall.trimmMasse, 1e-9);
        ErwarteOptional(w.trimmBei, fall.xT, 1e-9, "trimmBei");
        ErwarteOptional(w.verworfenBei, fall.verworfen, 1e-9, "verworfenBei");
        ErwarteOptional(w.akkuWeg, fall.akkuWeg, 1e-9, "akkuWeg");
        EXPECT_FALSE(w.StabGewogenZweit.has_value());
        EXPECT_EQ(Waagesatz(w, '.'), fall.satz);
        // Der Trimm bringt den Schwerpunkt wirklich an die gewünschte Lage.
        if (w.trimmBei) {
            EXPECT_NEAR((w.masse * w.xS + w.trimmMasse * *w.trimmBei) / (w.masse + w.trimmMasse), 34, 1e-9);
        }
        if (w.akkuWeg) {
            EXPECT_NEAR(w.xS + *fall.akku * *w.akkuWeg / w.masse, 34, kWaageToleranzMm);
        }
    }
}

TEST(Wiege, ZweiterNeutralpunktUndDezimalkomma)
{
    const Gerechnet g = Rechteckmodell();
    const Waageergebnis w = Wiege(g.modell, g.ergebnis, {kopflastig, {}, 200}, 60.0);
    ASSERT_TRUE(w.ok());
    ASSERT_TRUE(w.StabGewogenZweit.has_value());
    EXPECT_NEAR(*w.StabGewogenZweit, 15, 1e-9);  // 100 · (60 − 30) / 200
    EXPECT_NEAR(w.StabGewogen, 10, 1e-9);
    EXPECT_EQ(Waagesatz(w, ','),
              "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 5,6 p Blei am Rumpfende oder "
              "den Akku (200 p) 20 mm nach hinten.");
}

TEST(Wiege, VerstaendlicheMeldungen)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char* keineRechnung =
        "Es liegt noch keine vollständige Rechnung vor; bitte zuerst rechnen („Weiter mit Berechnung“).";
    const char* keineZahl = "Eine Eingabe ist keine endliche Zahl.";
    struct Fall {
        const char* name;
        void (*vorher)(Gerechnet&);
        Waageeingabe eingabe;
        std::optional<double> xNZweit;
        Waagefehler fehler;
        const char* meldung;
    } faelle[] = {
        {"noch nicht gerechnet", [](Gerechnet& g) { g.ergebnis = Ergebnis{}; }, {kopflastig}, {},
         Waagefehler::KeineRechnung, keineRechnung},
        {"Rechnung abgebrochen", [](Gerechnet& g) {
             MelderAufzeichnung melder;
             g.modell.TF.tI = 0;
             g.ergebnis = Berechne(g.modell, "8", melder); }, {kopflastig}, {},
         Waagefehler::KeineRechnung, keineRechnung},
        {"Ergebnisse gelöscht", [](Gerechnet& g) { ErgebnisseLoeschenModell(g.modell); }, {kopflastig}, {},
         Waagefehler::KeineRechnung, keineRechnung},
        {"keine Auflage", nullptr, {{}}, {}, Waagefehler::ZuWenigAuflagen,
         "Zum Wiegen braucht es mindestens zwei Auflagen."},
        {"eine Auflage", nullptr, {{{50, 1000}}}, {}, Waagefehler::ZuWenigAuflagen,
         "Zum Wiegen braucht es mindestens zwei Auflagen."},
        {"Masse keine Zahl", nullptr, {{{0, 400}, {50, nan}}}, {}, Waagefehler::KeineZahl, keineZahl},
        {"Stelle unendlich", nullptr, {{{-inf, 400}, {50, 600}}}, {}, Waagefehler::KeineZahl, keineZahl},
        {"Trimmstelle unendlich", nullptr, {kopflastig, inf}, {}, Waagefehler::KeineZahl, keineZahl},
        {"Akku keine Zahl", nullptr, {kopflastig, {}, nan}, {}, Waagefehler::KeineZahl, keineZahl},
        {"zweiter Neutralpunkt unendlich", nullptr, {kopflastig}, inf, Waagefehler::KeineZahl, keineZahl},
        {"Masse 0 auf Auflage 2", nullptr, {{{0, 400}, {50, 0}}}, {}, Waagefehler::MasseNichtPositiv,
         "Die Masse auf Auflage 2 muss größer als 0 p sein."},
        {"negative Masse auf Auflage 3", nullptr, {{{0, 400}, {50, 600}, {600, -10}}}, {},
         Waagefehler::MasseNichtPositiv, "Die Masse auf Auflage 3 muss größer als 0 p sein."},
        {"zwei Auflagen an einer Stelle", nullptr, {{{50, 400}, {50, 600}}}, {}, Waagefehler::GleicheStelle,
         "Alle Auflagen liegen an derselben Stelle; so lässt sich der Schwerpunkt nicht bestimmen."},
        {"drei Auflagen an einer Stelle", nullptr, {{{-20, 400}, {-20, 600}, {-20, 10}}}, {},
         Waagefehler::GleicheStelle,
         "Alle Auflagen liegen an derselben Stelle; so lässt sich der Schwerpunkt nicht bestimmen."},
        {"Akku 0 p", nullptr, {kopflastig, {}, 0.0}, {}, Waagefehler::AkkuNichtPositiv,
         "Die Masse des Akkus muss größer als 0 p sein."},
        {"Akku negativ", nullptr, {kopflastig, {}, -5.0}, {}, Waagefehler::AkkuNichtPositiv,
         "Die Masse des Akkus muss größer als 0 p sein."},
        {"Akku schwerer als das Modell", nullptr, {kopflastig, {}, 1000.5}, {},
         Waagefehler::AkkuSchwererAlsModell, "Der Akku kann nicht schwerer sein als das ganze Modell."},
        {"Trimmstelle an der gewünschten Lage", nullptr, {kopflastig, 34.0}, {}, Waagefehler::TrimmAmSoll,
         "Blei genau an der gewünschten Schwerpunktlage verschiebt den Schwerpunkt nicht; bitte eine "
         "andere Trimmstelle wählen."},
        // Die gezeigte, gerundete Lage getippt: sonst ein Vielfaches des Modells an Blei.
        {"Trimmstelle 0,3 mm neben der gewünschten Lage", nullptr, {kopflastig, 34.3}, {}, Waagefehler::TrimmAmSoll,
         "Blei genau an der gewünschten Schwerpunktlage verschiebt den Schwerpunkt nicht; bitte eine "
         "andere Trimmstelle wählen."},
        {"Moment läuft über", nullptr, {{{1e308, 400}, {5e307, 600}}}, {}, Waagefehler::ZuGross,
         "Die Zahlen sind zu groß für die Rechnung."},
        {"Masse läuft über", nullptr, {{{0, 1.5e308}, {50, 1.5e308}}}, {}, Waagefehler::ZuGross,
         "Die Zahlen sind zu groß für die Rechnung."},
        {"Rumpfende unendlich weit hinten", [](Gerechnet& g) { g.modell.lR = 1e308; g.modell.NA = -1e308; },
         {kopflastig, -100.0}, {}, Waagefehler::ZuGross, "Die Zahlen sind zu groß für die Rechnung."},
        // 2e307 p, 34 mm vor RSP, mit einem halben Millimeter Hebel: 1,4e309 p.
        {"Trimmblei läuft über", nullptr, {{{-1, 1e307}, {1, 1e307}}, 34.5}, {}, Waagefehler::ZuGross,
         "Die Zahlen sind zu groß für die Rechnung."},
    };
    for (auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Gerechnet g = Rechteckmodell();
        if (fall.vorher)
            fall.vorher(g);
        const Waageergebnis w = Wiege(g.modell, g.ergebnis, fall.eingabe, fall.xNZweit);
        EXPECT_FALSE(w.ok());
        EXPECT_EQ(w.fehler, fall.fehler);
        EXPECT_EQ(w.meldung, fall.meldung);
        EXPECT_EQ(Waagesatz(w, '.'), fall.meldung);
        for (double v : {w.masse, w.xS, w.StabGewogen, w.abstand, w.trimmMasse})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_FALSE(w.trimmBei.has_value());
        EXPECT_FALSE(w.akkuWeg.has_value());
    }
    // Eine Auflage ohne Stelle erkennt nur der Dialog (ein leeres Feld); die Meldung steht hier.
    const Waageergebnis ohneStelle = WaageFehlschlag(Waagefehler::StelleFehlt, 3);
    EXPECT_FALSE(ohneStelle.ok());
    EXPECT_EQ(ohneStelle.meldung, "Bei Auflage 3 fehlt die Stelle x in mm.");
    EXPECT_EQ(Waagesatz(ohneStelle, '.'), ohneStelle.meldung);
}
