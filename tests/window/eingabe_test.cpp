// Flügel- und Leitwerksrahmen: Masken je Form, Formwechsel, Füllen aus dem
// Modell, Feldbearbeitung, gesperrte Felder und Tab-Folge.
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "eingabe_test.h"

using namespace werkzeug;

namespace {

const QColor kGrau(192, 192, 192);

// Ein Raster (Flügel oder Leitwerk) über die Zugriffe des Fensters.
struct Raster {
    const char* name;
    int hoechste;  // höchste Spalte: 3 beim Flügel, 2 beim Leitwerk
    std::function<TextBox*(HauptForm&, int)> s, x, t;
    std::function<Beschriftung*(HauptForm&, int)> kopf;
    std::function<Beschriftung*(HauptForm&)> zeileS, zeileX, zeileT;
    std::function<Rahmen*(HauptForm&)> rahmen;
    std::function<void(HauptForm&, std::int16_t)> maske;
    double kopfOben, sOben, xOben, tOben, rechteckTOben;
};

const Raster& Fluegel()
{
    static const Raster r{
        "Flügel", 3,
        [](HauptForm& f, int i) { return f.Text_s(i); },
        [](HauptForm& f, int i) { return f.Text_x(i); },
        [](HauptForm& f, int i) { return f.Text_t(i); },
        [](HauptForm& f, int i) { return f.Bez_s(i); },
        [](HauptForm& f) { return f.Bez_s(4); },
        [](HauptForm& f) { return f.Bez_x(); },
        [](HauptForm& f) { return f.Bez_t(); },
        [](HauptForm& f) { return f.fra_TF(); },
        [](HauptForm& f, std::int16_t typ) { f.TFMaske(typ); },
        1080, 1320, 1620, 1920, 720};
    return r;
}

const Raster& Leitwerk()
{
    static const Raster r{
        "Leitwerk", 2,
        [](HauptForm& f, int i) { return f.Text_sH(i); },
        [](HauptForm& f, int i) { return f.Text_xH(i); },
        [](HauptForm& f, int i) { return f.Text_tH(i); },
        [](HauptForm& f, int i) { return f.Bez_sH(i); },
        [](HauptForm& f) { return f.Bez_sH(3); },
        [](HauptForm& f) { return f.Bez_xH(); },
        [](HauptForm& f) { return f.Bez_tH(); },
        [](HauptForm& f) { return f.fra_HLW(); },
        [](HauptForm& f, std::int16_t typ) { f.HLWMaske(typ); },
        840, 1080, 1380, 1680, 660};
    return r;
}

// Alles, was ein Raster zeigt: bei sichtbaren Elementen jede sichtbare
// Eigenschaft, bei verborgenen der Text (die Zeichnung liest auch sie).
QStringList Zustand(HauptForm& f, const Raster& r)
{
    QStringList z;
    Rahmen* rahmen = r.rahmen(f);
    auto feld = [&](TextBox* t) {
        QString s = t->objectName() + " \"" + t->text() + '"';
        if (t->isVisibleTo(rahmen))
            s += QStringLiteral(" %1 zeiger %2 %3 @%4,%5")
                     .arg(t->hintergrund().name())
                     .arg(static_cast<int>(t->zeiger()))
                     .arg(HauptForm::gesperrt(t) ? "gesperrt" : "frei")
                     .arg(t->x())
                     .arg(t->y());
        else
            s += QStringLiteral(" verborgen");
        z << s;
    };
    auto bez = [&](Beschriftung* b) {
        z << b->name()
                 + (b->istSichtbar()
                        ? QStringLiteral(" \"%1\" @%2,%3").arg(b->text()).arg(b->left()).arg(b->top())
                        : QStringLiteral(" verborgen"));
    };
    for (int i = 0; i <= r.hoechste; ++i) {
        bez(r.kopf(f, i));
        feld(r.s(f, i));
        feld(r.x(f, i));
        feld(r.t(f, i));
    }
    bez(r.zeileS(f));
    bez(r.zeileX(f));
    bez(r.zeileT(f));
    return z;
}

// --- Masken je Form: die Tabellen der Lage und der Werte -----------------------

struct MaskenFall {
    const Raster* raster;
    int typ;
    std::vector<QString> koepfe;  // Spalte 1 bis typ
    // s / x / t je Spalte 0 bis höchste
    std::vector<std::array<const char*, 3>> texte;
};

void PrintTo(const MaskenFall& f, std::ostream* os)
{
    *os << f.raster->name << " Form " << f.typ;
}

class Maske : public EingabeTest, public testing::WithParamInterface<MaskenFall> {};

TEST_P(Maske, LageFarbenZeigerUndWerteJeForm)
{
    const MaskenFall& fall = GetParam();
    const Raster& r = *fall.raster;
    beispielModell();
    f().BereicheZeigen(63);
    r.maske(f(), static_cast<std::int16_t>(fall.typ));
    Rahmen* rahmen = r.rahmen(f());
    const int typ = fall.typ;
    const bool rechteck = typ == 0;

    for (int i = 0; i <= r.hoechste; ++i) {
        SCOPED_TRACE(testing::Message() << "Spalte " << i);
        const bool spalteSichtbar = !rechteck && i <= typ;
        EXPECT_EQ(r.kopf(f(), i)->istSichtbar(), spalteSichtbar);
        EXPECT_EQ(r.s(f(), i)->isVisibleTo(rahmen), spalteSichtbar);
        EXPECT_EQ(r.x(f(), i)->isVisibleTo(rahmen), spalteSichtbar);
        EXPECT_EQ(r.t(f(), i)->isVisibleTo(rahmen), spalteSichtbar || i == 0);
        EXPECT_EQ(r.s(f(), i)->text(), fall.texte[i][0]);
        EXPECT_EQ(r.x(f(), i)->text(), fall.texte[i][1]);
        EXPECT_EQ(r.t(f(), i)->text(), fall.texte[i][2]);
        if (spalteSichtbar) {
            const double links = 1440 + 720 * i;
            EXPECT_EQ(r.s(f(), i)->geometry(), PxRechteck(links, r.sOben, 732, 312));
            EXPECT_EQ(r.x(f(), i)->geometry(), PxRechteck(links, r.xOben, 732, 312));
            EXPECT_EQ(r.kopf(f(), i)->geometry(), PxRechteck(links, r.kopfOben, 732, 252));
            // Grau und gesperrt: Wurzel und Spitze; die Knicke frei.
            const bool grau = i == 0 || i == typ;
            EXPECT_EQ(r.s(f(), i)->hintergrund(), grau ? kGrau : Farben::Fensterhintergrund);
            EXPECT_EQ(r.s(f(), i)->zeiger(), grau ? Zeiger::KeinAblegen : Zeiger::Standard);
            EXPECT_EQ(HauptForm::gesperrt(r.s(f(), i)), grau);
            EXPECT_EQ(r.x(f(), i)->hintergrund() == kGrau, i == 0);
            EXPECT_EQ(HauptForm::gesperrt(r.x(f(), i)), i == 0);
            EXPECT_FALSE(HauptForm::gesperrt(r.t(f(), i)));
            if (i >= 1) {
                EXPECT_EQ(r.kopf(f(), i)->text(), fall.koepfe[i - 1]);
            }
        }
    }
    if (!rechteck) {
        EXPECT_EQ(r.kopf(f(), 0)->text(), "Innen");
    }
    EXPECT_EQ(r.zeileS(f())->istSichtbar(), !rechteck);
    EXPECT_EQ(r.zeileX(f())->istSichtbar(), !rechteck);
    const double tOben = rechteck ? r.rechteckTOben : r.tOben;
    EXPECT_EQ(r.t(f(), 0)->geometry(), PxRechteck(1440, tOben, 732, 312));
    EXPECT_EQ(r.zeileT(f())->geometry(), PxRechteck(120, tOben, 1332, 312));
}

// Flügel B 1500, tI 200, Spitze 150 / 30, Knick 1 300 / 10 / 190, Knick 2 600 / 20 / 170.
// Leitwerk B 640, tI 150, Spitze 90 / 35, Knick 180 / 5 / 140.
INSTANTIATE_TEST_SUITE_P(
    Formen, Maske,
    testing::Values(
        MaskenFall{&Fluegel(), 0, {},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"750.0", "0.0", "200.0"}},
                    {{"750.0", "0.0", "200.0"}},
                    {{"750.0", "0.0", "200.0"}}}},
        MaskenFall{&Fluegel(), 1, {"Außen"},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"750.0", "30.0", "150.0"}},
                    {{"750.0", "30.0", "150.0"}},
                    {{"750.0", "30.0", "150.0"}}}},
        MaskenFall{&Fluegel(), 2, {"Knick", "Außen"},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"300.0", "10.0", "190.0"}},
                    {{"750.0", "30.0", "150.0"}},
                    {{"750.0", "30.0", "150.0"}}}},
        MaskenFall{&Fluegel(), 3, {"Knick 1", "Knick 2", "Außen"},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"300.0", "10.0", "190.0"}},
                    {{"600.0", "20.0", "170.0"}},
                    {{"750.0", "30.0", "150.0"}}}},
        MaskenFall{&Leitwerk(), 0, {},
                   {{{"0.0", "0.0", "150.0"}},
                    {{"320.0", "0.0", "150.0"}},
                    {{"320.0", "0.0", "150.0"}}}},
        MaskenFall{&Leitwerk(), 1, {"Außen"},
                   {{{"0.0", "0.0", "150.0"}},
                    {{"320.0", "35.0", "90.0"}},
                    {{"320.0", "35.0", "90.0"}}}},
        MaskenFall{&Leitwerk(), 2, {"Knick", "Außen"},
                   {{{"0.0", "0.0", "150.0"}},
                    {{"180.0", "5.0", "140.0"}},
                    {{"320.0", "35.0", "90.0"}}}}));

