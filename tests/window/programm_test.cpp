// Das Fensterprogramm, wie main() es startet, mit echten Argumenten: was
// Qt von der Befehlszeile nimmt und wie das Fenster auf einen Bildschirm
// kommt, der es nicht fasst. Jeder Fall legt seine eigene Qt-Anwendung an.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/bildbox.h"
#include "system/sprache.h"
#include "window/anzeigewahl.h"
#include "window/hauptform.h"
#include "window/programm.h"

namespace {

// Was das Programm sich merkt (zuletzt geöffnete Dateien, Sprache,
// Einheiten, Größe), landet in einem Ordner dieses Laufs, nicht im echten
// Heimatordner. Qt liest den Ort einmal je Prozess: vor dem ersten Fall.
class Einstellungsordner : public testing::Environment {
public:
    void SetUp() override
    {
        ordner_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", ordner_->path().toUtf8());
    }
    void TearDown() override { ordner_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> ordner_;
};

[[maybe_unused]] testing::Environment* const einstellungen = testing::AddGlobalTestEnvironment(new Einstellungsordner);

const QString kBeispiel = QStringLiteral(QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO");

// Startet das Programm mit diesen Argumenten; pruefen läuft, sobald das
// Fenster steht, danach endet es.
int Starte(const std::vector<std::string>& argumente, const std::function<void(HauptForm&)>& pruefen)
{
    std::vector<std::string> kopie = argumente;
    std::vector<char*> argv;
    for (std::string& a : kopie)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    bool geprueft = false;
    const int status = Fensterprogramm(static_cast<int>(kopie.size()), argv.data(), [&](HauptForm& form) {
        pruefen(form);
        geprueft = true;
        QCoreApplication::quit();
    });
    EXPECT_TRUE(geprueft);
    return status;
}

class ImOrdner : public testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
        Programmeinstellungen().remove(QStringLiteral("Ansicht"));
    }
    void TearDown() override
    {
        QDir::setCurrent(vorher_);
        Programmeinstellungen().remove(QStringLiteral("Ansicht"));
        SpracheEinrichten(Sprache::Deutsch);
        Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP);
    }
    // Ein Bildschirm dieser Größe für -platform offscreen, bei 96 dpi.
    static std::string Schirm(int breite, int hoehe, double dpr = 1)
    {
        QFile schirm(QStringLiteral("schirm.json"));
        EXPECT_TRUE(schirm.open(QIODevice::WriteOnly));
        schirm.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                                    R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":%3}]})")
                         .arg(breite)
                         .arg(hoehe)
                         .arg(dpr)
                         .toUtf8());
        schirm.close();
        return "offscreen:configfile=" + QDir::current().filePath("schirm.json").toStdString();
    }

private:
    QTemporaryDir ordner_;
    QString vorher_;
};

// Eine Geometriedatei namens "-reverse" nach "--" wird geladen; Qt nimmt
// sie nicht als seine Option, die das Fenster spiegelte. Davor gilt sie
// weiter als Option von Qt.
TEST_F(ImOrdner, NachDoppelstrichNimmtQtNichts)
{
    ASSERT_TRUE(QFile::copy(kBeispiel, QStringLiteral("-reverse")));
    const struct {
        std::vector<std::string> argumente;
        Qt::LayoutDirection richtung;
    } faelle[] = {
        {{"schwerpunkt", "-platform", "offscreen", "--", "-reverse"}, Qt::LeftToRight},
        {{"schwerpunkt", "-platform", "offscreen", "-reverse", "--", "-reverse"}, Qt::RightToLeft},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.argumente.size());
        EXPECT_EQ(Starte(fall.argumente,
                         [&](HauptForm& form) {
                             EXPECT_EQ(form.modell().GeoVorhanden, 1) << "die Datei ist geladen";
                             EXPECT_EQ(form.steuerelement<QLineEdit>("Text_Modell")->text(), "Segler 4");
                             EXPECT_EQ(QGuiApplication::layoutDirection(), fall.richtung);
                             EXPECT_EQ(form.layoutDirection(), fall.richtung);
                         }),
                  0);
    }
}

// 1920 x 1080 bei 200 %: 960 x 540 logische Punkte. Das Fenster passt
// verkleinert hinein, mittig, und seine Zeichnung entsteht in voller
// Auflösung des Schirms.
TEST_F(ImOrdner, ZweihundertProzentAufFullHd)
{
    const std::string plattform = Schirm(960, 540, 2);
    EXPECT_EQ(Starte({"schwerpunkt", "-platform", plattform, kBeispiel.toStdString()},
                     [](HauptForm& form) {
                         QScreen* s = form.screen();
                         ASSERT_NE(s, nullptr);
                         EXPECT_EQ(s->devicePixelRatio(), 2.0);
                         ASSERT_EQ(s->availableGeometry(), QRect(0, 0, 960, 540));
                         EXPECT_LT(form.massstab(), 1.0);
                         EXPECT_GT(form.massstab(), 0.7);
                         const QRect aussen = form.frameGeometry();
                         EXPECT_TRUE(s->availableGeometry().contains(aussen))
                             << aussen.width() << "x" << aussen.height() << "+" << aussen.x() << "+" << aussen.y();
                         EXPECT_NEAR(aussen.center().x(), 480, 1);
                         // Geladen und gezeichnet, in Bildpunkten des Schirms.
                         EXPECT_EQ(form.modell().GeoVorhanden, 1);
                         auto* bild = form.steuerelement<BildBox>("picGrafik");
                         ASSERT_TRUE(bild->isVisible());
                         const QImage& gezeichnet = bild->leinwand().bild();
                         EXPECT_EQ(gezeichnet.devicePixelRatio(), 2.0);
                         EXPECT_EQ(gezeichnet.size(), bild->size() * 2);
                         EXPECT_EQ(form.grab().devicePixelRatio(), 2.0);
                     }),
              0);
}

