// Kästchen und Kreis der Kontroll- und Optionsfelder im Maßstab des Fensters.
#pragma once

class QAbstractButton;

namespace werkzeug {

// Der Stil malt Kästchen und Kreis in fester Größe; im Maßstab des Fensters
// wachsen sie mit der Schrift, samt dem Abstand zu ihr. Im Maßstab 1 malt
// wieder der Stil der Anwendung selbst, Bildpunkt für Bildpunkt wie im
// Entwurf. Nach jedem neuen Maßstab aufrufen (NeuPlatzieren tut es).
void IndikatorImMassstab(QAbstractButton* knopf);

}  // namespace werkzeug
