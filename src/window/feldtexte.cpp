#include "window/feldtexte.h"

#include "window/anzeigewahl.h"

using werkzeug::TextBox;

QString Laengenwort(Masssystem system)
{
    return QString::fromStdString(Uebersetzt("Masssystem", DatenDes(system).laengeWort));
}

TextBox::Anzeige AnzeigeIn(Masssystem system, Feldgroesse groesse, const char* muster)
{
    const Masssystemdaten& d = DatenDes(system);
    const bool laenge = groesse == Feldgroesse::Laenge;
    if ((laenge ? d.mmJeLaenge : d.pJeMasse) == 1.0)
        return {};
    return {[system, laenge, muster](const QString& modell) {
                const double wert = Wert(modell.toStdString());
                return QString::fromStdString(laenge ? LaengeText(wert, system, muster)
                                                     : MasseText(wert, system, muster));
            },
            [system, laenge](const QString& getippt) {
                const double wert = Wert(getippt.toStdString());
                const double modell = laenge ? LaengeLesen(wert, system) : MasseLesen(wert, system);
                return QString::fromStdString(GenauerText(modell));
            }};
}

void Masseinheit(TextBox* feld, Feldgroesse groesse, const char* muster)
{
    Anzeigewahl& wahl = Anzeigewahl::instanz();
    feld->setAnzeige(AnzeigeIn(wahl.masssystem(), groesse, muster));
    QObject::connect(&wahl, &Anzeigewahl::masssystemGeaendert, feld,
                     [feld, groesse, muster](Masssystem system) {
                         feld->setAnzeige(AnzeigeIn(system, groesse, muster));
                     });
}
