// Die zweite Meinung auf der Kommandozeile: --vlm und --hlw-hoehe.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_hilfen.h"

namespace {

const QString kSegler4 = QStringLiteral(QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO");

QJsonObject Json(const Lauf& l)
{
    return QJsonDocument::fromJson(l.aus).object();
}

using Aenderungen = std::vector<std::pair<QByteArray, QByteArray>>;

// SEGLER4 mit anderen Zeilen (die Datei ist Windows-1252).
QString Segler4Mit(const QTemporaryDir& dir, const Aenderungen& aenderungen)
{
    QFile ein(kSegler4);
    EXPECT_TRUE(ein.open(QIODevice::ReadOnly));
    QByteArray bytes = ein.readAll();
    for (const auto& [alt, neu] : aenderungen) {
        EXPECT_TRUE(bytes.contains(alt)) << alt.constData();
        bytes.replace(alt, neu);
    }
    const QString pfad = dir.filePath("GEAENDERT.GEO");
    QFile aus(pfad);
    EXPECT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(bytes);
    return pfad;
}

}  // namespace

// Das Objekt "vlm" steht hinter allen anderen Feldern, seine Schlüssel in
// der Reihenfolge der Beschreibung; alles andere bleibt, wie es ohne --vlm
// ist. Die Zahlen gehören zum Vergleichsgitter (Leitwerk 100 mm hoch:
// 61,52 %) und zur eigenen Rechnung (RSP, TF.te).
TEST(KommandozeileWirbelgitter, JsonObjektInFesterReihenfolge)
{
    const Lauf ohne = Starte({"--json", kSegler4});
    const Lauf mit = Starte({"--json", "--vlm", "--hlw-hoehe", "100", kSegler4});
    ASSERT_EQ(mit.status, 0) << mit.fehler.constData();
    ASSERT_EQ(mit.aus.count('\n'), 1);
    const QRegularExpression form(
        R"(,"vlm":\{"xN":[-0-9.e]+,"xNProz":[-0-9.e]+,"xNTF":[-0-9.e]+,"caGes":[-0-9.e]+,)"
        R"("RSP":[-0-9.e]+,"StabBeiRSP":[-0-9.e]+,"hlwHoehe":100\}\}\n$)");
    EXPECT_TRUE(form.match(QString::fromUtf8(mit.aus)).hasMatch()) << mit.aus.constData();

    QJsonObject o = Json(mit);
    const QJsonObject vlm = o.take("vlm").toObject();
    EXPECT_EQ(o, Json(ohne));
    const QJsonObject werte = o["werte"].toObject();
    const double te = werte["TF"].toObject()["te"].toDouble();
    const double xe = werte["TF"].toObject()["xe"].toDouble();
    EXPECT_NEAR(vlm["xNProz"].toDouble(), 61.52, 0.5);
    EXPECT_NEAR(vlm["xNProz"].toDouble(), 100 * (vlm["xN"].toDouble() - xe) / te, 1e-9);
    EXPECT_NEAR(vlm["xNTF"].toDouble(), 67.60, 0.003 * te);
    EXPECT_GT(vlm["caGes"].toDouble(), 5.5);
    EXPECT_NEAR(vlm["RSP"].toDouble(), vlm["xN"].toDouble() - 0.08 * te, 1e-9);
    EXPECT_NEAR(vlm["StabBeiRSP"].toDouble(), 100 * (vlm["xN"].toDouble() - werte["RSP"].toDouble()) / te, 1e-9);
}

// Der Block unter der Tabelle: deutsch, mit dem Dezimalzeichen der
// Ländereinstellung; die Tabelle davor bleibt Zeichen für Zeichen dieselbe.
TEST(KommandozeileWirbelgitter, BlockUnterDerTabelle)
{
    const QList<QPair<QString, QString>> deutsch{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}};
    const Lauf ohne = Starte({kSegler4}, deutsch);
    const Lauf mit = Starte({"--vlm", "--hlw-hoehe", "-12,5", kSegler4}, deutsch);
    ASSERT_EQ(mit.status, 0) << mit.fehler.constData();
    ASSERT_TRUE(mit.aus.startsWith(ohne.aus));
    const QString block = QString::fromUtf8(mit.aus.mid(ohne.aus.size()));
    const QStringList zeilen = block.split('\n');
    ASSERT_GE(zeilen.size(), 11) << block.toStdString();
    EXPECT_EQ(zeilen[0], "");  // eine Leerzeile trennt den Block von der Tabelle
    EXPECT_EQ(zeilen[1], "Zweite Meinung: Wirbelgitter (Höhenleitwerk 12,5 mm unter der Flügelebene)");
    EXPECT_TRUE(zeilen[2].endsWith("Ersatzflügel  Wirbelgitter"));
    EXPECT_TRUE(zeilen[3].startsWith("Neutralpunkt des Modells")) << zeilen[3].toStdString();
    EXPECT_TRUE(zeilen[3].contains(QRegularExpression(R"( 137,3 +14[0-9],[0-9]  mm$)"))) << zeilen[3].toStdString();
    EXPECT_TRUE(zeilen[4].contains(QRegularExpression(R"( 58,2 +6[01],[0-9]  %$)"))) << zeilen[4].toStdString();
    EXPECT_TRUE(block.contains("Schwerpunkt für 8,0 % Stabilitätsmaß"));
    EXPECT_TRUE(block.contains(
        QRegularExpression("\nDas Wirbelgitter sieht den Neutralpunkt [23],[0-9] % der Ersatzflügeltiefe "
                           R"(\([4-7],[0-9] mm\) weiter hinten: der berechnete Schwerpunkt hat danach )"
                           "[0-9]+,[0-9] % statt 8,0 % Stabilitätsmaß.\n$")))
        << block.toStdString();
}

