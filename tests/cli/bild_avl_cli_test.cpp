// Die Kommandozeile mit --bild und --avl von außen: Dateien, Inhalt, Fehler.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <unistd.h>

#include "calc/rechnung.h"
#include "cli/bildmodul.h"
#include "cli_hilfen.h"
#include "geofile/laden.h"
#include "graphics/pdf_seiten.h"
#include "system/sprache.h"

namespace {

// Einfachtrapez mit Leitwerk (MÜ 28): B 1500, Rumpflänge 1100, vor dem Flügel 250.
QStringList Mue28()
{
    return {"ModellNr ,", "ModellName ,MÜ 28", "Spannweite , 1500", "FlügelTyp , 1 ",
            "Flügeltiefe innen, 200 ", "Flügeltiefe außen, 150 ", "Pfeilung außen, 30 ",
            "HLW-Spannweite, 500 ", "HLW-Tiefe innen, 120 ", "HLW-Tiefe außen, 90 ",
            "HLW-Pfeilung außen, 25 ", "Gewicht, 1200 ", "Abstand VKTF-VKHLW, 700 ",
            "max. Rumpfbreite, 70 ", "Seitenleitwerksfläche,", "Vordere Rumpflänge, 250 ",
            "Rumpflänge, 1100 "};
}

QByteArray Lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QRgb kRot = qRgb(255, 0, 0);
const QRgb kHintergrund = qRgb(255, 255, 224);

int Rote(const QImage& bild, int vonZeile, int bisZeile)
{
    int n = 0;
    for (int y = std::max(0, vonZeile); y < std::min(bild.height(), bisZeile); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == kRot)
                ++n;
    return n;
}

int Gezeichnete(const QImage& bild, int vonZeile, int bisZeile)
{
    int n = 0;
    for (int y = std::max(0, vonZeile); y < std::min(bild.height(), bisZeile); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != kHintergrund)
                ++n;
    return n;
}

// Ob um einen Bildpunkt (±1, die Rasterung darf versetzen) gezeichnet wurde.
bool NaheGezeichnet(const QImage& bild, double x, double y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (bild.valid(int(x) + dx, int(y) + dy) && bild.pixel(int(x) + dx, int(y) + dy) != kHintergrund)
                return true;
    return false;
}

}  // namespace

// Maßstab der Einzelansicht für MÜ 28: w = lR + 150 = 1250 mm auf 369 Pixel;
// die Achse liegt 50 mm unter dem oberen Rand.
constexpr double kPixelJeMm = 369.0 / 1250.0;

TEST(KommandozeileBild, PngZeigtGrundrissRumpfUndSchwerpunkt)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    const QString png = dir.filePath("grundriss.png");
    // Ohne Bildschirm und ohne QT_QPA_PLATFORM: das Programm wählt selbst offscreen.
    const Lauf l = Starte({"--bild", png, geo}, {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""},
                                                 {"WAYLAND_DISPLAY", ""}});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    EXPECT_TRUE(l.aus.contains("Modell: MÜ 28"));  // die Ergebnistabelle kommt trotzdem

    const QImage bild(png);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(369, 473));  // picGrafik in Entwurfsgröße
    EXPECT_EQ(bild.pixel(368, 472), kHintergrund);

    // Schwerpunktmarke: roter Kreis (Radius 12 mm, etwa 3,5 Pixel) bei
    // x = xNase + NA + RSP = 100 + 250 + 103 mm auf der Achse; knapp unter
    // der Achse, wo sonst nichts Rotes liegt.
    const QPoint marke(static_cast<int>((100 + 250 + 102.6) * kPixelJeMm), static_cast<int>(52 * kPixelJeMm) + 1);
    EXPECT_EQ(bild.pixel(marke), kRot);
    // Vorderkante des Tragflügels: von x = 350 mm an der Wurzel bis 380 mm an
    // der Spitze; 250 mm neben der Achse liegt sie bei x = 360 mm.
    EXPECT_TRUE(NaheGezeichnet(bild, 360 * kPixelJeMm, 300 * kPixelJeMm)) << "kein Flügelumriss";
    EXPECT_FALSE(NaheGezeichnet(bild, 340 * kPixelJeMm, 300 * kPixelJeMm));
    // Ohne --ersatz gibt es unter der Achse nichts Rotes.
    EXPECT_EQ(Rote(bild, static_cast<int>(70 * kPixelJeMm), bild.height()), 0);
}

