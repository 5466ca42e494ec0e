// Das Fensterprogramm, wie main() es startet, mit echten Argumenten: was
// Qt von der Befehlszeile nimmt und wie das Fenster auf einen Bildschirm
// kommt, der es nicht fasst. Jeder Fall legt seine eigene Qt-Anwendung an.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/bildbox.h"
#include "window/hauptform.h"
#include "window/programm.h"

namespace {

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
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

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
    QFile schirm(QStringLiteral("schirm.json"));
    ASSERT_TRUE(schirm.open(QIODevice::WriteOnly));
    schirm.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":960,"height":540,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":2}]})");
    schirm.close();
    const std::string plattform = "offscreen:configfile=" + QDir::current().filePath("schirm.json").toStdString();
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

}  // namespace
