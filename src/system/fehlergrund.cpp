#include "system/fehlergrund.h"

#include <cerrno>

namespace {

// Nummern ohne eigenen Text: 0 heißt, dass das Gerät den besseren Grund kennt.
QString NurBekannte(int fehlernummer)
{
    switch (fehlernummer) {
    case EACCES:
    case EPERM: return QStringLiteral("Keine Berechtigung");
    case ENOENT: return QStringLiteral("Datei oder Ordner nicht gefunden");
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    case EISDIR: return QStringLiteral("Das ist ein Ordner, keine Datei");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case ENOSPC: return QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("Das Speicherkontingent ist erschöpft");
#endif
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname ist zu lang");
    case ELOOP: return QStringLiteral("Zu viele symbolische Verknüpfungen");
    case EIO: return QStringLiteral("Ein- oder Ausgabefehler des Datenträgers");
    case EMFILE:
    case ENFILE: return QStringLiteral("Zu viele offene Dateien");
    case EFBIG: return QStringLiteral("Die Datei ist zu groß");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Die Datei ist in Gebrauch");
    case ENXIO: return QStringLiteral("Gerät oder Adresse nicht vorhanden");
    case ENODEV: return QStringLiteral("Gerät nicht vorhanden");
    case EEXIST: return QStringLiteral("Die Datei besteht bereits");
    case EXDEV: return QStringLiteral("Das Ziel liegt auf einem anderen Datenträger");
    case ENOMEM: return QStringLiteral("Zu wenig Arbeitsspeicher");
    case EAGAIN: return QStringLiteral("Vorübergehend nicht verfügbar");
    case EINTR: return QStringLiteral("Der Zugriff wurde unterbrochen");
    case EPIPE: return QStringLiteral("Der Empfänger liest nicht mehr (Pipe geschlossen)");
    case EBADF: return QStringLiteral("Die Ausgabe ist nicht geöffnet");
    case EINVAL: return QStringLiteral("Ungültige Angabe für diesen Zugriff");
    case ENOTEMPTY: return QStringLiteral("Der Ordner ist nicht leer");
    case ESTALE: return QStringLiteral("Die Verbindung zur Datei ist veraltet (Netzlaufwerk)");
    case ETIMEDOUT: return QStringLiteral("Zeitüberschreitung");
    case EOPNOTSUPP: return QStringLiteral("Der Zugriff wird hier nicht unterstützt");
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
        return QStringLiteral("Unbekannter Fehler");
    return QStringLiteral("Systemfehler Nr. %1").arg(fehlernummer);
}

QString FehlerGrund(QFileDevice::FileError fehler)
{
    switch (fehler) {
    case QFileDevice::ReadError: return QStringLiteral("Lesefehler");
    case QFileDevice::WriteError: return QStringLiteral("Schreibfehler");
    case QFileDevice::FatalError: return QStringLiteral("Schwerer Fehler beim Dateizugriff");
    case QFileDevice::ResourceError: return QStringLiteral("Zu wenig Systemmittel");
    case QFileDevice::OpenError: return QStringLiteral("Die Datei lässt sich nicht öffnen");
    case QFileDevice::AbortError: return QStringLiteral("Der Zugriff wurde abgebrochen");
    case QFileDevice::TimeOutError: return QStringLiteral("Zeitüberschreitung");
    case QFileDevice::RemoveError: return QStringLiteral("Die Datei lässt sich nicht entfernen");
    case QFileDevice::RenameError: return QStringLiteral("Die Datei lässt sich nicht umbenennen");
    case QFileDevice::PositionError: return QStringLiteral("Die Schreib- oder Lesestelle lässt sich nicht setzen");
    case QFileDevice::ResizeError: return QStringLiteral("Die Dateigröße lässt sich nicht ändern");
    case QFileDevice::PermissionsError: return QStringLiteral("Die Rechte lassen sich nicht setzen");
    case QFileDevice::CopyError: return QStringLiteral("Die Datei lässt sich nicht kopieren");
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError: break;
    }
    return QStringLiteral("Unbekannter Fehler");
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
