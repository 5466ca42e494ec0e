// Hauptfenster: Start, Entwurfszustand, Menü, Anzeigegruppen und die
// Übergänge zwischen den Anzeigezuständen.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fenster.h"

using namespace werkzeug;

namespace {

const QString kEinfuehrung = QString::fromUtf8(
    "\n"
    "Das Programm ermittelt Neutralpunkt- und Schwerpunktlage für mehrfach-trapezförmige Tragflügel-\n"
    "und Höhenleitwerksgeometrien. Die Ein- und Ausgabe kann anhand einer Übersichtsgrafik\n"
    "kontrolliert werden. Dargestellt werden kann auch die Kontur der Rechteck-Ersatzgeometrien,\n"
    "welche für die Berechnung verwendet werden.\n"
    "\n"
    "Die Umschaltung der Anzeige erfolgt durch Checkboxen. Der jeweils aktuelle Bildschirminhalt\n"
    "kann ausgedruckt werden. Die eingegebenen Geometriedaten lassen sich editieren und speichern.\n"
    "\n"
    "Um das Programm kennenzulernen, laden Sie bitte eine der Beispiel-Geometriedateien\n"
    "(Endung .GEO)\n");

TEST_F(FensterTest, StartZeigtNurDieEinfuehrung)
{
    EXPECT_EQ(form->windowTitle(), "Schwerpunktsermittlung von Flugmodellen");
    EXPECT_EQ(sichtbare(), (std::set<QString>{"lblAbout", "cmdAbout"}));
    EXPECT_EQ(bez("lblAbout")->text(), kEinfuehrung);
    EXPECT_EQ(form->modell().Pi, 3.14159274f);
    EXPECT_EQ(form->modell().GeoVorhanden, 0);
}

TEST_F(FensterTest, FensterBehaeltSeinEntwurfsmass)
{
    EXPECT_EQ(grund()->size(), QSize(951, 658));
    EXPECT_EQ(grund()->geometry().top(), form->menuBar()->height());
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "feste Größe";
    EXPECT_EQ(form->size(), QSize(951, 658 + form->menuBar()->height()));
}

TEST(HauptFormStart, FensterMittigUndPfeilzeiger)
{
    TestDialoge dialoge;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    HauptForm form(&dialoge);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(form.x(), (schirm.width() - form.width()) / 2.0, 1);
    EXPECT_NEAR(form.y(), (schirm.height() - form.height()) / 2.0, 1);
}

TEST_F(FensterTest, EinfuehrungMittigDieSchaltflaecheReitetAufDerUnterkante)
{
    // Aus dem Außenmaß (Fensterfläche 14265 x 9870 und die Menüleiste),
    // gemessen in der Fensterfläche: links 2715, oben um die halbe
    // Menüleiste tiefer als deren Mitte 3247.5.
    const double menue = Einheiten(form->menuBar()->height());
    ASSERT_GT(menue, 0);
    const Beschriftung* lbl = bez("lblAbout");
    EXPECT_EQ(lbl->geometry(), PxRechteck(2715, (9870 + menue) / 2 - 3375 / 2.0, 8835, 3375));
    EXPECT_EQ(lbl->geometry(), PxRechteck(2715, 3247.5 + menue / 2, 8835, 3375));
    const QPushButton* ok = knopf("cmdAbout");
    EXPECT_EQ(ok->size(), PxRechteck(0, 0, 972, 432).size());
    EXPECT_NEAR(ok->geometry().center().x(), lbl->geometry().center().x(), 1);
    EXPECT_NEAR(ok->y() + ok->height() / 2.0, lbl->geometry().bottom() + 1, 1);
    EXPECT_EQ(ok->font().family(), QFont::substitute("Verdana"));
}

TEST_F(FensterTest, MenueleisteMitAllenBeschriftungen)
{
    struct Eintrag {
        QString menue;
        std::vector<QString> punkte;
    };
    const std::vector<Eintrag> erwartet = {
        {" &Datei     ",
         {"Geometrie &laden", "&Zuletzt geöffnet", "Geometrie &speichern", "Speichern &unter …", "&Drucken",
          "Da&tenblatt drucken ...", "&Beenden"}},
        {"&Bearbeiten", {"&Rückgängig", "&Wiederholen", "", "Geometrie-&Neueingabe", "Bilds&chirm löschen", "",
                         "Neutralpunkt mit Wirbel&gitter prüfen ...", "Schwerpunkt wiegen und &trimmen ...",
                         "&Kenngrößen …"}},
        {"&Ansicht", {"&Einheiten", "&Größe"}},
        {"&Hilfe  ", {"&Anleitung", "In&fo...        ", "", "&Sprache"}},
    };
    const QList<QAction*> menues = form->menuBar()->actions();
    ASSERT_EQ(menues.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(menues[i]->text(), erwartet[i].menue);
        const QList<QAction*> punkte = menues[i]->menu()->actions();
        ASSERT_EQ(punkte.size(), static_cast<qsizetype>(erwartet[i].punkte.size()));
        for (qsizetype j = 0; j < punkte.size(); ++j)
            EXPECT_EQ(punkte[j]->text(), erwartet[i].punkte[j]);
    }
    EXPECT_EQ(befehl("MCls")->text(), "Bilds&chirm löschen");
    // Eine Zugriffstaste, die zweimal im selben Menü steht, führt nichts
    // mehr aus, sie wählt nur den ersten Punkt.
    for (const QAction* m : menues) {
        SCOPED_TRACE(m->text().toStdString());
        QSet<QChar> tasten;
        for (const QAction* p : m->menu()->actions()) {
            const qsizetype stelle = p->text().indexOf('&');
            if (stelle < 0)
                continue;
            const QChar taste = p->text().at(stelle + 1).toLower();
            EXPECT_FALSE(tasten.contains(taste)) << p->text().toStdString();
            tasten.insert(taste);
        }
    }
    ASSERT_NE(menue("DateiTeil"), nullptr);
    EXPECT_EQ(menue("DateiTeil")->title(), " &Datei     ");
}

// Lage und Größe im Entwurf, Layout-Einheiten im Fenster bzw. im Rahmen.
struct Entwurf {
    const char* name;
    double links, oben, breite, hoehe;
};

TEST_F(FensterTest, SteuerelementeStehenAnIhrerEntwurfsstelle)
{
    const Entwurf tabelle[] = {
        {"SHP_Modell", 240, 120, 2112, 432},     {"Text_Modell", 360, 180, 1512, 312},
        {"Bez_Gewicht", 2520, 180, 1272, 312},   {"Text_Gew", 3780, 180, 792, 312},
        {"Bez_Ergebnis", 4920, 120, 5532, 432},  {"ChkGrafik", 8520, 180, 1812, 312},
        {"Bef_Berechnung", 240, 7320, 2232, 312}, {"fra_TF", 240, 660, 4452, 2352},
        {"fra_HLW", 240, 3060, 4452, 2112},      {"fra_Rumpf", 240, 5220, 4452, 2052},
        {"picGrafik", 4920, 540, 5532, 7092},    {"fra_Ergebnis", 4920, 540, 5532, 7092},
        // im Rumpfrahmen
        {"Bezeichnung3", 120, 300, 2772, 312},   {"Text_lR", 2880, 300, 732, 312},
        {"Bezeichnung2", 120, 600, 2772, 312},   {"Text_Dmax", 2880, 600, 732, 312},
        {"Bezeichnung1", 120, 900, 2772, 312},   {"Text_NA", 2880, 900, 732, 312},
        {"Bez_RH(0)", 120, 1200, 2772, 312},     {"Text_RH", 2880, 1200, 732, 312},
        {"Bez_Stab", 120, 1620, 2772, 312},      {"Text_Stabopt", 2880, 1620, 732, 312},
        // im Bildfeld
        {"Bez_OrigKontur", 3180, 6180, 1332, 252}, {"chkErsatz", 2940, 6360, 1692, 312},
        {"ChkGesAns", 2940, 6720, 1692, 252},     {"chkKenngroessen", 2940, 5820, 1692, 312},
    };
    for (const Entwurf& e : tabelle) {
        const QRect soll = PxRechteck(e.links, e.oben, e.breite, e.hoehe);
        if (Element* el = form->element(e.name)) {
            EXPECT_EQ(el->bereich(), soll) << e.name;
        } else {
            QWidget* w = form->steuerelement(e.name);
            ASSERT_NE(w, nullptr) << e.name;
            EXPECT_EQ(w->geometry(), soll) << e.name;
        }
    }
}

TEST_F(FensterTest, EntwurfszustandTexteFarbenSchalter)
{
    EXPECT_EQ(feld("Text_Modell")->text(), "MÜ 28");
    EXPECT_EQ(feld("Text_Modell")->font().pixelSize(), 16);
    EXPECT_FALSE(feld("Text_Modell")->hasFrame());
    EXPECT_EQ(feld("Text_Modell")->hintergrund(), QColor(254, 255, 255));
    EXPECT_EQ(feld("Text_Modell")->textfarbe(), QColor(0, 0, 255));
    EXPECT_EQ(feld("Text_Gew")->text(), "0");
    EXPECT_TRUE(feld("Text_Gew")->rechtsbuendig());
    for (TextBox* t : {feld("Text_lR"), feld("Text_Dmax"), feld("Text_NA"), feld("Text_RH")}) {
        EXPECT_EQ(t->text(), "0");
        EXPECT_TRUE(t->rechtsbuendig());
    }
    EXPECT_EQ(feld("Text_Stabopt")->text(), "8");
    EXPECT_EQ(bez("Bez_Stab")->text(), " Stabilitätsmaß (% tE)");
    EXPECT_EQ(bez("Bez_RH(0)")->text(), " Abstand VK TF / VK HLW");
    EXPECT_EQ(bez("Bez_Gewicht")->text(), " Gewicht (p)");
    EXPECT_EQ(bez("Bez_Gewicht")->hintergrund(), QColor(0, 0, 255));
    EXPECT_EQ(bez("Bez_Ergebnis")->text(), "   Ergebnisse");
    EXPECT_EQ(rahmen("fra_TF")->titel(), "Tragflügel (Werte in mm)");
    EXPECT_EQ(rahmen("fra_HLW")->titel(), "Höhenleitwerk (Werte in mm)");
    EXPECT_EQ(rahmen("fra_Rumpf")->titel(), "Rumpf (Werte in mm)");
    EXPECT_EQ(rahmen("fra_TF")->hintergrund(), QColor(128, 255, 128));
    EXPECT_EQ(rahmen("fra_Ergebnis")->hintergrund(), QColor(192, 255, 255));
    EXPECT_TRUE(rahmen("fra_Ergebnis")->titelschrift().underline());

    EXPECT_EQ(kasten("ChkGrafik")->wert(), 0);
    EXPECT_EQ(kasten("ChkGesAns")->wert(), 0);
    EXPECT_EQ(kasten("chkErsatz")->wert(), 2);
    EXPECT_FALSE(kasten("chkErsatz")->isEnabled());
    EXPECT_TRUE(kasten("chkErsatz")->isVisibleTo(bildfeld()));
    EXPECT_EQ(kasten("chkKenngroessen")->wert(), 0);
    EXPECT_FALSE(kasten("chkKenngroessen")->isEnabled());
    EXPECT_TRUE(kasten("chkKenngroessen")->isVisibleTo(bildfeld()));
    EXPECT_TRUE(bildfeld()->legendeOriginalSichtbar());
    EXPECT_FALSE(bildfeld()->legendeErsatzSichtbar());
}

// Die ersetzten Schriften lassen jede Beschriftung in ihr Feld passen.
TEST_F(FensterTest, JedeBeschriftungPasstInIhrFeld)
{
    for (const char* name :
         {"Bef_Berechnung", "ChkGrafik", "chkErsatz", "chkKenngroessen", "ChkGesAns", "Bez_OrigKontur"}) {
        QWidget* w = form->steuerelement(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_LE(w->sizeHint().width(), w->width()) << name;
    }
    EXPECT_LE(knopf("cmdAbout")->sizeHint().width(), knopf("cmdAbout")->width() + 20);
    for (Malgrund* m : form->findChildren<Malgrund*>()) {
        for (const auto& e : m->elemente()) {
            auto* b = dynamic_cast<Beschriftung*>(e.get());
            if (!b)
                continue;
            const QFontMetrics fm(b->schrift());
            const int innen = b->width() - (b->rand() ? 6 : 2);
            for (const QString& zeile : b->text().split('\n'))
                EXPECT_LE(fm.horizontalAdvance(zeile), innen) << b->name().toStdString();
        }
    }
    const QFontMetrics fm(bez("lblAbout")->schrift());
    EXPECT_LE(fm.lineSpacing() * bez("lblAbout")->text().count('\n'), bez("lblAbout")->height());
}

// --- Anzeigegruppen ---------------------------------------------------------------

TEST_F(FensterTest, BereicheZeigenZeigtGenauDieGruppenDerMaske)
{
    const std::vector<std::pair<int, std::set<QString>>> gruppen = {
        {32, {"Text_Modell", "SHP_Modell", "Bez_Gewicht", "Text_Gew"}},
        {16, {"fra_TF"}},
        {8, {"fra_HLW"}},
        {4, {"fra_Rumpf"}},
        {2, {"Bez_Ergebnis"}},
        {1, {"ChkGrafik"}},
    };
    for (int maske = 0; maske <= 63; ++maske) {
        form->BildschirmLoeschen();
        form->BereicheZeigen(static_cast<std::int16_t>(maske));
        std::set<QString> soll;
        for (const auto& [wert, namen] : gruppen)
            if (maske & wert)
                soll.insert(namen.begin(), namen.end());
        EXPECT_EQ(sichtbare(), soll) << "Maske " << maske;
    }
}

TEST_F(FensterTest, BereicheZeigenVerbirgtNie)
{
    eingabeMitZeichnung();
    const std::set<QString> vorher = sichtbare();
    form->BereicheZeigen(0);
    EXPECT_EQ(sichtbare(), vorher);
    form->BereicheZeigen(63);
    EXPECT_EQ(sichtbare(), vorher);
    form->BereicheZeigen(1);
    EXPECT_EQ(sichtbare(), vorher);
}

TEST_F(FensterTest, RahmenZeigtSeinenInhaltWieDessenSichtbarkeitSteht)
{
    TextBox* lR = feld("Text_lR");
    lR->hide();
    form->BereicheZeigen(4);
    EXPECT_TRUE(rahmen("fra_Rumpf")->isVisible());
    EXPECT_FALSE(lR->isVisible());
    EXPECT_TRUE(feld("Text_Dmax")->isVisible());
}

// --- Übergänge zwischen den Anzeigezuständen ---------------------------------------

const std::set<QString> kEinfuehrungSichtbar = {"lblAbout", "cmdAbout"};
const std::set<QString> kEingabeMitZeichnung = mit(kEingabeGruppen, {"picGrafik"});
const std::set<QString> kEingabeMitErgebnis = mit(kEingabeGruppen, {"fra_Ergebnis"});
const std::set<QString> kZeichnungUeberErgebnis = mit(kEingabeGruppen, {"fra_Ergebnis", "picGrafik"});

struct Uebergang {
    const char* name;
    std::function<void(FensterTest&)> vorher;
    std::function<void(FensterTest&)> befehl;
    std::set<QString> danach;
};

void PrintTo(const Uebergang& u, std::ostream* os)
{
    *os << u.name;
}

class Anzeigezustand : public FensterTest, public testing::WithParamInterface<Uebergang> {};

TEST_P(Anzeigezustand, Uebergang)
{
    const Uebergang& u = GetParam();
    if (u.vorher)
        u.vorher(*this);
    u.befehl(*this);
    QApplication::processEvents();
    EXPECT_EQ(sichtbare(), u.danach);
}

void MitErgebnis(FensterTest& t)
{
    t.eingabeMitZeichnung();
    t.fluegelBeispiel();
    t.rechnen();
}

// Eingabe mit Zeichnung, aber ohne Geometrie: gelöscht, dann die Gruppen
// wieder gezeigt und die Zeichnung angehakt. "Weiter mit Berechnung" zeigt
// nur ein Laden oder eine Neueingabe.
void EingabeOhneGeometrie(FensterTest& t)
{
    t.eingabeMitZeichnung();
    t.bildschirmLoeschen();
    t.f().BereicheZeigen(63);
    t.klickLinks(t.kasten("ChkGrafik"));
    t.klickLinks(t.kasten("ChkGrafik"));
}

std::set<QString> OhneBerechnungsknopf(std::set<QString> s)
{
    s.erase("Bef_Berechnung");
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    HauptForm, Anzeigezustand,
    testing::Values(
        Uebergang{"OkKlick", nullptr, [](auto& t) { t.ok(); }, {"lblAbout"}},
        Uebergang{"Eingabetaste", nullptr,
                  [](auto& t) { QTest::keyClick(&t.f(), Qt::Key_Return); }, {"lblAbout"}},
        Uebergang{"EingabetasteZiffernblock", nullptr,
                  [](auto& t) { QTest::keyClick(&t.f(), Qt::Key_Enter, Qt::KeypadModifier); },
                  {"lblAbout"}},
        Uebergang{"Escape", nullptr, [](auto& t) { QTest::keyClick(&t.f(), Qt::Key_Escape); },
                  {"lblAbout"}},
        // Eingabe aus einem Textfeld heraus drückt ebenfalls "OK".
        Uebergang{"EingabetasteImTextfeld",
                  [](auto& t) {
                      t.f().BereicheZeigen(32);
                      t.feld("Text_Gew")->setFocus();
                  },
                  [](auto& t) { QTest::keyClick(t.feld("Text_Gew"), Qt::Key_Return); },
                  {"lblAbout", "Text_Modell", "SHP_Modell", "Bez_Gewicht", "Text_Gew"}},
        Uebergang{"EscapeImTextfeld",
                  [](auto& t) {
                      t.f().BereicheZeigen(4);
                      t.feld("Text_Stabopt")->setFocus();
                  },
                  [](auto& t) { QTest::keyClick(t.feld("Text_Stabopt"), Qt::Key_Escape); },
                  {"lblAbout", "fra_Rumpf"}},
        Uebergang{"LoeschenInDerEinfuehrung", nullptr, [](auto& t) { t.befehl("MCls")->trigger(); }, {}},
        Uebergang{"LoeschenNachOk", [](auto& t) { t.ok(); },
                  [](auto& t) { t.befehl("MCls")->trigger(); }, {}},
        Uebergang{"LoeschenBeiZeichnung", [](auto& t) { t.eingabeMitZeichnung(); },
                  [](auto& t) { t.befehl("MCls")->trigger(); }, {}},
        Uebergang{"LoeschenBeiErgebnis", MitErgebnis, [](auto& t) { t.befehl("MCls")->trigger(); }, {}},
        Uebergang{"Berechnung", [](auto& t) { t.eingabeMitZeichnung(); t.fluegelBeispiel(); },
                  [](auto& t) { t.rechnen(); }, kEingabeMitErgebnis},
        Uebergang{"GrafikAnhakenNachErgebnis", MitErgebnis,
                  [](auto& t) { t.klickLinks(t.kasten("ChkGrafik")); }, kZeichnungUeberErgebnis},
        Uebergang{"GrafikAbhakenUeberErgebnis",
                  [](auto& t) {
                      MitErgebnis(t);
                      t.klickLinks(t.kasten("ChkGrafik"));
                  },
                  [](auto& t) { t.klickLinks(t.kasten("ChkGrafik")); }, kEingabeMitErgebnis},
        Uebergang{"GrafikAbhakenBeiZeichnung", [](auto& t) { t.eingabeMitZeichnung(); },
                  [](auto& t) { t.klickLinks(t.kasten("ChkGrafik")); }, kEingabeGruppen},
        Uebergang{"InfoInDerEinfuehrung", nullptr, [](auto& t) { t.befehl("MInfo")->trigger(); },
                  kEinfuehrungSichtbar},
        Uebergang{"InfoMitGeometrie", MitErgebnis, [](auto& t) { t.befehl("MInfo")->trigger(); },
                  kEinfuehrungSichtbar},
        Uebergang{"OkNachInfoMitGeometrie",
                  [](auto& t) {
                      MitErgebnis(t);
                      t.befehl("MInfo")->trigger();
                  },
                  [](auto& t) { t.ok(); }, {"lblAbout"}},
        // Ohne Geometrie verbirgt "In&fo..." nichts: die Eingabe bleibt.
        Uebergang{"InfoNachLoeschenUndEingabe", EingabeOhneGeometrie,
                  [](auto& t) { t.befehl("MInfo")->trigger(); },
                  OhneBerechnungsknopf(mit(kEingabeMitZeichnung, {"lblAbout", "cmdAbout"}))}),
    [](const testing::TestParamInfo<Uebergang>& info) { return std::string(info.param.name); });

TEST_F(FensterTest, LoeschenSetztGeoVorhandenZurueckUndLaesstDieSchalterStehen)
{
    eingabeMitZeichnung();
    klickLinks(kasten("ChkGesAns"));
    tippeUndVerlasse("Text_Gew", "1234");
    befehl("MCls")->trigger();
    EXPECT_EQ(form->modell().GeoVorhanden, 0);
    EXPECT_EQ(kasten("ChkGrafik")->wert(), 1);
    EXPECT_EQ(kasten("ChkGesAns")->wert(), 1);
    EXPECT_EQ(feld("Text_Gew")->text(), "1234");
    EXPECT_FALSE(bildfeld()->isVisible());
}

TEST_F(FensterTest, BerechnungHaktDieGrafikAbUndZeigtDenErgebnisrahmen)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    ASSERT_TRUE(bildfeld()->isVisible());
    rechnen();
    EXPECT_EQ(kasten("ChkGrafik")->wert(), 0);
    EXPECT_FALSE(bildfeld()->isVisible());
    EXPECT_TRUE(rahmen("fra_Ergebnis")->isVisible());
}

// picGrafik liegt über fra_Ergebnis, "OK" über allem, Beschriftungen unter
// den Rahmen.
TEST_F(FensterTest, StapelungDesEntwurfs)
{
    eingabeMitZeichnung();
    fluegelBeispiel();
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    ASSERT_TRUE(rahmen("fra_Ergebnis")->isVisible());
    Malgrund* grund = this->grund();
    const QPoint imBild = bildfeld()->geometry().topLeft() + QPoint(5, 5);
    EXPECT_EQ(grund->childAt(imBild), bildfeld());

    // Ohne Geometrie lässt "In&fo..." alles stehen, was zu sehen ist: die
    // Rahmen liegen über dem Infofeld.
    EingabeOhneGeometrie(*this);
    info();
    ASSERT_TRUE(bildfeld()->isVisible());
    ASSERT_TRUE(knopf("cmdAbout")->isVisible());
    EXPECT_EQ(grund->childAt(knopf("cmdAbout")->geometry().center()), knopf("cmdAbout"));

    // Der Leitwerksrahmen deckt einen Teil des Infofeldes.
    const QPoint ueberlappung(PxRechteck(3000, 3500, 0, 0).topLeft());
    ASSERT_TRUE(bez("lblAbout")->geometry().contains(ueberlappung));
    ASSERT_TRUE(rahmen("fra_HLW")->geometry().contains(ueberlappung));
    const QImage bild = grund->grab().toImage();
    EXPECT_EQ(bild.pixelColor(ueberlappung), QColor(128, 255, 128));
    rahmen("fra_HLW")->hide();
    EXPECT_EQ(grund->grab().toImage().pixelColor(ueberlappung), QColor(255, 255, 255));
}

TEST_F(FensterTest, MenueUeberDieTastatur)
{
    // Alt+H öffnet "&Hilfe  ", F wählt "In&fo...        ".
    QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
    QTest::qWait(20);
    ASSERT_TRUE(menue("HilfeTeil")->isVisible());
    QTest::keyClick(menue("HilfeTeil"), Qt::Key_F);
    QApplication::processEvents();
    EXPECT_TRUE(bez("lblAbout")->text().startsWith("\nSchwerpunktsberechnung von Flugmodellen\n"));
}

}  // namespace
