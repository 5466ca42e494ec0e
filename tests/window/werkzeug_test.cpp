// Werkzeugschicht: Fokusereignisse, Tastenfilter, Options- und
// Kontrollfelder, gemalte Elemente und Stapelung.
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "fenster.h"
#include "window/werkzeug.h"
#include "window/zahlenfeld.h"

using namespace werkzeug;

namespace {

// Ein kleines Fenster mit Menü, zwei Textfeldern und einer Schaltfläche.
class Probefenster : public testing::Test {
public:
    void SetUp() override
    {
        fenster = std::make_unique<QMainWindow>();
        menue = fenster->menuBar()->addMenu("&Menü");
        menue->addAction("Eintrag");
        auto* grund = new QWidget;
        fenster->setCentralWidget(grund);
        feld1 = new TextBox(grund);
        feld1->setObjectName("feld1");
        feld1->setGeometry(10, 10, 80, 20);
        feld2 = new TextBox(grund);
        feld2->setObjectName("feld2");
        feld2->setGeometry(10, 40, 80, 20);
        knopf = new Knopf("Knopf", grund);
        knopf->setGeometry(10, 70, 80, 24);
        fenster->resize(200, 150);
        for (TextBox* f : {feld1, feld2}) {
            const std::string n = f->objectName().toStdString();
            f->beiFokusVerlust([this, n] { ereignisse.push_back("verlust " + n); });
            f->beiFokusErhalt([this, n] { ereignisse.push_back("erhalt " + n); });
        }
        knopf->beiKlick([this] { ereignisse.push_back("klick"); });
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        feld1->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(feld1->hasFocus());
        ereignisse.clear();
    }

    void zurueckInsFenster()
    {
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        QApplication::processEvents();
    }

    std::unique_ptr<QMainWindow> fenster;
    QMenu* menue = nullptr;
    TextBox* feld1 = nullptr;
    TextBox* feld2 = nullptr;
    Knopf* knopf = nullptr;
    std::vector<std::string> ereignisse;
};

struct Wechsel {
    const char* name;
    std::function<void(Probefenster&, TextBox*, TextBox*, Knopf*)> tun;
    std::vector<std::string> erwartet;
};

void PrintTo(const Wechsel& w, std::ostream* os)
{
    *os << w.name;
}

class FokusWechsel : public Probefenster, public testing::WithParamInterface<Wechsel> {};

TEST_P(FokusWechsel, FokusVerlustNurBeimWechselImFenster)
{
    GetParam().tun(*this, feld1, feld2, knopf);
    QApplication::processEvents();
    EXPECT_EQ(ereignisse, GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Werkzeug, FokusWechsel,
    testing::Values(
        Wechsel{"Tabulator", [](auto&, TextBox* f1, auto*, auto*) { QTest::keyClick(f1, Qt::Key_Tab); },
                {"verlust feld1", "erhalt feld2"}},
        Wechsel{"RueckTabulator",
                [](auto&, TextBox*, TextBox* f2, auto*) {
                    f2->setFocus();
                    QTest::keyClick(f2, Qt::Key_Backtab, Qt::ShiftModifier);
                },
                {"verlust feld1", "erhalt feld2", "verlust feld2", "erhalt feld1"}},
        Wechsel{"MausklickInsAndereFeld",
                [](auto&, auto*, TextBox* f2, auto*) { QTest::mouseClick(f2, Qt::LeftButton); },
                {"verlust feld1", "erhalt feld2"}},
        // Der Verlust kommt vor dem Klick: der Wert ist übernommen, bevor
        // der Befehl läuft.
        Wechsel{"MausklickAufSchaltflaeche",
                [](auto&, auto*, auto*, Knopf* k) { QTest::mouseClick(k, Qt::LeftButton); },
                {"verlust feld1", "klick"}},
        Wechsel{"SetFocusImProgramm", [](auto&, auto*, TextBox* f2, auto*) { f2->setFocus(); },
                {"verlust feld1", "erhalt feld2"}},
        Wechsel{"SetTextLoestNichtsAus",
                [](auto&, TextBox* f1, TextBox* f2, auto*) {
                    f1->setText("12");
                    f2->setText("34");
                },
                {}},
        Wechsel{"MenueOeffnenUndSchliessen",
                [](Probefenster& p, TextBox* f1, auto*, auto*) {
                    QTest::keyClick(p.fenster.get(), Qt::Key_M, Qt::AltModifier);
                    QTest::qWait(20);
                    ASSERT_TRUE(p.menue->isVisible());
                    QTest::keyClick(p.menue, Qt::Key_Escape);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    QApplication::processEvents();
                    p.zurueckInsFenster();
                    EXPECT_TRUE(f1->hasFocus());
                },
                {}},
        Wechsel{"AltAllein",
                [](Probefenster& p, TextBox* f1, auto*, auto*) {
                    QTest::keyClick(f1, Qt::Key_Alt);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
                    p.zurueckInsFenster();
                },
                {}},
        Wechsel{"MeldungsfensterModal",
                [](Probefenster& p, TextBox* f1, auto*, auto*) {
                    QMessageBox box(QMessageBox::NoIcon, "Titel", "Text", QMessageBox::Ok,
                                    p.fenster.get());
                    box.setModal(true);
                    box.show();
                    box.activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
                    box.close();
                    p.zurueckInsFenster();
                    f1->setFocus();
                    QApplication::processEvents();
                },
                {}},
        Wechsel{"AnderesFensterAktiv",
                [](Probefenster& p, auto*, auto*, auto*) {
                    QWidget anderes;
                    auto* feld = new QLineEdit(&anderes);
                    anderes.show();
                    anderes.activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
                    feld->setFocus();
                    QApplication::processEvents();
                    anderes.close();
                    p.zurueckInsFenster();
                },
                {}}),
    [](const testing::TestParamInfo<Wechsel>& info) { return std::string(info.param.name); });

TEST_F(Probefenster, NachMenueUndDialogZaehltDerNaechsteWechselGenauEinmal)
{
    QTest::keyClick(fenster.get(), Qt::Key_M, Qt::AltModifier);
    QTest::qWait(20);
    QTest::keyClick(menue, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    zurueckInsFenster();
    QTest::keyClick(feld1, Qt::Key_Tab);
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"verlust feld1", "erhalt feld2"}));
}

