// Die eine Qt-Anwendung der Tests, die Bilder, Widgets oder das Fenster
// brauchen: ohne Bildschirm, falls keiner vorgegeben ist. Welche Art, sagt
// das Testprogramm beim Bauen (schwerpunkt_test ... QT gui|widgets|fenster).
#include <gtest/gtest.h>

#if defined(UMGEBUNG_WIDGETS)
#include <QApplication>
using Anwendung = QApplication;
#else
#include <QGuiApplication>
using Anwendung = QGuiApplication;
#endif

#if defined(UMGEBUNG_FENSTER)
#include "window/werkzeug.h"
#endif

namespace {

class QtUmgebung : public testing::Environment {
public:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        anwendung_ = new Anwendung(argc, argv);
#if defined(UMGEBUNG_FENSTER)
        // Die Schriftersetzungen des Programms, wie main() sie einrichtet.
        werkzeug::SchriftenEinrichten();
#endif
    }
    void TearDown() override { delete anwendung_; }

private:
    Anwendung* anwendung_ = nullptr;
};

[[maybe_unused]] testing::Environment* const umgebung =
    testing::AddGlobalTestEnvironment(new QtUmgebung);

}  // namespace
