#include "graphics/drucken.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextEdit>
#include <QWidget>

#include "graphics/datenblatt.h"
#include "system/pfad.h"
#include "system/sicherschreiben.h"
#include "system/sprache.h"

namespace {

// Blendet die Schreibmarke des fokussierten Eingabefeldes aus, solange das
// Bild entsteht. Der Fokus bleibt, wo er ist: ein Fokuswechsel würde die
// Verlassen-Behandlung des Feldes auslösen und damit Modell und Zeichnung
// ändern.
class SchreibmarkeAus {
public:
    explicit SchreibmarkeAus(QWidget* bereich) {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus || !bereich || (fokus != bereich && !bereich->isAncestorOf(fokus))) return;
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(fokus))
            fokus = spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
            if (zeile->isReadOnly()) return;
            zeile_ = zeile;
            hatteMauszeiger_ = zeile->testAttribute(Qt::WA_SetCursor);
            mauszeiger_ = zeile->cursor();
            zeile->setReadOnly(true);  // nur so zeichnet QLineEdit keine Marke
        } else if (auto* text = qobject_cast<QTextEdit*>(fokus)) {
            text_ = text;
            breite_ = text->cursorWidth();
            text->setCursorWidth(0);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(fokus)) {
            klartext_ = text;
            breite_ = text->cursorWidth();
            text->setCursorWidth(0);
        }
    }
    ~SchreibmarkeAus() {
        if (zeile_) {
            zeile_->setReadOnly(false);
            // setReadOnly setzt den Mauszeiger um; den des Fensters zurückholen
            if (hatteMauszeiger_)
                zeile_->setCursor(mauszeiger_);
            else
                zeile_->unsetCursor();
        }
        if (text_) text_->setCursorWidth(breite_);
        if (klartext_) klartext_->setCursorWidth(breite_);
    }
    SchreibmarkeAus(const SchreibmarkeAus&) = delete;
    SchreibmarkeAus& operator=(const SchreibmarkeAus&) = delete;

private:
    QLineEdit* zeile_ = nullptr;
    QTextEdit* text_ = nullptr;
    QPlainTextEdit* klartext_ = nullptr;
    bool hatteMauszeiger_ = false;
    QCursor mauszeiger_;
    int breite_ = 1;
};

DruckErgebnis Fehlschlag(const QString& grund) {
    return {DruckErgebnis::Art::Fehlgeschlagen, SprachText("Drucken", "Der Druck ist fehlgeschlagen: %1").arg(grund)};
}

QString DruckerFehler(const QPrinter& drucker) {
    return SprachText("Drucken", "Der Drucker „%1“ lässt sich nicht öffnen. Bitte Drucker prüfen und "
                                 "erneut drucken.")
        .arg(drucker.printerName());
}

// Das Bild seitenfüllend mit erhaltenem Seitenverhältnis und mittig.
void SeiteMalen(QPainter& maler, const QImage& bild) {
    const QRect seite = maler.viewport();
    QSizeF groesse = QSizeF(bild.size()).scaled(QSizeF(seite.size()), Qt::KeepAspectRatio);
    const QRectF ziel(seite.x() + (seite.width() - groesse.width()) / 2,
                      seite.y() + (seite.height() - groesse.height()) / 2, groesse.width(),
                      groesse.height());
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(ziel, bild, QRectF(bild.rect()));
}

// Druck in eine PDF-Datei: die Seite entsteht mit Seitenlage und Auflösung
// des Druckers im Speicher und geht über den geprüften Schreibweg in die
// Datei. Ein QPrinter schriebe selbst und meldete einen vollen Datenträger
// nicht; die alte Datei wäre dann zerstört.
DruckErgebnis PdfSchreiben(const QImage& bild, const QPrinter& drucker) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(drucker.pageLayout());
        pdf.setResolution(drucker.resolution());
        pdf.setPdfVersion(drucker.pdfVersion());
        pdf.setTitle(drucker.docName());
        pdf.setCreator(drucker.creator());
        QPainter maler;
        if (!maler.begin(&pdf))
            return Fehlschlag(SprachText("Drucken", "Die PDF-Seite ließ sich nicht anlegen."));
        // QPdfWriter kennt keinen Graustufendruck; das Bild wird vorher grau.
        SeiteMalen(maler, drucker.colorMode() == QPrinter::GrayScale
                              ? bild.convertToFormat(QImage::Format_Grayscale8)
                              : bild);
        if (!maler.end())
            return Fehlschlag(SprachText("Drucken", "Die PDF-Seite ließ sich nicht fertigstellen."));
    }
    puffer.close();
    const DateiErgebnis e = SicherSchreiben(drucker.outputFileName(), QByteArrayView(bytes));
    if (!e.ok) return Fehlschlag(QString::fromStdString(e.fehler));
    return {DruckErgebnis::Art::Gedruckt, {}};
}

}  // namespace

SystemDruckDialog::SystemDruckDialog() : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Das Fenster ist breiter als hoch: quer füllt es die Seite besser. Der
    // Benutzer kann es im Dialog ändern, die Wahl bleibt für den nächsten Druck.
    drucker_->setPageOrientation(QPageLayout::Landscape);
}
SystemDruckDialog::~SystemDruckDialog() = default;

