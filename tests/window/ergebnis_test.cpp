// Ergebnisrahmen und "Weiter mit Berechnung", durch das Fenster bedient.
#include <QAccessible>
#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

#include "calc/ergebnistexte.h"
#include "englisch.h"
#include "fenster.h"
#include "system/sprache.h"
#include "window/anzeigewahl.h"

using namespace werkzeug;

namespace {

using Felder = std::map<QString, QString>;

class ErgebnisPanel : public FensterTest {
public:
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        FensterTest::TearDown();
    }

    void erwarte(const Felder& soll)
    {
        for (const auto& [name, text] : soll) {
            TextBox* box = form->steuerelement<TextBox>(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_EQ(box->text(), text) << name.toStdString();
        }
    }

    Felder alleFelder()
    {
        Felder f;
        for (const std::string& n : ErgebnisFeldnamen())
            f[QString::fromStdString(n)] = feld(QString::fromStdString(n))->text();
        return f;
    }
};

// Sprache und Maßsystem für einen Test; danach wieder Deutsch in mm und p.
struct Umgestellt {
    ~Umgestellt()
    {
        SpracheWechseln(Sprache::Deutsch);
        Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP);
    }
};

// Alles, was der Rahmen zeigt und einem Bildschirmleser sagt: Titel,
// Beschriftungen, Felder mit Namen, Meldezeilen; mit erklaerungen auch
// Kurzhilfen und Beschreibungen (die Erklärungen aus dem Glossar).
std::map<QString, QString> RahmenTexte(Rahmen& r, bool erklaerungen = true)
{
    std::map<QString, QString> t{{"Titel", r.titel()}};
    for (const auto& e : r.elemente())
        if (auto* b = dynamic_cast<const Beschriftung*>(e.get()))
            t[b->name()] = b->text() + (erklaerungen ? " | " + b->kurzhilfe() : QString());
    for (TextBox* box : r.findChildren<TextBox*>()) {
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(box);
        t[box->objectName()] = box->text() + " | " + z->text(QAccessible::Name);
        if (erklaerungen)
            t[box->objectName()] += " | " + z->text(QAccessible::Description) + " | " + box->toolTip();
    }
    return t;
}

// Deutsche Wörter, die in der englischen Oberfläche nicht stehen dürfen.
const QRegularExpression kDeutsch(QStringLiteral(
    "Spannweite|Fläche|Schwerpunkt|Neutralpunkt|Streckung|Flügel|Gewicht|Ergebnis|Ersatz|Profiltiefe|Auftrieb"
    "|Abwind|Stabilität|Grenze|Gesamt|HLW|Höhenleitwerk|FEHLER|Rechnung|Meldezeile|\\bbis\\b|\\bohne\\b|%\\d"));

// Ohne Leitwerk bleibt die Spalte HLW leer.
const Felder kFluegelAllein = {
    {"Text_F(1)", "20.00"},   {"Text_F(2)", ""},         {"Text_F(3)", "20.00"},
    {"Text_be(1)", "1000   "}, {"Text_be(2)", ""},        {"Text_te(1)", "200    "},
    {"Text_te(2)", ""},        {"Text_xe(1)", "0    "},   {"Text_xe(2)", ""},
    {"Text_la(1)", "5.00"},    {"Text_la(2)", ""},        {"Text_ca(1)", "4.25"},
    {"Text_ca(2)", ""},        {"Text_ca(3)", "4.25"},    {"Text_RNP(1)", "50    "},
    {"Text_RNP(2)", ""},       {"Text_RNP(3)", "50    "}, {"Text_RNPP(1)", "25.0 "},
    {"Text_RNPP(2)", ""},      {"Text_RNPP(3)", "25.0 "}, {"Text_R", "0"},
    {"Text_deda", "0.0"},      {"Text_RSP(1)", "42"},     {"Text_RSP(2)", "34"},
    {"Text_Stab(1)", "4"},     {"Text_Stab(2)", "8"},     {"Text_GzuF", "50"},
};

