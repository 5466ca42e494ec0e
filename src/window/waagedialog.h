// Der Dialog "Schwerpunkt wiegen und trimmen": bis zu drei Auflagen (Stelle
// und Anzeige der Waage), die Stelle des Trimmbleis und ein Akku; jede
// Eingabe rechnet sofort neu. Er zeigt Gesamtmasse, gewogenen Schwerpunkt,
// das Stabilitätsmaß gegen das gewünschte, den Satz des Kerns und eine kleine
// Seitenansicht. Das Modell des Fensters sieht er nur als Kopie. Felder und
// Ergebnisse stehen in den Einheiten, die das Fenster zeigt.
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
#include "model/masssystem.h"

class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Die Texte des Dialogs, wie getippt. Das Fenster hält sie für die Sitzung,
// damit eine zweite Wägung nach dem Trimmen schnell geht.
struct Waagewerte {
    static constexpr int kAuflagen = 3;
    // Ein Feld mit dem Maßsystem, in dem es getippt wurde. In einem anderen
    // gezeigt, rechnet es mit der getippten Zahl weiter, bis der Benutzer es
    // ändert: so wandern 2000 mm nicht über "78.74" in nach 1999,8 mm.
    struct Feld {
        QString text;
        Masssystem system = Masssystem::MmP;
    };
    std::array<Feld, kAuflagen> x, masse;
    Feld trimmBei, akku;
};

// Der Text eines Feldes, wie er in system gezeigt wird: unverändert, wenn er
// darin getippt wurde oder keine Zahl ist, sonst umgerechnet und gerundet
// wie die Felder des Fensters; laenge: eine Stelle x, sonst eine Masse.
QString WaagefeldText(const Waagewerte::Feld& feld, bool laenge, Masssystem system);

// Die Texte für den Kern in den Einheiten von anzeige: alle drei Zeilen der
// Auflagen (eine ganz leere zählt nicht mit); eine leere Trimmstelle heißt
// die Nase, ein leerer Akku kein Akku. Ein Feld aus einem anderen Maßsystem
// kommt mit allen Stellen umgerechnet hinein, nicht gerundet wie gezeigt.
Waagetexte TexteAus(const Waagewerte& werte, const Waageanzeige& anzeige);
// Dasselbe in den Einheiten, die das Fenster gerade zeigt.
Waagetexte TexteAus(const Waagewerte& werte);

class WaageDialog : public QDialog {
    Q_OBJECT
public:
    // piep antwortet auf ein Zeichen, das in kein Zahlenfeld passt; leer: QApplication::beep.
    WaageDialog(Waagewerte& werte, QWidget* eltern, std::function<void()> piep = {});

    // Die Rechnung, zu der gewogen wird (mit dem Wirbelgitter, wenn es eines
    // gibt); füllt die Felder aus den Werten in den Einheiten des Fensters
    // und wiegt.
    void setzeModell(const Rechnung& rechnung);
    const Waageergebnis& ergebnis() const { return ergebnis_; }

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void texteSetzen();
    void felderFuellen();
    void neuRechnen();
    // Jedes Feld mit seinem Wert der Sitzung und ob es eine Länge trägt.
    template <class Tun>
    void jedesFeld(Tun tun)
    {
        for (std::size_t k = 0; k < Waagewerte::kAuflagen; ++k) {
            tun(x_[k], werte_.x[k], true);
            tun(masse_[k], werte_.masse[k], false);
        }
        tun(trimm_, werte_.trimmBei, true);
        tun(akku_, werte_.akku, false);
    }
    QLineEdit* feld(const QString& name);

    Waagewerte& werte_;
    std::function<void()> piep_;
    Masssystem system_ = Masssystem::MmP;
    Rechnung rechnung_;  // mit der Wägung der Felder
    Waageergebnis ergebnis_;
    std::array<QLineEdit*, Waagewerte::kAuflagen> x_{}, masse_{};
    std::array<QLabel*, Waagewerte::kAuflagen> zeilen_{};
    QLineEdit* trimm_ = nullptr;
    QLineEdit* akku_ = nullptr;
    QGroupBox* auflagen_ = nullptr;
    QLabel* xKopf_ = nullptr;
    QLabel* masseKopf_ = nullptr;
    QLabel* trimmName_ = nullptr;
    QLabel* akkuName_ = nullptr;
    QLabel* masseName_ = nullptr;
    QLabel* xSName_ = nullptr;
    QLabel* stabName_ = nullptr;
    QLabel* masseText_ = nullptr;
    QLabel* xSText_ = nullptr;
    QLabel* stabText_ = nullptr;
    QLabel* satz_ = nullptr;
    QPushButton* schliessen_ = nullptr;
    class Ansicht;
    Ansicht* ansicht_ = nullptr;
};
