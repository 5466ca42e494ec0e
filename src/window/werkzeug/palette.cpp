/*
 * Builds the palette in two passes: the brushes of all roles are copied from the style's standard
 * palette, then text and field colours are overwritten.
 */
#include "window/werkzeug/palette.h"

#include <QApplication>
#include <QStyle>

#include "graphics/entwurf.h"

namespace werkzeug {

QPalette Entwurfspalette()
{
    // Jede Rolle ausdrücklich gesetzt: eine nicht gesetzte erbte das Widget
    // wieder von der Palette des Desktops.
    const QPalette grund = QApplication::style()->standardPalette();
    QPalette p;
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rolle = static_cast<QPalette::ColorRole>(r);
            // NoRole lies inside the numeric range but stands for no role.
            if (rolle != QPalette::NoRole)
                p.setBrush(gruppe, rolle, grund.brush(gruppe, rolle));
        }
    // Disabled is not in this list, so disabled widgets keep the style's own text and field
    // colours.
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(gruppe, rolle, Farben::Fenstertext);
        p.setColor(gruppe, QPalette::Base, Farben::Fensterhintergrund);
    }
    return p;
}

}  // namespace werkzeug
