#include "window/werkzeug.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

#include "graphics/bildbox.h"

namespace werkzeug {

// --- Layout-Einheiten ----------------------------------------------------------

namespace {

double massstab_ = 1.0;

// Was ein Widget von Platziere und FesteGroesse behält, als dynamische
// Eigenschaft: so hängt es am Widget und vergeht mit ihm.
constexpr char kLage[] = "werkzeug_lage";
constexpr char kFesteGroesse[] = "werkzeug_festeGroesse";
constexpr char kSchrift[] = "werkzeug_schrift";

void LageSetzen(QWidget* w, const QRectF& e)
{
    if (auto* bild = qobject_cast<BildBox*>(w))
        bild->setGeometrieTwips(e, massstab_);
    else
        w->setGeometry(PxRechteck(e));
}

}  // namespace

double Massstab()
{
    return massstab_;
}

void SetzeMassstab(double massstab)
{
    if (std::isfinite(massstab) && massstab > 0)
        massstab_ = massstab;
}

int Px(double einheiten)
{
    return static_cast<int>(std::lround(einheiten * massstab_ / kEinheitenJePixel));
}

double Einheiten(int pixel)
{
    return pixel * kEinheitenJePixel / massstab_;
}

QRect PxRechteck(double links, double oben, double breite, double hoehe)
{
    return QRect(Px(links), Px(oben), Px(breite), Px(hoehe));
}

QRect PxRechteck(const QRectF& e)
{
    return PxRechteck(e.left(), e.top(), e.width(), e.height());
}

void Platziere(QWidget* w, double links, double oben, double breite, double hoehe)
{
    Platziere(w, QRectF(links, oben, breite, hoehe));
}

void Platziere(QWidget* w, const QRectF& e)
{
    w->setProperty(kLage, e);
    LageSetzen(w, e);
}

void Verschiebe(QWidget* w, double links, double oben)
{
    const QVariant lage = w->property(kLage);
    QRectF e = lage.isValid() ? lage.toRectF() : QRectF(0, 0, Einheiten(w->width()), Einheiten(w->height()));
    e.moveTo(links, oben);
    Platziere(w, e);
}

void FesteGroesse(QWidget* w, double breite, double hoehe)
{
    w->setProperty(kFesteGroesse, QSizeF(breite, hoehe));
    w->setFixedSize(Px(breite), Px(hoehe));
}

namespace {

void NeuSetzen(QWidget* w)
{
    if (const QVariant lage = w->property(kLage); lage.isValid())
        LageSetzen(w, lage.toRectF());
    if (const QVariant groesse = w->property(kFesteGroesse); groesse.isValid())
        w->setFixedSize(Px(groesse.toSizeF().width()), Px(groesse.toSizeF().height()));
    if (w->testAttribute(Qt::WA_SetFont)) {
        // Beim ersten Mal ist die Schrift noch die des Entwurfs.
        if (!w->property(kSchrift).isValid())
            w->setProperty(kSchrift, w->font());
        w->setFont(Skaliert(w->property(kSchrift).value<QFont>()));
    }
    for (QObject* kind : w->children()) {
        auto* k = qobject_cast<QWidget*>(kind);
        if (k && (!k->isWindow() || qobject_cast<QMenu*>(k)))
            NeuSetzen(k);
    }
    if (auto* m = qobject_cast<Malgrund*>(w))
        m->update();
}

}  // namespace

void NeuPlatzieren(QWidget* wurzel)
{
    NeuSetzen(wurzel);
}

// --- Schriften -------------------------------------------------------------------

void SchriftenEinrichten()
{
    // Liberation Sans hat die Laufweiten von Arial und passt in die Felder wie
    // die Originalschrift; auch für Verdana, deren "OK" so in den Knopf passt.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("Liberation Sans"));
}

QFont Schrift(const QString& familie, double punkt, bool fett, bool unterstrichen)
{
    // Gleich den Ersatz nennen: das erspart Qt beim Start die teure Suche nach
    // Ausweichschriften für einen Namen, den der Desktop nicht kennt. So
    // sieht das Fenster auch überall gleich aus.
    QFont f(QFont::substitute(familie));
    f.setPixelSize(static_cast<int>(std::lround(punkt * 96.0 / 72.0)));
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

QFont Fensterschrift()
{
    return Schrift(QStringLiteral("MS Sans Serif"), 8.25, true);
}

QFont Skaliert(const QFont& entwurf)
{
    if (massstab_ == 1.0 || entwurf.pixelSize() <= 0)
        return entwurf;
    // Abgerundet: eine Schrift, die im Maßstab größer gerät als ihre Felder,
    // liefe über deren Rand.
    QFont f(entwurf);
    f.setPixelSize(std::max(1, static_cast<int>(std::floor(entwurf.pixelSize() * massstab_ + 1e-9))));
    return f;
}

// --- Farben ----------------------------------------------------------------------

QPalette Entwurfspalette()
{
    // Jede Rolle ausdrücklich gesetzt: eine nicht gesetzte erbte das Widget
    // wieder von der Palette des Desktops.
    const QPalette grund = QApplication::style()->standardPalette();
    QPalette p;
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rolle = static_cast<QPalette::ColorRole>(r);
            if (rolle != QPalette::NoRole)
                p.setBrush(gruppe, rolle, grund.brush(gruppe, rolle));
        }
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(gruppe, rolle, Farben::Fenstertext);
        p.setColor(gruppe, QPalette::Base, Farben::Fensterhintergrund);
    }
    return p;
}