TEST(KommandozeileBild, ErsatzrechteckeUndGesamtansicht)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    const QString ersatz = dir.filePath("ersatz.png");
    ASSERT_EQ(Starte({"--bild", ersatz, "--ersatz", geo}).status, 0);
    const QImage mitErsatz(ersatz);
    ASSERT_FALSE(mitErsatz.isNull());
    // Die Ersatzrechtecke (rot, Strich-Punkt-Punkt) reichen bis zur halben Ersatzspannweite.
    EXPECT_GT(Rote(mitErsatz, static_cast<int>(70 * kPixelJeMm), mitErsatz.height()), 50);

    const QString gesamt = dir.filePath("gesamt.png");
    ASSERT_EQ(Starte({"--bild", gesamt, "--gesamt", geo}).status, 0);
    const QImage g(gesamt);
    ASSERT_EQ(g.size(), QSize(369, 473));
    // Die Achse liegt in der Mitte; beide Hälften sind Spiegelbilder.
    const int mitte = g.height() / 2;
    EXPECT_GT(Rote(g, mitte - 1, mitte + 2), 20);
    const int oben = Gezeichnete(g, 0, mitte - 2), unten = Gezeichnete(g, mitte + 3, g.height());
    EXPECT_GT(oben, 200);
    EXPECT_NEAR(oben, unten, 0.05 * unten);

    // Die Einzelansicht zeigt nur die untere Hälfte der Flächen.
    const QImage einzel(ersatz);
    const int achse = static_cast<int>(50 * kPixelJeMm);
    EXPECT_GT(Gezeichnete(einzel, achse + 20, einzel.height()), 10 * Gezeichnete(einzel, 0, achse - 12));
}

TEST(KommandozeileBild, SvgUndPdfEnthaltenDieZeichnung)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());

    const QString svg = dir.filePath("grundriss.SVG");  // Endung in jeder Schreibweise
    ASSERT_EQ(Starte({"--bild", svg, "--ersatz", geo}).status, 0);
    QXmlStreamReader xml(Lies(svg));
    bool wurzel = false, bild = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg")) {
            wurzel = true;
            EXPECT_EQ(xml.attributes().value("viewBox").toString().simplified(), "0 0 369 473");
        }
        if (xml.name() == QLatin1String("image")) {
            bild = true;
            const QString href = xml.attributes().value("xlink:href").toString();
            EXPECT_TRUE(href.startsWith("data:image/png;base64,")) << href.left(40).toStdString();
            const QImage eingebettet = QImage::fromData(QByteArray::fromBase64(href.mid(22).toLatin1()));
            EXPECT_FALSE(eingebettet.isNull());
            EXPECT_GE(eingebettet.width(), 369);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(wurzel);
    EXPECT_TRUE(bild);

    const QString pdf = dir.filePath("grundriss.pdf");
    ASSERT_EQ(Starte({"--bild", pdf, geo}).status, 0);
    const QByteArray p = Lies(pdf);
    EXPECT_TRUE(p.startsWith("%PDF-"));
    EXPECT_EQ(p.count("/Type /Page\n") + p.count("/Type /Page\r") + p.count("/Type /Page "), 1);
    // Eine Seite in der Größe der Zeichnung: 369 x 473 Pixel bei 96 dpi.
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox \[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\])").match(QString::fromLatin1(p));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 369 * 0.75, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 473 * 0.75, 1.0);
}

