// GEO-Dateien auf der Platte: Lesen, sicheres Ersetzen, Fehlertexte.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "geo_hilfen.h"
#include "geofile/laden.h"
#include "englisch.h"
#include "volle_platte.h"

namespace {

class GeoDatei : public testing::Test {
protected:
    QString Pfad(const QString& name) const { return ordner_.filePath(name); }

    static void Anlegen(const QString& pfad, std::string_view inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhalt.data(), static_cast<qint64>(inhalt.size())), static_cast<qint64>(inhalt.size()));
    }

    static std::string Inhalt(const QString& pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            return "<nicht lesbar>";
        return f.readAll().toStdString();
    }

    QStringList Dateien() const { return QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden); }

    static std::string Erwartet(const QString& pfad, const char* was, const char* grund)
    {
        return "Die Datei „" + pfad.toStdString() + "“ kann nicht " + was + ": " + grund + ".";
    }

    // Dasselbe englisch; kein deutsches Wort außer im Pfad.
    static std::string Englisch(const QString& pfad, const char* was, const char* grund)
    {
        return "The file “" + pfad.toStdString() + "” cannot be " + was + ": " + grund + ".";
    }

    QTemporaryDir ordner_;
};

}  // namespace

TEST_F(GeoDatei, SchreibenUndLesenUeberDiePlatte)
{
    Beispiel b = BeispielMue28();
    const QString pfad = Pfad("MÜ 28.GEO");
    const DateiErgebnis s = DateiSchreiben(pfad, b.name, b.modell);
    ASSERT_TRUE(s.ok) << s.fehler;
    EXPECT_EQ(static_cast<double>(b.modell.DateiTyp), 1);
    std::string bytes;
    GeoBytes(b.name, b.modell, bytes);
    EXPECT_EQ(Inhalt(pfad), bytes);

    Modell m;
    DateifeldMarkieren(m);
    const DateiErgebnis l = DateiLesen(pfad, m);
    ASSERT_TRUE(l.ok) << l.fehler;
    EXPECT_EQ(Belegte(m), Zerlegt(bytes));
    EXPECT_EQ(m.Dateifeld[4], "MÜ 28");
}

// Stückweises Lesen gibt dasselbe wie das Zerlegen am Stück, auch wenn
// CR und LF oder ein Zitat auf zwei Stücke fallen.
TEST_F(GeoDatei, StueckweiseWieAmStueck)
{
    std::mt19937 zufall(99);
    const char zeichen[] = {',', '\r', '\n', '"', ' ', 'a', 'b', '\xFC'};
    std::vector<std::string> inhalte;
    for (std::size_t stelle : {4095u, 4096u, 8191u}) {
        std::string s(stelle, 'x');
        s += "\r\n,\"q\r\n\",z\r";
        inhalte.push_back(s);
    }
    for (int i = 0; i < 40; ++i) {
        std::string s(zufall() % 20000, 'x');
        for (char& c : s)
            if (zufall() % 200 == 0)
                c = zeichen[zufall() % sizeof zeichen];
        inhalte.push_back(s);
    }
    for (const std::string& inhalt : inhalte) {
        const QString pfad = Pfad("z.GEO");
        Anlegen(pfad, inhalt);
        Modell m;
        DateifeldMarkieren(m);
        ASSERT_TRUE(DateiLesen(pfad, m).ok);
        ASSERT_EQ(Belegte(m), Zerlegt(inhalt)) << inhalt.size();
    }
}

// Eine riesige Datei wird nicht ganz gelesen: nach 80 Einträgen ist Schluss,
// eine endlose Zeile endet an der Lesegrenze.
TEST_F(GeoDatei, RiesigeDateiWirdNurAngelesen)
{
    std::string anfang;
    for (int i = 0; i < 50; ++i)
        anfang += "k,v\r\n";
    const QString pfad = Pfad("riesig.GEO");
    Anlegen(pfad, anfang);
    {
        QFile f(pfad);
        ASSERT_TRUE(f.resize(qint64{4} << 30));  // dünn besetzt, 4 GiB
    }
    Modell m;
    DateifeldMarkieren(m);
    ASSERT_TRUE(DateiLesen(pfad, m).ok);
    EXPECT_EQ(Belegte(m).size(), 80u);

    const QString nullen = Pfad("nullen.GEO");
    Anlegen(nullen, "");
    {
        QFile f(nullen);
        ASSERT_TRUE(f.resize(qint64{4} << 30));
    }
    DateifeldMarkieren(m);
    ASSERT_TRUE(DateiLesen(nullen, m).ok);
    const std::vector<std::string> e = Belegte(m);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].size(), kGeoLeseGrenze);
}

