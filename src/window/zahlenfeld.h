// Zahlenfelder: ein Textfeld, das nur annimmt, was Teil einer Zahl sein
// kann. Gilt für jedes Eingabefeld einer Zahl, im Fenster wie in den Dialogen.
#pragma once

#include <QObject>

class QLineEdit;

namespace werkzeug {

// Getippt werden nur Ziffern, ein Vorzeichen, ein Dezimalpunkt oder -komma
// und ein Exponent "E"; das Komma wird gleich zum Punkt, so zeigt das Feld,
// was gezählt wird. Jedes andere Zeichen wird mit abgewiesen() verworfen.
// Eingefügter oder abgelegter Text, der keine Zahl ist, wird ganz
// abgewiesen. Was das Programm mit setText() schreibt, prüft das Feld nicht.
// Gesperrte Felder weisen selbst ab; hier gehen ihre Tasten durch.
class Zahleneingabe : public QObject {
    Q_OBJECT
public:
    // Richtet das Feld ein; die Zahleneingabe gehört dem Feld.
    static Zahleneingabe* Einrichten(QLineEdit* feld);
    // Die des Feldes, oder nullptr, wenn es kein Zahlenfeld ist.
    static Zahleneingabe* Von(const QLineEdit* feld);

Q_SIGNALS:
    // Ein Zeichen oder ein eingefügter Text wurde verworfen: Zeit für den Signalton.
    void abgewiesen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    explicit Zahleneingabe(QLineEdit* feld);
    // Der Text, den das Feld zeigte, stünde einfuegen an der Schreibmarke
    // (statt der Markierung).
    QString mitEingefuegt(const QString& einfuegen) const;

    QLineEdit* feld_;
};

}  // namespace werkzeug
