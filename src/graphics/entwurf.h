// Was Fenster, Zeichnung und Bilder vom Entwurf des Fensters teilen: die
// Layout-Einheit, die Lage des Bildfeldes und die Farben.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>

// Layout-Einheiten (1/1440 Zoll) je Pixel bei 96 dpi.
inline constexpr double kEinheitenJePixel = 15.0;

// Das Bildfeld picGrafik im Fenster, in Layout-Einheiten; der Ergebnisrahmen
// liegt an derselben Stelle.
inline constexpr QRectF kBildfeld{4920, 540, 5532, 7092};
// Seine Größe in ganzen Pixeln.
inline constexpr QSize kBildfeldPixel{qRound(kBildfeld.width() / kEinheitenJePixel),
                                      qRound(kBildfeld.height() / kEinheitenJePixel)};

// Feste Farben statt der Palette der Oberfläche, damit Fenster, Zeichnung,
// Druck und Tests überall gleich aussehen. Die ersten drei vertreten die
// Systemfarben Fensterhintergrund, Fenstertext und Grautext.
namespace Farben {
inline const QColor Fensterhintergrund{255, 255, 255};
inline const QColor Fenstertext{0, 0, 0};
inline const QColor Grautext{128, 128, 128};

inline const QColor Fensterflaeche{255, 255, 192};
inline const QColor Hellgelb{255, 255, 224};
inline const QColor Rahmengruen{128, 255, 128};
inline const QColor Ergebnisrahmen{192, 255, 255};
inline const QColor Gelb{255, 255, 0};
inline const QColor Grau{192, 192, 192};
inline const QColor Weiss{255, 255, 255};
inline const QColor Schwarz{0, 0, 0};
inline const QColor Cyan{0, 255, 255};
inline const QColor Rot{255, 0, 0};
inline const QColor Blau{0, 0, 255};
inline const QColor Dunkelrot{192, 0, 0};
inline const QColor Namensfeld{254, 255, 255};
// Der Schwerpunktbereich (auf Papier und als Band im Grundriss) und der
// gewogene Schwerpunkt (nur auf Papier).
inline const QColor Bereichsgruen{176, 224, 176};
inline const QColor Magenta{192, 0, 192};
// Der Neutralpunkt des Wirbelgitters neben dem blauen der Ersatzflügel,
// und die mittlere aerodynamische Tiefe.
inline const QColor Petrol{0, 128, 128};
inline const QColor Ocker{204, 122, 0};
}  // namespace Farben
