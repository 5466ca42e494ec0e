#include "graphics/drucken.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "graphics/datenblatt.h"
#include "englisch.h"
#include "system/sprache.h"
#include "volle_platte.h"

namespace {

// Ein Fenster, breiter als hoch, ganz in Rot: auf einer Hochformatseite
// bleibt oben und unten Papier frei.
std::unique_ptr<QWidget> RotesFenster() {
    auto w = std::make_unique<QWidget>();
    w->resize(400, 200);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    return w;
}

class ZaehlDialog : public DruckDialog {
public:
    explicit ZaehlDialog(QPrinter* antwort) : antwort_(antwort) {}
    QPrinter* waehle(QWidget*, const QString& d, const QString&) override {
        ++aufrufe;
        dokument = d;
        return antwort_;
    }
    int aufrufe = 0;
    QString dokument;

private:
    QPrinter* antwort_;
};

QByteArray Lies(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

TEST(Drucken, EineSeiteSeitenfuellendUndMittig) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pdf = ordner.filePath("fenster.pdf");
    auto fenster = RotesFenster();
    PdfDruckDialog dialog(pdf);
    const DruckErgebnis e = FensterDrucken(fenster.get(), dialog);
    ASSERT_TRUE(e.gedruckt()) << e.meldung.toStdString();

    const QByteArray inhalt = Lies(pdf);
    ASSERT_TRUE(inhalt.startsWith("%PDF-"));
    EXPECT_TRUE(inhalt.contains("/Count 1")) << "genau eine Seite";

    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm fehlt: Seitenbild nicht geprüft";
    QProcess p;
    p.start(pdftoppm, {"-r", "20", "-png", "-singlefile", pdf, ordner.filePath("seite")});
    ASSERT_TRUE(p.waitForFinished(20000));
    QImage seite(ordner.filePath("seite.png"));
    ASSERT_FALSE(seite.isNull());
    const int b = seite.width(), h = seite.height();
    ASSERT_GT(h, b) << "Hochformat";
    auto rot = [&](int x, int y) {
        const QColor c = seite.pixelColor(x, y);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    EXPECT_TRUE(rot(b / 2, h / 2)) << "Mitte";
    EXPECT_FALSE(rot(b / 2, h / 8)) << "oben frei";
    EXPECT_FALSE(rot(b / 2, h * 7 / 8)) << "unten frei";
    // Seitenfüllend in der Breite: das Bild reicht bis nahe an die Ränder.
    int links = 0;
    while (links < b && !rot(links, h / 2)) ++links;
    int rechts = b - 1;
    while (rechts > 0 && !rot(rechts, h / 2)) --rechts;
    EXPECT_LT(links, b / 8);
    EXPECT_GT(rechts, b * 7 / 8);
    EXPECT_NEAR(links, b - 1 - rechts, 2) << "waagerecht mittig";
    // Seitenverhältnis 2:1 erhalten
    int oben = 0;
    while (oben < h && !rot(b / 2, oben)) ++oben;
    int unten = h - 1;
    while (unten > 0 && !rot(b / 2, unten)) --unten;
    EXPECT_NEAR(double(rechts - links) / (unten - oben), 2.0, 0.1);
    EXPECT_NEAR(oben, h - 1 - unten, 2) << "senkrecht mittig";
}

// Wer den Dialog abbricht, bekommt keinen Ausdruck.
TEST(Drucken, AbbruchDruecktNichts) {
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("nie.pdf");
    auto fenster = RotesFenster();
    ZaehlDialog dialog(nullptr);
    const DruckErgebnis e = FensterDrucken(fenster.get(), dialog);
    EXPECT_EQ(dialog.aufrufe, 1);
    EXPECT_EQ(e.art, DruckErgebnis::Art::Abgebrochen);
    EXPECT_TRUE(e.meldung.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
}

// Die Druckdatei heißt nach dem Modell; was kein Dateiname sein kann, wird
// ersetzt, ohne brauchbaren Namen heißt sie wie bisher.
TEST(Drucken, DruckdateiHeisstNachDemModell) {
    const struct { const char* modell; const char* datei; } faelle[] = {
        {"Segler 4", "Segler 4.pdf"},
        {"MÜ 28", "MÜ 28.pdf"},
        {"  Thermik  ", "Thermik.pdf"},
        {"A/B", "A_B.pdf"},
        {"../../etc/x", "_.._etc_x.pdf"},
        {"..", "Schwerpunkt.pdf"},
        {".versteckt", "versteckt.pdf"},
        {"Ton\x07Null\x1b", "Ton_Null_.pdf"},
        {"", "Schwerpunkt.pdf"},
        {"   ", "Schwerpunkt.pdf"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Druckdateiname(QString::fromUtf8(f.modell)), QString::fromUtf8(f.datei)) << f.modell;
    EXPECT_EQ(Druckdateiname(QString(300, u'x')).size(), 104) << "höchstens 100 Zeichen und .pdf";
}

// Der Dialog erfährt das Dokument, der Drucker trägt es als Auftragsnamen.
TEST(Drucken, DokumentGehtAnDialogUndDrucker) {
    QTemporaryDir ordner;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath("x.pdf"));
    ZaehlDialog dialog(&drucker);
    auto fenster = RotesFenster();
    ASSERT_TRUE(FensterDrucken(fenster.get(), dialog, QStringLiteral("Segler 4")).gedruckt());
    EXPECT_EQ(dialog.dokument, "Segler 4");
    EXPECT_EQ(drucker.docName(), "Segler 4");
}

// Ohne Drucker schlägt der Dialog der Oberfläche die Datei nach dem Modell
// vor, beim nächsten Mal im selben Ordner nach dem nächsten Modell.
TEST(Drucken, SystemdialogSchlaegtDieDateiDesModellsVor) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "ein Drucker ist eingerichtet";
    SystemDruckDialog dialog;
    auto annehmen = [] {
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) d->accept();
        });
    };
    annehmen();
    QPrinter* drucker = dialog.waehle(nullptr, QStringLiteral("Segler 4"), QString());
    ASSERT_NE(drucker, nullptr);
    const QFileInfo erste(drucker->outputFileName());
    EXPECT_EQ(erste.fileName(), "Segler 4.pdf");
    EXPECT_EQ(drucker->docName(), "Segler 4");
    annehmen();
    drucker = dialog.waehle(nullptr, QStringLiteral("MÜ 28"), QString());
    ASSERT_NE(drucker, nullptr);
    EXPECT_EQ(QFileInfo(drucker->outputFileName()).fileName(), "MÜ 28.pdf");
    EXPECT_EQ(QFileInfo(drucker->outputFileName()).absolutePath(), erste.absolutePath());
}

