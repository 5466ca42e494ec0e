#include <csignal>

#include "window/programm.h"

int main(int argc, char* argv[])
{
    // Eine Grenze der Dateigröße (ulimit -f) lässt das Speichern mit Meldung
    // scheitern, statt das Programm samt ungespeicherter Eingaben zu beenden.
    std::signal(SIGXFSZ, SIG_IGN);
    return Fensterprogramm(argc, argv);
}
