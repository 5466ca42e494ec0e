// Das Datenblatt von außen, wie ein Betrachter das PDF zeigt: Längen auf dem
// Papier im angegebenen Maßstab, die Schablone in natürlicher Größe, die Texte.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "calc/berechnung.h"
#include "graphics/datenblatt.h"
#include "graphics/entwurf.h"
#include "pdf_seiten.h"

namespace {

// Rechteckflügel 1000 mm mit Wurzeltiefe tI ohne Leitwerk; der Rumpf
// reicht von der Nase bei x = −200 bis 700.
Datenblattinhalt Brett(float tI, const char* stabilitaetsmass = "8")
{
    Datenblattinhalt d;
    Modell m;
    m.Pi = static_cast<float>(4 * std::atan(1.0));
    m.TF.B = 1000;
    m.TF.tI = tI;
    m.TF.tA = tI;
    m.TypTF = 0;
    m.TypHLW = 1;
    m.NA = 200;
    m.lR = 900;
    m.Dmax = 60;
    m.Gew = 1000;
    d.rechnung = Rechne(m, stabilitaetsmass);
    d.modellname = QStringLiteral("Brett");
    d.datei = QStringLiteral("/werkstatt/BRETT.GEO");
    d.datum = QDate(2024, 5, 17);
    d.dezimalzeichen = ',';
    return d;
}

constexpr int kDpi = 254;  // 10 Bildpunkte je mm
constexpr double kJeMm = kDpi / 25.4;

bool Gleich(QRgb a, const QColor& b)
{
    return std::abs(qRed(a) - b.red()) <= 3 && std::abs(qGreen(a) - b.green()) <= 3
        && std::abs(qBlue(a) - b.blue()) <= 3;
}

bool ZeileHat(const QImage& bild, int y, const QColor& farbe, int* links = nullptr, int* rechts = nullptr)
{
    const auto* punkte = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
    bool da = false;
    for (int x = 0; x < bild.width(); ++x)
        if (Gleich(punkte[x], farbe)) {
            if (links) *links = std::min(*links, x);
            if (rechts) *rechts = std::max(*rechts, x);
            da = true;
        }
    return da;
}

// Die Ausdehnung der Bildpunkte einer Farbe in den Zeilen vonZeile bis bisZeile.
QRect Ausdehnung(const QImage& bild, const QColor& farbe, int vonZeile = 0, int bisZeile = -1)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    if (bisZeile < 0) bisZeile = rgb.height() - 1;
    int links = std::numeric_limits<int>::max(), rechts = -1, oben = -1, unten = -1;
    for (int y = vonZeile; y <= bisZeile; ++y)
        if (ZeileHat(rgb, y, farbe, &links, &rechts)) {
            if (oben < 0) oben = y;
            unten = y;
        }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

// Die erste zusammenhängende Folge von Zeilen, in denen die Farbe vorkommt.
std::pair<int, int> ErsteZeilen(const QImage& bild, const QColor& farbe)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    int von = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const bool da = ZeileHat(rgb, y, farbe);
        if (da && von < 0) von = y;
        if (!da && von >= 0) return {von, y - 1};
    }
    return {von, rgb.height() - 1};
}

}  // namespace

