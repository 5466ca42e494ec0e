#include "bildmodul.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "system/dateiergebnis.h"
#include "system/sprache.h"

bool BildformatBekannt(const QString& pfad)
{
    const QString p = pfad.toLower();
    return p.endsWith(".png") || p.endsWith(".pdf") || p.endsWith(".svg");
}

QString UnbekanntesBildformat(const QString& pfad)
{
    return SprachText("Bildausgabe", "Unbekanntes Bildformat %1 (erlaubt: .png, .svg, .pdf).").arg(PfadAnzeige(pfad));
}

namespace {

std::string ProgrammOrdner()
{
    char pfad[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0)
        return {};
    std::string p(pfad, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/'));
}

}  // namespace

BildModul BildModulAus(const std::string& ort)
{
    void* modul = ::dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul)
        return {};
    BildModul m;
    m.schreiben = reinterpret_cast<BildSchreibenFunktion>(::dlsym(modul, kBildEinstieg));
    m.ende = reinterpret_cast<BildEndeFunktion>(::dlsym(modul, kBildEnde));
    m.datenblatt = reinterpret_cast<DatenblattSchreibenFunktion>(::dlsym(modul, kDatenblattEinstieg));
    m.sprache = reinterpret_cast<BildSpracheFunktion>(::dlsym(modul, kSpracheEinstieg));
    if (!m)
        return {};
    // Das Modul hat seinen eigenen Kern und damit seine eigene Sprache: es
    // bekommt die des Programms.
    m.sprache(AktuelleSprache());
    return m;
}

BildModul BildModulLaden(std::string& fehler)
{
    const std::string ordner = ProgrammOrdner();
    const std::vector<std::string> orte = {
        ordner + "/" + kBildModul,
        ordner + "/" SCHWERPUNKT_BILDMODUL_RELATIV "/" + kBildModul,
        std::string(SCHWERPUNKT_BILDMODUL_ORDNER "/") + kBildModul,
    };
    bool vorhanden = false;
    for (const std::string& ort : orte) {
        if (::access(ort.c_str(), R_OK) != 0)
            continue;
        vorhanden = true;
        if (BildModul m = BildModulAus(ort))
            return m;
    }
    // Der Grund des Laders (dlerror) ist englisch; was zu tun ist, ist dasselbe.
    const QString modul = QString::fromUtf8(kBildModul);
    fehler = (vorhanden ? SprachText("Bildausgabe", "Das Bildmodul %1 lässt sich nicht laden; ohne es gibt es kein "
                                                    "--bild und kein --datenblatt. Bitte das Programm neu einrichten.")
                        : SprachText("Bildausgabe", "Das Bildmodul %1 fehlt; ohne es gibt es kein --bild und kein "
                                                    "--datenblatt. Bitte das Programm neu einrichten."))
                 .arg(modul)
                 .toStdString();
    return {};
}
