// Das Datenblatt von außen, wie ein Betrachter das PDF zeigt: Längen auf dem
// Papier im angegebenen Maßstab, die Schablone in natürlicher Größe, die Texte.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "calc/stationen.h"
#include "calc/waage.h"
#include "calc/wirbelgittertexte.h"
#include "model/masssystem.h"
#include "model/uebersetzung.h"
#include "model/zahlen.h"
#include "geofile/laden.h"
#include "system/sprache.h"
#include "englisch.h"
#include "graphics/datenblatt.h"
#include "graphics/entwurf.h"
#include "graphics/marken.h"
#include "pdf_seiten.h"

namespace {

// Rechteckflügel 1000 mm mit Wurzeltiefe tI ohne Leitwerk; der Rumpf
// reicht von der Nase bei x = −200 bis 700.
Modell Brettmodell(float tI)
{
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
    return m;
}

Datenblattinhalt Inhalt(const Modell& m, const char* stabilitaetsmass = "8",
                        std::optional<double> hlwHoehe = std::nullopt)
{
    Datenblattinhalt d;
    d.rechnung = Rechne(m, stabilitaetsmass, hlwHoehe);
    d.modellname = QStringLiteral("Brett");
    d.datei = QStringLiteral("/werkstatt/BRETT.GEO");
    d.datum = QDate(2024, 5, 17);
    d.dezimalzeichen = ',';
    return d;
}

Datenblattinhalt Brett(float tI, const char* stabilitaetsmass = "8")
{
    return Inhalt(Brettmodell(tI), stabilitaetsmass);
}

// Das Brett mit einem Rechteckleitwerk 400 × 120 mm, 700 mm hinter dem
// Flügel: MAC des Leitwerks 120 mm bei s = 100 mm, lH = 700 + 120/4 − 200/4
// = 680 mm, VH = 480 cm² · 680 mm / (2000 cm² · 200 mm) = 0,816.
Modell MitLeitwerk()
{
    Modell m = Brettmodell(200);
    m.HLW.B = 400;
    m.HLW.tI = 120;
    m.HLW.tA = 120;
    m.TypHLW = 0;
    m.RH = 700;
    m.lR = 1000;
    return m;
}

// Ein Neutralpunkt des Gitters an der Stelle xN, ohne es zu rechnen: so
// liegt er so nah am anderen, wie der Fall es braucht.
void GitterBei(Datenblattinhalt& d, double xN, double hlwHoehe)
{
    d.rechnung.hlwHoehe = hlwHoehe;
    d.rechnung.gitter = WirbelgitterErgebnis{};
    d.rechnung.gitter->ok = true;
    d.rechnung.gitter->xN = xN;
    d.rechnung.kenngroessen = KenngroessenVon(d.rechnung.modell, d.rechnung.ergebnis, &*d.rechnung.gitter, nullptr);
}

QString ZeilenEinfach(const QString& text)
{
    QStringList zeilen;
    for (const QString& z : text.split('\n')) zeilen << z.simplified();
    return zeilen.join('\n');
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
        // Zwischen 1:10 und 1:20 liegt 1:15, zwischen 1:20 und 1:50 1:25.
        {{1000, 900}, {186, 80}, 15},
        {{1000, 900}, {186, 59}, 20},
        {{3000, 1400}, {150, 100}, 20},
        {{3001, 1400}, {150, 100}, 25},
        {{3751, 1400}, {150, 100}, 50},
        {{25000, 100}, {170, 100}, 150},
        {{600, 80}, {186, 100}, 5},  // unter 1:10 keine Zwischenstufe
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
// Grundrisses und die Rippe der Schablone, quer oder geteilt; geteilt
// überlappen sich die Teile um 10 mm, die Rippe ist auf allen zusammen
// um so viel länger.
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
        const double ueberlappungen = f.schabloneQuer ? static_cast<double>(f.seiten) - 2 : 0;
        EXPECT_NEAR(rippe, f.tI + 10 * ueberlappungen, 1.0);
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

namespace {

// Die Bildpunkte einer Farbe je Spalte und je Zeile in einem Ausschnitt.
struct Zaehlung {
    std::vector<int> spalten, zeilen;
    int summe = 0;
};

Zaehlung Zaehle(const QImage& bild, const QColor& farbe, QRect ausschnitt = {})
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    if (ausschnitt.isNull()) ausschnitt = rgb.rect();
    ausschnitt &= rgb.rect();
    Zaehlung z{std::vector<int>(static_cast<std::size_t>(rgb.width())),
               std::vector<int>(static_cast<std::size_t>(rgb.height())), 0};
    for (int y = ausschnitt.top(); y <= ausschnitt.bottom(); ++y) {
        const auto* punkte = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = ausschnitt.left(); x <= ausschnitt.right(); ++x)
            if (Gleich(punkte[x], farbe)) {
                ++z.spalten[static_cast<std::size_t>(x)];
                ++z.zeilen[static_cast<std::size_t>(y)];
                ++z.summe;
            }
    }
    return z;
}

int Meiste(const std::vector<int>& anzahl)
{
    return static_cast<int>(std::max_element(anzahl.begin(), anzahl.end()) - anzahl.begin());
}

// Die Mitte der Bildpunkte in y, gewichtet nach ihrer Zahl je Zeile.
double MitteY(const Zaehlung& z)
{
    double summe = 0;
    for (std::size_t y = 0; y < z.zeilen.size(); ++y) summe += static_cast<double>(y) * z.zeilen[y];
    return z.summe > 0 ? summe / z.summe : -1;
}

// Die längste Folge von Zeilen mit der Farbe in einer Spalte; Lücken bis
// luecke Bildpunkte (wo andere Linien kreuzen) zählen mit.
std::pair<int, int> Strecke(const QImage& bild, const QColor& farbe, int x, int luecke)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    std::pair<int, int> beste{-1, -2}, jetzt{-1, -2};
    for (int y = 0; y < rgb.height(); ++y) {
        if (!Gleich(rgb.pixel(x, y), farbe)) continue;
        if (jetzt.first >= 0 && y - jetzt.second <= luecke + 1) {
            jetzt.second = y;
        } else {
            jetzt = {y, y};
        }
        if (jetzt.second - jetzt.first > beste.second - beste.first) beste = jetzt;
    }
    return beste;
}

