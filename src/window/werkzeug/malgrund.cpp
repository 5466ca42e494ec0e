/*
 * A widget that owns painted elements, draws them under its child widgets and answers for them
 * where they cannot, being no widgets themselves. paintEvent fills the ground through maleGrund
 * and then paints the visible elements in the order they were created; the search for help texts
 * and for the label at a point runs the other way, so the topmost wins. Rahmen replaces only the
 * ground, adding an etched border with a title. For screen readers the elements' interfaces are
 * appended to the list of child widgets.
 */
#include "window/werkzeug/malgrund.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "window/werkzeug/einheiten.h"
#include "window/werkzeug/kurzhilfe.h"
#include "window/werkzeug/menuepunkte.h"
#include "window/werkzeug/schriften.h"

namespace werkzeug {

namespace {

// Der Träger mit seinen Kind-Widgets und danach seinen Beschriftungen; ein
// Rahmen als Gruppe mit seinem Titel als Namen.
class MalgrundZugang : public QAccessibleWidget {
public:
    explicit MalgrundZugang(Malgrund* m)
        : QAccessibleWidget(m, qobject_cast<Rahmen*>(m) ? QAccessible::Grouping : QAccessible::Pane)
    {
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + static_cast<int>(gemalte().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        // Painted elements follow the widgets: with 3 widgets and 2 labels, index 3 and 4 are the
        // labels and 5 gives null.
        const auto g = gemalte();
        const auto i = static_cast<std::size_t>(index - widgets);
        return i < g.size() ? g[i] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (kind && kind->object())
            return QAccessibleWidget::indexOfChild(kind);
        const auto g = gemalte();
        const auto it = std::find(g.begin(), g.end(), kind);
        return it == g.end() ? -1 : QAccessibleWidget::childCount() + static_cast<int>(it - g.begin());
    }
    // Beschriftungen liegen unter den Kind-Widgets; die oberste zuerst.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y))
            return w;
        const auto g = gemalte();
        for (auto it = g.rbegin(); it != g.rend(); ++it)
            if (!(*it)->state().invisible && (*it)->rect().contains(x, y))
                return *it;
        return nullptr;
    }
    QString text(QAccessible::Text art) const override
    {
        QString t = QAccessibleWidget::text(art);
        if (art == QAccessible::Name && t.isEmpty())
            if (auto* r = qobject_cast<Rahmen*>(widget()))
                t = r->titel().simplified();
        return t;
    }

private:
    std::vector<QAccessibleInterface*> gemalte() const
    {
        std::vector<QAccessibleInterface*> g;
        // zugang() creates interfaces on demand; forms and lines return null and drop out. The
        // cast holds because MalgrundFabrik makes this class only for a Malgrund.
        for (const auto& e : static_cast<Malgrund*>(widget())->elemente())
            if (QAccessibleInterface* z = e->zugang())
                g.push_back(z);
        return g;
    }
};

QAccessibleInterface* MalgrundFabrik(const QString&, QObject* objekt)
{
    auto* m = qobject_cast<Malgrund*>(objekt);
    return m ? new MalgrundZugang(m) : nullptr;
}

}  // namespace

Malgrund::Malgrund(QWidget* eltern) : QWidget(eltern)
{
    // Mit dem ersten Träger: die Schnittstellen der gemalten Elemente und der
    // Menüpunkte für Bildschirmleser.
    static const bool fabrik = [] {
        QAccessible::installFactory(&MalgrundFabrik);
        QAccessible::installFactory(&MenuepunktFabrik);
        return true;
    }();
    (void)fabrik;
    // Qt no longer clears the background, so maleGrund has to fill the whole area. An override
    // must do so too, as Rahmen does by calling the base.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Malgrund::event(QEvent* ereignis)
{
    if (ereignis->type() != QEvent::ToolTip)
        return QWidget::event(ereignis);
    auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    // An element without a help text is passed over, so one beneath it may answer.
    for (auto it = elemente_.rbegin(); it != elemente_.rend(); ++it) {
        const Element& e = **it;
        if (e.istSichtbar() && !e.kurzhilfe().isEmpty() && e.bereich().contains(hilfe->pos())) {
            QToolTip::showText(hilfe->globalPos(), Kurzhilfe(e.kurzhilfe()), this, e.bereich());
            return true;
        }
    }
    QToolTip::hideText();
    // Ignored although true is returned: Qt then offers the event to the parent widget, so a
    // carrier behind this one can show its help.
    ereignis->ignore();
    return true;
}

Malgrund::~Malgrund() = default;

void Malgrund::setHintergrund(const QColor& farbe)
{
    hintergrund_ = farbe;
    update();
}

template <class T>
T& Malgrund::anlegen(const QString& name)
{
    auto e = std::make_unique<T>(*this, name);
    T& ref = *e;
    // The element lives on the heap, so the returned reference stays valid when the list grows.
    elemente_.push_back(std::move(e));
    return ref;
}

Beschriftung& Malgrund::neueBeschriftung(const QString& name)
{
    return anlegen<Beschriftung>(name);
}

Rechteckform& Malgrund::neueForm(const QString& name)
{
    return anlegen<Rechteckform>(name);
}

Linie& Malgrund::neueLinie(const QString& name)
{
    return anlegen<Linie>(name);
}

Element* Malgrund::element(const QString& name) const
{
    // Duplicate names are not rejected; the one created first is found.
    for (const auto& e : elemente_)
        if (e->name() == name)
            return e.get();
    return nullptr;
}

void Malgrund::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maleGrund(maler);
    for (const auto& e : elemente_)
        if (e->istSichtbar())
            e->male(maler);
}

void Malgrund::maleGrund(QPainter& maler)
{
    maler.fillRect(rect(), hintergrund_);
}

Rahmen::Rahmen(const QString& titel, QWidget* eltern) : Malgrund(eltern), titel_(titel) {}

void Rahmen::setTitel(const QString& titel)
{
    titel_ = titel;
    update();
}

void Rahmen::setTitelfarbe(const QColor& farbe)
{
    titelfarbe_ = farbe;
    update();
}

void Rahmen::setTitelschrift(std::optional<QFont> schrift)
{
    titelschrift_ = std::move(schrift);
    update();
}

QFont Rahmen::titelschrift() const
{
    return titelschrift_ ? Skaliert(*titelschrift_) : font();
}

void Rahmen::maleGrund(QPainter& maler)
{
    Malgrund::maleGrund(maler);
    const QFont schrift = titelschrift();
    const QFontMetrics fm(schrift);
    // The upper line runs through the middle of the title. With font height 16 and a frame of 200
    // by 100, the dark line goes from 0, 8 to 198, 98 and the light one from 1, 9 to 199, 99.
    const int mitte = fm.height() / 2;
    // Geätzte Randlinie: dunkel, darunter hell versetzt.
    const QRect r(0, mitte, width(), height() - mitte);
    maler.setPen(QColor(128, 128, 128));
    maler.drawRect(r.adjusted(0, 0, -2, -2));
    maler.setPen(QColor(255, 255, 255));
    maler.drawRect(r.adjusted(1, 1, -1, -1));
    if (titel_.isEmpty())
        return;
    const int breite = fm.horizontalAdvance(titel_);
    const QRect titel(Px(90), 0, breite + 4, fm.height());
    // Wipes out the border behind the title, two pixels beyond the text on each side, so it has to
    // come after the lines and before the text.
    maler.fillRect(titel, hintergrund());
    maler.setFont(schrift);
    maler.setPen(titelfarbe_);
    maler.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine, titel_);
}

}  // namespace werkzeug
