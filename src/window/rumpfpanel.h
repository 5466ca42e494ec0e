// Der Rumpfrahmen fra_Rumpf: Rumpfmaße, Leitwerksabstand und das gewünschte
// Stabilitätsmaß. Er füllt seine Felder aus dem Modell (sein Teil von
// MaskenFuellen) und übernimmt, was getippt wird.
#pragma once

#include <QString>

#include <vector>

#include "model/modell.h"
#include "window/werkzeug.h"

class RumpfPanel : public werkzeug::Rahmen {
    Q_OBJECT
public:
    RumpfPanel(Modell& modell, QWidget* eltern);

    void Fuellen();
    // Der Text von Text_Stabopt, wie Laden und Rechnung ihn lesen.
    QString stabilitaetsmass() const;

Q_SIGNALS:
    // Ein Rumpfmaß ist im Modell: neu zeichnen in der Einzelansicht.
    void uebernommen();
    // Eingabe im Feld des Stabilitätsmaßes: "Weiter mit Berechnung".
    void rechnenVerlangt();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // Ein Wechsel der Sprache beschriftet neu.
    void changeEvent(QEvent* ereignis) override;

private:
    // Rumpfmaße bei Fokusverlust (Text_lR_LostFocus ... Text_RH_LostFocus),
    // das Stabilitätsmaß schon beim Betreten.
    void Text_Stabopt_GotFocus();
    // Titel mit der Einheit, Beschriftungen, Namen und Erklärungen der Felder.
    void texteSetzen();

    Modell& modell_;
    std::vector<werkzeug::Beschriftung*> bezeichnungen_;  // in der Folge der Zeilen
    std::vector<werkzeug::TextBox*> felder_;
    werkzeug::TextBox* stabopt_ = nullptr;
};