TEST_F(EingabeTest, SpannweiteUndFormwahlJedesRahmens)
{
    struct Fall {
        Rahmen* rahmen;
        QRect rahmenLage;
        Beschriftung* bez;
        TextBox* feld;
        double oben;
        std::vector<OptionButton*> formen;
        double formBreite;
    };
    const Fall faelle[] = {
        {f().fra_TF(), PxRechteck(240, 660, 4452, 2352), f().Bez_B(), f().Text_B(), 420,
         {f().Trap(0), f().Trap(1), f().Trap(2), f().Trap(3)}, 1600},
        {f().fra_HLW(), PxRechteck(240, 3060, 4452, 2112), f().Bez_BH(), f().Text_BH(), 360,
         {f().HTrap(0), f().HTrap(1), f().HTrap(2)}, 1512},
    };
    const QString namen[] = {"Rechteck", "Einfachtrapez", "Doppeltrapez", "Dreifachtrapez"};
    f().BereicheZeigen(63);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.rahmen->objectName().toStdString());
        EXPECT_EQ(fall.rahmen->geometry(), fall.rahmenLage);
        EXPECT_EQ(fall.bez->text(), "Spannweite");
        EXPECT_EQ(fall.bez->geometry(), PxRechteck(120, fall.oben, 1332, 312));
        EXPECT_EQ(fall.bez->hintergrund(), QColor(255, 255, 0));
        EXPECT_TRUE(fall.bez->rand());
        EXPECT_EQ(fall.bez->ausrichtung(), Beschriftung::Ausrichtung::Mitte);
        EXPECT_EQ(fall.feld->geometry(), PxRechteck(1440, fall.oben, 732, 312));
        EXPECT_EQ(fall.feld->hintergrund(), QColor(255, 255, 255));
        EXPECT_TRUE(fall.feld->rechtsbuendig());
        EXPECT_TRUE(fall.formen[0]->isChecked()) << "Entwurf: Rechteck gewählt";
        for (std::size_t i = 0; i < fall.formen.size(); ++i) {
            OptionButton* o = fall.formen[i];
            EXPECT_EQ(o->text(), namen[i]);
            EXPECT_EQ(o->geometry(), PxRechteck(2820, 60 + 240.0 * i, fall.formBreite, 252));
            // Der Grund hellgelb, auch rechts neben dem Text.
            const QImage bild = o->grab().toImage();
            EXPECT_EQ(QColor(bild.pixel(bild.width() - 2, bild.height() / 2)), QColor(255, 255, 224));
        }
    }
}