TEST(KommandozeileBild, FalscheAufrufeUndNichtSchreibbareZiele)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    const QString png = GeoDatei(dir, "MODELL.png", Mue28());  // eine Geometrie, die .png heißt
    const QString pdf = GeoDatei(dir, "MODELL.pdf", Mue28());
    QDir(dir.path()).mkdir("sub");
    struct Fall {
        const char* name;
        QStringList argumente;
        QString meldung;
    };
    const QList<Fall> faelle = {
        {"unbekanntes Format", {"--bild", dir.filePath("x.jpg"), geo}, ".png, .svg, .pdf"},
        {"--gesamt ohne --bild", {"--gesamt", geo}, "--bild"},
        {"--ersatz ohne --bild", {"--ersatz", geo}, "--bild"},
        {"--bild mit zwei Dateien", {"--bild", dir.filePath("x.png"), geo, geo}, "genau einer"},
        {"--avl mit zwei Dateien", {"--avl", dir.filePath("x.avl"), geo, geo}, "genau einer"},
        {"Bildziel in fehlendem Ordner", {"--bild", dir.filePath("fehlt/x.png"), geo}, "x.png"},
        {"AVL-Ziel in fehlendem Ordner", {"--avl", dir.filePath("fehlt/x.avl"), geo}, "x.avl"},
        {"AVL über die Eingabedatei", {"--avl", geo, geo}, "Eingabedatei"},
        {"Bild über die Eingabedatei", {"--bild", dir.filePath("sub/../MODELL.png"), png}, "Eingabedatei"},
        {"Bild und AVL in dieselbe Datei", {"--bild", dir.filePath("x.png"), "--avl", dir.filePath("x.png"), geo},
         "Ausgabedatei"},
        {"Speichern und Bild in dieselbe Datei",
         {"--speichern", dir.filePath("x.png"), "--bild", dir.filePath("sub/../x.png"), geo}, "„" + dir.filePath("sub/../x.png") + "“"},
        {"Speichern und AVL in dieselbe Datei", {"--speichern", dir.filePath("x.avl"), "--avl", dir.filePath("x.avl"), geo},
         "Ausgabedatei"},
        {"Speichern über die Eingabedatei", {"--speichern", geo, geo}, "Eingabedatei"},
        {"Speichern über einen harten Link der Eingabe", {"--speichern", dir.filePath("link.GEO"), geo}, "Eingabedatei"},
        {"Speichern ohne Dateinamen", {"--speichern", "", geo}, "keine Datei zum Schreiben"},
        {"AVL ohne Dateinamen", {"--avl", "", geo}, "keine Datei zum Schreiben"},
        {"Datenblatt nicht als PDF", {"--datenblatt", dir.filePath("blatt.png"), geo}, "braucht die Endung .pdf"},
        {"Datenblatt mit zwei Dateien", {"--datenblatt", dir.filePath("x.pdf"), geo, geo}, "genau einer"},
        {"Datenblatt über die Eingabedatei", {"--datenblatt", pdf, pdf}, "Eingabedatei"},
        {"Datenblatt und Bild in dieselbe Datei",
         {"--bild", dir.filePath("x.pdf"), "--datenblatt", dir.filePath("sub/../x.pdf"), geo}, "Ausgabedatei"},
        {"Datenblatt in fehlendem Ordner", {"--datenblatt", dir.filePath("fehlt/x.pdf"), geo}, "x.pdf"},
    };
    ASSERT_EQ(::link(QFile::encodeName(geo).constData(), QFile::encodeName(dir.filePath("link.GEO")).constData()), 0);
    const QByteArray vorher = Lies(geo);
    const QByteArray vorherPng = Lies(png);
    const QByteArray vorherPdf = Lies(pdf);
    const QStringList vorherDateien = DateienIn(dir.path());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf l = Starte(f.argumente);
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(QString::fromUtf8(l.fehler).contains(f.meldung)) << l.fehler.constData();
        EXPECT_EQ(DateienIn(dir.path()), vorherDateien);
    }
    EXPECT_EQ(Lies(geo), vorher);  // die Geometrien bleiben unversehrt
    EXPECT_EQ(Lies(png), vorherPng);
    EXPECT_EQ(Lies(pdf), vorherPdf);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.avl")));

    const Lauf hilfe = Starte({"--help"});
    for (const char* option : {"--bild", "--gesamt", "--ersatz", "--avl", "--datenblatt"})
        EXPECT_TRUE(hilfe.aus.contains(option)) << option;
}

TEST(KommandozeileBild, ReinesRechnenBrauchtKeineGrafik)
{
    // Eine unbrauchbare Plattform: ein Programm, das Qt Gui startet, bräche ab.
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    const Lauf l = Starte({"--json", "--avl", dir.filePath("m.avl"), geo}, {{"QT_QPA_PLATFORM", "gibtesnicht"}});
    EXPECT_EQ(l.status, 0) << l.fehler.constData();
    EXPECT_TRUE(QFile::exists(dir.filePath("m.avl")));
}

