// Erklärungen für Mauszeiger und Bildschirmleser: die Kurzhilfe und die
// Beschreibung eines Feldes oder einer gemalten Beschriftung kommen aus dem
// Glossar des Kerns, gefunden in den Texten, die das Feld beschriften.
#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace werkzeug {
class Beschriftung;
class Malgrund;
}  // namespace werkzeug

// Die Erklärungen der Begriffe in diesen Texten, in der Sprache des
// Programms und mit den Längen im gewählten Maßsystem; leer, wenn keiner
// vorkommt. Wer Texte und Einheiten neu setzt, holt auch sie neu.
QString Glossartext(std::initializer_list<QString> texte);

// Beschreibung (die Zeilen der Erklärung) und Kurzhilfe (dieselben, als
// umbrochener Text) eines Feldes.
void Erklaeren(QWidget* feld, const QString& erklaerung);

// Jede Beschriftung auf diesem Träger und den Trägern darin erklärt die
// Begriffe ihres eigenen Textes.
void BeschriftungenErklaeren(werkzeug::Malgrund& grund);