TEST_F(EingabeTest, MaskenSetzenTypenKnicklagenUndWurzelvorderkante)
{
    beispielModell();
    m().TF.sK1 = 0;
    m().TF.sK2 = 0;
    m().TF.xI = 7;
    m().HLW.sK1 = 0;
    m().HLW.xI = 7;
    f().TFMaske(2);
    f().HLWMaske(2);
    EXPECT_EQ(m().TypTF, 2);
    EXPECT_EQ(m().TF.Typ, 2);
    EXPECT_EQ(m().TypHLW, 2);
    EXPECT_EQ(m().HLW.Typ, 2);
    // Knicklage 0 heißt "nicht gesetzt": auf die Spitze, auch für Knick 2.
    EXPECT_EQ(m().TF.sK1, 750.0f);
    EXPECT_EQ(m().TF.sK2, 750.0f);
    EXPECT_EQ(f().Text_s(1)->text(), "750.0");
    EXPECT_EQ(m().HLW.sK1, 320.0f);
    EXPECT_EQ(f().Text_sH(1)->text(), "320.0");
    EXPECT_EQ(m().TF.xI, 7.0f) << "nur das Rechteck setzt xI";

    f().TFMaske(0);
    f().HLWMaske(0);
    EXPECT_EQ(m().TF.xI, 0.0f);
    EXPECT_EQ(m().HLW.xI, 0.0f);
    // Spitze und Pfeilung bleiben im Modell; die Rechnung setzt sie beim Rechteck.
    EXPECT_EQ(m().TF.tA, 150.0f);
    EXPECT_EQ(m().TF.xA, 30.0f);

    // Spannweite 0: alle s-Felder 0.0, eine Knicklage 0 bleibt 0.
    m().TF = Flaeche{};
    f().TFMaske(3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f().Text_s(i)->text(), "0.0");
    EXPECT_EQ(m().TF.sK1, 0.0f);
}

