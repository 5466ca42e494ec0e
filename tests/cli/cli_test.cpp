// Die Kommandozeile von außen: Rückgabewert, JSON-Form, Texte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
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
    EXPECT_EQ(o.keys(), (QStringList{"datei", "einheiten", "felder", "kenngroessen", "modell", "typ_hlw", "typ_tf",
                                     "werte"}));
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
    // Ohne Leitwerk: statt der Streckungswarnung der Hinweis, die Spalte HLW leer.
    EXPECT_EQ(felder["Text2"].toString(), "    ohne Höhenleitwerk");
    EXPECT_EQ(felder["Text_F(2)"].toString(), "");
    const QJsonObject werte = o["werte"].toObject();
    EXPECT_EQ(werte.keys(), (QStringList{"GzuF", "HLW", "RSP", "StabIst", "TF", "caGes", "deda", "rN",
                                         "xNGes", "xNProz", "xSHinten", "xSVorn"}));
    const QJsonObject tf = werte["TF"].toObject();
    EXPECT_EQ(tf.keys(), (QStringList{"F", "be", "ca", "la", "te", "xN", "xe"}));
    EXPECT_EQ(tf["F"].toDouble(), 200000);
    EXPECT_EQ(werte["RSP"].toDouble(), 34);
    // Werte eines Leitwerks, das es nicht gibt, sind null, nicht 0.
    const QJsonObject hlw = werte["HLW"].toObject();
    EXPECT_EQ(hlw.keys(), tf.keys());
    for (const QString& k : hlw.keys())
        EXPECT_TRUE(hlw[k].isNull()) << k.toStdString();
    EXPECT_EQ(werte["rN"].toDouble(-1), 0);
    EXPECT_FALSE(o.contains("fehler"));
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

