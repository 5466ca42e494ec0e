#include "system/sicherschreiben.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include "system/fehlergrund.h"
#include "system/pfad.h"
#include "system/sicherschreiben_intern.h"
#include "system/sprache.h"

namespace {

// Schließt einen Dateideskriptor, wie auch immer der Block endet.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Die Maske für neue Dateien, ohne sie anzutasten: umask() liest sie nur,
// indem es sie setzt, und dazwischen legte ein anderer Thread seine Dateien
// mit der falschen Maske an.
mode_t Dateimaske()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char zeile[256];
        unsigned maske = 0;
        bool gefunden = false;
        while (!gefunden && std::fgets(zeile, sizeof zeile, status))
            gefunden = std::sscanf(zeile, "Umask: %o", &maske) == 1;
        std::fclose(status);
        if (gefunden)
            return static_cast<mode_t>(maske);
    }
    const mode_t maske = ::umask(022);
    ::umask(maske);
    return maske;
}

// Der Anfang des Namens der Nachbardatei, ".NAME": verborgen, damit ein
// Absturz vor dem Umbenennen keine Kopie in die Sicht des Benutzers legt.
// Mit ".XXXXXX" muss er in einen Namen passen; ein langer Name wird dafür
// gekürzt, nie mitten in einem UTF-8-Zeichen.
QByteArray Vorsilbe(const QByteArray& name)
{
    QByteArray vorsilbe = "." + name;
    qsizetype laenge = NAME_MAX - 7;
    if (vorsilbe.size() > laenge) {
        while (laenge > 1 && (static_cast<unsigned char>(vorsilbe[laenge]) & 0xC0) == 0x80)
            --laenge;
        vorsilbe.truncate(laenge);
    }
    return vorsilbe;
}

