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

// Zeichnen braucht Qt Gui, aber keinen Bildschirm: immer offscreen. Eine
// andere Plattform aus der Umgebung (QT_QPA_PLATFORM=xcb ohne DISPLAY)
// bräche das Programm mit einer englischen Meldung ab. Qt bekommt auch nicht
// die Argumente des Aufrufs: ein Dateiname wie "-platform" nach "--" wäre
// sonst eine Option von Qt.
void Anwendung()
{
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "schwerpunkt-cli";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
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
    const QString& pfad, const Modell& nachLaden, const Modell& nachRechnung,
    const BildAuftrag& auftrag, std::string& fehler)
{
    Anwendung();
    // Die Zeichnung liest die Eingabefelder, und die zeigen die Werte nach
    // dem Laden; die Rechnung ändert danach nur das Modell.
    const GrundrissTexte felder = GrundrissTexteAusModell(nachLaden);
    const DateiErgebnis e = BildSchreiben(pfad, nachRechnung, felder, auftrag);
    fehler = e.fehler;
    return e.ok;
}

extern "C" __attribute__((visibility("default"))) bool schwerpunkt_datenblatt_schreiben(
    const QString& pfad, const Datenblattinhalt& inhalt, std::string& fehler)
{
    Anwendung();
    const DateiErgebnis e = DatenblattSchreiben(pfad, inhalt);
    fehler = e.fehler;
    return e.ok;
}

// Die Texte des Moduls gehen alle über Uebersetzt und SprachText, die keine
// Anwendung brauchen; so kostet Deutsch hier nichts.
extern "C" __attribute__((visibility("default"))) void schwerpunkt_bild_sprache(Sprache sprache)
{
    SpracheEinrichten(sprache);
}