QString Druckdateiname(const QString& dokument) {
    return DateinameAus(dokument, SprachText("Drucken", "Schwerpunkt")) + QStringLiteral(".pdf");
}

QPrinter* SystemDruckDialog::waehle(QWidget* eltern, const QString& dokument, const QString& ordner) {
    drucker_->setDocName(dokument);
    // Ohne eingerichteten Drucker bietet der Dialog nur den Druck in eine
    // Datei an; dann gleich einen Dateinamen vorschlagen: nach dem Modell,
    // damit ein Druck nicht den eines anderen Modells überschreibt.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QString ziel = ordner;
        if (ziel.isEmpty())
            ziel = drucker_->outputFileName().isEmpty() ? Dokumentenordner()
                                                        : QFileInfo(drucker_->outputFileName()).absolutePath();
        drucker_->setOutputFileName(QDir(ziel).filePath(Druckdateiname(dokument)));
    }
    QPrintDialog dialog(drucker_.get(), eltern);
    dialog.setWindowTitle(SprachText("Drucken", "Drucken"));
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return drucker_.get();
}

PdfDruckDialog::PdfDruckDialog(const QString& dateiname)
    : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    drucker_->setOutputFormat(QPrinter::PdfFormat);
    drucker_->setOutputFileName(dateiname);
}
PdfDruckDialog::~PdfDruckDialog() = default;

QPrinter* PdfDruckDialog::waehle(QWidget*, const QString&, const QString&) { return drucker_.get(); }

QImage FensterBild(QWidget* bereich, qreal aufloesung) {
    if (!bereich || bereich->size().isEmpty()) return {};
    if (!(aufloesung > 0)) aufloesung = 1.0;
    SchreibmarkeAus marke(bereich);
    const qreal dpr = bereich->devicePixelRatioF() * aufloesung;
    QImage bild(bereich->size() * dpr, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    // Wie QWidget::grab(): Kinder in ihrer Stapelfolge, verborgene fehlen.
    bereich->render(&bild, QPoint(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return bild;
}

DruckErgebnis BildDrucken(const QImage& bild, QPrinter& drucker) {
    if (bild.isNull()) return Fehlschlag(SprachText("Drucken", "Vom Fenster ließ sich kein Bild aufnehmen."));
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
        return PdfSchreiben(bild, drucker);
    QPainter maler;
    if (!maler.begin(&drucker)) return Fehlschlag(DruckerFehler(drucker));
    SeiteMalen(maler, bild);
    if (!maler.end() || drucker.printerState() == QPrinter::Error)
        return Fehlschlag(SprachText("Drucken", "Der Drucker hat die Seite nicht angenommen. Bitte Drucker "
                                                "prüfen und erneut drucken."));
    return {DruckErgebnis::Art::Gedruckt, {}};
}

DruckErgebnis FensterDrucken(QWidget* bereich, DruckDialog& dialog, const QString& dokument, const QString& ordner) {
    QPrinter* drucker = dialog.waehle(bereich ? bereich->window() : nullptr, dokument, ordner);
    if (!drucker) return {DruckErgebnis::Art::Abgebrochen, {}};  // abgebrochen: kein Papier
    drucker->setDocName(dokument);
    // Zwei feinere Bildpunkte je Bildschirmpunkt: Schrift und Linien werden
    // auf dem Papier schärfer als eine bloße Vergrößerung.
    return BildDrucken(FensterBild(bereich, 2.0), *drucker);
}

DruckErgebnis DatenblattDrucken(const Datenblattinhalt& inhalt, DruckDialog& dialog, QWidget* eltern,
                                const QString& ordner) {
    // Eigener Name, damit das Blatt nicht den Fensterdruck desselben Modells überschreibt.
    QPrinter* drucker =
        dialog.waehle(eltern, SprachText("Drucken", "%1 Datenblatt").arg(inhalt.modellname.trimmed()), ordner);
    if (!drucker) return {DruckErgebnis::Art::Abgebrochen, {}};
    if (drucker->outputFormat() == QPrinter::PdfFormat && !drucker->outputFileName().isEmpty()) {
        const DateiErgebnis e = DatenblattSchreiben(drucker->outputFileName(), inhalt);
        if (!e.ok) return Fehlschlag(QString::fromStdString(e.fehler));
        return {DruckErgebnis::Art::Gedruckt, {}};
    }
    // Das Blatt misst in mm über die ganze Seite; der Fensterdruck behält
    // seine Lage und Ränder.
    const QPageLayout vorher = drucker->pageLayout();
    const bool ganzeSeite = drucker->fullPage();
    drucker->setFullPage(true);
    drucker->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    DruckErgebnis ergebnis{DruckErgebnis::Art::Gedruckt, {}};
    QPainter maler;
    if (!maler.begin(drucker)) {
        ergebnis = Fehlschlag(DruckerFehler(*drucker));
    } else {
        const bool gemalt = DatenblattMalen(maler, *drucker, inhalt);
        if (!maler.end() || !gemalt || drucker->printerState() == QPrinter::Error)
            ergebnis = Fehlschlag(SprachText("Datenblatt", "Das Datenblatt ließ sich nicht fertigstellen."));
    }
    drucker->setPageLayout(vorher);
    drucker->setFullPage(ganzeSeite);
    return ergebnis;
}
