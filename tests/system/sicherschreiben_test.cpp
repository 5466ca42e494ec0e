// Der eine Schreibweg: ersetzt ganz oder gar nicht, behält Rechte und
// Besitz, lässt nichts in der Sicht des Benutzers liegen.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <stdio_ext.h>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "englisch.h"
#include "system/schreibziel.h"
#include "system/sicherschreiben.h"
#include "system/sicherschreiben_intern.h"
#include "volle_platte.h"

namespace {

QByteArrayView Ansicht(const QByteArray& b) { return QByteArrayView(b); }

struct stat Stand(const QString& pfad)
{
    struct stat s {};
    EXPECT_EQ(::lstat(QFile::encodeName(pfad).constData(), &s), 0) << pfad.toStdString();
    return s;
}

mode_t Rechte(const QString& pfad) { return Stand(pfad).st_mode & 07777; }

// Rechte, wie man sie liest: oktal.
std::string Oktal(mode_t rechte)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(rechte));
    return text;
}

// Der Inhalt, auch einer Datei ohne Leserecht für uns.
QByteArray Inhalt(const QString& pfad)
{
    const mode_t rechte = Rechte(pfad);
    ::chmod(QFile::encodeName(pfad).constData(), 0600);
    QFile f(pfad);
    const QByteArray inhalt = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nicht lesbar>");
    ::chmod(QFile::encodeName(pfad).constData(), rechte);
    return inhalt;
}

void Anlegen(const QString& pfad, const QByteArray& inhalt, mode_t rechte)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), rechte), 0);
}

// Was der Benutzer im Dateimanager sieht: ohne verborgene Dateien.
QStringList SichtbareIn(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Die Nachbardateien zum Ziel name, wie mkostemp sie benennt.
QStringList NachbardateienIn(const QString& ordner, const QString& name)
{
    const QRegularExpression muster("^" + QRegularExpression::escape("." + name) + "\\.[A-Za-z0-9]{6}$");
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).filter(muster);
}

std::string Meldung(const char* art, const QString& pfad, const char* grund)
{
    return std::string("Die ") + art + " „" + pfad.toStdString() + "“ kann nicht geschrieben werden: " + grund + ".";
}

// Setzt für die Dauer eines Falls ein anderes fsync ein.
class FsyncErsatz {
public:
    explicit FsyncErsatz(std::function<int(int)> ersatz)
    {
        Aktiv() = std::move(ersatz);
        SicherSchreibenFsync = [](int fd) { return Aktiv()(fd); };
    }
    ~FsyncErsatz()
    {
        SicherSchreibenFsync = ::fsync;
        Aktiv() = nullptr;
    }
    FsyncErsatz(const FsyncErsatz&) = delete;
    FsyncErsatz& operator=(const FsyncErsatz&) = delete;

private:
    static std::function<int(int)>& Aktiv()
    {
        static std::function<int(int)> f;
        return f;
    }
};

}  // namespace

TEST(SicherSchreiben, ErsetztUndBehaeltRechte)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("bild.png");
    const Dateistand alt = AlteDateiAnlegen(pfad, QByteArray(5000, 'a'));
    const QByteArray neu(70000, 'n');
    const DateiErgebnis e = SicherSchreiben(pfad, Ansicht(neu), Dateiart::Bilddatei);
    ASSERT_TRUE(e.ok) << e.fehler;
    const Dateistand jetzt = Dateistand::Von(pfad);
    EXPECT_EQ(jetzt.inhalt, neu);
    EXPECT_EQ(jetzt.rechte, alt.rechte);
    EXPECT_EQ(DateienIn(ordner.path()), QStringList{"bild.png"});

    const QString frisch = ordner.filePath("neu.avl");
    ASSERT_TRUE(SicherSchreiben(frisch, QByteArrayView("x\n")).ok);
    EXPECT_EQ(Dateistand::Von(frisch).inhalt, "x\n");
    ASSERT_TRUE(SicherSchreiben(frisch, QByteArrayView()).ok);
    EXPECT_EQ(Dateistand::Von(frisch).inhalt, "");

    // Der längste Name, den das System erlaubt: die Nachbardatei passt
    // trotzdem (ihr Name wird gekürzt, nicht mitten im "ä").
    const QString lang = ordner.filePath(QString(125, u'ä') + ".GEO");
    ASSERT_EQ(QFile::encodeName(QFileInfo(lang).fileName()).size(), 254);
    ASSERT_TRUE(SicherSchreiben(lang, QByteArrayView("1")).ok);
    const DateiErgebnis nochmal = SicherSchreiben(lang, QByteArrayView("2"));
    ASSERT_TRUE(nochmal.ok) << nochmal.fehler;
    EXPECT_EQ(Dateistand::Von(lang).inhalt, "2");
    EXPECT_EQ(DateienIn(ordner.path()), (QStringList{"bild.png", "neu.avl", QFileInfo(lang).fileName()}));
}