TEST(Kommandozeile, FalscherAufrufWirdDeutschGemeldet)
{
    QTemporaryDir dir;
    const QString gut = GeoDatei(dir, "GUT.GEO", NurFluegel());
    const QString hilfe = "Hilfe: schwerpunkt-cli --help\n";
    const QString kStab = "--stab erwartet eine Zahl in Prozent zwischen -1000 und 1000, z. B. 8 oder 12.5 (erhalten: ";
    struct Fall { QStringList argumente; QString meldung; } faelle[] = {
        {{}, "Keine Geometriedatei angegeben.\n" + hilfe},
        {{"--unbekannt", gut}, "Unbekannte Option „--unbekannt“.\n" + hilfe},
        {{gut, "--stab"}, "Nach „--stab“ fehlt der Wert (--stab PROZENT).\n" + hilfe},
        {{"--json=ja", gut}, "„--json“ nimmt keinen Wert an (erhalten: „ja“).\n" + hilfe},
        {{"--stab", "abc", gut}, kStab + "„abc“).\n" + hilfe},
        {{"--stab", "", gut}, kStab + "„“).\n" + hilfe},
        {{"--stab", ",", gut}, kStab + "„,“).\n" + hilfe},
        // Ohne Grenze gäbe 3.5e38 einen Schwerpunkt mit 39 Stellen.
        {{"--stab", "3.5e38", gut}, kStab + "„3.5e38“).\n" + hilfe},
        {{"--stab", "1e400", gut}, kStab + "„1e400“).\n" + hilfe},
        {{"--stab=inf", gut}, kStab + "„inf“).\n" + hilfe},
        {{"--stab", "nan", gut}, kStab + "„nan“).\n" + hilfe},
        {{"--stab", "1000", gut}, kStab + "„1000“).\n" + hilfe},
        {{"--stab", "-1000,0", gut}, kStab + "„-1000,0“).\n" + hilfe},
        {{"--bild", dir.filePath("a.png"), "--bild", dir.filePath("b.png"), gut},
         "--bild ist mehrfach angegeben (erst „" + dir.filePath("a.png") + "“, dann „" + dir.filePath("b.png")
             + "“); bitte nur einmal.\n"},
        {{"--speichern=" + dir.filePath("A.GEO"), "--speichern", dir.filePath("A.GEO"), gut},
         "--speichern ist mehrfach angegeben (erst „" + dir.filePath("A.GEO") + "“, dann „" + dir.filePath("A.GEO")
             + "“); bitte nur einmal.\n"},
        {{"--stab", "8", "--stab", "10", gut}, "--stab ist mehrfach angegeben (erst „8“, dann „10“); bitte nur einmal.\n"},
        {{"--speichern", dir.filePath("X.GEO"), gut, gut},
         "--speichern ist nur mit genau einer Eingabedatei möglich (angegeben: 2).\n"},
        {{"--ersatz", gut}, "--ersatz wirkt nur zusammen mit --bild.\n"},
        {{"--sprache", "fr", gut}, "--sprache erwartet einen dieser Werte: de, en (erhalten: „fr“).\n" + hilfe},
        {{"--language=EN", gut}, "--sprache erwartet einen dieser Werte: de, en (erhalten: „EN“).\n" + hilfe},
        {{"--einheiten", "mm", gut},
         "--einheiten erwartet einen dieser Werte: mm-p, mm-g, in-oz (erhalten: „mm“).\n" + hilfe},
        {{"--units=", gut}, "--einheiten erwartet einen dieser Werte: mm-p, mm-g, in-oz (erhalten: „“).\n" + hilfe},
        // Der Zweitname ist dieselbe Option.
        {{"--sprache", "de", "--language", "de", gut},
         "--sprache ist mehrfach angegeben (erst „de“, dann „de“); bitte nur einmal.\n"},
        {{"--units", "mm-g", "--einheiten", "in-oz", gut},
         "--einheiten ist mehrfach angegeben (erst „mm-g“, dann „in-oz“); bitte nur einmal.\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Lauf l = Starte(f.argumente);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(QString::fromUtf8(l.fehler), "schwerpunkt-cli: " + f.meldung);
        EXPECT_TRUE(l.aus.isEmpty());
    }
}

// Ein deutscher Modellbauer tippt das Maß mit Komma.
TEST(Kommandozeile, StabilitaetsmassMitDezimalkomma)
{
    QTemporaryDir dir;
    const QString pfad = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    auto text1 = [&](const QString& stab) {
        const Lauf l = Starte({"--json", "--stab", stab, pfad});
        EXPECT_EQ(l.status, 0) << l.fehler.constData();
        EXPECT_TRUE(l.fehler.isEmpty());
        return QJsonDocument::fromJson(l.aus).object()["felder"].toObject()["Text1"].toString();
    };
    EXPECT_EQ(text1("12,5"), "  Schwerpunktlage (Stabilitätsmaß 12.5 % ) :      25 mm");
    EXPECT_EQ(text1("12,5"), text1("12.5"));
    EXPECT_EQ(text1("12,5 %"), text1("12.5"));
    // Knapp unter der Grenze noch ein Maß.
    EXPECT_EQ(text1("999,9"), "  Schwerpunktlage (Stabilitätsmaß 999.9 % ) :     -1950 mm");
    EXPECT_EQ(text1("-999,9").left(44), "  Wahrscheinlich ist der Flieger instabil ! ");
}

TEST(Kommandozeile, HilfeUndVersion)
{
    const Lauf lang = Starte({"--help"});
    const Lauf kurz = Starte({"-h"});
    EXPECT_EQ(lang.status, 0);
    EXPECT_EQ(kurz.aus, lang.aus);
    EXPECT_TRUE(lang.fehler.isEmpty());
    const QStringList zeilen = QString::fromUtf8(lang.aus).split('\n');
    EXPECT_TRUE(zeilen[0].startsWith("Aufruf: schwerpunkt-cli [--stab PROZENT]")) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[0].endsWith(" DATEI.GEO ..."));
    // Außer der Aufrufzeile passt alles in 80 Spalten.
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        EXPECT_LE(zeilen[i].size(), 79) << zeilen[i].toStdString();

    const Lauf version = Starte({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(QString::fromUtf8(version.aus),
              "schwerpunkt-cli, Version " SCHWERPUNKT_VERSION "\n"
              "Schwerpunktsermittlung von Flugmodellen. Lizenz: MIT.\n");
}

// Ein Name aus einer Latin-1-Umgebung ("ä" als Byte E4) wird über seine
// Bytes geöffnet; schreiben lässt sich unter einem solchen Namen nicht,
// und dann entsteht auch keine Datei unter einem verwandten Namen.
TEST(Kommandozeile, DateinameOhneGueltigesUtf8)
{
    QTemporaryDir dir;
    const QString gut = GeoDatei(dir, "GUT.GEO", NurFluegel());
    const QByteArray ordner = QFile::encodeName(dir.path());
    const QByteArray latin1 = ordner + "/Gl\xe4ser.GEO";
    ASSERT_TRUE(QFile::copy(gut, dir.filePath("tmp")));
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("tmp")).constData(), latin1.constData()), 0);

    const Lauf l = StarteMitBytes(CLI_PFAD, {"--json", latin1});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    const QJsonObject o = QJsonDocument::fromJson(l.aus).object();
    EXPECT_EQ(o["modell"].toString(), "Brett");
    EXPECT_EQ(o["datei"].toString(), QString::fromUtf8(ordner) + "/Gl\uFFFDser.GEO");

    const QStringList vorher = DateienIn(dir.path());
    const Lauf speichern = StarteMitBytes(CLI_PFAD, {"--speichern", ordner + "/Neu\xe4.GEO", QFile::encodeName(gut)});
    EXPECT_EQ(speichern.status, 2);
    EXPECT_EQ(QString::fromUtf8(speichern.fehler),
              "schwerpunkt-cli: Die Datei „" + QString::fromUtf8(ordner)
                  + "/Neu\uFFFD.GEO“ kann nicht geschrieben werden: Der Name enthält Bytes, die kein "
                    "gültiges UTF-8 sind; bitte einen anderen Namen wählen.\n");
    EXPECT_EQ(DateienIn(dir.path()), vorher);
}