TEST_F(Probefenster, TastenfilterVerwirftUndErsetztZeichen)
{
    std::vector<int> codes;
    feld1->beiTaste([&](std::int16_t& taste) {
        codes.push_back(taste);
        if (taste == 'x')
            taste = 0;
        else if (taste == 'a')
            taste = 'b';
    });
    feld1->setText("");
    QTest::keyClicks(feld1, "xay");
    EXPECT_EQ(feld1->text(), "by");
    EXPECT_EQ(codes, (std::vector<int>{'x', 'a', 'y'}));

    // Rückschritt kommt als Code 8 an und lässt sich ebenfalls verwerfen.
    codes.clear();
    feld1->beiTaste([&](std::int16_t& taste) {
        codes.push_back(taste);
        taste = 0;
    });
    QTest::keyClick(feld1, Qt::Key_Backspace);
    EXPECT_EQ(feld1->text(), "by");
    EXPECT_EQ(codes, (std::vector<int>{8}));

    // Eingabe und Escape gehören dem Fenster, nicht dem Filter.
    codes.clear();
    QTest::keyClick(feld1, Qt::Key_Return);
    QTest::keyClick(feld1, Qt::Key_Escape);
    EXPECT_TRUE(codes.empty());
}

// Ein Zahlenfeld wirkt vor dem Tastenfilter und auf jeden eingefügten
// Text: ein Komma kommt als Punkt an, was keine Zahl werden kann, wird
// abgewiesen. Was getippt ist, bleibt rückgängig zu machen und gilt als
// geändert.
TEST_F(Probefenster, ZahlenfeldFormtGetipptesUndEingefuegtes)
{
    std::vector<int> codes;
    int abgewiesen = 0;
    feld1->beiTaste([&](std::int16_t& taste) { codes.push_back(taste); });
    QObject::connect(Zahleneingabe::Einrichten(feld1), &Zahleneingabe::abgewiesen, [&] { ++abgewiesen; });
    EXPECT_EQ(Zahleneingabe::Einrichten(feld1), Zahleneingabe::Von(feld1));
    EXPECT_EQ(Zahleneingabe::Von(feld2), nullptr);
    feld1->setText("1,5");
    EXPECT_EQ(feld1->text(), "1.5");
    EXPECT_FALSE(feld1->isModified());

    feld1->selectAll();
    QTest::keyClicks(feld1, "1,2");
    EXPECT_EQ(feld1->text(), "1.2");
    EXPECT_EQ(codes, (std::vector<int>{'1', '.', '2'}));
    EXPECT_EQ(abgewiesen, 0);
    QTest::keyClick(feld1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(feld1->text(), "1.5");

    // Buchstaben, ein zweites Komma, Leerzeichen: verworfen, jedes mit Signal.
    feld1->setText("");
    codes.clear();
    QTest::keyClicks(feld1, "2OOO");
    EXPECT_EQ(feld1->text(), "2");
    EXPECT_EQ(abgewiesen, 3);
    QTest::keyClicks(feld1, ",5,e-3 x");
    EXPECT_EQ(feld1->text(), "2.5e-3");
    EXPECT_EQ(abgewiesen, 6);
    EXPECT_EQ(codes, (std::vector<int>{'2', '.', '5', 'e', '-', '3'}));

    feld1->setText("");
    feld1->insert("1,5");
    EXPECT_EQ(feld1->text(), "1.5");
    EXPECT_TRUE(feld1->isModified());
    feld1->insert("mm");
    EXPECT_EQ(feld1->text(), "1.5") << "ein Text, der keine Zahl ist, kommt nicht ins Feld";

    // Eingefügt wird eine Zahl ganz oder gar nicht.
    for (const auto& [ablage, danach, signale] :
         {std::tuple{"3,25", "3.25", 6}, std::tuple{"3,25 mm", "3.25", 7}, std::tuple{"abc", "3.25", 8}}) {
        SCOPED_TRACE(ablage);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(ablage));
        feld1->selectAll();
        QTest::keyClick(feld1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(feld1->text(), danach);
        EXPECT_EQ(abgewiesen, signale);
    }

    // Ein gesperrtes Feld weist selbst ab: seine Tasten gehen an den Tastenfilter.
    feld1->setGesperrt(true);
    codes.clear();
    EXPECT_TRUE(feld1->isReadOnly());
    QTest::keyClick(feld1, '1');
    EXPECT_EQ(abgewiesen, 8);
    QTest::keyClicks(feld1, "x");
    EXPECT_EQ(codes, (std::vector<int>{'1', 'x'}));
    EXPECT_EQ(abgewiesen, 8);
}

TEST(TextBox, FarbenZeigerUndAusrichtung)
{
    TextBox t;
    t.setHintergrund(QColor(192, 192, 192));
    t.setZeiger(Zeiger::KeinAblegen);
    t.setRechtsbuendig(true);
    EXPECT_EQ(t.hintergrund(), QColor(192, 192, 192));
    EXPECT_EQ(t.cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_TRUE(t.rechtsbuendig());
    t.setZeiger(Zeiger::Standard);
    EXPECT_EQ(t.zeiger(), Zeiger::Standard);
    EXPECT_EQ(t.cursor().shape(), Qt::IBeamCursor);
}

// Ein Feld mit Anzeige in einer anderen Einheit (hier Zehntel): was das
// Programm schrieb, kommt genau zurück, solange der Benutzer nichts ändert;
// Getipptes wird zurückgerechnet, und ein Wechsel der Anzeige lässt es
// getippt, in der neuen Einheit.
TEST(TextBox, AnzeigeInAndererEinheitGibtDenTextDesProgrammsZurueck)
{
    TextBox t;
    t.show();
    const TextBox::Anzeige zehntel{[](const QString& s) { return QString::number(s.toDouble() / 10, 'f', 1); },
                                   [](const QString& s) { return QString::number(s.toDouble() * 10); }};
    t.setText("1234.56");
    EXPECT_FALSE(t.hatAnzeige());
    EXPECT_EQ(t.modelltext(), "1234.56");

    t.setAnzeige(zehntel);
    EXPECT_EQ(t.text(), "123.5");
    EXPECT_EQ(t.modelltext(), "1234.56") << "nicht der gerundete Text";
    t.setText("20");
    EXPECT_EQ(t.text(), "2.0");
    EXPECT_EQ(t.modelltext(), "20");
    EXPECT_FALSE(t.isModified());

    t.selectAll();
    QTest::keyClicks(&t, "7");
    EXPECT_TRUE(t.isModified());
    EXPECT_EQ(t.modelltext(), "70");
    t.setAnzeige(zehntel);
    EXPECT_EQ(t.text(), "7.0");
    EXPECT_TRUE(t.isModified()) << "noch nicht übernommen";

    t.setAnzeige({});
    EXPECT_EQ(t.text(), "70");
    EXPECT_EQ(t.modelltext(), "70");
    EXPECT_TRUE(t.isModified());
    // Ohne Anzeige vorher und nachher bleibt alles, auch die Schreibmarke.
    t.setCursorPosition(1);
    t.setAnzeige({});
    EXPECT_EQ(t.cursorPosition(), 1);
    EXPECT_TRUE(t.isModified());
}

TEST(CheckBox, KlickLaeuftBeiJederAenderungGenauEinmal)
{
    CheckBox c("Probe");
    c.show();
    std::vector<int> werte;
    c.beiKlick([&] { werte.push_back(c.wert()); });

    c.setWert(1);  // Programm
    c.setWert(1);  // derselbe Wert: nichts
    QTest::mouseClick(&c, Qt::LeftButton);  // Benutzer: 1 -> 0
    QTest::mouseClick(&c, Qt::LeftButton);  // 0 -> 1
    c.setWert(2);  // unbestimmt setzt nur das Programm
    QTest::mouseClick(&c, Qt::LeftButton);  // 2 -> 1
    QTest::mouseClick(&c, Qt::LeftButton);  // 1 -> 0, nie 2
    QTest::mouseClick(&c, Qt::LeftButton);  // 0 -> 1
    EXPECT_EQ(werte, (std::vector<int>{1, 0, 1, 2, 1, 0, 1}));

    // Gesperrt: Klicks bewirken nichts, das Programm setzt weiter.
    werte.clear();
    c.setWert(2);
    c.setEnabled(false);
    QTest::mouseClick(&c, Qt::LeftButton);
    EXPECT_EQ(c.wert(), 2);
    c.setWert(0);
    EXPECT_EQ(werte, (std::vector<int>{2, 0}));
}

TEST(OptionButton, KlickLaeuftBeiJederAuswahlAuchDurchDasProgramm)
{
    QWidget gruppe;
    OptionButton a("A", &gruppe), b("B", &gruppe);
    b.move(0, 30);
    gruppe.show();
    std::vector<std::string> klicks;
    a.beiKlick([&] { klicks.push_back("A"); });
    b.beiKlick([&] { klicks.push_back("B"); });

    a.setChecked(true);                     // Programm
    a.setChecked(true);                     // schon gewählt: nichts
    QTest::mouseClick(&b, Qt::LeftButton);  // Benutzer
    QTest::mouseClick(&b, Qt::LeftButton);  // schon gewählt: nichts
    a.setChecked(true);
    EXPECT_EQ(klicks, (std::vector<std::string>{"A", "B", "A"}));
    EXPECT_FALSE(b.isChecked());
}

// --- Gemalte Elemente ----------------------------------------------------------

QColor Pixel(QWidget& w, int x, int y)
{
    return w.grab().toImage().pixelColor(x, y);
}

TEST(Malgrund, ElementeLiegenUnterDenKindWidgetsUndFolgenDerSichtbarkeit)
{
    Malgrund grund;
    grund.resize(200, 100);
    grund.setHintergrund(QColor(255, 255, 192));
    Beschriftung& b = grund.neueBeschriftung("Bez");
    b.setGeometry(QRect(10, 10, 100, 50));
    b.setHintergrund(QColor(0, 0, 255));
    Rechteckform& form = grund.neueForm("Form");
    form.setGeometry(QRect(120, 10, 40, 40));
    form.setRand(QColor(192, 0, 0), 3);
    form.setFuellung(QColor(255, 255, 255));
    Linie& linie = grund.neueLinie("Linie");
    linie.setPunkte(QPoint(10, 80), QPoint(190, 80));
    linie.setStift(QColor(255, 0, 0), Qt::SolidLine, 1);

    auto* rahmen = new Rahmen("Rahmen", &grund);
    rahmen->setHintergrund(QColor(128, 255, 128));
    rahmen->setGeometry(60, 30, 40, 20);  // deckt einen Teil der Beschriftung

    EXPECT_EQ(Pixel(grund, 20, 20), QColor(0, 0, 255));
    EXPECT_EQ(Pixel(grund, 80, 45), QColor(128, 255, 128)) << "Rahmen liegt über der Beschriftung";
    EXPECT_EQ(Pixel(grund, 121, 11), QColor(192, 0, 0)) << "Rand nach innen";
    EXPECT_EQ(Pixel(grund, 122, 12), QColor(192, 0, 0));
    EXPECT_EQ(Pixel(grund, 123, 13), QColor(255, 255, 255));
    EXPECT_EQ(Pixel(grund, 100, 80), QColor(255, 0, 0));

    b.hide();
    linie.hide();
    EXPECT_EQ(Pixel(grund, 20, 20), QColor(255, 255, 192));
    EXPECT_EQ(Pixel(grund, 100, 80), QColor(255, 255, 192));
    EXPECT_EQ(grund.element<Beschriftung>("Bez"), &b);
    EXPECT_EQ(grund.element("fehlt"), nullptr);
}

TEST(Malgrund, RahmenBestimmtDieSichtbarkeitSeinesInhalts)
{
    QWidget fenster;
    auto* rahmen = new Rahmen("R", &fenster);
    Beschriftung& b = rahmen->neueBeschriftung("Bez");
    auto* feld = new TextBox(rahmen);
    fenster.show();
    rahmen->hide();
    EXPECT_FALSE(b.isVisible());
    EXPECT_FALSE(feld->isVisible());
    EXPECT_TRUE(b.istSichtbar());
    rahmen->show();
    EXPECT_TRUE(b.isVisible());
    EXPECT_TRUE(feld->isVisible());
}

TEST(Malgrund, BeschriftungZentriertJedeZeile)
{
    Malgrund grund;
    grund.resize(300, 60);
    grund.setHintergrund(Qt::white);
    Beschriftung& b = grund.neueBeschriftung("Bez");
    b.setGeometry(QRect(0, 0, 300, 60));
    b.setAusrichtung(Beschriftung::Ausrichtung::Mitte);
    b.setText("WWWWWWWWWWWWWWWWWWWW\nW\n");
    const QImage bild = grund.grab().toImage();
    // Dunkle Spalten je Zeile: beide Zeilen um die Mitte.
    auto spannweite = [&](int y0, int y1) {
        int links = bild.width(), rechts = -1;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y).lightness() < 128) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        return std::pair{links, rechts};
    };
    const int zeile = QFontMetrics(b.schrift()).lineSpacing();
    const auto [l1, r1] = spannweite(0, zeile);
    const auto [l2, r2] = spannweite(zeile, 2 * zeile);
    ASSERT_GE(r1, 0);
    ASSERT_GE(r2, 0);
    EXPECT_NEAR((l1 + r1) / 2.0, 150, 3);
    EXPECT_NEAR((l2 + r2) / 2.0, 150, 3);
    EXPECT_LT(r2 - l2, (r1 - l1) / 4);
}

TEST(Mauszeiger, SanduhrUndZurueck)
{
    Sanduhr();
    Sanduhr();  // nicht gestapelt
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Normalzeiger();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Kurzhilfen aus Zeilen "Begriff: Erklärung": Absätze, Begriff fett, der
// Text maskiert, damit Qt ihn als umbrechbaren Rich Text zeigt.
TEST(Kurzhilfe, AbsaetzeMitFettemBegriff)
{
    const struct {
        const char* zeilen;
        const char* html;
    } faelle[] = {
        {"", ""},
        {"TF: Tragflügel.", "<p><b>TF:</b> Tragflügel.</p>"},
        {"--: je Radiant\np: Pond", "<p><b>--:</b> je Radiant</p><p><b>p:</b> Pond</p>"},
        {"a < b & c", "<p>a &lt; b &amp; c</p>"},
        {"x: 1 < 2", "<p><b>x:</b> 1 &lt; 2</p>"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Kurzhilfe(QString::fromUtf8(f.zeilen)), QString::fromUtf8(f.html)) << f.zeilen;
    EXPECT_TRUE(Qt::mightBeRichText(Kurzhilfe(QStringLiteral("TF: Tragflügel."))));
}

}  // namespace