// Ein voller Datenträger mitten im Schreiben, beim Leeren des Puffers oder
// beim ersten Block: die alte Datei bleibt ganz, samt Rechten, und keine
// Nachbardatei bleibt liegen.
TEST(SicherSchreiben, VollerDatentraegerBehaeltAlteDatei)
{
    struct Fall { qsizetype groesse; rlim_t grenze; } faelle[] = {
        {3000, 100},         // scheitert nach einem Teil
        {1 << 20, 1 << 16},  // scheitert mitten in einem großen Block
        {10, 0},             // nicht einmal ein Byte
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.groesse << " Bytes, Grenze " << f.grenze);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("ALT.pdf");
        const Dateistand alt = AlteDateiAnlegen(pfad, QByteArray(2000, 'a'));
        DateiErgebnis e;
        {
            VollePlatte voll(f.grenze);
            e = SicherSchreiben(pfad, Ansicht(QByteArray(f.groesse, 'n')), Dateiart::Datenblattdatei);
        }
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.fehler, Meldung("Datenblatt-Datei", pfad, "Die Datei ist zu groß"));
        EXPECT_EQ(Dateistand::Von(pfad), alt);
        EXPECT_EQ(DateienIn(ordner.path()), QStringList{"ALT.pdf"});
    }
}

// Kein Ziel außerhalb des eigenen Ordners: ein Gerät vertritt hier eine
// Pipe (FIFO), die der Test selbst anlegt. Bleibt sie eine Pipe, hätte auch
// /dev/null nicht einer gewöhnlichen Datei Platz gemacht.
TEST(SicherSchreiben, UnmoeglicheZieleNennenPfadUndGrund)
{
    QTemporaryDir ordner;
    QFile(ordner.filePath("datei")).open(QIODevice::WriteOnly);
    QDir(ordner.path()).mkdir("ordner.avl");
    const QString pipe = ordner.filePath("pipe.avl");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString zeiger = ordner.filePath("zeiger.avl");
    ASSERT_TRUE(QFile::link(pipe, zeiger));
    struct Fall { QString pfad; const char* grund; } faelle[] = {
        {ordner.filePath("datei/x.avl"), "Ein Teil des Pfades ist kein Ordner"},
        {ordner.filePath("ordner.avl"), "Unter diesem Namen gibt es bereits einen Ordner"},
        {ordner.filePath("fehlt/x.avl"), "Datei oder Ordner nicht gefunden"},
        {ordner.filePath(QString(300, u'l') + ".avl"), "Der Dateiname ist zu lang"},
        {pipe, "Das ist keine normale Datei (sondern z. B. ein Gerät)"},
        {zeiger, "Das ist keine normale Datei (sondern z. B. ein Gerät)"},
    };
    for (const Fall& f : faelle) {
        const DateiErgebnis e = SicherSchreiben(f.pfad, QByteArrayView("inhalt"), Dateiart::AvlDatei);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.fehler, Meldung("AVL-Datei", f.pfad, f.grund));
    }
    EXPECT_TRUE(S_ISFIFO(Stand(pipe).st_mode));
    EXPECT_TRUE(S_ISLNK(Stand(zeiger).st_mode));
    EXPECT_EQ(DateienIn(ordner.path()), (QStringList{"datei", "pipe.avl", "zeiger.avl"}));
    EXPECT_EQ(Dateistand::Von(ordner.filePath("datei")).inhalt, "");
    EXPECT_FALSE(SicherSchreiben(QString(), QByteArrayView("x")).ok);
}