TEST(KommandozeileAvl, DateiAusDerGeladenenUndGerechnetenGeometrie)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    const QString avl = dir.filePath("mue28.avl");
    const Lauf l = Starte({"--stab", "10", "--avl", avl, geo});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    const QString text = QString::fromUtf8(Lies(avl));
    const QStringList zeilen = text.split('\n');
    EXPECT_EQ(zeilen.value(0), "MÜ 28");
    EXPECT_EQ(text.count(QRegularExpression("^SURFACE$", QRegularExpression::MultilineOption)), 2);
    EXPECT_EQ(text.count(QRegularExpression("^SECTION$", QRegularExpression::MultilineOption)), 4);
    EXPECT_EQ(text.count(QRegularExpression("^YDUPLICATE\n0\\.0$", QRegularExpression::MultilineOption)), 2);
    // Spitze des Flügels: x = 30 mm, y = 750 mm, Tiefe 150 mm; Leitwerkswurzel bei RH = 700 mm.
    EXPECT_TRUE(text.contains(QRegularExpression(R"(^0\.03\s+0\.75\s+0\s+0\.15\s+0$)",
                                                 QRegularExpression::MultilineOption)));
    EXPECT_TRUE(text.contains(QRegularExpression(R"(^0\.7\s+0\s+0\s+0\.12\s+0$)",
                                                 QRegularExpression::MultilineOption)));
    // Sref 0.2625 m², Bref 1.5 m; Xref ist der Schwerpunkt für 10 %, vor dem für 8 %.
    EXPECT_TRUE(text.contains(QRegularExpression(R"(^0\.2625\s+0\.17\d*\s+1\.5$)",
                                                 QRegularExpression::MultilineOption)))
        << text.toStdString();
    const QRegularExpressionMatch xref =
        QRegularExpression(R"(#Xref.*\n([0-9.]+)\s+0\s+0\n)").match(text);
    ASSERT_TRUE(xref.hasMatch());
    EXPECT_NEAR(xref.captured(1).toDouble(), 0.0996, 0.001);

    // Endet die Rechnung mit "Fläche ist Null", entsteht keine Datei.
    const QString ohne = dir.filePath("ohne.avl");
    const Lauf abbruch = Starte({"--avl", ohne, GeoDatei(dir, "NULL.GEO", OhneFlaeche(Mue28()))});
    EXPECT_EQ(abbruch.status, 1);
    EXPECT_TRUE(abbruch.fehler.contains("AVL")) << abbruch.fehler.constData();
    EXPECT_FALSE(QFile::exists(ohne));
}

TEST(KommandozeileDatenblatt, PdfMitWaegungUndOhneVollstaendigeRechnung)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    const QString blatt = dir.filePath("blatt.PDF");
    const Lauf l = Starte({"--json", "--datenblatt", blatt, "--waage", "0:900,700:300", geo});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    EXPECT_TRUE(l.aus.contains("\"waage\":{"));  // die Zeile kommt wie ohne Datenblatt
    const QByteArray pdf = Lies(blatt);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // Die Wurzeltiefe von 200 mm passt nicht quer auf A4: die Schablone hat Blatt 2.
    EXPECT_TRUE(pdf.contains("/Count 2"));

    const QString ohne = dir.filePath("ohne.pdf");
    const Lauf abbruch = Starte({"--datenblatt", ohne, GeoDatei(dir, "NULL.GEO", OhneFlaeche(Mue28()))});
    EXPECT_EQ(abbruch.status, 1);
    EXPECT_TRUE(abbruch.fehler.contains("Kein Datenblatt")) << abbruch.fehler.constData();
    EXPECT_FALSE(QFile::exists(ohne));
}

