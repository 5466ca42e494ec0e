#include "window/programm.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "system/befehlszeile.h"
#include "system/sicherschreiben.h"
#include "system/sprache.h"
#include "window/anzeigewahl.h"
#include "window/hauptform.h"
#include "window/werkzeug.h"

namespace {

const Option kOptionen[] = {
    {"sprache", "de|en",
     QT_TRANSLATE_NOOP("Fensterprogramm", "Sprache des Fensters für diesen Aufruf: de Deutsch, en Englisch; sonst "
                                          "die zuletzt unter „Hilfe → Sprache“ gewählte, ohne Wahl nach LANGUAGE, "
                                          "LC_ALL, LC_MESSAGES und LANG")},
    {"language", "de|en", QT_TRANSLATE_NOOP("Fensterprogramm", "wie --sprache")},
    {"help", nullptr, QT_TRANSLATE_NOOP("Fensterprogramm", "diese Hilfe zeigen"), 'h'},
    {"version", nullptr, QT_TRANSLATE_NOOP("Fensterprogramm", "die Version zeigen")},
};
constexpr std::size_t kSprache = 0;
constexpr std::size_t kLanguage = 1;
constexpr std::size_t kHilfe = 2;
constexpr std::size_t kVersion = 3;

QString HilfeText()
{
    // Die Sätze der Optionen in der Sprache des Programms; die Tabelle
    // selbst bleibt, wie lupdate sie liest.
    std::vector<QByteArray> saetze;
    for (const Option& o : kOptionen)
        saetze.push_back(SprachText("Fensterprogramm", o.hilfe).toUtf8());
    std::vector<Option> optionen(std::begin(kOptionen), std::end(kOptionen));
    for (std::size_t i = 0; i < optionen.size(); ++i)
        optionen[i].hilfe = saetze[i].constData();
    return SprachText("Fensterprogramm",
                      "Aufruf: schwerpunkt [--sprache de|en] [DATEI.GEO]\n"
                      "\n"
                      "Öffnet das Fenster „Schwerpunktsermittlung von Flugmodellen“; eine angegebene\n"
                      "Geometriedatei wird geladen wie mit „Geometrie laden“. Rechnen ohne Fenster:\n"
                      "schwerpunkt-cli --help.\n"
                      "\n"
                      "Optionen:\n"
                      "%1"
                      "\nDazu nimmt das Programm die üblichen Optionen von Qt an (etwa -platform);\n"
                      "nach „--“ ist jedes Argument ein Dateiname.\n")
        .arg(OptionenHilfe(optionen));
}

int Melden(const QString& text)
{
    const QString meldung = SprachText("Fensterprogramm", "schwerpunkt: %1\nHilfe: schwerpunkt --help\n").arg(text);
    std::fputs(meldung.toUtf8().constData(), stderr);
    return 2;
}

int Ausgeben(const QString& text)
{
    const DateiErgebnis e = StandardausgabeSchreiben(text.toStdString());
    return e.ok ? 0 : Melden(QString::fromStdString(e.fehler));
}

// Die Sprache dieses Aufrufs: --sprache (die letzte gilt), sonst die im Menü
// gemerkte, sonst die der Umgebung. Ein unbekanntes Kürzel steht in fehler.
Sprache StartSprache(const Befehlszeile& zeile, QString* fehler = nullptr)
{
    std::optional<Sprache> gewaehlt;
    for (const GesetzteOption& o : zeile.optionen) {
        if (o.index != kSprache && o.index != kLanguage)
            continue;
        if (const std::optional<Sprache> s = SpracheAusKuerzel(o.wert))
            gewaehlt = s;
        else if (fehler && fehler->isEmpty())
            *fehler = SprachText("Fensterprogramm", "Unbekannte Sprache „%1“ (%2); möglich sind de und en.")
                          .arg(o.wert, OptionSchreibweise(kOptionen[o.index]));
    }
    if (gewaehlt)
        return *gewaehlt;
    if (const std::optional<Sprache> gemerkt = GemerkteSprache())
        return *gemerkt;
    return SpracheDerUmgebung();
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
        std::fputs(SprachText("Fensterprogramm",
                              "schwerpunkt: Das Fenster braucht einen Bildschirm, aber es ist keiner erreichbar\n"
                              "(DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt, oder Qt kann die Anzeige nicht "
                              "öffnen).\n"
                              "Ohne Bildschirm rechnet schwerpunkt-cli: schwerpunkt-cli --help\n")
                       .toUtf8()
                       .constData(),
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
                // Mit der gemerkten Größe; was der Schirm nicht fasst, wird kleiner.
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
    // ihre eigenen Optionen erst beim Anlegen entfernt. Die Sprache gilt
    // schon für sie und für die Meldungen beim Anlegen; ohne Anwendung
    // stellt SpracheEinrichten nur die Texte des Programms um.
    const Befehlszeile vorschau =
        BefehlszeileLesen(ArgumenteAusBytes(argc, argv), kOptionen, FremdeOptionen::Uebergehen);
    Sprache sprache = StartSprache(vorschau);
    SpracheEinrichten(sprache);
    for (const GesetzteOption& o : vorschau.optionen)
        if (o.index == kHilfe || o.index == kVersion)
            return Ausgeben(o.index == kHilfe ? HilfeText() : VersionText("schwerpunkt"));
    // Ein falsches Argument der eigenen Optionen ist auch ohne Bildschirm
    // falsch: gemeldet, bevor das Anlegen der Anwendung am Bildschirm scheitert.
    // Die Meldung erst jetzt, in der eben gewählten Sprache.
    if (!vorschau.fehler.isEmpty())
        return Melden(
            BefehlszeileLesen(ArgumenteAusBytes(argc, argv), kOptionen, FremdeOptionen::Uebergehen).fehler);
    if (QString fehler; StartSprache(vorschau, &fehler), !fehler.isEmpty())
        return Melden(fehler);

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
    QString sprachfehler;
    sprache = StartSprache(zeile, &sprachfehler);
    if (!sprachfehler.isEmpty())
        return Melden(sprachfehler);
    // Englisch vor dem ersten Widget, damit jedes gleich englisch entsteht.
    // Deutsch braucht nur Qts Übersetzung der eigenen Dialoge; sie kommt
    // nach dem ersten Bild, damit der Start nicht auf sie wartet.
    if (sprache == Sprache::Englisch)
        SpracheEinrichten(Sprache::Englisch);
    Anzeigewahl::instanz().setzeMasssystem(GemerktesMasssystem().value_or(kMasssysteme[0].art));

    // Verbindet das Fenster mit seinem Menüeintrag (schwerpunkt.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("schwerpunkt"));
    werkzeug::SchriftenEinrichten();
    HauptForm form;
    if (const std::optional<int> groesse = GemerkteGroesse())
        form.setzeGroesse(*groesse);
    // Ein Bildschirm, der das Fenster nicht fasst (klein oder stark
    // skaliert), bekommt es verkleinert statt abgeschnitten.
    form.anBildschirmAnpassen();
    form.winId();  // legt das QWindow an, damit der Filter schon das erste Zeigen sieht
    if (QWindow* fenster = form.windowHandle())
        fenster->installEventFilter(new NachDemZeigen(form, gestartet));
    form.show();
    // Symbol und Qts deutsche Übersetzung nach dem ersten Bild.
    QTimer::singleShot(0, &form, [&form] {
        if (AktuelleSprache() == Sprache::Deutsch)
            SpracheEinrichten(Sprache::Deutsch);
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