// Jede Art von Datei hat ihren ganzen Satz, deutsch wie englisch, und die
// Prüfung vorab sagt dasselbe. Ein "%2" im Pfad bleibt stehen: Pfad und Grund
// kommen in einem Durchgang in den Satz.
TEST(SicherSchreiben, JedeArtEinGanzerSatzInBeidenSprachen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("ordner %2 %1");
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner %2 %1"));
    struct Fall { Dateiart art; const char* deutsch; const char* englisch; } faelle[] = {
        {Dateiart::Datei, "Die Datei", "The file"},
        {Dateiart::AvlDatei, "Die AVL-Datei", "The AVL file"},
        {Dateiart::Bilddatei, "Die Bilddatei", "The image file"},
        {Dateiart::Datenblattdatei, "Die Datenblatt-Datei", "The data sheet file"},
    };
    const std::string p = pfad.toStdString();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.deutsch);
        const std::string deutsch = std::string(f.deutsch) + " „" + p
                                    + "“ kann nicht geschrieben werden: Unter diesem Namen gibt es bereits einen Ordner.";
        EXPECT_EQ(SicherSchreiben(pfad, QByteArrayView("x"), f.art).fehler, deutsch);
        EXPECT_EQ(SchreibzielPruefen(pfad, f.art).fehler, deutsch);
        AufEnglisch englisch;
        const std::string satz =
            std::string(f.englisch) + " “" + p + "” cannot be written: A directory of this name already exists.";
        EXPECT_EQ(SicherSchreiben(pfad, QByteArrayView("x"), f.art).fehler, satz);
        EXPECT_EQ(SchreibzielPruefen(pfad, f.art).fehler, satz);
        EXPECT_EQ(DeutschesIn(QString::fromStdString(satz), kDeutschDateien, {pfad}), "");
    }
    EXPECT_EQ(SicherSchreiben(QString(), QByteArrayView("x")).fehler, "Es ist keine Datei zum Schreiben angegeben.");
    AufEnglisch englisch;
    EXPECT_EQ(SicherSchreiben(QString(), QByteArrayView("x")).fehler, "No file to write was given.");
}