// Ein Fehlschlag wird gemeldet und schreibt nichts; die Meldungen, der Name
// des Datenblatt-Auftrags und der Dateiname ohne Modellnamen folgen der
// Sprache, und nach Englisch ist wieder alles deutsch.
TEST(Drucken, FehlschlagUndNamenInJederSprache) {
    const struct Fall {
        Sprache sprache;
        const char* fehlgeschlagen;  // Anfang jeder Meldung eines Fehlschlags
        const char* keinBild;
        const char* dateiname;  // ohne Modellnamen
        const char* auftrag;    // des Datenblatts von "Segler 4 "
    } faelle[] = {
        {Sprache::Deutsch, "Der Druck ist fehlgeschlagen: ",
         "Der Druck ist fehlgeschlagen: Vom Fenster ließ sich kein Bild aufnehmen.", "Schwerpunkt.pdf",
         "Segler 4 Datenblatt"},
        {Sprache::Englisch, "Printing failed: ", "Printing failed: No image of the window could be taken.", "CG.pdf",
         "Segler 4 data sheet"},
        {Sprache::Deutsch, "Der Druck ist fehlgeschlagen: ",
         "Der Druck ist fehlgeschlagen: Vom Fenster ließ sich kein Bild aufnehmen.", "Schwerpunkt.pdf",
         "Segler 4 Datenblatt"},
    };
    auto fenster = RotesFenster();
    Datenblattinhalt blatt;
    blatt.modellname = QStringLiteral("Segler 4 ");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(KuerzelDer(f.sprache).toStdString());
        const InSprache sprache(f.sprache);
        QTemporaryDir ordner;
        PdfDruckDialog dialog(ordner.filePath("gibt-es-nicht/unterordner/fenster.pdf"));
        const DruckErgebnis e = FensterDrucken(fenster.get(), dialog);
        EXPECT_EQ(e.art, DruckErgebnis::Art::Fehlgeschlagen);
        EXPECT_TRUE(e.meldung.startsWith(QString::fromUtf8(f.fehlgeschlagen))) << e.meldung.toStdString();

        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath("leer.pdf"));
        const DruckErgebnis ohneBild = BildDrucken(QImage(), drucker);
        EXPECT_EQ(ohneBild.art, DruckErgebnis::Art::Fehlgeschlagen);
        EXPECT_EQ(ohneBild.meldung, QString::fromUtf8(f.keinBild));
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
        EXPECT_EQ(Druckdateiname(QString()), QString::fromUtf8(f.dateiname));
        ZaehlDialog abbruch(nullptr);
        EXPECT_EQ(DatenblattDrucken(blatt, abbruch, nullptr, QString()).art, DruckErgebnis::Art::Abgebrochen);
        EXPECT_EQ(abbruch.dokument, QString::fromUtf8(f.auftrag));
    }
}

