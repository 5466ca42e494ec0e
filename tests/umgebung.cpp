// Die eine Qt-Anwendung der Tests, die Bilder, Widgets oder das Fenster
// brauchen: ohne Bildschirm, falls keiner vorgegeben ist. Welche Art, sagt
// das Testprogramm beim Bauen (schwerpunkt_test ... QT gui|widgets|fenster).
#include <gtest/gtest.h>

#include <memory>

#include <QTemporaryDir>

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
        // Was Qt selbst an Einstellungen schreibt (der Dateidialog seinen
        // letzten Ordner in QtProject.conf), landet hier, nicht im echten
        // Heimatordner.
        einstellungen_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", einstellungen_->path().toUtf8());
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        anwendung_ = new Anwendung(argc, argv);
#if defined(UMGEBUNG_FENSTER)
        // Die Schriftersetzungen des Programms, wie main() sie einrichtet.
        werkzeug::SchriftenEinrichten();
#endif
    }
    void TearDown() override
    {
        delete anwendung_;
        einstellungen_.reset();
    }

private:
    Anwendung* anwendung_ = nullptr;
    std::unique_ptr<QTemporaryDir> einstellungen_;
};

[[maybe_unused]] testing::Environment* const umgebung =
    testing::AddGlobalTestEnvironment(new QtUmgebung);

}  // namespace
