// Das Fensterprogramm schwerpunkt: Befehlszeile, Qt-Anwendung, Fenster.
#pragma once

#include <functional>

class HauptForm;

// Was main() tut, mit denselben Argumenten und demselben Ergebnis. Steht das
// Fenster auf dem Bildschirm, an ihn angepasst, und ist eine Datei der
// Befehlszeile geladen, läuft gestartet (für Tests, die das Programm von
// innen sehen wollen); die Ereignisschleife läuft, bis das Fenster schließt
// oder jemand sie beendet.
int Fensterprogramm(int argc, char* argv[], const std::function<void(HauptForm&)>& gestartet = {});