// Ein gelungener Lauf schreibt nichts auf die Fehlerausgabe, auch ohne
// Bildschirm und ohne XDG_RUNTIME_DIR (dann warnte Qt beim Anlegen der Anwendung).
TEST(KommandozeileBild, GelungeneLaeufeSchweigenAufDerFehlerausgabe)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    const QList<QPair<QString, QString>> ohneAlles = {
        {"XDG_RUNTIME_DIR", ""}, {"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    const QStringList faelle[] = {
        {geo},
        {"--json", geo},
        {"--avl", dir.filePath("m.avl"), geo},
        {"--bild", dir.filePath("m.png"), geo},
        {"--bild", dir.filePath("m.svg"), "--gesamt", geo},
        {"--bild", dir.filePath("m.pdf"), "--ersatz", "--speichern", dir.filePath("NEU.GEO"), geo},
        {"--datenblatt", dir.filePath("blatt.pdf"), "--waage", "0:900,700:300", geo},
    };
    for (const QStringList& argumente : faelle) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        const Lauf l = Starte(argumente, ohneAlles);
        EXPECT_EQ(l.status, 0);
        EXPECT_EQ(l.fehler, QByteArray());
        EXPECT_FALSE(l.aus.isEmpty());
    }
}

// Ohne ladbares Bildmodul: deutsch, mit dem, was zu tun ist, und ohne Bild.
TEST(KommandozeileBild, FehlendesOderKaputtesBildmodul)
{
    if (QFile::exists(SCHWERPUNKT_BILDMODUL_EINGERICHTET))
        GTEST_SKIP() << "ein eingerichtetes Bildmodul würde gefunden";
    struct Fall { const char* name; bool kaputt; const char* meldung; } faelle[] = {
        {"fehlt", false, "Das Bildmodul schwerpunkt-bild.so fehlt; ohne es gibt es kein --bild und kein "
                         "--datenblatt. Bitte das Programm neu einrichten.\n"},
        {"kaputt", true, "Das Bildmodul schwerpunkt-bild.so lässt sich nicht laden; ohne es gibt es kein "
                         "--bild und kein --datenblatt. Bitte das Programm neu einrichten.\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString programm = dir.filePath("schwerpunkt-cli");
        ASSERT_TRUE(QFile::copy(CLI_PFAD, programm));
        if (f.kaputt) {
            QFile modul(dir.filePath("schwerpunkt-bild.so"));
            ASSERT_TRUE(modul.open(QIODevice::WriteOnly));
            modul.write("kein ELF");
        }
        const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
        const Lauf l = StarteProgramm(programm, {"--bild", dir.filePath("m.png"), geo}, {});
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(QString::fromUtf8(l.fehler), QString("schwerpunkt-cli: ") + f.meldung);
        EXPECT_FALSE(QFile::exists(dir.filePath("m.png")));
    }
}

// Jeder Ausgabename wird geprüft, ehe irgendetwas ausgegeben wird: kein
// halber Lauf mit Tabelle und gespeicherter Geometrie, dessen Bild dann
// fehlt. Die Meldung lautet, wie der Schreiber selbst sie gäbe.
TEST(KommandozeileAusgabenamen, WerdenVorJederAusgabeGeprueft)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    QFile(dir.filePath("datei")).open(QIODevice::WriteOnly);
    struct Option { const char* name; const char* endung; const char* art; } optionen[] = {
        {"--speichern", "GEO", "Datei"},
        {"--avl", "avl", "AVL-Datei"},
        {"--bild", "png", "Bilddatei"},
        {"--datenblatt", "pdf", "Datenblatt-Datei"},
    };
    // Die anderen Ausgaben dazu, alle mit brauchbaren Namen.
    auto andere = [&](const Option& ohne) {
        QStringList a;
        for (const Option& o : optionen)
            if (&o != &ohne)
                a << o.name << dir.filePath(QStringLiteral("gut.") + o.endung);
        return a;
    };
    for (const Option& o : optionen) {
        const QString endung = QString::fromLatin1(o.endung);
        QDir(dir.path()).mkdir("ordner." + endung);
        struct Ziel { QString pfad; const char* grund; } ziele[] = {
            {dir.filePath("fehlt/x." + endung), "Datei oder Ordner nicht gefunden"},
            {dir.filePath("ordner." + endung), "Unter diesem Namen gibt es bereits einen Ordner"},
            {dir.filePath("datei/x." + endung), "Ein Teil des Pfades ist kein Ordner"},
            {dir.filePath(QString(300, u'l') + "." + endung), "Der Dateiname ist zu lang"},
        };
        for (const Ziel& z : ziele) {
            for (bool alle : {false, true}) {
                SCOPED_TRACE(QString("%1 %2%3").arg(o.name, z.pfad, alle ? " mit allen Ausgaben" : "").toStdString());
                const QStringList vorher = DateienIn(dir.path());
                QStringList argumente = alle ? andere(o) : QStringList();
                argumente << o.name << z.pfad << "--json" << geo;
                const Lauf l = Starte(argumente);
                EXPECT_EQ(l.status, 2);
                EXPECT_EQ(l.aus, QByteArray());
                EXPECT_EQ(QString::fromUtf8(l.fehler), QString("schwerpunkt-cli: Die %1 „%2“ kann nicht geschrieben "
                                                               "werden: %3.\n")
                                                           .arg(o.art, z.pfad, z.grund));
                EXPECT_EQ(DateienIn(dir.path()), vorher);
            }
        }
    }

    // Ein Name, der kein gültiges UTF-8 ist: auch er vor der Tabelle.
    const QByteArray ordner = QFile::encodeName(dir.path());
    const Lauf latin1 = StarteMitBytes(CLI_PFAD, {"--bild", ordner + "/Gl\xe4ser.png", QFile::encodeName(geo)});
    EXPECT_EQ(latin1.status, 2);
    EXPECT_EQ(latin1.aus, QByteArray());
    EXPECT_TRUE(QString::fromUtf8(latin1.fehler).contains("kein gültiges UTF-8")) << latin1.fehler.constData();

    // Alle brauchbar: alle geschrieben.
    const Lauf gut = Starte(andere(optionen[0]) << geo);
    EXPECT_EQ(gut.status, 0) << gut.fehler.constData();
    for (const char* name : {"gut.avl", "gut.png", "gut.pdf"})
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name;
}