Datenblattinhalt Beispiel(const char* datei, std::optional<double> hlwHoehe)
{
    Modell m;
    m.Pi = static_cast<float>(4 * std::atan(1.0));
    const DateiErgebnis e = GeometrieEinlesen(QStringLiteral(QUELLVERZEICHNIS "/beispiele/") + datei, m);
    EXPECT_TRUE(e.ok) << e.fehler;
    std::string name;
    GeometrieUebernehmen(m, name, "8");
    Datenblattinhalt d = Inhalt(m, "8", hlwHoehe);
    d.modellname = QString::fromStdString(name);
    return d;
}

}  // namespace

// Die Kenngrößen stehen in der Tabelle der Ergebnisse, die MAC mit ihrer
// Lage im Grundriss, und der Neutralpunkt des Gitters nennt die Höhe des
// Leitwerks, für die er gerechnet ist, mit den Worten des Kerns. Größen
// ohne Einheit zeigen auf Papier einen Gedankenstrich statt "--".
TEST(Datenblatt, KenngroessenUndLeitwerkshoehe)
{
    struct Fall {
        const char* name;
        Modell modell;
        std::optional<double> hlwHoehe;
        std::vector<const char*> erwartet, nicht;
        const char* n2 = nullptr;  // so beginnt die Zeile des Gitters
    } faelle[] = {
        {"Brett ohne Gitter", Brettmodell(200), std::nullopt,
         {"Ersatz-Profiltiefe = MAC 200 mm", "x-Lage Ersatzflügel = VK MAC 0 mm", "MAC-Lage s 250 mm",
          "Schwerpunkt 17,0 % MAC", "Schwerpunktbereich 17,0 bis 21,0 % MAC", "MAC bei s = 250 mm",
          "MAC mittlere aerodynamische Tiefe bei s = 250 mm",
          "N Neutralpunkt 50 mm", "Streckung 5,00 –", "Auftriebsanstieg 4,25 4,25 –", "Abwindfaktor 0,0 –"},
         {"Leitwerkshebelarm", "Leitwerksvolumen", "Wirbelgitter", "N2", "--"}},
        {"mit Leitwerk und Gitter 80 mm über der Flügelebene", MitLeitwerk(), 80.0,
         {"Ersatz-Profiltiefe = MAC 200 120 mm", "x-Lage Ersatzflügel = VK MAC 0 0 mm", "MAC-Lage s 250 100 mm",
          "Leitwerkshebelarm lH 680 mm",
          "Leitwerksvolumen VH 0,82 –", "N2 (Wirbelgitter, HLW 80 mm über der Flügelebene): Neutralpunkt ",
          "N (Ersatzflügel): Neutralpunkt ", "N2 Neutralpunkt des Wirbelgitters"},
         {"--"},
         "N2 (Wirbelgitter, HLW 80 mm über der Flügelebene) "},
        {"Gitter in der Flügelebene", MitLeitwerk(), 0.0, {}, {"--"}, "N2 (Wirbelgitter, HLW in der Flügelebene) "},
        {"Gitter ohne Leitwerk", Brettmodell(200), -30.0, {}, {"Leitwerkshebelarm", "--"},
         "N2 (Wirbelgitter, ohne HLW) "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Datenblattinhalt d = Inhalt(f.modell, "8", f.hlwHoehe);
        ASSERT_TRUE(d.rechnung.vollstaendig());
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        const auto text = PdfText(pdf);
        if (!text) GTEST_SKIP() << "poppler-utils fehlen";
        const QString alles = ZeilenEinfach(*text);
        for (const char* e : f.erwartet)
            EXPECT_TRUE(alles.contains(QString::fromUtf8(e))) << e << "\n" << alles.toStdString();
        for (const char* e : f.nicht) EXPECT_FALSE(alles.contains(QString::fromUtf8(e))) << e;
        ASSERT_EQ(d.rechnung.xNZweit().has_value(), f.n2 != nullptr);
        if (f.n2) {
            // Dahinter der Neutralpunkt des Gitters in mm, in der Tabelle in % MAC.
            const QString mm = QString::fromStdString(Formatiere(*d.rechnung.xNZweit(), "####0", ',')) + " mm";
            EXPECT_TRUE(alles.contains(QString::fromUtf8(f.n2) + mm)) << f.n2 << mm.toStdString();
            const double prozent = 100 * (*d.rechnung.xNZweit() - d.rechnung.modell.TF.xe) / d.rechnung.modell.TF.te;
            EXPECT_TRUE(alles.contains("Neutralpunkt N2 (Wirbelgitter) "
                                       + QString::fromStdString(Formatiere(prozent, "####0.0", ',')) + " % MAC"));
        }
    }
}

// Im Grundriss gemessen: die MAC liegt bei s = sMAC auf der rechten
// Hälfte, von ihrer Vorderkante bis zur Hinterkante; N und N2 haben
// verschiedene Farben; liegen ihre Linien (und die von SP) enger als 2 mm,
// stehen ihre Kürzel gestaffelt, mit Hinweislinien dorthin. Ohne Gitter
// gibt es die Farbe von N2 auf dem Blatt nicht.
TEST(Datenblatt, MarkenImGrundriss)
{
    for (const bool mitGitter : {false, true}) {
        SCOPED_TRACE(mitGitter ? "mit Gitter" : "ohne Gitter");
        Datenblattinhalt d = Brett(200);  // 1:10; SP 34, N 50 mm: 1,6 mm auf dem Papier
        const double xN2 = d.rechnung.ergebnis.xNGes + 5;  // 0,5 mm neben N
        if (mitGitter) GitterBei(d, xN2, 0);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        const auto seiten = PdfSeiten(pdf, kDpi);
        const auto text = PdfText(pdf);
        if (!seiten || !text) GTEST_SKIP() << "poppler-utils fehlen";
        ASSERT_TRUE(text->contains("Grundriss im Maßstab 1:10"));
        constexpr double n = 10;
        const QImage& blatt = seiten->front();

        // Die Achse des Rumpfes ist s = 0, das Band beginnt bei xSVorn.
        const int achse = Meiste(Zaehle(blatt, Farben::Rot).spalten);
        const int bandOben = ErsteZeilen(blatt, Farben::Bereichsgruen).first;
        auto zeileBei = [&](double x) { return bandOben + (x - d.rechnung.ergebnis.xSVorn) / n * kJeMm; };

        const Kenngroessen& k = d.rechnung.kenngroessen;
        ASSERT_TRUE(k.sMAC && k.tMAC && k.xMAC);
        EXPECT_NEAR(*k.sMAC, 250, 1e-9);
        const int mac = Meiste(Zaehle(blatt, MACFarbe()).spalten);
        EXPECT_NEAR((mac - achse) / kJeMm * n, *k.sMAC, 0.3 * n);
        const auto [von, bis] = Strecke(blatt, MACFarbe(), mac, 8);
        EXPECT_NEAR(von, zeileBei(*k.xMAC), 0.4 * kJeMm);
        EXPECT_NEAR(bis, zeileBei(*k.xMAC + *k.tMAC), 0.4 * kJeMm);

        // Die Linien enden 3 mm hinter der Spitze, wo das Band endet; rechts
        // davon die Kürzel.
        const QRect band =
            Ausdehnung(blatt, Farben::Bereichsgruen, bandOben, ErsteZeilen(blatt, Farben::Bereichsgruen).second);
        EXPECT_NEAR((band.right() - achse) / kJeMm * n, 500, 0.3 * n);
        const int ende = band.right() + static_cast<int>(3 * kJeMm);
        const int kuerzelLinks = ende + static_cast<int>(2.3 * kJeMm);
        const QRect kuerzel(kuerzelLinks, bandOben - static_cast<int>(20 * kJeMm), static_cast<int>(8 * kJeMm),
                            static_cast<int>(40 * kJeMm));
        const QRect leiter(ende + static_cast<int>(0.5 * kJeMm), kuerzel.top(), static_cast<int>(1.5 * kJeMm),
                           kuerzel.height());
        const double sp = MitteY(Zaehle(blatt, Markenfarbe(Markenart::Soll), kuerzel));
        const double nMitte = MitteY(Zaehle(blatt, Markenfarbe(Markenart::Neutral), kuerzel));
        ASSERT_GT(sp, 0);
        ASSERT_GT(nMitte, 0);
        EXPECT_GE((nMitte - sp) / kJeMm, 2.5) << "SP und N 1,6 mm auseinander";
        const Zaehlung n2 = Zaehle(blatt, Farben::Petrol);
        if (!mitGitter) {
            EXPECT_EQ(n2.summe, 0);
            continue;
        }
        EXPECT_NE(Markenfarbe(Markenart::NeutralZweit), Markenfarbe(Markenart::Neutral));
        EXPECT_EQ(Markenfarbe(Markenart::NeutralZweit), Farben::Petrol);
        const double n2Mitte = MitteY(Zaehle(blatt, Farben::Petrol, kuerzel));
        ASSERT_GT(n2Mitte, 0);
        EXPECT_GE((n2Mitte - nMitte) / kJeMm, 2.5) << "N und N2 0,5 mm auseinander";
        // Die Hinweislinie von N2 führt schräg von seiner Linie zum Kürzel.
        const Zaehlung weg = Zaehle(blatt, Farben::Petrol, leiter);
        ASSERT_GT(weg.summe, 0);
        int wegOben = -1, wegUnten = -1;
        for (std::size_t y = 0; y < weg.zeilen.size(); ++y)
            if (weg.zeilen[y] > 0) {
                if (wegOben < 0) wegOben = static_cast<int>(y);
                wegUnten = static_cast<int>(y);
            }
        EXPECT_NEAR(wegOben, zeileBei(xN2), 0.4 * kJeMm);
        EXPECT_GE((wegUnten - wegOben) / kJeMm, 0.8);
    }
}

// Auf der Schablone 1:1 liegen N und N2 1 mm auseinander: ihre
// Beschriftungen stehen nebeneinander, nicht übereinander, in ihrer
// Reihenfolge, jede in der Farbe ihrer Marke.
TEST(Datenblatt, GestaffelteBeschriftungAufDerSchablone)
{
    Datenblattinhalt d = Brett(150);  // Schablone auf dem ersten Blatt
    GitterBei(d, d.rechnung.ergebnis.xNGes + 1, 0);
    ASSERT_EQ(DatenblattSeiten(d), 1);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("blatt.pdf");
    ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
    const auto woerter = PdfWoerter(pdf, 1);
    const auto seiten = PdfSeiten(pdf, kDpi);
    if (!woerter || !seiten) GTEST_SKIP() << "poppler-utils fehlen";
    double schablone = -1;
    for (const PdfWort& w : *woerter)
        if (w.text == "Schablone") schablone = w.mm.top();
    ASSERT_GT(schablone, 0);
    // Kürzel und Zahl jeder Beschriftung der Schablone (der Hinweis darunter
    // nennt die Kürzel noch einmal).
    auto beschriftung = [&](const QString& kurz) {
        for (std::size_t i = 0; i + 1 < woerter->size(); ++i)
            if ((*woerter)[i].text == kurz && (*woerter)[i].mm.top() > schablone)
                return (*woerter)[i].mm.united((*woerter)[i + 1].mm);
        return QRectF();
    };
    const QRectF sp = beschriftung("SP"), n = beschriftung("N"), n2 = beschriftung("N2");
    ASSERT_FALSE(sp.isNull() || n.isNull() || n2.isNull());
    EXPECT_LT(sp.right(), n.left());
    EXPECT_LT(n.right(), n2.left());
    EXPECT_NEAR(n.center().y(), n2.center().y(), 0.2);  // in einer Reihe
    EXPECT_GE(n2.center().x() - n.center().x(), n.width());
    // Die Farben der Beschriftungen.
    const QImage& blatt = seiten->front();
    auto bildpunkte = [&](const QRectF& mm) {
        return QRect(QPoint(static_cast<int>(mm.left() * kJeMm), static_cast<int>(mm.top() * kJeMm)),
                     QPoint(static_cast<int>(mm.right() * kJeMm), static_cast<int>(mm.bottom() * kJeMm)));
    };
    EXPECT_GT(Zaehle(blatt, Markenfarbe(Markenart::NeutralZweit), bildpunkte(n2)).summe, 20);
    EXPECT_EQ(Zaehle(blatt, Markenfarbe(Markenart::Neutral), bildpunkte(n2)).summe, 0);
    EXPECT_GT(Zaehle(blatt, Markenfarbe(Markenart::Neutral), bildpunkte(n)).summe, 20);
}

// Eine geteilte Schablone: die Teile überlappen sich um 10 mm, in der Mitte
// jeder Überlappung steht auf beiden Teilen dieselbe Klebemarke an derselben
// Stelle, und keine Schrift reicht über eine Schnittkante.
TEST(Datenblatt, SchablonenteileMitKlebemarken)
{
    struct Fall {
        float tI;
        int teile;
    } faelle[] = {{420, 2}, {650, 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tI);
        Datenblattinhalt d = Brett(f.tI);
        // Eine Marke genau an der gleichmäßigen Teilung rückt die Fuge weg.
        GitterBei(d, f.tI / f.teile, 0);
        ASSERT_EQ(DatenblattSeiten(d), 1 + f.teile);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        const auto seiten = PdfSeiten(pdf, kDpi);
        const auto text = PdfText(pdf);
        if (!seiten || !text) GTEST_SKIP() << "poppler-utils fehlen";
        ASSERT_EQ(static_cast<int>(seiten->size()), 1 + f.teile);

        struct Teil {
            double von, bis;      // x laut Überschrift
            double oben, unten;   // die Rippe auf dem Blatt, mm
            std::vector<PdfWort> woerter;
        };
        std::vector<Teil> teile;
        const QRegularExpression titel(QStringLiteral("Teil (\\d) von %1: x = (-?\\d+) bis (-?\\d+) mm").arg(f.teile));
        for (int i = 1; i <= f.teile; ++i) {
            const auto woerter = PdfWoerter(pdf, i + 1);
            ASSERT_TRUE(woerter);
            QStringList zeile;
            for (const PdfWort& w : *woerter) zeile << w.text;
            const QRegularExpressionMatch m = titel.match(zeile.join(' '));
            ASSERT_TRUE(m.hasMatch()) << zeile.join(' ').toStdString();
            EXPECT_EQ(m.captured(1).toInt(), i);
            const QRect rippe = Ausdehnung((*seiten)[static_cast<std::size_t>(i)], Farben::Hellgelb);
            teile.push_back({m.captured(2).toDouble(), m.captured(3).toDouble(), rippe.top() / kJeMm,
                             (rippe.bottom() + 1) / kJeMm, *woerter});
            // Die Rippe füllt den Teil 1:1 (alle Marken liegen in ihr).
            EXPECT_NEAR(teile.back().unten - teile.back().oben, teile.back().bis - teile.back().von, 0.3);
        }
        EXPECT_EQ(teile.front().von, 0);
        EXPECT_EQ(teile.back().bis, f.tI);
        for (int i = 0; i + 1 < f.teile; ++i) {
            SCOPED_TRACE(i + 1);
            const Teil& a = teile[static_cast<std::size_t>(i)];
            const Teil& b = teile[static_cast<std::size_t>(i + 1)];
            EXPECT_EQ(a.bis - b.von, 10);
            // Die Klebemarke: auf beiden Teilen bei derselben Stelle x.
            const QString marke = QStringLiteral("%1|%1").arg(QChar(u'A' + i));
            auto stelle = [&](const Teil& t) {
                std::vector<double> x;
                for (const PdfWort& w : t.woerter)
                    if (w.text == marke) x.push_back(t.von + w.mm.center().y() - t.oben);
                return x;
            };
            const std::vector<double> inA = stelle(a), inB = stelle(b);
            ASSERT_EQ(inA.size(), 1u) << marke.toStdString();
            ASSERT_EQ(inB.size(), 1u) << marke.toStdString();
            EXPECT_NEAR(inA[0], inB[0], 0.5);
            EXPECT_NEAR(inA[0], a.bis - 5, 0.5);
            // Die Marke von N2 an der Teilung liegt nicht unter der Klebemarke.
            EXPECT_GE(std::abs(inA[0] - *d.rechnung.xNZweit()), 3.0);
        }
        // Keine Schrift über eine Schnittkante: an einer Fuge endet alles
        // im Teil (der Kopf des Blatts steht über der Schablone).
        for (int i = 0; i < f.teile; ++i) {
            const Teil& t = teile[static_cast<std::size_t>(i)];
            for (const PdfWort& w : t.woerter) {
                if (w.mm.bottom() < t.oben - 0.5) continue;
                if (i > 0) {
                    EXPECT_GE(w.mm.top(), t.oben - 0.2) << w.text.toStdString() << " in Teil " << i + 1;
                }
                if (i + 1 < f.teile) {
                    EXPECT_LE(w.mm.bottom(), t.unten + 0.2) << w.text.toStdString() << " in Teil " << i + 1;
                }
            }
        }
        EXPECT_TRUE(text->simplified().contains("Klebemarken (A|A …) übereinanderliegen"));
    }
}

// Kein großes Stück des ersten Blatts bleibt leer, für alle Beispiele mit und
// ohne Gitter: die Schablone steht bei ihnen auf eigenen Blättern, und der
// Grundriss nimmt ihren Platz. Vorher blieben bis zu 80 mm leer, mehr als
// ein Viertel der Seite.
TEST(Datenblatt, ErstesBlattOhneLeereFlaeche)
{
    for (const char* datei : {"DREIFACH.GEO", "KUNSTFLUG.GEO", "MUE28.GEO", "SEGLER4.GEO", "SEGLER5.GEO",
                              "THERMIK.GEO", "TRAINER.GEO"})
        for (const std::optional<double> hoehe : {std::optional<double>(), std::optional<double>(80)}) {
            SCOPED_TRACE(std::string(datei) + (hoehe ? " mit Gitter" : ""));
            const Datenblattinhalt d = Beispiel(datei, hoehe);
            ASSERT_TRUE(d.rechnung.vollstaendig());
            EXPECT_GE(DatenblattSeiten(d), 2);
            QTemporaryDir ordner;
            const QString pdf = ordner.filePath("blatt.pdf");
            ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
            constexpr int dpi = 50;
            const auto seiten = PdfSeiten(pdf, dpi);
            if (!seiten) GTEST_SKIP() << "poppler-utils fehlen";
            const QImage blatt = seiten->front().convertToFormat(QImage::Format_Grayscale8);
            const double jeMm = dpi / 25.4;
            int leer = 0, groessteLuecke = 0;
            for (int y = static_cast<int>(12 * jeMm); y < static_cast<int>((297 - 12) * jeMm); ++y) {
                const uchar* zeile = blatt.constScanLine(y);
                const bool tinte = std::any_of(zeile, zeile + blatt.width(), [](uchar g) { return g < 200; });
                leer = tinte ? 0 : leer + 1;
                groessteLuecke = std::max(groessteLuecke, leer);
            }
            EXPECT_LT(groessteLuecke / jeMm, 297.0 / 4);
        }
}

// Geht die Schablone auf ein eigenes Blatt, wächst der Grundriss in den
// frei gewordenen Platz, um die nächste runde Stufe: hier von 1:20 auf 1:15.
TEST(Datenblatt, GrundrissWaechstMitDerSchablone)
{
    struct Fall {
        float tI;
        int seiten;
        double n;
    } faelle[] = {{150, 1, 20}, {240, 2, 15}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tI);
        Modell m = Brettmodell(f.tI);
        m.TF.B = 2500;
        m.NA = 300;
        m.lR = 1800;  // 1:15 wäre mit der Schablone auf dem ersten Blatt zu hoch
        const Datenblattinhalt d = Inhalt(m);
        EXPECT_EQ(DatenblattSeiten(d), f.seiten);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        const auto seiten = PdfSeiten(pdf, kDpi);
        const auto text = PdfText(pdf);
        if (!seiten || !text) GTEST_SKIP() << "poppler-utils fehlen";
        EXPECT_TRUE(text->contains(QStringLiteral("Grundriss im Maßstab 1:%1").arg(f.n))) << text->toStdString();
        const auto [oben, unten] = ErsteZeilen(seiten->front(), Farben::Bereichsgruen);
        EXPECT_NEAR(Ausdehnung(seiten->front(), Farben::Bereichsgruen, oben, unten).width() / kJeMm, 2500 / f.n, 0.5);
    }
}

