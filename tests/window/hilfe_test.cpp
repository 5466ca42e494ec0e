// "&Anleitung" und "In&fo...".
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "fenster.h"
#include "system/sprache.h"
#include "window/anzeigewahl.h"

using namespace werkzeug;

namespace {

const QString kAnleitung = QString::fromUtf8(
    "Das Koordinatensystem für die Eingabe befindet sich jeweils im vordersten Punkt der "
    "Tragflügel- bzw. Höhenleitwerks-Geometrie"
    "\n\r\n\r"
    "Die x-Achse liegt in der Rumpf-Längsachse. Die s-Achse erstreckt sich in Spannweitenrichtung."
    "\n\r\n\r"
    "Die Trapezform kann durch Optionsfelder vorgewählt werden. Dabei werden die Grunddaten auf "
    "die eingelesenen Ausgangswerte zurückgesetzt.");

TEST_F(FensterTest, AnleitungZweimalGleichUndDasFensterBleibt)
{
    const auto vorher = sichtbare();
    befehl("MAnleitung")->trigger();
    befehl("MAnleitung")->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    for (const auto& m : dialoge.meldungen) {
        EXPECT_EQ(m.titel, "Programm-Bedienung");
        EXPECT_EQ(m.text, kAnleitung);
        EXPECT_FALSE(m.warnung);
    }
    EXPECT_EQ(sichtbare(), vorher);
    EXPECT_EQ(bez("lblAbout")->text().left(20), "\nDas Programm ermitt");
}

TEST_F(FensterTest, InfoZweimalGleichMitDerZeilenfolgeDesInfotextes)
{
    befehl("MInfo")->trigger();
    const QString text = bez("lblAbout")->text();
    befehl("MInfo")->trigger();
    EXPECT_EQ(bez("lblAbout")->text(), text);

    // LF Titel LF Verfahren LF LF Version LF System LF Schirm LF LF
    // 4 Zeilen LF LF 2 Zeilen LF: jede Zeile endet mit LF.
    ASSERT_TRUE(text.endsWith('\n'));
    const QStringList z = text.split('\n');
    ASSERT_EQ(z.size(), 16);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], "Schwerpunktsberechnung von Flugmodellen");
    EXPECT_FALSE(z[2].isEmpty());
    EXPECT_EQ(z[3], "");
    EXPECT_EQ(z[4], "Version " SCHWERPUNKT_VERSION " vom " SCHWERPUNKT_FREIGABE);
    EXPECT_EQ(z[5], "ab Linux mit Qt 6.4");
    EXPECT_EQ(z[6], "Bildschirmauflösung mind. 800 x 600 Punkte");
    EXPECT_EQ(z[7], "");
    for (int i : {8, 9, 10, 11, 13, 14})
        EXPECT_FALSE(z[i].isEmpty()) << i;
    EXPECT_EQ(z[12], "");
    EXPECT_EQ(z[15], "");
    EXPECT_TRUE(text.contains("MIT"));
    // Verwiesen wird auf das, was das Paket einrichtet.
    EXPECT_TRUE(text.contains("man schwerpunkt, man schwerpunkt-cli"));
    EXPECT_FALSE(text.contains("README"));
    EXPECT_TRUE(text.contains("p (Pond, Zahlenwert wie Gramm)"));
    // Jede Zeile passt ungebrochen ins Feld.
    const Beschriftung* lbl = bez("lblAbout");
    const QFontMetrics fm(lbl->schrift());
    for (const QString& zeile : z)
        EXPECT_LE(fm.horizontalAdvance(zeile), lbl->width() - 6) << zeile.toStdString();
    // Keine erfundenen Kontaktangaben.
    for (const char* s : {"@", "http", "www", "Tel", "Fax", "Str."})
        EXPECT_FALSE(text.contains(s)) << s;
}