TEST_F(ErgebnisPanel, JedesWertfeldZeigtAnfangsNull)
{
    const Felder f = alleFelder();
    EXPECT_EQ(f.size(), 27u);
    for (const auto& [name, text] : f) {
        EXPECT_EQ(text, "0") << name.toStdString();
        EXPECT_TRUE(feld(name)->rechtsbuendig()) << name.toStdString();
    }
    EXPECT_EQ(feld("Text1")->text(), "");
    EXPECT_EQ(feld("Text2")->text(), "");
    EXPECT_EQ(feld("Text1")->hintergrund(), QColor(0, 255, 255));
    EXPECT_FALSE(feld("Text2")->hasFrame());
}

TEST_F(ErgebnisPanel, NurTragfluegel)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    erwarte(kFluegelAllein);
    EXPECT_EQ(feld("Text1")->text(), "  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      34 mm");
    // Die Streckung des Flügels ist 5: keine Warnung, sondern der Hinweis.
    EXPECT_EQ(feld("Text2")->text(), "    ohne Höhenleitwerk");
    EXPECT_TRUE(kasten("chkErsatz")->isEnabled());
    EXPECT_EQ(dialoge.piepser, 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(form->modell().RSP), 34.0);
}

TEST_F(ErgebnisPanel, TragfluegelMitLeitwerk)
{
    // Die Meldezeilen sind Textfelder: "vorher" getippt, sobald der Rahmen steht.
    eingabeMitZeichnung();
    rechnen();
    klick(feld("Text2"));
    tippe(feld("Text2"), "vorher");
    leitwerkBeispiel();
    rechnen();
    erwarte({{"Text_Stab(2)", "16"},
             {"Text_Stab(1)", "8"},
             {"Text_RSP(2)", "64"},
             {"Text_RSP(1)", "80"},
             {"Text_R", "789"},
             {"Text_deda", "0.6"},
             {"Text_ca(3)", "5.47"},
             {"Text_RNP(3)", "96    "},
             {"Text_RNPP(3)", "48.0 "},
             {"Text_GzuF", "38"},
             {"Text_F(2)", "5.00"},
             {"Text_F(3)", "45.00"}});
    EXPECT_EQ(feld("Text1")->text(), "  Schwerpunktlage (Stabilitätsmaß 10.0 % ) :      76 mm");
    EXPECT_EQ(feld("Text2")->text(), "vorher");
}

// Der Hinweis "ohne Höhenleitwerk" und die leere Spalte gelten der Rechnung
// ohne Leitwerk; mit Leitwerk gerechnet, sind beide wieder weg. Ein
// Flügel kleiner Streckung bekommt ohne Leitwerk die Warnung.
TEST_F(ErgebnisPanel, OhneLeitwerkUndDanachMitLeitwerk)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    ASSERT_EQ(feld("Text2")->text(), "    ohne Höhenleitwerk");
    leitwerkBeispiel();
    rechnen();
    EXPECT_EQ(feld("Text2")->text(), "");
    erwarte({{"Text_F(2)", "5.00"}, {"Text_RNPP(2)", "25.0 "}, {"Text_la(2)", "4.87"}});

    tippeUndVerlasse("Text_BH", "0");
    tippeUndVerlasse("Text_t(0)", "800");  // Streckung 2000 / 800 = 2.5
    rechnen();
    EXPECT_EQ(feld("Text2")->text(), "    Rechnung evtl. ungenau wegen zu kleiner Streckung");
    erwarte({{"Text_F(2)", ""}, {"Text_la(2)", ""}, {"Text_la(1)", "2.50"}});
}

// Ein Maß, das keines sein kann, meldet die Rechnung wie eine Fläche ohne
// Inhalt: Piepton, Meldung in Text1, die Ergebnisse bleiben stehen. Leer
// und "-" lesen sich weiter als 0, mit der Warnung.
TEST_F(ErgebnisPanel, StabilitaetsmassAusserhalbWirdAbgelehnt)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    const Felder vorher = alleFelder();
    for (const char* text : {"1000", "-1000", "1e5", "1E308"}) {
        SCOPED_TRACE(text);
        dialoge.piepser = 0;
        tippeUndVerlasse("Text_Stabopt", text);
        ASSERT_EQ(feld("Text_Stabopt")->text(), text);
        rechnen();
        EXPECT_EQ(dialoge.piepser, 1);
        EXPECT_EQ(feld("Text1")->text(), "  FEHLER : Stabilitätsmaß muss zwischen -1000 und 1000 % liegen ! ");
        EXPECT_EQ(alleFelder(), vorher);
        EXPECT_TRUE(rahmen("fra_Ergebnis")->isVisible());
        EXPECT_DOUBLE_EQ(static_cast<double>(m().RSP), 34.0);
    }
    for (const char* text : {"", "-", "999.9"}) {
        SCOPED_TRACE(text);
        tippeUndVerlasse("Text_Stabopt", text);
        rechnen();
        EXPECT_NE(feld("Text1")->text().indexOf(text[0] == '9' ? "Schwerpunktlage" : "instabil"), -1)
            << feld("Text1")->text().toStdString();
    }
}

