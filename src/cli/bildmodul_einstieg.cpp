// Der Einstieg des nachgeladenen Bildmoduls.
#include <QGuiApplication>

#include "cli/bild.h"
#include "cli/bildmodul.h"
#include "graphics/datenblatt.h"
#include "graphics/grundriss.h"

namespace {

// Lebt vom ersten Bild bis schwerpunkt_bild_ende; nicht als statisches
// Objekt, dessen Abbau erst nach dem Ende von Qt liefe.
QGuiApplication* anwendung = nullptr;

// Ohne XDG_RUNTIME_DIR warnt Qt beim Anlegen der Anwendung, obwohl ein Bild
// keinen Laufzeitordner braucht; ein gelungener Lauf schreibt nichts auf die
// Fehlerausgabe. Alles andere geht weiter an den vorigen Empfänger.
QtMessageHandler voriger = nullptr;

void OhneLaufzeitordnerWarnung(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    voriger(art, ort, text);
}

// Zeichnen braucht Qt Gui, aber keinen Bildschirm.
void Anwendung(int& argc, char** argv)
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    voriger = qInstallMessageHandler(OhneLaufzeitordnerWarnung);
    anwendung = new QGuiApplication(argc, argv);
    qInstallMessageHandler(voriger);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void schwerpunkt_bild_ende()
{
    delete anwendung;
    anwendung = nullptr;
}

extern "C" __attribute__((visibility("default"))) bool schwerpunkt_bild_schreiben(
    int& argc, char** argv, const QString& pfad, const Modell& nachLaden, const Modell& nachRechnung,
    const BildAuftrag& auftrag, std::string& fehler)
{
    Anwendung(argc, argv);
    // Die Zeichnung liest die Eingabefelder, und die zeigen die Werte nach
    // dem Laden; die Rechnung ändert danach nur das Modell.
    const GrundrissTexte felder = GrundrissTexteAusModell(nachLaden);
    const DateiErgebnis e = BildSchreiben(pfad, nachRechnung, felder, auftrag);
    fehler = e.fehler;
    return e.ok;
}

extern "C" __attribute__((visibility("default"))) bool schwerpunkt_datenblatt_schreiben(
    int& argc, char** argv, const QString& pfad, const Datenblattinhalt& inhalt, std::string& fehler)
{
    Anwendung(argc, argv);
    const DateiErgebnis e = DatenblattSchreiben(pfad, inhalt);
    fehler = e.fehler;
    return e.ok;
}
