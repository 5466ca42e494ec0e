/*
 * Draws labels, rectangles and lines straight onto their carrier widget and offers the labels to
 * screen readers. Each element keeps its position in layout units and converts it when asked or
 * painted, so a new scale needs only a repaint. Setters for looks and position store the value and
 * then call neuMalen, which marks the area on the carrier; the carrier's paint event later calls
 * male. A label's accessible interface is created on first request and registered with
 * QAccessible, and the element's destructor removes it.
 */
#include "window/werkzeug/elemente.h"

#include <QPainter>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "window/werkzeug/malgrund.h"
#include "window/werkzeug/schriften.h"

namespace werkzeug {

Element::Element(Malgrund& traeger, QString name) : traeger_(&traeger), name_(std::move(name)) {}

Element::~Element()
{
    // The interface holds a reference to this element, so it must leave the cache before the
    // element is gone.
    if (zugangsId_)
        QAccessible::deleteAccessibleInterface(zugangsId_);
}

QAccessibleInterface* Element::zugang() const
{
    // 0 means not registered. An id whose interface has left the cache leads to a new one. Once
    // registered, the interface belongs to the cache, so callers must not delete it.
    if (zugangsId_)
        if (QAccessibleInterface* z = QAccessible::accessibleInterface(zugangsId_))
            return z;
    QAccessibleInterface* z = neuerZugang();
    zugangsId_ = z ? QAccessible::registerAccessibleInterface(z) : 0;
    return z;
}

QAccessibleInterface* Element::neuerZugang() const
{
    // Null keeps an element out of the carrier's accessible children; this holds for forms and
    // lines.
    return nullptr;
}

void Element::zugangMelden(QAccessible::Event art) const
{
    if (!zugangsId_ || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* z = QAccessible::accessibleInterface(zugangsId_)) {
        QAccessibleEvent ereignis(z, art);
        QAccessible::updateAccessibility(&ereignis);
    }
}

void Element::setVisible(bool sichtbar)
{
    if (sichtbar_ == sichtbar)
        return;
    sichtbar_ = sichtbar;
    neuMalen(bereich());
    zugangMelden(sichtbar ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

bool Element::isVisible() const
{
    return sichtbar_ && traeger_->isVisible();
}

void Element::neuMalen(const QRect& alt)
{
    // Covers the old and the new area so that nothing stays behind at the old place; callers
    // therefore take the old area before they change anything. Moving from x 10 to x 40 at width
    // 20 gives a union from 10 to 59, and the extra pixel makes it 9 to 60.
    traeger_->update(alt.united(bereich()).adjusted(-1, -1, 1, 1));
}

Beschriftung::Beschriftung(Malgrund& traeger, QString name) : Element(traeger, std::move(name)) {}

void Beschriftung::setText(const QString& text)
{
    if (text_ == text)
        return;
    text_ = text;
    neuMalen(geometry());
    zugangMelden(QAccessible::NameChanged);
}

namespace {

QRectF EinheitenVon(const QRect& r)
{
    // At the same scale Px() gives back exactly these pixels; at another scale the rectangle
    // changes with the rest.
    return QRectF(Einheiten(r.left()), Einheiten(r.top()), Einheiten(r.width()), Einheiten(r.height()));
}

}  // namespace

void Beschriftung::setGeometry(const QRect& r)
{
    setzeGeometrie(EinheitenVon(r));
}

void Beschriftung::setzeGeometrie(const QRectF& einheiten)
{
    const QRect alt = geometry();
    lage_ = einheiten;
    neuMalen(alt);
}

void Beschriftung::move(int links, int oben)
{
    // Only the position passes through pixels; setzeLage leaves the size in units as it was.
    setzeLage(Einheiten(links), Einheiten(oben));
}

void Beschriftung::setzeLage(double links, double oben)
{
    QRectF e = lage_;
    e.moveTo(links, oben);
    setzeGeometrie(e);
}

void Beschriftung::setHintergrund(std::optional<QColor> farbe)
{
    hintergrund_ = farbe;
    neuMalen(geometry());
}

void Beschriftung::setTextfarbe(const QColor& farbe)
{
    textfarbe_ = farbe;
    neuMalen(geometry());
}

void Beschriftung::setRand(bool einfach)
{
    rand_ = einfach;
    neuMalen(geometry());
}

void Beschriftung::setAusrichtung(Ausrichtung a)
{
    ausrichtung_ = a;
    neuMalen(geometry());
}

void Beschriftung::setSchrift(std::optional<QFont> schrift)
{
    schrift_ = std::move(schrift);
    neuMalen(geometry());
}

QFont Beschriftung::schrift() const
{
    // Only a font of its own is scaled here. The carrier's font is a widget font, and
    // NeuPlatzieren deals with those.
    return schrift_ ? Skaliert(*schrift_) : traeger().font();
}

namespace {

// Eine gemalte Beschriftung als statischer Text. Sie hat kein QObject; ihr
// Element meldet sie beim Zwischenspeicher von QAccessible an und ab.
class BeschriftungZugang : public QAccessibleInterface {
public:
    explicit BeschriftungZugang(const Beschriftung& b) : b_(b) {}

    bool isValid() const override { return true; }
    // MalgrundZugang::indexOfChild tells painted elements from widgets by this null.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return b_.traeger().window()->windowHandle(); }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(&b_.traeger());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }

    QString text(QAccessible::Text art) const override
    {
        switch (art) {
        case QAccessible::Name:
            // Line breaks and runs of spaces become single spaces, so "Name" and "Ort" on two
            // lines are read as "Name Ort".
            return b_.text().simplified();
        case QAccessible::Description:
            return b_.kurzhilfe();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QRect r = b_.geometry();
        return QRect(b_.traeger().mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !b_.isVisible();
        s.readOnly = true;
        return s;
    }

private:
    const Beschriftung& b_;
};

}  // namespace

QAccessibleInterface* Beschriftung::neuerZugang() const
{
    return new BeschriftungZugang(*this);
}

namespace {

// Eingesenkter Rand von zwei Pixeln wie bei den klassischen Feldern.
void maleEingesenkt(QPainter& maler, const QRect& r)
{
    if (r.width() < 2 || r.height() < 2)
        return;
    // right() and bottom() are the last pixels inside: at width 10 from 0, re is 9. The gray lines
    // stop one pixel short, and the white ones take the top right and bottom left corners.
    const int l = r.left(), o = r.top(), re = r.right(), u = r.bottom();
    maler.setPen(QColor(128, 128, 128));
    maler.drawLine(l, o, re - 1, o);
    maler.drawLine(l, o, l, u - 1);
    maler.setPen(QColor(255, 255, 255));
    maler.drawLine(l, u, re, u);
    maler.drawLine(re, o, re, u);
    maler.setPen(QColor(64, 64, 64));
    maler.drawLine(l + 1, o + 1, re - 2, o + 1);
    maler.drawLine(l + 1, o + 1, l + 1, u - 2);
    maler.setPen(QColor(212, 208, 200));
    maler.drawLine(l + 1, u - 1, re - 1, u - 1);
    maler.drawLine(re - 1, o + 1, re - 1, u - 1);
}

}  // namespace

void Beschriftung::male(QPainter& maler) const
{
    const QRect rect = geometry();
    if (rect.isEmpty())
        return;
    // The carrier paints its elements with one painter; without save and restore this clip would
    // cut off the next ones.
    maler.save();
    maler.setClipRect(rect);
    if (hintergrund_)
        maler.fillRect(rect, *hintergrund_);
    QRect innen = rect;
    if (rand_) {
        maleEingesenkt(maler, rect);
        innen.adjust(2, 2, -2, -2);
    }
    int ausr = Qt::AlignTop | Qt::TextWordWrap;
    switch (ausrichtung_) {
    case Ausrichtung::Links:
        ausr |= Qt::AlignLeft;
        break;
    case Ausrichtung::Mitte:
        ausr |= Qt::AlignHCenter;
        break;
    case Ausrichtung::Rechts:
        ausr |= Qt::AlignRight;
        break;
    }
    maler.setPen(textfarbe_);
    maler.setFont(schrift());
    // One pixel of air on each side: a label 100 wide with a border has 96 inside it and 94 for
    // the text.
    maler.drawText(innen.adjusted(1, 0, -1, 0), ausr, text_);
    maler.restore();
}

Rechteckform::Rechteckform(Malgrund& traeger, QString name) : Element(traeger, std::move(name)) {}

void Rechteckform::setGeometry(const QRect& r)
{
    setzeGeometrie(EinheitenVon(r));
}

void Rechteckform::setzeGeometrie(const QRectF& einheiten)
{
    const QRect alt = geometry();
    lage_ = einheiten;
    neuMalen(alt);
}

void Rechteckform::setRand(const QColor& farbe, int breite)
{
    randfarbe_ = farbe;
    randbreite_ = breite;
    neuMalen(geometry());
}

void Rechteckform::setFuellung(std::optional<QColor> farbe)
{
    fuellung_ = farbe;
    neuMalen(geometry());
}

namespace {

// Eine Randbreite des Entwurfs im Maßstab, wenigstens ein Pixel.
int Randbreite(int entwurf)
{
    // Width 1 at scale 0.4 stays 1 instead of vanishing; 3 at scale 1.5 is 4.5 and becomes 5. Zero
    // and negative values pass through, and Rechteckform then draws no border.
    return entwurf <= 0 ? entwurf : std::max(1, static_cast<int>(std::lround(entwurf * Massstab())));
}

}  // namespace

void Rechteckform::male(QPainter& maler) const
{
    const QRect r = geometry();
    if (r.isEmpty())
        return;
    if (fuellung_)
        maler.fillRect(r, *fuellung_);
    // Der Rand liegt ganz innerhalb der Form.
    const int b = std::min({Randbreite(randbreite_), r.width() / 2, r.height() / 2});
    // The border is at most half the shorter side, so opposite edges do not overlap: a form of 5
    // by 20 with border 4 gets 2. A form one pixel wide gets 0 and shows only its fill.
    if (b <= 0)
        return;
    maler.fillRect(QRect(r.left(), r.top(), r.width(), b), randfarbe_);
    maler.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), randfarbe_);
    maler.fillRect(QRect(r.left(), r.top(), b, r.height()), randfarbe_);
    maler.fillRect(QRect(r.right() - b + 1, r.top(), b, r.height()), randfarbe_);
}

Linie::Linie(Malgrund& traeger, QString name) : Element(traeger, std::move(name)) {}

void Linie::setPunkte(QPoint von, QPoint nach)
{
    const QRect alt = bereich();
    von_ = QPointF(Einheiten(von.x()), Einheiten(von.y()));
    nach_ = QPointF(Einheiten(nach.x()), Einheiten(nach.y()));
    neuMalen(alt);
}

QPoint Linie::von() const
{
    return QPoint(Px(von_.x()), Px(von_.y()));
}

QPoint Linie::nach() const
{
    return QPoint(Px(nach_.x()), Px(nach_.y()));
}

void Linie::setStift(const QColor& farbe, Qt::PenStyle art, int breite)
{
    farbe_ = farbe;
    art_ = art;
    breite_ = breite;
    neuMalen(bereich());
}

QRect Linie::bereich() const
{
    const int b = Randbreite(breite_);
    // The line may run in any direction, so the rectangle is normalized first. The margin makes
    // room for the pen: a level line at y 5 with b 1 covers rows 4 to 6.
    return QRect(von(), nach()).normalized().adjusted(-b, -b, b, b);
}

// The design width decides about dashes, not the scaled one: a dotted line of width 1 stays dotted
// at scale 1.6, although it is then 2 pixels wide.
void Linie::male(QPainter& maler) const
{
    // Breitere Linien sind immer durchgezogen.
    QPen stift(farbe_, Randbreite(breite_), breite_ > 1 ? Qt::SolidLine : art_);
    stift.setCosmetic(true);
    maler.setPen(stift);
    maler.drawLine(von(), nach());
}

}  // namespace werkzeug
