/*
 * Gives screen readers an accessible interface for menu items whose text is padded with
 * whitespace. MenuepunktFabrik() accepts an action only if trimming changes its text and a menu
 * bar or menu holds it. The interface it creates keeps guarded pointers to the widget and the
 * action and reads name, state and geometry from them on each request, so it has no copy that
 * could go stale. Requests from the reader travel back through doAction() to the action or its
 * submenu.
 */
#include "window/werkzeug/menuepunkte.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace werkzeug {

namespace {

// Der Name eines Menüpunkts: sein Titel ohne Zugriffszeichen ("&&" bleibt
// ein "&") und ohne die Füllzeichen, die der Entwurf den Titeln gibt.
QString Menuename(const QString& titel)
{
    QString name;
    for (qsizetype i = 0; i < titel.size(); ++i) {
        // A single & is dropped and the letter after it kept. Of a pair, the second is appended
        // and skipped by ++i: "&Datei  " gives "Datei", "A && B" gives "A & B".
        if (titel.at(i) == u'&') {
            if (i + 1 < titel.size() && titel.at(i + 1) == u'&')
                name += titel.at(++i);
            continue;
        }
        name += titel.at(i);
    }
    return name.trimmed();
}

// Ein Menüpunkt für Bildschirmleser, der Menüleiste oder einem Menü gehörend.
// Qts eigener nimmt den Titel samt Füllzeichen als Namen (" &Datei     "
// hieße " Datei     ") und lässt sich nicht ableiten; dieser verhält sich
// wie er, nur der Name ist Menuename().
class MenuepunktZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuepunktZugang(QWidget* traeger, QAction* aktion) : traeger_(traeger), aktion_(aktion) {}

    // A QPointer turns null when its object is destroyed, so an interface that outlives the widget
    // or the action reports itself invalid.
    bool isValid() const override { return traeger_ && aktion_; }
    QObject* object() const override { return aktion_; }
    QWindow* window() const override { return traeger_ ? traeger_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(traeger_); }
    // The submenu is the only possible child. child() and indexOfChild() test this count before
    // they touch aktion_->menu(), and childAt() goes through child().
    int childCount() const override { return aktion_ && aktion_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(aktion_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind && childCount() == 1 && kind->object() == aktion_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* menue = child(0);
        return menue && menue->rect().contains(x, y) ? menue : nullptr;
    }

    QString text(QAccessible::Text art) const override
    {
        if (!aktion_)
            return {};
        switch (art) {
        case QAccessible::Name:
            return Menuename(aktion_->text());
        case QAccessible::Accelerator:
            // An explicit shortcut wins; without one the mnemonic is reported, so "&Datei" gives
            // Alt+D.
            return (aktion_->shortcut().isEmpty() ? QKeySequence::mnemonic(aktion_->text()) : aktion_->shortcut())
                .toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QRect r;
        if (auto* leiste = qobject_cast<QMenuBar*>(traeger_))
            r = leiste->actionGeometry(aktion_);
        else if (auto* menue = qobject_cast<QMenu*>(traeger_))
            r = menue->actionGeometry(aktion_);
        // actionGeometry() is relative to the widget, while accessibility works in screen
        // coordinates.
        return traeger_ ? r.translated(traeger_->mapToGlobal(QPoint(0, 0))) : r;
    }
    QAccessible::Role role() const override
    {
        return aktion_ && aktion_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.invisible = !traeger_->isVisible() || !aktion_->isVisible();
        QAction* aktiv = nullptr;
        if (auto* leiste = qobject_cast<QMenuBar*>(traeger_))
            aktiv = leiste->activeAction();
        else if (auto* menue = qobject_cast<QMenu*>(traeger_))
            aktiv = menue->activeAction();
        // aktion_ is not null after the isValid() test, so a bar or menu without an active action
        // never matches.
        s.focused = aktiv == aktion_;
        s.hotTracked = traeger_->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        s.disabled = aktion_->isSeparator() || !aktion_->isEnabled();
        s.checkable = aktion_->isCheckable();
        s.checked = aktion_->isChecked();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!aktion_ || aktion_->isSeparator())
            return {};
        // An item with a submenu offers only showing it, yet doAction() would still trigger it on
        // a press request.
        return {aktion_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!isValid() || !aktion_->isEnabled())
            return;
        if (name == pressAction()) {
            aktion_->trigger();
        } else if (name == showMenuAction() && aktion_->menu()) {
            // Works as a toggle: a visible submenu is hidden, otherwise the item becomes the
            // active one of its bar or menu.
            if (aktion_->menu()->isVisible())
                aktion_->menu()->hide();
            else if (auto* leiste = qobject_cast<QMenuBar*>(traeger_))
                leiste->setActiveAction(aktion_);
            else if (auto* menue = qobject_cast<QMenu*>(traeger_))
                menue->setActiveAction(aktion_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> traeger_;
    QPointer<QAction> aktion_;
};

}  // namespace

QAccessibleInterface* MenuepunktFabrik(const QString&, QObject* objekt)
{
    auto* aktion = qobject_cast<QAction*>(objekt);
    // nullptr leaves the object to Qt's own interface. " &Datei " goes on, "&Datei" stops here.
    if (!aktion || aktion->text() == aktion->text().trimmed())
        return nullptr;
    for (QObject* o : aktion->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        // For an associated object that is no widget, w is null; both casts then give null and
        // w->actions() is not reached. The first bar or menu that matches becomes the holder, even
        // if the action sits in several.
        if ((qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) && w->actions().contains(aktion))
            return new MenuepunktZugang(w, aktion);
    }
    return nullptr;
}

}  // namespace werkzeug
