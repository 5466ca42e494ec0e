#include "geofile/geodatei.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/fehlergrund.h"
#include "system/pfad.h"
#include "system/sicherschreiben.h"

DateiErgebnis DateiLesen(const QString& pfad, Modell& modell)
{
    if (pfad.isEmpty())
        return OhneDateiZumLesen();

    // Unmittelbar mit open/fstat/read: ein Ladevorgang soll nicht mehr
    // Systemaufrufe kosten als nötig.
    const QByteArray name = PfadBytes(pfad);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Lesefehler(pfad, FehlerGrund(errno));
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Lesefehler(pfad, FehlerGrund(errno));
    if (S_ISDIR(info.st_mode))
        return Lesefehler(pfad, FehlerGrund(EISDIR));
    // Geräte und Pipes nicht: sie könnten endlos liefern oder blockieren.
    if (!S_ISREG(info.st_mode))
        return Lesefehler(pfad, FehlerGrund(Hindernis::KeineNormaleDatei));

    GeoZerleger z;
    char puffer[4096];
    std::size_t gelesen = 0;
    while (!z.Voll() && gelesen < kGeoLeseGrenze) {
        const std::size_t wunsch = std::min(sizeof puffer, kGeoLeseGrenze - gelesen);
        const ssize_t n = ::read(fd, puffer, wunsch);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Lesefehler(pfad, FehlerGrund(errno));
        }
        if (n == 0)
            break;
        gelesen += static_cast<std::size_t>(n);
        z.Fuettern(std::string_view(puffer, static_cast<std::size_t>(n)));
        // Bei einer gewöhnlichen Datei ist das Ende bekannt; ein weiterer
        // Aufruf würde nur 0 liefern.
        if (gelesen >= static_cast<std::size_t>(info.st_size) && info.st_size > 0)
            break;
    }
    z.Ende();
    z.Uebertragen(modell);
    return DateiErgebnis::Erfolg();
}

DateiErgebnis DateiSchreiben(const QString& pfad, const std::string& modellname, Modell& modell)
{
    std::string bytes;
    int code = 0;
    DateiErgebnis e = GeoText(modellname, modell, bytes, code);
    if (!e.ok)
        return e;
    e = SicherSchreiben(pfad, bytes);
    if (e.ok)
        modell.DateiTyp = code;
    return e;
}
