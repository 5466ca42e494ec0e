// Grundrisszeichnung von Tragflügel und Höhenleitwerk, dazu Rumpf,
// Schwerpunktmarke und Ersatzrechtecke.
#pragma once

#include "graphics/leinwand.h"
#include "model/modell.h"

#include <QString>

#include <array>

// Die Texte der Eingabefelder, aus denen die Zeichnung die Stationen liest
// (nicht aus dem Modell): Zahlen nach der Regel der führenden Zahl.
struct GrundrissTexte {
    std::array<QString, 4> s, x, t;     // Text_s(0..3), Text_x(0..3), Text_t(0..3)
    std::array<QString, 3> sH, xH, tH;  // Text_sH(0..2), Text_xH(0..2), Text_tH(0..2)
};

// Texte, wie die Eingabefelder sie nach dem Füllen aus dem Modell zeigen
// ("###0.0", Spalten jenseits der Spitze mit Kopien der Spitze). Für
// Zeichnungen ohne Fenster.
GrundrissTexte GrundrissTexteAusModell(const Modell& m);

// Zeichnet den Grundriss neu: löschen, Maßstab nach Ansicht (1 Einzel-,
// 2 Gesamtansicht, sonst bleiben Maßstab und yAchse), Achse, Umrisse und
// Knicksehnen. Schreibt m.xNase und m.yAchse. Das Seitenverhältnis kommt aus
// dem Außenmaß der Leinwand.
// Ergibt false, wenn sich kein Zeichenbereich mit positiver Breite und Höhe
// ergibt: die Leinwand ist dann leer, Maßstab und yAchse bleiben, und ein
// folgendes ErsatzZeichnen zeichnet nichts.
bool GrafikZeichnen(Leinwand& lw, Modell& m, const GrundrissTexte& texte, int ansicht);

// Zeichnet über den Grundriss: Ersatzrechtecke (nur wenn ersatz), die
// Schwerpunktmarke (wenn TF.F != 0), die Rumpfnase (wenn NA != 0) und die
// Rumpfseiten. Muss direkt nach GrafikZeichnen mit derselben Ansicht laufen.
// Ergibt false, wenn das vorige GrafikZeichnen keinen Bereich hatte.
bool ErsatzZeichnen(Leinwand& lw, const Modell& m, bool ersatz, int ansicht);

// Ein fertiges Bild ohne Fenster: Grundriss und auf Wunsch die Überlagerung
// (Rumpf, Schwerpunkt, bei ersatz die Ersatzrechtecke). groesse in logischen
// Pixeln; das Außenmaß ist groesse * 15, außer aussenmass ist angegeben.
struct GrundrissOptionen {
    int ansicht = 1;
    bool ueberlagerung = false;
    bool ersatz = false;
    QSize groesse = kBildfeldPixel;
    qreal dpr = 1.0;
    QSizeF aussenmass{};  // leer: groesse * 15
};
QImage GrundrissBild(const Modell& m, const GrundrissTexte& texte, const GrundrissOptionen& opt);
