// Menü "&Hilfe  ": Bedienungsanleitung und Programminformation.
#include "window/hauptform.h"

namespace {

QString Anleitungstext()
{
    const QString trenner = QStringLiteral("\n\r\n\r");
    return QStringLiteral("Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten "
                          "Punkt der Tragflügel- bzw. Höhenleitwerks-Geometrie")
        + trenner
        + QStringLiteral("Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in "
                         "Spannweitenrichtung.")
        + trenner
        + QStringLiteral("Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die "
                         "Grunddaten auf die eingelesenen Ausgangswerte zurückgesetzt.");
}

QString Infotext()
{
    const QString lf = QStringLiteral("\n");
    // Titel, Herkunft des Verfahrens, Version, System, Bildschirm; dann fünf
    // Zeilen und eine letzte über Lizenz, Dokumentation und Bauweise. System
    // und Bildschirm: was das Fenster braucht; auf einem Schirm von 800 x 600
    // Punkten passt es sich verkleinert ein (ansicht.cpp).
    const QString titel = QStringLiteral("Schwerpunktsberechnung von Flugmodellen");
    const QString verfahren = QStringLiteral("Verfahren: Ersatzrechtecke der Flächen mit Abwindfaktor");
    const QString version = QStringLiteral("Version %1 vom %2")
                                .arg(QStringLiteral(SCHWERPUNKT_VERSION),
                                     QStringLiteral(SCHWERPUNKT_FREIGABE));
    const QString system = QStringLiteral("ab Linux mit Qt 6.4");
    const QString schirm = QStringLiteral("Bildschirmauflösung mind. 800 x 600 Punkte");
    const QString zeile1 = QStringLiteral("Freie Software unter der MIT-Lizenz");
    const QString zeile2 = QStringLiteral("Die Nutzung erfolgt ohne Gewähr.");
    const QString zeile3 = QStringLiteral("Dokumentation: man schwerpunkt, man schwerpunkt-cli");
    const QString zeile4 =
        QStringLiteral("Längen in mm, Gewicht in p (Pond, Zahlenwert wie Gramm), Flächen in dm²");
    const QString zeile5 = QStringLiteral("Geometriedateien mit der Endung .GEO");
    const QString zeile6 = QStringLiteral("Oberfläche: Qt " QT_VERSION_STR);

    QString text = lf + titel + lf + verfahren + lf + lf + version + lf + system + lf;
    text += schirm + lf + lf + zeile1 + lf + zeile2 + lf + zeile3 + lf + zeile4 + lf + lf;
    text += zeile5 + lf + zeile6 + lf;
    return text;
}

}  // namespace

void HauptForm::MAnleitung_Click()
{
    dialoge_->meldung(QStringLiteral("Programm-Bedienung"), Anleitungstext());
}

void HauptForm::MInfo_Click()
{
    if (modell_.GeoVorhanden != 0)
        BildschirmLoeschen();
    lblAbout_->setText(Infotext());
    infoFeldPlatzieren();
    lblAbout_->show();
    cmdAbout_->show();
}
