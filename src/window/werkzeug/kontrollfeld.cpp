/*
 * Maps a three-state check box to the numbers 0, 1 and 2 and runs a stored callback when the state
 * changes.
 */
#include "window/werkzeug/kontrollfeld.h"

#include "window/werkzeug/farben_intern.h"
#include "window/werkzeug/indikator.h"

namespace werkzeug {

CheckBox::CheckBox(const QString& text, QWidget* eltern) : QCheckBox(text, eltern)
{
    IndikatorImMassstab(this);
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (klick_)
            klick_();
    });
}

void CheckBox::setWert(int wert)
{
    // Values other than 1 and 2 clear the box. Setting the present value again does not run the
    // handler.
    setCheckState(wert == 2 ? Qt::PartiallyChecked : wert == 1 ? Qt::Checked : Qt::Unchecked);
}

int CheckBox::wert() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

void CheckBox::setFarben(const QColor& hintergrund, const QColor& text)
{
    Knopffarben(this, hintergrund, text);
}

// Setting 2 switches on Qt's tristate mode, where a click would otherwise step through all three
// states. From 2 a click leads to 1.
void CheckBox::nextCheckState()
{
    // Ein Klick führt nie in den unbestimmten Zustand.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace werkzeug
