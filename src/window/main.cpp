#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <cstdio>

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
        + QStringLiteral("\nDazu nimmt das Programm die üblichen Optionen von Qt an (etwa -platform).\n");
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

}  // namespace

int main(int argc, char* argv[])
{
    // Eine Grenze der Dateigröße (ulimit -f) lässt das Speichern mit Meldung
    // scheitern, statt das Programm samt ungespeicherter Eingaben zu beenden.
    std::signal(SIGXFSZ, SIG_IGN);
    // Hilfe und Version brauchen keinen Bildschirm: vor QApplication, die
    // ihre eigenen Optionen erst beim Anlegen entfernt.
    const Befehlszeile vorschau =
        BefehlszeileLesen(ArgumenteAusBytes(argc, argv), kOptionen, FremdeOptionen::Uebergehen);
    if (!vorschau.optionen.empty())
        return Ausgeben(vorschau.optionen.front().index == kHilfe ? HilfeText() : VersionText("schwerpunkt"));

    QApplication anwendung(argc, argv);
    // Was Qt nicht genommen hat; eine Datei nach den Bytes ihres Namens.
    const Befehlszeile zeile = BefehlszeileLesen(ArgumenteAusBytes(argc, argv), kOptionen);
    if (!zeile.fehler.isEmpty())
        return Melden(zeile.fehler);

    // Verbindet das Fenster mit seinem Menüeintrag (schwerpunkt.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("schwerpunkt"));
    werkzeug::SchriftenEinrichten();
    HauptForm form;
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
    const QStringList argumente = zeile.dateien;
    if (!argumente.isEmpty())
        QTimer::singleShot(0, &form, [&form, argumente] { form.StartArgumente(argumente); });
    return anwendung.exec();
}
