// Kein Test: zeigt das Fenster mit einer geladenen Geometrie und den
// gewählten Formen, zum Ansehen und für Bildschirmfotos
// (tools/bildschirmfoto.sh):
//   eingabebilder DATEI.GEO FLÜGELFORM LEITWERKSFORM [de|en [mm-p|mm-g|in-oz]]
#include <QAbstractButton>
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "system/sprache.h"
#include "window/anzeigewahl.h"
#include "window/hauptform.h"
#include "window/werkzeug.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    werkzeug::SchriftenEinrichten();
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "Aufruf: %s DATEI.GEO FLÜGELFORM(0-3) LEITWERKSFORM(0-2) [de|en [mm-p|mm-g|in-oz]]\n",
                     argv[0]);
        return 2;
    }
    if (argc >= 5) {
        const auto sprache = SpracheAusKuerzel(QString::fromLatin1(argv[4]));
        if (!sprache)
            return 2;
        SpracheEinrichten(*sprache);
    }
    if (argc == 6) {
        const auto system = MasssystemAusSchluessel(argv[5]);
        if (!system)
            return 2;
        Anzeigewahl::instanz().setzeMasssystem(*system);
    }
    HauptForm f;
    f.show();
    if (!f.GeometrieOeffnen(QString::fromLocal8Bit(argv[1])))
        return 1;
    f.steuerelement<QAbstractButton>(QStringLiteral("cmdAbout"))->click();
    f.steuerelement<QAbstractButton>(QStringLiteral("Trap(%1)").arg(std::atoi(argv[2])))->click();
    f.steuerelement<QAbstractButton>(QStringLiteral("HTrap(%1)").arg(std::atoi(argv[3])))->click();
    return app.exec();
}
