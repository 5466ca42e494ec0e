// Rückgängig und Wiederholen: jede Änderung der Geometrie ist ein Schritt mit
// dem Stand davor und danach. Ein Stand sind die Eingaben des Modells, die
// Texte der Eingabefelder (auch der verborgenen Spalten) und die Datei der
// Geometrie. Die Texte sind die des Programms in mm und p (modelltext), nicht
// die gezeigten: ein Schritt aus mm stellt sich in Zoll richtig her und
// umgekehrt; so kommt mit einem Schritt auch zurück, was ein Wert nach sich
// zog (zurückgezogene Knicke, kopierte Spitze). Die Datei stellt nur ein
// Schritt wieder her, der sie gewechselt hat (Laden, Neueingabe): nach
// "Speichern unter" bleibt die neue Datei, auch wenn Änderungen davor
// zurückgenommen werden.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/modell.h"

struct Eingabestand {
    // Die Datei und was zuletzt in ihr stand: davon hängt "*" im Titel ab.
    struct Datei {
        QString pfad;
        std::string gesichert;
        bool operator==(const Datei&) const = default;
    };
    Eingaben eingaben;
    std::vector<QString> texte;
    std::optional<Datei> datei;
    bool operator==(const Eingabestand&) const = default;
};

class Verlauf : public QObject {
    Q_OBJECT
public:
    using Erfassen = std::function<Eingabestand()>;
    using Herstellen = std::function<void(const Eingabestand&)>;

    Verlauf(Erfassen erfassen, Herstellen herstellen, QObject* eltern);

    // Nach einer Änderung: ein Schritt, wenn der Stand nicht mehr der letzte ist.
    void festhalten(const QString& was);
    // Die erste Geometrie: davor gibt es nichts zurückzuholen.
    void neuBeginnen();
    // Der jetzige Stand gilt als der letzte, ohne Schritt: was die Rechnung
    // an den Eingaben angleicht, ist keine Änderung des Benutzers.
    void angleichen();

    QUndoStack& stapel() { return stapel_; }

    // Solange eine Pause lebt, hält der Verlauf nichts fest: ein Befehl wie
    // das Laden ist als Ganzes ein Schritt, nicht jede seiner Wahlen.
    class Pause {
    public:
        explicit Pause(Verlauf& v) : v_(v) { ++v_.pausen_; }
        ~Pause() { --v_.pausen_; }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        Verlauf& v_;
    };

Q_SIGNALS:
    // Ein Schritt wurde zurückgenommen oder wiederholt.
    void hergestellt();

private:
    class Schritt;
    void herstellen(const Eingabestand& stand);

    Erfassen erfassen_;
    Herstellen herstellen_;
    QUndoStack stapel_;
    Eingabestand letzter_;
    bool stellt_ = false;
    int pausen_ = 0;
};