// Ein Gewicht, das endlich, aber für die Rechnung zu groß ist, nennt die Ursache.
TEST(Kommandozeile, ZuGrosseZahlenNennenDieUrsache)
{
    QTemporaryDir dir;
    QStringList zeilen = NurFluegel();
    zeilen[11] = "Gewicht, 1e308 ";
    const Lauf l = Starte({"--json", GeoDatei(dir, "SCHWER.GEO", zeilen)});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(QJsonDocument::fromJson(l.aus).object()["felder"].toObject()["Text1"].toString(),
              "  FEHLER : Zahlen zu groß für die Rechnung ! ");
    EXPECT_TRUE(l.fehler.isEmpty());
}

namespace {

// Was eine Beschreibung des Aufrufs sagt: die Optionen der Aufrufzeile in
// ihrer Reihenfolge, welche nur mit genau einer Eingabedatei gehen,
// welche nur mit --bild, welche nur mit --vlm und welche nur mit --waage.
struct Aufrufzeile {
    QStringList optionen, eineDatei, mitBild, mitVlm, mitWaage;
};

// Die Wörter, mit denen eine Sprache den Aufruf beschreibt.
struct Aufrufwoerter {
    const char* sprache;
    const char* datei;      // "DATEI.GEO ..."
    const char* und;        // " und "
    const char* eineDatei;  // "nur mit genau einer Eingabedatei"
    const char* nurMit;     // "nur mit "
};
const Aufrufwoerter kDeutsch = {"de", "DATEI.GEO ...", " und ", "nur mit genau einer Eingabedatei", "nur mit "};
const Aufrufwoerter kEnglisch = {"en", "FILE.GEO ...", " and ", "only with exactly one input file", "only with "};

Aufrufzeile AufrufzeileIn(QString text, const Aufrufwoerter& w = kDeutsch)
{
    text.replace(QChar(0x2212), '-').replace(QChar(0x2010), '-').remove('`');
    text = text.simplified();
    Aufrufzeile a;
    const qsizetype anfang = text.indexOf("schwerpunkt-cli [");
    const qsizetype ende = text.indexOf(w.datei, anfang);
    EXPECT_GE(anfang, 0);
    EXPECT_GT(ende, anfang);
    const QRegularExpression option(R"(\[(--[a-z][a-z-]*))");
    for (const QRegularExpressionMatch& m : option.globalMatch(text.mid(anfang, ende - anfang)))
        a.optionen << m.captured(1);
    const QString und = QString::fromUtf8(w.und);
    auto liste = [&](const QString& bedingung) {
        const QRegularExpressionMatch m =
            QRegularExpression("((?:--[a-z][a-z-]*, )*(?:--[a-z][a-z-]*" + QRegularExpression::escape(und)
                               + ")?--[a-z][a-z-]*) " + QRegularExpression::escape(bedingung))
                .match(text);
        EXPECT_TRUE(m.hasMatch()) << bedingung.toStdString();
        return m.captured(1).replace(und, ", ").split(", ");
    };
    const QString nurMit = QString::fromUtf8(w.nurMit);
    a.eineDatei = liste(QString::fromUtf8(w.eineDatei));
    a.mitBild = liste(nurMit + "--bild");
    a.mitVlm = liste(nurMit + "--vlm");
    a.mitWaage = liste(nurMit + "--waage");
    return a;
}

QString Handbuch(const QString& seite)
{
    QProcess groff;
    groff.start("groff", {"-k", "-man", "-Tutf8", "-P-cbou", QUELLVERZEICHNIS "/" + seite});
    EXPECT_TRUE(groff.waitForFinished(30000));
    EXPECT_EQ(groff.exitCode(), 0) << groff.readAllStandardError().constData();
    return QString::fromUtf8(groff.readAllStandardOutput());
}

QString Quelltext(const char* datei)
{
    QFile f(QString(QUELLVERZEICHNIS "/") + datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei;
    return QString::fromUtf8(f.readAll());
}

}  // namespace

// Hilfe, Handbuchseite und README beschreiben denselben Aufruf, und er
// stimmt mit dem, was das Programm annimmt und ablehnt.
TEST(Kommandozeile, HilfeHandbuchUndReadmeNennenDenselbenAufruf)
{
    const Aufrufzeile hilfe = AufrufzeileIn(QString::fromUtf8(Starte({"--help"}).aus));
    EXPECT_EQ(hilfe.optionen,
              (QStringList{"--stab", "--json", "--einheiten", "--sprache", "--speichern", "--bild", "--gesamt",
                           "--ersatz", "--avl", "--vlm", "--hlw-hoehe", "--datenblatt", "--waage", "--trimm-bei",
                           "--akku"}));
    EXPECT_EQ(hilfe.eineDatei, (QStringList{"--speichern", "--bild", "--avl", "--datenblatt", "--waage"}));
    EXPECT_EQ(hilfe.mitBild, (QStringList{"--gesamt", "--ersatz"}));
    EXPECT_EQ(hilfe.mitVlm, (QStringList{"--hlw-hoehe"}));
    EXPECT_EQ(hilfe.mitWaage, (QStringList{"--trimm-bei", "--akku"}));

    // Beide Sprachen, je Hilfe, Handbuchseite und README.
    struct Quelle { const Aufrufwoerter* woerter; const char* handbuch; const char* readme; const char* abschnitt; };
    const Quelle quellen[] = {
        {&kDeutsch, "packaging/schwerpunkt-cli.1", "README.md", "## Rechnen ohne Fenster"},
        {&kEnglisch, "doc/man/en/schwerpunkt-cli.1", "README.en.md", "## Computing without the window"},
    };
    for (const Quelle& q : quellen) {
        SCOPED_TRACE(q.woerter->sprache);
        const QString readmeText = Quelltext(q.readme);
        ASSERT_GE(readmeText.indexOf(q.abschnitt), 0) << q.readme;
        const Aufrufzeile beschreibungen[] = {
            AufrufzeileIn(QString::fromUtf8(Starte({"--sprache", q.woerter->sprache, "--help"}).aus), *q.woerter),
            AufrufzeileIn(Handbuch(q.handbuch), *q.woerter),
            AufrufzeileIn(readmeText.mid(readmeText.indexOf(q.abschnitt)), *q.woerter),
        };
        for (const Aufrufzeile& a : beschreibungen) {
            EXPECT_EQ(a.optionen, hilfe.optionen);
            EXPECT_EQ(a.eineDatei, hilfe.eineDatei);
            EXPECT_EQ(a.mitBild, hilfe.mitBild);
            EXPECT_EQ(a.mitVlm, hilfe.mitVlm);
            EXPECT_EQ(a.mitWaage, hilfe.mitWaage);
        }
    }

    // Mit zwei Dateien lehnt das Programm genau die genannten Optionen ab.
    QTemporaryDir dir;
    const QString a = GeoDatei(dir, "A.GEO", NurFluegel()), b = GeoDatei(dir, "B.GEO", NurFluegel());
    const QMap<QString, QString> werte = {{"--stab", "8"}, {"--einheiten", "in-oz"}, {"--sprache", "de"},
                                          {"--speichern", dir.filePath("X.GEO")},
                                          {"--bild", dir.filePath("x.png")}, {"--avl", dir.filePath("x.avl")},
                                          {"--hlw-hoehe", "100"}, {"--datenblatt", dir.filePath("x.pdf")},
                                          {"--waage", "0:400,50:600"}, {"--trimm-bei", "700"}, {"--akku", "100"}};
    for (const QString& o : hilfe.optionen) {
        SCOPED_TRACE(o.toStdString());
        QStringList argumente{o};
        if (werte.contains(o))
            argumente << werte[o];
        const Lauf l = Starte(argumente << a << b);
        const QString fehler = QString::fromUtf8(l.fehler);
        if (hilfe.eineDatei.contains(o))
            EXPECT_TRUE(fehler.contains(o + " ist nur mit genau einer Eingabedatei möglich")) << l.fehler.constData();
        else if (hilfe.mitBild.contains(o))
            EXPECT_TRUE(fehler.contains(o + " wirkt nur zusammen mit --bild")) << l.fehler.constData();
        else if (hilfe.mitVlm.contains(o))
            EXPECT_TRUE(fehler.contains(o + " wirkt nur zusammen mit --vlm")) << l.fehler.constData();
        else if (hilfe.mitWaage.contains(o))
            EXPECT_TRUE(fehler.contains(o + " wirkt nur zusammen mit --waage")) << l.fehler.constData();
        else
            EXPECT_EQ(l.status, 0) << l.fehler.constData();
    }
}

// Jeder Formcode ergibt seine Formen (Code 2: Flügel mit Knick, Leitwerk
// ohne), und die Tabelle nennt die mögliche Schwerpunktlage von vorn nach hinten.
TEST(Kommandozeile, FormenJeCodeUndSchwerpunktbereichVonVornNachHinten)
{
    QTemporaryDir dir;
    struct Fall { QString datei; int typTF, typHLW; } faelle[] = {
        {QUELLVERZEICHNIS "/beispiele/MUE28.GEO", 1, 1},
        {QUELLVERZEICHNIS "/beispiele/THERMIK.GEO", 2, 1},
        {QUELLVERZEICHNIS "/beispiele/DREIFACH.GEO", 3, 1},
        {QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO", 2, 2},
        {QUELLVERZEICHNIS "/beispiele/SEGLER5.GEO", 3, 2},
        {GeoDatei(dir, "BRETT.GEO", NurFluegel()), 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        const Lauf json = Starte({"--json", "--stab", "11", f.datei});
        ASSERT_EQ(json.status, 0) << json.fehler.constData();
        const QJsonObject o = QJsonDocument::fromJson(json.aus).object();
        EXPECT_EQ(o["typ_tf"].toInt(), f.typTF);
        EXPECT_EQ(o["typ_hlw"].toInt(), f.typHLW);
        const double vorn = o["werte"].toObject()["xSVorn"].toDouble();
        const double hinten = o["werte"].toObject()["xSHinten"].toDouble();
        ASSERT_LT(vorn + 1, hinten);

        const QString tabelle = QString::fromUtf8(Starte({"--stab", "11", f.datei}).aus);
        const QRegularExpressionMatch z =
            QRegularExpression(R"(Mögliche Schwerpunktlage\s+(-?\d+)\s+bis\s+(-?\d+)\s+mm)").match(tabelle);
        ASSERT_TRUE(z.hasMatch()) << tabelle.toStdString();
        EXPECT_EQ(z.captured(1).toInt(), std::lround(vorn));
        EXPECT_EQ(z.captured(2).toInt(), std::lround(hinten));
    }
}

// Steuerzeichen im Modellnamen oder Pfad steuern das Terminal nicht, und
// riesige Werte laufen nicht in ihre Nachbarn.
TEST(Kommandozeile, TabelleZeigtSteuerzeichenUndTrenntSpalten)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("GROSS.GEO");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ModellNr ,\r\nModellName ,A\x1b[31mB\x07\x08" "C\tD\r\nSpannweite , 1e16\r\nFl\xfcgelTyp , 1\r\n"
            "Fl\xfcgeltiefe innen, 1e16 \r\nFl\xfcgeltiefe au\xdf" "en, 1e16 \r\nPfeilung au\xdf" "en, 0 \r\n"
            "HLW-Spannweite, 3e16 \r\nHLW-Tiefe innen, 7e16 \r\nHLW-Tiefe au\xdf" "en, 7e16 \r\n"
            "HLW-Pfeilung au\xdf" "en, 0 \r\nGewicht, 1e30 \r\nAbstand VKTF-VKHLW, 1e17 \r\n");
    f.close();
    const Lauf l = Starte({pfad});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    for (const char c : l.aus)
        EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)) << int(c);
    const QString text = QString::fromUtf8(l.aus);
    EXPECT_TRUE(text.contains("\nModell: A\\x1B[31mB\\x07\\x08C\\x09D\n")) << text.toStdString();

