// Wo die mitgelieferten Beispielgeometrien liegen.
#pragma once

#include <QString>

// Vom Ordner eines Programms aus gesucht: eingerichtet dort, wohin die
// Einrichtung sie relativ zum Programmordner legt (bin/../share/...), im
// Bauordner dort, wohin die nächste Verweisdatei über dem Programmordner
// zeigt. Leer, wenn keiner da ist.
QString BeispielordnerVon(const QString& programmordner);

// Dasselbe für das laufende Programm; ersatz, wenn es keinen gibt.
QString Beispielordner(const QString& ersatz);
