#include "window/werkzeug/schriften.h"

#include <algorithm>
#include <cmath>

#include "window/werkzeug/einheiten.h"

namespace werkzeug {

void SchriftenEinrichten()
{
    // Liberation Sans hat die Laufweiten von Arial und passt in die Felder wie
    // die Originalschrift; auch für Verdana, deren "OK" so in den Knopf passt.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("Liberation Sans"));
}

QFont Schrift(const QString& familie, double punkt, bool fett, bool unterstrichen)
{
    // Gleich den Ersatz nennen: das erspart Qt beim Start die teure Suche nach
    // Ausweichschriften für einen Namen, den der Desktop nicht kennt. So
    // sieht das Fenster auch überall gleich aus.
    QFont f(QFont::substitute(familie));
    f.setPixelSize(static_cast<int>(std::lround(punkt * 96.0 / 72.0)));
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

QFont Fensterschrift()
{
    return Schrift(QStringLiteral("MS Sans Serif"), 8.25, true);
}

QFont Skaliert(const QFont& entwurf)
{
    if (Massstab() == 1.0 || entwurf.pixelSize() <= 0)
        return entwurf;
    // Abgerundet: eine Schrift, die im Maßstab größer gerät als ihre Felder,
    // liefe über deren Rand.
    QFont f(entwurf);
    f.setPixelSize(std::max(1, static_cast<int>(std::floor(entwurf.pixelSize() * Massstab() + 1e-9))));
    return f;
}

}  // namespace werkzeug