// --- Formwechsel: das Ergebnis hängt nur von Form und Modell ab ------------------

struct Wechsel {
    const Raster* raster;
    std::vector<int> folge;
};

void PrintTo(const Wechsel& w, std::ostream* os)
{
    *os << w.raster->name;
    for (int t : w.folge)
        *os << ' ' << t;
}

class Formwechsel : public EingabeTest, public testing::WithParamInterface<Wechsel> {};

TEST_P(Formwechsel, ZeigtDasselbeWieDieMaskeAllein)
{
    const Wechsel& w = GetParam();
    const Raster& r = *w.raster;
    beispielModell();
    eingabe(3, 2);

    // Referenz: ein frisches Fenster mit nur der letzten Form.
    TestDialoge andere;
    HauptForm frisch(&andere);
    frisch.modell() = m();
    frisch.BereicheZeigen(63);
    r.maske(frisch, static_cast<std::int16_t>(w.folge.back()));
    const QStringList erwartet = Zustand(frisch, r);

    // Über die Optionsfelder, wie ein Benutzer.
    for (int typ : w.folge) {
        QAbstractButton* knopf = r.hoechste == 3 ? static_cast<QAbstractButton*>(f().Trap(typ))
                                                  : f().HTrap(typ);
        knopf->click();
        ASSERT_TRUE(knopf->isChecked());
    }
    EXPECT_EQ(Zustand(f(), r), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Folgen, Formwechsel,
                         testing::Values(Wechsel{&Fluegel(), {1, 3, 1}}, Wechsel{&Fluegel(), {3, 2}},
                                         Wechsel{&Fluegel(), {1, 0, 3}}, Wechsel{&Fluegel(), {0, 2}},
                                         Wechsel{&Leitwerk(), {2, 1}}, Wechsel{&Leitwerk(), {0, 2}},
                                         Wechsel{&Leitwerk(), {1, 0}}));

TEST_F(EingabeTest, KnickwerteUeberlebenEinenWechselNachUntenUndZurueck)
{
    beispielModell();
    eingabe(3, 2);
    tippeUndVerlasse(f().Text_s(1), "250");
    tippeUndVerlasse(f().Text_t(2), "175");
    f().Trap(1)->click();
    EXPECT_EQ(f().Text_s(1)->text(), "750.0");
    EXPECT_EQ(f().Bez_s(1)->text(), "Außen");
    f().Trap(3)->click();
    EXPECT_EQ(f().Text_s(1)->text(), "250.0");
    EXPECT_EQ(f().Text_t(2)->text(), "175.0");
}

// Ob das Bild des Bildfeldes das von GrafikZeichnen(ansicht) im jetzigen Zustand ist.
bool GezeichnetIn(HauptForm& f, int ansicht)
{
    const QImage jetzt = f.picGrafik()->leinwand().bild();
    f.GrafikZeichnen(static_cast<std::int16_t>(ansicht));
    const bool gleich = f.picGrafik()->leinwand().bild() == jetzt;
    return gleich;
}

TEST_F(EingabeTest, KlickAufEineFormZeichnetMitDerAnsicht)
{
    beispielModell();
    eingabe(1, 1);
    f().ChkGesAns()->setWert(1);
    ASSERT_EQ(m().Ansicht, 2);
    QTest::mouseClick(f().Trap(3), Qt::LeftButton, {}, QPoint(8, f().Trap(3)->height() / 2));
    EXPECT_EQ(m().TypTF, 3);
    EXPECT_TRUE(f().Text_s(3)->isVisible());
    EXPECT_TRUE(GezeichnetIn(f(), 2));
    QTest::mouseClick(f().HTrap(2), Qt::LeftButton, {}, QPoint(8, f().HTrap(2)->height() / 2));
    EXPECT_EQ(m().TypHLW, 2);
    EXPECT_TRUE(GezeichnetIn(f(), 2));
    EXPECT_FALSE(GezeichnetIn(f(), 1));
}

// --- Füllen aus dem Modell ---------------------------------------------------------------

TEST_F(EingabeTest, MaskenFuellenSchreibtWurzelNullUndDieMuster)
{
    beispielModell();
    m().Gew = 85;
    m().lR = 81;
    m().Dmax = 0.04;
    m().NA = -12.26;
    m().Stabopt = 8;
    eingabe(1, 2);
    EXPECT_EQ(f().Text_Gew()->text(), "85.00");
    EXPECT_EQ(f().Text_lR()->text(), "81.0");
    EXPECT_EQ(f().Text_Dmax()->text(), "0.0");
    EXPECT_EQ(f().Text_NA()->text(), "-12.3");
    EXPECT_EQ(f().Text_RH()->text(), "880.0");
    EXPECT_EQ(f().Text_Stabopt()->text(), "8.0");
    for (TextBox* wurzel : {f().Text_s(0), f().Text_x(0), f().Text_sH(0), f().Text_xH(0)})
        EXPECT_EQ(wurzel->text(), "0") << wurzel->objectName().toStdString();
    EXPECT_EQ(f().Text_s(1)->text(), "750.0");
    EXPECT_EQ(f().Text_s(1)->hintergrund(), kGrau);
    EXPECT_EQ(f().Bez_s(1)->text(), "Außen");
    EXPECT_EQ(f().Text_sH(1)->text(), "180.0");
    EXPECT_EQ(f().Text_sH(2)->text(), "320.0");

    // Der nächste Formwechsel schreibt wieder "0.0".
    f().Trap(2)->click();
    EXPECT_EQ(f().Text_s(0)->text(), "0.0");
}

TEST_F(EingabeTest, GrundrisstexteSindDieTexteDerFelder)
{
    beispielModell();
    eingabe(3, 2);
    f().Text_x(2)->setText("12 mm");
    f().Text_tH(1)->setText("abc");
    const GrundrissTexte g = f().grundrissTexte();
    EXPECT_EQ(g.s[3], "750.0");
    EXPECT_EQ(g.x[2], "12 mm");
    EXPECT_EQ(g.t[0], "200.0");
    EXPECT_EQ(g.sH[1], "180.0");
    EXPECT_EQ(g.tH[1], "abc");
    EXPECT_EQ(g.xH[2], "35.0");
}

// --- Feldbearbeitung ----------------------------------------------------------------------

struct Spannweitenfall {
    const char* name;
    int typ;
    float sK1, sK2;
    const char* getippt;
    std::vector<const char*> sTexte;  // Spalte 0 bis 3
    float BErwartet;
};

void PrintTo(const Spannweitenfall& f, std::ostream* os)
{
    *os << f.name;
}

class Spannweite : public EingabeTest, public testing::WithParamInterface<Spannweitenfall> {};

TEST_P(Spannweite, SpitzeUndVerborgeneSpaltenHalbeSpannweiteKnickeZurueck)
{
    const Spannweitenfall& fall = GetParam();
    beispielModell();
    m().TF.sK1 = fall.sK1;
    m().TF.sK2 = fall.sK2;
    eingabe(fall.typ, 1);
    tippeUndVerlasse(f().Text_B(), fall.getippt);
    EXPECT_EQ(m().TF.B, fall.BErwartet);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f().Text_s(i)->text(), fall.sTexte[i]) << "Spalte " << i;
    // Nur die Texte: die Knicklagen im Modell bleiben, bis ihr Feld verlassen wird.
    EXPECT_EQ(m().TF.sK1, fall.sK1);
    EXPECT_EQ(m().TF.sK2, fall.sK2);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spannweite,
    testing::Values(
        Spannweitenfall{"Einfachtrapez", 1, 750, 750, "1500", {"0", "750.0", "750.0", "750.0"}, 1500},
        Spannweitenfall{"DoppeltrapezKnickZurueck", 2, 600, 750, "1000",
                        {"0", "500.0", "500.0", "500.0"}, 1000},
        Spannweitenfall{"RechteckAuchDieWurzel", 0, 750, 750, "1200",
                        {"600.0", "600.0", "600.0", "600.0"}, 1200},
        Spannweitenfall{"DreifachtrapezNurDerAeussereKnick", 3, 300, 600, "1000 mm",
                        {"0", "300.0", "500.0", "500.0"}, 1000},
        Spannweitenfall{"OhneZahl", 2, 300, 750, "abc", {"0", "0.0", "0.0", "0.0"}, 0}));

