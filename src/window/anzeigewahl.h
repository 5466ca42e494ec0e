// Was der Benutzer für die Anzeige gewählt hat: das Maßsystem der Felder.
// Eines für das ganze Fenster, wie Sprache und Maßstab; wer Werte zeigt oder
// liest, folgt dem Signal. Modell und Datei bleiben in mm und p.
#pragma once

#include <QObject>

#include "model/masssystem.h"

class Anzeigewahl : public QObject {
    Q_OBJECT
public:
    static Anzeigewahl& instanz();

    Masssystem masssystem() const { return masssystem_; }
    // Meldet masssystemGeaendert nur bei einem Wechsel.
    void setzeMasssystem(Masssystem system);

Q_SIGNALS:
    void masssystemGeaendert(Masssystem system);

private:
    Anzeigewahl() = default;
    Masssystem masssystem_ = Masssystem::MmP;
};
