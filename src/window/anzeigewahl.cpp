#include "window/anzeigewahl.h"

Anzeigewahl& Anzeigewahl::instanz()
{
    static Anzeigewahl wahl;
    return wahl;
}

void Anzeigewahl::setzeMasssystem(Masssystem system)
{
    if (system == masssystem_)
        return;
    masssystem_ = system;
    Q_EMIT masssystemGeaendert(system);
}
