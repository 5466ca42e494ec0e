// Menüpunkte für Bildschirmleser: ihr Name ohne Zugriffs- und Füllzeichen.
// Der erste Malgrund meldet die Fabrik bei QAccessible an.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace werkzeug {

// Nur Menüpunkte mit Füllzeichen im Titel; alle anderen behalten Qts eigene.
QAccessibleInterface* MenuepunktFabrik(const QString& schluessel, QObject* objekt);

}  // namespace werkzeug
