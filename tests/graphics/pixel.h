// Hilfen zum Prüfen einzelner Bildpunkte an berechneten Stellen.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

#include <cmath>
#include <string>
#include <vector>

// Bildpunkt unter einer logischen Koordinate (dpr beachtet).
inline QColor FarbeBei(const QImage& bild, QPointF logisch) {
    const qreal d = bild.devicePixelRatio();
    const int x = static_cast<int>(std::floor(logisch.x() * d));
    const int y = static_cast<int>(std::floor(logisch.y() * d));
    if (!bild.rect().contains(x, y)) return {};
    return bild.pixelColor(x, y);
}

// Ob in der Umgebung (radius Bildpunkte) einer logischen Stelle die Farbe vorkommt.
// Die Rasterung darf eine Linie um einen Bildpunkt versetzen.
inline bool FarbeNahe(const QImage& bild, QPointF logisch, const QColor& farbe, int radius = 1) {
    const qreal d = bild.devicePixelRatio();
    const int cx = static_cast<int>(std::floor(logisch.x() * d));
    const int cy = static_cast<int>(std::floor(logisch.y() * d));
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (bild.rect().contains(x, y) && bild.pixelColor(x, y).rgb() == farbe.rgb()) return true;
    return false;
}

// Längen der farbigen (positiv) und andersfarbigen (negativ) Abschnitte
// einer Bildzeile zwischen x0 und x1.
inline std::vector<int> Laeufe(const QImage& bild, int y, int x0, int x1, const QColor& farbe) {
    std::vector<int> laeufe;
    bool an = bild.pixelColor(x0, y).rgb() == farbe.rgb();
    int n = 0;
    for (int x = x0; x < x1; ++x) {
        const bool jetzt = bild.pixelColor(x, y).rgb() == farbe.rgb();
        if (jetzt != an) {
            laeufe.push_back(an ? n : -n);
            n = 0;
            an = jetzt;
        }
        ++n;
    }
    laeufe.push_back(an ? n : -n);
    return laeufe;
}

// Ob die Abschnitte ohne den ersten und letzten (die angeschnitten sein
// können) ein Ausschnitt des wiederholten Musters sind, mindestens eine
// ganze Wiederholung lang, in welcher Richtung die Linie auch gezogen ist.
inline bool FolgtMuster(const std::vector<int>& laeufe, const std::vector<int>& muster) {
    if (laeufe.size() < muster.size() + 2) return false;
    const std::vector<int> innen(laeufe.begin() + 1, laeufe.end() - 1);
    for (const std::vector<int>& m : {muster, std::vector<int>(muster.rbegin(), muster.rend())})
        for (std::size_t k = 0; k < m.size(); ++k) {
            bool passt = true;
            for (std::size_t i = 0; i < innen.size() && passt; ++i)
                passt = innen[i] == m[(k + i) % m.size()];
            if (passt) return true;
        }
    return false;
}

inline int ZaehleFarbe(const QImage& bild, const QColor& farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y).rgb() == farbe.rgb()) ++n;
    return n;
}

inline std::string Name(const QColor& c) {
    return c.isValid() ? c.name().toStdString() : std::string("(außerhalb)");
}
