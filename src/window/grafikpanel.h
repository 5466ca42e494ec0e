// Das Bildfeld picGrafik mit seiner Legende und den Schaltern Ersatzgeometrie,
// Kenngrößen und Gesamtansicht: zeichnet den Grundriss, die Überlagerung und
// die Marken der Kenngrößen aus dem Modell, den Texten der Eingaberahmen und
// der Rechnung.
#pragma once

#include <optional>

#include "calc/rechnung.h"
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
    // angehakt, die Ersatzrechtecke; ist "Kenngrößen" angehakt, darüber deren
    // Marken aus rechnung (ohne Rechnung keine).
    void Ueberlagern(const Modell& modell, int ansicht, const Rechnung* rechnung = nullptr);

    bool gesamtansicht() const;
    // Ob "Kenngrößen" angehakt ist: nur dann braucht Ueberlagern die Rechnung.
    bool kenngroessenGewaehlt() const;
    // Nach Laden und Neueingabe: Einzelansicht, keine Ersatzgeometrie, keine Kenngrößen.
    void SchalterZuruecksetzen();
    // Nach einer vollständigen Rechnung: Ersatzgeometrie und Kenngrößen wählbar.
    void ErsatzFreigeben();
    // Ob seit Laden oder Neueingabe eine Rechnung vollständig war.
    bool ersatzFrei() const;
    // Nach einem neuen Maßstab: zeichnet, was das Bildfeld zeigte, in seiner
    // neuen Größe neu, statt das alte Bild zu strecken. Die Sichtbarkeit
    // bleibt.
    void NeuZeichnen(Modell& modell, const GrundrissTexte& texte);

Q_SIGNALS:
    void gesamtansichtGeklickt();
    void ersatzGeklickt();
    void kenngroessenGeklickt();

protected:
    // Ein Wechsel der Sprache beschriftet neu.
    void changeEvent(QEvent* ereignis) override;

private:
    // Schalter, Legende, Name und Beschreibung in der Sprache des Programms.
    void texteSetzen();

    QLabel* original_ = nullptr;
    werkzeug::CheckBox* ersatz_ = nullptr;
    werkzeug::CheckBox* kenngroessen_ = nullptr;
    werkzeug::CheckBox* gesamt_ = nullptr;
    // Was das gehaltene Bild zeigt: die Ansicht des letzten Grundrisses und
    // ob die Überlagerung darauf liegt; 0, solange nichts gezeichnet ist.
    int gezeichnet_ = 0;
    bool ueberlagert_ = false;
    // Die Rechnung, deren Marken auf der Überlagerung liegen; leer ohne Marken.
    std::optional<Rechnung> markiert_;
};
