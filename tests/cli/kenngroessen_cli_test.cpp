// Die Kenngrößen auf der Kommandozeile: das Objekt "kenngroessen" im JSON
// und der Block "Kenngrößen" der Tabelle.
#include <gtest/gtest.h>

#include <cmath>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "cli_hilfen.h"

namespace {

const QStringList kKenngroessen = {"tMAC",      "xMAC",          "sMAC",            "tMACH", "xMACH", "sMACH",
                                   "xSProzMAC", "xSVornProzMAC", "xSHintenProzMAC", "lH",    "VH"};

// Die Schlüssel eines Objekts der Zeile in der Reihenfolge des Textes
// (QJsonObject ordnete sie nach dem Alphabet).
QStringList SchluesselIn(const QByteArray& zeile, const QString& objekt)
{
    const QRegularExpressionMatch block =
        QRegularExpression(QStringLiteral(R"x("%1":\{([^{}]*)\})x").arg(objekt)).match(QString::fromUtf8(zeile));
    QStringList namen;
    auto it = QRegularExpression(R"x("(\w+)":)x").globalMatch(block.captured(1));
    while (it.hasNext())
        namen << it.next().captured(1);
    return namen;
}

// Die Schlüssel der obersten Ebene in der Reihenfolge des Textes.
QStringList ObersteSchluessel(const QByteArray& zeile)
{
    QStringList namen;
    int tiefe = 0;
    const QString text = QString::fromUtf8(zeile);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            qsizetype ende = i + 1;
            while (ende < text.size() && text[ende] != u'"')
                ende += text[ende] == u'\\' ? 2 : 1;
            if (tiefe == 1 && text.mid(ende + 1, 1) == QStringLiteral(":"))
                namen << text.mid(i + 1, ende - i - 1);
            i = ende;
        } else if (c == u'{' || c == u'[') {
            ++tiefe;
        } else if (c == u'}' || c == u']') {
            --tiefe;
        }
    }
    return namen;
}

// Flügel wie NurFluegel mit einem Leitwerk ohne Tiefen: die Rechnung kommt
// über den Flügel hinaus, aber nicht zum Ende.
QStringList LeitwerkOhneFlaeche()
{
    QStringList z = NurFluegel();
    z[7] = "HLW-Spannweite, 500 ";
    z[12] = "Abstand VKTF-VKHLW, 800 ";
    return z;
}

}  // namespace

