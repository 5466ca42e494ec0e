/*
 * Keeps the one measuring system shared by the window and stores language, measuring system and
 * window size as text in QSettings. Changing the system through the singleton emits a signal but
 * saves nothing; saving is a separate call. Reading fetches the text through Gemerkt and then
 * turns it back into a value.
 */
#include "window/anzeigewahl.h"

#include <QString>

#include <iterator>

namespace {

const QString kSprache = QStringLiteral("Ansicht/sprache");
const QString kEinheiten = QStringLiteral("Ansicht/einheiten");
const QString kGroesse = QStringLiteral("Ansicht/groesse");

QString Gemerkt(const QString& schluessel)
{
    return Programmeinstellungen().value(schluessel).toString();
}

}  // namespace

Anzeigewahl& Anzeigewahl::instanz()
{
    static Anzeigewahl wahl;
    return wahl;
}

void Anzeigewahl::setzeMasssystem(Masssystem system)
{
    if (system == masssystem_)
        return;
    // Set before the signal, since ErgebnisPanel reads masssystem() back instead of using the
    // argument.
    masssystem_ = system;
    Q_EMIT masssystemGeaendert(system);
}

QSettings Programmeinstellungen()
{
    return QSettings(QStringLiteral("schwerpunkt"), QStringLiteral("schwerpunkt"));
}

std::optional<Sprache> GemerkteSprache()
{
    return SpracheAusKuerzel(Gemerkt(kSprache));
}

void SpracheMerken(Sprache sprache)
{
    Programmeinstellungen().setValue(kSprache, KuerzelDer(sprache));
}

std::optional<Masssystem> GemerktesMasssystem()
{
    return MasssystemAusSchluessel(Gemerkt(kEinheiten).toStdString());
}

void MasssystemMerken(Masssystem system)
{
    Programmeinstellungen().setValue(kEinheiten, QString::fromLatin1(DatenDes(system).schluessel));
}

std::optional<int> GemerkteGroesse()
{
    const QString wert = Gemerkt(kGroesse);
    // The stored text is compared, not an index: "150" gives 2, and an empty or unknown text
    // matches nothing.
    for (int i = 0; i < static_cast<int>(std::size(kFenstergroessen)); ++i)
        if (wert == QLatin1String(kFenstergroessen[i].schluessel))
            return i;
    return std::nullopt;
}

void GroesseMerken(int index)
{
    // Any other index writes nothing, so the earlier choice stays.
    if (index >= 0 && index < static_cast<int>(std::size(kFenstergroessen)))
        Programmeinstellungen().setValue(kGroesse, QString::fromLatin1(kFenstergroessen[index].schluessel));
}