TEST_F(ErgebnisPanel, DezimalzeichenDerLaendereinstellung)
{
    QLocale::setDefault(QLocale(QLocale::German));
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    erwarte({{"Text_F(1)", "20,00"}, {"Text_la(1)", "5,00"}, {"Text_RNPP(1)", "25,0 "},
             {"Text_deda", "0,0"}, {"Text_RSP(1)", "42"}});
    EXPECT_EQ(feld("Text1")->text(), "  Schwerpunktlage (Stabilitätsmaß 8,0 % ) :      34 mm");
    // Die Eingabefelder behalten ihr Format; gelesen wird weiter mit Punkt.
    EXPECT_EQ(feld("Text_Stabopt")->text(), "8");
}

TEST_F(ErgebnisPanel, FlaecheNullBeendetOhneDieFelderZuAendern)
{
    // Nach der Neueingabe sind alle Felder leer und jede Fläche 0.
    eingabeMitZeichnung();
    const Felder vorher = alleFelder();
    rechnen();
    EXPECT_EQ(alleFelder(), vorher);
    for (const auto& [name, text] : alleFelder())
        EXPECT_EQ(text, "") << name.toStdString();
    EXPECT_EQ(feld("Text1")->text(), "  FEHLER : Fläche ist Null ! ");
    EXPECT_GE(dialoge.piepser, 1);
    EXPECT_FALSE(kasten("chkErsatz")->isEnabled());
    EXPECT_TRUE(rahmen("fra_Ergebnis")->isVisible());
    EXPECT_EQ(form->modell().Fehler, 0);
}

TEST_F(ErgebnisPanel, LeitwerkOhneFlaecheLaesstDieVorigenWerteStehen)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    const Felder vorher = alleFelder();
    // Ein Rechteck mit Spannweite, ohne Tiefe.
    formWaehlen("HTrap", 0);
    tippeUndVerlasse("Text_BH", "300");
    rechnen();
    EXPECT_EQ(alleFelder(), vorher);
    EXPECT_EQ(feld("Text1")->text(), "  FEHLER : Fläche ist Null ! ");
}

TEST_F(ErgebnisPanel, InstabilWirdGemeldetUndWeitergerechnet)
{
    eingabeMitZeichnung();
    for (const char* text : {"0", "", "-5"}) {
        dialoge.piepser = 0;
        fluegelBeispiel();
        tippeUndVerlasse("Text_Stabopt", text);
        rechnen();
        EXPECT_GE(dialoge.piepser, 1) << text;
        EXPECT_EQ(feld("Text1")->text(), "  Wahrscheinlich ist der Flieger instabil ! ") << text;
        EXPECT_EQ(feld("Text_F(1)")->text(), "20.00") << text;
        EXPECT_TRUE(kasten("chkErsatz")->isEnabled()) << text;
    }
}

// Eine Eingabe nach der Rechnung rechnet nicht neu und löscht nichts: die
// Ergebnisse und Meldezeilen bleiben, bis wieder gerechnet wird.
TEST_F(ErgebnisPanel, FeldbearbeitungLaesstDieErgebnisseStehen)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    rechnen();
    Felder vorher = alleFelder();
    vorher["Text1"] = feld("Text1")->text();
    vorher["Text2"] = feld("Text2")->text();
    ASSERT_NE(vorher["Text_RSP(1)"], "");
    const Modell davor = m();
    for (const char* name : {"Text_B", "Text_s(1)", "Text_x(2)", "Text_t(0)", "Text_BH", "Text_sH(1)",
                             "Text_xH(1)", "Text_tH(2)", "Text_lR", "Text_Dmax", "Text_NA", "Text_RH",
                             "Text_Gew", "Text_Stabopt"}) {
        SCOPED_TRACE(name);
        tippeUndVerlasse(name, "99");
        Felder jetzt = alleFelder();
        jetzt["Text1"] = feld("Text1")->text();
        jetzt["Text2"] = feld("Text2")->text();
        EXPECT_EQ(jetzt, vorher);
        EXPECT_TRUE(rahmen("fra_Ergebnis")->isVisible());
    }
    EXPECT_EQ(static_cast<double>(m().RSP), static_cast<double>(davor.RSP));
    EXPECT_EQ(m().TF.te, davor.TF.te);
    EXPECT_EQ(m().GzuF, davor.GzuF);
}

