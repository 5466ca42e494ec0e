/*
 * Extends a line edit so that a rounded display does not alter the program's value and focus
 * handlers run only for changes inside the window. setText() stores the program's text beside what
 * it showed, and modelltext() compares that with the current content to choose between the stored
 * text and the typed one. Focus loss and uebernehmen() share one handler. Typed characters pass
 * through a filter before the line edit sees them.
 */
#include "window/werkzeug/textbox.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>

#include "window/werkzeug/farben_intern.h"

namespace werkzeug {

TextBox::TextBox(QWidget* eltern) : QLineEdit(eltern) {}

void TextBox::setText(const QString& text)
{
    if (anzeige_.zeigen) {
        modelltext_ = text;
        gezeigt_ = anzeige_.zeigen(text);
        QLineEdit::setText(gezeigt_);
    } else {
        QLineEdit::setText(text);
    }
    setCursorPosition(0);
}

QString TextBox::modelltext() const
{
    if (!anzeige_.zeigen)
        return text();
    // Compares the content, not the modified flag, so text typed and then restored also counts as
    // unchanged. If 80 mm is shown as 3.15 in, an untouched field returns 80 and not 3.15 × 25.4 =
    // 80.01.
    if (text() == gezeigt_)
        return modelltext_;
    return anzeige_.lesen ? anzeige_.lesen(text()) : text();
}

void TextBox::setAnzeige(Anzeige anzeige)
{
    if (!anzeige_.zeigen && !anzeige.zeigen)
        return;
    // Gelesen noch in der alten Einheit.
    const QString wert = modelltext();
    // setText() clears the modified flag. Without saving and restoring it, uebernehmen() would
    // pass over a value typed before the switch.
    const bool getippt = isModified();
    anzeige_ = std::move(anzeige);
    // If the new display has no zeigen, setText() leaves both strings alone, so those of the old
    // display are dropped here.
    modelltext_.clear();
    gezeigt_.clear();
    setText(wert);
    setModified(getippt);
}

void TextBox::setRechtsbuendig(bool rechts)
{
    setAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

bool TextBox::rechtsbuendig() const
{
    return alignment() & Qt::AlignRight;
}

void TextBox::setHintergrund(const QColor& farbe)
{
    setzeFarbe(this, QPalette::Base, farbe);
}

QColor TextBox::hintergrund() const
{
    return palette().color(QPalette::Base);
}

void TextBox::setTextfarbe(const QColor& farbe)
{
    setzeFarbe(this, QPalette::Text, farbe);
}

QColor TextBox::textfarbe() const
{
    return palette().color(QPalette::Text);
}

void TextBox::beiUebernahme(std::function<void()> f)
{
    fokusVerlust_ = [this, uebernahme = std::move(f)] {
        // Cleared before the handler runs, so that a nested uebernehmen() returns false instead of
        // running it again.
        setModified(false);
        uebernahme();
        Q_EMIT uebernommen();
    };
    uebernimmt_ = true;
}

bool TextBox::uebernehmen()
{
    if (!uebernimmt_ || !isModified())
        return false;
    // Only this path asks for the modified flag; leaving the field runs the handler even if
    // nothing was typed.
    fokusVerlust_();
    return true;
}

void TextBox::setGesperrt(bool gesperrt)
{
    if (isReadOnly() == gesperrt)
        return;
    setReadOnly(gesperrt);
    setFocusPolicy(gesperrt ? Qt::ClickFocus : Qt::StrongFocus);
    // setReadOnly setzt den Mauszeiger um; der des Entwurfs gilt.
    setZeiger(zeiger_);
}

void TextBox::setZeiger(Zeiger zeiger)
{
    zeiger_ = zeiger;
    // Standard ist beim Textfeld die Schreibmarke.
    setCursor(zeiger == Zeiger::KeinAblegen ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

namespace {

// Menüs (Popup, MenuBar) und andere Fenster (ActiveWindow) nehmen oder geben
// den Fokus nur vorübergehend; das ist kein Wechsel des Feldes.
bool grundImFenster(Qt::FocusReason grund)
{
    switch (grund) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    // setFocus() without a reason reports this one, so a focus change made by the program counts
    // too.
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

}  // namespace

bool TextBox::wechselImFenster(Qt::FocusReason grund, QWidget* neuerFokus) const
{
    if (!grundImFenster(grund))
        return false;
    // Null means that no widget of the application has the focus now.
    if (!neuerFokus || neuerFokus == this)
        return false;
    if (neuerFokus->window() != window())
        return false;
    return qobject_cast<QMenuBar*>(neuerFokus) == nullptr;
}

bool TextBox::event(QEvent* ereignis)
{
    // Ein Kürzel, das das Feld nicht für sich beansprucht, erreicht die
    // Aktion des Fensters.
    if (ereignis->type() == QEvent::ShortcutOverride && rueckgaengigImFenster_) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QKeyCombination k = taste->keyCombination();
        if (taste->matches(QKeySequence::Undo) || taste->matches(QKeySequence::Redo)
            || k == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
            || k == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
            // An accepted ShortcutOverride would hand the keys to the field. Ignoring it and
            // returning true keeps QLineEdit from accepting it.
            ereignis->ignore();
            return true;
        }
    }
    return QLineEdit::event(ereignis);
}

void TextBox::focusOutEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
    // The event carries only the reason; the new focus widget is already known to QApplication
    // when the old one gets this event.
    if (fokusVerlust_ && wechselImFenster(ereignis->reason(), QApplication::focusWidget()))
        fokusVerlust_();
}

void TextBox::focusInEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusInEvent(ereignis);
    if (fokusErhalt_ && grundImFenster(ereignis->reason()))
        fokusErhalt_();
}

void TextBox::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (ereignis->mimeData()->hasUrls()) {
        ereignis->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(ereignis);
}

void TextBox::keyPressEvent(QKeyEvent* ereignis)
{
    const QString zeichen = ereignis->text();
    const int taste = ereignis->key();
    // Eingabe und Escape gehören der Standard- und Abbruchschaltfläche des
    // Fensters; sie erreichen den Filter nicht.
    const bool fensterTaste = taste == Qt::Key_Return || taste == Qt::Key_Enter
                              || taste == Qt::Key_Escape;
    // Keys without text, such as the arrows, and texts longer than one UTF-16 unit bypass the
    // filter.
    if (!tastenfilter_ || fensterTaste || zeichen.size() != 1) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    // Codes from 0x8000 up reach the filter as negative numbers: U+FF11 is 65297 and arrives as
    // -239. The cast back to char16_t below restores the same bits.
    const auto original = static_cast<std::int16_t>(zeichen.at(0).unicode());
    std::int16_t code = original;
    tastenfilter_(code);
    if (code == 0) {
        // Accepted although discarded, so the key does not travel on to the parent widget.
        ereignis->accept();
        return;
    }
    if (code == original) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    QKeyEvent ersatz(ereignis->type(), taste, ereignis->modifiers(),
                     QString(QChar(static_cast<char16_t>(code))), ereignis->isAutoRepeat());
    QLineEdit::keyPressEvent(&ersatz);
    // The line edit judged only the local replacement; its verdict is copied so that the original
    // event propagates, or not, accordingly.
    ereignis->setAccepted(ersatz.isAccepted());
}

}  // namespace werkzeug
