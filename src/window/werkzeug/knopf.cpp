/*
 * A push button that runs one stored callback on a click and paints itself once it has a
 * background color of its own. Until setHintergrund is called the style draws it; afterwards
 * paintEvent draws the default frame, bevel, text and focus mark from the palette.
 */
#include "window/werkzeug/knopf.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

#include "window/werkzeug/farben_intern.h"

namespace werkzeug {

Knopf::Knopf(const QString& text, QWidget* eltern) : QPushButton(text, eltern)
{
    // Eingabe drückt nur die Standardschaltfläche des Fensters, nicht die
    // gerade fokussierte.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // The handler is looked up at the click, so beiKlick may set or replace it after
        // construction; calling an empty one would throw.
        if (klick_)
            klick_();
    });
}

void Knopf::setHintergrund(const QColor& farbe)
{
    setzeFarbe(this, QPalette::Button, farbe);
    eigeneFarbe_ = true;
    update();
}

void Knopf::paintEvent(QPaintEvent* ereignis)
{
    if (!eigeneFarbe_) {
        QPushButton::paintEvent(ereignis);
        return;
    }
    QPainter maler(this);
    QRect r = rect();
    if (isDefault()) {
        maler.setPen(palette().color(QPalette::Shadow));
        maler.drawRect(r.adjusted(0, 0, -1, -1));
        // Makes room for the default frame: a button of 80 by 24 leaves 78 by 22 for the bevel.
        r.adjust(1, 1, -1, -1);
    }
    const bool gedrueckt = isDown() || isChecked();
    qDrawShadePanel(&maler, r, palette(), gedrueckt, 2, &palette().brush(QPalette::Button));
    maler.setFont(font());
    maler.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    maler.drawText(r.translated(gedrueckt ? 1 : 0, gedrueckt ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic,
                   text());
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = r.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &maler, this);
    }
}

QColor Knopf::hintergrund() const
{
    return palette().color(QPalette::Button);
}

}  // namespace werkzeug
