// Für Tests der englischen Oberfläche: die Sprache für die Dauer eines
// Blocks, und was an deutschen Wörtern in einem Text übrig ist.
#pragma once

#include <cctype>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "model/uebersetzung.h"
#include "system/sprache.h"

// Wie "Hilfe → Sprache": die Anwendung stellt LanguageChange den Fenstern
// erst zu, wenn die Ereignisschleife wieder läuft; ein Test will die neuen
// Texte sofort sehen.
inline void SpracheWechseln(Sprache s)
{
    SpracheEinrichten(s);
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Die Sprache, solange er lebt; danach wieder Deutsch, wie jeder andere
// Fall es erwartet, auch wenn ein ASSERT den Fall abbricht.
class InSprache {
public:
    explicit InSprache(Sprache s) { SpracheWechseln(s); }
    ~InSprache() { SpracheWechseln(Sprache::Deutsch); }
    InSprache(const InSprache&) = delete;
    InSprache& operator=(const InSprache&) = delete;
};

// Englisch bis zum Ende des Blocks.
class AufEnglisch : public InSprache {
public:
    AufEnglisch() : InSprache(Sprache::Englisch) {}
};

// Was ein Bereich zu den Wörtern der Grundliste hinzunimmt.
struct Deutschliste {
    // Teile von Wörtern, genau so geschrieben, auch in Zusammensetzungen
    // ("Kenngr", "HLW"); Blanks gehören dazu (" der ").
    std::vector<std::string> teile;
    // Kleine Wörter, die nur als ganze zählen, groß oder klein ("ist", "mit").
    std::vector<std::string> woerter;
};

// Rechnung, Wirbelgitter, Kenngrößen und Glossar.
inline const Deutschliste kDeutschRechnung = {
    {"Wirbelgitter", "Leitwerk", "HLW", "Tiefe", "Ersatz", "Stabilität", "über", "unter", "hinten", "vorn",
     "Kenngr", "Vorderkante", "Rumpf", "Lage", " bis ", "ohne", "nicht", " der ", " die ", " das ", " und "},
    {}};

// Wägung und Trimmblei.
inline const Deutschliste kDeutschWaage = {
    {"Auflage", "Blei", "Akku", "Nase", "Rumpf", "Masse", "Stelle", "Lage", "gewünscht", "gewogen", "Gewogen",
     "Wägung", "Waage", "Trimm", "wahlweise", "Wirbelgitter", "Stabilit", "Schließen", "kein", "liegt", " oder ",
     " nicht", " vor ", " nach ", "hinter", "bitte", "Bitte", "Zahl", "muss", "darf", "Modell", "Gesamt",
     "Eingabe"},
    {}};

// Meldungen von Dateizugriff, Befehlszeile und GEO-Datei.
inline const Deutschliste kDeutschDateien = {
    {},
    {"Datei", "Dateien", "Dateiname", "Ordner", "Pfad", "Pfades", "Datenträger", "Gerät", "Berechtigung",
     "Fehler", "Systemfehler", "Lesefehler", "Schreibfehler", "Zugriff", "Speicherplatz", "Ausgabe",
     "Standardausgabe", "Rechte", "Verbindung", "Ziel", "Namen", "Modellname", "Geometrie", "Geometriedatei",
     "Zeichen", "Zeilen", "Etikett", "Bilddatei", "Datenblatt", "Wert", "Unbekannte", "Unbekannter", "erhalten",
     "fehlt", "Lizenz", "nicht", "kein", "keine", "keinen", "ist", "der", "die", "das", "und", "oder", "zu",
     "nach", "mit", "bitte", "kann", "lässt", "sich", "werden", "geschrieben", "gelesen"}};

// Das Deutsche in text, durch ", " getrennt; leer heißt englisch. Immer
// geprüft: die Wörter der Aufgabe (groß oder klein, auch in
// Zusammensetzungen), Umlaute, ß, „ und ein ungefüllter Platzhalter "%1" bis
// "%9"; dazu die Wörter des Bereichs. Was wörtlich dastehen darf (ein Pfad,
// ein Modellname wie "MÜ 28", ein Etikett des GEO-Formats), zählt nicht mit,
// die Namen der Programme auch nicht.
inline std::string DeutschesIn(QString text, const Deutschliste& bereich = {}, const QStringList& woertlich = {})
{
    for (const QString& teil : woertlich)
        text.replace(teil, QStringLiteral(" "));
    // Die Namen der Programme ("man schwerpunkt-cli") sind klein geschrieben
    // und keine Wörter; ein deutscher Text schriebe "Schwerpunkt".
    static const QRegularExpression kProgramme(QStringLiteral("\\bschwerpunkt(-cli)?\\b"));
    text.replace(kProgramme, QStringLiteral(" "));
    static const char* const kAufgabe[] = {"Spannweite", "Fläche",  "Schwerpunkt", "Neutralpunkt",
                                          "Streckung",  "Flügel", "Gewicht"};
    QStringList gefunden;
    for (const char* wort : kAufgabe)
        if (text.contains(QString::fromUtf8(wort), Qt::CaseInsensitive))
            gefunden << QString::fromUtf8(wort);
    for (const std::string& teil : bereich.teile)
        if (text.contains(QString::fromStdString(teil)))
            gefunden << QString::fromStdString(teil);
    for (const std::string& wort : bereich.woerter) {
        const QString muster = QRegularExpression::escape(QString::fromStdString(wort));
        const QRegularExpression ganz(QStringLiteral("\\b%1\\b").arg(muster),
                                      QRegularExpression::CaseInsensitiveOption
                                          | QRegularExpression::UseUnicodePropertiesOption);
        if (ganz.match(text).hasMatch())
            gefunden << QString::fromStdString(wort);
    }
    for (const QChar z : QStringLiteral("äöüÄÖÜß„"))
        if (text.contains(z))
            gefunden << QString(z);
    for (char n = '1'; n <= '9'; ++n)
        if (const QString platzhalter = QStringLiteral("%") + QLatin1Char(n); text.contains(platzhalter))
            gefunden << platzhalter;
    return gefunden.join(QStringLiteral(", ")).toStdString();
}

inline std::string DeutschesIn(const std::string& text, const Deutschliste& bereich = {},
                               const QStringList& woertlich = {})
{
    return DeutschesIn(QString::fromStdString(text), bereich, woertlich);
}

inline std::string DeutschesIn(const char* text, const Deutschliste& bereich = {}, const QStringList& woertlich = {})
{
    return DeutschesIn(QString::fromUtf8(text), bereich, woertlich);
}

// Die deutschen Kürzel der Oberfläche, die einem englischen Leser nichts
// sagen (ohne std::regex, das GCC 12 unter den Sanitizern falsch warnen lässt).
// Die Kürzel tE, TF, HLW und VK, die in text als eigenes Wort stehen.
inline std::vector<std::string> DeutscheKuerzelIn(const std::string& text)
{
    const auto wortzeichen = [&](std::size_t i) {
        return i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
    };
    std::vector<std::string> gefunden;
    for (const char* k : {"tE", "TF", "HLW", "VK"}) {
        const std::string kuerzel = k;
        for (auto i = text.find(kuerzel); i != std::string::npos; i = text.find(kuerzel, i + 1))
            if ((i == 0 || !wortzeichen(i - 1)) && !wortzeichen(i + kuerzel.size())) {
                gefunden.push_back(kuerzel);
                break;
            }
    }
    return gefunden;
}