// Sprache und Maßsystem für einen Test; danach wieder Deutsch in mm und p.
struct Umgestellt {
    Umgestellt(Sprache sprache, Masssystem system)
    {
        SpracheEinrichten(sprache);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        Anzeigewahl::instanz().setzeMasssystem(system);
    }
    ~Umgestellt()
    {
        SpracheEinrichten(Sprache::Deutsch);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP);
    }
    Umgestellt(const Umgestellt&) = delete;
    Umgestellt& operator=(const Umgestellt&) = delete;
};

// Die Info nennt die Einheiten, in denen das Fenster zeigt und liest, in
// jeder Sprache und jedem Maßsystem; sie folgt einem Wechsel, während sie
// offen ist, und jede Zeile passt weiter ins Feld.
TEST_F(FensterTest, InfoNenntDieGewaehltenEinheiten)
{
    const struct {
        Sprache sprache;
        Masssystem system;
        const char* zeile;
    } faelle[] = {
        {Sprache::Deutsch, Masssystem::MmP, "Längen in mm, Gewicht in p (Pond, Zahlenwert wie Gramm), Flächen in dm²"},
        {Sprache::Deutsch, Masssystem::MmG, "Längen in mm, Gewicht in g, Flächen in dm²"},
        {Sprache::Deutsch, Masssystem::InOz, "Längen in Zoll (in), Gewicht in Unzen (oz), Flächen in in²"},
        {Sprache::Englisch, Masssystem::MmP, "Lengths in mm, weight in p (pond, the same number as grams), areas in dm²"},
        {Sprache::Englisch, Masssystem::MmG, "Lengths in mm, weight in g, areas in dm²"},
        {Sprache::Englisch, Masssystem::InOz, "Lengths in inches (in), weight in ounces (oz), areas in in²"},
    };
    const auto zeile = [this] { return bez("lblAbout")->text().split('\n').value(11); };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(DatenDes(fall.system).schluessel) + (fall.sprache == Sprache::Englisch ? " en" : " de"));
        // Die Info zuerst in der Vorgabe, dann umgestellt: sie schreibt sich neu.
        befehl("MInfo")->trigger();
        const Umgestellt umgestellt(fall.sprache, fall.system);
        EXPECT_EQ(zeile(), QString::fromUtf8(fall.zeile));
        befehl("MInfo")->trigger();
        EXPECT_EQ(zeile(), QString::fromUtf8(fall.zeile));
        const Beschriftung* lbl = bez("lblAbout");
        const QFontMetrics fm(lbl->schrift());
        for (const QString& z : lbl->text().split('\n'))
            EXPECT_LE(fm.horizontalAdvance(z), lbl->width() - 6) << z.toStdString();
    }
    EXPECT_EQ(zeile(), QString::fromUtf8(faelle[0].zeile));
}

// Was die Info über den Bildschirm sagt, stimmt: auf 800 x 600 Punkten,
// abzüglich einer Leiste der Arbeitsfläche, passt das Fenster samt
// Menüleiste verkleinert hinein, mit Schriften von wenigstens 9 Pixeln.
TEST_F(FensterTest, FensterPasstAufDenGenanntenBildschirm)
{
    const QRect schirm(0, 32, 800, 568);
    f().anBildschirmAnpassen(schirm);
    EXPECT_TRUE(schirm.contains(form->frameGeometry())) << form->width() << "x" << form->height();
    EXPECT_GE(form->font().pixelSize(), 9);
    f().setzeMassstab(1.0);
}