// --- Englisch und andere Einheiten ---------------------------------------------

namespace {

// Wie nah Schrift der Kante des Papiers kommen darf (das Blatt hat 12 mm Rand),
// und die Höhe der Zahlen über dem Streifen der Schablone.
constexpr double kFreiMm = 10;
constexpr double kStreifenObenMm = 6;

// Texte, die das Blatt aus dem Ergebnisrahmen, den Formen, dem Gitter und
// der Wägung übernimmt, wie es sie zeigt; die Teile, denen sie gehören,
// übersetzen und prüfen sie. Die Prüfung hier blendet die aus, die in
// diesem Stand noch die deutsche Vorlage sind, und nennt sie.
QStringList Uebernommen(const Datenblattinhalt& d)
{
    QStringList texte;
    auto nimm = [&](const std::string& s) { texte << QString::fromStdString(s).trimmed(); };
    for (const Ergebniszeile& z : Ergebniszeilen()) nimm(Uebersetzt("Ergebnis", z.titel()));
    for (const Ergebnisspalte& s : kErgebnisspalten) nimm(Uebersetzt("Ergebnis", s.text));
    for (const Ergebniszeile& z : Ergebniszeilen())
        if (z.zwischen) nimm(Uebersetzt("Ergebnis", z.zwischen));
    for (const char* t : {kErgebnisTitel, kWarnungInstabil, kWarnungStreckung}) nimm(Uebersetzt("Ergebnis", t));
    for (const char* f : kFormnamen) nimm(Uebersetzt("Stationen", f));
    for (int typ = 1; typ < kSpaltenTF; ++typ)
        for (int i = 0; i <= typ; ++i) nimm(Spaltenkopf(i, typ));
    if (d.rechnung.hlwHoehe)
        nimm(Leitwerkslage(*d.rechnung.hlwHoehe, d.rechnung.modell.HLW.B > 0, d.dezimalzeichen, Leitwerksname::Kurz));
    if (d.rechnung.waage && d.rechnung.waage->ok()) nimm(Waagesatz(*d.rechnung.waage, d.dezimalzeichen));
    return texte;
}

// Der Text des Blatts in einer Zeile, ohne die übernommenen Texte, die
// noch deutsch sind (deutsch: so, wie sie auf Deutsch heißen).
QString OhneNochDeutsche(QString alles, const QStringList& englisch, const QStringList& deutsch)
{
    alles = alles.simplified();
    QStringList weg;
    for (qsizetype i = 0; i < englisch.size(); ++i)
        if (englisch[i] == deutsch[i] && !englisch[i].isEmpty()) weg << englisch[i].simplified();
    // Die längsten zuerst: "Neutralpunktlage" vor einem kürzeren Teil.
    std::sort(weg.begin(), weg.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& w : weg) alles.replace(w, QStringLiteral(" "));
    if (!weg.isEmpty()) std::cout << "Noch deutsch übernommen: " << weg.join(" | ").toStdString() << "\n";
    return alles;
}

// Mit Leitwerk, Gitter 80 mm über dem Flügel und einer Wägung: fast jeder
// Text des Blatts kommt vor.
Datenblattinhalt Vollstaendig(Masssystem system, char sep)
{
    Datenblattinhalt d = Inhalt(MitLeitwerk(), "8", 80.0);
    GitterBei(d, d.rechnung.ergebnis.xNGes + 6, 80);
    Wiegen(d.rechnung, Waageeingabe{{{0, 400}, {700, 600}}, {}, 200.0});
    EXPECT_TRUE(d.rechnung.waage->ok());
    d.masssystem = system;
    d.dezimalzeichen = sep;
    return d;
}

// Eine Schablone in Teilen auf eigenen Blättern: 600 mm Wurzeltiefe.
Datenblattinhalt Geteilt(Masssystem system, char sep)
{
    Datenblattinhalt d = Brett(600);
    d.masssystem = system;
    d.dezimalzeichen = sep;
    return d;
}

std::string Text(double wert, const char* muster, char sep) { return Formatiere(wert, muster, sep); }

}  // namespace

