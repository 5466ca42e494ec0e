// Einrichtung und Debian-Paket: was wohin kommt, ob die Arbeitsfläche die
// Dateien annimmt, und was das Paket von sich sagt.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "geofile/beispielordner.h"
#include "paket_test.h"

namespace {

struct Lauf {
    int status = -1;
    QByteArray aus;
    QByteArray fehler;
};

Lauf Starte(const QString& programm, const QStringList& argumente, int sekunden = 120,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programm, argumente);
    if (!p.waitForStarted(10000))
        return {-1, {}, ("nicht gestartet: " + programm).toUtf8()};
    if (!p.waitForFinished(sekunden * 1000)) {
        p.kill();
        p.waitForFinished();
        return {-1, p.readAllStandardOutput(), "Zeit überschritten"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

bool Vorhanden(const char* programm) { return !QStandardPaths::findExecutable(programm).isEmpty(); }

QByteArray Lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Alle Dateien unter wurzel, relativ, sortiert.
QStringList Dateien(const QString& wurzel)
{
    QStringList liste;
    QDirIterator it(wurzel, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        liste << QDir(wurzel).relativeFilePath(it.next());
    liste.sort();
    return liste;
}

QStringList Beispiele()
{
    return QDir(QUELLVERZEICHNIS "/beispiele").entryList(QDir::Files).filter(
        QRegularExpression("\\.geo$", QRegularExpression::CaseInsensitiveOption));
}

// Die Gruppe [Desktop Entry] eines Desktop-Eintrags, Schlüssel -> Wert.
QMap<QString, QString> DesktopFelder(const QString& pfad)
{
    QMap<QString, QString> felder;
    bool inGruppe = false;
    for (const QString& zeile : QString::fromUtf8(Lies(pfad)).split('\n')) {
        if (zeile.startsWith('['))
            inGruppe = zeile == "[Desktop Entry]";
        else if (inGruppe && zeile.contains('=') && !zeile.startsWith('#'))
            felder[zeile.section('=', 0, 0).trimmed()] = zeile.section('=', 1).trimmed();
    }
    return felder;
}

// Das Debian-Paket, dem eine Datei gehört. /lib und /usr/lib sind auf
// Debian 12 derselbe Ordner, dpkg kennt aber nur einen der beiden Wege.
QString PaketVon(const QString& datei)
{
    QStringList wege;
    for (const QString& w : {datei, QFileInfo(datei).canonicalFilePath()}) {
        wege << w;
        wege << (w.startsWith("/usr/") ? w.mid(4) : "/usr" + w);
    }
    for (const QString& w : wege) {
        const Lauf l = Starte("dpkg", {"-S", w});
        if (l.status == 0)
            return QString::fromUtf8(l.aus).section(':', 0, 0).trimmed();
    }
    return QString();
}

// Was unter dem Präfix liegen muss.
QStringList Erwartet()
{
    QStringList d = {
        "bin/schwerpunkt-cli",
        "share/applications/schwerpunkt.desktop",
        "share/doc/schwerpunkt/changelog.Debian.gz",
        "share/doc/schwerpunkt/copyright",
        "share/icons/hicolor/scalable/apps/schwerpunkt.svg",
        "share/lintian/overrides/schwerpunkt",
        "share/man/en/man1/schwerpunkt-cli.1.gz",
        "share/man/en/man1/schwerpunkt.1.gz",
        "share/man/man1/schwerpunkt-cli.1.gz",
        "share/man/man1/schwerpunkt.1.gz",
        "share/mime/packages/schwerpunkt.xml",
    };
    if (MIT_FENSTER) {
        d << "bin/schwerpunkt";
    }
    if (MIT_BILDMODUL)
        d << BIBLIOTHEKSORDNER "/schwerpunkt/schwerpunkt-bild.so";
    for (const QString& b : Beispiele())
        d << SCHWERPUNKT_BEISPIELE_ZIEL "/" + b;
    d.sort();
    return d;
}

// Mit gzip -9n gepackt, ausgepackt gleich der Quelle.
struct Gepackt {
    const char* ziel;    // unter dem Präfix
    const char* quelle;  // im Quellbaum
    bool handbuch;
};
const Gepackt kGepackt[] = {
    {"share/man/man1/schwerpunkt.1.gz", "packaging/schwerpunkt.1", true},
    {"share/man/man1/schwerpunkt-cli.1.gz", "packaging/schwerpunkt-cli.1", true},
    {"share/man/en/man1/schwerpunkt.1.gz", "doc/man/en/schwerpunkt.1", true},
    {"share/man/en/man1/schwerpunkt-cli.1.gz", "doc/man/en/schwerpunkt-cli.1", true},
    {"share/doc/schwerpunkt/changelog.Debian.gz", "packaging/changelog", false},
};

// Die Paketnamen eines Felds wie Depends, ohne Versionen.
QStringList Paketnamen(const QString& feld)
{
    QStringList namen;
    for (const QString& teil : feld.split(',', Qt::SkipEmptyParts))
        namen << teil.trimmed().section(' ', 0, 0);
    return namen;
}

// Jede Stelle, an der ende in den Bytes eines Programms steht, als ASCII
// (UTF-8) oder, wie QStringLiteral es ablegt, als UTF-16LE; samt allen
// Pfadzeichen unmittelbar davor. Die Bytes sind kein Text: gesucht wird in
// den Bytes selbst.
QStringList EingebautePfade(const QByteArray& bytes, const QString& ende)
{
    QStringList pfade;
    for (const int breite : {1, 2}) {
        QByteArray nadel;
        for (const QChar c : ende) {
            nadel += static_cast<char>(c.unicode());
            if (breite == 2)
                nadel += '\0';
        }
        // Die Codeeinheit an stelle, wenn sie zu einem Pfad gehören kann.
        auto pfadzeichen = [&](qsizetype stelle) {
            if (stelle < 0)
                return false;
            const auto b = static_cast<unsigned char>(bytes[stelle]);
            if (breite == 2 && bytes[stelle + 1] != '\0')
                return QChar(static_cast<char16_t>(b | static_cast<unsigned char>(bytes[stelle + 1]) << 8)).isLetter();
            return b >= 0x80 || std::isalnum(b) || (b != 0 && std::strchr("/._+-~", b) != nullptr);
        };
        for (qsizetype treffer = bytes.indexOf(nadel); treffer >= 0; treffer = bytes.indexOf(nadel, treffer + 1)) {
            qsizetype anfang = treffer;
            while (pfadzeichen(anfang - breite))
                anfang -= breite;
            const QByteArray teil = bytes.mid(anfang, treffer - anfang + nadel.size());
            pfade << (breite == 1 ? QString::fromUtf8(teil)
                                  : QString::fromUtf16(reinterpret_cast<const char16_t*>(teil.constData()),
                                                       teil.size() / 2));
        }
    }
    return pfade;
}

// Einrichtung in einen frischen Probeordner, einmal je Testprogramm.
class Einrichtung : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ordner_ = new QTemporaryDir;
        const Lauf l = Starte(CMAKE_PFAD, {"--install", BAUVERZEICHNIS, "--prefix", ordner_->path()});
        ASSERT_EQ(l.status, 0) << l.fehler.constData();
    }
    static void TearDownTestSuite()
    {
        delete ordner_;
        ordner_ = nullptr;
    }
    static QString Pfad(const QString& relativ) { return ordner_->filePath(relativ); }

    static QTemporaryDir* ordner_;
};
QTemporaryDir* Einrichtung::ordner_ = nullptr;

}  // namespace

TEST_F(Einrichtung, LegtJedeDateiAnIhrenOrt)
{
    EXPECT_EQ(Dateien(ordner_->path()), Erwartet());
    for (const char* programm : {"bin/schwerpunkt-cli", "bin/schwerpunkt"}) {
        if (!QFile::exists(Pfad(programm)))
            continue;
        EXPECT_TRUE(QFileInfo(Pfad(programm)).isExecutable()) << programm;
    }
    // Die Beispiele kommen unverändert an (Windows-1252, CR LF).
    for (const QString& b : Beispiele())
        EXPECT_EQ(Lies(Pfad(SCHWERPUNKT_BEISPIELE_ZIEL "/" + b)), Lies(QUELLVERZEICHNIS "/beispiele/" + b)) << b.toStdString();
    // Das eingerichtete Programm läuft aus dem Ziel heraus und findet dort
    // seine Beispiele.
    const Lauf hilfe = Starte(Pfad("bin/schwerpunkt-cli"), {"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.contains("Aufruf: schwerpunkt-cli"));
    EXPECT_EQ(BeispielordnerVon(Pfad("bin")), QDir::cleanPath(Pfad(SCHWERPUNKT_BEISPIELE_ZIEL)));
}

TEST_F(Einrichtung, HandbuchseitenUndChronikSindGepacktUndFehlerfrei)
{
    for (const Gepackt& g : kGepackt) {
        SCOPED_TRACE(g.ziel);
        const QString gz = Pfad(g.ziel);
        const QString quelle = QString(QUELLVERZEICHNIS "/") + g.quelle;
        const QByteArray bytes = Lies(gz);
        ASSERT_GE(bytes.size(), 10);
        EXPECT_EQ(bytes.left(2), QByteArray("\x1f\x8b"));
        // gzip -n: weder Dateiname (Kopfbit FNAME) noch Zeitstempel.
        EXPECT_EQ(bytes[3] & 0x08, 0);
        EXPECT_EQ(bytes.mid(4, 4), QByteArray(4, '\0'));
        const Lauf entpackt = Starte("gzip", {"-dc", gz});
        ASSERT_EQ(entpackt.status, 0);
        EXPECT_EQ(entpackt.aus, Lies(quelle));
        if (!g.handbuch || !Vorhanden("groff"))
            continue;
        // -k: UTF-8 über preconv; -ww: alle Warnungen; -z: keine Ausgabe.
        const Lauf pruefung = Starte("groff", {"-k", "-man", "-ww", "-z", quelle});
        EXPECT_EQ(pruefung.status, 0);
        EXPECT_EQ(pruefung.fehler, QByteArray());
    }
    // Beide Sprachen nennen jede Option, die Seite des Fensters dessen --sprache.
    for (const char* seite : {"packaging/schwerpunkt-cli.1", "doc/man/en/schwerpunkt-cli.1"}) {
        const QString cli = QString::fromUtf8(Lies(QString(QUELLVERZEICHNIS "/") + seite));
        for (const char* option : {"\\-\\-stab", "\\-\\-json", "\\-\\-einheiten", "\\-\\-units", "\\-\\-sprache",
                                   "\\-\\-language", "\\-\\-speichern", "\\-\\-bild", "\\-\\-gesamt", "\\-\\-ersatz",
                                   "\\-\\-avl", "\\-\\-waage", "\\-\\-trimm\\-bei", "\\-\\-akku", "\\-\\-datenblatt",
                                   "YDUPLICATE", "Sref", "Xref", "LANGUAGE", "LC_MESSAGES"})
            EXPECT_TRUE(cli.contains(option)) << seite << ": " << option;
    }
    for (const char* seite : {"packaging/schwerpunkt.1", "doc/man/en/schwerpunkt.1"}) {
        const QString fenster = QString::fromUtf8(Lies(QString(QUELLVERZEICHNIS "/") + seite));
        for (const char* option : {"\\-\\-sprache", "\\-\\-language", "LANGUAGE"})
            EXPECT_TRUE(fenster.contains(option)) << seite << ": " << option;
    }
}

TEST_F(Einrichtung, DesktopEintragIstGueltigUndPasstZumSymbolUndZumProgramm)
{
    const QString eintrag = Pfad("share/applications/schwerpunkt.desktop");
    if (Vorhanden("desktop-file-validate")) {
        const Lauf l = Starte("desktop-file-validate", {eintrag});
        EXPECT_EQ(l.status, 0);
        EXPECT_EQ(l.aus + l.fehler, QByteArray()) << (l.aus + l.fehler).constData();
    } else {
        ADD_FAILURE() << "desktop-file-validate fehlt (Paket desktop-file-utils)";
    }
    const QMap<QString, QString> d = DesktopFelder(eintrag);
    EXPECT_EQ(d.value("Type"), "Application");
    EXPECT_EQ(d.value("Name"), "Schwerpunktsermittlung");
    EXPECT_FALSE(d.value("Comment").isEmpty());
    EXPECT_EQ(d.value("Exec"), "schwerpunkt %f");
    EXPECT_EQ(d.value("MimeType"), "application/x-schwerpunkt-geo;");
    const QString symbol = d.value("Icon");
    EXPECT_TRUE(QFile::exists(Pfad("share/icons/hicolor/scalable/apps/" + symbol + ".svg"))) << symbol.toStdString();
    if (MIT_FENSTER) {
        EXPECT_TRUE(QFile::exists(Pfad("bin/" + d.value("Exec").section(' ', 0, 0))));
    }

    // Das Symbol ist ein quadratisches SVG.
    const QString svg = QString::fromUtf8(Lies(Pfad("share/icons/hicolor/scalable/apps/" + symbol + ".svg")));
    EXPECT_TRUE(svg.contains(QRegularExpression("<svg[^>]*viewBox=\"0 0 (\\d+) \\1\"")));
}

TEST_F(Einrichtung, MimeTypErkenntGeoDateienInJederSchreibweise)
{
    const QString xml = Pfad("share/mime/packages/schwerpunkt.xml");
    if (Vorhanden("xmllint")) {
        const Lauf l = Starte("xmllint", {"--noout", xml});
        EXPECT_EQ(l.status, 0) << l.fehler.constData();
    } else {
        ADD_FAILURE() << "xmllint fehlt (Paket libxml2-utils)";
    }
    if (!Vorhanden("update-mime-database"))
        GTEST_SKIP() << "update-mime-database fehlt (Paket shared-mime-info)";
    const Lauf db = Starte("update-mime-database", {Pfad("share/mime")});
    ASSERT_EQ(db.status, 0) << db.fehler.constData();
    EXPECT_FALSE(db.fehler.contains("rror")) << db.fehler.constData();

    // Qt liest die Datenbank der XDG-Ordner; der Probeordner kommt zuerst.
    QTemporaryDir heim;
    qputenv("XDG_DATA_HOME", heim.path().toUtf8());
    qputenv("XDG_DATA_DIRS", (Pfad("share") + ":/usr/share").toUtf8());
    const QMimeDatabase mime;
    for (const char* name : {"MODELL.GEO", "modell.geo", "Segler.Geo", "a.b.gEo"})
        EXPECT_EQ(mime.mimeTypeForFile(name, QMimeDatabase::MatchExtension).name(), "application/x-schwerpunkt-geo")
            << name;
    EXPECT_NE(mime.mimeTypeForFile("MODELL.GEO.txt", QMimeDatabase::MatchExtension).name(),
              "application/x-schwerpunkt-geo");
    const QMimeType typ = mime.mimeTypeForName("application/x-schwerpunkt-geo");
    ASSERT_TRUE(typ.isValid());
    EXPECT_TRUE(typ.inherits("text/plain"));
    // Ohne Endung am Inhalt: jede Geometriedatei beginnt mit "ModellNr ,".
    EXPECT_EQ(mime.mimeTypeForData(QByteArray("ModellNr ,\r\nModellName ,Brett\r\nSpannweite , 1000\r\n")).name(),
              "application/x-schwerpunkt-geo");
}

// Das Paket, einmal je Testprogramm gebaut und ausgepackt.
class DebianPaket : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!Vorhanden("dpkg-deb") || !Vorhanden("dpkg-shlibdeps"))
            return;
        ordner_ = new QTemporaryDir;
        // cpack baut vorher den Bauordner nach (preinstall); zwei solche Läufe
        // zugleich, etwa aus parallelen Testprogrammen, stören sich.
        QLockFile sperre(BAUVERZEICHNIS "/pakettest.lock");
        sperre.setStaleLockTime(300000);  // länger, als cpack darf
        if (!sperre.lock()) {
            fehler_ = "Sperre " BAUVERZEICHNIS "/pakettest.lock nicht zu bekommen";
            return;
        }
        const Lauf bau = Starte(CPACK_PFAD, {"-G", "DEB", "--config", BAUVERZEICHNIS "/CPackConfig.cmake", "-B",
                                             ordner_->filePath("bau")}, 280);
        sperre.unlock();
        if (bau.status != 0) {
            fehler_ = "cpack: " + bau.aus + bau.fehler;
            return;
        }
        const QStringList debs = QDir(ordner_->filePath("bau")).entryList({"*.deb"}, QDir::Files);
        if (debs.size() != 1) {
            fehler_ = "nicht genau ein Paket: " + debs.join(' ').toUtf8();
            return;
        }
        deb_ = ordner_->filePath("bau/" + debs.front());
        if (Starte("dpkg-deb", {"-x", deb_, ordner_->filePath("wurzel")}).status != 0)
            fehler_ = "dpkg-deb -x schlug fehl";
    }
    static void TearDownTestSuite()
    {
        delete ordner_;
        ordner_ = nullptr;
    }
    void SetUp() override
    {
        if (!Vorhanden("dpkg-deb") || !Vorhanden("dpkg-shlibdeps"))
            GTEST_SKIP() << "dpkg-deb oder dpkg-shlibdeps fehlt (Paket dpkg-dev)";
        ASSERT_TRUE(fehler_.isEmpty()) << fehler_.constData();
    }
    static QString Wurzel(const QString& relativ) { return ordner_->filePath("wurzel/" + relativ); }
    static QString Feld(const char* name)
    {
        return QString::fromUtf8(Starte("dpkg-deb", {"-f", deb_, name}).aus).trimmed();
    }

