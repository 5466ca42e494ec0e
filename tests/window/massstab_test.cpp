// Das Fenster im Maßstab: auf einem Bildschirm, der es nicht fasst,
// gleichmäßig verkleinert, und zur Laufzeit in einem anderen Maßstab.
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "fenster.h"

using namespace werkzeug;

namespace {

class MassstabTest : public FensterTest {
public:
    void TearDown() override
    {
        FensterTest::TearDown();
        SetzeMassstab(1.0);
    }

    // Lage und Größe jedes Steuerelements und gemalten Elements auf der
    // Fensterfläche und in ihren Rahmen, in Pixeln ihres Trägers.
    std::map<QString, QRect> lagen()
    {
        std::map<QString, QRect> l;
        for (QWidget* w : grund()->findChildren<QWidget*>()) {
            QWidget* eltern = w->parentWidget();
            if (!w->objectName().isEmpty() && (qobject_cast<Malgrund*>(eltern) || qobject_cast<BildBox*>(eltern)))
                l[w->objectName()] = w->geometry();
        }
        QList<Malgrund*> traeger = grund()->findChildren<Malgrund*>();
        traeger << grund();
        for (Malgrund* m : traeger)
            for (const auto& e : m->elemente())
                l[e->name()] = e->bereich();
        return l;
    }

    // Was im Maßstab m aus den Lagen im Entwurfsmaß wird, auf einen Pixel
    // genau; Einführungs- und Infofeld richten sich nach dem Außenmaß samt
    // Menüleiste und werden für sich geprüft.
    void gleichmaessig(const std::map<QString, QRect>& entwurf, double m)
    {
        const auto jetzt = lagen();
        ASSERT_EQ(jetzt.size(), entwurf.size());
        for (const auto& [name, r] : entwurf) {
            if (name == "lblAbout" || name == "cmdAbout")
                continue;
            SCOPED_TRACE(name.toStdString());
            const QRect s = jetzt.at(name);
            EXPECT_NEAR(s.left(), r.left() * m, 1.0);
            EXPECT_NEAR(s.top(), r.top() * m, 1.0);
            EXPECT_NEAR(s.width(), r.width() * m, 1.0);
            EXPECT_NEAR(s.height(), r.height() * m, 1.0);
        }
        // Das Infofeld bleibt mittig, "OK" reitet auf seiner Unterkante.
        const QRect info = bez("lblAbout")->geometry();
        EXPECT_NEAR(info.center().x(), grund()->width() / 2.0, 1.5);
        EXPECT_NEAR(info.width(), entwurf.at("lblAbout").width() * m, 1.0);
        const QRect okLage = knopf("cmdAbout")->geometry();
        EXPECT_NEAR(okLage.center().y(), info.bottom(), 1.5);
        EXPECT_NEAR(okLage.center().x(), info.center().x(), 1.5);
    }

    // Jede Schrift des Fensters im Maßstab: 11 und 16 Pixel im Entwurf,
    // abgerundet, damit sie in ihre Felder passen.
    void schriftenIm(double m)
    {
        const int klein = static_cast<int>(std::floor(11 * m)), gross = static_cast<int>(std::floor(16 * m));
        EXPECT_EQ(form->font().pixelSize(), klein);
        EXPECT_EQ(form->menuBar()->font().pixelSize(), klein);
        for (QAction* a : form->menuBar()->actions())
            EXPECT_EQ(a->menu()->font().pixelSize(), klein) << a->menu()->objectName().toStdString();
        EXPECT_EQ(feld("Text_Modell")->font().pixelSize(), gross);
        EXPECT_EQ(feld("Text_B")->font().pixelSize(), klein);
        EXPECT_EQ(knopf("cmdAbout")->font().pixelSize(), klein);
        EXPECT_EQ(knopf("cmdAbout")->font().family(), QFont::substitute("Verdana"));
        EXPECT_EQ(kasten("ChkGesAns")->font().pixelSize(), klein);
        EXPECT_EQ(bez("lblAbout")->schrift().pixelSize(), klein);
        EXPECT_EQ(rahmen("fra_Ergebnis")->titelschrift().pixelSize(), klein);
        EXPECT_TRUE(rahmen("fra_Ergebnis")->titelschrift().underline());
    }

