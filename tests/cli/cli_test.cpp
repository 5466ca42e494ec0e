// Die Kommandozeile von außen: Rückgabewert, JSON-Form, Texte.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "cli_hilfen.h"

namespace {

// Mit der Ländereinstellung lang (LC_ALL und LANG).
Lauf StarteMit(const QStringList& argumente, const QString& lang)
{
    return Starte(argumente, {{"LC_ALL", lang}, {"LANG", lang}});
}

}  // namespace

TEST(Kommandozeile, JsonFormUndTexte)
{
    QTemporaryDir dir;
    const QString pfad = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    const Lauf l = Starte({"--json", pfad});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    ASSERT_EQ(l.aus.count('\n'), 1);
    const QJsonObject o = QJsonDocument::fromJson(l.aus).object();
    EXPECT_EQ(o.keys(), (QStringList{"datei", "felder", "modell", "typ_hlw", "typ_tf", "werte"}));
    EXPECT_EQ(o["datei"].toString(), pfad);
    EXPECT_EQ(o["modell"].toString(), "Brett");
    EXPECT_EQ(o["typ_tf"].toInt(), 1);
    EXPECT_EQ(o["typ_hlw"].toInt(), 1);
    const QJsonObject felder = o["felder"].toObject();
    EXPECT_EQ(felder.size(), 29);
    EXPECT_EQ(felder["Text_F(1)"].toString(), "20.00");
    EXPECT_EQ(felder["Text_be(1)"].toString(), "1000   ");
    EXPECT_EQ(felder["Text_RNPP(3)"].toString(), "25.0 ");
    EXPECT_EQ(felder["Text_GzuF"].toString(), "50");
    EXPECT_EQ(felder["Text1"].toString(), "  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      34 mm");
    EXPECT_EQ(felder["Text2"].toString(), "    Rechnung evtl. ungenau wegen zu kleiner Streckung");
    const QJsonObject werte = o["werte"].toObject();
    EXPECT_EQ(werte.keys(), (QStringList{"GzuF", "HLW", "RSP", "StabIst", "TF", "caGes", "deda", "rN",
                                         "xNGes", "xNProz", "xSHinten", "xSVorn"}));
    const QJsonObject tf = werte["TF"].toObject();
    EXPECT_EQ(tf.keys(), (QStringList{"F", "be", "ca", "la", "te", "xN", "xe"}));
    EXPECT_EQ(tf["F"].toDouble(), 200000);
    EXPECT_EQ(werte["RSP"].toDouble(), 34);
    EXPECT_EQ(werte["HLW"].toObject()["F"].toDouble(), 0);
}

TEST(Kommandozeile, StabilitaetsmassUndMehrereDateien)
{
    QTemporaryDir dir;
    const QString a = GeoDatei(dir, "A.GEO", NurFluegel());
    const Lauf l = Starte({"--json", "--stab", "12 %", a, a});
    ASSERT_EQ(l.status, 0);
    const QList<QByteArray> zeilen = l.aus.trimmed().split('\n');
    ASSERT_EQ(zeilen.size(), 2);
    const QJsonObject o = QJsonDocument::fromJson(zeilen[1]).object();
    EXPECT_EQ(o["felder"].toObject()["Text1"].toString(),
              "  Schwerpunktlage (Stabilitätsmaß 12.0 % ) :      26 mm");
}

TEST(Kommandozeile, FehlerUndRueckgabewerte)
{
    QTemporaryDir dir;
    const QString nullFlaeche = GeoDatei(dir, "NULL.GEO", OhneFlaeche(NurFluegel()));
    const QString gut = GeoDatei(dir, "GUT.GEO", NurFluegel());

    const Lauf abbruch = Starte({"--json", nullFlaeche});
    EXPECT_EQ(abbruch.status, 1);
    const QJsonObject felder = QJsonDocument::fromJson(abbruch.aus).object()["felder"].toObject();
    EXPECT_EQ(felder["Text1"].toString(), "  FEHLER : Fläche ist Null ! ");
    EXPECT_EQ(felder["Text_F(1)"].toString(), "");  // wie nach dem Laden

    const Lauf fehlt = Starte({gut, dir.filePath("GIBTESNICHT.GEO")});
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(fehlt.fehler.contains("GIBTESNICHT.GEO")) << fehlt.fehler.constData();
    EXPECT_TRUE(fehlt.aus.contains("Modell: Brett"));  // die lesbare Datei wird trotzdem gerechnet

    EXPECT_EQ(Starte({}).status, 2);
    EXPECT_EQ(Starte({"--unbekannt", gut}).status, 2);
    EXPECT_EQ(Starte({"--speichern", dir.filePath("X.GEO"), gut, gut}).status, 2);
    const Lauf hilfe = Starte({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.contains("Rückgabewert"));
}

TEST(Kommandozeile, TabelleMitDezimalzeichenDerLaendereinstellung)
{
    QTemporaryDir dir;
    const QString pfad = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    const Lauf deutsch = StarteMit({pfad}, "de_DE.UTF-8");
    ASSERT_EQ(deutsch.status, 0);
    const QString text = QString::fromUtf8(deutsch.aus);
    EXPECT_TRUE(text.contains("Modell: Brett"));
    EXPECT_TRUE(text.contains(" Fläche"));
    EXPECT_TRUE(text.contains("20,00"));
    EXPECT_TRUE(text.contains("  Schwerpunktlage (Stabilitätsmaß 8,0 % ) :      34 mm"));
    EXPECT_TRUE(text.contains("p/dm²"));
}

TEST(Kommandozeile, SpeichernSchreibtDieGeladeneGeometrie)
{
    QTemporaryDir dir;
    const QString ein = GeoDatei(dir, "EIN.GEO", NurFluegel());
    const QString aus = dir.filePath("AUS.GEO");
    ASSERT_EQ(Starte({"--speichern", aus, ein}).status, 0);
    QFile f(aus);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("ModellNr ,\r\nModellName ,Brett\r\nSpannweite , 1000\r\nFl\xfcgelTyp , 1 \r\n"));
    // Die gespeicherte Datei rechnet genauso.
    auto felder = [](const QString& datei) {
        return QJsonDocument::fromJson(Starte({"--json", datei}).aus).object()["felder"].toObject();
    };
    EXPECT_EQ(felder(aus), felder(ein));
}
