// Der Dialog "Schwerpunkt wiegen und trimmen": bis zu drei Auflagen (Stelle
// und Anzeige der Waage), die Stelle des Trimmbleis und ein Akku; jede
// Eingabe rechnet sofort neu. Er zeigt Gesamtmasse, gewogenen Schwerpunkt,
// das Stabilitätsmaß gegen das gewünschte, den Satz des Kerns und eine kleine
// Seitenansicht. Das Modell des Fensters sieht er nur als Kopie.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "calc/rechnung.h"
#include "calc/waage.h"
#include "graphics/seitenansicht.h"

class QLabel;
class QLineEdit;

// Die Texte des Dialogs, wie getippt. Das Fenster hält sie für die Sitzung,
// damit eine zweite Wägung nach dem Trimmen schnell geht.
struct Waagewerte {
    static constexpr int kAuflagen = 3;
    std::array<QString, kAuflagen> x, masse;
    QString trimmBei, akku;
};

// Die Texte für den Kern: alle drei Zeilen der Auflagen (eine ganz leere
// zählt nicht mit); eine leere Trimmstelle heißt die Nase, ein leerer Akku
// kein Akku.
Waagetexte TexteAus(const Waagewerte& werte);

class WaageDialog : public QDialog {
    Q_OBJECT
public:
    // piep antwortet auf ein Zeichen, das in kein Zahlenfeld passt; leer: QApplication::beep.
    WaageDialog(Waagewerte& werte, QWidget* eltern, std::function<void()> piep = {});

    // Die Rechnung, zu der gewogen wird (mit dem Wirbelgitter, wenn es eines
    // gibt); füllt die Felder aus den Werten und wiegt.
    void setzeModell(const Rechnung& rechnung);
    const Waageergebnis& ergebnis() const { return ergebnis_; }

private:
    void neuRechnen();
    QLineEdit* feld(const QString& name, const QString& text);

    Waagewerte& werte_;
    std::function<void()> piep_;
    Rechnung rechnung_;  // mit der Wägung der Felder
    Waageergebnis ergebnis_;
    std::array<QLineEdit*, Waagewerte::kAuflagen> x_{}, masse_{};
    QLineEdit* trimm_ = nullptr;
    QLineEdit* akku_ = nullptr;
    QLabel* masseText_ = nullptr;
    QLabel* xSText_ = nullptr;
    QLabel* stabText_ = nullptr;
    QLabel* satz_ = nullptr;
    class Ansicht;
    Ansicht* ansicht_ = nullptr;
};