    const QStringList zeilen = text.split('\n');
    const qsizetype kopf = zeilen.indexOf(QRegularExpression("^Ergebnisse .*"));
    const qsizetype letzte = zeilen.indexOf(QRegularExpression("^ Flächenbelastung \\(ohne HLW\\) .*"));
    ASSERT_GT(kopf, 0);
    ASSERT_GT(letzte, kopf);
    for (qsizetype i = kopf; i <= letzte; ++i)
        EXPECT_FALSE(zeilen[i].endsWith(' ')) << zeilen[i].toStdString();
    // Drei Flächen, jede für sich lesbar: Flügel und Leitwerk ergeben zusammen das Ganze.
    const QRegularExpressionMatch flaeche =
        QRegularExpression(R"(\n Fläche +(\S+) (\S+) (\S+)  dm²\n)").match(text);
    ASSERT_TRUE(flaeche.hasMatch()) << text.toStdString();
    bool ok[3];
    const double tf = flaeche.captured(1).toDouble(&ok[0]), hlw = flaeche.captured(2).toDouble(&ok[1]),
                 ges = flaeche.captured(3).toDouble(&ok[2]);
    EXPECT_TRUE(ok[0] && ok[1] && ok[2]);
    EXPECT_NEAR(tf + hlw, ges, 1e-6 * ges);
    EXPECT_TRUE(QRegularExpression(R"(\n Mögliche Schwerpunktlage +\d+ +bis \d+  mm\n)").match(text).hasMatch());

