// Die Farben des Entwurfs unter jedem Farbschema des Desktops.
#pragma once

#include <QPalette>

namespace werkzeug {

// Die Palette für alles, was auf den Farben des Entwurfs liegt (die
// Fensterfläche und ihre Kinder): die helle Grundpalette des Stils mit
// schwarzem Text auf weißen Feldern, gleich welches Farbschema der Desktop
// hat. Sonst stünde unter einem dunklen Schema heller Text auf den weißen
// und gelben Feldern. Dialoge und Menüs folgen weiter dem Desktop.
QPalette Entwurfspalette();

}  // namespace werkzeug