    static QTemporaryDir* ordner_;
    static QString deb_;
    static QByteArray fehler_;
};
QTemporaryDir* DebianPaket::ordner_ = nullptr;
QString DebianPaket::deb_;
QByteArray DebianPaket::fehler_;

// Die Programme des Pakets, unter dem Präfix.
const char* const kProgramme[] = {"bin/schwerpunkt-cli", "bin/schwerpunkt",
                                  BIBLIOTHEKSORDNER "/schwerpunkt/schwerpunkt-bild.so"};

TEST_F(DebianPaket, FelderAbhaengigkeitenUndInhalt)
{
    const QString architektur = QString::fromUtf8(Starte("dpkg", {"--print-architecture"}).aus).trimmed();
    const QString version = SCHWERPUNKT_VERSION "-" PAKETSTAND;
    EXPECT_EQ(QFileInfo(deb_).fileName(), "schwerpunkt_" + version + "_" + architektur + ".deb");

    EXPECT_EQ(Feld("Package"), "schwerpunkt");
    EXPECT_EQ(Feld("Version"), version);
    EXPECT_EQ(Feld("Architecture"), architektur);
    // Debian verlangt beim Betreuer Name und Adresse.
    EXPECT_TRUE(Feld("Maintainer").contains(QRegularExpression(R"(^[^<>@]+ <[^<>@\s]+@[^<>@\s]+\.[^<>@\s]+>$)")))
        << Feld("Maintainer").toStdString();
    EXPECT_EQ(Feld("Section"), "science");
    const QStringList beschreibung = Feld("Description").split('\n');
    ASSERT_GE(beschreibung.size(), 3);
    EXPECT_EQ(beschreibung[0], "Schwerpunktsermittlung von Flugmodellen");
    EXPECT_NE(beschreibung[1].trimmed(), beschreibung[0]);  // die Kurzbeschreibung nur einmal
    for (const QString& zeile : beschreibung.mid(1))
        EXPECT_TRUE(zeile.startsWith(' ') && !zeile.startsWith("  ")) << zeile.toStdString();

    // Abhängigkeiten: was die Programme laden, dazu die Schrift des Fensters.
    const QStringList abhaengig = Paketnamen(Feld("Depends"));
    QStringList noetig = {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "fonts-liberation2"};
    if (MIT_FENSTER)
        noetig << "libqt6widgets6";
    if (MIT_SVG)
        noetig << "libqt6svg6";
    for (const QString& n : noetig)
        EXPECT_TRUE(abhaengig.contains(n)) << n.toStdString() << " fehlt in: " << Feld("Depends").toStdString();
    for (const QString& a : abhaengig)
        EXPECT_FALSE(a.endsWith("-dev")) << a.toStdString();
    // Empfohlen: die deutschen Qt-Dialoge und die Auslöser für Menü,
    // MIME-Datenbank und Symbole, alle zusammen.
    QStringList empfohlen = Paketnamen(Feld("Recommends"));
    empfohlen.sort();
    EXPECT_EQ(empfohlen,
              (QStringList{"desktop-file-utils", "hicolor-icon-theme", "qt6-translations-l10n", "shared-mime-info"}))
        << Feld("Recommends").toStdString();

    // Inhalt: alles unter /usr, alles root gehörig, dieselben Dateien wie die Einrichtung.
    const Lauf inhalt = Starte("dpkg-deb", {"-c", deb_});
    ASSERT_EQ(inhalt.status, 0);
    for (const QString& zeile : QString::fromUtf8(inhalt.aus).split('\n', Qt::SkipEmptyParts)) {
        EXPECT_TRUE(zeile.contains(" root/root ")) << zeile.toStdString();
        EXPECT_TRUE(zeile.contains(QRegularExpression(" \\./(usr/.*)?$"))) << zeile.toStdString();
    }
    EXPECT_EQ(Dateien(Wurzel("usr")), Erwartet());
    EXPECT_EQ(Lies(Wurzel("usr/share/applications/schwerpunkt.desktop")),
              Lies(QUELLVERZEICHNIS "/packaging/schwerpunkt.desktop"));
    // Jede Bibliothek, die ein Programm des Pakets unmittelbar braucht,
    // gehört einem Paket, von dem es abhängt.
    for (const char* programm : {"usr/bin/schwerpunkt-cli", "usr/bin/schwerpunkt"}) {
        const QString pfad = Wurzel(programm);
        if (!QFile::exists(pfad) || !Vorhanden("readelf") || !Vorhanden("ldd"))
            continue;
        QMap<QString, QString> ort;  // soname -> Pfad, wie der Lader sie findet
        const QString geladen = QString::fromUtf8(Starte("ldd", {pfad}).aus);
        for (const QRegularExpressionMatch& m : QRegularExpression(R"((\S+) => (/\S+))").globalMatch(geladen))
            ort[m.captured(1)] = m.captured(2);
        const QString dynamisch = QString::fromUtf8(Starte("readelf", {"-d", pfad}).aus);
        for (const QRegularExpressionMatch& m :
             QRegularExpression(R"(\(NEEDED\).*\[(\S+)\])").globalMatch(dynamisch)) {
            const QString soname = m.captured(1);
            ASSERT_TRUE(ort.contains(soname)) << soname.toStdString();
            EXPECT_TRUE(abhaengig.contains(PaketVon(ort[soname])))
                << programm << " braucht " << soname.toStdString() << " aus " << PaketVon(ort[soname]).toStdString();
        }
    }

    // Die Programme im Paket laufen und sind ohne Symbole.
    EXPECT_EQ(Starte(Wurzel("usr/bin/schwerpunkt-cli"), {"--help"}).status, 0);
    if (Vorhanden("readelf")) {
        const Lauf abschnitte = Starte("readelf", {"-S", Wurzel("usr/bin/schwerpunkt-cli")});
        EXPECT_FALSE(abschnitte.aus.contains(".debug_info"));
    }
}

