// Zeigt das Hauptfenster in einem Anzeigezustand, zum Ansehen und für
// Bildschirmfotos:  fensterbilder ZUSTAND [BILD.png]
// ZUSTAND: einfuehrung, zeichnung, ergebnis, info, infoueberzeichnung,
// beenden (eine geänderte Geometrie, dann "&Beenden" mit seiner Rückfrage),
// oder ablauf=DATEI.GEO[,rechnen][,grafik][,gesamt][,ersatz][,kenngroessen]
// [,wirbelgitter][,kenngroessendialog][,stab=PROZENT][,einheiten=mm-p|mm-g|in-oz][,befehl=NAME]
// [,wiegen=X:MASSE;X:MASSE[;trimm=X][;akku=MASSE]]: die Datei laden wie
// "Geometrie laden" und dann die Schritte wie ein Benutzer; kenngroessen
// hakt den Schalter "Kenngrößen" an; wirbelgitter und kenngroessendialog
// öffnen ihren Dialog, sobald das Fenster steht, stab setzt das
// gewünschte Stabilitätsmaß, einheiten wählt "Ansicht → Einheiten", befehl
// löst einen Menüpunkt aus (befehl=MInfo), wiegen öffnet "Schwerpunkt wiegen und trimmen
// ..." und setzt die Texte der Felder (auch solche, die sich nicht tippen
// lassen, etwa "abc").
// Zuletzt, wenn das Fenster steht, auch kurzhilfe=NAME (die Kurzhilfe eines
// Feldes oder einer Beschriftung) oder menue=NAME ("DateiTeil"). Beide sind
// eigene Fenster: nur ein Bildschirmfoto (tools/bildschirmfoto.sh) zeigt sie.
// Mit BILD.png wird das Fenster (oder der offene Dialog) nach dem ersten
// Zeichnen gespeichert und das Programm endet; sonst bleibt es offen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "system/sprache.h"
#include "window/hauptform.h"
#include "window/kenngroessendialog.h"
#include "window/werkzeug.h"
#include "window/wirbelgitterdialog.h"

