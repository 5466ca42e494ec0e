/*
 * Chooses between German and English and switches the translations to match. SpracheDerUmgebung
 * picks the deciding variable and leaves its reading to SpracheDesWerts. SpracheEinrichten stores
 * the choice in aktuell, which AktuelleSprache and SprachText read; until it is called, German
 * applies. The translators load on first use and live until the program ends, so Qt may keep
 * pointers to them.
 */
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
    // A failed load leaves the translator empty; translate then returns an empty string, and
    // SprachText falls back to the German source.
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
    // Without a translation ergebnis stays untouched.
    if (uebersetzt.isEmpty())
        return false;
    ergebnis = uebersetzt.toStdString();
    return true;
}

}  // namespace

Sprache SpracheDesWerts(const QString& wert)
{
    const QStringList eintraege = wert.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (QString eintrag : eintraege) {
        // Each pass keeps what stands before the separator: "de_AT.UTF-8" becomes "de" and
        // "C.UTF-8" becomes "C". In "fr:de" the first entry matches nothing, so the second
        // decides.
        for (const QChar ende : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('-')})
            eintrag = eintrag.section(ende, 0, 0);
        if (eintrag == QLatin1String("C") || eintrag == QLatin1String("POSIX")
            || eintrag.compare(QLatin1String("de"), Qt::CaseInsensitive) == 0)
            return Sprache::Deutsch;
        if (eintrag.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0)
            return Sprache::Englisch;
    }
    // Nur andere Sprachen: Englisch; gar keine: die Sprache der Quelltexte.
    return eintraege.isEmpty() ? Sprache::Deutsch : Sprache::Englisch;
}

Sprache SpracheDerUmgebung()
{
    QString ort;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (ort = qEnvironmentVariable(name); !ort.isEmpty())
            break;
    // Wie gettext: LANGUAGE gilt nicht, wenn die Meldungen der schlichten
    // C-Umgebung folgen ("C.UTF-8" ist keine solche).
    const QString liste = qEnvironmentVariable("LANGUAGE");
    // With LANGUAGE=en, "C.UTF-8" gives English, but a plain "C" gives German. If all three
    // variables are empty, LANGUAGE still counts.
    if (!liste.isEmpty() && ort != QLatin1String("C") && ort != QLatin1String("POSIX"))
        return SpracheDesWerts(liste);
    return SpracheDesWerts(ort);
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
    // Set before the translators change, so that code reacting to LanguageChange already sees the
    // new language. Without an application the function ends after this; it must be called again
    // once one exists if tr() is to follow.
    aktuell = sprache;
    if (!QCoreApplication::instance())
        return;
    // Erst entfernen, dann einsetzen: jeder Wechsel schickt LanguageChange.
    QCoreApplication::removeTranslator(&Englisch());
    // Both are removed whichever was active, so a repeated call installs none twice.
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
