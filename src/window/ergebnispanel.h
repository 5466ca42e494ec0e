// Der Ergebnisrahmen fra_Ergebnis: die Zeilen der Ergebnistabelle des Kerns
// (Ergebniszeilen) mit Beschriftungen, Wertfeldern und Einheiten, darunter
// die Meldezeilen Text1 und Text2. Als Melder der Rechnung schreibt er ihre
// Meldungen in diese Zeilen.
#pragma once

#include <string>
#include <vector>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "window/werkzeug.h"

class Dialoge;

class ErgebnisPanel : public werkzeug::Rahmen, public Melder {
    Q_OBJECT
public:
    ErgebnisPanel(Dialoge& dialoge, QWidget* eltern);

    // Die Texte eines vollständigen Ergebnisses in die Felder und Meldezeilen.
    void Zeigen(const ErgebnisTexte& texte);
    // Alle Wertfelder leer (der Fensterteil von ErgebnisseLoeschen); die
    // Meldezeilen bleiben.
    void Loeschen();

    void Piep() override;
    void Text1(const std::string& meldung) override;
    void Text2(const std::string& meldung) override;

Q_SIGNALS:
    // Text_R verlassen: neu zeichnen in der Einzelansicht.
    void Text_R_verlassen();

private:
    Dialoge& dialoge_;
    std::vector<werkzeug::TextBox*> felder_;
    werkzeug::TextBox* text1_ = nullptr;
    werkzeug::TextBox* text2_ = nullptr;
};