TEST_F(GeoDatei, LesefehlerNennenPfadUndGrund)
{
    Anlegen(Pfad("datei"), "x");
    QDir(ordner_.path()).mkdir("ordner.GEO");
    struct Fall { QString pfad; const char* grund; const char* englisch; } faelle[] = {
        {Pfad("fehlt.GEO"), "Datei oder Ordner nicht gefunden", "No such file or directory"},
        {Pfad("datei/x.GEO"), "Ein Teil des Pfades ist kein Ordner", "A part of the path is not a directory"},
        {Pfad("ordner.GEO"), "Das ist ein Ordner, keine Datei", "This is a directory, not a file"},
        {Pfad("pipe.GEO"), "Das ist keine normale Datei (sondern z. B. ein Gerät)",
         "This is not a regular file (but, for example, a device)"},
        {Pfad("steckdose.GEO"), "Gerät oder Adresse nicht vorhanden", "No such device or address"},
        {Pfad(QString(300, u'l') + ".GEO"), "Der Dateiname ist zu lang", "The file name is too long"},
    };
    // Eine Pipe wie ein Gerät: könnte endlos liefern oder blockieren.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad("pipe.GEO")).constData(), 0600), 0);
    // Ein Unix-Socket lässt sich nicht öffnen (ENXIO).
    const int steckdose = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(steckdose, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(Pfad("steckdose.GEO"));
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof adresse.sun_path);
    std::memcpy(adresse.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    ASSERT_EQ(::bind(steckdose, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    for (const Fall& f : faelle) {
        Modell m;
        m.Dateifeld.fill("alt");
        const DateiErgebnis e = DateiLesen(f.pfad, m);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.fehler, Erwartet(f.pfad, "gelesen werden", f.grund));
        {
            AufEnglisch englisch;
            const std::string fehler = DateiLesen(f.pfad, m).fehler;
            EXPECT_EQ(fehler, Englisch(f.pfad, "read", f.englisch));
            EXPECT_EQ(DeutschesIn(QString::fromStdString(fehler), kDeutschDateien, {f.pfad}), "");
        }
        for (const std::string& s : m.Dateifeld)
            EXPECT_EQ(s, "alt");
    }
    ::close(steckdose);
    Modell m;
    EXPECT_EQ(DateiLesen("", m).fehler, "Es ist keine Datei zum Lesen angegeben.");
    AufEnglisch englisch;
    EXPECT_EQ(DateiLesen("", m).fehler, "No file to read was given.");
}

TEST_F(GeoDatei, SchreibfehlerNennenPfadUndGrundUndLegenNichtsAn)
{
    Anlegen(Pfad("datei"), "x");
    QDir(ordner_.path()).mkdir("ordner.GEO");
    struct Fall { QString pfad; const char* grund; const char* englisch; } faelle[] = {
        {Pfad("datei/x.GEO"), "Ein Teil des Pfades ist kein Ordner", "A part of the path is not a directory"},
        {Pfad("ordner.GEO"), "Unter diesem Namen gibt es bereits einen Ordner",
         "A directory of this name already exists"},
        {Pfad("fehlt/x.GEO"), "Datei oder Ordner nicht gefunden", "No such file or directory"},
    };
    for (const Fall& f : faelle) {
        Beispiel b = BeispielSegler4();
        b.modell.DateiTyp = 7;
        const DateiErgebnis e = DateiSchreiben(f.pfad, b.name, b.modell);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.fehler, Erwartet(f.pfad, "geschrieben werden", f.grund));
        EXPECT_EQ(static_cast<double>(b.modell.DateiTyp), 7);
        AufEnglisch englisch;
        const std::string fehler = DateiSchreiben(f.pfad, b.name, b.modell).fehler;
        EXPECT_EQ(fehler, Englisch(f.pfad, "written", f.englisch));
        EXPECT_EQ(DeutschesIn(QString::fromStdString(fehler), kDeutschDateien, {f.pfad}), "");
    }
    EXPECT_EQ(Dateien(), QStringList{"datei"});
    EXPECT_EQ(Inhalt(Pfad("datei")), "x");
    Beispiel b = BeispielSegler4();
    EXPECT_FALSE(DateiSchreiben("", b.name, b.modell).ok);
}

// Ein Text ohne ein einziges Etikett wird nicht geladen. Die Meldung zitiert
// zwei Etiketten des Formats, die in jeder Sprache wörtlich so heißen.
TEST_F(GeoDatei, KeineGeometriedateiInBeidenSprachen)
{
    const QString pfad = Pfad("brief %1.txt");
    Anlegen(pfad, "Lieber Hans,\r\nanbei die Maße.\r\n");
    Modell m;
    m.Dateifeld.fill("alt");
    const DateiErgebnis e = GeometrieEinlesen(pfad, m);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.fehler, "Die Datei „" + pfad.toStdString()
                            + "“ ist keine Geometriedatei: Keine ihrer Zeilen trägt ein Etikett des GEO-Formats "
                              "(etwa „Spannweite ,“ oder „FlügelTyp ,“).");
    AufEnglisch englisch;
    const std::string fehler = GeometrieEinlesen(pfad, m).fehler;
    EXPECT_EQ(fehler, "The file “" + pfad.toStdString()
                          + "” is not a geometry file: none of its lines carries a label of the GEO format (such as "
                            "“Spannweite ,” or “FlügelTyp ,”).");
    EXPECT_EQ(DeutschesIn(QString::fromStdString(fehler), kDeutschDateien, {pfad, "“Spannweite ,”", "“FlügelTyp ,”"}), "");
    for (const std::string& s : m.Dateifeld)
        EXPECT_EQ(s, "alt");
}

