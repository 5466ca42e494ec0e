// Das Fenster zeichnet, was die Zeichnung aus seinen Feldern ergibt, und
// druckt sich selbst; geprüft am gehaltenen Bild und an der gedruckten Seite.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../graphics/pixel.h"
#include "fenster.h"

using namespace werkzeug;

namespace {

class GrafikImFenster : public FensterTest {
public:
    void laden(const char* datei) { ASSERT_TRUE(FensterTest::laden(Beispieldatei(datei))); }
    QImage gehalten() { return zeichnung(); }

    // Was die Zeichnung aus denselben Feldern und demselben Modell ergibt.
    QImage erwartet(int ansicht, bool ueberlagerung, bool ersatz)
    {
        return gezeichnet(f().grundrissTexte(), ansicht, ueberlagerung, ersatz);
    }
};

int RotePunkte(const QImage& b)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixelColor(x, y) == QColor(255, 0, 0))
                ++n;
    return n;
}

}  // namespace

TEST_F(GrafikImFenster, JederZustandZeigtDieZeichnungDerFelder)
{
    laden("SEGLER4.GEO");
    ASSERT_TRUE(bildfeld()->isVisible());
    EXPECT_EQ(gehalten().convertToFormat(QImage::Format_RGB32),
              erwartet(1, false, false).convertToFormat(QImage::Format_RGB32));

    rechnen();
    EXPECT_FALSE(bildfeld()->isVisible());
    EXPECT_TRUE(kasten("chkErsatz")->isEnabled());

    struct Schritt {
        const char* name;
        const char* kasten;
        int ansicht;
        bool ersatz;
    } schritte[] = {
        {"Grafikdarstellung", "ChkGrafik", 1, false},
        {"Gesamtansicht", "ChkGesAns", 2, false},
        {"Ersatzgeometrie", "chkErsatz", 2, true},
        {"Gesamtansicht aus", "ChkGesAns", 1, true},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        klickLinks(kasten(s.kasten));
        ASSERT_TRUE(bildfeld()->isVisible());
        EXPECT_EQ(m().Ansicht, s.ansicht);
        EXPECT_EQ(gehalten().convertToFormat(QImage::Format_RGB32),
                  erwartet(s.ansicht, true, s.ersatz).convertToFormat(QImage::Format_RGB32));
    }
    // Mit Ersatzrechtecken und Schwerpunkt ist deutlich mehr Rot im Bild
    // als nur die Achse.
    const int mitErsatz = RotePunkte(gehalten());
    klickLinks(kasten("chkErsatz"));
    EXPECT_GT(mitErsatz, RotePunkte(gehalten()) + 100);
}

