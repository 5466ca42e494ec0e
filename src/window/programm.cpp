#include "window/programm.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "system/befehlszeile.h"
#include "system/sicherschreiben.h"
#include "window/hauptform.h"
#include "window/werkzeug.h"

namespace {

const Option kOptionen[] = {
    {"help", nullptr, "diese Hilfe zeigen", 'h'},
    {"version", nullptr, "die Version zeigen"},
};
constexpr std::size_t kHilfe = 0;

QString HilfeText()
{
    return QStringLiteral(
               "Aufruf: schwerpunkt [DATEI.GEO]\n"
               "\n"
               "Öffnet das Fenster „Schwerpunktsermittlung von Flugmodellen“; eine angegebene\n"
               "Geometriedatei wird geladen wie mit „Geometrie laden“. Rechnen ohne Fenster:\n"
               "schwerpunkt-cli --help.\n"
               "\n"
               "Optionen:\n")
        + OptionenHilfe(kOptionen)
        + QStringLiteral("\nDazu nimmt das Programm die üblichen Optionen von Qt an (etwa -platform);\n"
                         "nach „--“ ist jedes Argument ein Dateiname.\n");
}

int Melden(const QString& text)
{
    std::fprintf(stderr, "schwerpunkt: %s\nHilfe: schwerpunkt --help\n", text.toUtf8().constData());
    return 2;
}

int Ausgeben(const QString& text)
{
    const DateiErgebnis e = StandardausgabeSchreiben(text.toStdString());
    return e.ok ? 0 : Melden(QString::fromStdString(e.fehler));
}

// --- Ohne Bildschirm ------------------------------------------------------------
// Findet Qt keine Anzeige (kein DISPLAY, kein Plattformmodul), bricht es beim
// Anlegen der Anwendung mit einer englischen Meldung ab (qFatal, SIGABRT).
// Solange die Anwendung entsteht, hält das Programm Qts Meldungen zurück:
// kommt der Abbruch, sagt es auf Deutsch, was fehlt, und endet mit 2; sonst
// gibt es sie danach weiter.

struct Startmeldung {
    QtMsgType art;
    std::string kategorie;
    QString text;
};

std::vector<Startmeldung> startmeldungen;

void BeimAnlegen(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtFatalMsg) {
        std::fputs("schwerpunkt: Das Fenster braucht einen Bildschirm, aber es ist keiner erreichbar\n"
                   "(DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt, oder Qt kann die Anzeige nicht öffnen).\n"
                   "Ohne Bildschirm rechnet schwerpunkt-cli: schwerpunkt-cli --help\n",
                   stderr);
        std::fflush(stderr);
        // Sofort: die Anwendung ist halb angelegt, ihr Abbau könnte selbst abbrechen.
        std::_Exit(2);
    }
    startmeldungen.push_back({art, ort.category ? ort.category : "", text});
}

// Rand und Titelleiste des Fenstermanagers kennt das Fenster erst, wenn es
// auf dem Bildschirm steht: dann passt es sich noch einmal an, und danach
// läuft, was auf das fertige Fenster wartet.
class NachDemZeigen : public QObject {
public:
    NachDemZeigen(HauptForm& form, std::function<void(HauptForm&)> danach)
        : QObject(&form), form_(form), danach_(std::move(danach))
    {
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Expose && static_cast<QWindow*>(objekt)->isExposed()) {
            objekt->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                form_.anBildschirmAnpassen();
                if (danach_)
                    danach_(form_);
            });
        }
        return false;
    }

private:
    HauptForm& form_;
    std::function<void(HauptForm&)> danach_;
};

}  // namespace

int Fensterprogramm(int argc, char* argv[], const std::function<void(HauptForm&)>& gestartet)
{
    // Hilfe und Version brauchen keinen Bildschirm: vor QApplication, die
    // ihre eigenen Optionen erst beim Anlegen entfernt.
    const Befehlszeile vorschau =
        BefehlszeileLesen(ArgumenteAusBytes(argc, argv), kOptionen, FremdeOptionen::Uebergehen);
    if (!vorschau.optionen.empty())
        return Ausgeben(vorschau.optionen.front().index == kHilfe ? HilfeText() : VersionText("schwerpunkt"));

    // Qt sieht nur, was vor "--" steht: eine Datei "-reverse" danach ist
    // eine Datei und keine Option von Qt.
    const int vorDemEnde = ArgumenteVorDemEnde(argc, argv);
    int qtArgc = vorDemEnde;  // Qt zählt herunter, was es nimmt
    std::vector<char*> qtArgv(argv, argv + qtArgc);
    qtArgv.push_back(nullptr);

    const QtMessageHandler vorher = qInstallMessageHandler(BeimAnlegen);
    QApplication anwendung(qtArgc, qtArgv.data());
    qInstallMessageHandler(vorher);
    for (const Startmeldung& m : startmeldungen)
        vorher(m.art, QMessageLogContext(nullptr, 0, nullptr, m.kategorie.c_str()), m.text);
    startmeldungen.clear();

    // Was Qt nicht genommen hat, dann "--" und alles danach; eine Datei nach
    // den Bytes ihres Namens.
    const QStringList argumente =
        ArgumenteAusBytes(qtArgc, qtArgv.data()) + ArgumenteAusBytes(argc - vorDemEnde + 1, argv + vorDemEnde - 1);
    const Befehlszeile zeile = BefehlszeileLesen(argumente, kOptionen);
    if (!zeile.fehler.isEmpty())
        return Melden(zeile.fehler);

    // Verbindet das Fenster mit seinem Menüeintrag (schwerpunkt.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("schwerpunkt"));
    werkzeug::SchriftenEinrichten();
    HauptForm form;
    // Ein Bildschirm, der das Fenster nicht fasst (klein oder stark
    // skaliert), bekommt es verkleinert statt abgeschnitten.
    form.anBildschirmAnpassen();
    form.winId();  // legt das QWindow an, damit der Filter schon das erste Zeigen sieht
    if (QWindow* fenster = form.windowHandle())
        fenster->installEventFilter(new NachDemZeigen(form, gestartet));
    form.show();
    // Das Programm spricht Deutsch, auch in Qts eigenen Dialogen (Datei,
    // Drucken, Meldungen). Symbol und Übersetzung kommen nach dem ersten
    // Bild, damit der Start nicht auf sie wartet.
    QTranslator qtDeutsch;
    QTimer::singleShot(0, &form, [&form, &qtDeutsch] {
        if (qtDeutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtDeutsch);
        const QIcon symbol = QIcon::fromTheme(QStringLiteral("schwerpunkt"));
        if (!symbol.isNull())
            form.setWindowIcon(symbol);
    });
    // Eine Geometriedatei als Argument (so übergibt sie ein Dateimanager):
    // geladen wie mit "Geometrie laden", sobald das Fenster steht.
    const QStringList dateien = zeile.dateien;
    if (!dateien.isEmpty())
        QTimer::singleShot(0, &form, [&form, dateien] { form.StartArgumente(dateien); });
    return anwendung.exec();
}
