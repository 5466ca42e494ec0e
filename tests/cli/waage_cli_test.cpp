// Die Wägung auf der Kommandozeile: der JSON-Block in fester Reihenfolge,
// der Block der Tabelle, Rückgabewerte und Meldungen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_hilfen.h"

namespace {

constexpr double kNull = std::numeric_limits<double>::quiet_NaN();  // erwartet: null

// Der Block "waage" so, wie er in der Zeile steht: seine Schlüssel in
// Reihenfolge (QJsonDocument ordnet sie beim Lesen).
QStringList SchluesselInReihenfolge(const QByteArray& zeile)
{
    const QString text = QString::fromUtf8(zeile);
    const QRegularExpressionMatch block = QRegularExpression(R"x("waage":\{([^{}]*)\})x").match(text);
    QStringList namen;
    auto it = QRegularExpression(R"x("(\w+)":)x").globalMatch(block.captured(1));
    while (it.hasNext())
        namen << it.next().captured(1);
    return namen;
}

}  // namespace

TEST(KommandozeileWaage, JsonBlockMitHandgerechnetenWerten)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    struct Fall {
        const char* name;
        QStringList optionen;
        double masse, xS, StabGewogen, trimmMasse, trimmBei, akkuWeg;
    } faelle[] = {
        // 4000 p·mm fehlen hinten: Blei am Rumpfende, 4000 / (700 − 34).
        {"zwei Auflagen, kopflastig", {"--waage", "0:400,50:600"}, 1000, 30, 10, 4000.0 / 666, 700, kNull},
        // 64000 p·mm zu viel hinten; die Stelle 500 liegt auf der falschen
        // Seite, also die Nase: 64000 / (34 + 200); der Akku 64000 / 250 nach vorn.
        {"drei Auflagen, schwanzlastig, falsche Seite",
         {"--waage=-200:100,60:800,700:100", "--trimm-bei", "500", "--akku", "250"},
         1000, 98, -24, 64000.0 / 234, -200, -256},
        // Mit Dezimalkomma: 4000 / (234,5 − 34).
        {"gewählte Stelle hilft", {"--waage", "0:400,50:600", "--trimm-bei", "234,5"}, 1000, 30, 10, 4000 / 200.5,
         234.5, kNull},
        // Der Akku so schwer wie das ganze Modell: 4000 / 1000.
        {"Akku so schwer wie das Modell", {"--waage", "0:400,50:600", "--akku", "1000"}, 1000, 30, 10, 4000.0 / 666,
         700, 4},
        // xS = 34,3: weniger als ein halber Millimeter neben RSP.
        {"an der gewünschten Lage", {"--waage", "0:657,100:343", "--akku", "200"}, 1000, 34.3, 7.85, 0, kNull, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = Starte(QStringList{"--json"} + f.optionen + QStringList{geo});
        ASSERT_EQ(l.status, 0) << l.fehler.constData();
        EXPECT_EQ(SchluesselInReihenfolge(l.aus), (QStringList{"masse", "xS", "StabGewogen", "xSoll",
                                                               "trimmMasse", "trimmBei", "akkuWeg"}));
        const QJsonObject o = QJsonDocument::fromJson(l.aus).object();
        EXPECT_EQ(o.keys(), (QStringList{"datei", "einheiten", "felder", "kenngroessen", "modell", "typ_hlw", "typ_tf",
                                         "waage", "werte"}));
        EXPECT_EQ(o["werte"].toObject()["RSP"].toDouble(), 34);  // der Rest der Zeile bleibt, wie er war
        const QJsonObject w = o["waage"].toObject();
        EXPECT_NEAR(w["masse"].toDouble(), f.masse, 1e-9);
        EXPECT_NEAR(w["xS"].toDouble(), f.xS, 1e-9);
        EXPECT_NEAR(w["StabGewogen"].toDouble(), f.StabGewogen, 1e-9);
        EXPECT_NEAR(w["xSoll"].toDouble(), 34, 1e-9);
        EXPECT_NEAR(w["trimmMasse"].toDouble(), f.trimmMasse, 1e-9);
        for (const auto& [name, soll] : {std::pair{"trimmBei", f.trimmBei}, std::pair{"akkuWeg", f.akkuWeg}}) {
            if (std::isnan(soll))
                EXPECT_TRUE(w[name].isNull()) << name;
            else
                EXPECT_NEAR(w[name].toDouble(kNull), soll, 1e-9) << name;
        }
    }
}