TEST_F(EingabeTest, LeitwerksspannweiteZiehtDenKnickZurueck)
{
    beispielModell();
    eingabe(1, 2);
    tippeUndVerlasse(f().Text_BH(), "300");
    EXPECT_EQ(m().HLW.B, 300.0f);
    EXPECT_EQ(f().Text_sH(1)->text(), "150.0");
    EXPECT_EQ(f().Text_sH(2)->text(), "150.0");
    EXPECT_EQ(m().HLW.sK1, 180.0f);
}

TEST_F(EingabeTest, FluegelknickZeichnetWieGetipptUndOrdnetDanach)
{
    beispielModell();
    m().TF.sK2 = 700;
    eingabe(3, 2);
    tippeUndVerlasse(f().Text_s(1), "900");
    EXPECT_EQ(m().TF.sK1, 900.0f);
    EXPECT_EQ(f().Text_s(1)->text(), "700.0");
    const QImage nachDemVerlassen = zeichnung();

    // Die Zeichnung zeigt den Knick bei 900, wie getippt.
    f().Text_s(1)->setText("900");
    f().GrafikZeichnen(1);
    EXPECT_EQ(nachDemVerlassen, zeichnung());
    f().Text_s(1)->setText("700.0");
    f().GrafikZeichnen(1);
    EXPECT_NE(nachDemVerlassen, zeichnung());
}