// Auf Englisch kein deutsches Wort, in jedem Maßsystem und auch auf den
// Blättern der geteilten Schablone; die Platzhalter sind gefüllt.
TEST(DatenblattEnglisch, OhneDeutscheWoerter)
{
    const struct Fall {
        const char* name;
        Datenblattinhalt (*inhalt)(Masssystem, char);
        Masssystem system;
    } faelle[] = {
        {"vollständig, mm und p", Vollstaendig, Masssystem::MmP},
        {"vollständig, Zoll und Unzen", Vollstaendig, Masssystem::InOz},
        {"geteilte Schablone, mm und g", Geteilt, Masssystem::MmG},
        {"geteilte Schablone, Zoll und Unzen", Geteilt, Masssystem::InOz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Datenblattinhalt d = f.inhalt(f.system, '.');
        const QStringList deutsch = Uebernommen(d);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("sheet.pdf");
        QStringList englisch;
        {
            const AufEnglisch sprache;
            englisch = Uebernommen(d);
            ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        }
        const auto text = PdfText(pdf);
        if (!text) GTEST_SKIP() << "poppler-utils fehlen";
        const QString alles = OhneNochDeutsche(*text, englisch, deutsch);
        const Deutschliste blatt = {
            {"Rumpf", "Eingaben", "Tiefe", "Pfeilung", "Grundriss", "Maßstab", "Schablone", "Wurzel", "Blatt",
             "Datei", "Datum", "Stabilitätsmaß", "Leitwerk", "Wirbelgitter", "Ersatz", "Wägung", "gewogen",
             "Auflage", "Gesamtmasse", "Kenngrößen", "Teil ", "Klebemarken", "Tatsächliche", " bis ", " über ",
             "Abstand", " VK ", "Lagen ", "keines", "ohne "},
            {}};
        EXPECT_EQ(DeutschesIn(alles, blatt), "") << alles.toStdString();
        for (const char* erwartet : {"Workshop data sheet", "Inputs", "Planform at scale 1:", "CG range",
                                     "static margin", "Root rib template 1:1", "Date: 2024-05-17"})
            EXPECT_TRUE(alles.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << alles.toStdString();
    }
}

// In Zoll und Unzen zeigt das Blatt jede Länge und Masse umgerechnet, mit
// zwei bzw. einer Nachkommastelle, deutsch wie englisch; die Teilung der
// Schablone zählt Zoll, ein Zoll ist auf dem Papier 25,4 mm lang.
TEST(DatenblattEinheiten, ZollUndUnzen)
{
    constexpr double zoll = 25.4, unze = 28.349523125;
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "englisch" : "deutsch");
        const char sep = englisch ? '.' : ',';
        const Datenblattinhalt d = Vollstaendig(Masssystem::InOz, sep);
        QTemporaryDir ordner;
        const QString pdf = ordner.filePath("blatt.pdf");
        {
            std::optional<AufEnglisch> sprache;
            if (englisch) sprache.emplace();
            ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
        }
        const auto text = PdfText(pdf);
        if (!text) GTEST_SKIP() << "poppler-utils fehlen";
        const QString alles = ZeilenEinfach(*text);
        const Modell& m = d.rechnung.modell;
        // Von Hand: 1000 mm = 39,370 in, 1000 p = 35,27 oz, 700 mm = 27,559 in.
        const std::string in = " in", oz = " oz";
        const std::vector<std::string> erwartet = englisch
            ? std::vector<std::string>{"span 39.37 in", "Fuselage length 39.37 in", "Wing LE to stab LE 27.56 in",
                                       "Max. fuselage width 2.36 in", "Weight 35.3 oz",
                                       "CG for this margin " + Text(m.RSP / zoll, "####0.00", sep) + in,
                                       "Support 2 at x = 27.56 in: 21.2 oz",
                                       "Total weight " + Text(1000 / unze, "####0.0", sep) + oz,
                                       "Positions in inches behind the leading edge"}
            : std::vector<std::string>{"Spannweite 39,37 in", "Rumpflänge 39,37 in", "Abstand VK TF / VK HLW 27,56 in",
                                       "Max. Rumpfbreite 2,36 in", "Gewicht 35,3 oz",
                                       "Schwerpunkt dafür " + Text(m.RSP / zoll, "####0.00", sep) + in,
                                       "Auflage 2 bei x = 27,56 in: 21,2 oz",
                                       "Gesamtmasse " + Text(1000 / unze, "####0.0", sep) + oz,
                                       "Lagen in Zoll hinter der Vorderkante"};
        for (const std::string& e : erwartet)
            EXPECT_TRUE(alles.contains(QString::fromStdString(e))) << e << "\n" << alles.toStdString();


        // Die Zahlen der Teilung stehen einen Zoll auseinander, auf einer
        // Schablone, die ungedreht auf dem ersten Blatt steht.
        Datenblattinhalt klein = Brett(150);
        klein.masssystem = Masssystem::InOz;
        ASSERT_EQ(DatenblattSeiten(klein), 1);
        {
            std::optional<AufEnglisch> sprache;
            if (englisch) sprache.emplace();
            ASSERT_TRUE(DatenblattSchreiben(pdf, klein).ok);
        }
        const auto woerter = PdfWoerter(pdf, 1);
        ASSERT_TRUE(woerter);
        double oben = -1;
        for (const PdfWort& w : *woerter)
            if (w.text == (englisch ? "template" : "Schablone") && oben < 0) oben = w.mm.bottom();
        ASSERT_GT(oben, 0);
        std::map<QString, double> teilung;
        for (const PdfWort& w : *woerter)
            if (w.mm.top() > oben && w.mm.top() < oben + kStreifenObenMm && !teilung.count(w.text))
                teilung[w.text] = w.mm.center().x();
        for (const char* z : {"0", "1", "2", "3", "4", "5"}) ASSERT_TRUE(teilung.count(z)) << z;
        EXPECT_FALSE(teilung.count("6"));  // 150 mm sind 5,9 Zoll
        for (int i = 1; i <= 5; ++i)
            EXPECT_NEAR(teilung[QString::number(i)] - teilung[QString::number(i - 1)], zoll, 0.3) << i;
    }
}

