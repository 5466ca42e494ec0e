// Das Bildfeld picGrafik mit seiner Legende und den Schaltern Ersatzgeometrie
// und Gesamtansicht: zeichnet den Grundriss und die Überlagerung aus dem
// Modell und den Texten der Eingaberahmen.
#pragma once

#include "graphics/bildbox.h"
#include "graphics/grundriss.h"
#include "model/modell.h"
#include "window/werkzeug.h"

class QLabel;

class GrafikPanel : public BildBox {
    Q_OBJECT
public:
    explicit GrafikPanel(QWidget* eltern);

    // GrafikZeichnen ab dem gezeigten Bildfeld: Legende und Schalter zeigen,
    // dann der Grundriss (er setzt xNase und yAchse im Modell).
    void Zeichnen(Modell& modell, const GrundrissTexte& texte, int ansicht);
    // ErsatzZeichnen ab dem gezeigten Bildfeld: Rumpf, Schwerpunkt und, wenn
    // angehakt, die Ersatzrechtecke.
    void Ueberlagern(const Modell& modell, int ansicht);

    bool gesamtansicht() const;
    // Nach Laden und Neueingabe: Einzelansicht, keine Ersatzgeometrie.
    void SchalterZuruecksetzen();
    // Nach einer vollständigen Rechnung.
    void ErsatzFreigeben();
    // Nach einem neuen Maßstab: zeichnet, was das Bildfeld zeigte, in seiner
    // neuen Größe neu, statt das alte Bild zu strecken. Die Sichtbarkeit
    // bleibt.
    void NeuZeichnen(Modell& modell, const GrundrissTexte& texte);

Q_SIGNALS:
    void gesamtansichtGeklickt();
    void ersatzGeklickt();

private:
    werkzeug::CheckBox* ersatz_ = nullptr;
    werkzeug::CheckBox* gesamt_ = nullptr;
    // Was das gehaltene Bild zeigt: die Ansicht des letzten Grundrisses und
    // ob die Überlagerung darauf liegt; 0, solange nichts gezeichnet ist.
    int gezeichnet_ = 0;
    bool ueberlagert_ = false;
};
