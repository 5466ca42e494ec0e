// Der Ergebnisrahmen fra_Ergebnis: die Zeilen der Ergebnistabelle des Kerns
// (Ergebniszeilen) mit Beschriftungen, Wertfeldern und Einheiten, darunter
// die Meldezeilen Text1 und Text2. Als Melder der Rechnung schreibt er ihre
// Meldungen in diese Zeilen. Nach einem Wechsel der Sprache oder des
// Maßsystems schreibt er alles neu, was er selbst geschrieben hat.
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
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

    // Ein vollständiges Ergebnis in die Felder und Meldezeilen, in der
    // Sprache, dem Maßsystem und mit dem Dezimalzeichen des Augenblicks.
    void Zeigen(const Modell& modell, const Ergebnis& ergebnis);
    // Alle Wertfelder leer (der Fensterteil von ErgebnisseLoeschen); die
    // Meldezeilen bleiben.
    void Loeschen();

    void Piep() override;
    void Text1(const std::string& meldung) override;
    void Text2(const std::string& meldung) override;
    void Melden1(const Meldetext& meldung) override;

Q_SIGNALS:
    // Text_R verlassen: neu zeichnen in der Einzelansicht.
    void Text_R_verlassen();

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    // Was ein Feld oder eine Meldezeile zeigen soll, in der Sprache und dem
    // Maßsystem des Augenblicks.
    using Quelle = std::function<std::string()>;
    struct Meldezeile {
        werkzeug::TextBox* box = nullptr;
        Quelle quelle;
        QString geschrieben;  // was der Rahmen zuletzt hineinschrieb
    };
    struct Wertfeld {
        werkzeug::TextBox* box = nullptr;
        std::size_t zeile = 0;  // in Ergebniszeilen()
        Ergebnisfeld feld;
        std::string name;
        QString geschrieben;
    };
    struct Beschriftet {
        werkzeug::Beschriftung* beschriftung = nullptr;
        const char* vorlage = nullptr;  // Text der Tabelle; nullptr: die Einheit der Zeile
        std::size_t zeile = 0;
    };
    struct Gezeigt {
        Modell modell;
        Ergebnis ergebnis;
    };

    void texteSetzen();
    void neuSchreiben();
    void melden(Meldezeile& zeile, Quelle quelle);
    void schreiben(Meldezeile& zeile);
    // Alle Wertfelder, oder nur die, die noch zeigen, was der Rahmen schrieb.
    void felderSchreiben(bool alle);
    static ErgebnisTexte Formatiert(const Gezeigt& gezeigt);

    Dialoge& dialoge_;
    std::vector<Wertfeld> felder_;
    std::vector<Beschriftet> beschriftungen_;
    Meldezeile text1_, text2_;
    // Das Ergebnis, das die Felder zeigen; leer nach Loeschen.
    std::shared_ptr<const Gezeigt> gezeigt_;
};