// Version und Datum der Info sind die des obersten Eintrags der
// Paketchronik, nicht der Tag des Baus.
TEST(Programminformation, VersionUndDatumWieInDerPaketchronik)
{
    QFile chronik(QStringLiteral(QUELLVERZEICHNIS "/packaging/changelog"));
    ASSERT_TRUE(chronik.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(chronik.readAll()).split('\n');
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_TRUE(zeilen.front().startsWith("schwerpunkt (" SCHWERPUNKT_VERSION "-"))
        << zeilen.front().toStdString();
    const auto unterschrift =
        std::ranges::find_if(zeilen, [](const QString& z) { return z.startsWith(" -- "); });
    ASSERT_NE(unterschrift, zeilen.end());
    // " -- Name <adresse>  Tue, 22 Dec 2026 12:00:00 +0000"
    const QString datum = unterschrift->section(QStringLiteral(", "), -1).section(' ', 0, 2);
    const QDate tag = QLocale::c().toDate(datum, QStringLiteral("d MMM yyyy"));
    ASSERT_TRUE(tag.isValid()) << datum.toStdString();
    EXPECT_EQ(tag.toString(QStringLiteral("dd.MM.yyyy")), SCHWERPUNKT_FREIGABE);
}

TEST_F(FensterTest, InfoErsetztDieEinfuehrungImSelbenFeld)
{
    const QRect lage = bez("lblAbout")->geometry();
    const QRect okLage = knopf("cmdAbout")->geometry();
    ok();
    befehl("MInfo")->trigger();
    EXPECT_TRUE(bez("lblAbout")->text().startsWith("\nSchwerpunktsberechnung"));
    EXPECT_EQ(bez("lblAbout")->geometry(), lage);
    EXPECT_EQ(knopf("cmdAbout")->geometry(), okLage);
    EXPECT_EQ(sichtbare(), (std::set<QString>{"lblAbout", "cmdAbout"}));
    ok();
    EXPECT_EQ(sichtbare(), (std::set<QString>{"lblAbout"}));
}

// Nach "In&fo..." und der Neueingabe schaut kein Stück des Infofeldes
// zwischen den Rahmen hervor: die Fläche sieht aus wie nach einer
// Neueingabe, vor der kein Infofeld stand.
TEST_F(FensterTest, NachInfoUndNeueingabeBleibtNichtsVomInfofeld)
{
    auto bild = [this](const std::function<void()>& schritte) {
        form = std::make_unique<HauptForm>(&dialoge);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        schritte();
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();
        EXPECT_EQ(sichtbare(), mit(kEingabeGruppen, {"picGrafik"}));
        return grund()->grab().toImage();
    };
    const QImage ohneInfo = bild([this] {
        ok();
        bildschirmLoeschen();
        neueingabe();
    });
    const struct {
        const char* name;
        std::function<void()> schritte;
    } faelle[] = {
        {"Info in der Einführung", [this] {
             info();
             neueingabe();
             ok();
         }},
        {"Info bei einer Geometrie", [this] {
             ok();
             neueingabe();
             info();
             neueingabe();
             ok();
         }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_TRUE(bild(fall.schritte) == ohneInfo) << "ein Stück des Infofeldes ist zu sehen";
    }
}

// Die echte Meldung: Titel, Absätze durch Leerzeilen, eine OK-Schaltfläche;
// ein Fehler mit dem Warnsymbol, die Anleitung ohne Symbol.
TEST(QtDialoge, MeldungMitTitelTextUndEinerOkSchaltflaeche)
{
    const struct {
        void (QtDialoge::*art)(const QString&, const QString&);
        QMessageBox::Icon symbol;
    } faelle[] = {{&QtDialoge::meldung, QMessageBox::NoIcon}, {&QtDialoge::warnung, QMessageBox::Warning}};
    for (const auto& fall : faelle) {
        QtDialoge d;
        QString titel, text;
        int knoepfe = -1;
        QMessageBox::Icon symbol = QMessageBox::Question;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            titel = box->windowTitle();
            text = box->text();
            symbol = box->icon();
            knoepfe = static_cast<int>(box->findChildren<QPushButton*>().size());
            box->button(QMessageBox::Ok)->click();
        });
        (d.*fall.art)("Programm-Bedienung", "Absatz 1\n\r\n\rAbsatz 2");
        EXPECT_EQ(titel, "Programm-Bedienung");
        EXPECT_EQ(text, "Absatz 1\n\nAbsatz 2");
        EXPECT_EQ(knoepfe, 1);
        EXPECT_EQ(symbol, fall.symbol);
    }
}

}  // namespace
