// Grundrisszeichnung von Tragflügel und Höhenleitwerk, dazu Rumpf,
// Schwerpunktmarke und Ersatzrechtecke.
#pragma once

#include "graphics/leinwand.h"
#include "model/modell.h"

#include <QString>

#include <QLineF>
#include <QPointF>

#include <array>
#include <vector>

struct Rechnung;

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

// Die Punkte einer Fläche nach den Feldtexten, in mm: Vorderkante P0..P3,
// Hinterkante T0..T3; x längs der Achse nach hinten, y längs der Spannweite.
struct Flaechenpunkte {
    std::array<QPointF, 4> P, T;
    int typ = 0;
    // Der geschlossene Umriss einer Hälfte: P0, P1, P2, P3, T3, T2, T1, T0, P0.
    std::array<QPointF, 9> umriss() const;
    // Die Knicksehnen, die die Form zeigt: P2–T2 ab Typ 3, P1–T1 ab Typ 2.
    std::vector<QLineF> knicksehnen() const;
};
// wurzel: die Vorderkante der Wurzel auf der Achse.
Flaechenpunkte TragfluegelPunkte(const GrundrissTexte& texte, int typ, QPointF wurzel);
// Ohne Station 3: ihre Punkte fallen auf die Vorderkante P2.
Flaechenpunkte LeitwerkPunkte(const GrundrissTexte& texte, int typ, QPointF wurzel);

// Die Rumpfseiten, wie die Überlagerung sie zeichnet: in voller Breite von
// der Flügelvorderkante (wurzel) bis zum Schwerpunkt RSP, dann gerade zum
// Rumpfende auf der Achse. nase: ob vor der Flügelvorderkante eine Nase
// (halbe Ellipse um wurzel, Radius NA) gezeichnet wird.
struct Rumpflinien {
    double halbeBreite = 0;
    bool nase = false;
    std::array<std::array<QPointF, 3>, 2> seiten;  // je Seite vorn, Schulter, Ende
};
Rumpflinien Rumpf(const Modell& m, QPointF wurzel);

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
// (Rumpf, Schwerpunkt, bei ersatz die Ersatzrechtecke), darüber mit
// kenngroessen deren Marken (MAC, Neutralpunkt, Schwerpunktbereich).
// groesse in logischen Pixeln; das Außenmaß ist groesse * 15, außer
// aussenmass ist angegeben.
struct GrundrissOptionen {
    int ansicht = 1;
    bool ueberlagerung = false;
    bool ersatz = false;
    const Rechnung* kenngroessen = nullptr;  // nur mit ueberlagerung
    QSize groesse = kBildfeldPixel;
    qreal dpr = 1.0;
    QSizeF aussenmass{};  // leer: groesse * 15
};
QImage GrundrissBild(const Modell& m, const GrundrissTexte& texte, const GrundrissOptionen& opt);