TEST(KommandozeileWaage, BlockDerTabelleMitSatz)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    const Lauf l = Starte({"--waage", "0:400,50:600", "--akku", "200", geo},
                          {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    const QString text = QString::fromUtf8(l.aus);
    // Die Ergebnistabelle kommt zuerst, die Wägung danach.
    EXPECT_LT(text.indexOf("Schwerpunktlage (Stabilitätsmaß 8,0 % )"), text.indexOf("Wägung\n"));
    QStringList zeilen;
    for (const QString& z : text.split(u'\n'))
        zeilen << z.simplified();
    for (const char* zeile : {"Wägung", "Auflage 1 bei x = 0 mm 400 p", "Auflage 2 bei x = 50 mm 600 p",
                              "Gesamtmasse 1000 p", "Gewogener Schwerpunkt 30 mm", "Gewünschter Schwerpunkt 34 mm",
                              "Stabilitätsmaß gewogen 10,0 %", "Stabilitätsmaß gewünscht 8,0 %",
                              "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 6,0 p Blei am Rumpfende "
                              "oder den Akku (200 p) 20 mm nach hinten."})
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(zeile))) << zeile << "\n" << l.aus.constData();
    EXPECT_TRUE(text.endsWith("nach hinten.\n"));
}

TEST(KommandozeileWaage, FalscheWerteEndenMitZwei)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    const QString syntax = "--waage erwartet X:MASSE,X:MASSE[,X:MASSE] (Stelle in mm, Masse in p), nicht „%1“.";
    struct Fall {
        QStringList optionen;
        QString meldung;
    } faelle[] = {
        {{"--waage", "0:400"}, "Zum Wiegen braucht es mindestens zwei Auflagen."},
        {{"--waage", "0:400,50"}, syntax.arg("0:400,50")},
        // Die Zahlen liest der Kern wie im Dialog, mit dessen Meldungen.
        {{"--waage", "0:400,50:viel"}, "Die Masse auf Auflage 2 muss eine Zahl in p sein, nicht „viel“."},
        {{"--waage", "0:400;50:600"}, syntax.arg("0:400;50:600")},
        {{"--waage", "0:1,1:1,2:1,3:1"}, "--waage nimmt höchstens drei Auflagen."},
        {{"--waage", "0:400,50:0"}, "Die Masse auf Auflage 2 muss größer als 0 p sein."},
        {{"--waage", "0:400,50:600,700:-5"}, "Die Masse auf Auflage 3 muss größer als 0 p sein."},
        {{"--waage", "50:400,50:600"},
         "Alle Auflagen liegen an derselben Stelle; so lässt sich der Schwerpunkt nicht bestimmen."},
        {{"--waage", "0:400,nan:600"}, "Die Stelle x von Auflage 2 muss eine Zahl in mm sein, nicht „nan“."},
        {{"--waage", "0:400,50:1e999"}, "Die Masse auf Auflage 2 darf höchstens 1000000 p sein."},
        {{"--waage", "0:400,:600"}, "Bei Auflage 2 fehlt die Stelle x in mm."},
        {{"--waage", "0:400,:"}, syntax.arg("0:400,:")},
        {{"--waage", "0:400,50:600", "--akku", "1000,001"}, "Der Akku kann nicht schwerer sein als das ganze Modell."},
        {{"--waage", "0:400,50:600", "--akku", "0"}, "Die Masse des Akkus muss größer als 0 p sein."},
        {{"--waage", "0:400,50:600", "--akku", "2000"}, "Der Akku kann nicht schwerer sein als das ganze Modell."},
        {{"--waage", "0:400,50:600", "--akku", "180p"}, "Die Masse des Akkus muss eine Zahl in p sein, nicht „180p“."},
        {{"--waage", "0:400,50:600", "--trimm-bei", "Nase"},
         "Die Stelle für das Trimmblei muss eine Zahl in mm sein, nicht „Nase“."},
        {{"--waage", "0:400,50:600", "--trimm-bei", ""},
         "Die Stelle für das Trimmblei muss eine Zahl in mm sein, nicht „“."},
        {{"--akku", "180"}, "--akku wirkt nur zusammen mit --waage."},
        {{"--trimm-bei", "700"}, "--trimm-bei wirkt nur zusammen mit --waage."},
        {{"--waage", "0:400,50:600", geo}, "--waage ist nur mit genau einer Eingabedatei möglich (angegeben: 2)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.optionen.join(' ').toStdString());
        const Lauf l = Starte(f.optionen + QStringList{geo});
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(QString::fromUtf8(l.fehler), "schwerpunkt-cli: " + f.meldung + "\n");
        EXPECT_TRUE(l.aus.isEmpty());  // geprüft, ehe eine Datei gelesen wird
    }

    // Blei genau an der gewünschten Lage lässt sich erst mit dem Modell
    // erkennen: das Ergebnis kommt, die Wägung nicht.
    const Lauf amSoll = Starte({"--json", "--waage", "0:400,50:600", "--trimm-bei", "34", geo});
    EXPECT_EQ(amSoll.status, 2);
    EXPECT_TRUE(QString::fromUtf8(amSoll.fehler).contains("Blei genau an der gewünschten Schwerpunktlage"));
    const QJsonObject o = QJsonDocument::fromJson(amSoll.aus).object();
    EXPECT_TRUE(o.contains("werte"));
    EXPECT_FALSE(o.contains("waage"));
}

