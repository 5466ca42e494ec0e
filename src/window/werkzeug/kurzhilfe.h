// Kurzhilfe: der Text, den der Mauszeiger über einem Element zeigt.
#pragma once

#include <QString>

namespace werkzeug {

// Eine Kurzhilfe aus Zeilen "Begriff: Erklärung" als umbrochener Text, jede
// Zeile ein Absatz, der Begriff fett; leer bleibt leer.
QString Kurzhilfe(const QString& zeilen);

}  // namespace werkzeug