// Nach Englisch ist das deutsche Blatt wieder dasselbe wie vorher.
TEST(DatenblattEnglisch, DeutschNachDemWechselUnveraendert)
{
    const Datenblattinhalt d = Vollstaendig(Masssystem::MmP, ',');
    QTemporaryDir ordner;
    auto text = [&](const QString& name) {
        const QString pdf = ordner.filePath(name);
        EXPECT_TRUE(DatenblattSchreiben(pdf, d).ok);
        return PdfText(pdf);
    };
    const auto vorher = text("vorher.pdf");
    std::optional<QString> englisch;
    {
        const AufEnglisch sprache;
        englisch = text("englisch.pdf");
    }
    const auto nachher = text("nachher.pdf");
    if (!vorher || !nachher) GTEST_SKIP() << "poppler-utils fehlen";
    EXPECT_EQ(*vorher, *nachher);
    EXPECT_NE(*vorher, *englisch);
    EXPECT_TRUE(vorher->contains("Datenblatt für die Werkstatt"));
}

// Auch länger als die deutschen Texte: kein Wort überdeckt ein anderes oder
// ragt über den Rand des Blatts, in beiden Sprachen und Einheiten.
TEST(DatenblattEnglisch, NichtsUeberdecktSichOderRagtHinaus)
{
    for (const bool englisch : {false, true})
        for (const auto inhalt : {Vollstaendig, Geteilt})
            for (const Masssystem system : {Masssystem::MmP, Masssystem::InOz}) {
                const Datenblattinhalt d = inhalt(system, englisch ? '.' : ',');
                SCOPED_TRACE(std::string(englisch ? "englisch " : "deutsch ") + DatenDes(system).schluessel + " "
                             + std::to_string(DatenblattSeiten(d)) + " Blätter");
                QTemporaryDir ordner;
                const QString pdf = ordner.filePath("blatt.pdf");
                {
                    std::optional<AufEnglisch> sprache;
                    if (englisch) sprache.emplace();
                    ASSERT_TRUE(DatenblattSchreiben(pdf, d).ok);
                }
                for (int seite = 1; seite <= DatenblattSeiten(d); ++seite) {
                    const auto woerter = PdfWoerter(pdf, seite);
                    if (!woerter) GTEST_SKIP() << "poppler-utils fehlen";
                    ASSERT_FALSE(woerter->empty());
                    // Einheiten und die 0 der Maßstabsleiste ragen bewusst ein wenig in den Rand.
                    const QRectF blatt(QPointF(kFreiMm, kFreiMm), QPointF(210 - kFreiMm, 297 - kFreiMm));
                    for (std::size_t i = 0; i < woerter->size(); ++i) {
                        const PdfWort& a = (*woerter)[i];
                        EXPECT_TRUE(blatt.contains(a.mm)) << seite << ": " << a.text.toStdString();
                        for (std::size_t k = i + 1; k < woerter->size(); ++k) {
                            const PdfWort& b = (*woerter)[k];
                            // Rahmen benachbarter Wörter berühren sich; gemeint ist Schrift über Schrift.
                            const QRectF schnitt =
                                a.mm.adjusted(0.15, 0.3, -0.15, -0.3) & b.mm.adjusted(0.15, 0.3, -0.15, -0.3);
                            EXPECT_TRUE(schnitt.isEmpty()) << seite << ": " << a.text.toStdString() << " / "
                                                           << b.text.toStdString();
                        }
                    }
                }
            }
}