TEST(Datenblatt, RunderMassstab)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        QSizeF modell, papier;
        long long n;
    } faelle[] = {
        {{1000, 900}, {186, 100}, 10},
        {{1000, 900}, {186, 80}, 20},
        {{3000, 1400}, {150, 100}, 20},
        {{3001, 1400}, {150, 100}, 50},
        {{120, 80}, {186, 100}, 1},
        {{0, 0}, {186, 100}, 1},
        {{1e7, 10}, {100, 100}, 100000},
        {{inf, 10}, {100, 100}, 0},
        {{-5, 10}, {100, 100}, 0},
        {{10, 10}, {0, 100}, 0},
        {{1e300, 10}, {100, 100}, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(RunderMassstab(f.modell, f.papier), f.n) << f.modell.width() << " x " << f.modell.height();
}

// Gemessen auf dem gedruckten Blatt: die Spannweite im Schwerpunktband des
// Grundrisses und die Rippe der Schablone, quer oder geteilt.
TEST(Datenblatt, LaengenAufDemPapier)
{
    struct Fall {
        const char* name;
        float tI;
        std::size_t seiten;
        bool schabloneQuer;  // auf eigenen Blättern, die Sehne von oben nach unten
    } faelle[] = {
        {"Schablone auf dem ersten Blatt", 150, 1, false},
        {"Schablone auf Blatt 2", 240, 2, true},
        {"Schablone in zwei Teilen", 420, 3, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        const Datenblattinhalt d = Brett(f.tI);
        ASSERT_EQ(d.rechnung.ergebnis.ende, Ergebnis::Ende::Vollstaendig);
        const DateiErgebnis e = DatenblattSchreiben(pdf, d);
        ASSERT_TRUE(e.ok) << e.fehler;
        EXPECT_EQ(DatenblattSeiten(d), static_cast<int>(f.seiten));

        const auto seiten = PdfSeiten(pdf, kDpi);
        const auto text = PdfText(pdf);
        if (!seiten || !text) GTEST_SKIP() << "poppler-utils fehlen";
        ASSERT_EQ(seiten->size(), f.seiten);
        const QRegularExpressionMatch massstab = QRegularExpression("Grundriss im Maßstab 1:(\\d+)").match(*text);
        ASSERT_TRUE(massstab.hasMatch()) << text->toStdString();
        const double n = massstab.captured(1).toDouble();
        EXPECT_EQ(n, 10);  // 1:5 wäre 200 mm breit

        // Das Band des Schwerpunktbereichs reicht über die Spannweite.
        const QImage& blatt1 = seiten->front();
        const auto [bandOben, bandUnten] = ErsteZeilen(blatt1, Farben::Bereichsgruen);
        const QRect band = Ausdehnung(blatt1, Farben::Bereichsgruen, bandOben, bandUnten);
        ASSERT_FALSE(band.isNull());
        EXPECT_NEAR(band.width() / kJeMm, 1000 / n, 0.5);
        EXPECT_NEAR(band.height() / kJeMm, (d.rechnung.ergebnis.xSHinten - d.rechnung.ergebnis.xSVorn) / n, 0.5);

        // Die Rippe der Schablone: über alle ihre Blätter so lang wie tI.
        double rippe = 0;
        for (std::size_t i = f.schabloneQuer ? 1 : 0; i < seiten->size(); ++i) {
            const QRect r = Ausdehnung((*seiten)[i], Farben::Hellgelb);
            ASSERT_FALSE(r.isNull()) << "Blatt " << i + 1;
            const double teil = (f.schabloneQuer ? r.height() : r.width()) / kJeMm;
            if (f.seiten <= 2) {
                EXPECT_NEAR(teil, f.tI, 0.5);
            }
            rippe += teil;
        }
        EXPECT_NEAR(rippe, f.tI, 1.0);
        // Der Bereich auf der Schablone 1:1.
        const QImage& schablone = seiten->at(f.schabloneQuer ? 1 : 0);
        const QRect rippenzeilen = Ausdehnung(schablone, Farben::Hellgelb);
        const QRect b = Ausdehnung(schablone, Farben::Bereichsgruen, rippenzeilen.top(), rippenzeilen.bottom());
        EXPECT_NEAR((f.schabloneQuer ? b.height() : b.width()) / kJeMm,
                    d.rechnung.ergebnis.xSHinten - d.rechnung.ergebnis.xSVorn, 0.5);
    }
}

TEST(Datenblatt, TexteMitUndOhneWaegung)
{
    Datenblattinhalt d = Brett(200);  // xNGes 50, RSP 34, Bereich 34 bis 42
    QTemporaryDir ordner;
    const QString ohne = ordner.filePath("ohne.pdf");
    ASSERT_TRUE(DatenblattSchreiben(ohne, d).ok);

    Wiegen(d.rechnung, Waageeingabe{{{0, 400}, {50, 600}}, {}, 200.0});
    ASSERT_TRUE(d.rechnung.waage->ok());
    const QString mit = ordner.filePath("mit.pdf");
    ASSERT_TRUE(DatenblattSchreiben(mit, d).ok);

    const auto textOhne = PdfText(ohne);
    const auto textMit = PdfText(mit);
    if (!textOhne || !textMit) GTEST_SKIP() << "poppler-utils fehlen";
    QStringList zeilen;
    for (const QString& z : textMit->split('\n')) zeilen << z.simplified();
    const QString alles = zeilen.join('\n');
    for (const char* erwartet : {
             "Brett", "Datei: /werkstatt/BRETT.GEO", "Datum: 17.05.2024",
             "Tragflügel: Rechteck, Spannweite 1000,0 mm", "Höhenleitwerk: keines (Spannweite 0)",
             "Rumpflänge 900,0 mm", "Rumpflänge vor VK TF 200,0 mm", "Gewicht 1000,0 p",
             // Ohne Leitwerk bleibt seine Spalte leer.
             "Stabilitätsmaß (gewünscht) 8,0 % tE", "Fläche 20,00 20,00 dm²",
             "Mögliche Schwerpunktlage 34 bis 42 mm", "Gewünschtes Stabilitätsmaß 8,0 %",
             "Schwerpunkt dafür 34 mm",
             "Grundriss im Maßstab 1:10", "Schwerpunktbereich 34 bis 42 mm (Stabilitätsmaß 8 bis 4 %)",
             "Neutralpunkt 50 mm", "Schablone der Wurzelrippe 1:1 (Flügeltiefe innen 200 mm)",
             "Wägung", "Auflage 1 bei x = 0 mm: 400 p · Auflage 2 bei x = 50 mm: 600 p",
             "gewogener Schwerpunkt 30 mm (Stabilitätsmaß 10,0 %)"})
        EXPECT_TRUE(alles.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << alles.toStdString();
    // Der Satz darf umbrechen.
    EXPECT_TRUE(textMit->simplified().contains(
        "Der Schwerpunkt liegt 4 mm vor der gewünschten Lage; 6,0 p Blei am Rumpfende oder den Akku (200 p) "
        "20 mm nach hinten."));
    // Die Streckung des Flügels (5) ist groß genug; ohne Leitwerk zählt sie allein.
    EXPECT_FALSE(alles.contains("zu kleiner Streckung"));
    EXPECT_FALSE(textOhne->contains("Wägung"));
    EXPECT_FALSE(textOhne->contains("gewogen"));
}

// Die Legende nennt das gewünschte Stabilitätsmaß mit einer Nachkommastelle,
// so wie es eingegeben wird, auch wenn es ganz ist oder beim Runden eine
// Stelle dazukommt. Neutralpunkt 50 mm, Tiefe 200 mm.
TEST(Datenblatt, LegendeNenntDasStabilitaetsmassMitEinerNachkommastelle)
{
    struct Fall {
        const char* mass;
        char dezimalzeichen;
        const char* legende;
    } faelle[] = {
        {"8", ',', "gewünschter Schwerpunkt 34 mm (Stabilitätsmaß 8,0 %)"},
        {"7.5", ',', "gewünschter Schwerpunkt 35 mm (Stabilitätsmaß 7,5 %)"},
        {"12.34", ',', "gewünschter Schwerpunkt 25 mm (Stabilitätsmaß 12,3 %)"},
        {"9.96", '.', "gewünschter Schwerpunkt 30 mm (Stabilitätsmaß 10.0 %)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mass);
        Datenblattinhalt d = Brett(200, f.mass);
        ASSERT_EQ(d.rechnung.ergebnis.ende, Ergebnis::Ende::Vollstaendig);
        d.dezimalzeichen = f.dezimalzeichen;
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        const auto text = PdfText(pdf);
        if (!text) GTEST_SKIP() << "poppler-utils fehlen";
        QStringList zeilen;
        for (const QString& z : text->split('\n')) zeilen << z.simplified();
        EXPECT_TRUE(zeilen.join('\n').contains(QString::fromUtf8(f.legende))) << f.legende << "\n"
                                                                              << text->toStdString();
    }
}

// Das Blatt zeigt den Satz des Kerns mit seinen Regeln: die Warnung zuerst,
// kein Rat zu einem gewünschten Schwerpunkt hinter dem Neutralpunkt; auch
// der längste Satz steht ganz darauf.
TEST(Datenblatt, WaegungMitWarnungUndOhneRat)
{
    struct Fall {
        const char* name;
        const char* stab;
        Waageeingabe eingabe;
        std::optional<double> xNZweit;
        const char* anfang;  // der Satz beginnt so
    } faelle[] = {
        // xS = 160, 110 mm hinter dem Neutralpunkt bei 50; gewünscht 60 mm.
        {"gewünscht −5 %, gewogen −55 %", "-5", {{{0, 200}, {200, 800}}, {}, 200.0}, {},
         "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am Neutralpunkt oder "
         "dahinter (Stabilitätsmaß -55,0 %). Der gewünschte Schwerpunkt liegt am Neutralpunkt oder dahinter"},
        // Der längste Satz: Warnung des Wirbelgitters, verworfene Stelle, Blei und Akku.
        // xS = −1000, 1034 mm vor RSP = 34; das Wirbelgitter hat seinen Neutralpunkt bei −1100.
        {"längster Satz", "8", {{{-1100, 540000.45}, {-100, 60000.05}}, -1100.0, 599999.5}, -1100.0,
         "Wahrscheinlich ist der Flieger instabil: Nach dem Wirbelgitter"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Datenblattinhalt d = Brett(200, f.stab);
        // Ein Gitter, dessen Neutralpunkt die Wägung mitbewertet.
        if (f.xNZweit) {
            d.rechnung.gitter = WirbelgitterErgebnis{};
            d.rechnung.gitter->ok = true;
            d.rechnung.gitter->xN = *f.xNZweit;
        }
        Wiegen(d.rechnung, f.eingabe);
        ASSERT_TRUE(d.rechnung.waage->ok()) << d.rechnung.waage->meldung;
        const QString satz = QString::fromStdString(Waagesatz(*d.rechnung.waage, ','));
        ASSERT_TRUE(satz.startsWith(QString::fromUtf8(f.anfang))) << satz.toStdString();
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        const auto text = PdfText(pdf);
        if (!text) GTEST_SKIP() << "poppler-utils fehlen";
        EXPECT_TRUE(text->simplified().contains(satz)) << satz.toStdString() << "\n" << text->toStdString();
    }
}