    // Eine leere zweite Meldezeile lässt keine Leerzeile zurück.
    const QString mue28 = QString::fromUtf8(Starte({QUELLVERZEICHNIS "/beispiele/MUE28.GEO"}).aus);
    EXPECT_TRUE(mue28.endsWith("\n\n  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      103 mm\n")) << mue28.toStdString();

    const Lauf fehlt = Starte({dir.filePath("a\x1b[2Jb.GEO")});
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_TRUE(fehlt.fehler.contains("a\\x1B[2Jb.GEO")) << fehlt.fehler.constData();
}

namespace {

// Flügel wie NurFluegel, dazu ein Leitwerk (Einfachtrapez 500, 120 / 80,
// Abstand 800): die Rechnung kommt bis zum Ende.
QStringList MitLeitwerk()
{
    QStringList z = NurFluegel();
    z[7] = "HLW-Spannweite, 500 ";
    z[8] = "HLW-Tiefe innen, 120 ";
    z[9] = "HLW-Tiefe außen, 80 ";
    z[12] = "Abstand VKTF-VKHLW, 800 ";
    return z;
}

}  // namespace

// Endet die Rechnung mit einer Meldung, sagt das JSON-Objekt es selbst
// ("fehler"), und jeder Wert, den die Rechnung nicht erreicht hat, ist null:
// ein Skript läse sonst "RSP": 0 als Schwerpunkt bei 0 mm.
TEST(Kommandozeile, AbgebrocheneRechnungNenntFehlerUndNull)
{
    QTemporaryDir dir;
    struct Fall {
        const char* name;
        QStringList zeilen;
        const char* fehler;
        bool tf, hlw;  // erreicht
    } faelle[] = {
        {"Flügel ohne Fläche", OhneFlaeche(MitLeitwerk()), "FEHLER : Fläche ist Null !", false, false},
        {"Flügel ohne Fläche, ohne Leitwerk", OhneFlaeche(NurFluegel()), "FEHLER : Fläche ist Null !", false, false},
        {"Leitwerk ohne Fläche",
         [] { QStringList z = MitLeitwerk(); z[8] = "HLW-Tiefe innen, 0 "; z[9] = "HLW-Tiefe außen, 0 "; return z; }(),
         "FEHLER : Fläche ist Null !", true, false},
        {"Gewicht zu groß", [] { QStringList z = MitLeitwerk(); z[11] = "Gewicht, 1e308 "; return z; }(),
         "FEHLER : Zahlen zu groß für die Rechnung !", true, true},
        {"Gewicht zu groß, ohne Leitwerk", [] { QStringList z = NurFluegel(); z[11] = "Gewicht, 1e308 "; return z; }(),
         "FEHLER : Zahlen zu groß für die Rechnung !", true, false},
        {"Neutralpunkte aufeinander",
         [] {
             QStringList z = MitLeitwerk();
             z[8] = "HLW-Tiefe innen, 200 ";
             z[9] = "HLW-Tiefe außen, 200 ";
             z[12] = "Abstand VKTF-VKHLW, 0 ";
             return z;
         }(),
         "FEHLER : Geometrie widersprüchlich !", true, true},
    };
    const QStringList modellwerte = {"rN", "deda", "caGes", "xNGes", "xNProz", "RSP", "xSVorn", "xSHinten",
                                     "StabIst", "GzuF"};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = Starte({"--json", GeoDatei(dir, "ABBRUCH.GEO", f.zeilen)});
        EXPECT_EQ(l.status, 1);
        const QJsonObject o = QJsonDocument::fromJson(l.aus).object();
        EXPECT_EQ(o.keys(), (QStringList{"datei", "einheiten", "fehler", "felder", "kenngroessen", "modell",
                                          "typ_hlw", "typ_tf", "werte"}));
        EXPECT_EQ(o["fehler"].toString(), QString::fromUtf8(f.fehler));
        EXPECT_EQ(o["felder"].toObject()["Text1"].toString(), "  " + QString::fromUtf8(f.fehler) + " ");
        const QJsonObject werte = o["werte"].toObject();
        for (const auto& [flaeche, erreicht] : {std::pair{"TF", f.tf}, std::pair{"HLW", f.hlw}}) {
            const QJsonObject w = werte[flaeche].toObject();
            EXPECT_EQ(w.size(), 7);
            for (const QString& k : w.keys())
                EXPECT_EQ(w[k].isDouble(), erreicht) << flaeche << "." << k.toStdString();
        }
        for (const QString& k : modellwerte)
            EXPECT_TRUE(werte[k].isNull()) << k.toStdString();
    }

    // Vollständig gerechnet: dieselben Schlüssel wie immer, alle Werte Zahlen.
    const Lauf gut = Starte({"--json", GeoDatei(dir, "GUT.GEO", MitLeitwerk())});
    ASSERT_EQ(gut.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(gut.aus).object();
    EXPECT_EQ(o.keys(), (QStringList{"datei", "einheiten", "felder", "kenngroessen", "modell", "typ_hlw", "typ_tf",
                                     "werte"}));
    const QJsonObject werte = o["werte"].toObject();
    for (const QString& k : modellwerte)
        EXPECT_TRUE(werte[k].isDouble()) << k.toStdString();
    for (const char* flaeche : {"TF", "HLW"})
        for (const QJsonValue& w : werte[flaeche].toObject())
            EXPECT_TRUE(w.isDouble()) << flaeche;
}