TEST_F(EingabeTest, NegativerKnickWirdInDieWurzelKopiert)
{
    beispielModell();
    eingabe(2, 1);
    tippeUndVerlasse(f().Text_s(1), "-100");
    EXPECT_EQ(m().TF.sK1, -100.0f);
    EXPECT_EQ(f().Text_s(0)->text(), "-100");
    EXPECT_EQ(f().Text_s(1)->text(), "-100");
}

TEST_F(EingabeTest, LeitwerksknickOrdnetErstUndZeichnetDann)
{
    beispielModell();
    eingabe(1, 2);
    tippeUndVerlasse(f().Text_sH(1), "500");
    EXPECT_EQ(m().HLW.sK1, 500.0f);
    EXPECT_EQ(f().Text_sH(1)->text(), "320.0");
    const QImage nachDemVerlassen = zeichnung();
    f().GrafikZeichnen(1);
    EXPECT_EQ(nachDemVerlassen, zeichnung()) << "gezeichnet mit den geordneten Lagen";
}

struct Spitzenfall {
    const char* name;
    int typTF, typHLW;
    std::function<TextBox*(HauptForm&)> feld;
    const char* getippt;
    std::vector<std::pair<std::function<TextBox*(HauptForm&)>, const char*>> texte;
    std::function<void(const Modell&)> pruefe;
};

void PrintTo(const Spitzenfall& f, std::ostream* os)
{
    *os << f.name;
}

class Spitzenwerte : public EingabeTest, public testing::WithParamInterface<Spitzenfall> {};

TEST_P(Spitzenwerte, GehenInDieVerborgenenSpaltenUndAusDerHoechstenInsModell)
{
    const Spitzenfall& fall = GetParam();
    beispielModell();
    eingabe(fall.typTF, fall.typHLW);
    tippeUndVerlasse(fall.feld(f()), fall.getippt);
    for (const auto& [feld, text] : fall.texte)
        EXPECT_EQ(feld(f())->text(), text) << feld(f())->objectName().toStdString();
    fall.pruefe(m());
}