// Die Legende zeigt die Linienarten, wie sie gezeichnet sind: die
// Originalkontur durchgezogen, die Ersatzgeometrie strichpunktiert; die
// Ersatzrechtecke selbst sind strichpunktpunktiert.
TEST_F(GrafikImFenster, LegendenlinienUndErsatzrechteckHabenIhrMuster)
{
    laden("SEGLER4.GEO");
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    klickLinks(kasten("chkErsatz"));
    ASSERT_EQ(kasten("chkErsatz")->wert(), 1);

    const QImage bild = bildfeld()->grab().toImage();
    ASSERT_EQ(bild.devicePixelRatio(), 1.0);
    // Linie_Layout(0) von 4740 bis 5100, Linie_Layout(1) bis 5160, in Einheiten.
    const std::vector<int> original = Laeufe(bild, 6300 / 15, 4740 / 15, 5100 / 15, Farben::Fenstertext);
    EXPECT_EQ(original, std::vector<int>{24});
    const std::vector<int> ersatz = Laeufe(bild, 6540 / 15, 4740 / 15, 5160 / 15, Farben::Rot);
    const std::vector<int> strichPunkt{4, -2, 1, -2};
    const std::vector<int> strichPunktPunkt{4, -2, 1, -2, 1, -2};
    EXPECT_TRUE(FolgtMuster(ersatz, strichPunkt)) << testing::PrintToString(ersatz);
    EXPECT_FALSE(FolgtMuster(ersatz, strichPunktPunkt));

    // Die hintere Kante des Flügelrechtecks: die Zeile mit den meisten roten
    // Punkten zwischen seiner Vorder- und Hinterkante.
    const QImage zeichnung = gehalten();
    const Leinwand& lw = bildfeld()->leinwand();
    const double xL = m().xNase + static_cast<double>(m().NA) + m().TF.xe;
    const double sR = m().yAchse + m().TF.be / 2;
    const QPointF vorn = lw.abbilden({xL, sR});
    const QPointF hinten = lw.abbilden({xL + m().TF.te, sR});
    const int x0 = static_cast<int>(std::min(vorn.x(), hinten.x())) + 2;
    const int x1 = static_cast<int>(std::max(vorn.x(), hinten.x())) - 2;
    ASSERT_GT(x1 - x0, 30);
    std::vector<int> kante;
    int rotBest = 0;
    for (int y = static_cast<int>(vorn.y()) - 1; y <= static_cast<int>(vorn.y()) + 1; ++y) {
        std::vector<int> l = Laeufe(zeichnung, y, x0, x1, Farben::Rot);
        int rot = 0;
        for (int n : l)
            rot += std::max(n, 0);
        if (rot > rotBest) {
            rotBest = rot;
            kante = l;
        }
    }
    EXPECT_TRUE(FolgtMuster(kante, strichPunktPunkt)) << testing::PrintToString(kante);
    EXPECT_FALSE(FolgtMuster(kante, strichPunkt));
}

TEST_F(GrafikImFenster, FeldbearbeitungZeichnetNurDenUmriss)
{
    laden("SEGLER5.GEO");
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    klickLinks(kasten("chkErsatz"));
    // Eine neue Spannweite: Umriss in der Einzelansicht, ohne Überlagerung.
    betrete("Text_B");
    tippe(feld("Text_B"), "2800");
    QTest::keyClick(feld("Text_B"), Qt::Key_Tab);
    EXPECT_EQ(m().TF.B, 2800.0f);
    EXPECT_EQ(gehalten().convertToFormat(QImage::Format_RGB32),
              erwartet(1, false, false).convertToFormat(QImage::Format_RGB32));
}

TEST_F(GrafikImFenster, EinKlickInDieZeichnungBeendetDieEingabe)
{
    laden("TRAINER.GEO");
    klick(feld("Text_t(0)"));
    tippe(feld("Text_t(0)"), "321");
    klick(bildfeld());
    EXPECT_EQ(m().TF.tI, 321.0f);
}

TEST_F(GrafikImFenster, DieGedruckteSeiteZeigtDasFenster)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm fehlt (poppler-utils)";
    laden("KUNSTFLUG.GEO");
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("seite.pdf");
    dialoge.druck = std::make_unique<PdfDruckDialog>(pdf);
    befehl("MDruck")->trigger();
    ASSERT_TRUE(dialoge.meldungen.empty());

    QProcess p;
    p.start(pdftoppm, {"-png", "-r", "40", "-singlefile", pdf, ordner.filePath("seite")});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0);
    const QImage seite(ordner.filePath("seite.png"));
    ASSERT_FALSE(seite.isNull());

    // Eine Seite, darauf das Fenster: seine gelbe Fläche, der rote Titel der
    // Ergebnisse und die grünen Eingaberahmen.
    int gelb = 0, rot = 0, gruen = 0;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x) {
            const QColor c = seite.pixelColor(x, y);
            auto nahe = [&](int r, int g, int b) {
                return std::abs(c.red() - r) < 12 && std::abs(c.green() - g) < 12 && std::abs(c.blue() - b) < 12;
            };
            gelb += nahe(255, 255, 192);
            rot += nahe(255, 0, 0);
            gruen += nahe(128, 255, 128);
        }
    const int alle = seite.width() * seite.height();
    EXPECT_GT(gelb, alle / 10);
    EXPECT_GT(rot, alle / 500);
    EXPECT_GT(gruen, alle / 50);
}