// Mehrere Dateien: der Rückgabewert ist der höchste aller Dateien, in jeder
// Reihenfolge; jede lesbare Datei wird trotzdem gerechnet.
TEST(Kommandozeile, MehrereDateienEndenMitDemHoechstenRueckgabewert)
{
    QTemporaryDir dir;
    const QString gut = GeoDatei(dir, "GUT.GEO", NurFluegel());
    const QString abbruch = GeoDatei(dir, "NULL.GEO", OhneFlaeche(NurFluegel()));
    const QString fehlt = dir.filePath("FEHLT.GEO");
    const QString keine = GeoDatei(dir, "TEXT.GEO", {"root:x:0:0:root:/root:/bin/bash"});
    struct Fall { QStringList dateien; int status; int zeilen; } faelle[] = {
        {{abbruch, gut}, 1, 2},
        {{gut, abbruch}, 1, 2},
        {{abbruch, gut, gut}, 1, 3},
        {{fehlt, gut}, 2, 1},
        {{fehlt, abbruch, gut}, 2, 2},
        {{abbruch, fehlt}, 2, 1},
        {{keine, abbruch}, 2, 1},
        {{gut, keine, gut}, 2, 2},
    };
    for (const Fall& f : faelle) {
        QStringList namen;
        for (const QString& d : f.dateien)
            namen << QFileInfo(d).fileName();
        SCOPED_TRACE(namen.join(' ').toStdString());
        const Lauf l = Starte(QStringList{"--json"} + f.dateien);
        EXPECT_EQ(l.status, f.status);
        EXPECT_EQ(l.aus.count('\n'), f.zeilen);
    }
}

