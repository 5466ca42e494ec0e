#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include "calc/berechnung.h"
#include "calc/modellschritte.h"
#include "calc/waage.h"
#include "model/zahlen.h"
#include "melder_aufzeichnung.h"
#include "waage_extrem.h"
#include "englisch.h"

namespace {

// Rechteckflügel 1000 × 200 ohne Leitwerk, Stabilitätsmaß 8 %:
// te = 200, xNGes = 50, RSP = 34. Nase bei x = −250, Rumpfende bei 750.
struct Gerechnet {
    Modell modell;
    Ergebnis ergebnis;
};

Gerechnet Rechteckmodell(double NA = 250, double lR = 1000, const char* stab = "8")
{
    Gerechnet g;
    g.modell.Pi = kPi;
    g.modell.TF.B = 1000;
    g.modell.TF.tI = 200;
    g.modell.Gew = 1000;
    g.modell.NA = NA;
    g.modell.lR = lR;
    MelderAufzeichnung melder;
    g.ergebnis = Berechne(g.modell, stab, melder);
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
        // 64000 p·mm zu viel hinten: 64000 / (34 + 250) an der Nase. Schwanzlastig heißt
        // hier auch hinter dem Neutralpunkt (50): dann warnt der Satz zuerst.
        {"drei Auflagen, schwanzlastig", 250, 1000, schwanzlastig, {}, {},
         1000, 98, -24, 64, Trimmort::Nase, 64000.0 / 284, -250, kKeiner, kKeiner,
         "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am Neutralpunkt oder "
         "dahinter (Stabilitätsmaß -24.0 %). "
         "Der Schwerpunkt liegt 64 mm hinter der gewünschten Lage; 225 p Blei an der Nase."},
        {"gewählte Stelle vor RSP, schwanzlastig", 250, 1000, schwanzlastig, -100.0, 250,
         1000, 98, -24, 64, Trimmort::Gewaehlt, 64000.0 / 134, -100, kKeiner, -256,
         "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am Neutralpunkt oder "
         "dahinter (Stabilitätsmaß -24.0 %). "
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
         "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am Neutralpunkt oder "
         "dahinter (Stabilitätsmaß -24.0 %). "
         "Der Schwerpunkt liegt 64 mm hinter der gewünschten Lage; Blei hilft nicht, weil die "
         "Nase nicht vor der gewünschten Lage liegt."},
        {"keine Nase vor RSP", -100, 1000, schwanzlastig, 500.0, {},
         1000, 98, -24, 64, Trimmort::Unmoeglich, 0, kKeiner, 500, kKeiner,
         "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am Neutralpunkt oder "
         "dahinter (Stabilitätsmaß -24.0 %). "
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
        // Früher liefen diese erst in der Rechnung über; jetzt hält sie die Grenze von 10⁶ mm oder p.
        {"Stelle 1e308", nullptr, {{{1e308, 400}, {5e307, 600}}}, {}, Waagefehler::StelleZuWeit,
         "Die Stelle x von Auflage 1 muss zwischen -1000000 und 1000000 mm liegen."},
        {"Stelle knapp über der Grenze", nullptr, {{{0, 400}, {-1000000.0001, 600}}}, {}, Waagefehler::StelleZuWeit,
         "Die Stelle x von Auflage 2 muss zwischen -1000000 und 1000000 mm liegen."},
        {"Trimmstelle 1e308", nullptr, {kopflastig, 1e308}, {}, Waagefehler::TrimmZuWeit,
         "Die Stelle für das Trimmblei muss zwischen -1000000 und 1000000 mm liegen."},
        {"Masse 1,5e308", nullptr, {{{0, 1.5e308}, {50, 1.5e308}}}, {}, Waagefehler::MasseZuGross,
         "Die Masse auf Auflage 1 darf höchstens 1000000 p sein."},
        {"zusammen über eine Tonne", nullptr, {{{0, 600000}, {50, 400001}}}, {}, Waagefehler::GesamtmasseZuGross,
         "Die Gesamtmasse darf höchstens 1000000 p sein."},
        {"zusammen unter 1 p", nullptr, {{{0, 0.5}, {50, 0.49}}}, {}, Waagefehler::GesamtmasseZuKlein,
         "Die Gesamtmasse muss mindestens 1 p sein."},
        {"Rumpfende unendlich weit hinten", [](Gerechnet& g) { g.modell.lR = 1e30f; g.modell.NA = -1e30f; },
         {kopflastig, -100.0}, {}, Waagefehler::RumpfZuWeit,
         "Nase und Rumpfende müssen zwischen -1000000 und 1000000 mm liegen; bitte die Rumpfmaße prüfen."},
        {"gewünschte Lage 2 km hinten", [](Gerechnet& g) { g.modell.RSP = 2e6f; }, {kopflastig}, {},
         Waagefehler::SollZuWeit,
         "Der gewünschte Schwerpunkt muss zwischen -1000000 und 1000000 mm liegen; bitte Geometrie und "
         "Stabilitätsmaß prüfen."},
        // Ohne Rumpflänge kein Maß für "außerhalb": die Auflagen dürfen bis an die Grenze.
        {"gewogen und gewünscht 1,46 km auseinander",
         [](Gerechnet& g) { g.modell.lR = 0; g.modell.NA = 0; g.modell.RSP = -5e5f; },
         {{{9e5, 400}, {1e6, 600}}}, {}, Waagefehler::AbstandZuGross,
         "Der gewogene Schwerpunkt liegt mehr als 1000000 mm von der gewünschten Lage entfernt."},
        // te = 200: 200 000 mm hinter dem Neutralpunkt sind −100 000 %.
        {"Stabilitätsmaß über 100000 %", [](Gerechnet& g) { g.modell.lR = 0; g.modell.NA = 0; },
         {{{200050.5, 400}, {200050.5 + 1, 600}}}, {}, Waagefehler::StabZuGross,
         "Ein Stabilitätsmaß läge über 100000 % oder unter -100000 %; bitte die Stellen der Auflagen und "
         "die Geometrie prüfen."},
        {"zweites Stabilitätsmaß über 100000 %", nullptr, {kopflastig}, 3e5, Waagefehler::StabZuGross,
         "Ein Stabilitätsmaß läge über 100000 % oder unter -100000 %; bitte die Stellen der Auflagen und "
         "die Geometrie prüfen."},
        // 10⁶ p, 34 mm vor RSP, mit einem halben Millimeter Hebel: 6,8·10⁷ p.
        {"Trimmblei über eine Tonne", nullptr, {{{-1, 5e5}, {1, 5e5}}, 34.5}, {}, Waagefehler::BleiZuSchwer,
         "Das Trimmblei wöge mehr als 1000000 p; bitte eine Trimmstelle weiter weg von der gewünschten Lage "
         "wählen."},
        // 4000 p·mm mit einem Akku von 0,001 p: 4·10⁶ mm.
        {"Akku zu leicht", nullptr, {kopflastig, {}, 0.001}, {}, Waagefehler::AkkuZuWeit,
         "Der Akku müsste mehr als 1000000 mm weit verschoben werden; zum Trimmen ist er zu leicht."},
        // Nase bei −250, Rumpfende bei 750, Rumpflänge 1000.
        {"Auflage mehr als eine Rumpflänge vor der Nase", nullptr, {{{-1250.01, 10}, {50, 990}}}, {},
         Waagefehler::AuflageAusserRumpf,
         "Auflage 1 liegt mehr als eine Rumpflänge (1000 mm) außerhalb des Rumpfs von x = -250 bis 750 mm."},
        {"Auflage mehr als eine Rumpflänge hinter dem Rumpfende", nullptr,
         {{{0, 400}, {50, 590}, {1750.01, 10}}}, {}, Waagefehler::AuflageAusserRumpf,
         "Auflage 3 liegt mehr als eine Rumpflänge (1000 mm) außerhalb des Rumpfs von x = -250 bis 750 mm."},
        {"Trimmstelle mehr als eine Rumpflänge hinter dem Rumpfende", nullptr, {kopflastig, 1750.01}, {},
         Waagefehler::TrimmAusserRumpf,
         "Die Stelle für das Trimmblei liegt mehr als eine Rumpflänge (1000 mm) außerhalb des Rumpfs von "
         "x = -250 bis 750 mm."},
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

TEST(Waagetexte, StrengGelesenWieAufDerKommandozeile)
{
    using T = Waagetexte;
    const std::vector<T::Auflage> gut = {{"0", "400"}, {"50", "600"}};
    const auto mitAuflage = [&gut](std::size_t i, T::Auflage a) {
        std::vector<T::Auflage> v = gut;
        v.resize(std::max(v.size(), i + 1));
        v[i] = std::move(a);
        return v;
    };
    const std::string zahlXZwei = "Die Stelle x von Auflage 2 muss eine Zahl in mm sein, nicht „%“.";
    const auto nicht = [](std::string vorlage, const char* text) {
        return vorlage.replace(vorlage.find('%'), 1, text);
    };
    struct Fall {
        const char* name;
        T texte;
        std::string meldung;  // leer: angenommen
    } faelle[] = {
        {"Buchstaben in der Stelle", {mitAuflage(1, {"abc", "600"})}, nicht(zahlXZwei, "abc")},
        {"Einheit dahinter", {mitAuflage(1, {"12 mm", "600"})}, nicht(zahlXZwei, "12 mm")},
        {"nan", {mitAuflage(1, {"nan", "600"})}, nicht(zahlXZwei, "nan")},
        {"inf", {mitAuflage(1, {"-inf", "600"})}, nicht(zahlXZwei, "-inf")},
        {"angefangener Exponent", {mitAuflage(1, {" 1e ", "600"})}, nicht(zahlXZwei, "1e")},
        {"Stelle 1e308", {mitAuflage(1, {"1e308", "600"})},
         "Die Stelle x von Auflage 2 muss zwischen -1000000 und 1000000 mm liegen."},
        {"Stelle über double hinaus", {mitAuflage(0, {"-1e999", "600"})},
         "Die Stelle x von Auflage 1 muss zwischen -1000000 und 1000000 mm liegen."},
        {"Masse mit Buchstabe O", {mitAuflage(0, {"0", "4OO"})},
         "Die Masse auf Auflage 1 muss eine Zahl in p sein, nicht „4OO“."},
        {"Masse inf", {mitAuflage(1, {"50", "inf"})}, "Die Masse auf Auflage 2 muss eine Zahl in p sein, nicht „inf“."},
        {"Masse 1e999", {mitAuflage(1, {"50", "1e999"})}, "Die Masse auf Auflage 2 darf höchstens 1000000 p sein."},
        {"Masse fehlt", {mitAuflage(2, {"700", " "})}, "Bei Auflage 3 fehlt die Masse in p."},
        {"Stelle fehlt", {mitAuflage(2, {"", "10"})}, "Bei Auflage 3 fehlt die Stelle x in mm."},
        {"Trimmstelle Wort", {gut, "Nase"}, "Die Stelle für das Trimmblei muss eine Zahl in mm sein, nicht „Nase“."},
        {"Trimmstelle leer angegeben", {gut, ""}, "Die Stelle für das Trimmblei muss eine Zahl in mm sein, nicht „“."},
        {"Trimmstelle 1e308", {gut, "1e308"},
         "Die Stelle für das Trimmblei muss zwischen -1000000 und 1000000 mm liegen."},
        {"Akku mit Einheit", {gut, {}, "180p"}, "Die Masse des Akkus muss eine Zahl in p sein, nicht „180p“."},
        {"Akku nan", {gut, {}, "nan"}, "Die Masse des Akkus muss eine Zahl in p sein, nicht „nan“."},
        {"Akku über double hinaus", {gut, {}, "1e999"}, "Der Akku kann nicht schwerer sein als das ganze Modell."},
        // Die Prüfungen der Zahlen folgen; eine leere erste Zeile behält die Nummern der anderen.
        {"leere Zeile, dann Masse 0", {{{"", ""}, {"0", "400"}, {"50", "0"}}},
         "Die Masse auf Auflage 3 muss größer als 0 p sein."},
        {"leere Zeile, dann zu schwer", {{{" ", ""}, {"0", "400"}, {"50", "2e6"}}},
         "Die Masse auf Auflage 3 darf höchstens 1000000 p sein."},
        {"nur eine Zeile", {{{"0", "400"}, {"", ""}, {"", ""}}}, "Zum Wiegen braucht es mindestens zwei Auflagen."},
        {"Dezimalkomma und Ränder", {{{" 12,5 ", "400"}, {"-3e2", "99,5"}, {"", ""}}, " -250,5", "180"}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Waageeingabe e;
        const Waageergebnis w = WaagetexteLesen(f.texte, e);
        EXPECT_EQ(w.meldung, f.meldung);
        EXPECT_EQ(w.ok(), f.meldung.empty());
        // Angenommene Auflagen sind immer endlich und in den Grenzen (für die Seitenansicht).
        for (const Auflage& a : e.auflagen) {
            EXPECT_LE(std::fabs(a.x), kWaageGrenze);
            EXPECT_GT(a.masse, 0);
            EXPECT_LE(a.masse, kWaageGrenze);
        }
    }

    Waageeingabe e;
    ASSERT_TRUE(WaagetexteLesen({{{" 12,5 ", "400"}, {"-3e2", "99,5"}, {"", ""}}, " -250,5", "180"}, e).ok());
    ASSERT_EQ(e.auflagen.size(), 2u);
    EXPECT_EQ(e.auflagen[0].x, 12.5);
    EXPECT_EQ(e.auflagen[1].x, -300);
    EXPECT_EQ(e.auflagen[1].masse, 99.5);
    EXPECT_EQ(e.trimmBei, -250.5);
    EXPECT_EQ(e.akkuMasse, 180.0);
    // Nach einem Fehler bleiben die lesbaren Auflagen für die Seitenansicht.
    ASSERT_FALSE(WaagetexteLesen({{{"0", "400"}, {"abc", "600"}, {"700", "100"}}}, e).ok());
    ASSERT_EQ(e.auflagen.size(), 2u);
    EXPECT_EQ(e.auflagen[1].x, 700);
}

// Die Regeln des Rats: kein Trimmen auf einen Schwerpunkt am Neutralpunkt
// oder dahinter; ein gewogener Schwerpunkt dort wird zuerst gewarnt.
TEST(Wiege, RatUndWarnungZurLageDesNeutralpunkts)
{
    const char* warnung = "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am "
                          "Neutralpunkt oder dahinter (Stabilitätsmaß ";
    const char* keinRat = "Der gewünschte Schwerpunkt liegt am Neutralpunkt oder dahinter (Stabilitätsmaß ";
    const char* keinRatEnde = "); dorthin wird nicht getrimmt. Bitte ein Stabilitätsmaß über 0 % wählen.";
    struct Fall {
        const char* name;
        const char* stab;
        std::vector<Auflage> auflagen;
        std::optional<double> akku, xNZweit;
        std::string satz;
    } faelle[] = {
        // xS = 160, 110 mm hinter dem Neutralpunkt bei 50; 126 mm hinter RSP = 34.
        {"gewogen −55 %", "8", {{0, 200}, {200, 800}}, {}, {},
         std::string(warnung) + "-55.0 %). Der Schwerpunkt liegt 126 mm hinter der gewünschten Lage; 444 p Blei "
                                "an der Nase."},
        {"gewogen genau am Neutralpunkt", "8", {{0, 500}, {100, 500}}, {}, {},
         std::string(warnung) + "0.0 %). Der Schwerpunkt liegt 16 mm hinter der gewünschten Lage; 56 p Blei an "
                                "der Nase."},
        {"nur nach dem Wirbelgitter instabil", "8", kopflastig, {}, 29.0,
         "Wahrscheinlich ist der Flieger instabil: Nach dem Wirbelgitter liegt der gewogene Schwerpunkt am "
         "Neutralpunkt oder dahinter (Stabilitätsmaß -0.5 %). Der Schwerpunkt liegt 4 mm vor der gewünschten "
         "Lage; 5.6 p Blei am Rumpfende."},
        {"knapp vor dem Neutralpunkt: keine Warnung", "8", {{0, 501}, {100, 499}}, {}, {},
         "Der Schwerpunkt liegt 16 mm hinter der gewünschten Lage; 56 p Blei an der Nase."},
        {"gewünscht 0 %", "0", kopflastig, 200.0, {}, std::string(keinRat) + "0.0 %" + keinRatEnde},
        {"gewünscht −5 %, gewogen −24 %", "-5", schwanzlastig, 200.0, {},
         std::string(warnung) + "-24.0 %). " + keinRat + "-5.0 %" + keinRatEnde},
        // An der gewünschten Lage, aber die ist instabil: kein "nicht nötig".
        {"gewünscht −5 % und dort gewogen", "-5", {{0, 400}, {100, 600}}, {}, {},
         std::string(warnung) + "-5.0 %). " + keinRat + "-5.0 %" + keinRatEnde},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Gerechnet g = Rechteckmodell(250, 1000, f.stab);
        const Waageergebnis w = Wiege(g.modell, g.ergebnis, {f.auflagen, {}, f.akku}, f.xNZweit);
        ASSERT_TRUE(w.ok()) << w.meldung;
        EXPECT_EQ(Waagesatz(w, '.'), f.satz);
        if (w.trimmOrt == Trimmort::SollInstabil) {
            EXPECT_EQ(w.trimmMasse, 0);
            EXPECT_FALSE(w.trimmBei.has_value());
            EXPECT_FALSE(w.akkuWeg.has_value());
        }
    }
    // Mit gewünschtem Maß unter null zählt auch eine Trimmstelle an der gewünschten Lage nicht.
    const Gerechnet g = Rechteckmodell(250, 1000, "-5");
    const Waageergebnis w = Wiege(g.modell, g.ergebnis, {kopflastig, 60.0});
    EXPECT_TRUE(w.ok()) << w.meldung;
    EXPECT_EQ(w.trimmOrt, Trimmort::SollInstabil);
    // Dezimalkomma auch in den Maßen.
    EXPECT_EQ(Waagesatz(w, ','), std::string(keinRat) + "-5,0 %" + keinRatEnde);
}

// Grenzen, an denen sich der Rat ändert, genau darauf und knapp daneben.
TEST(Wiege, Grenzfaelle)
{
    struct Fall {
        const char* name;
        Waageeingabe eingabe;
        const char* satz;  // oder die Meldung
    } faelle[] = {
        {"Akku so schwer wie das Modell", {kopflastig, {}, 1000.0},
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 5.6 p Blei am Rumpfende oder den Akku (1000 p) "
         "4 mm nach hinten."},
        {"Akku schwerer als das Modell", {kopflastig, {}, 1000.001},
         "Der Akku kann nicht schwerer sein als das ganze Modell."},
        // xS = 34,5: genau ein halber Millimeter hinter RSP.
        {"genau 0,5 mm neben der gewünschten Lage", {{{0, 310}, {50, 690}}},
         "Der Schwerpunkt liegt 1 mm hinter der gewünschten Lage; 1.8 p Blei an der Nase."},
        {"knapp unter 0,5 mm", {{{0, 310.002}, {50, 689.998}}},
         "Der Schwerpunkt liegt an der gewünschten Lage; Trimmen ist nicht nötig."},
        // 4000 p·mm / 402,4 mm und / 401,6 mm.
        {"9,94 p Blei", {kopflastig, 436.4},
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 9.9 p Blei bei x = 436 mm."},
        {"9,96 p Blei", {kopflastig, 435.6},
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 10 p Blei bei x = 436 mm."},
        {"zusammen genau 1 p", {{{0, 0.5}, {50, 0.5}}},
         "Der Schwerpunkt liegt 9 mm vor der gewünschten Lage; 0.0 p Blei am Rumpfende."},
        // Nase bei −250, Rumpfende bei 750: genau eine Rumpflänge davor und dahinter.
        {"genau eine Rumpflänge vor der Nase", {{{-1250, 10}, {50, 990}}},
         "Der Schwerpunkt liegt 3 mm hinter der gewünschten Lage; 11 p Blei an der Nase."},
        {"genau eine Rumpflänge hinter dem Rumpfende", {{{0, 400}, {50, 590}, {1750, 10}}, 1750.0},
         "Der Schwerpunkt liegt 13 mm hinter der gewünschten Lage; Blei bei x = 1750 mm hilft nicht, 46 p Blei "
         "an der Nase."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Gerechnet g = Rechteckmodell();
        EXPECT_EQ(Waagesatz(Wiege(g.modell, g.ergebnis, f.eingabe), '.'), f.satz);
    }
}

// Keine Zahl eines Satzes, einer Meldung oder der Werte, die Dialog und
// Tabelle zeigen, hat mehr als sieben Ziffern, auch an den Grenzen.
TEST(Wiege, HoechstensSiebenZiffernAuchAnDenGrenzen)
{
    EXPECT_EQ(HoechsteZiffernzahl("1000000 mm; 0,0 p; 100000.0 %; 0.5"), 7);
    EXPECT_EQ(HoechsteZiffernzahl("x = 12345678 mm."), 8);
    std::set<Trimmort> orte;
    int angenommen = 0, warnungen = 0;
    ExtremeWaegungen([&](const Waagemodell& m, const Waageeingabe& e) {
        if (HasFatalFailure())
            return;  // die erste Verletzung genügt
        // Auch in Zoll und Unzen: 10⁶ mm sind 39370,08 in, 10⁶ p 35274,0 oz.
        for (const Masssystemdaten& system : kMasssysteme) {
            Waageeingabe in = e;
            for (char sep : {'.', ','}) {
                in.anzeige = {system.art, sep};
                const std::string satz = Waagesatz(Wiege(m.modell, m.ergebnis, in, m.xNZweit), sep, system.art);
                ASSERT_LE(HoechsteZiffernzahl(satz), 7) << satz;
            }
        }
        const Waageergebnis w = Wiege(m.modell, m.ergebnis, e, m.xNZweit);
        if (!w.ok())
            return;
        ++angenommen;
        orte.insert(w.trimmOrt);
        warnungen += Waagesatz(w, '.').find("instabil") != std::string::npos;
        for (const auto& [wert, muster] : {std::pair{w.masse, "####0"}, {w.xS, "####0"}, {w.xSoll, "####0"},
                                           {w.StabGewogen, "#0.0"}, {w.StabGewogenZweit.value_or(0), "#0.0"},
                                           {w.StabSoll, "#0.0"}, {w.trimmMasse, "#0.0"}})
            ASSERT_LE(HoechsteZiffernzahl(Formatiere(wert, muster)), 7) << wert;
    });
    // Die Reihe erreicht jeden Rat und die Warnung.
    EXPECT_GT(angenommen, 1000);
    EXPECT_GT(warnungen, 100);
    EXPECT_EQ(orte, (std::set<Trimmort>{Trimmort::Unnoetig, Trimmort::Gewaehlt, Trimmort::Nase, Trimmort::Rumpfende,
                                        Trimmort::Unmoeglich, Trimmort::SollInstabil}));
}

namespace {

// Eine Wägung in mm und p, wie sie der Rechteckflügel oben erlaubt.
struct Waegung {
    const char* name;
    const char* stab;
    std::vector<Auflage> auflagen;
    std::optional<double> wahl, akku, xNZweit;
};

// Jeder Rat, jede Warnung und jede Art, die Trimmstelle zu verwerfen.
const Waegung kJederRat[] = {
    {"kopflastig, Blei hinten, Akku", "8", kopflastig, {}, 200.0, {}},
    {"schwanzlastig und instabil", "8", schwanzlastig, {}, {}, {}},
    {"gewählte Stelle", "8", schwanzlastig, -100.0, 250.0, {}},
    {"gewählte Stelle verworfen", "8", kopflastig, -100.0, {}, {}},
    {"Nase verworfen", "8", kopflastig, -250.0, {}, {}},
    {"nach dem Gitter instabil", "8", kopflastig, {}, {}, 29.0},
    {"an der gewünschten Lage", "8", {{0, 657}, {100, 343}}, 34.0, 200.0, {}},
    {"gewünscht instabil", "-5", schwanzlastig, {}, 200.0, {}},
    {"leichtes Blei", "8", {{0, 310}, {50, 690}}, {}, {}, {}},
};

Waageergebnis Gewogen(const Waegung& w, double NA = 250, double lR = 1000, Waageanzeige anzeige = {})
{
    const Gerechnet g = Rechteckmodell(NA, lR, w.stab);
    Waageeingabe e{w.auflagen, w.wahl, w.akku};
    e.anzeige = anzeige;
    return Wiege(g.modell, g.ergebnis, e, w.xNZweit);
}

}  // namespace

// Auf Englisch steht in keinem Satz und keiner Meldung ein deutsches Wort,
// in keinem Maßsystem, und jeder Platzhalter ist gefüllt.
TEST(WaageEnglisch, KeinDeutschesWortInSatzUndMeldung)
{
    const AufEnglisch englisch;
    for (const Masssystemdaten& system : kMasssysteme) {
        SCOPED_TRACE(system.schluessel);
        const Waageanzeige anzeige{system.art, '.'};
        for (const Waegung& w : kJederRat) {
            SCOPED_TRACE(w.name);
            const std::string satz = Waagesatz(Gewogen(w, 250, 1000, anzeige), '.', system.art);
            EXPECT_EQ(DeutschesIn(satz, kDeutschWaage), "") << satz;
        }
        // Blei hilft an keinem Rumpfende, vorn wie hinten.
        for (const auto& [NA, lR, auflagen] : {std::tuple{250.0, 0.0, kopflastig}, {-100.0, 1000.0, schwanzlastig}}) {
            const std::string satz = Waagesatz(Gewogen({"", "8", auflagen, {}, 200.0, {}}, NA, lR, anzeige), '.',
                                               system.art);
            EXPECT_EQ(DeutschesIn(satz, kDeutschWaage), "") << satz;
        }
        for (int f = static_cast<int>(Waagefehler::KeineRechnung); f <= static_cast<int>(Waagefehler::ZuGross); ++f) {
            const Waageergebnis e = WaageFehlschlag(static_cast<Waagefehler>(f), 2, "abc", anzeige);
            EXPECT_FALSE(e.meldung.empty()) << f;
            EXPECT_EQ(DeutschesIn(e.meldung, kDeutschWaage), "") << e.meldung;
        }
        // Die Meldungen mit den Maßen des Rumpfs kommen nur aus der Wägung.
        const Gerechnet g = Rechteckmodell();
        for (const Waageeingabe& e : {Waageeingabe{{{0, 400}, {1750.01, 10}}}, Waageeingabe{kopflastig, 1750.01}}) {
            Waageeingabe in = e;
            in.anzeige = anzeige;
            const std::string meldung = Wiege(g.modell, g.ergebnis, in).meldung;
            EXPECT_EQ(DeutschesIn(meldung, kDeutschWaage), "") << meldung;
        }
    }
    // So liest es ein englischer Modellbauer.
    EXPECT_EQ(Waagesatz(Gewogen(kJederRat[0]), '.'),
              "The CG is 4 mm forward of the wanted position; add 5.6 p of lead at the tail end or move the battery "
              "(200 p) 20 mm back.");
    EXPECT_EQ(Waagesatz(Gewogen(kJederRat[3]), '.'),
              "The CG is 4 mm forward of the wanted position; lead at x = -100 mm would not help, so add 5.6 p of "
              "lead at the tail end.");
    EXPECT_EQ(WaageFehlschlag(Waagefehler::StelleKeineZahl, 2, "abc", {Masssystem::InOz, '.'}).meldung,
              "The position x of support 2 must be a number (in), not “abc”.");
}

// Eine Wägung, in Zoll und Unzen getippt, ergibt dieselbe Lage und denselben
// Rat wie in mm und p, nur umgerechnet; die Zahlen rechnet der Test selbst
// (1 in = 25,4 mm, 1 oz = 28,349523125 g, 1 p = 1 g).
TEST(WaageEinheiten, InZollUndUnzenGetipptWieInMillimeternUndPond)
{
    const double mmJeZoll = 25.4, pJeUnze = 28.349523125;
    struct Fall {
        Masssystem system;
        double mmJe, pJe;
        const char* satz;  // zum ersten Fall von kJederRat
    } faelle[] = {
        {Masssystem::MmP, 1, 1,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 5.6 p Blei am Rumpfende oder den Akku (200 p) "
         "20 mm nach hinten."},
        {Masssystem::MmG, 1, 1,
         "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 5.6 g Blei am Rumpfende oder den Akku (200 g) "
         "20 mm nach hinten."},
        // 4 mm sind 0,157 in; 4000/716 p sind 0,197 oz (leichtes Blei mit einer Stelle mehr),
        // 200 p 7,05 oz, 20 mm 0,787 in.
        {Masssystem::InOz, mmJeZoll, pJeUnze,
         "Der Schwerpunkt liegt 0.16 in vor der gewünschten Lage; 0.20 oz Blei am Rumpfende oder den Akku "
         "(7.1 oz) 0.79 in nach hinten."},
    };
    const Gerechnet g = Rechteckmodell();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(DatenDes(f.system).schluessel);
        for (const Waegung& w : kJederRat) {
            SCOPED_TRACE(w.name);
            Waagetexte texte;
            for (const Auflage& a : w.auflagen)
                texte.auflagen.push_back({AlsText(a.x / f.mmJe), AlsText(a.masse / f.pJe)});
            if (w.wahl)
                texte.trimmBei = AlsText(*w.wahl / f.mmJe);
            if (w.akku)
                texte.akkuMasse = AlsText(*w.akku / f.pJe);
            texte.anzeige = {f.system, '.'};
            Waageeingabe gelesen;
            ASSERT_TRUE(WaagetexteLesen(texte, gelesen).ok());
            ASSERT_EQ(gelesen.auflagen.size(), w.auflagen.size());
            for (std::size_t i = 0; i < w.auflagen.size(); ++i) {
                EXPECT_NEAR(gelesen.auflagen[i].x, w.auflagen[i].x, 1e-9);
                EXPECT_NEAR(gelesen.auflagen[i].masse, w.auflagen[i].masse, 1e-9);
            }
            const Gerechnet gw = Rechteckmodell(250, 1000, w.stab);
            const Waageergebnis getippt = Wiege(gw.modell, gw.ergebnis, gelesen, w.xNZweit);
            const Waageergebnis soll = Gewogen(w);
            ASSERT_TRUE(getippt.ok()) << getippt.meldung;
            EXPECT_EQ(getippt.trimmOrt, soll.trimmOrt);
            for (const auto& [ist, erwartet] : {std::pair{getippt.masse, soll.masse}, {getippt.xS, soll.xS},
                                                {getippt.StabGewogen, soll.StabGewogen},
                                                {getippt.trimmMasse, soll.trimmMasse},
                                                {getippt.akkuWeg.value_or(-1), soll.akkuWeg.value_or(-1)}})
                EXPECT_NEAR(ist, erwartet, 1e-9);
        }
        EXPECT_EQ(Waagesatz(Gewogen(kJederRat[0]), '.', f.system), f.satz);
    }
}

// Die Meldungen nennen die Einheit der Anzeige und ihre Zahlen darin; eine
// genannte Grenze wird selbst noch angenommen.
TEST(WaageEinheiten, MeldungenInDenGezeigtenEinheiten)
{
    const std::vector<Waagetexte::Auflage> gut = {{"0", "14"}, {"2", "21"}};
    struct Fall {
        const char* name;
        Waagetexte texte;
        const char* meldung;  // leer: angenommen
    } faelle[] = {
        {"Stelle keine Zahl, Zoll", {{{"0", "14"}, {"abc", "21"}}, {}, {}, {Masssystem::InOz, '.'}},
         "Die Stelle x von Auflage 2 muss eine Zahl in in sein, nicht „abc“."},
        {"Masse fehlt, Gramm", {{{"0", "400"}, {"50", "600"}, {"700", ""}}, {}, {}, {Masssystem::MmG, '.'}},
         "Bei Auflage 3 fehlt die Masse in g."},
        {"Akku keine Zahl, Unzen", {gut, {}, "x", {Masssystem::InOz, '.'}},
         "Die Masse des Akkus muss eine Zahl in oz sein, nicht „x“."},
        // 39370,08 in sind 1000000,03 mm, 39370,07 in 999999,78 mm.
        {"Stelle knapp zu weit, Zoll", {{{"0", "14"}, {"39370.08", "21"}}, {}, {}, {Masssystem::InOz, ','}},
         "Die Stelle x von Auflage 2 muss zwischen -39370,07 und 39370,07 in liegen."},
        {"Stelle an der genannten Grenze", {{{"0", "14"}, {"-39370.07", "21"}}, {}, {}, {Masssystem::InOz, '.'}}, ""},
        {"Trimmstelle zu weit, Zoll", {gut, "-39370.08", {}, {Masssystem::InOz, '.'}},
         "Die Stelle für das Trimmblei muss zwischen -39370.07 und 39370.07 in liegen."},
        // 10⁶ p sind 35273,96 oz.
        {"Masse zu groß, Unzen", {{{"0", "35274"}, {"2", "1"}}, {}, {}, {Masssystem::InOz, '.'}},
         "Die Masse auf Auflage 1 darf höchstens 35273.9 oz sein."},
        {"Masse an der genannten Grenze", {{{"0", "35273.9"}, {"2", "0.05"}}, {}, {}, {Masssystem::InOz, '.'}}, ""},
        {"Masse zu groß, Gramm", {{{"0", "1000001"}, {"2", "1"}}, {}, {}, {Masssystem::MmG, '.'}},
         "Die Masse auf Auflage 1 darf höchstens 1000000 g sein."},
        {"Masse null, Unzen", {{{"0", "0"}, {"2", "1"}}, {}, {}, {Masssystem::InOz, '.'}},
         "Die Masse auf Auflage 1 muss größer als 0 oz sein."},
        // 1 p sind 0,0353 oz: drei Stellen, aufgerundet.
        {"zusammen zu leicht, Unzen", {{{"0", "0.01"}, {"2", "0.02"}}, {}, {}, {Masssystem::InOz, ','}},
         "Die Gesamtmasse muss mindestens 0,036 oz sein."},
        {"an der genannten Mindestmasse", {{{"0", "0.018"}, {"2", "0.018"}}, {}, {}, {Masssystem::InOz, '.'}}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Waageeingabe e;
        EXPECT_EQ(WaagetexteLesen(f.texte, e).meldung, f.meldung);
        EXPECT_EQ(e.anzeige.system, f.texte.anzeige.system);
    }

    // Die Maße des Rumpfs (Nase −250, Rumpfende 750, Länge 1000 mm) in Zoll,
    // und die Nummer der Zeile, in der die Auflage steht, auch hinter einer leeren.
    const Gerechnet g = Rechteckmodell();
    Waageeingabe e;
    ASSERT_TRUE(WaagetexteLesen({{{"", ""}, {"0", "14"}, {"68.9", "0.4"}}, {}, {}, {Masssystem::InOz, ','}}, e).ok());
    EXPECT_EQ(Wiege(g.modell, g.ergebnis, e).meldung,
              "Auflage 3 liegt mehr als eine Rumpflänge (39,37 in) außerhalb des Rumpfs von x = -9,84 bis 29,53 in.");
    ASSERT_TRUE(WaagetexteLesen({{{"", ""}, {"0", "400"}, {"1750.01", "10"}}}, e).ok());
    EXPECT_EQ(Wiege(g.modell, g.ergebnis, e).meldung,
              "Auflage 3 liegt mehr als eine Rumpflänge (1000 mm) außerhalb des Rumpfs von x = -250 bis 750 mm.");
}

namespace {

// Ein Rat, wie ihn Wiege liefert, ohne Modell: so kommt auch jeder Fall
// vor, den das Rechteckmodell nicht erreicht (Blei vorn bei zu weit vorn).
enum class Verworfen { Nein, Stelle, Ende };

Waageergebnis Rat(bool vor, Trimmort ort, Verworfen verworfen, bool akku)
{
    Waageergebnis e;
    e.masse = 1000;
    e.StabGewogen = 8;
    e.StabSoll = 8;
    e.abstand = vor ? -4 : 64;
    e.trimmOrt = ort;
    if (ort != Trimmort::Unmoeglich) {
        e.trimmMasse = vor ? 5.6 : 225;
        e.trimmBei = ort == Trimmort::Nase ? -250.0 : ort == Trimmort::Rumpfende ? 750.0 : 234.0;
    }
    if (verworfen == Verworfen::Stelle) {
        e.verworfenBei = -100.0;
        e.verworfenOrt = Trimmort::Gewaehlt;
    } else if (verworfen == Verworfen::Ende) {
        e.verworfenBei = vor ? -250.0 : 750.0;
        e.verworfenOrt = vor ? Trimmort::Nase : Trimmort::Rumpfende;
    }
    if (akku) {
        e.akkuMasse = 200.0;
        e.akkuWeg = vor ? 20.0 : -320.0;
    }
    return e;
}

struct Ratfall {
    const char* name;
    bool vor;
    Trimmort ort;
    Verworfen verworfen;
    bool akku;
    const char* deutsch;
    const char* englisch;
};

#define VOR_DE "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; "
#define HINTER_DE "Der Schwerpunkt liegt 64 mm hinter der gewünschten Lage; "
#define VOR_EN "The CG is 4 mm forward of the wanted position; "
#define HINTER_EN "The CG is 64 mm behind the wanted position; "

// Jeder Rat als ganzer Satz: Lage des Schwerpunkts, Ort des Bleis, mit und
// ohne Akku, mit verworfener Stelle oder verworfenem Rumpfende, und ohne
// hilfreiches Blei.
const Ratfall kRatfaelle[] = {
    {"vor, Nase", true, Trimmort::Nase, Verworfen::Nein, false, VOR_DE "5.6 p Blei an der Nase.",
     VOR_EN "add 5.6 p of lead at the nose."},
    {"vor, Nase, Akku", true, Trimmort::Nase, Verworfen::Nein, true,
     VOR_DE "5.6 p Blei an der Nase oder den Akku (200 p) 20 mm nach hinten.",
     VOR_EN "add 5.6 p of lead at the nose or move the battery (200 p) 20 mm back."},
    {"vor, Rumpfende", true, Trimmort::Rumpfende, Verworfen::Nein, false, VOR_DE "5.6 p Blei am Rumpfende.",
     VOR_EN "add 5.6 p of lead at the tail end."},
    {"vor, Rumpfende, Akku", true, Trimmort::Rumpfende, Verworfen::Nein, true,
     VOR_DE "5.6 p Blei am Rumpfende oder den Akku (200 p) 20 mm nach hinten.",
     VOR_EN "add 5.6 p of lead at the tail end or move the battery (200 p) 20 mm back."},
    {"vor, Stelle", true, Trimmort::Gewaehlt, Verworfen::Nein, false, VOR_DE "5.6 p Blei bei x = 234 mm.",
     VOR_EN "add 5.6 p of lead at x = 234 mm."},
    {"vor, Stelle, Akku", true, Trimmort::Gewaehlt, Verworfen::Nein, true,
     VOR_DE "5.6 p Blei bei x = 234 mm oder den Akku (200 p) 20 mm nach hinten.",
     VOR_EN "add 5.6 p of lead at x = 234 mm or move the battery (200 p) 20 mm back."},
    {"vor, Stelle verworfen", true, Trimmort::Rumpfende, Verworfen::Stelle, false,
     VOR_DE "Blei bei x = -100 mm hilft nicht, 5.6 p Blei am Rumpfende.",
     VOR_EN "lead at x = -100 mm would not help, so add 5.6 p of lead at the tail end."},
    {"vor, Stelle verworfen, Akku", true, Trimmort::Rumpfende, Verworfen::Stelle, true,
     VOR_DE "Blei bei x = -100 mm hilft nicht, 5.6 p Blei am Rumpfende oder den Akku (200 p) 20 mm nach hinten.",
     VOR_EN "lead at x = -100 mm would not help, so add 5.6 p of lead at the tail end or move the battery (200 p) "
            "20 mm back."},
    {"vor, Nase verworfen", true, Trimmort::Rumpfende, Verworfen::Ende, false,
     VOR_DE "Blei an der Nase hilft nicht, 5.6 p Blei am Rumpfende.",
     VOR_EN "lead at the nose would not help, so add 5.6 p of lead at the tail end."},
    {"vor, Nase verworfen, Akku", true, Trimmort::Rumpfende, Verworfen::Ende, true,
     VOR_DE "Blei an der Nase hilft nicht, 5.6 p Blei am Rumpfende oder den Akku (200 p) 20 mm nach hinten.",
     VOR_EN "lead at the nose would not help, so add 5.6 p of lead at the tail end or move the battery (200 p) "
            "20 mm back."},
    {"vor, kein Blei", true, Trimmort::Unmoeglich, Verworfen::Nein, false,
     VOR_DE "Blei hilft nicht, weil das Rumpfende nicht hinter der gewünschten Lage liegt.",
     VOR_EN "lead does not help, since the tail end is not behind the wanted position."},
    {"vor, kein Blei, Akku", true, Trimmort::Unmoeglich, Verworfen::Nein, true,
     VOR_DE "Blei hilft nicht, weil das Rumpfende nicht hinter der gewünschten Lage liegt; den Akku (200 p) 20 mm "
            "nach hinten.",
     VOR_EN "lead does not help, since the tail end is not behind the wanted position; move the battery (200 p) "
            "20 mm back instead."},
    {"hinter, Nase", false, Trimmort::Nase, Verworfen::Nein, false, HINTER_DE "225 p Blei an der Nase.",
     HINTER_EN "add 225 p of lead at the nose."},
    {"hinter, Nase, Akku", false, Trimmort::Nase, Verworfen::Nein, true,
     HINTER_DE "225 p Blei an der Nase oder den Akku (200 p) 320 mm nach vorn.",
     HINTER_EN "add 225 p of lead at the nose or move the battery (200 p) 320 mm forward."},
    {"hinter, Rumpfende", false, Trimmort::Rumpfende, Verworfen::Nein, false, HINTER_DE "225 p Blei am Rumpfende.",
     HINTER_EN "add 225 p of lead at the tail end."},
    {"hinter, Rumpfende, Akku", false, Trimmort::Rumpfende, Verworfen::Nein, true,
     HINTER_DE "225 p Blei am Rumpfende oder den Akku (200 p) 320 mm nach vorn.",
     HINTER_EN "add 225 p of lead at the tail end or move the battery (200 p) 320 mm forward."},
    {"hinter, Stelle", false, Trimmort::Gewaehlt, Verworfen::Nein, false, HINTER_DE "225 p Blei bei x = 234 mm.",
     HINTER_EN "add 225 p of lead at x = 234 mm."},
    {"hinter, Stelle, Akku", false, Trimmort::Gewaehlt, Verworfen::Nein, true,
     HINTER_DE "225 p Blei bei x = 234 mm oder den Akku (200 p) 320 mm nach vorn.",
     HINTER_EN "add 225 p of lead at x = 234 mm or move the battery (200 p) 320 mm forward."},
    {"hinter, Stelle verworfen", false, Trimmort::Nase, Verworfen::Stelle, false,
     HINTER_DE "Blei bei x = -100 mm hilft nicht, 225 p Blei an der Nase.",
     HINTER_EN "lead at x = -100 mm would not help, so add 225 p of lead at the nose."},
    {"hinter, Stelle verworfen, Akku", false, Trimmort::Nase, Verworfen::Stelle, true,
     HINTER_DE "Blei bei x = -100 mm hilft nicht, 225 p Blei an der Nase oder den Akku (200 p) 320 mm nach vorn.",
     HINTER_EN "lead at x = -100 mm would not help, so add 225 p of lead at the nose or move the battery (200 p) "
               "320 mm forward."},
    {"hinter, Rumpfende verworfen", false, Trimmort::Nase, Verworfen::Ende, false,
     HINTER_DE "Blei am Rumpfende hilft nicht, 225 p Blei an der Nase.",
     HINTER_EN "lead at the tail end would not help, so add 225 p of lead at the nose."},
    {"hinter, Rumpfende verworfen, Akku", false, Trimmort::Nase, Verworfen::Ende, true,
     HINTER_DE "Blei am Rumpfende hilft nicht, 225 p Blei an der Nase oder den Akku (200 p) 320 mm nach vorn.",
     HINTER_EN "lead at the tail end would not help, so add 225 p of lead at the nose or move the battery (200 p) "
               "320 mm forward."},
    {"hinter, kein Blei", false, Trimmort::Unmoeglich, Verworfen::Nein, false,
     HINTER_DE "Blei hilft nicht, weil die Nase nicht vor der gewünschten Lage liegt.",
     HINTER_EN "lead does not help, since the nose is not forward of the wanted position."},
    {"hinter, kein Blei, Akku", false, Trimmort::Unmoeglich, Verworfen::Nein, true,
     HINTER_DE "Blei hilft nicht, weil die Nase nicht vor der gewünschten Lage liegt; den Akku (200 p) 320 mm nach "
               "vorn.",
     HINTER_EN "lead does not help, since the nose is not forward of the wanted position; move the battery (200 p) "
               "320 mm forward instead."},
};

#undef VOR_DE
#undef HINTER_DE
#undef VOR_EN
#undef HINTER_EN

}  // namespace

// Jeder Rat ist ein ganzer Satz: auf Deutsch wie immer, auf Englisch ohne
// deutsches Wort, jede Zahl und Einheit eingesetzt, auch in Zoll und Unzen
// und mit Dezimalkomma.
TEST(WaageRat, JederFallEinGanzerSatzInBeidenSprachen)
{
    for (const Ratfall& f : kRatfaelle) {
        SCOPED_TRACE(f.name);
        const Waageergebnis e = Rat(f.vor, f.ort, f.verworfen, f.akku);
        EXPECT_EQ(Waagesatz(e, '.'), f.deutsch);
        {
            const AufEnglisch englisch;
            EXPECT_EQ(Waagesatz(e, '.'), f.englisch);
            for (const Masssystemdaten& system : kMasssysteme) {
                const std::string satz = Waagesatz(e, ',', system.art);
                EXPECT_EQ(DeutschesIn(satz, kDeutschWaage), "") << satz;
                EXPECT_EQ(satz.find('%'), std::string::npos) << satz;
            }
        }
        // In Zoll und Unzen nennt jeder Satz beide Einheiten, wo er Zahlen nennt.
        const std::string zoll = Waagesatz(e, ',', Masssystem::InOz);
        EXPECT_EQ(zoll.find('%'), std::string::npos) << zoll;
        EXPECT_EQ(zoll.find(" mm"), std::string::npos) << zoll;
        EXPECT_EQ(zoll.find(" p"), std::string::npos) << zoll;
        EXPECT_NE(zoll.find(f.vor ? "0,16 in vor" : "2,52 in hinter"), std::string::npos) << zoll;
    }
}