// Ohne Leitwerk rechnet das Gitter den Flügel allein, und eine Höhe zählt
// nicht: das Rechteck 1000 × 200 mm des Vergleichs (23,61 %).
TEST(KommandozeileWirbelgitter, OhneLeitwerkDerFluegelAllein)
{
    QTemporaryDir dir;
    const QString brett = GeoDatei(dir, "BRETT.GEO",
                                   {"ModellNr ,", "ModellName ,Brett", "Spannweite , 1000", "FlügelTyp , 1",
                                    "Flügeltiefe innen, 200 ", "Flügeltiefe außen, 200 ", "Pfeilung außen, 0 ",
                                    "HLW-Spannweite, 0 ", "Gewicht, 1000 ", "Abstand VKTF-VKHLW, 0 "});
    const Lauf l = Starte({"--json", "--vlm", "--hlw-hoehe", "50", brett});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    const QJsonObject vlm = Json(l)["vlm"].toObject();
    EXPECT_NEAR(vlm["xNProz"].toDouble(), 23.61, 0.3);
    EXPECT_EQ(vlm["xN"].toDouble(), vlm["xNTF"].toDouble());
    EXPECT_EQ(vlm["hlwHoehe"].toDouble(), 0);
    EXPECT_TRUE(Starte({"--vlm", brett}).aus.contains("\nZweite Meinung: Wirbelgitter (ohne Höhenleitwerk)\n"));
}

// Eine Geometrie, die das Gitter nicht rechnen kann: statt der Zahlen null
// und die Meldung, Rückgabewert 1; ohne --vlm bleibt alles wie bisher.
TEST(KommandozeileWirbelgitter, UnbrauchbareGeometrieGibtDieMeldung)
{
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        Aenderungen aenderungen;
        int ohneVlm;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Knick jenseits der Spitze", {{"Knick-Halbspannw., 700", "Knick-Halbspannw., 1300"}}, 0,
         "Die Knicke des Tragflügels liegen nicht der Reihe nach zwischen Wurzel und Spitze."},
        {"Leitwerk auf dem Flügel", {{"Abstand VKTF-VKHLW, 880", "Abstand VKTF-VKHLW, 100"}}, 0,
         "Das Höhenleitwerk liegt in der Flügelebene auf dem Tragflügel."},
        {"Leitwerk ohne Fläche",
         {{"HLW-Tiefe innen, 150", "HLW-Tiefe innen, 0"},
          {"HLW-Tiefe Knick, 140", "HLW-Tiefe Knick, 0"},
          {"HLW-Tiefe au\xdf" "en, 90", "HLW-Tiefe au\xdf" "en, 0"}},
         1,
         "Kein Wirbelgitter: die Rechnung ist nicht vollständig, es fehlen Bezugstiefe und Schwerpunkt."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = Segler4Mit(dir, f.aenderungen);
        EXPECT_EQ(Starte({"--json", pfad}).status, f.ohneVlm);
        const Lauf json = Starte({"--json", "--vlm", pfad});
        EXPECT_EQ(json.status, 1);
        const QJsonObject vlm = Json(json)["vlm"].toObject();
        EXPECT_EQ(vlm.size(), 8);
        for (const char* name : {"xN", "xNProz", "xNTF", "caGes", "RSP", "StabBeiRSP", "hlwHoehe"})
            EXPECT_TRUE(vlm[name].isNull()) << name;
        EXPECT_EQ(vlm["meldung"].toString(), QString::fromUtf8(f.meldung));
        const Lauf tabelle = Starte({"--vlm", pfad});
        EXPECT_EQ(tabelle.status, 1);
        EXPECT_TRUE(tabelle.aus.endsWith(QByteArray(")\n  ") + f.meldung + "\n")) << tabelle.aus.constData();
    }
}

// Ein falscher Wert für --hlw-hoehe ist ein falscher Aufruf: nichts wird
// gerechnet, die Meldung nennt den Wert und den erlaubten Bereich.
TEST(KommandozeileWirbelgitter, FalscheLeitwerkshoehe)
{
    for (const char* wert : {"abc", "12mm", "", "nan", "inf", "1e6", "-100001", "1.000,5"}) {
        SCOPED_TRACE(wert);
        const Lauf l = Starte({"--vlm", "--hlw-hoehe", wert, kSegler4});
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(l.aus.isEmpty());
        EXPECT_EQ(QString::fromUtf8(l.fehler),
                  QString("schwerpunkt-cli: --hlw-hoehe erwartet eine Höhe in mm von -100000 bis 100000, z. B. 80 "
                          "oder -12.5 (erhalten: „")
                      + wert + "“).\nHilfe: schwerpunkt-cli --help\n");
    }
    const Lauf ohneVlm = Starte({"--hlw-hoehe", "100", kSegler4});
    EXPECT_EQ(ohneVlm.status, 2);
    EXPECT_EQ(ohneVlm.fehler, "schwerpunkt-cli: --hlw-hoehe wirkt nur zusammen mit --vlm.\n");
    struct Gut {
        const char* wert;
        const char* json;
    };
    for (const Gut g : {Gut{"100000", "100000"}, Gut{" 3 ", "3"}, Gut{"-2.5e1", "-25"}, Gut{"7,5", "7.5"},
                        Gut{"-0", "0"}}) {
        const Lauf l = Starte({"--json", "--vlm", "--hlw-hoehe", g.wert, kSegler4});
        EXPECT_EQ(l.status, 0) << g.wert;
        EXPECT_TRUE(l.aus.endsWith(QByteArray(",\"hlwHoehe\":") + g.json + "}}\n")) << l.aus.constData();
    }
}