namespace {

template <class T>
T* Element(HauptForm& f, const char* name)
{
    return f.steuerelement<T>(QString::fromLatin1(name));
}

void Klick(HauptForm& f, const char* name)
{
    Element<QAbstractButton>(f, name)->click();
}

void Befehl(HauptForm& f, const char* name)
{
    f.findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

// Fokuswechsel brauchen ein aktives Fenster; unter Xvfb ohne
// Fenstermanager wird es das erst auf Wunsch.
void Aktivieren(HauptForm& f)
{
    f.show();
    f.activateWindow();
    QElapsedTimer uhr;
    uhr.start();
    while (!f.isActiveWindow() && uhr.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Wie getippt und verlassen: der Fokus kommt und geht.
void Tippe(HauptForm& f, const char* name, const char* text)
{
    auto* feld = Element<werkzeug::TextBox>(f, name);
    feld->setFocus(Qt::MouseFocusReason);
    feld->setText(QString::fromLatin1(text));
    Element<QWidget>(f, "Text_Modell")->setFocus(Qt::MouseFocusReason);
}

// Die Einführung bestätigt und gelöscht, dann eine Neueingabe.
void Eingabe(HauptForm& f)
{
    Klick(f, "cmdAbout");
    Befehl(f, "MCls");
    Befehl(f, "MGeoEditor");
}

// Rechteckflügel 2000 x 200 mit Einfachtrapez-Leitwerk 500, 120 / 80.
void Beispiel(HauptForm& f)
{
    Klick(f, "Trap(0)");
    Klick(f, "HTrap(1)");
    Tippe(f, "Text_B", "2000");
    Tippe(f, "Text_t(0)", "200");
    Tippe(f, "Text_BH", "500");
    Tippe(f, "Text_tH(0)", "120");
    Tippe(f, "Text_tH(1)", "80");
    Tippe(f, "Text_xH(1)", "30");
    Tippe(f, "Text_RH", "800");
    Tippe(f, "Text_Gew", "1500");
    Tippe(f, "Text_Stabopt", "10");
}

void Wiegen(HauptForm& f, const QStringList& angaben)
{
    Befehl(f, "MWaage");
    int auflage = 0;
    for (const QString& angabe : angaben) {
        const QStringList teile = angabe.split(':');
        if (angabe.startsWith("akku=")) {
            f.findChild<QLineEdit*>("Waage_Akku")->setText(angabe.mid(5));
        } else if (angabe.startsWith("trimm=")) {
            f.findChild<QLineEdit*>("Waage_Trimm")->setText(angabe.mid(6));
        } else if (teile.size() == 2) {
            f.findChild<QLineEdit*>(QStringLiteral("Waage_x(%1)").arg(auflage))->setText(teile[0]);
            f.findChild<QLineEdit*>(QStringLiteral("Waage_m(%1)").arg(auflage))->setText(teile[1]);
            ++auflage;
        }
    }
}

// Die Kurzhilfe, wie sie erscheint, wenn der Mauszeiger auf NAME ruht.
void KurzhilfeZeigen(HauptForm& f, const QString& name)
{
    if (QWidget* w = f.steuerelement(name)) {
        QToolTip::showText(w->mapToGlobal(w->rect().center()), w->toolTip(), w);
    } else if (auto* b = f.element<werkzeug::Beschriftung>(name)) {
        QWidget* traeger = &b->traeger();
        QToolTip::showText(traeger->mapToGlobal(b->geometry().center()), b->kurzhilfe(), traeger);
    }
}

void MenueZeigen(HauptForm& f, const QString& name)
{
    if (auto* m = f.findChild<QMenu*>(name))
        f.menuBar()->setActiveAction(m->menuAction());
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Die Sprache nach der Umgebung, wie das Programm ohne --sprache und
    // ohne gemerkte Wahl: LANGUAGE=en für die englischen Bilder.
    SpracheEinrichten(SpracheDerUmgebung());
    werkzeug::SchriftenEinrichten();
    if (argc < 2) {
        std::fprintf(stderr, "Aufruf: %s ZUSTAND [BILD.png]\n", argv[0]);
        return 2;
    }
    const char* zustand = argv[1];
    HauptForm f;
    std::vector<std::function<void()>> danach;
    bool wirbelgitter = false;
    bool kenngroessen = false;
    if (!std::strcmp(zustand, "zeichnung")) {
        Eingabe(f);
    } else if (!std::strcmp(zustand, "ergebnis")) {
        Aktivieren(f);
        Eingabe(f);
        Beispiel(f);
        Klick(f, "Bef_Berechnung");
    } else if (!std::strcmp(zustand, "info")) {
        Klick(f, "cmdAbout");
        Befehl(f, "MInfo");
    } else if (!std::strcmp(zustand, "infoueberzeichnung")) {
        // Neueingabe bei offenem Infofeld: der Text geht, "OK" bleibt über der Zeichnung.
        Befehl(f, "MInfo");
        Befehl(f, "MGeoEditor");
    } else if (!std::strcmp(zustand, "beenden")) {
        Aktivieren(f);
        Eingabe(f);
        Beispiel(f);
        QTimer::singleShot(300, &f, [&f] { Befehl(f, "MEnde"); });
    } else if (!std::strncmp(zustand, "ablauf=", 7)) {
        const QStringList schritte = QString::fromLocal8Bit(zustand + 7).split(',');
        Klick(f, "cmdAbout");
        if (!f.GeometrieOeffnen(schritte.value(0)))
            return 1;
        for (const QString& schritt : schritte.mid(1)) {
            if (schritt == "rechnen")
                Klick(f, "Bef_Berechnung");
            else if (schritt == "grafik")
                Klick(f, "ChkGrafik");
            else if (schritt == "gesamt")
                Klick(f, "ChkGesAns");
            else if (schritt == "ersatz")
                Klick(f, "chkErsatz");
            else if (schritt == "kenngroessen")
                Klick(f, "chkKenngroessen");
            else if (schritt == "kenngroessendialog")
                kenngroessen = true;
            else if (schritt.startsWith("stab="))
                Tippe(f, "Text_Stabopt", schritt.mid(5).toLatin1().constData());
            else if (schritt.startsWith("wiegen="))
                Wiegen(f, schritt.mid(7).split(';'));
            else if (schritt == "wirbelgitter")
                wirbelgitter = true;
            else if (schritt.startsWith("einheiten="))
                Befehl(f, ("MEinheiten_" + schritt.mid(10)).toLatin1().constData());
            else if (schritt.startsWith("befehl="))
                Befehl(f, schritt.mid(7).toLatin1().constData());
            else if (schritt.startsWith("kurzhilfe="))
                danach.push_back([&f, n = schritt.mid(10)] { KurzhilfeZeigen(f, n); });
            else if (schritt.startsWith("menue="))
                danach.push_back([&f, n = schritt.mid(6)] { MenueZeigen(f, n); });
        }
    } else if (std::strcmp(zustand, "einfuehrung") != 0) {
        std::fprintf(stderr, "unbekannter Zustand: %s\n", zustand);
        return 2;
    }
    f.show();
    if (wirbelgitter)
        Befehl(f, "MWirbelgitter");
    if (kenngroessen)
        Befehl(f, "MKenngroessen");
    for (const auto& schritt : danach)
        QTimer::singleShot(300, &f, schritt);
    if (argc >= 3) {
        const QString datei = QString::fromLocal8Bit(argv[2]);
        QTimer::singleShot(200, [&f, &app, datei, wirbelgitter, kenngroessen] {
            QWidget* ziel = &f;
            QWidget* waage = f.findChild<QWidget*>(QStringLiteral("WaageDialog"));
            if (kenngroessen)
                ziel = f.findChild<KenngroessenDialog*>();
            else if (wirbelgitter)
                ziel = f.findChild<WirbelgitterDialog*>();
            else if (waage && waage->isVisible())
                ziel = waage;
            ziel->grab().save(datei);
            app.quit();
        });
    }
    return app.exec();
}
