/*
 * Runs the click handler from the toggled signal, and only on switching on, so the button that
 * loses the selection stays silent; an empty handler is skipped.
 */
#include "window/werkzeug/optionsfeld.h"

#include "window/werkzeug/farben_intern.h"
#include "window/werkzeug/indikator.h"

namespace werkzeug {

OptionButton::OptionButton(const QString& text, QWidget* eltern) : QRadioButton(text, eltern)
{
    IndikatorImMassstab(this);
    connect(this, &QRadioButton::toggled, this, [this](bool an) {
        if (an && klick_)
            klick_();
    });
}

void OptionButton::setFarben(const QColor& hintergrund, const QColor& text)
{
    Knopffarben(this, hintergrund, text);
}

}  // namespace werkzeug