// Die Kommandozeile zeichnet immer ohne Bildschirm, auch wenn die Umgebung
// eine andere Plattform nennt, die nicht da ist (sonst SIGABRT mit
// englischer Meldung).
TEST(KommandozeileBild, ZeichnetOhneBildschirmWasDieUmgebungAuchSagt)
{
    QTemporaryDir dir;
    const QString geo = GeoDatei(dir, "MUE28.GEO", Mue28());
    for (const char* plattform : {"xcb", "wayland", "gibtesnicht"}) {
        SCOPED_TRACE(plattform);
        const QString png = dir.filePath(QString("%1.png").arg(plattform));
        const QString pdf = dir.filePath(QString("%1.pdf").arg(plattform));
        const Lauf l = Starte({"--bild", png, "--datenblatt", pdf, geo},
                              {{"QT_QPA_PLATFORM", plattform}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(l.status, 0) << l.fehler.constData();
        EXPECT_EQ(l.fehler, QByteArray());
        EXPECT_EQ(QImage(png).size(), QSize(369, 473));
        EXPECT_TRUE(Lies(pdf).startsWith("%PDF-"));
    }
}

// --ersatz zeichnet die Ersatzrechtecke nur nach einer vollständigen
// Rechnung, wie chkErsatz im Fenster: endet sie mit einer Meldung, kein Rot
// unter der Achse, und das Bild entsteht trotzdem.
TEST(KommandozeileBild, ErsatzNachAbgebrochenerRechnungOhneRechtecke)
{
    QTemporaryDir dir;
    QStringList zeilen = Mue28();
    zeilen[8] = "HLW-Tiefe innen, 0 ";
    zeilen[9] = "HLW-Tiefe außen, 0 ";
    const QString geo = GeoDatei(dir, "OHNEHLW.GEO", zeilen);
    const QString png = dir.filePath("ersatz.png");
    const Lauf l = Starte({"--bild", png, "--ersatz", geo});
    EXPECT_EQ(l.status, 1);
    EXPECT_TRUE(l.aus.contains("FEHLER : Fläche ist Null")) << l.aus.constData();
    const QImage bild(png);
    ASSERT_FALSE(bild.isNull());
    EXPECT_GT(Gezeichnete(bild, static_cast<int>(70 * kPixelJeMm), bild.height()), 200) << "der Grundriss fehlt";
    EXPECT_EQ(Rote(bild, static_cast<int>(70 * kPixelJeMm), bild.height()), 0);

    // Dieselbe Geometrie mit Leitwerk zeigt sie (die Prüfung sähe Rot).
    const QString mit = dir.filePath("mit.png");
    ASSERT_EQ(Starte({"--bild", mit, "--ersatz", GeoDatei(dir, "MUE28.GEO", Mue28())}).status, 0);
    EXPECT_GT(Rote(QImage(mit), static_cast<int>(70 * kPixelJeMm), QImage(mit).height()), 50);
}

// Ohne Modellnamen heißt die AVL-Datei wie die Geometriedatei ohne ihre
// letzte Endung: "mein.modell.GEO" gibt "mein.modell".
TEST(KommandozeileAvl, TitelOhneModellnamenAusDemDateinamen)
{
    QTemporaryDir dir;
    QStringList zeilen = Mue28();
    zeilen[1] = "ModellName ,";
    const QString avl = dir.filePath("x.avl");
    const Lauf l = Starte({"--avl", avl, GeoDatei(dir, "mein.modell.GEO", zeilen)});
    ASSERT_EQ(l.status, 0) << l.fehler.constData();
    EXPECT_EQ(QString::fromUtf8(Lies(avl)).section('\n', 0, 0), "mein.modell");
}

// Das Bildmodul bringt seinen eigenen Kern mit, also auch seinen eigenen
// Übersetzer: ohne die Sprache des Programms schriebe es in einem englischen
// Lauf ein deutsches Datenblatt und deutsche Meldungen.
TEST(KommandozeileDatenblatt, ModulSchreibtInDerSpracheDesProgramms)
{
    struct Deutsch {
        ~Deutsch() { SpracheEinrichten(Sprache::Deutsch); }
    } danach;
    Modell m;
    m.Pi = static_cast<float>(4 * std::atan(1.0));
    ASSERT_TRUE(GeometrieEinlesen(QStringLiteral(QUELLVERZEICHNIS "/beispiele/MUE28.GEO"), m).ok);
    std::string name;
    GeometrieUebernehmen(m, name, "8");
    Datenblattinhalt inhalt;
    inhalt.rechnung = Rechne(m, "8");
    ASSERT_TRUE(inhalt.rechnung.vollstaendig());
    inhalt.modellname = QString::fromStdString(name);
    inhalt.datum = QDate(2024, 5, 17);
    inhalt.masssystem = Masssystem::InOz;

    QTemporaryDir dir;
    const struct Fall {
        Sprache sprache;
        const char* blatt;       // steht im Datenblatt
        const char* meldung;     // beginnt die Meldung zu einer falschen Endung
    } faelle[] = {
        {Sprache::Englisch, "Workshop data sheet", "Unknown image format"},
        {Sprache::Deutsch, "Datenblatt für die Werkstatt", "Unbekanntes Bildformat"},
        {Sprache::Englisch, "Workshop data sheet", "Unknown image format"},
    };
    BildModul modul;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(KuerzelDer(f.sprache).toStdString());
        // Wie im Programm: erst die Sprache, dann das Modul.
        SpracheEinrichten(f.sprache);
        modul = BildModulAus(SCHWERPUNKT_BILDMODUL_GEBAUT);
        ASSERT_TRUE(modul);
        const QString pdf = dir.filePath(KuerzelDer(f.sprache) + ".pdf");
        std::string fehler;
        ASSERT_TRUE(modul.datenblatt(pdf, inhalt, fehler)) << fehler;
        EXPECT_FALSE(modul.schreiben(dir.filePath("grundriss.bmp"), m, inhalt.rechnung.modell, BildAuftrag{}, fehler));
        EXPECT_TRUE(QString::fromStdString(fehler).startsWith(QString::fromUtf8(f.meldung))) << fehler;
        const auto text = PdfText(pdf);
        if (!text) GTEST_SKIP() << "poppler-utils fehlen";
        EXPECT_TRUE(text->contains(QString::fromUtf8(f.blatt))) << text->toStdString();
        // Die Einheiten kommen mit dem Inhalt: 1500 mm Spannweite sind 59,06 Zoll.
        EXPECT_TRUE(text->contains("59.06 in")) << text->toStdString();
    }
    modul.ende();
}
