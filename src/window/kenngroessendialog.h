// Der Dialog "Kenngrößen": was ein Modellbauer am Modell anzeichnet und
// womit er es vergleicht, die MAC von Flügel und Leitwerk und wo sie liegt,
// Schwerpunkt, Bereich und Neutralpunkt in % der MAC, Leitwerkshebelarm und
// -volumen, mit einer Wägung und dem Wirbelgitter auch deren Werte. Je
// Größe ein Satz, was sie bedeutet; eine fehlende steht als "–" mit ihrem
// Grund da. Er zeigt eine Rechnung, die das Fenster ihm gibt, in den
// Einheiten, die dort gewählt sind, und ändert nichts am Fenster.
#pragma once

#include <QDialog>

#include "calc/rechnung.h"

class KenngroessenDialog : public QDialog {
    Q_OBJECT
public:
    explicit KenngroessenDialog(const Rechnung& rechnung, QWidget* eltern = nullptr);
};