TEST_F(ErgebnisPanel, ErgebnisseLoeschenLeertDieFelderUndDieRechenwerte)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    const QString text1 = feld("Text1")->text(), text2 = feld("Text2")->text();
    form->ErgebnisseLoeschen();
    for (const auto& [name, text] : alleFelder())
        EXPECT_EQ(text, "") << name.toStdString();
    const Modell& m = form->modell();
    EXPECT_EQ(m.TF.F, 0);
    EXPECT_EQ(m.TF.te, 0);
    EXPECT_EQ(m.TF.xN, 0);
    EXPECT_EQ(m.GzuF, 0);
    EXPECT_EQ(m.TF.B, 1000) << "Eingaben bleiben";
    EXPECT_DOUBLE_EQ(static_cast<double>(m.RSP), 34.0) << "RSP bleibt";
    EXPECT_EQ(feld("Text1")->text(), text1);
    EXPECT_EQ(feld("Text2")->text(), text2);
    EXPECT_TRUE(kasten("chkErsatz")->isEnabled());
    EXPECT_TRUE(rahmen("fra_Ergebnis")->isVisible());
}

// Das Raster ist frei gewählt: alles liegt im Rahmen unter dem Titel, nichts
// überdeckt sich, die Zeilen stehen in der Reihenfolge der Tabelle.
TEST_F(ErgebnisPanel, RasterLiegtImRahmenOhneUeberdeckung)
{
    Rahmen* r = rahmen("fra_Ergebnis");
    std::vector<std::pair<QString, QRect>> teile;
    for (const auto& e : r->elemente())
        if (e->name() != "Figur1")
            teile.emplace_back(e->name(), e->bereich());
    for (QWidget* w : r->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        teile.emplace_back(w->objectName(), w->geometry());
    const int titel = QFontMetrics(r->titelschrift()).height();
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const auto& [name, rect] = teile[i];
        EXPECT_TRUE(r->rect().contains(rect)) << name.toStdString() << " " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        EXPECT_GE(rect.top(), titel) << name.toStdString();
        for (std::size_t j = i + 1; j < teile.size(); ++j)
            EXPECT_FALSE(rect.intersects(teile[j].second))
                << name.toStdString() << " / " << teile[j].first.toStdString();
    }
    auto oben = [&](const char* n) { return feld(n)->y(); };
    EXPECT_LT(oben("Text_F(1)"), oben("Text_be(1)"));
    EXPECT_LT(oben("Text_ca(1)"), oben("Text_RNP(1)"));
    EXPECT_LT(oben("Text_RNP(1)"), oben("Text_RNPP(1)"));
    EXPECT_LT(oben("Text_R"), oben("Text_deda"));
    EXPECT_EQ(oben("Text_RSP(1)"), oben("Text_RSP(2)"));
    EXPECT_EQ(feld("Text_Stab(2)")->x(), feld("Text_RSP(2)")->x());
    EXPECT_EQ(feld("Text_Stab(1)")->x(), feld("Text_RSP(1)")->x());
    EXPECT_LT(oben("Text_GzuF"), feld("Text1")->y());
    EXPECT_LT(feld("Text1")->y(), feld("Text2")->y());
    // Die Spalten: Tragflügel, HLW, Gesamt von links nach rechts.
    EXPECT_LT(feld("Text_F(1)")->x(), feld("Text_F(2)")->x());
    EXPECT_LT(feld("Text_F(2)")->x(), feld("Text_F(3)")->x());
    EXPECT_EQ(feld("Text_R")->x(), feld("Text_F(3)")->x());
    // Figur1 umrahmt beide Meldezeilen.
    const QRect figur = r->element("Figur1")->bereich();
    EXPECT_TRUE(figur.adjusted(5, 5, -5, -5).contains(feld("Text1")->geometry()));
    EXPECT_TRUE(figur.adjusted(5, 5, -5, -5).contains(feld("Text2")->geometry()));
}