// Ob eintrag genau eine Nachbardatei dieses Ziels heißt: ".NAME." und die
// sechs Buchstaben oder Ziffern, die mkostemp einsetzt.
bool IstNachbardatei(const char* eintrag, const QByteArray& vorsilbe)
{
    const std::size_t n = static_cast<std::size_t>(vorsilbe.size());
    if (std::strlen(eintrag) != n + 7 || std::memcmp(eintrag, vorsilbe.constData(), n) != 0 || eintrag[n] != '.')
        return false;
    return std::all_of(eintrag + n + 1, eintrag + n + 7, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool Dieselbe(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Räumt Nachbardateien weg, die ein abgestürzter Lauf für dasselbe Ziel
// liegen ließ: nur Namen genau nach seinem Muster, nur gewöhnliche Dateien,
// nur eigene, und nur solche, die keiner mehr sperrt (ein Lauf, der noch
// schreibt, hält seine Sperre bis nach dem Umbenennen).
void NachbardateienWegraeumen(int ordner, const QByteArray& vorsilbe)
{
    const int lesen = ::openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lesen < 0)
        return;
    DIR* liste = ::fdopendir(lesen);
    if (liste == nullptr) {
        ::close(lesen);
        return;
    }
    while (const dirent* eintrag = ::readdir(liste)) {
        const char* name = eintrag->d_name;
        if (!IstNachbardatei(name, vorsilbe))
            continue;
        // Erst ansehen, dann öffnen: das Öffnen eines Geräts kann schon etwas tun.
        struct stat vorher {};
        if (::fstatat(ordner, name, &vorher, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(vorher.st_mode)
            || vorher.st_uid != ::geteuid())
            continue;
        constexpr int kArt = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::openat(ordner, name, O_RDONLY | kArt);
        if (fd < 0 && errno == EACCES)  // Rechte der alten Datei schon gesetzt, etwa 0200
            fd = ::openat(ordner, name, O_WRONLY | kArt);
        if (fd < 0)
            continue;
        const Deskriptor datei(fd);
        struct stat offen {};
        if (::fstat(fd, &offen) != 0 || !Dieselbe(offen, vorher) || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        // Noch unter diesem Namen, nicht eben erst an die Stelle des Ziels gesetzt?
        struct stat jetzt {};
        if (::fstatat(ordner, name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0 && Dieselbe(jetzt, offen))
            ::unlinkat(ordner, name, 0);
    }
    ::closedir(liste);
}

// Besitzer, Gruppe und alle Rechtebits der alten Datei für die neue, soweit
// der Prozess sie setzen darf; gibt die Fehlernummer zurück oder 0.
int WieDieAlteDatei(int fd, const struct stat& alt)
{
    struct stat neu {};
    if (::fstat(fd, &neu) != 0)
        return errno;
    // Erst der Besitz: chown löscht Set-UID und Set-GID.
    if ((neu.st_uid != alt.st_uid || neu.st_gid != alt.st_gid) && ::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
        const int nummer = errno;
        // root gibt die Datei ihrem Besitzer zurück oder schreibt nicht. Wer
        // nicht root ist, kann eine fremde Datei nur als eigene ersetzen (wie
        // jedes Programm, das umbenennt); die Gruppe bleibt, wenn er in ihr ist.
        if (::geteuid() == 0 || (nummer != EPERM && nummer != EINVAL))
            return nummer;
        if (neu.st_gid != alt.st_gid && ::fchown(fd, static_cast<uid_t>(-1), alt.st_gid) != 0 && errno != EPERM
            && errno != EINVAL)
            return errno;
    }
    // Auch Set-UID, Set-GID und Sticky; ein Set-GID für eine Gruppe, in der
    // der Prozess nicht ist, löscht der Kern dabei still, wie bei chmod.
    if (::fchmod(fd, alt.st_mode & 07777) != 0)
        return errno;
    return 0;
}

// fsync, dessen Fehlen kein Fehler ist: Dateisysteme ohne fsync (EINVAL,
// EROFS) haben nichts nachzuholen. Gibt die Fehlernummer zurück oder 0.
int AufDenDatentraeger(int fd)
{
    if (SicherSchreibenFsync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

}  // namespace

DateiErgebnis SicherSchreiben(const QString& pfad, QByteArrayView bytes, Dateiart art)
{
    if (pfad.isEmpty())
        return OhneDateiZumSchreiben();
    auto fehlschlag = [&](const QString& grund) { return Schreibfehler(art, pfad, grund); };
    // Qt läse einen solchen Namen mit Ersatzzeichen (die Verknüpfung unten),
    // also eine andere Datei.
    if (!PfadIstUtf8(pfad))
        return fehlschlag(FehlerGrund(Hindernis::KeinUtf8));

    // Eine symbolische Verknüpfung bleibt; ersetzt wird die Datei, auf die sie
    // zeigt. Ein Ring endet bei stat() mit ELOOP.
    QString ziel = pfad;
    for (int tiefe = 0; tiefe < 40 && QFileInfo(ziel).isSymLink(); ++tiefe)
        ziel = QFileInfo(ziel).symLinkTarget();
    const QByteArray zielBytes = PfadBytes(ziel);
    const qsizetype schnitt = zielBytes.lastIndexOf('/');
    const QByteArray ordnerBytes = schnitt < 0 ? QByteArray(".") : zielBytes.left(std::max<qsizetype>(schnitt, 1));
    const QByteArray name = zielBytes.mid(schnitt + 1);

    // Jeder Grund kommt von dem Aufruf, der scheitert (errno), nicht aus
    // einer Vermutung vorab.
    struct stat alt {};
    const bool vorhanden = ::stat(zielBytes.constData(), &alt) == 0;
    if (!vorhanden && errno != ENOENT)
        return fehlschlag(FehlerGrund(errno));
    if (vorhanden && S_ISDIR(alt.st_mode))
        return fehlschlag(FehlerGrund(Hindernis::Ordner));
    if (vorhanden && !S_ISREG(alt.st_mode))
        return fehlschlag(FehlerGrund(Hindernis::KeineNormaleDatei));
    // Das Umbenennen ersetzte auch eine schreibgeschützte Datei, wenn nur der
    // Ordner beschreibbar ist; wer sie schützt, will das nicht. root darf
    // schreiben und behält die Rechte unten bei. Ein schreibgeschützter
    // Datenträger meldet sich hier mit EROFS.
    if (vorhanden && ::faccessat(AT_FDCWD, zielBytes.constData(), W_OK, AT_EACCESS) != 0)
        return fehlschlag(FehlerGrund(errno));
    if (name.isEmpty())
        return fehlschlag(FehlerGrund(EISDIR));

    // Den Ordner braucht es zum Aufräumen und, nach dem Umbenennen, für sein
    // fsync. Ohne Leserecht am Ordner geht beides nicht; geschrieben wird
    // trotzdem, und jeder andere Fehler zeigt sich beim Anlegen.
    const Deskriptor ordner(::open(ordnerBytes.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray vorsilbe = Vorsilbe(name);
    if (ordner.fd() >= 0)
        NachbardateienWegraeumen(ordner.fd(), vorsilbe);

    // Exklusiv angelegt, nur für uns lesbar (0600), bis die Rechte feststehen.
    QByteArray vorlage = zielBytes.left(schnitt + 1) + vorsilbe + ".XXXXXX";
    const Deskriptor datei(::mkostemp(vorlage.data(), O_CLOEXEC));
    if (datei.fd() < 0)
        return fehlschlag(FehlerGrund(errno));
    // Bis nach dem Umbenennen gesperrt: so räumt ein anderer Lauf für dasselbe
    // Ziel diese Datei nicht weg. Ohne Sperren (manche Netzlaufwerke) räumt
    // eben keiner.
    ::flock(datei.fd(), LOCK_EX | LOCK_NB);
    auto abbrechen = [&](int nummer) {
        ::unlink(vorlage.constData());
        return fehlschlag(FehlerGrund(nummer));
    };

    // write() schreibt ohne eigenen Puffer: was es annimmt, liegt beim Kern,
    // es bleibt nichts zu leeren. Eine Grenze der Dateigröße gibt EFBIG,
    // sofern SIGXFSZ übergangen wird (main).
    const char* rest = bytes.data();
    qsizetype offen = bytes.size();
    while (offen > 0) {
        const ssize_t n = ::write(datei.fd(), rest, static_cast<std::size_t>(std::min<qsizetype>(offen, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return abbrechen(n < 0 ? errno : EIO);
        rest += n;
        offen -= n;
    }
    if (vorhanden) {
        if (const int nummer = WieDieAlteDatei(datei.fd(), alt))
            return abbrechen(nummer);
    } else if (::fchmod(datei.fd(), 0666 & ~Dateimaske()) != 0) {
        return abbrechen(errno);
    }
    if (const int nummer = AufDenDatentraeger(datei.fd()))
        return abbrechen(nummer);
    if (::rename(vorlage.constData(), zielBytes.constData()) != 0)
        return abbrechen(errno);
    // Erst mit dem Ordner ist auch das Umbenennen auf dem Datenträger; sonst
    // kann nach einem Stromausfall die alte Datei wieder dastehen.
    if (ordner.fd() >= 0)
        if (const int nummer = AufDenDatentraeger(ordner.fd()))
            return fehlschlag(FehlerGrund(nummer));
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
    return DateiErgebnis::Fehlschlag(SprachText("Dateizugriff", "Die Standardausgabe kann nicht geschrieben werden: %1")
                                         .arg(MitPunkt(FehlerGrund(nummer)))
                                         .toStdString());
}
