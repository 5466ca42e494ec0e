#include "window/werkzeug/optionsfeld.h"

#include "window/werkzeug/farben_intern.h"

namespace werkzeug {

OptionButton::OptionButton(const QString& text, QWidget* eltern) : QRadioButton(text, eltern)
{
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