// --- Kurzhilfe -------------------------------------------------------------------

QString Kurzhilfe(const QString& zeilen)
{
    // Als Rich Text bricht Qt eine Kurzhilfe selbst um; schlichter Text
    // liefe in einer Zeile über den Bildschirm.
    QString html;
    for (const QString& zeile : zeilen.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype doppelpunkt = zeile.indexOf(QStringLiteral(": "));
        html += QStringLiteral("<p>");
        if (doppelpunkt > 0)
            html += QStringLiteral("<b>") + zeile.left(doppelpunkt + 1).toHtmlEscaped()
                + QStringLiteral("</b>") + zeile.mid(doppelpunkt + 1).toHtmlEscaped();
        else
            html += zeile.toHtmlEscaped();
        html += QStringLiteral("</p>");
    }
    return html;
}

// --- Mauszeiger ----------------------------------------------------------------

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

namespace {

void setzeFarbe(QWidget* w, QPalette::ColorRole rolle, const QColor& farbe)
{
    QPalette p = w->palette();
    p.setColor(rolle, farbe);
    w->setPalette(p);
}

}  // namespace

// --- Textfeld ----------------------------------------------------------------------

TextBox::TextBox(QWidget* eltern) : QLineEdit(eltern) {}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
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
            ereignis->ignore();
            return true;
        }
    }
    return QLineEdit::event(ereignis);
}

void TextBox::focusOutEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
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
    if (!tastenfilter_ || fensterTaste || zeichen.size() != 1) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    const auto original = static_cast<std::int16_t>(zeichen.at(0).unicode());
    std::int16_t code = original;
    tastenfilter_(code);
    if (code == 0) {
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
    ereignis->setAccepted(ersatz.isAccepted());
}

// --- Optionsfeld ---------------------------------------------------------------------

namespace {

// Options- und Kontrollfelder füllen ihren Hintergrund mit der Farbe
// "Button"; die Schrift bleibt nur im Zustand "gesperrt" grau.
void Knopffarben(QAbstractButton* knopf, const QColor& hintergrund, const QColor& text)
{
    QPalette p = knopf->palette();
    p.setColor(QPalette::Window, hintergrund);
    p.setColor(QPalette::Button, hintergrund);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(gruppe, QPalette::WindowText, text);
        p.setColor(gruppe, QPalette::ButtonText, text);
    }
    knopf->setPalette(p);
    knopf->setAutoFillBackground(true);
}

}  // namespace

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

// --- Kontrollfeld ---------------------------------------------------------------------

CheckBox::CheckBox(const QString& text, QWidget* eltern) : QCheckBox(text, eltern)
{
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (klick_)
            klick_();
    });
}