TEST_F(DebianPaket, ChronikIstLesbarUndNenntDiesesPaket)
{
    const QString chronik = Wurzel("usr/share/doc/schwerpunkt/changelog.Debian.gz");
    ASSERT_TRUE(QFile::exists(chronik));
    // dpkg-parsechangelog liest gepackt und warnt bei jedem Formfehler.
    auto eintrag = [&](const char* feld) {
        const Lauf l = Starte("dpkg-parsechangelog", {"-l", chronik, "-S", feld});
        EXPECT_EQ(l.status, 0) << feld;
        EXPECT_EQ(l.fehler, QByteArray()) << feld;
        return QString::fromUtf8(l.aus).trimmed();
    };
    EXPECT_EQ(eintrag("Source"), Feld("Package"));
    EXPECT_EQ(eintrag("Version"), Feld("Version"));
    EXPECT_EQ(eintrag("Maintainer"), Feld("Maintainer"));
    EXPECT_FALSE(eintrag("Distribution").isEmpty());
    EXPECT_FALSE(eintrag("Date").isEmpty());
    EXPECT_TRUE(eintrag("Changes").contains("  * ")) << eintrag("Changes").toStdString();
}

// Ein fester Pfad im Programm gilt nur für ein Präfix: ein fester Pfad in
// einen Ordner des Pakets muss der unter /usr sein. Relative Wege (vom
// Programmordner aus) gelten überall. Gefunden werden Literale, die am Stück
// im Programm stehen (C-Zeichenketten, QStringLiteral); eines, das der
// Übersetzer in Befehle zerlegt, entgeht der Suche.
TEST_F(DebianPaket, FestePfadeSindDieDesPakets)
{
    const QString paketordner[] = {"/share/schwerpunkt", "/" BIBLIOTHEKSORDNER "/schwerpunkt"};
    for (const char* programm : kProgramme) {
        SCOPED_TRACE(programm);
        const QByteArray inhalt = Lies(Wurzel(QString("usr/") + programm));
        for (const QString& ordner : paketordner)
            for (const QString& pfad : EingebautePfade(inhalt, ordner)) {
                if (pfad.startsWith('/') && !pfad.startsWith("/..")) {
                    EXPECT_EQ(pfad, "/usr" + ordner);
                }
            }
    }
}

