// Der Dialog "Neutralpunkt mit Wirbelgitter prüfen": die zweite Meinung
// für die Geometrie im Fenster. Er rechnet auf einer Kopie des Modells,
// erst wie "Weiter mit Berechnung", dann das Wirbelgitter, und stellt beide
// nebeneinander; das Fenster bleibt, wie es ist. Die Höhe des Leitwerks
// rechnet bei jeder Änderung neu. Längen im Maßsystem des Fensters, wie es
// beim Öffnen gewählt ist.
#pragma once

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

#include "calc/rechnung.h"
#include "calc/wirbelgitter.h"
#include "model/masssystem.h"
#include "model/modell.h"

class QDoubleSpinBox;
class QLabel;
class QWidget;

class WirbelgitterDialog : public QDialog {
    Q_OBJECT
public:
    // stabopt: der Text von Text_Stabopt, wie ihn die Rechnung liest;
    // hlwHoehe: die zuletzt gewählte Höhe des Leitwerks in mm.
    WirbelgitterDialog(const Modell& modell, const QString& stabopt, double hlwHoehe = 0,
                       QWidget* eltern = nullptr);

    // Die Rechnung bei der gewählten Höhe, mit ihrem Gitter.
    const Rechnung& rechnung() const { return rechnung_; }
    const WirbelgitterErgebnis& gitter() const { return *rechnung_.gitter; }

Q_SIGNALS:
    // Der Benutzer hat eine andere Höhe des Leitwerks gewählt (immer in mm).
    void hoeheGewaehlt(double mm);

private:
    void rechnen();

    Modell modell_;        // wie im Fenster, vor der Rechnung
    std::string stabopt_;  // der Text von Text_Stabopt
    Rechnung rechnung_;
    char dezimalzeichen_;
    Masssystem masssystem_;
    double hoeheMm_;  // die gerechnete Höhe; aus dem Kasten nur, wenn der Benutzer sie ändert

    QWidget* vergleich_ = nullptr;  // Tabelle, Satz und Bild
    std::vector<QLabel*> ersatz_;  // je Zeile des Vergleichs
    std::vector<QLabel*> werte_;
    QLabel* satz_ = nullptr;
    QLabel* meldung_ = nullptr;
    QLabel* bild_ = nullptr;
    QDoubleSpinBox* hoehe_ = nullptr;
};
