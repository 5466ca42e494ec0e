#include "window/zahlenfeld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "model/zahlen.h"

namespace werkzeug {

namespace {

bool IstZahl(const QString& text)
{
    return ZahlImEntstehen(text.toStdString());
}

// Prüft jede Änderung durch den Benutzer, auch Einfügen mit der Maus und
// Ablegen; das Komma wird zum Punkt.
class ZahlPruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override
    {
        text.replace(u',', u'.');
        return IstZahl(text) ? Acceptable : Invalid;
    }
};

bool ZeichenEinerZahl(QChar c)
{
    return c.isDigit() || c == u'+' || c == u'-' || c == u'.' || c == u',' || c == u'e' || c == u'E';
}

}  // namespace

Zahleneingabe::Zahleneingabe(QLineEdit* feld) : QObject(feld), feld_(feld)
{
    setObjectName(QStringLiteral("Zahleneingabe"));
    feld->setValidator(new ZahlPruefer(this));
    feld->installEventFilter(this);
    // Schreibt der Prüfer ein Einfügen um, setzt Qt den Text neu und hält das
    // Feld für unverändert; geändert ist es aber.
    connect(feld, &QLineEdit::textEdited, feld, [feld] { feld->setModified(true); });
}

Zahleneingabe* Zahleneingabe::Einrichten(QLineEdit* feld)
{
    if (Zahleneingabe* da = Von(feld))
        return da;
    return new Zahleneingabe(feld);
}

Zahleneingabe* Zahleneingabe::Von(const QLineEdit* feld)
{
    return feld->findChild<Zahleneingabe*>(QString(), Qt::FindDirectChildrenOnly);
}

QString Zahleneingabe::mitEingefuegt(const QString& einfuegen) const
{
    QString text = feld_->text();
    int stelle = feld_->cursorPosition();
    if (feld_->hasSelectedText()) {
        stelle = feld_->selectionStart();
        text.remove(stelle, feld_->selectedText().size());
    }
    return text.insert(stelle, einfuegen);
}

bool Zahleneingabe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt != feld_ || ereignis->type() != QEvent::KeyPress || feld_->isReadOnly())
        return QObject::eventFilter(objekt, ereignis);
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->matches(QKeySequence::Paste)) {
        const QString eingefuegt = QGuiApplication::clipboard()->text().replace(u',', u'.');
        if (IstZahl(mitEingefuegt(eingefuegt)))
            return false;
        Q_EMIT abgewiesen();
        return true;
    }
    const QString zeichen = taste->text();
    // Tasten ohne Zeichen (Pfeile, Rückschritt, Entf) und Kürzel mit Strg
    // gehen durch; der Prüfer wacht über das, was sie ändern.
    if (zeichen.size() != 1 || !zeichen.front().isPrint()
        || (taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QChar c = zeichen.front();
    if (!ZeichenEinerZahl(c) || !IstZahl(mitEingefuegt(QString(c == u',' ? QChar(u'.') : c)))) {
        Q_EMIT abgewiesen();
        return true;
    }
    if (c != u',')
        return false;
    // Das Komma kommt als Punkt an: so bleibt es wie jedes Zeichen rückgängig zu machen.
    QKeyEvent punkt(taste->type(), Qt::Key_Period, taste->modifiers(), QStringLiteral("."), taste->isAutoRepeat());
    QCoreApplication::sendEvent(feld_, &punkt);
    return true;
}

}  // namespace werkzeug