// Ein Pfad des Bau-Rechners gilt nirgends sonst.
TEST_F(DebianPaket, KeinPfadDesBaurechners)
{
    if (MIT_SANITIZER)
        GTEST_SKIP() << "die Sanitizer legen die Quellpfade ihrer Meldungen ins Programm; so ein Bau wird nicht ausgeliefert";
    for (const char* programm : kProgramme) {
        SCOPED_TRACE(programm);
        const QByteArray inhalt = Lies(Wurzel(QString("usr/") + programm));
        for (const QString& bau : {QString(QUELLVERZEICHNIS), QString(BAUVERZEICHNIS)})
            EXPECT_EQ(EingebautePfade(inhalt, bau), QStringList());
    }
}

TEST_F(DebianPaket, LintianFindetNichts)
{
    if (!Vorhanden("lintian")) {
        ADD_FAILURE() << "lintian fehlt (Paket lintian)";
        return;
    }
    const Lauf l = Starte("lintian", {"--fail-on", "error,warning", deb_}, 280);
    EXPECT_EQ(l.status, 0) << l.aus.constData();
    EXPECT_FALSE(QString::fromUtf8(l.aus).contains(QRegularExpression("^[EW]: ", QRegularExpression::MultilineOption)))
        << l.aus.constData();
}

