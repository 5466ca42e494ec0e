// Eingabe im gezeigten Fenster (Entwurfsgröße, ohne Bildschirm):
//  - ein Feld verlassen: Fokuswechsel, Wert ins Modell, Spitze verteilen,
//    Neuzeichnen in Ansicht 1;
//  - eine Geometriedatei laden: Lesen, Übernahme, Formen, Masken, Füllen,
//    Ergebnisse löschen, Zeichnen.
// Jeweils ohne und mit dem anschließenden Malen des Fensters.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>

#include "window/dialoge.h"
#include "window/hauptform.h"
#include "window/werkzeug.h"

namespace {

class StilleDialoge : public Dialoge {
public:
    void meldung(const QString& titel, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(titel), qPrintable(text));
    }
    void piep() override {}
};

QString Beispiel(const char* name)
{
    return QStringLiteral(QUELLVERZEICHNIS "/beispiele/") + QString::fromLatin1(name);
}

struct Fenster {
    StilleDialoge dialoge;
    HauptForm form{&dialoge};
    Fenster()
    {
        form.show();
        form.activateWindow();
        for (int i = 0; i < 100 && !form.isActiveWindow(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

// range(0) = 1: danach auch die anstehenden Malereignisse des Fensters
// (Bildfeld und Felder auf den Bildschirmpuffer).
void FeldVerlassen(benchmark::State& state)
{
    const bool malen = state.range(0) != 0;
    Fenster f;
    if (!f.form.GeometrieOeffnen(Beispiel("SEGLER5.GEO"))) {
        state.SkipWithError("Beispiel nicht lesbar");
        return;
    }
    auto* tiefe = f.form.steuerelement<werkzeug::TextBox>(QStringLiteral("Text_t(3)"));
    auto* anderes = f.form.steuerelement<werkzeug::TextBox>(QStringLiteral("Text_Modell"));
    int n = 0;
    for (auto _ : state) {
        tiefe->setFocus(Qt::MouseFocusReason);
        tiefe->setText((++n & 1) ? QStringLiteral("118") : QStringLiteral("122"));
        anderes->setFocus(Qt::MouseFocusReason);  // Fokus verloren: Übernahme und Neuzeichnen
        if (malen)
            QApplication::processEvents();
        benchmark::ClobberMemory();
    }
    if (f.form.modell().TF.tA != 118.0f && f.form.modell().TF.tA != 122.0f)
        state.SkipWithError("das Feld wurde nicht übernommen");
}
BENCHMARK(FeldVerlassen)->ArgName("malen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Laden(benchmark::State& state)
{
    Fenster f;
    const QString dateien[] = {Beispiel("SEGLER5.GEO"), Beispiel("MUE28.GEO")};
    int n = 0;
    for (auto _ : state) {
        if (!f.form.GeometrieOeffnen(dateien[++n & 1])) {
            state.SkipWithError("Beispiel nicht lesbar");
            break;
        }
        if (state.range(0) != 0)
            QApplication::processEvents();
    }
}
BENCHMARK(Laden)->ArgName("malen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Vergleich: das ganze Fenster einmal neu malen, ohne etwas zu ändern.
void GanzesFensterMalen(benchmark::State& state)
{
    Fenster f;
    if (!f.form.GeometrieOeffnen(Beispiel("SEGLER5.GEO"))) {
        state.SkipWithError("Beispiel nicht lesbar");
        return;
    }
    QApplication::processEvents();
    for (auto _ : state) {
        f.form.update();
        f.form.centralWidget()->update();
        for (QWidget* w : f.form.centralWidget()->findChildren<QWidget*>())
            w->update();
        QApplication::processEvents();
    }
}
BENCHMARK(GanzesFensterMalen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    werkzeug::SchriftenEinrichten();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