// Die Sprache beim Start: --sprache (oder --language) vor der im Menü
// gemerkten, die vor der Umgebung. Die Befehlszeile gilt nur für diesen
// Aufruf und wird nicht gemerkt.
TEST_F(ImOrdner, SpracheNachBefehlszeileGemerktUmgebung)
{
    const struct Fall {
        std::vector<std::string> argumente;
        const char* gemerkt;
        const char* umgebung;  // LANGUAGE
        Sprache sprache;
    } faelle[] = {
        {{}, nullptr, nullptr, Sprache::Deutsch},
        {{}, nullptr, "en_GB", Sprache::Englisch},
        {{}, "de", "en_GB", Sprache::Deutsch},
        {{}, "en", nullptr, Sprache::Englisch},
        {{"--sprache", "de"}, "en", "en", Sprache::Deutsch},
        {{"--language=en"}, "de", nullptr, Sprache::Englisch},
        {{"--sprache", "de", "--language", "en"}, nullptr, nullptr, Sprache::Englisch},
    };
    const QByteArray vorher = qgetenv("LANGUAGE");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::PrintToString(fall.argumente) + " gemerkt " + (fall.gemerkt ? fall.gemerkt : "-")
                     + " LANGUAGE " + (fall.umgebung ? fall.umgebung : "-"));
        Programmeinstellungen().remove(QStringLiteral("Ansicht"));
        if (fall.gemerkt)
            Programmeinstellungen().setValue(QStringLiteral("Ansicht/sprache"), fall.gemerkt);
        qputenv("LANGUAGE", fall.umgebung ? fall.umgebung : "");
        std::vector<std::string> argumente{"schwerpunkt", "-platform", "offscreen"};
        argumente.insert(argumente.end(), fall.argumente.begin(), fall.argumente.end());
        argumente.push_back(kBeispiel.toStdString());
        const bool englisch = fall.sprache == Sprache::Englisch;
        EXPECT_EQ(Starte(argumente,
                         [&](HauptForm& form) {
                             EXPECT_EQ(AktuelleSprache(), fall.sprache);
                             EXPECT_EQ(form.windowTitle(),
                                       englisch ? "SEGLER4.GEO[*] – CG Calculator for Model Aircraft"
                                                : "SEGLER4.GEO[*] – Schwerpunktsermittlung von Flugmodellen");
                             EXPECT_EQ(form.findChild<QMenu*>("DateiTeil")->title(),
                                       englisch ? " &File     " : " &Datei     ");
                             auto* haken = form.findChild<QAction*>(englisch ? "MSprache_en" : "MSprache_de");
                             ASSERT_NE(haken, nullptr);
                             EXPECT_TRUE(haken->isChecked());
                         }),
                  0);
        EXPECT_EQ(GemerkteSprache(), fall.gemerkt ? SpracheAusKuerzel(fall.gemerkt) : std::nullopt);
    }
    qputenv("LANGUAGE", vorher);
}

// Gemerkte Einheiten und Größe gelten beim nächsten Start; "An Bildschirm
// anpassen" füllt einen großen Schirm, eine feste Größe, die der Schirm
// nicht fasst, wird beim Start so weit kleiner, dass sie passt.
TEST_F(ImOrdner, GemerkteEinheitenUndGroesseBeimStart)
{
    const struct Fall {
        const char* einheiten;
        const char* groesse;
        int breite, hoehe;
        Masssystem system;
        double massstabVon, massstabBis;
    } faelle[] = {
        {"in-oz", "150", 2560, 1440, Masssystem::InOz, 1.5, 1.5},
        {"mm-g", "anpassen", 3840, 2160, Masssystem::MmG, 2.5, 3.3},
        {nullptr, "200", 1280, 1024, Masssystem::MmP, 1.3, 1280.0 / 951},
        {"meter", "300", 2560, 1440, Masssystem::MmP, 1.0, 1.0},  // Unbekanntes gilt nicht
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.groesse);
        Programmeinstellungen().remove(QStringLiteral("Ansicht"));
        if (fall.einheiten)
            Programmeinstellungen().setValue(QStringLiteral("Ansicht/einheiten"), fall.einheiten);
        Programmeinstellungen().setValue(QStringLiteral("Ansicht/groesse"), fall.groesse);
        Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP);
        EXPECT_EQ(Starte({"schwerpunkt", "-platform", Schirm(fall.breite, fall.hoehe)},
                         [&](HauptForm& form) {
                             EXPECT_EQ(Anzeigewahl::instanz().masssystem(), fall.system);
                             EXPECT_GE(form.massstab(), fall.massstabVon);
                             EXPECT_LE(form.massstab(), fall.massstabBis);
                             EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry()));
                         }),
                  0);
        // Der Start merkt nichts von selbst.
        EXPECT_EQ(Programmeinstellungen().value(QStringLiteral("Ansicht/groesse")).toString(), fall.groesse);
    }
}

}  // namespace
