// Eine vollständige Wirbelgitterrechnung im Prozess (Vorgabegitter, Flügel
// und Leitwerk), wie sie die Kommandozeile mit --vlm und der Dialog bei jeder
// Änderung der Leitwerkshöhe ausführen.
#include <benchmark/benchmark.h>

#include "calc/berechnung.h"
#include "calc/wirbelgitter.h"
#include "geofile/laden.h"

namespace {

struct StillerMelder : Melder {
    void Piep() override {}
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}
};

void Wirbelgitterrechnung(benchmark::State& state, const char* datei, double hoehe)
{
    Modell m;
    m.Pi = 3.14159274f;
    std::string name;
    if (!GeometrieEinlesen(QString(QUELLVERZEICHNIS "/beispiele/") + datei, m).ok) {
        state.SkipWithError("Beispieldatei fehlt");
        return;
    }
    GeometrieUebernehmen(m, name, "8");
    StillerMelder melder;
    Berechne(m, "8", melder);
    WirbelgitterEinstellung e;
    e.hlwHoehe = hoehe;
    for (auto _ : state) {
        const WirbelgitterErgebnis r = Wirbelgitter(m, e);
        if (!r.ok) {
            state.SkipWithError(r.meldung.c_str());
            return;
        }
        benchmark::DoNotOptimize(r);
    }
}

}  // namespace

BENCHMARK_CAPTURE(Wirbelgitterrechnung, SEGLER5, "SEGLER5.GEO", 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Wirbelgitterrechnung, SEGLER5_hoch, "SEGLER5.GEO", 100.0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
