#include "window/dialoge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "graphics/drucken.h"

namespace {

class AbbrechenderDruckDialog : public DruckDialog {
public:
    QPrinter* waehle(QWidget*, const QString&, const QString&) override { return nullptr; }
};

void Meldungsfenster(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    // Die Absatztrenner der Texte sind LF CR; angezeigt wird jedes LF als
    // Zeilenumbruch, das CR hat keine eigene Wirkung.
    QString anzeige = text;
    anzeige.remove(QChar('\r'));
    QMessageBox box(symbol, titel, anzeige, QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

Dialoge::~Dialoge() = default;

void Dialoge::warnung(const QString& titel, const QString& text)
{
    meldung(titel, text);
}

QString Dialoge::datei(const DateiAuswahl&)
{
    return {};
}

DruckDialog& Dialoge::druckDialog()
{
    if (!abbrechenderDruck_)
        abbrechenderDruck_ = std::make_unique<AbbrechenderDruckDialog>();
    return *abbrechenderDruck_;
}

Dialoge::Rueckfrage Dialoge::aenderungenSpeichern(const QString&, const QString&)
{
    return Rueckfrage::Abbrechen;
}

QtDialoge::QtDialoge(QWidget* eltern) : eltern_(eltern) {}

QtDialoge::~QtDialoge() = default;

void QtDialoge::meldung(const QString& titel, const QString& text)
{
    Meldungsfenster(eltern_, QMessageBox::NoIcon, titel, text);
}

void QtDialoge::warnung(const QString& titel, const QString& text)
{
    Meldungsfenster(eltern_, QMessageBox::Warning, titel, text);
}

void QtDialoge::piep()
{
    QApplication::beep();
}

Dialoge::Rueckfrage QtDialoge::aenderungenSpeichern(const QString& titel, const QString& text)
{
    // Eine Warnung: wer hier nicht aufpasst, verliert seine Eingaben.
    QMessageBox box(QMessageBox::Warning, titel, text, QMessageBox::NoButton, eltern_);
    box.setTextFormat(Qt::PlainText);
    // Eigene Beschriftungen: die Übersetzung von Qt kommt erst nach dem
    // ersten Bild und kann fehlen.
    QPushButton* speichern =
        box.addButton(QCoreApplication::translate("Dialoge", "&Speichern"), QMessageBox::AcceptRole);
    QPushButton* verwerfen =
        box.addButton(QCoreApplication::translate("Dialoge", "&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* abbrechen =
        box.addButton(QCoreApplication::translate("Dialoge", "Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(speichern);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == speichern)
        return Rueckfrage::Speichern;
    if (box.clickedButton() == verwerfen)
        return Rueckfrage::Verwerfen;
    return Rueckfrage::Abbrechen;
}

QString QtDialoge::Namensfilter(const DateiAuswahl& auswahl)
{
    QString muster;
    for (const QChar c : auswahl.muster) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            muster += u'[' + QString(c.toUpper()) + QString(c.toLower()) + u']';
        else
            muster += c;
    }
    return auswahl.filterText + QStringLiteral(" (") + muster + u')';
}

QString QtDialoge::datei(const DateiAuswahl& auswahl)
{
    QFileDialog dialog(eltern_, auswahl.titel);
    // Der Dialog von Qt selbst: er zeigt den Filter ohne das Muster in
    // Klammern und passt das Muster zuverlässig ohne Rücksicht auf die
    // Schreibweise an.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(Namensfilter(auswahl));
    dialog.setAcceptMode(auswahl.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(auswahl.speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Mit Standardendung fragt der Dialog selbst, bevor er eine Datei mit
    // der ergänzten Endung überschreibt.
    dialog.setDefaultSuffix(auswahl.endung);
    if (auswahl.vorschlag.isEmpty()) {
        dialog.setDirectory(auswahl.ordner);
    } else {
        const QFileInfo info(auswahl.vorschlag);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList gewaehlt = dialog.selectedFiles();
    return gewaehlt.isEmpty() ? QString() : gewaehlt.front();
}

DruckDialog& QtDialoge::druckDialog()
{
    if (!druck_)
        druck_ = std::make_unique<SystemDruckDialog>();
    return *druck_;
}
