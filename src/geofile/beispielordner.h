// Wo die mitgelieferten Beispielgeometrien liegen.
#pragma once

#include <QString>

// Vom Ordner eines Programms aus gesucht, ohne festen Pfad: eingerichtet
// dort, wohin die Einrichtung sie relativ zum Programmordner legt
// (bin/../share/schwerpunkt/beispiele); sonst dort, wohin die nächste
// Verweisdatei im Programmordner oder darüber zeigt (die des Bauordners).
// Leer, wenn keiner da ist.
QString BeispielordnerVon(const QString& programmordner);

// Dasselbe für das laufende Programm; ersatz, wenn es keinen gibt.
QString Beispielordner(const QString& ersatz);