TEST(KommandozeileWaage, AbgebrocheneRechnungOhneWaegung)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "NULL.GEO", OhneFlaeche(NurFluegel()));
    for (bool json : {true, false}) {
        const Lauf l = Starte((json ? QStringList{"--json"} : QStringList{}) + QStringList{"--waage", "0:400,50:600", geo});
        EXPECT_EQ(l.status, 1);
        EXPECT_TRUE(l.aus.contains("Fläche ist Null"));
        EXPECT_FALSE(l.aus.contains("waage"));
        EXPECT_FALSE(l.aus.contains("Wägung"));
        EXPECT_TRUE(QString::fromUtf8(l.fehler).contains("Keine Wägung: Die Rechnung endete mit einer Fehlermeldung"));
    }
}

// Mit --vlm misst die Tabelle die Wägung auch am Neutralpunkt des
// Wirbelgitters, das Datenblatt entsteht auch dann, und das JSON behält
// seine sieben Schlüssel.
TEST(KommandozeileWaage, MitWirbelgitterAuchDessenMass)
{
    QTemporaryDir dir;
    const QString geo = QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO";
    const QString pdf = dir.filePath("blatt.pdf");
    const Lauf l = Starte({"--vlm", "--hlw-hoehe", "100", "--waage", "80:2030,950:120", "--datenblatt", pdf, geo});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    QStringList zeilen;
    for (const QString& z : QString::fromUtf8(l.aus).split(u'\n'))
        zeilen << z.simplified();
    // 100 · (143.37 − 128.56) / 206.3
    EXPECT_TRUE(zeilen.contains("Stabilitätsmaß gewogen (Wirbelgitter) 7.2 %")) << l.aus.constData();
    EXPECT_TRUE(zeilen.contains("Stabilitätsmaß gewogen 4.3 %")) << l.aus.constData();
    EXPECT_TRUE(QFile::exists(pdf));

    const Lauf json = Starte({"--json", "--vlm", "--waage", "80:2030,950:120", geo});
    ASSERT_EQ(json.status, 0) << json.fehler.constData();
    EXPECT_EQ(SchluesselInReihenfolge(json.aus),
              QStringList({"masse", "xS", "StabGewogen", "xSoll", "trimmMasse", "trimmBei", "akkuWeg"}));
}

// Liegt schon die gewünschte Lage am Neutralpunkt oder dahinter, rät die
// Wägung nicht zum Trimmen: im JSON kein Blei (null, nicht 0) und kein Akku.
TEST(KommandozeileWaage, OhneRatBeiGewuenschtemMassUnterNull)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    const Lauf json = Starte({"--json", "--stab", "-5", "--waage", "0:400,50:600", "--akku", "200", geo});
    ASSERT_EQ(json.status, 0) << json.fehler.constData();
    const QJsonObject w = QJsonDocument::fromJson(json.aus).object()["waage"].toObject();
    EXPECT_EQ(w["masse"].toDouble(), 1000);
    EXPECT_EQ(w["xSoll"].toDouble(), 60);  // 50 + 5 % von 200
    for (const char* name : {"trimmMasse", "trimmBei", "akkuWeg"})
        EXPECT_TRUE(w[name].isNull()) << name;

    const Lauf tabelle = Starte({"--stab", "-5", "--waage", "0:400,50:600", "--akku", "200", geo});
    ASSERT_EQ(tabelle.status, 0) << tabelle.fehler.constData();
    EXPECT_TRUE(tabelle.aus.endsWith("\nDer gewünschte Schwerpunkt liegt am Neutralpunkt oder dahinter "
                                     "(Stabilitätsmaß -5.0 %); dorthin wird nicht getrimmt. Bitte ein "
                                     "Stabilitätsmaß über 0 % wählen.\n"))
        << tabelle.aus.constData();
}
