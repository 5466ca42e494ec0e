#include "system/sicherschreiben.h"

#include <cerrno>
#include <cstdio>

#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "system/fehlergrund.h"
#include "system/pfad.h"

namespace {

const QString kGeschrieben = QStringLiteral("geschrieben werden");

}  // namespace

DateiErgebnis SicherSchreiben(const QString& pfad, QByteArrayView bytes, const QString& art)
{
    if (pfad.isEmpty())
        return DateiErgebnis::Fehlschlag("Es ist keine Datei zum Schreiben angegeben.");
    auto fehlschlag = [&](const QString& grund) { return DateiFehler(art, pfad, kGeschrieben, grund); };
    // Qt schriebe einen solchen Namen mit Ersatzzeichen, also in eine andere Datei.
    if (!PfadIstUtf8(pfad))
        return fehlschlag(QStringLiteral("Der Name enthält Bytes, die kein gültiges UTF-8 sind; bitte "
                                         "einen anderen Namen wählen"));
    const QFileInfo info(pfad);
    if (info.isDir())
        return fehlschlag(QStringLiteral("Unter diesem Namen gibt es bereits einen Ordner"));
    if (info.exists() && !info.isFile())
        return fehlschlag(QStringLiteral("Das ist keine normale Datei (sondern z. B. ein Gerät)"));

    // QSaveFile schreibt in eine Nachbardatei und ersetzt die alte Datei
    // erst beim commit(); ihre Rechte bleiben erhalten.
    QSaveFile datei(pfad);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly)) {
        const int nummer = errno;
        if (info.exists() && !info.isWritable())
            return fehlschlag(QStringLiteral("Keine Berechtigung"));
        return fehlschlag(FehlerGrund(nummer, datei));
    }
    auto abbrechen = [&](int nummer) {
        const QString grund = FehlerGrund(nummer, datei);
        datei.cancelWriting();
        return fehlschlag(grund);
    };
    errno = 0;
    if (datei.write(bytes.data(), bytes.size()) != bytes.size())
        return abbrechen(errno);
    // Qt 6.4: schlägt das Leeren des Puffers fehl, meldet commit() trotzdem
    // Erfolg und setzt die abgeschnittene Datei an die Stelle der alten.
    // Darum vorher selbst leeren und auf den Datenträger bringen.
    errno = 0;
    if (!datei.flush() || datei.error() != QFileDevice::NoError)
        return abbrechen(errno);
#ifdef Q_OS_UNIX
    // Dateisysteme ohne fsync (EINVAL, EROFS) haben nichts nachzuholen.
    if (::fsync(datei.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return abbrechen(errno);
#endif
    errno = 0;
    if (!datei.commit())
        return fehlschlag(FehlerGrund(errno, datei));
    return DateiErgebnis::Erfolg();
}

DateiErgebnis StandardausgabeSchreiben(std::string_view text)
{
    errno = 0;
    const bool ganz = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    int nummer = errno;
    errno = 0;
    const bool geleert = std::fflush(stdout) == 0;
    if (nummer == 0)
        nummer = errno;
    if (ganz && geleert && !std::ferror(stdout))
        return DateiErgebnis::Erfolg();
    return DateiErgebnis::Fehlschlag(
        (QStringLiteral("Die Standardausgabe kann nicht geschrieben werden: ") + MitPunkt(FehlerGrund(nummer)))
            .toStdString());
}