    // Jede Schrift passt in ihr Feld, wie im Entwurfsmaß; bei Kontrollfeldern
    // neben das Kästchen, das der Stil in fester Größe malt.
    void beschriftungenPassen()
    {
        for (const char* name : {"Bef_Berechnung", "Bez_OrigKontur"})
            EXPECT_LE(form->steuerelement(name)->sizeHint().width(), form->steuerelement(name)->width()) << name;
        for (const char* name : {"ChkGrafik", "chkErsatz", "chkKenngroessen", "ChkGesAns"}) {
            QCheckBox* k = kasten(name);
            QStyleOptionButton opt;
            opt.initFrom(k);
            const QRect text = k->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, k);
            EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()), text.width()) << name;
            EXPECT_LE(text.right(), k->rect().right()) << name;
        }
        for (Malgrund* m : form->findChildren<Malgrund*>())
            for (const auto& e : m->elemente())
                if (auto* b = dynamic_cast<Beschriftung*>(e.get())) {
                    const QFontMetrics fm(b->schrift());
                    for (const QString& zeile : b->text().split('\n'))
                        EXPECT_LE(fm.horizontalAdvance(zeile), b->width() - (b->rand() ? 6 : 2))
                            << b->name().toStdString();
                }
    }

    // Das Bildfeld zeigt die Zeichnung in seiner Größe, mit dem
    // Seitenverhältnis des Entwurfs, und kein gestrecktes Bild.
    void zeichnungInDerGroesseDesFeldes(int ansicht, bool ueberlagert = false, bool ersatz = false)
    {
        ASSERT_TRUE(bildfeld()->isVisible());
        EXPECT_EQ(bildfeld()->leinwand().aussenmass(), kBildfeld.size());
        const QImage bild = zeichnung();
        EXPECT_EQ(bild.size(), bildfeld()->size() * bild.devicePixelRatio());
        EXPECT_EQ(bild, gezeichnet(f().grundrissTexte(), ansicht, ueberlagert, ersatz));
        // Auf dem Bildschirm dasselbe, über der Legende (sie beginnt mit "Kenngrößen").
        const QImage sichtbar = bildfeld()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int oben = Px(5820);
        EXPECT_EQ(sichtbar.copy(0, 0, sichtbar.width(), oben), bild.copy(0, 0, bild.width(), oben));
    }
};

struct Bildschirm {
    const char* name;
    QRect verfuegbar;
};

void PrintTo(const Bildschirm& b, std::ostream* os)
{
    *os << b.name;
}

class KleinerBildschirm : public MassstabTest, public testing::WithParamInterface<Bildschirm> {};

TEST_P(KleinerBildschirm, FensterWirdGleichmaessigVerkleinertUndMittigGesetzt)
{
    const QRect flaeche = GetParam().verfuegbar;
    const auto entwurf = lagen();
    ASSERT_FALSE(flaeche.contains(form->frameGeometry())) << "das Fenster passte schon";

    f().anBildschirmAnpassen(flaeche);
    const double m = f().massstab();
    EXPECT_LT(m, 1.0);
    const QRect aussen = form->frameGeometry();
    EXPECT_TRUE(flaeche.contains(aussen)) << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x"
                                           << aussen.height();
    // So groß, wie es geht: eine Richtung ist fast ausgefüllt.
    EXPECT_GT(std::max(static_cast<double>(aussen.width()) / flaeche.width(),
                       static_cast<double>(aussen.height()) / flaeche.height()),
              0.98);
    EXPECT_NEAR(aussen.left() - flaeche.left(), flaeche.right() - aussen.right(), 1);
    EXPECT_NEAR(aussen.top() - flaeche.top(), flaeche.bottom() - aussen.bottom(), 1);

    gleichmaessig(entwurf, m);
    schriftenIm(m);
    beschriftungenPassen();

    // Was danach gezeichnet wird, entsteht in der Größe des Feldes.
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    zeichnungInDerGroesseDesFeldes(1);
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    klickLinks(kasten("ChkGesAns"));
    klickLinks(kasten("chkErsatz"));
    zeichnungInDerGroesseDesFeldes(2, true, true);
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, KleinerBildschirm,
    testing::Values(Bildschirm{"AchthundertMalSechshundert", QRect(0, 0, 800, 600)},
                    // 1920 x 1080 bei 200 %
                    Bildschirm{"FullHdZweihundertProzent", QRect(0, 0, 960, 540)},
                    // mit einer Leiste oben
                    Bildschirm{"MitLeisteOben", QRect(0, 32, 1024, 568)}),
    [](const testing::TestParamInfo<Bildschirm>& info) { return std::string(info.param.name); });

TEST_F(MassstabTest, AufEinemGrossenBildschirmBleibtAlles)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    const QImage vorher = form->grab().toImage();
    const QRect lage = form->frameGeometry();
    f().anBildschirmAnpassen(QRect(0, 0, 2560, 1440));
    EXPECT_EQ(f().massstab(), 1.0);
    EXPECT_EQ(form->frameGeometry(), lage);
    EXPECT_EQ(form->grab().toImage(), vorher);
}

// Ein anderer Maßstab zur Laufzeit zeichnet neu, was das Bildfeld zeigte;
// zurück im Entwurfsmaß ist das Fenster wieder Bildpunkt für Bildpunkt wie
// vorher.
TEST_F(MassstabTest, ZurLaufzeitUndZurueck)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    klickLinks(kasten("ChkGesAns"));
    klickLinks(kasten("chkErsatz"));
    verlasse();
    const auto entwurf = lagen();
    const auto zustand = sichtbare();
    const QImage vorher = form->grab().toImage();

    for (double m : {0.8, 1.25}) {
        SCOPED_TRACE(m);
        f().setzeMassstab(m);
        EXPECT_EQ(sichtbare(), zustand);
        gleichmaessig(entwurf, m);
        schriftenIm(m);
        zeichnungInDerGroesseDesFeldes(2, true, true);
    }
    f().setzeMassstab(1.0);
    EXPECT_EQ(lagen(), entwurf);
    EXPECT_EQ(form->grab().toImage(), vorher);
}

}  // namespace