// Die Spalten der Tabelle, ganz: Titel 38 Zeichen, dann Tragflügel, HLW und
// Gesamt rechtsbündig in 12, 10 und 10 Zeichen, zwei Leerzeichen, Einheit.
TEST(Kommandozeile, TabelleSpaltengenau)
{
    const QString pfad = QUELLVERZEICHNIS "/beispiele/MUE28.GEO";
    const Lauf l = Starte({pfad});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    const QString erwartet = "Datei:  " + pfad + "\n" + QString::fromUtf8(R"(Modell: MÜ 28

Ergebnisse                              Tragflügel       HLW    Gesamt
 Fläche                                      26.25      5.25     31.50  dm²
 Ersatz-Spannweite                            1490       497            mm
 Ersatz-Profiltiefe                            176       106            mm
 x-Lage Ersatzflügel                            14        12            mm
 Streckung                                    8.46      4.70            --
 Auftriebsanstieg                             4.97      4.15      5.44  --
 Neutralpunktlage                               58        38       117  mm
                                              25.0      25.0      58.5  %
  Neutralpunktsabstand F - HLW                                     680  mm

 Abwindfaktor                                  0.6                      --
 Mögliche Schwerpunktlage                       89       bis       103  mm
 Stabilitätsmaß  / Ersatzflügeltiefe            16                   8  %
 Flächenbelastung (ohne HLW)                    46                      p/dm²

Kenngrößen                              Tragflügel       HLW    Gesamt
 MAC (mittlere aerodynamische Tiefe)         176.2     105.7            mm
 Lage der MAC über der Halbspannweite        357.1     119.0            mm
 Vorderkante der MAC                          14.3      11.9            mm

 Schwerpunkt in % MAC                         50.5                      % MAC
 Schwerpunktbereich in % MAC                  42.5       bis      50.5  % MAC
 Leitwerkshebelarm lH                        680.0                      mm
 Leitwerksvolumen VH                          0.77                      –

  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      103 mm
)");
    EXPECT_EQ(QString::fromUtf8(l.aus), erwartet);
}