// Eine volle Standardausgabe nennt ihren Grund in der Sprache des Programms.
// Die Ausgabe geht dafür in eine Datei im Testordner, die nicht wachsen darf.
TEST(SicherSchreiben, StandardausgabeNenntDenGrund)
{
    QTemporaryDir ordner;
    const QByteArray ziel = QFile::encodeName(ordner.filePath("ausgabe"));
    auto schreiben = [&] {
        std::fflush(stdout);
        const int gesichert = ::dup(STDOUT_FILENO);
        const int datei = ::open(ziel.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        EXPECT_GE(datei, 0);
        ::dup2(datei, STDOUT_FILENO);
        ::close(datei);
        DateiErgebnis e;
        {
            VollePlatte voll(0);
            e = StandardausgabeSchreiben("Tabelle\n");
        }
        // Was nicht hinausging, verwerfen, ehe die echte Ausgabe zurückkommt.
        __fpurge(stdout);
        std::clearerr(stdout);
        ::dup2(gesichert, STDOUT_FILENO);
        ::close(gesichert);
        return e.fehler;
    };
    EXPECT_EQ(schreiben(), "Die Standardausgabe kann nicht geschrieben werden: Die Datei ist zu groß.");
    AufEnglisch englisch;
    const std::string englischerText = schreiben();
    EXPECT_EQ(englischerText, "The standard output cannot be written: The file is too large.");
    EXPECT_EQ(DeutschesIn(QString::fromStdString(englischerText), kDeutschDateien), "");
}

// Eine symbolische Verknüpfung bleibt; ersetzt wird, worauf sie zeigt, auch
// eine noch fehlende Datei.
TEST(SicherSchreiben, VerknuepfungBleibt)
{
    QTemporaryDir ordner;
    QDir(ordner.path()).mkdir("echt");
    const QString echt = ordner.filePath("echt/M.GEO");
    Anlegen(echt, "alt", 0640);
    const QString zeiger = ordner.filePath("M.GEO");
    ASSERT_TRUE(QFile::link("echt/M.GEO", zeiger));
    const QString insLeere = ordner.filePath("N.GEO");
    ASSERT_TRUE(QFile::link("echt/N.GEO", insLeere));

    ASSERT_TRUE(SicherSchreiben(zeiger, QByteArrayView("neu")).ok);
    ASSERT_TRUE(SicherSchreiben(insLeere, QByteArrayView("frisch")).ok);
    EXPECT_TRUE(S_ISLNK(Stand(zeiger).st_mode));
    EXPECT_TRUE(S_ISLNK(Stand(insLeere).st_mode));
    EXPECT_EQ(Inhalt(echt), "neu");
    EXPECT_EQ(Rechte(echt), 0640u);
    EXPECT_EQ(Inhalt(ordner.filePath("echt/N.GEO")), "frisch");
    EXPECT_EQ(DateienIn(ordner.path() + "/echt"), (QStringList{"M.GEO", "N.GEO"}));
}

// Die Rechte einer vorhandenen Datei bleiben genau, samt Set-UID, Set-GID
// und Sticky. Eine Datei ohne Schreibrecht ersetzt nur root (und behält
// ihre Rechte); sonst "Keine Berechtigung", obwohl der Ordner beschreibbar
// ist und ein Umbenennen gelänge. Läuft in der CI auch als nobody.
TEST(SicherSchreiben, RechteBleibenUndSchreibschutzGilt)
{
    const bool root = ::geteuid() == 0;
    for (const mode_t rechte : {0444, 0000, 0200, 0400, 0600, 0640, 0666, 04755, 02755, 06711, 01644}) {
        SCOPED_TRACE(Oktal(rechte));
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("M.GEO");
        Anlegen(pfad, "alt", rechte);
        const ino_t vorher = Stand(pfad).st_ino;
        const DateiErgebnis e = SicherSchreiben(pfad, QByteArrayView("neu"));
        EXPECT_EQ(Oktal(Rechte(pfad)), Oktal(rechte));
        EXPECT_EQ(DateienIn(ordner.path()), QStringList{"M.GEO"});
        if (root || (rechte & 0200)) {
            EXPECT_TRUE(e.ok) << e.fehler;
            EXPECT_EQ(Inhalt(pfad), "neu");
        } else {
            EXPECT_EQ(e.fehler, Meldung("Datei", pfad, "Keine Berechtigung"));
            EXPECT_EQ(Stand(pfad).st_ino, vorher);
            EXPECT_EQ(Inhalt(pfad), "alt");
        }
    }
}

// root gibt eine fremde Datei ihrem Besitzer und ihrer Gruppe zurück, statt
// sie sich zu nehmen; Set-UID und Set-GID bleiben dabei.
TEST(SicherSchreiben, BesitzerUndGruppeBleiben)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "nur root kann einer Datei einen anderen Besitzer geben";
    struct Fall { uid_t besitzer; gid_t gruppe; mode_t rechte; } faelle[] = {
        {12345, 23456, 0644},
        {12345, 23456, 06750},
        {0, 23456, 02775},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.besitzer << ":" << f.gruppe);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("M.GEO");
        Anlegen(pfad, "alt", 0600);
        ASSERT_EQ(::chown(QFile::encodeName(pfad).constData(), f.besitzer, f.gruppe), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(pfad).constData(), f.rechte), 0);
        const DateiErgebnis e = SicherSchreiben(pfad, QByteArrayView("neu"));
        ASSERT_TRUE(e.ok) << e.fehler;
        const struct stat s = Stand(pfad);
        EXPECT_EQ(s.st_uid, f.besitzer);
        EXPECT_EQ(s.st_gid, f.gruppe);
        EXPECT_EQ(Oktal(s.st_mode & 07777), Oktal(f.rechte));
        EXPECT_EQ(Inhalt(pfad), "neu");
    }
}

// Eine neue Datei bekommt die üblichen Rechte 0666 ohne die umask, und die
// umask bleibt, wie sie war.
TEST(SicherSchreiben, NeueDateiNachUmask)
{
    const mode_t vorher = ::umask(022);
    for (const mode_t maske : {0022, 0027, 0077, 0000}) {
        SCOPED_TRACE(Oktal(maske));
        QTemporaryDir ordner;
        ::umask(maske);
        const QString pfad = ordner.filePath("neu.png");
        ASSERT_TRUE(SicherSchreiben(pfad, QByteArrayView("x")).ok);
        const mode_t danach = ::umask(maske);
        EXPECT_EQ(danach, maske);
        EXPECT_EQ(Oktal(Rechte(pfad)), Oktal(0666 & ~maske));
    }
    ::umask(vorher);
}

