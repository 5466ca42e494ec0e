// Für Tests englischer Meldungen: die Sprache für die Dauer eines Blocks und
// was an einer englischen Meldung noch deutsch wäre.
#pragma once

#include <string>
#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "system/sprache.h"

// Englisch, solange er lebt; danach wieder Deutsch, auch wenn ein ASSERT den
// Fall abbricht.
class AufEnglisch {
public:
    AufEnglisch() { SpracheEinrichten(Sprache::Englisch); }
    ~AufEnglisch() { SpracheEinrichten(Sprache::Deutsch); }
    AufEnglisch(const AufEnglisch&) = delete;
    AufEnglisch& operator=(const AufEnglisch&) = delete;
};

// Das Deutsche in text: Wörter der Meldungen von Dateizugriff, Befehlszeile
// und GEO-Datei (ganze Wörter, groß oder klein), Umlaute, ß, „ und ein
// ungefüllter Platzhalter, durch Kommas getrennt; leer, wenn nichts davon
// vorkommt. Was wörtlich dastehen darf (ein Pfad, ein Etikett des
// GEO-Formats), zählt nicht mit.
inline std::string DeutschesIn(QString text, const QStringList& woertlich = {})
{
    for (const QString& teil : woertlich)
        text.replace(teil, QStringLiteral(" "));
    static const std::vector<QRegularExpression> woerter = [] {
        const char* const liste[] = {
            "Spannweite", "Fläche", "Schwerpunkt", "Neutralpunkt", "Streckung", "Flügel", "Gewicht",
            "Datei", "Dateien", "Dateiname", "Ordner", "Pfad", "Pfades", "Datenträger", "Gerät", "Berechtigung",
            "Fehler", "Systemfehler", "Lesefehler", "Schreibfehler", "Zugriff", "Speicherplatz", "Ausgabe",
            "Standardausgabe", "Rechte", "Verbindung", "Ziel", "Namen", "Modellname", "Geometrie",
            "Geometriedatei", "Zeichen", "Zeilen", "Etikett", "Bilddatei", "Datenblatt", "Wert", "Unbekannte",
            "Unbekannter", "erhalten", "fehlt", "Lizenz", "nicht", "kein", "keine", "keinen", "ist", "der", "die",
            "das", "und", "oder", "zu", "nach", "mit", "bitte", "kann", "lässt", "sich", "werden", "geschrieben",
            "gelesen",
        };
        std::vector<QRegularExpression> muster;
        for (const char* wort : liste)
            muster.emplace_back(QStringLiteral("\\b%1\\b").arg(QString::fromUtf8(wort)),
                                QRegularExpression::CaseInsensitiveOption
                                    | QRegularExpression::UseUnicodePropertiesOption);
        return muster;
    }();
    QStringList gefunden;
    for (const QRegularExpression& wort : woerter)
        if (wort.match(text).hasMatch())
            gefunden << wort.pattern().mid(2, wort.pattern().size() - 4);
    for (const QChar z : QStringLiteral("äöüÄÖÜß„"))
        if (text.contains(z))
            gefunden << QString(z);
    if (text.contains(QRegularExpression(QStringLiteral("%[1-9]"))))
        gefunden << QStringLiteral("%n");
    return gefunden.join(QStringLiteral(", ")).toStdString();
}