auto T(int i)
{
    return [i](HauptForm& f) { return f.Text_t(i); };
}
auto X(int i)
{
    return [i](HauptForm& f) { return f.Text_x(i); };
}
auto TH(int i)
{
    return [i](HauptForm& f) { return f.Text_tH(i); };
}
auto XH(int i)
{
    return [i](HauptForm& f) { return f.Text_xH(i); };
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spitzenwerte,
    testing::Values(
        Spitzenfall{"EinfachtrapezSpitzentiefe", 1, 1, T(1), "150",
                    {{T(2), "150"}, {T(3), "150"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.tK1, 150.0f);
                        EXPECT_EQ(m.TF.tK2, 150.0f);
                        EXPECT_EQ(m.TF.tA, 150.0f);
                    }},
        Spitzenfall{"DreifachtrapezNurDieSpitze", 3, 1, T(3), "99",
                    {{T(2), "170.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.tA, 99.0f);
                        EXPECT_EQ(m.TF.tK2, 170.0f);
                        EXPECT_EQ(m.TF.tK1, 190.0f);
                    }},
        Spitzenfall{"RechteckWurzeltiefeWirdSpitzentiefe", 0, 1, T(0), "180",
                    {{T(1), "180"}, {T(3), "180"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.tI, 180.0f);
                        EXPECT_EQ(m.TF.tA, 180.0f);
                        EXPECT_EQ(m.TF.tK2, 180.0f);
                    }},
        Spitzenfall{"DoppeltrapezSpitzenpfeilung", 2, 1, X(2), "44",
                    {{X(3), "44"}, {X(1), "10.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.xA, 44.0f);
                        EXPECT_EQ(m.TF.xK2, 44.0f);
                        EXPECT_EQ(m.TF.xK1, 10.0f);
                    }},
        Spitzenfall{"DoppeltrapezKnickpfeilung", 2, 1, X(1), "12,5",
                    {{X(1), "12,5"}, {X(3), "30.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.xK1, 12.0f);
                        EXPECT_EQ(m.TF.xA, 30.0f);
                    }},
        Spitzenfall{"LeitwerkEinfachtrapezTiefe", 1, 1, TH(1), "77",
                    {{TH(2), "77"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.HLW.tK1, 77.0f);
                        EXPECT_EQ(m.HLW.tA, 77.0f);
                    }},
        Spitzenfall{"LeitwerkDoppeltrapezPfeilungAussen", 1, 2, XH(2), "-12",
                    {{XH(1), "5.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.HLW.xA, -12.0f);
                        EXPECT_EQ(m.HLW.xK1, 5.0f);
                    }},
        Spitzenfall{"LeitwerkWurzeltiefe", 1, 2, TH(0), "155",
                    {{TH(2), "90.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.HLW.tI, 155.0f);
                        EXPECT_EQ(m.HLW.tA, 90.0f);
                    }}));

TEST_F(EingabeTest, RumpffelderZeichnenInAnsichtEinsDasGewichtNicht)
{
    beispielModell();
    eingabe(2, 2);
    f().ChkGesAns()->setWert(1);
    ASSERT_EQ(m().Ansicht, 2);
    const QImage gesamt = zeichnung();
    tippeUndVerlasse(f().Text_Gew(), "1234,5");
    EXPECT_EQ(static_cast<double>(m().Gew), 1234.0);
    EXPECT_EQ(zeichnung(), gesamt) << "das Gewicht zeichnet nicht neu";

    struct Fall {
        TextBox* feld;
        Zahl* wert;
    };
    const Fall faelle[] = {{f().Text_lR(), &m().lR},
                           {f().Text_Dmax(), &m().Dmax},
                           {f().Text_NA(), &m().NA},
                           {f().Text_RH(), &m().RH}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.feld->objectName().toStdString());
        f().ChkGesAns()->setWert(0);
        f().ChkGesAns()->setWert(1);
        tippeUndVerlasse(fall.feld, "123.25");
        EXPECT_EQ(static_cast<double>(*fall.wert), 123.25);
        EXPECT_EQ(fall.feld->text(), "123.25") << "der Text bleibt, wie getippt";
        // Ansicht 1, obwohl "Gesamtansicht" angehakt bleibt.
        EXPECT_EQ(m().Ansicht, 2);
        EXPECT_EQ(f().ChkGesAns()->wert(), 1);
        EXPECT_TRUE(GezeichnetIn(f(), 1));
    }
}

TEST_F(EingabeTest, StabilitaetsmassBeimBetretenUndTextRZeichnetNeu)
{
    beispielModell();
    m().Stabopt = 8;
    eingabe(1, 1);
    f().Text_Stabopt()->setText("12");
    EXPECT_EQ(static_cast<double>(m().Stabopt), 8.0);
    betrete(f().Text_Stabopt());
    EXPECT_EQ(static_cast<double>(m().Stabopt), 12.0);
    QTest::keyClicks(f().Text_Stabopt(), "5");
    verlasse();
    EXPECT_EQ(static_cast<double>(m().Stabopt), 12.0) << "erst beim nächsten Betreten";

    f().Bef_Berechnung()->click();
    f().ChkGrafik()->setWert(1);
    f().ChkGesAns()->setWert(1);
    TextBox* r = f().ergebnisFeld("Text_R");
    ASSERT_NE(r, nullptr);
    betrete(r);
    verlasse();
    EXPECT_TRUE(GezeichnetIn(f(), 1));
}

// --- Gesperrte Felder --------------------------------------------------------------------

// Tastendruck, wie ihn X11 liefert (Strg+V trägt das Steuerzeichen 0x16).
void Taste(QWidget* w, int taste, Qt::KeyboardModifiers mod, const QString& text)
{
    QKeyEvent druck(QEvent::KeyPress, taste, mod, text);
    QApplication::sendEvent(w, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, mod, text);
    QApplication::sendEvent(w, &los);
}

void Ablegen(QWidget* w, const QString& text)
{
    QMimeData daten;
    daten.setText(text);
    const QPointF mitte(w->width() / 2.0, w->height() / 2.0);
    QDragEnterEvent hinein(mitte.toPoint(), Qt::CopyAction, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(w, &hinein);
    QDropEvent ab(mitte, Qt::CopyAction, &daten, Qt::LeftButton, {});
    QApplication::sendEvent(w, &ab);
}

TEST_F(EingabeTest, GesperrteFelderNehmenKeineAenderungAn)
{
    beispielModell();
    eingabe(2, 2);
    QGuiApplication::clipboard()->setText("555");
    const std::vector<TextBox*> gesperrte = {f().Text_s(0),  f().Text_x(0),  f().Text_s(2),
                                             f().Text_sH(0), f().Text_xH(0), f().Text_sH(2)};
    for (TextBox* feld : gesperrte) {
        SCOPED_TRACE(feld->objectName().toStdString());
        EXPECT_TRUE(HauptForm::gesperrt(feld));
        const QString vorher = feld->text();
        betrete(feld);
        feld->setCursorPosition(1);

        const int piepser = dialoge.piepser;
        QTest::keyClick(feld, Qt::Key_7);
        EXPECT_EQ(dialoge.piepser, piepser + 1) << "ein getipptes Zeichen piept";
        QTest::keyClick(feld, Qt::Key_Backspace);
        Taste(feld, Qt::Key_Delete, {}, QString());
        Taste(feld, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
        Taste(feld, Qt::Key_Insert, Qt::ShiftModifier, QString());
        feld->selectAll();
        Taste(feld, Qt::Key_X, Qt::ControlModifier, QString(QChar(0x18)));
        Taste(feld, Qt::Key_Delete, Qt::ShiftModifier, QString());
        Taste(feld, Qt::Key_Z, Qt::ControlModifier, QString(QChar(0x1a)));
        Ablegen(feld, "42");
        EXPECT_EQ(feld->text(), vorher);
        EXPECT_EQ(feld->focusPolicy(), Qt::ClickFocus) << "anklickbar, nicht in der Tab-Folge";
        verlasse();
    }

    // Die Knicklagen nehmen Eingaben an.
    for (TextBox* feld : {f().Text_s(1), f().Text_sH(1), f().Text_x(1), f().Text_xH(1)}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        EXPECT_FALSE(HauptForm::gesperrt(feld));
        const int piepser = dialoge.piepser;
        betrete(feld);
        feld->setCursorPosition(0);
        QTest::keyClick(feld, Qt::Key_1);
        Taste(feld, Qt::Key_Insert, Qt::ShiftModifier, QString());
        EXPECT_TRUE(feld->text().startsWith("1555")) << feld->text().toStdString();
        EXPECT_EQ(dialoge.piepser, piepser);
        verlasse();
    }
}

TEST_F(EingabeTest, DieGesperrtenFelderFolgenDerForm)
{
    beispielModell();
    eingabe(3, 1);
    EXPECT_FALSE(HauptForm::gesperrt(f().Text_s(2)));
    EXPECT_TRUE(HauptForm::gesperrt(f().Text_s(3)));
    EXPECT_TRUE(HauptForm::gesperrt(f().Text_sH(1)));
    f().Trap(2)->click();
    f().HTrap(2)->click();
    EXPECT_TRUE(HauptForm::gesperrt(f().Text_s(2)));
    EXPECT_FALSE(HauptForm::gesperrt(f().Text_sH(1)));
    const int piepser = dialoge.piepser;
    betrete(f().Text_s(2));
    QTest::keyClick(f().Text_s(2), Qt::Key_5);
    EXPECT_EQ(dialoge.piepser, piepser + 1);
    EXPECT_EQ(f().Text_s(2)->text(), "750.0");
    EXPECT_EQ(f().Text_s(2)->zeiger(), Zeiger::KeinAblegen);
    EXPECT_EQ(f().Text_s(1)->zeiger(), Zeiger::Standard);
    EXPECT_EQ(f().Text_s(1)->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(f().Text_s(2)->cursor().shape(), Qt::ForbiddenCursor);
}

// --- Tab-Folge ------------------------------------------------------------------------------

TEST_F(EingabeTest, TabGehtInLesefolgeDurchDieFreienFelder)
{
    beispielModell();
    eingabe(3, 2);
    const std::vector<QString> erwartet = {
        "Text_Modell", "Text_Gew",   "Text_B",     "Trap(3)",    "Text_s(1)",  "Text_s(2)",
        "Text_x(1)",   "Text_x(2)",  "Text_x(3)",  "Text_t(0)",  "Text_t(1)",  "Text_t(2)",
        "Text_t(3)",   "Text_BH",    "HTrap(2)",   "Text_sH(1)", "Text_xH(1)", "Text_xH(2)",
        "Text_tH(0)",  "Text_tH(1)", "Text_tH(2)", "Text_lR",    "Text_Dmax",  "Text_NA",
        "Text_RH",     "Text_Stabopt", "Bef_Berechnung"};
    f().Text_Modell()->setFocus(Qt::MouseFocusReason);
    std::vector<QString> besucht;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        besucht.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(besucht, erwartet);

    // In der Formwahl wählen die Pfeiltasten; die Tab-Taste führt dann auf die neue Wahl.
    f().Trap(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f().Trap(3), Qt::Key_Up);
    EXPECT_TRUE(f().Trap(2)->isChecked());
    EXPECT_EQ(m().TypTF, 2);
    f().Text_B()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f().Text_B(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f().Trap(2));
}

}  // namespace