// Scheitert fsync der Datei (ein Ein- oder Ausgabefehler lässt sich ohne
// besondere Rechte nicht echt herbeiführen, also über SicherSchreibenFsync),
// bleibt die alte Datei, wie sie war, und keine Nachbardatei zurück. Nach
// dem Umbenennen kommt der Ordner des Ziels auf den Datenträger; scheitert
// erst das, steht die neue Datei schon da, der Fehler wird aber gemeldet.
// Dateisysteme ohne fsync (EINVAL, EROFS) sind kein Fehler.
TEST(SicherSchreiben, FsyncVonDateiUndOrdner)
{
    struct Fall { const char* name; int dateiFehler; int ordnerFehler; const char* grund; } faelle[] = {
        {"gelingt", 0, 0, nullptr},
        {"Datei EIO", EIO, 0, "Ein- oder Ausgabefehler des Datenträgers"},
        {"Datei ENOSPC", ENOSPC, 0, "Kein Speicherplatz mehr auf dem Datenträger"},
        {"Datei EINVAL", EINVAL, 0, nullptr},
        {"Datei EROFS", EROFS, 0, nullptr},
        {"Ordner EIO", 0, EIO, "Ein- oder Ausgabefehler des Datenträgers"},
        {"Ordner EINVAL", 0, EINVAL, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("M.GEO");
        Anlegen(pfad, "alt", 0640);
        const ino_t ordnerNummer = Stand(ordner.path()).st_ino;
        struct Aufruf { bool ordner; ino_t nummer; QByteArray ziel; QStringList sichtbar, nachbarn; bool gesperrt; };
        std::vector<Aufruf> aufrufe;
        DateiErgebnis e;
        {
            FsyncErsatz ersatz([&](int fd) {
                struct stat s {};
                ::fstat(fd, &s);
                const bool istOrdner = S_ISDIR(s.st_mode);
                const QStringList nachbarn = NachbardateienIn(ordner.path(), "M.GEO");
                // Ein anderer Lauf, der aufräumt, bekäme die Sperre nicht.
                bool gesperrt = false;
                if (nachbarn.size() == 1) {
                    const int anderer = ::open(QFile::encodeName(ordner.filePath(nachbarn[0])).constData(),
                                               O_RDONLY | O_CLOEXEC);
                    gesperrt = anderer >= 0 && ::flock(anderer, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
                    if (anderer >= 0)
                        ::close(anderer);
                }
                aufrufe.push_back(
                    {istOrdner, s.st_ino, Inhalt(pfad), SichtbareIn(ordner.path()), nachbarn, gesperrt});
                const int fehler = istOrdner ? f.ordnerFehler : f.dateiFehler;
                if (fehler == 0)
                    return ::fsync(fd);
                errno = fehler;
                return -1;
            });
            e = SicherSchreiben(pfad, QByteArrayView("neu"));
        }
        const bool neuDa = f.dateiFehler == 0 || !f.grund;
        EXPECT_EQ(e.ok, !f.grund) << e.fehler;
        if (f.grund) {
            EXPECT_EQ(e.fehler, Meldung("Datei", pfad, f.grund));
        }
        EXPECT_EQ(Inhalt(pfad), neuDa ? "neu" : "alt");
        EXPECT_EQ(Rechte(pfad), 0640u);
        EXPECT_EQ(DateienIn(ordner.path()), QStringList{"M.GEO"});

        ASSERT_EQ(aufrufe.size(), neuDa ? 2u : 1u);
        // Erst die Datei, verborgen neben dem unberührten Ziel ...
        EXPECT_FALSE(aufrufe[0].ordner);
        EXPECT_EQ(aufrufe[0].ziel, "alt");
        EXPECT_EQ(aufrufe[0].sichtbar, QStringList{"M.GEO"});
        EXPECT_EQ(aufrufe[0].nachbarn.size(), 1);
        EXPECT_TRUE(aufrufe[0].gesperrt);
        if (!neuDa)
            continue;
        // ... dann, nach dem Umbenennen, der Ordner des Ziels.
        EXPECT_TRUE(aufrufe[1].ordner);
        EXPECT_EQ(aufrufe[1].nummer, ordnerNummer);
        EXPECT_EQ(aufrufe[1].ziel, "neu");
        EXPECT_EQ(aufrufe[1].nachbarn, QStringList());
    }
}

// Ein schreibgeschützter Datenträger heißt so, auch für eine vorhandene
// Datei, deren Rechte das Schreiben erlaubten: der Grund kommt vom
// scheiternden Aufruf (EROFS). Dafür hängt ein Kindprozess in einem eigenen
// Mount-Namensraum ein tmpfs in den Testordner, nur für sich sichtbar.
TEST(SicherSchreiben, SchreibgeschuetzterDatentraeger)
{
    QTemporaryDir ordner;
    const QString punkt = ordner.filePath("nurlesen");
    ASSERT_TRUE(QDir(ordner.path()).mkdir("nurlesen"));
    const QString alt = punkt + "/ALT.GEO";
    const QString neu = punkt + "/NEU.GEO";
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::close(rohr[0]);
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        constexpr int kNichtMoeglich = 77;
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(kNichtMoeglich);
            auto schreibe = [](const char* datei, const std::string& text) {
                const int fd = ::open(datei, O_WRONLY | O_CLOEXEC);
                const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
                if (fd >= 0)
                    ::close(fd);
                return ok;
            };
            if (!schreibe("/proc/self/setgroups", "deny")
                || !schreibe("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
                || !schreibe("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                ::_exit(kNichtMoeglich);
        }
        // Nichts von hier gelangt in den Namensraum des Rechners.
        const QByteArray p = QFile::encodeName(punkt);
        constexpr unsigned long kArt = MS_NOSUID | MS_NODEV | MS_NOEXEC;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("schwerpunkt-test", p.constData(), "tmpfs", kArt, "size=64k,mode=0755") != 0)
            ::_exit(kNichtMoeglich);
        QFile f(alt);
        if (!f.open(QIODevice::WriteOnly) || f.write("alt") != 3)
            ::_exit(kNichtMoeglich);
        f.close();
        if (::mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_RDONLY | kArt, nullptr) != 0)
            ::_exit(kNichtMoeglich);
        std::string bericht = SicherSchreiben(alt, QByteArrayView("neu")).fehler + "\n"
                              + SicherSchreiben(neu, QByteArrayView("neu")).fehler + "\n"
                              + Dateistand::Von(alt).inhalt.toStdString() + "\n"
                              + DateienIn(punkt).join(',').toStdString() + "\n";
        const bool gesendet = ::write(rohr[1], bericht.data(), bericht.size()) == static_cast<ssize_t>(bericht.size());
        ::_exit(gesendet ? 0 : 1);
    }
    ::close(rohr[1]);
    std::string bericht;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) != 0;)
        if (n > 0)
            bericht.append(puffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(rohr[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "kein eigener Mount-Namensraum mit tmpfs möglich (weder als root noch über einen "
                        "Benutzer-Namensraum)";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::string grund = "Der Datenträger ist schreibgeschützt";
    EXPECT_EQ(bericht, Meldung("Datei", alt, grund.c_str()) + "\n" + Meldung("Datei", neu, grund.c_str())
                           + "\nalt\nALT.GEO\n");
    EXPECT_EQ(DateienIn(punkt), QStringList());
}

// Das nächste Speichern räumt liegen gebliebene Nachbardateien desselben
// Ziels weg, aber nur genau diese: gewöhnliche, eigene Dateien nach dem
// Muster ".NAME.XXXXXX", die kein anderer Lauf gerade schreibt (Sperre).
TEST(SicherSchreiben, RaeumtNurEigeneNachbardateienWeg)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("MODELL.GEO");
    Anlegen(ziel, "alt", 0644);
    auto pfad = [&](const char* name) { return ordner.filePath(QString::fromUtf8(name)); };
    QStringList bleiben = {"..MODELL.GEO.abc123", ".ANDERS.GEO.abc123", ".MODELL.GEO.ab-123",
                           ".MODELL.GEO.abc12",   ".MODELL.GEO.abc1234", ".MODELL.GEO.live12",
                           "MODELL.GEO",          "MODELL.GEO.abc123",   "MODELL.GEO~"};
    for (const QString& n : bleiben)
        if (n != "MODELL.GEO")
            Anlegen(ordner.filePath(n), "fremd", 0600);
    for (const char* n : {".MODELL.GEO.abc123", ".MODELL.GEO.XyZ789"})
        Anlegen(pfad(n), "rest", 0600);
    Anlegen(pfad(".MODELL.GEO.w0200x"), "rest", 0200);  // Rechte schon wie das Ziel gesetzt
    ASSERT_TRUE(QDir(ordner.path()).mkdir(".MODELL.GEO.ordner"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pfad(".MODELL.GEO.fifo12")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pfad("MODELL.GEO.abc123"), pfad(".MODELL.GEO.zeiger")));
    bleiben << ".MODELL.GEO.ordner" << ".MODELL.GEO.fifo12" << ".MODELL.GEO.zeiger";
    if (::geteuid() == 0) {
        Anlegen(pfad(".MODELL.GEO.fremd1"), "fremd", 0600);
        ASSERT_EQ(::chown(QFile::encodeName(pfad(".MODELL.GEO.fremd1")).constData(), 12345, 12345), 0);
        bleiben << ".MODELL.GEO.fremd1";
    }
    // Diese schreibt gerade ein anderer Lauf: er hält seine Sperre.
    const int laufend = ::open(QFile::encodeName(pfad(".MODELL.GEO.live12")).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(laufend, 0);
    ASSERT_EQ(::flock(laufend, LOCK_EX), 0);

    ASSERT_TRUE(SicherSchreiben(ziel, QByteArrayView("neu")).ok);
    bleiben.sort();
    QStringList alle = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                     | QDir::NoDotAndDotDot, QDir::Name);
    alle.sort();
    EXPECT_EQ(alle, bleiben);
    EXPECT_EQ(Inhalt(pfad("MODELL.GEO.abc123")), "fremd");
    EXPECT_EQ(Inhalt(ziel), "neu");

    // Endet der andere Lauf, ohne umzubenennen (Absturz), räumt das nächste
    // Speichern auch seine Datei weg.
    ::close(laufend);
    ASSERT_TRUE(SicherSchreiben(ziel, QByteArrayView("neuer")).ok);
    bleiben.removeOne(".MODELL.GEO.live12");
    alle = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                         QDir::Name);
    alle.sort();
    EXPECT_EQ(alle, bleiben);
}

