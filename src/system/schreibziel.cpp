#include "system/schreibziel.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include "system/fehlergrund.h"
#include "system/pfad.h"

namespace {

// Darf der Prozess (mit seinen wirksamen Rechten) so zugreifen? 0 oder errno.
int Zugriff(const QString& pfad, int art)
{
    return ::faccessat(AT_FDCWD, PfadBytes(pfad).constData(), art, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

DateiErgebnis SchreibzielPruefen(const QString& pfad, Dateiart art)
{
    if (pfad.isEmpty())
        return OhneDateiZumSchreiben();
    auto fehlschlag = [&](const QString& grund) { return Schreibfehler(art, pfad, grund); };
    if (!PfadIstUtf8(pfad))
        return fehlschlag(FehlerGrund(Hindernis::KeinUtf8));
    const QFileInfo info(pfad);
    if (info.isDir())
        return fehlschlag(FehlerGrund(Hindernis::Ordner));
    if (info.exists() && !info.isFile())
        return fehlschlag(FehlerGrund(Hindernis::KeineNormaleDatei));

    // Die neue Datei entsteht im Ordner des Ziels und ersetzt dann die alte:
    // den Ordner braucht es also immer, beschreibbar.
    const QString ordner = info.absolutePath();
    struct stat o {};
    if (::stat(PfadBytes(ordner).constData(), &o) != 0)
        return fehlschlag(FehlerGrund(errno));
    if (!S_ISDIR(o.st_mode))
        return fehlschlag(FehlerGrund(ENOTDIR));
    if (const int nummer = Zugriff(ordner, W_OK | X_OK))
        return fehlschlag(FehlerGrund(nummer));
    // Der Name selbst (zu lang, ...) und eine vorhandene Datei ohne Schreibrecht.
    if (const int nummer = Zugriff(pfad, F_OK); nummer != 0 && nummer != ENOENT)
        return fehlschlag(FehlerGrund(nummer));
    if (info.exists())
        if (const int nummer = Zugriff(pfad, W_OK))
            return fehlschlag(FehlerGrund(nummer));
    return DateiErgebnis::Erfolg();
}
