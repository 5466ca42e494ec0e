// Vollständiges Neuzeichnen des Bildfeldes in Entwurfsgröße: Grundriss,
// Rumpf, Schwerpunkt und Ersatzrechtecke, wie nach einem Klick auf ein
// Anzeige-Kontrollkästchen.
#include "graphics/grundriss.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

Modell Beispiel() {
    Modell m;
    m.Pi = 3.14159274f;
    m.lR = 1000;
    m.NA = 200;
    m.RH = 600;
    m.Dmax = 80;
    m.RSP = 300;
    m.TypTF = 3;
    m.TypHLW = 2;
    Flaeche& w = m.TF;
    w.B = 2000, w.tI = 250, w.tA = 150, w.xA = 120;
    w.sK1 = 300, w.xK1 = 20, w.tK1 = 230, w.sK2 = 600, w.xK2 = 60, w.tK2 = 200;
    w.F = 360000, w.xe = 30, w.be = 1800, w.te = 210;
    Flaeche& h = m.HLW;
    h.B = 600, h.tI = 150, h.tA = 90, h.xA = 40, h.sK1 = 150, h.xK1 = 10, h.tK1 = 130;
    h.xe = 15, h.be = 560, h.te = 100;
    return m;
}

void Neuzeichnen(benchmark::State& state) {
    const int ansicht = static_cast<int>(state.range(0));
    const qreal dpr = static_cast<qreal>(state.range(1));
    Leinwand lw(QSize(369, 473), dpr);
    lw.setzeAussenmass(QSizeF(5532, 7092));
    lw.setzeHintergrund(Farben::Hellgelb);
    Modell m = Beispiel();
    const GrundrissTexte texte = GrundrissTexteAusModell(m);
    for (auto _ : state) {
        GrafikZeichnen(lw, m, texte, ansicht);
        ErsatzZeichnen(lw, m, true, ansicht);
        benchmark::DoNotOptimize(lw.bild().constBits());
    }
}
BENCHMARK(Neuzeichnen)
    ->ArgNames({"ansicht", "dpr"})
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({2, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
