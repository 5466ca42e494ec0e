// Farben einzelner Widgets: Hilfen, die sich Textfeld, Schaltflächen,
// Options- und Kontrollfelder teilen; nur für die Dateien des Werkzeugs.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace werkzeug {

inline void setzeFarbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

// Options- und Kontrollfelder füllen ihren Hintergrund mit der Farbe
// "Button"; die Schrift bleibt nur im Zustand "gesperrt" grau.
inline void Knopffarben(QAbstractButton* knopf, const QColor& hintergrund, const QColor& text)
{
    QPalette p = knopf->palette();
    p.setColor(QPalette::Window, hintergrund);
    p.setColor(QPalette::Button, hintergrund);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::WindowText, text);
        p.setColor(gruppe, QPalette::ButtonText, text);
    }
    knopf->setPalette(p);
    knopf->setAutoFillBackground(true);
}

}  // namespace werkzeug
