#include "system/fehlergrund.h"

#include <cerrno>

#include "system/sprache.h"

namespace {

// Nummern ohne eigenen Text: 0 heißt, dass das Gerät den besseren Grund kennt.
QString NurBekannte(int fehlernummer)
{
    switch (fehlernummer) {
    case EACCES:
    case EPERM: return SprachText("Dateizugriff", "Keine Berechtigung");
    case ENOENT: return SprachText("Dateizugriff", "Datei oder Ordner nicht gefunden");
    case ENOTDIR: return SprachText("Dateizugriff", "Ein Teil des Pfades ist kein Ordner");
    case EISDIR: return SprachText("Dateizugriff", "Das ist ein Ordner, keine Datei");
    case EROFS: return SprachText("Dateizugriff", "Der Datenträger ist schreibgeschützt");
    case ENOSPC: return SprachText("Dateizugriff", "Kein Speicherplatz mehr auf dem Datenträger");
#ifdef EDQUOT
    case EDQUOT: return SprachText("Dateizugriff", "Das Speicherkontingent ist erschöpft");
#endif
    case ENAMETOOLONG: return SprachText("Dateizugriff", "Der Dateiname ist zu lang");
    case ELOOP: return SprachText("Dateizugriff", "Zu viele symbolische Verknüpfungen");
    case EIO: return SprachText("Dateizugriff", "Ein- oder Ausgabefehler des Datenträgers");
    case EMFILE:
    case ENFILE: return SprachText("Dateizugriff", "Zu viele offene Dateien");
    case EFBIG: return SprachText("Dateizugriff", "Die Datei ist zu groß");
    case EBUSY:
    case ETXTBSY: return SprachText("Dateizugriff", "Die Datei ist in Gebrauch");
    case ENXIO: return SprachText("Dateizugriff", "Gerät oder Adresse nicht vorhanden");
    case ENODEV: return SprachText("Dateizugriff", "Gerät nicht vorhanden");
    case EEXIST: return SprachText("Dateizugriff", "Die Datei besteht bereits");
    case EXDEV: return SprachText("Dateizugriff", "Das Ziel liegt auf einem anderen Datenträger");
    case ENOMEM: return SprachText("Dateizugriff", "Zu wenig Arbeitsspeicher");
    case EAGAIN: return SprachText("Dateizugriff", "Vorübergehend nicht verfügbar");
    case EINTR: return SprachText("Dateizugriff", "Der Zugriff wurde unterbrochen");
    case EPIPE: return SprachText("Dateizugriff", "Der Empfänger liest nicht mehr (Pipe geschlossen)");
    case EBADF: return SprachText("Dateizugriff", "Die Ausgabe ist nicht geöffnet");
    case EINVAL: return SprachText("Dateizugriff", "Ungültige Angabe für diesen Zugriff");
    case ENOTEMPTY: return SprachText("Dateizugriff", "Der Ordner ist nicht leer");
    case ESTALE: return SprachText("Dateizugriff", "Die Verbindung zur Datei ist veraltet (Netzlaufwerk)");
    case ETIMEDOUT: return SprachText("Dateizugriff", "Zeitüberschreitung");
    case EOPNOTSUPP: return SprachText("Dateizugriff", "Der Zugriff wird hier nicht unterstützt");
    default: return {};
    }
}

}  // namespace

QString FehlerGrund(int fehlernummer)
{
    const QString grund = NurBekannte(fehlernummer);
    if (!grund.isEmpty())
        return grund;
    if (fehlernummer == 0)
        return SprachText("Dateizugriff", "Unbekannter Fehler");
    return SprachText("Dateizugriff", "Systemfehler Nr. %1").arg(fehlernummer);
}

QString FehlerGrund(QFileDevice::FileError fehler)
{
    switch (fehler) {
    case QFileDevice::ReadError: return SprachText("Dateizugriff", "Lesefehler");
    case QFileDevice::WriteError: return SprachText("Dateizugriff", "Schreibfehler");
    case QFileDevice::FatalError: return SprachText("Dateizugriff", "Schwerer Fehler beim Dateizugriff");
    case QFileDevice::ResourceError: return SprachText("Dateizugriff", "Zu wenig Systemmittel");
    case QFileDevice::OpenError: return SprachText("Dateizugriff", "Die Datei lässt sich nicht öffnen");
    case QFileDevice::AbortError: return SprachText("Dateizugriff", "Der Zugriff wurde abgebrochen");
    case QFileDevice::TimeOutError: return SprachText("Dateizugriff", "Zeitüberschreitung");
    case QFileDevice::RemoveError: return SprachText("Dateizugriff", "Die Datei lässt sich nicht entfernen");
    case QFileDevice::RenameError: return SprachText("Dateizugriff", "Die Datei lässt sich nicht umbenennen");
    case QFileDevice::PositionError:
        return SprachText("Dateizugriff", "Die Schreib- oder Lesestelle lässt sich nicht setzen");
    case QFileDevice::ResizeError: return SprachText("Dateizugriff", "Die Dateigröße lässt sich nicht ändern");
    case QFileDevice::PermissionsError: return SprachText("Dateizugriff", "Die Rechte lassen sich nicht setzen");
    case QFileDevice::CopyError: return SprachText("Dateizugriff", "Die Datei lässt sich nicht kopieren");
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError: break;
    }
    return SprachText("Dateizugriff", "Unbekannter Fehler");
}

QString FehlerGrund(Hindernis hindernis)
{
    switch (hindernis) {
    case Hindernis::KeinUtf8:
        return SprachText("Dateizugriff",
                          "Der Name enthält Bytes, die kein gültiges UTF-8 sind; bitte einen anderen Namen wählen");
    case Hindernis::Ordner: return SprachText("Dateizugriff", "Unter diesem Namen gibt es bereits einen Ordner");
    case Hindernis::KeineNormaleDatei:
        return SprachText("Dateizugriff", "Das ist keine normale Datei (sondern z. B. ein Gerät)");
    }
    return FehlerGrund(0);
}

QString FehlerGrund(int fehlernummer, const QFileDevice& datei)
{
    const QString grund = NurBekannte(fehlernummer);
    if (!grund.isEmpty())
        return grund;
    if (datei.error() != QFileDevice::NoError && datei.error() != QFileDevice::UnspecifiedError)
        return FehlerGrund(datei.error());
    return FehlerGrund(fehlernummer);
}