// Druck in eine vorhandene PDF-Datei: gelingt er, ist sie ein neues PDF mit
// den alten Rechten; ist der Datenträger voll, meldet er den Grund, und die
// alte Datei bleibt ganz, wie sie war.
TEST(Drucken, InDateiGanzOderGarNicht) {
    auto fenster = RotesFenster();
    struct Fall { const char* name; rlim_t grenze; bool gelingt; } faelle[] = {
        {"Platz genug", RLIM_INFINITY, true},
        {"voll nach 1 KiB", 1024, false},
        {"ganz voll", 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("fenster.pdf");
        const Dateistand alt = AlteDateiAnlegen(pdf, "%PDF-1.4 gutes altes PDF");
        PdfDruckDialog dialog(pdf);
        DruckErgebnis e;
        {
            VollePlatte voll(f.grenze);
            e = FensterDrucken(fenster.get(), dialog);
        }
        const Dateistand jetzt = Dateistand::Von(pdf);
        EXPECT_EQ(DateienIn(ordner.path()), QStringList{"fenster.pdf"});
        if (f.gelingt) {
            EXPECT_TRUE(e.gedruckt()) << e.meldung.toStdString();
            EXPECT_TRUE(jetzt.inhalt.startsWith("%PDF-"));
            EXPECT_TRUE(jetzt.inhalt.contains("/Count 1"));
            EXPECT_EQ(jetzt.rechte, alt.rechte);
            continue;
        }
        EXPECT_EQ(e.art, DruckErgebnis::Art::Fehlgeschlagen);
        EXPECT_EQ(e.meldung, QStringLiteral("Der Druck ist fehlgeschlagen: Die Datei „%1“ kann nicht "
                                            "geschrieben werden: Die Datei ist zu groß.")
                                 .arg(pdf));
        EXPECT_EQ(jetzt, alt);
    }
}

// Die Schreibmarke des fokussierten Feldes erscheint nicht im Bild, ohne
// dass das Feld den Fokus verliert (das löste dessen Verlassen-Behandlung
// aus) und ohne dass sein Mauszeiger verloren geht.
TEST(Drucken, FensterbildOhneSchreibmarkeUndOhneFokuswechsel) {
    QWidget fenster;
    auto* layout = new QVBoxLayout(&fenster);
    auto* feld = new QLineEdit(QStringLiteral("123.5"));
    auto* anderes = new QLineEdit(QStringLiteral("8"));
    layout->addWidget(feld);
    layout->addWidget(anderes);
    feld->setCursor(Qt::ForbiddenCursor);
    fenster.show();
    fenster.activateWindow();
    QApplication::processEvents();
    const QImage ohneFokus = FensterBild(&fenster);

    feld->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(feld->hasFocus());
    feld->setCursorPosition(2);  // Marke mitten im Text
    int fokusWeg = 0;
    struct Zaehler : QObject {
        int* n;
        explicit Zaehler(int* z) : n(z) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusOut) ++*n;
            return false;
        }
    } zaehler(&fokusWeg);
    feld->installEventFilter(&zaehler);

    // Vorbedingung: ein schlichtes Bild zeigt die Marke.
    const QImage roh = fenster.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage bild = FensterBild(&fenster);
    EXPECT_NE(roh, ohneFokus.convertToFormat(QImage::Format_ARGB32_Premultiplied)) << "Marke im Rohbild";
    // Der Fokusrahmen darf bleiben; verglichen wird das Innere des Feldes.
    const QRect innen = feld->geometry().adjusted(4, 4, -4, -4);
    EXPECT_EQ(bild.copy(innen), ohneFokus.copy(innen));
    EXPECT_NE(roh.copy(innen), ohneFokus.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(innen));

    EXPECT_TRUE(feld->hasFocus());
    EXPECT_EQ(fokusWeg, 0);
    EXPECT_FALSE(feld->isReadOnly());
    EXPECT_EQ(feld->cursor().shape(), Qt::ForbiddenCursor);
}

}  // namespace
