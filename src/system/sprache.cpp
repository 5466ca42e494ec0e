#include "system/sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "model/uebersetzung.h"

namespace {

Sprache aktuell = Sprache::Deutsch;

QTranslator& Englisch()
{
    static QTranslator uebersetzer;
    static const bool geladen = uebersetzer.load(QStringLiteral(":/i18n/schwerpunkt_en.qm"));
    (void)geladen;
    return uebersetzer;
}

QTranslator& QtDeutsch()
{
    static QTranslator uebersetzer;
    static const bool geladen =
        uebersetzer.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    (void)geladen;
    return uebersetzer;
}

bool KernUebersetzen(const char* kontext, const char* text, std::string& ergebnis)
{
    const QString uebersetzt = Englisch().translate(kontext, text);
    if (uebersetzt.isEmpty())
        return false;
    ergebnis = uebersetzt.toStdString();
    return true;
}

}  // namespace

Sprache SpracheDesWerts(const QString& wert)
{
    QString erster = wert.section(QLatin1Char(':'), 0, 0);
    for (const QChar ende : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('-')})
        erster = erster.section(ende, 0, 0);
    if (erster.isEmpty() || erster == QLatin1String("C") || erster == QLatin1String("POSIX")
        || erster.compare(QLatin1String("de"), Qt::CaseInsensitive) == 0)
        return Sprache::Deutsch;
    return Sprache::Englisch;
}

Sprache SpracheDerUmgebung()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString wert = qEnvironmentVariable(name);
        if (!wert.isEmpty())
            return SpracheDesWerts(wert);
    }
    return Sprache::Deutsch;
}

std::optional<Sprache> SpracheAusKuerzel(const QString& kuerzel)
{
    if (kuerzel == QLatin1String("de"))
        return Sprache::Deutsch;
    if (kuerzel == QLatin1String("en"))
        return Sprache::Englisch;
    return std::nullopt;
}

QString KuerzelDer(Sprache sprache)
{
    return sprache == Sprache::Englisch ? QStringLiteral("en") : QStringLiteral("de");
}

void SpracheEinrichten(Sprache sprache)
{
    const bool englisch = sprache == Sprache::Englisch;
    UebersetzerSetzen(englisch ? KernUebersetzen : nullptr);
    aktuell = sprache;
    if (!QCoreApplication::instance())
        return;
    // Erst entfernen, dann einsetzen: jeder Wechsel schickt LanguageChange.
    QCoreApplication::removeTranslator(&Englisch());
    QCoreApplication::removeTranslator(&QtDeutsch());
    QCoreApplication::installTranslator(englisch ? &Englisch() : &QtDeutsch());
}

Sprache AktuelleSprache()
{
    return aktuell;
}

QString SprachText(const char* kontext, const char* text)
{
    if (aktuell == Sprache::Englisch) {
        const QString uebersetzt = Englisch().translate(kontext, text);
        if (!uebersetzt.isEmpty())
            return uebersetzt;
    }
    return QString::fromUtf8(text);
}
