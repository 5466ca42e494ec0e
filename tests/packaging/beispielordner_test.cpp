// Die Suche nach den Beispielgeometrien vom Programmordner aus.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cctype>
#include <string>
#include <string_view>

#include "geofile/beispielordner.h"
#include "paket_test.h"

namespace {

struct Verweis {
    const char* ort;     // Ordner der Verweisdatei, relativ zur Wurzel
    QByteArray inhalt;
};

struct Suchfall {
    const char* name;
    QStringList ordner;            // anzulegen, relativ zur Wurzel
    std::vector<Verweis> verweise;
    const char* programm;          // Programmordner, relativ zur Wurzel
    const char* erwartet;          // relativ zur Wurzel; nullptr: keiner gefunden
};

void PrintTo(const Suchfall& f, std::ostream* os)
{
    *os << f.name;
}

class Beispielsuche : public testing::TestWithParam<Suchfall> {};

}  // namespace

TEST_P(Beispielsuche, FindetDenOrdnerOderKeinen)
{
    const Suchfall& f = GetParam();
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QDir w(wurzel.path());
    for (const QString& o : f.ordner)
        ASSERT_TRUE(w.mkpath(o)) << o.toStdString();
    for (const Verweis& v : f.verweise) {
        QFile datei(w.filePath(QString(v.ort) + "/" SCHWERPUNKT_BEISPIELE_VERWEIS));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(v.inhalt), v.inhalt.size());
    }
    const QString gefunden = BeispielordnerVon(w.filePath(f.programm));
    EXPECT_EQ(gefunden, f.erwartet ? QDir::cleanPath(w.filePath(f.erwartet)) : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Beispielsuche,
    testing::Values(
        Suchfall{"eingerichtet neben bin", {"p/" BINORDNER, "p/" SCHWERPUNKT_BEISPIELE_ZIEL}, {}, "p/" BINORDNER,
                 "p/" SCHWERPUNKT_BEISPIELE_ZIEL},
        Suchfall{"eingerichtet geht vor jedem Verweis",
                 {"p/" BINORDNER, "p/" SCHWERPUNKT_BEISPIELE_ZIEL, "quelle/beispiele"},
                 {{"p/" BINORDNER, "../../quelle/beispiele\n"}},
                 "p/" BINORDNER,
                 "p/" SCHWERPUNKT_BEISPIELE_ZIEL},
        Suchfall{"Bauordner: Verweis zwei Ebenen über dem Programm",
                 {"quelle/beispiele", "quelle/bau/src/window"},
                 {{"quelle/bau", "../beispiele\n"}},
                 "quelle/bau/src/window",
                 "quelle/beispiele"},
        Suchfall{"Verweis im Programmordner selbst, ohne Zeilenende",
                 {"b", "bau"},
                 {{"bau", "../b"}},
                 "bau",
                 "b"},
        Suchfall{"der nächste Verweis gilt",
                 {"a", "b", "aussen/innen/prog"},
                 {{"aussen", "../a\n"}, {"aussen/innen", "../../b\n"}},
                 "aussen/innen/prog",
                 "b"},
        Suchfall{"Verweis auf einen fehlenden Ordner", {"bau/prog"}, {{"bau", "../weg\n"}}, "bau/prog", nullptr},
        Suchfall{"Verweis auf eine Datei statt eines Ordners",
                 {"bau/prog"},
                 {{"bau", SCHWERPUNKT_BEISPIELE_VERWEIS "\n"}},
                 "bau/prog",
                 nullptr},
        Suchfall{"leerer Verweis nennt nicht den Bauordner", {"bau/prog"}, {{"bau", "\n"}}, "bau/prog", nullptr},
        Suchfall{"weder eingerichtet noch Verweis", {"p/" BINORDNER, "p/share"}, {}, "p/" BINORDNER, nullptr}),
    [](const testing::TestParamInfo<Suchfall>& info) {
        // Testnamen erlauben nur Buchstaben, Ziffern und '_'.
        std::string name;
        for (const char c : std::string_view(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(Beispielordner, BauordnerFindetDieDesQuellbaums)
{
    // So finden das Fenster und seine Tests im Bauordner die Beispiele.
    for (const char* programmordner : {"/src/window", "/tests/window", ""}) {
        const QString gefunden = BeispielordnerVon(BAUVERZEICHNIS + QString(programmordner));
        EXPECT_EQ(QFileInfo(gefunden).canonicalFilePath(), QFileInfo(QUELLVERZEICHNIS "/beispiele").canonicalFilePath())
            << programmordner;
        EXPECT_TRUE(QFileInfo::exists(gefunden + "/SEGLER4.GEO")) << programmordner;
    }
    // Der Verweis selbst ist relativ: Bau- und Quellbaum dürfen zusammen umziehen.
    QFile verweis(BAUVERZEICHNIS "/" SCHWERPUNKT_BEISPIELE_VERWEIS);
    ASSERT_TRUE(verweis.open(QIODevice::ReadOnly));
    EXPECT_FALSE(verweis.readAll().startsWith('/'));
}

TEST(Beispielordner, OhneAnwendungOderOhneFundDerErsatz)
{
    // Die Testprogramme haben keine QCoreApplication.
    EXPECT_EQ(Beispielordner("/ersatz"), "/ersatz");
    EXPECT_EQ(BeispielordnerVon(QString()), QString());
}
