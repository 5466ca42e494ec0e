// Menü "&Hilfe  ": Bedienungsanleitung, Programminformation und die Sprache.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>

#include "window/anzeigewahl.h"
#include "window/hauptform.h"

namespace {

QString Anleitungstext()
{
    const QString trenner = QStringLiteral("\n\r\n\r");
    return HauptForm::tr("Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten "
                         "Punkt der Tragflügel- bzw. Höhenleitwerks-Geometrie")
        + trenner
        + HauptForm::tr("Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in "
                        "Spannweitenrichtung.")
        + trenner
        + HauptForm::tr("Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die "
                        "Grunddaten auf die eingelesenen Ausgangswerte zurückgesetzt.");
}

// Die Zeile der Info über die Einheiten, im Maßsystem der Anzeige; je
// System ein ganzer Satz.
QString Einheitenzeile(Masssystem system)
{
    switch (system) {
    case Masssystem::MmG:
        return HauptForm::tr("Längen in mm, Gewicht in g, Flächen in dm²");
    case Masssystem::InOz:
        return HauptForm::tr("Längen in Zoll (in), Gewicht in Unzen (oz), Flächen in in²");
    case Masssystem::MmP:
        break;
    }
    return HauptForm::tr("Längen in mm, Gewicht in p (Pond, Zahlenwert wie Gramm), Flächen in dm²");
}

}  // namespace

QString HauptForm::Infotext()
{
    // Titel, Herkunft des Verfahrens, Version, System, Bildschirm; dann fünf
    // Zeilen und eine letzte über Lizenz, Dokumentation und Bauweise. System
    // und Bildschirm: was das Fenster braucht; auf einem Schirm von 800 x 600
    // Punkten passt es sich verkleinert ein (ansicht.cpp). Ein Text, damit
    // eine Übersetzung ihre Zeilen selbst bricht; %1 Version, %2 Datum, %3
    // die Version von Qt, %4 die Einheiten der Anzeige.
    return tr("\n"
              "Schwerpunktsberechnung von Flugmodellen\n"
              "Verfahren: Ersatzrechtecke der Flächen mit Abwindfaktor\n"
              "\n"
              "Version %1 vom %2\n"
              "ab Linux mit Qt 6.4\n"
              "Bildschirmauflösung mind. 800 x 600 Punkte\n"
              "\n"
              "Freie Software unter der MIT-Lizenz\n"
              "Die Nutzung erfolgt ohne Gewähr.\n"
              "Dokumentation: man schwerpunkt, man schwerpunkt-cli\n"
              "%4\n"
              "\n"
              "Geometriedateien mit der Endung .GEO\n"
              "Oberfläche: Qt %3\n")
        .arg(QStringLiteral(SCHWERPUNKT_VERSION), QStringLiteral(SCHWERPUNKT_FREIGABE),
             QStringLiteral(QT_VERSION_STR), Einheitenzeile(Anzeigewahl::instanz().masssystem()));
}

void HauptForm::MAnleitung_Click()
{
    dialoge_->meldung(tr("Programm-Bedienung"), Anleitungstext());
}

void HauptForm::MInfo_Click()
{
    if (modell_.GeoVorhanden != 0)
        BildschirmLoeschen();
    infofeld_ = Infofeld::Info;
    infoTextSetzen();
    infoFeldPlatzieren();
    lblAbout_->show();
    cmdAbout_->show();
}

void HauptForm::spracheWaehlen(Sprache sprache)
{
    SpracheMerken(sprache);
    if (sprache != AktuelleSprache()) {
        SpracheEinrichten(sprache);
        // Qt stellt den Wechsel nur in die Warteschlange; so steht jeder
        // Text in der neuen Sprache, wenn die Wahl zurückkehrt.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    wahlenZeigen();
}