// Eine Beschriftung, unter der eine Zeile ohne eigene steht, reicht über
// beide Zeilen ("Neutralpunktlage" für mm und %); jede andere nur über ihre
// eigene. Geprüft an dem, was der Rahmen malt: die Fläche der Beschriftung
// neben den Feldern und ihre Farbe im Bild.
TEST_F(ErgebnisPanel, BeschriftungUeberZweiZeilenNurOhneBeschriftungDarunter)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    struct Fall {
        const char* bezeichnung;
        const char* erstesFeld;   // in der Zeile der Beschriftung
        const char* letztesFeld;  // in der untersten Zeile, die sie abdeckt
    };
    const Fall faelle[] = {
        {"Bezeichnung7", "Text_RNP(1)", "Text_RNPP(1)"},
        {"Bez_F", "Text_F(1)", "Text_F(1)"},
        {"Bez_Caal", "Text_ca(1)", "Text_ca(1)"},     // darunter "Neutralpunktlage"
        {"Bez_RH(1)", "Text_R", "Text_R"},             // unter der Zeile ohne Beschriftung
        {"Bez_XS(3)", "Text_RSP(2)", "Text_RSP(2)"},   // unter dem Raster, darunter das Stabilitätsmaß
        {"Bez_GzuF", "Text_GzuF", "Text_GzuF"},        // die letzte Zeile
    };
    Rahmen* r = rahmen("fra_Ergebnis");
    ASSERT_TRUE(r->isVisible());
    const QImage bild = r->grab().toImage();
    ASSERT_EQ(bild.size(), r->size());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bezeichnung);
        const Beschriftung* b = r->element<Beschriftung>(QString::fromLatin1(f.bezeichnung));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->hintergrund());
        const QRect flaeche = b->bereich();
        const QRect oben = feld(f.erstesFeld)->geometry();
        const QRect unten = feld(f.letztesFeld)->geometry();
        EXPECT_NEAR(flaeche.top(), oben.top(), 1);
        EXPECT_NEAR(flaeche.bottom(), unten.bottom(), 1);
        // Am rechten Rand der Beschriftung, wo kein Text steht: ihre Farbe auf
        // Höhe der untersten abgedeckten Zeile, knapp darunter nicht mehr.
        const int x = flaeche.right() - 4;
        EXPECT_EQ(bild.pixelColor(x, unten.center().y()), *b->hintergrund());
        EXPECT_NE(bild.pixelColor(x, flaeche.bottom() + 2), *b->hintergrund());
    }
}

