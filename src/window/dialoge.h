// Meldungsfenster, Signalton, Datei- und Druckerdialog hinter einer kleinen
// Schnittstelle, damit Tests nie in einer modalen Schleife hängen.
#pragma once

#include <QString>

#include <memory>

#include "graphics/drucken.h"

class QWidget;

// Die festen Einstellungen des Dateidialogs und sein Vorschlag.
struct DateiAuswahl {
    bool speichern = false;  // sonst Öffnen
    QString titel;           // "Geometrie laden", "Geometrie speichern"
    QString filterText;      // angezeigt: "Geometriedateien *.GEO"
    QString muster;          // "*.GEO", in jeder Schreibweise passend
    QString ordner;          // Anfangsordner, solange nichts vorgeschlagen wird
    QString vorschlag;       // ein vorgeschlagener Pfad, sonst leer
    QString endung;          // beim Speichern: ein Name ohne Endung bekommt diese ("GEO")
};

class Dialoge {
public:
    // Die Antworten der Rückfrage nach ungespeicherten Änderungen.
    enum class Rueckfrage { Speichern, Verwerfen, Abbrechen };

    virtual ~Dialoge();
    // Modales Meldungsfenster mit Titel, Text und nur einer OK-Schaltfläche.
    virtual void meldung(const QString& titel, const QString& text) = 0;
    // Dasselbe für einen Fehler (Laden, Speichern, Drucken): mit dem
    // Warnsymbol. Ohne eigene Umsetzung eine Meldung.
    virtual void warnung(const QString& titel, const QString& text);
    // Der Signalton des Systems.
    virtual void piep() = 0;
    // Datei öffnen oder speichern; leer, wenn der Benutzer abbricht.
    // Ohne eigene Umsetzung: immer abgebrochen.
    virtual QString datei(const DateiAuswahl& auswahl);
    // Der Druckerdialog. Ohne eigene Umsetzung: einer, der immer abbricht.
    virtual DruckDialog& druckDialog();
    // Modale Frage mit "Speichern", "Verwerfen" und "Abbrechen"; Escape und
    // das Schließen der Frage brechen ab. Ohne eigene Umsetzung: abgebrochen.
    virtual Rueckfrage aenderungenSpeichern(const QString& titel, const QString& text);

private:
    std::unique_ptr<DruckDialog> abbrechenderDruck_;
};

// Die Dialoge der Oberfläche.
class QtDialoge : public Dialoge {
public:
    explicit QtDialoge(QWidget* eltern = nullptr);
    ~QtDialoge() override;
    void setEltern(QWidget* eltern) { eltern_ = eltern; }

    void meldung(const QString& titel, const QString& text) override;
    void warnung(const QString& titel, const QString& text) override;
    void piep() override;
    QString datei(const DateiAuswahl& auswahl) override;
    DruckDialog& druckDialog() override;
    Rueckfrage aenderungenSpeichern(const QString& titel, const QString& text) override;

    // Der Namensfilter des Dialogs: zeigt filterText und passt auf muster
    // in jeder Groß- und Kleinschreibung ("*.GEO" -> "*.[Gg][Ee][Oo]").
    static QString Namensfilter(const DateiAuswahl& auswahl);

private:
    QWidget* eltern_;
    std::unique_ptr<DruckDialog> druck_;
};
