// Eine GEO-Datei auf das Fenster ziehen lädt sie wie "Geometrie laden".
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "fenster.h"

namespace {

std::unique_ptr<QMimeData> Dateien(const QStringList& pfade)
{
    auto daten = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& p : pfade)
        urls << QUrl::fromLocalFile(p);
    daten->setUrls(urls);
    // Dateiverwaltungen legen die Adressen auch als Text bei.
    daten->setText(urls.isEmpty() ? QString() : urls.front().toString());
    return daten;
}

// Ziehen und Ablegen auf ein Widget; ob es den Zug annahm.
bool Ablegen(QWidget* ziel, const QMimeData* daten)
{
    const QPoint mitte = ziel->rect().center();
    QDragEnterEvent hinein(mitte, Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    if (!hinein.isAccepted())
        return false;
    QDropEvent ab(QPointF(mitte), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ab);
    return ab.isAccepted();
}

using Ablegen_ = FensterTest;

}  // namespace

TEST_F(Ablegen_, GeoDateiInJederSchreibweiseWirdGeladen)
{
    // Kleinschreibung der Endung: eine Kopie unter anderem Namen.
    QTemporaryDir ordner;
    const QString klein = ordner.filePath("segler.geo");
    ASSERT_TRUE(QFile::copy(Beispieldatei("SEGLER4.GEO"), klein));

    ASSERT_TRUE(Ablegen(&f(), Dateien({klein}).get()));
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(feld("Text_Modell")->text(), "Segler 4");
    EXPECT_EQ(m().TF.B, 2400.0f);
    EXPECT_TRUE(rahmen("fra_TF")->isVisible());
    EXPECT_FALSE(bez("lblAbout")->isVisible());
}

TEST_F(Ablegen_, AnderesWirdNichtAngenommen)
{
    QTemporaryDir ordner;
    const QString text = ordner.filePath("notiz.txt");
    QFile(text).open(QIODevice::WriteOnly);
    for (const QStringList& pfade : {QStringList{text}, QStringList{Beispieldatei("MUE28.GEO"), Beispieldatei("SEGLER4.GEO")}}) {
        EXPECT_FALSE(Ablegen(&f(), Dateien(pfade).get()));
    }
    EXPECT_EQ(m().GeoVorhanden, 0);
    EXPECT_TRUE(bez("lblAbout")->isVisible());
}

TEST_F(Ablegen_, UnlesbareDateiMeldetUndDasFensterBleibt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(Ablegen(&f(), Dateien({ordner.filePath("FEHLT.GEO")}).get()));
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_TRUE(dialoge.meldungen[0].text.contains("FEHLT.GEO"));
    EXPECT_EQ(m().GeoVorhanden, 0);
    EXPECT_TRUE(bez("lblAbout")->isVisible());
}

TEST_F(Ablegen_, EinTextfeldUeberlaesstDateienDemFenster)
{
    ASSERT_TRUE(laden(Beispieldatei("MUE28.GEO")));
    // Auf ein Feld gezogen, geht die Datei an das Fenster: geladen, und das
    // Feld zeigt die Spannweite statt des Dateinamens.
    EXPECT_TRUE(Ablegen(feld("Text_B"), Dateien({Beispieldatei("SEGLER4.GEO")}).get()));
    EXPECT_EQ(feld("Text_B")->text(), "2400.0");
    EXPECT_EQ(feld("Text_Modell")->text(), "Segler 4");
}