// Das Objekt steht gleich hinter "werte", seine Schlüssel immer alle und
// in fester Folge; null ist, was die Rechnung nicht erreichte oder was es
// ohne Leitwerk nicht gibt, nie eine 0.
TEST(KommandozeileKenngroessen, JsonSchluesselFolgeUndNull)
{
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        QString datei;
        int status;
        QStringList zahlen;  // die übrigen sind null
    } faelle[] = {
        {"Segler 4", QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO", 0, kKenngroessen},
        {"ohne Leitwerk", GeoDatei(dir, "BRETT.GEO", NurFluegel()), 0,
         {"tMAC", "xMAC", "sMAC", "xSProzMAC", "xSVornProzMAC", "xSHintenProzMAC"}},
        {"Flügel ohne Fläche", GeoDatei(dir, "NULL.GEO", OhneFlaeche(NurFluegel())), 1, {}},
        {"Leitwerk ohne Fläche", GeoDatei(dir, "HLWNULL.GEO", LeitwerkOhneFlaeche()), 1, {"tMAC", "xMAC", "sMAC"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = Starte({"--json", f.datei});
        EXPECT_EQ(l.status, f.status) << l.fehler.constData();
        const QStringList oben = ObersteSchluessel(l.aus);
        const qsizetype werte = oben.indexOf("werte");
        ASSERT_GE(werte, 0) << l.aus.constData();
        ASSERT_EQ(oben.value(werte + 1), "kenngroessen") << oben.join(' ').toStdString();
        EXPECT_EQ(SchluesselIn(l.aus, "kenngroessen"), kKenngroessen);
        const QJsonObject k = QJsonDocument::fromJson(l.aus).object()["kenngroessen"].toObject();
        for (const QString& name : kKenngroessen)
            EXPECT_EQ(k[name].isDouble(), f.zahlen.contains(name)) << name.toStdString() << ": " << l.aus.constData();
        for (const QString& name : kKenngroessen)
            EXPECT_TRUE(k[name].isDouble() || k[name].isNull()) << name.toStdString();
    }

    // Mit Wägung und Gitter: "waage" vor "werte", das Gitter zuletzt.
    const Lauf alles =
        Starte({"--json", "--vlm", "--waage", "80:2030,950:120", QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO"});
    ASSERT_EQ(alles.status, 0) << alles.fehler.constData();
    const QStringList oben = ObersteSchluessel(alles.aus);
    EXPECT_EQ(oben.mid(oben.size() - 4), (QStringList{"waage", "werte", "kenngroessen", "vlm"}));
    EXPECT_EQ(SchluesselIn(alles.aus, "kenngroessen"), kKenngroessen);
}

// schwerpunkt-cli --json beispiele/SEGLER4.GEO gegen eine unabhängige
// Rechnung (Mittelpunktregel über dem Streckenzug der Tiefen, wie im Test
// der Kenngrößen des Kerns); Schwerpunkt und Bereich in % MAC aus "werte".
TEST(KommandozeileKenngroessen, Segler4WieEineUnabhaengigeRechnung)
{
    const Lauf l = Starte({"--json", QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO"});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    const QJsonObject o = QJsonDocument::fromJson(l.aus).object();
    const QJsonObject k = o["kenngroessen"].toObject();
    const QJsonObject werte = o["werte"].toObject();
    const struct {
        const char* name;
        double wert;
    } soll[] = {
        {"tMAC", 206.0},         {"xMAC", 17.390625},  {"sMAC", 543.333333}, {"tMACH", 134.281201},
        {"xMACH", 8.744076},     {"sMACH", 148.467615}, {"lH", 853.423751},  {"VH", 0.728448},
    };
    for (const auto& s : soll)
        EXPECT_NEAR(k[s.name].toDouble(), s.wert, 1e-5 * std::max(1.0, s.wert)) << s.name;
    const double tMAC = 206.0, xMAC = 17.390625;
    for (const auto& [prozent, lage] :
         {std::pair{"xSProzMAC", "RSP"}, {"xSVornProzMAC", "xSVorn"}, {"xSHintenProzMAC", "xSHinten"}})
        EXPECT_NEAR(k[prozent].toDouble(), 100 * (werte[lage].toDouble() - xMAC) / tMAC, 1e-9) << prozent;
    // Die Felder aus float stehen wie dieselben Felder in "werte".
    EXPECT_EQ(k["tMAC"].toDouble(), werte["TF"].toObject()["te"].toDouble());
    EXPECT_EQ(k["tMACH"].toDouble(), werte["HLW"].toObject()["te"].toDouble());
    EXPECT_EQ(k["xMACH"].toDouble(), werte["HLW"].toObject()["xe"].toDouble());
}

// Der Block steht zwischen den Ergebniszeilen und den Meldezeilen, in den
// Spalten der Tabelle und mit ihrem Dezimalzeichen; ohne Leitwerk bleiben
// dessen Zellen leer, die Zeilen bleiben. Der gewogene Schwerpunkt in % MAC
// steht im Block der Wägung, die Tabelle davor bleibt dieselbe.
TEST(KommandozeileKenngroessen, BlockDerTabelle)
{
    const QList<QPair<QString, QString>> deutsch{{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}};
    const QString segler4 = QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO";
    const Lauf l = Starte({segler4}, deutsch);
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    const QString text = QString::fromUtf8(l.aus);
    const QString block = QString::fromUtf8(R"(
 Flächenbelastung (ohne HLW)                    45                      p/dm²

Kenngrößen                              Tragflügel       HLW    Gesamt
 MAC (mittlere aerodynamische Tiefe)         206,0     134,3            mm
 Lage der MAC über der Halbspannweite        543,3     148,5            mm
 Vorderkante der MAC                          17,4       8,7            mm

 Schwerpunkt in % MAC                         50,2                      % MAC
 Schwerpunktbereich in % MAC                  42,2       bis      50,2  % MAC
 Leitwerkshebelarm lH                        853,4                      mm
 Leitwerksvolumen VH                          0,73                      –

  Schwerpunktlage (Stabilitätsmaß 8,0 % ) :      121 mm
)");
    EXPECT_TRUE(text.endsWith(block)) << text.toStdString();

    QTemporaryDir dir;
    const QString brett = QString::fromUtf8(Starte({GeoDatei(dir, "BRETT.GEO", NurFluegel())}).aus);
    for (const char* zeile : {"\n MAC (mittlere aerodynamische Tiefe)         200.0                      mm\n",
                              "\n Lage der MAC über der Halbspannweite        250.0                      mm\n",
                              "\n Leitwerkshebelarm lH                                                   mm\n",
                              "\n Leitwerksvolumen VH                                                    –\n"})
        EXPECT_TRUE(brett.contains(QString::fromUtf8(zeile))) << zeile << brett.toStdString();

    const Lauf gewogen = Starte({"--waage", "80:2030,950:120", segler4}, deutsch);
    ASSERT_EQ(gewogen.status, 0) << gewogen.fehler.constData();
    ASSERT_TRUE(gewogen.aus.startsWith(l.aus));
    // 100 · (128,56 − 17,39) / 206
    EXPECT_TRUE(QString::fromUtf8(gewogen.aus.mid(l.aus.size()))
                    .contains("\n Gewogener Schwerpunkt                         129                      mm\n"
                              " Gewogener Schwerpunkt in % MAC               54,0                      % MAC\n"))
        << gewogen.aus.constData();
}