// Ein Absturz mitten im Speichern (hier: SIGKILL zu zufälligen Zeitpunkten
// eines Kindprozesses, der dasselbe Ziel immer wieder schreibt) lässt das
// Ziel alt oder ganz neu und nichts in der Sicht des Benutzers; eine
// verborgene Nachbardatei ist höchstens für uns lesbar und verschwindet beim
// nächsten Speichern. Jede Prüfung gilt für jeden Zeitpunkt, der Ablauf
// hängt also nicht vom Glück ab.
TEST(SicherSchreiben, AbbruchLaesstNichtsSichtbaresLiegen)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("MODELL.GEO");
    const QByteArray alt(5000, 'a');
    const QByteArray neu(1 << 20, 'n');
    Anlegen(ziel, alt, 0640);
    std::mt19937 zufall(15);
    std::uniform_int_distribution<int> warten(0, 4000);  // µs; ein Speichern dauert hier 1 bis 3 ms
    int mitRest = 0;
    for (int abbruch = 0; abbruch < 300; ++abbruch) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int i = 0; i < 1000; ++i)
                SicherSchreiben(ziel, Ansicht(neu));
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(warten(zufall)));
        ::kill(kind, SIGKILL);
        ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);

        const QByteArray jetzt = Inhalt(ziel);
        ASSERT_TRUE(jetzt == alt || jetzt == neu) << "Abbruch " << abbruch << ": " << jetzt.size() << " Bytes";
        ASSERT_EQ(SichtbareIn(ordner.path()), QStringList{"MODELL.GEO"}) << "Abbruch " << abbruch;
        ASSERT_EQ(Rechte(ziel), 0640u);
        const QStringList reste = NachbardateienIn(ordner.path(), "MODELL.GEO");
        ASSERT_EQ(DateienIn(ordner.path()).size(), reste.size() + 1) << "Abbruch " << abbruch;
        for (const QString& rest : reste) {
            const mode_t r = Rechte(ordner.filePath(rest));
            ASSERT_TRUE(r == 0600 || r == 0640) << rest.toStdString() << " " << Oktal(r);
        }
        mitRest += reste.isEmpty() ? 0 : 1;
    }
    RecordProperty("AbbruecheMitVerborgenerNachbardatei", mitRest);
    ASSERT_TRUE(SicherSchreiben(ziel, Ansicht(alt)).ok);
    EXPECT_EQ(DateienIn(ordner.path()), QStringList{"MODELL.GEO"});
    EXPECT_EQ(Inhalt(ziel), alt);
}
