/*
 * Replaces the top of Qt's override cursor stack instead of adding to it, and empties that stack
 * to restore the pointer.
 */
#include "window/werkzeug/mauszeiger.h"

#include <QApplication>

namespace werkzeug {

void Sanduhr()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Normalzeiger()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

}  // namespace werkzeug
