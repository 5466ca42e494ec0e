#include "graphics/bildbox.h"
#include "graphics/drucken.h"
#include "graphics/grundriss.h"
#include "pixel.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

const QColor kHintergrund = Farben::Hellgelb;

Modell Beispiel() {
    Modell m;
    m.lR = 1000;
    m.NA = 200;
    m.RH = 600;
    m.TypTF = 1;
    m.TypHLW = 1;
    m.TF.B = 2000;
    m.TF.tI = 250;
    m.TF.tA = 150;
    m.TF.xA = 120;
    m.HLW.B = 600;
    m.HLW.tI = 150;
    m.HLW.tA = 90;
    m.HLW.xA = 40;
    return m;
}

TEST(BildBox, EntwurfsmassUndLeinwandFolgenDerGeometrie) {
    QWidget fenster;
    BildBox box(&fenster);
    box.setGeometrieTwips(kBildfeld);
    // Schon vor dem Zeigen hat die Leinwand die Größe des Bildfeldes.
    EXPECT_EQ(box.geometry(), QRect(328, 36, 369, 473));
    EXPECT_EQ(box.leinwand().groesse(), QSize(369, 473));
    EXPECT_EQ(box.leinwand().aussenmass(), QSizeF(5532, 7092));

    box.setGeometry(0, 0, 200, 100);  // einfache Geometrie: Pixel * 15
    EXPECT_EQ(box.leinwand().groesse(), QSize(200, 100));
    EXPECT_EQ(box.leinwand().aussenmass(), QSizeF(3000, 1500));
}

TEST(BildBox, ZeigtDasGehalteneBildAuchNachVerbergenUndKinderDarueber) {
    QWidget fenster;
    fenster.resize(800, 600);
    BildBox box(&fenster);
    box.setGeometrieTwips(kBildfeld);
    auto* haken = new QCheckBox(QStringLiteral("Gesamtansicht"), &box);
    haken->setGeometry(196, 448, 113, 17);

    Modell m = Beispiel();
    ASSERT_TRUE(GrafikZeichnen(box.leinwand(), m, GrundrissTexteAusModell(m), 1));
    const QPointF achse = box.leinwand().abbilden({150, 50});
    const QPointF umriss = box.leinwand().abbilden({300 + 60, 50 + 500});

    fenster.show();
    const QImage erst = box.grab().toImage();
    box.hide();
    box.show();
    const QImage dann = box.grab().toImage();
    for (const QImage& b : {erst, dann}) {
        EXPECT_TRUE(FarbeNahe(b, achse, Farben::Rot, 2));
        EXPECT_TRUE(FarbeNahe(b, umriss, Farben::Fenstertext));
        // Das Kontrollkästchen liegt über dem Bild: dort ist kein Bildhintergrund.
        EXPECT_NE(Name(FarbeBei(b, {200, 456})), Name(kHintergrund));
    }
}

// Die Legendenlinien sind Steuerelemente über dem Bild: das Löschen der
// Zeichnung nimmt sie nicht mit, die Sichtbarkeit schaltet sie.
TEST(BildBox, LegendenlinienLiegenUeberDemBild) {
    BildBox box;
    box.setGeometrieTwips(QRectF(QPointF(), kBildfeld.size()));
    box.leinwand().loeschen();
    const QPointF linie0(5000 / 15.0, 6300 / 15.0), linie1(4800 / 15.0, 6540 / 15.0);

    QImage b = box.grab().toImage();
    EXPECT_TRUE(FarbeNahe(b, linie0, Farben::Fenstertext));
    EXPECT_FALSE(FarbeNahe(b, linie1, Farben::Rot, 3));
    EXPECT_EQ(Name(FarbeBei(box.leinwand().bild(), linie0)), Name(kHintergrund));

    box.setLegendeErsatzSichtbar(true);
    box.setLegendeOriginalSichtbar(false);
    b = box.grab().toImage();
    EXPECT_FALSE(FarbeNahe(b, linie0, Farben::Fenstertext, 3));
    // Strichpunkt von x 316 bis 344: rote Striche mit Lücken.
    int rot = 0;
    for (int x = 317; x < 343; ++x) rot += b.pixelColor(x, 436).rgb() == Farben::Rot.rgb();
    EXPECT_GT(rot, 8);
    EXPECT_LT(rot, 26);
}

// Das Druckbild entsteht feiner als der Bildschirm; die gehaltene Zeichnung
// kommt unverändert hinein und bleibt selbst, wie sie war.
TEST(BildBox, FeinesFensterbildEnthaeltDieZeichnung) {
    QWidget fenster;
    fenster.resize(800, 600);
    BildBox box(&fenster);
    box.setGeometrieTwips(kBildfeld);
    Modell m = Beispiel();
    ASSERT_TRUE(GrafikZeichnen(box.leinwand(), m, GrundrissTexteAusModell(m), 1));
    const QImage vorher = box.leinwand().bild();
    const QPointF umriss = QPointF(328, 36) + box.leinwand().abbilden({300 + 60, 50 + 500});

    const QImage bild = FensterBild(&fenster, 2.0);
    EXPECT_EQ(bild.size(), QSize(1600, 1200));
    EXPECT_TRUE(FarbeNahe(bild, umriss, Farben::Fenstertext, 2));
    EXPECT_EQ(Name(FarbeBei(bild, QPointF(328, 36) + QPointF(5, 200))), Name(kHintergrund));
    EXPECT_EQ(box.leinwand().bild(), vorher);
    EXPECT_EQ(box.leinwand().dpr(), 1.0);
}

}  // namespace