// Die Suche der Pfade selbst: sie muss jede Schreibweise finden, sonst
// besteht die Prüfung oben für jedes Präfix.
TEST(EingebautePfade, FindetAsciiUndUtf16SamtAllemDavor)
{
    auto utf16 = [](const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    const QByteArray n("\0\x07", 2);  // Trenner, wie sie zwischen Literalen stehen
    struct Fall {
        const char* name;
        QByteArray bytes;
        QStringList pfade;
    };
    const Fall faelle[] = {
        {"ASCII", n + "/usr/local/share/schwerpunkt/beispiele" + n, {"/usr/local/share/schwerpunkt"}},
        {"Literale nur durch NUL getrennt", QByteArray("a.png\0/opt/share/schwerpunkt\0", 29) + utf16("b.svg") +
                                                QByteArray(2, '\0') + utf16("/opt/share/schwerpunkt"),
         {"/opt/share/schwerpunkt", "/opt/share/schwerpunkt"}},
        {"UTF-16LE", n + utf16("/home/bau/quelle/share/schwerpunkt") + n, {"/home/bau/quelle/share/schwerpunkt"}},
        {"UTF-16LE an ungerader Stelle", "\x01" + utf16("/opt/share/schwerpunkt"), {"/opt/share/schwerpunkt"}},
        {"Umlaute davor", "\x01" + QString("/home/jürgen/share/schwerpunkt").toUtf8() + n + utf16("/home/jürgen/share/schwerpunkt"),
         {"/home/jürgen/share/schwerpunkt", "/home/jürgen/share/schwerpunkt"}},
        {"relativ", n + "../share/schwerpunkt" + n + utf16("/../share/schwerpunkt"),
         {"../share/schwerpunkt", "/../share/schwerpunkt"}},
        {"ganz am Anfang", QByteArray("/usr/share/schwerpunkt"), {"/usr/share/schwerpunkt"}},
        {"Leerzeichen beendet den Pfad", QByteArray("Ordner /usr/share/schwerpunkt"), {"/usr/share/schwerpunkt"}},
        {"zweimal", "a/share/schwerpunkt" + n + "b/share/schwerpunkt", {"a/share/schwerpunkt", "b/share/schwerpunkt"}},
        {"nicht vorhanden", "/share/schwerpunk" + utf16("/share/schwerpunk") + "/share schwerpunkt", {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(EingebautePfade(f.bytes, "/share/schwerpunkt"), f.pfade) << f.name;
}