void CheckBox::setWert(int wert)
{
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

void CheckBox::nextCheckState()
{
    // Ein Klick führt nie in den unbestimmten Zustand.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// --- Befehlsschaltfläche ---------------------------------------------------------------

Knopf::Knopf(const QString& text, QWidget* eltern) : QPushButton(text, eltern)
{
    // Eingabe drückt nur die Standardschaltfläche des Fensters, nicht die
    // gerade fokussierte.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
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

// --- Gemalte Elemente ----------------------------------------------------------------

Element::Element(Malgrund& traeger, QString name) : traeger_(&traeger), name_(std::move(name)) {}

Element::~Element()
{
    if (zugangsId_)
        QAccessible::deleteAccessibleInterface(zugangsId_);
}

QAccessibleInterface* Element::zugang() const
{
    if (zugangsId_)
        if (QAccessibleInterface* z = QAccessible::accessibleInterface(zugangsId_))
            return z;
    QAccessibleInterface* z = neuerZugang();
    zugangsId_ = z ? QAccessible::registerAccessibleInterface(z) : 0;
    return z;
}

QAccessibleInterface* Element::neuerZugang() const
{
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
    return schrift_ ? Skaliert(*schrift_) : traeger().font();
}

namespace {

// Eine gemalte Beschriftung als statischer Text. Sie hat kein QObject; ihr
// Element meldet sie beim Zwischenspeicher von QAccessible an und ab.
class BeschriftungZugang : public QAccessibleInterface {
public:
    explicit BeschriftungZugang(const Beschriftung& b) : b_(b) {}

    bool isValid() const override { return true; }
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

// Der Name eines Menüpunkts: sein Titel ohne Zugriffszeichen ("&&" bleibt
// ein "&") und ohne die Füllzeichen, die der Entwurf den Titeln gibt.
QString Menuename(const QString& titel)
{
    QString name;
    for (qsizetype i = 0; i < titel.size(); ++i) {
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

    bool isValid() const override { return traeger_ && aktion_; }
    QObject* object() const override { return aktion_; }
    QWindow* window() const override { return traeger_ ? traeger_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(traeger_); }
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
        return {aktion_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (!isValid() || !aktion_->isEnabled())
            return;
        if (name == pressAction()) {
            aktion_->trigger();
        } else if (name == showMenuAction() && aktion_->menu()) {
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

// Nur Menüpunkte mit Füllzeichen im Titel; alle anderen behalten Qts eigene.
QAccessibleInterface* MenuepunktFabrik(const QString&, QObject* objekt)
{
    auto* aktion = qobject_cast<QAction*>(objekt);
    if (!aktion || aktion->text() == aktion->text().trimmed())
        return nullptr;
    for (QObject* o : aktion->associatedObjects()) {
        auto* w = qobject_cast<QWidget*>(o);
        if ((qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) && w->actions().contains(aktion))
            return new MenuepunktZugang(w, aktion);
    }
    return nullptr;
}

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
    return QRect(von(), nach()).normalized().adjusted(-b, -b, b, b);
}

void Linie::male(QPainter& maler) const
{
    // Breitere Linien sind immer durchgezogen.
    QPen stift(farbe_, Randbreite(breite_), breite_ > 1 ? Qt::SolidLine : art_);
    stift.setCosmetic(true);
    maler.setPen(stift);
    maler.drawLine(von(), nach());
}

// --- Malgrund und Rahmen --------------------------------------------------------------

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
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool Malgrund::event(QEvent* ereignis)
{
    if (ereignis->type() != QEvent::ToolTip)
        return QWidget::event(ereignis);
    auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    for (auto it = elemente_.rbegin(); it != elemente_.rend(); ++it) {
        const Element& e = **it;
        if (e.istSichtbar() && !e.kurzhilfe().isEmpty() && e.bereich().contains(hilfe->pos())) {
            QToolTip::showText(hilfe->globalPos(), Kurzhilfe(e.kurzhilfe()), this, e.bereich());
            return true;
        }
    }
    QToolTip::hideText();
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
    maler.fillRect(titel, hintergrund());
    maler.setFont(schrift);
    maler.setPen(titelfarbe_);
    maler.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine, titel_);
}

// --- Anlegen im Entwurfszustand ------------------------------------------------------

TextBox* NeueTextBox(QWidget* eltern, const QString& name, const QString& text, double links,
                     double oben, double breite, double hoehe, bool rechtsbuendig)
{
    auto* t = new TextBox(eltern);
    t->setObjectName(name);
    t->setText(text);
    t->setRechtsbuendig(rechtsbuendig);
    Platziere(t, links, oben, breite, hoehe);
    return t;
}

Beschriftung& NeueBeschriftung(Malgrund& traeger, const QString& name, const QString& text,
                               double links, double oben, double breite, double hoehe)
{
    Beschriftung& b = traeger.neueBeschriftung(name);
    b.setText(text);
    b.setzeGeometrie(QRectF(links, oben, breite, hoehe));
    return b;
}

}  // namespace werkzeug