// Eine Umstellung der Sprache, während Ergebnisse stehen, schreibt den
// Rahmen sofort neu: Beschriftungen, Werte, Meldungen, Namen für
// Bildschirmleser. Ohne Piepton und ohne neue Rechnung; zurück auf Deutsch
// steht alles wieder wie vorher, Byte für Byte.
TEST_F(ErgebnisPanel, SprachwechselSchreibtDenRahmenNeu)
{
    Umgestellt zurueck;
    Rahmen* r = rahmen("fra_Ergebnis");
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;
        const char* text1;  // auf Englisch
        const char* text2;
    };
    const Fall faelle[] = {
        {"Flügel allein", [this] { fluegelBeispiel(); },
         "  CG position (static margin 8.0 %):      34 mm", "    without horizontal stabilizer"},
        {"mit Leitwerk, Streckung klein",
         [this] {
             leitwerkBeispiel();
             tippeUndVerlasse("Text_t(0)", "800");
         },
         "  CG position (static margin 10.0 %):      120 mm", "    Result may be inaccurate: aspect ratio too small"},
        {"instabil", [this] {
             fluegelBeispiel();
             tippeUndVerlasse("Text_Stabopt", "0");
         },
         // Das Leitwerk steht noch: Text2 behält die Warnung der vorigen Rechnung.
         "  The model is probably unstable! ", "    Result may be inaccurate: aspect ratio too small"},
        {"Stabilitätsmaß außerhalb", [this] { tippeUndVerlasse("Text_Stabopt", "5000"); },
         "  ERROR: the static margin must lie between -1000 and 1000 %! ",
         "    Result may be inaccurate: aspect ratio too small"},
    };
    eingabeMitZeichnung();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.vorbereiten();
        rechnen();
        const auto deutsch = RahmenTexte(*r);
        const Modell vorher = m();
        const int piepser = dialoge.piepser;

        SpracheWechseln(Sprache::Englisch);
        // Die Erklärungen kommen aus dem Glossar; hier zählt, was der Rahmen selbst schreibt.
        const auto englisch = RahmenTexte(*r, false);
        EXPECT_EQ(feld("Text1")->text(), f.text1);
        EXPECT_EQ(feld("Text2")->text(), f.text2);
        EXPECT_EQ(r->titel(), "Results");
        for (const auto& [name, text] : englisch)
            EXPECT_FALSE(text.contains(kDeutsch)) << name.toStdString() << ": " << text.toStdString();
        // Die Zahlen bleiben, wie sie waren.
        for (const auto& [name, text] : englisch)
            if (name.startsWith("Text_")) {
                EXPECT_EQ(text.section(" | ", 0, 0), deutsch.at(name).section(" | ", 0, 0)) << name.toStdString();
            }
        EXPECT_EQ(dialoge.piepser, piepser);
        EXPECT_EQ(static_cast<double>(m().RSP), static_cast<double>(vorher.RSP));

        SpracheWechseln(Sprache::Deutsch);
        EXPECT_EQ(RahmenTexte(*r), deutsch);
    }
}

// Englische Beschriftungen passen in ihre Felder wie die deutschen: eine
// Zeile, nicht abgeschnitten.
TEST_F(ErgebnisPanel, BeschriftungenPassenInJederSprache)
{
    Umgestellt zurueck;
    Rahmen* r = rahmen("fra_Ergebnis");
    for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch})
        for (Masssystem system : {Masssystem::MmP, Masssystem::MmG, Masssystem::InOz}) {
            SpracheWechseln(sprache);
            Anzeigewahl::instanz().setzeMasssystem(system);
            for (const auto& e : r->elemente()) {
                auto* b = dynamic_cast<const Beschriftung*>(e.get());
                if (!b || b->text().isEmpty())
                    continue;
                const QRect innen = b->geometry().adjusted(b->rand() ? 3 : 1, 0, b->rand() ? -3 : -1, 0);
                const int breite = QFontMetrics(b->schrift()).horizontalAdvance(b->text());
                EXPECT_LE(breite, innen.width()) << b->name().toStdString() << " \"" << b->text().toStdString()
                                                 << "\" " << KuerzelDer(sprache).toStdString();
            }
        }
}