TEST_F(GeoDatei, AbgelehnterNameBeruehrtKeineDatei)
{
    Beispiel b = BeispielMue28();
    const QString alt = Pfad("ALT.GEO");
    Anlegen(alt, "alter Inhalt");
    EXPECT_FALSE(DateiSchreiben(alt, "\"Blitz\"", b.modell).ok);
    EXPECT_FALSE(DateiSchreiben(Pfad("NEU.GEO"), "Ω", b.modell).ok);
    EXPECT_EQ(Inhalt(alt), "alter Inhalt");
    EXPECT_EQ(Dateien(), QStringList{"ALT.GEO"});
}

TEST_F(GeoDatei, ErsetzenBehaeltRechteUndLaesstNichtsLiegen)
{
    const QString pfad = Pfad("M.GEO");
    Anlegen(pfad, std::string(5000, 'x'));
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    Beispiel b = BeispielSegler4();
    ASSERT_TRUE(DateiSchreiben(pfad, b.name, b.modell).ok);
    std::string bytes;
    GeoBytes(b.name, b.modell, bytes);
    EXPECT_EQ(Inhalt(pfad), bytes);
    EXPECT_EQ(QFile::permissions(pfad),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                  | QFileDevice::ReadGroup);
    EXPECT_EQ(Dateien(), QStringList{"M.GEO"});
}

// Schlägt das Schreiben mittendrin fehl (hier: Dateigrößengrenze, wirkt auch
// für root), bleibt die alte Datei ganz erhalten.
TEST_F(GeoDatei, FehlgeschlagenesSchreibenBehaeltAlteDatei)
{
    const QString pfad = Pfad("ALT.GEO");
    const std::string alt(3000, 'a');
    Anlegen(pfad, alt);

    Beispiel b = BeispielSegler4();
    DateiErgebnis e;
    {
        VollePlatte voll(100);
        e = DateiSchreiben(pfad, b.name, b.modell);
    }

    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.fehler, Erwartet(pfad, "geschrieben werden", "Die Datei ist zu groß"));
    EXPECT_EQ(Inhalt(pfad), alt);
    EXPECT_EQ(Dateien(), QStringList{"ALT.GEO"});
}

// Rechte gelten für root nicht; dann wird dieser Teil übersprungen.
TEST_F(GeoDatei, OhneBerechtigung)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "als root gelten Ordner- und Dateirechte nicht";
    const QString unlesbar = Pfad("U.GEO");
    Anlegen(unlesbar, "x");
    QFile::setPermissions(unlesbar, QFileDevice::WriteOwner);
    Modell m;
    EXPECT_EQ(DateiLesen(unlesbar, m).fehler, Erwartet(unlesbar, "gelesen werden", "Keine Berechtigung"));

    QDir(ordner_.path()).mkdir("nurlesen");
    const QString ordner = Pfad("nurlesen");
    const QString alt = ordner + "/ALT.GEO";
    Anlegen(alt, "alt");
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Beispiel b = BeispielMue28();
    EXPECT_EQ(DateiSchreiben(alt, b.name, b.modell).fehler, Erwartet(alt, "geschrieben werden", "Keine Berechtigung"));
    EXPECT_EQ(Inhalt(alt), "alt");
    QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