// Eine Option mit Wert gilt einmal (die Fälle stehen bei den falschen
// Aufrufen); ein wiederholter Schalter sagt nichts anderes als einer.
TEST(Kommandozeile, WiederholteSchalterSindHarmlos)
{
    QTemporaryDir dir;
    const QString pfad = GeoDatei(dir, "BRETT.GEO", NurFluegel());
    const Lauf einmal = Starte({"--json", pfad});
    const Lauf zweimal = Starte({"--json", "--json", pfad});
    EXPECT_EQ(zweimal.status, 0);
    EXPECT_EQ(zweimal.aus, einmal.aus);
    EXPECT_TRUE(zweimal.fehler.isEmpty());
}

// Eine Datei, die kein Etikett des Formats trägt, ist keine Geometrie: sonst
// läse die Regel der führenden Zahl aus jedem Text ein Modell aus Nullen.
TEST(Kommandozeile, KeineGeometriedatei)
{
    QTemporaryDir dir;
    struct Fall { const char* name; QStringList zeilen; } faelle[] = {
        {"benutzer", {"root:x:0:0:root:/root:/bin/bash", "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin"}},
        {"leer", {}},
        {"nur Werte", {"", " 1500", " 1", " 200", " 150"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = GeoDatei(dir, QString::fromUtf8(f.name) + ".GEO", f.zeilen);
        for (const QStringList& vorne : {QStringList{}, QStringList{"--json"}}) {
            const Lauf l = Starte(vorne + QStringList{pfad});
            EXPECT_EQ(l.status, 2);
            EXPECT_TRUE(l.aus.isEmpty());
            EXPECT_EQ(QString::fromUtf8(l.fehler),
                      "schwerpunkt-cli: Die Datei „" + pfad
                          + "“ ist keine Geometriedatei: Keine ihrer Zeilen trägt ein Etikett des GEO-Formats "
                            "(etwa „Spannweite ,“ oder „FlügelTyp ,“).\n");
        }
    }
    // Ein einziges Etikett genügt, auch mit anderen Leerzeichen am Rand.
    QStringList anders = NurFluegel();
    for (QString& z : anders)
        z = "X" + z.mid(z.indexOf(','));
    anders[16] = "  Rumpflänge   , 900 ";
    const Lauf l = Starte({"--json", GeoDatei(dir, "ANDERS.GEO", anders)});
    EXPECT_EQ(l.status, 0) << l.fehler.constData();
    EXPECT_EQ(QJsonDocument::fromJson(l.aus).object()["felder"].toObject()["Text1"].toString(),
              "  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      34 mm");
}