// Das Maßsystem wechseln, während Ergebnisse stehen: Felder, Einheiten und
// Schwerpunktzeile folgen sofort; was der Benutzer in ein Feld getippt hat,
// bleibt. Zurück in mm und p steht alles wie vorher.
TEST_F(ErgebnisPanel, MasssystemWechselSchreibtWerteUndEinheitenNeu)
{
    Umgestellt zurueck;
    Rahmen* r = rahmen("fra_Ergebnis");
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    klick(feld("Text2"));
    tippe(feld("Text2"), "selbst");
    const auto vorher = RahmenTexte(*r);

    Anzeigewahl::instanz().setzeMasssystem(Masssystem::InOz);
    // 1000 mm = 39.37 in, 200 mm = 7.87 in, 20 dm² = 310.00 in², 34 mm = 1.34 in,
    // 50 p/dm² = 50 / 28.349523125 · 9.290304 = 16.39 oz/ft².
    erwarte({{"Text_F(1)", "310.00"}, {"Text_be(1)", "39.37"}, {"Text_te(1)", "7.87"}, {"Text_xe(1)", "0.00"},
             {"Text_RNP(1)", "1.97"}, {"Text_RNPP(1)", "25.0 "}, {"Text_la(1)", "5.00"}, {"Text_R", "0.00"},
             {"Text_RSP(2)", "1.34"}, {"Text_RSP(1)", "1.65"}, {"Text_Stab(2)", "8"}, {"Text_GzuF", "16.4"},
             {"Text_be(2)", ""}});
    EXPECT_EQ(feld("Text1")->text(), "  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      1.34 in");
    EXPECT_EQ(feld("Text2")->text(), "selbst");
    EXPECT_EQ(bez("Einheit_F")->text(), "in²");
    EXPECT_EQ(bez("Einheit_be")->text(), "in");
    EXPECT_EQ(bez("Bezeichnung4")->text(), "oz/ft²");
    EXPECT_EQ(bez("Einheit_la")->text(), "--");
    EXPECT_EQ(bez("Einheit_RNPP")->text(), "%");
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(feld("Text_be(1)"));
    EXPECT_EQ(z->text(QAccessible::Name), "Ergebnis Ersatz-Spannweite, Tragflügel, in");

    Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmG);
    erwarte({{"Text_be(1)", "1000   "}, {"Text_GzuF", "50"}, {"Text_F(1)", "20.00"}});
    EXPECT_EQ(bez("Bezeichnung4")->text(), "g/dm²");
    EXPECT_EQ(bez("Einheit_be")->text(), "mm");

    Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP);
    EXPECT_EQ(RahmenTexte(*r), vorher);
    EXPECT_EQ(dialoge.piepser, 0);

    // Eine neue Rechnung in Zoll zeigt gleich in Zoll.
    Anzeigewahl::instanz().setzeMasssystem(Masssystem::InOz);
    rechnen();
    erwarte({{"Text_be(1)", "39.37"}});
}

// Nach ErgebnisseLoeschen bleiben die Felder leer, auch nach einem Wechsel;
// die Meldung einer abgebrochenen Rechnung folgt der Sprache.
TEST_F(ErgebnisPanel, NachDemLoeschenFolgtNurDieMeldung)
{
    Umgestellt zurueck;
    eingabeMitZeichnung();
    rechnen();
    ASSERT_EQ(feld("Text1")->text(), "  FEHLER : Fläche ist Null ! ");
    form->ErgebnisseLoeschen();
    SpracheWechseln(Sprache::Englisch);
    Anzeigewahl::instanz().setzeMasssystem(Masssystem::InOz);
    EXPECT_EQ(feld("Text1")->text(), "  ERROR: area is zero! ");
    for (const auto& [name, text] : alleFelder())
        EXPECT_EQ(text, "") << name.toStdString();
    SpracheWechseln(Sprache::Deutsch);
    EXPECT_EQ(feld("Text1")->text(), "  FEHLER : Fläche ist Null ! ");
}

}  // namespace

// F5 überall und die Eingabetaste im Feld des Stabilitätsmaßes rechnen wie
// "Weiter mit Berechnung", mit dem eben getippten Wert; ohne Geometrie
// geschieht nichts, und "OK" der Einführung bleibt, bis es gedrückt wird.
TEST_F(FensterTest, F5UndEingabeImStabilitaetsmassRechnen)
{
    QTest::keyClick(&f(), Qt::Key_F5);
    EXPECT_FALSE(sichtbar("fra_Ergebnis"));

    ASSERT_TRUE(laden(Beispieldatei("MUE28.GEO")));
    betrete("Text_t(0)");
    tippe(feld("Text_t(0)"), "210");
    QTest::keyClick(feld("Text_t(0)"), Qt::Key_F5);
    EXPECT_TRUE(sichtbar("fra_Ergebnis"));
    EXPECT_EQ(m().TF.tI, 210.0f) << "der eben getippte Wert zählt";
    EXPECT_TRUE(feld("Text1")->text().contains("Stabilitätsmaß 8.0 %")) << feld("Text1")->text().toStdString();

    ASSERT_TRUE(sichtbar("cmdAbout"));
    betrete("Text_Stabopt");
    tippe(feld("Text_Stabopt"), "12");
    QTest::keyClick(feld("Text_Stabopt"), Qt::Key_Return);
    EXPECT_TRUE(feld("Text1")->text().contains("Stabilitätsmaß 12.0 %")) << feld("Text1")->text().toStdString();
    EXPECT_TRUE(sichtbar("cmdAbout")) << "die Eingabetaste gehört hier der Rechnung";
    EXPECT_EQ(dialoge.piepser, 0);
}
