// Das Beispiel mit Flügel und Leitwerk: Rechteckflügel 2000 x 200,
// Einfachtrapez-Leitwerk 500, 120 / 80, Pfeilung 30, Abstand 800, 1500 p.
#pragma once

#include "melder_aufzeichnung.h"
#include "model/modell.h"

inline Modell MitLeitwerk()
{
    Modell m;
    m.Pi = kPi;
    m.TypTF = 0;
    m.TF.B = 2000;
    m.TF.tI = 200;
    m.TypHLW = 1;
    m.HLW.B = 500;
    m.HLW.tI = 120;
    m.HLW.tA = 80;
    m.HLW.xA = 30;
    m.RH = 800;
    m.Gew = 1500;
    return m;
}
