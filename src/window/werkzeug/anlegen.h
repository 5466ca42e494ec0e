// Elemente im Entwurfszustand anlegen.
#pragma once

#include <QString>

class QWidget;

namespace werkzeug {

class Beschriftung;
class Malgrund;
class TextBox;

// Textfeld mit Namen (objectName), Text, Lage und Größe in Layout-Einheiten.
TextBox* NeueTextBox(QWidget* eltern, const QString& name, const QString& text, double links,
                     double oben, double breite, double hoehe, bool rechtsbuendig = true);
// Beschriftung auf einem Träger, sichtbar, ohne Rand, durchsichtig.
Beschriftung& NeueBeschriftung(Malgrund& traeger, const QString& name, const QString& text,
                               double links, double oben, double breite, double hoehe);

}  // namespace werkzeug
