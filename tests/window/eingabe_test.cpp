// Flügel- und Leitwerksrahmen: Masken je Form, Formwechsel, Füllen aus dem
// Modell, Feldbearbeitung, gesperrte Felder und Tab-Folge.
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "../calc/melder_aufzeichnung.h"
#include "calc/berechnung.h"
#include "fenster.h"
#include "model/zahlen.h"
#include "window/zahlenfeld.h"

using namespace werkzeug;

namespace {

const QColor kGrau(192, 192, 192);

// Ein Raster (Flügel oder Leitwerk) über die Namen seiner Steuerelemente.
struct Raster {
    const char* name;
    int hoechste;  // höchste Spalte: 3 beim Flügel, 2 beim Leitwerk
    const char *s, *x, *t, *kopf, *zeileS, *zeileX, *zeileT, *rahmen, *formen;
    double kopfOben, sOben, xOben, tOben, rechteckTOben;

    static QString Name(const char* stamm, int i) { return QStringLiteral("%1(%2)").arg(stamm).arg(i); }
    TextBox* S(HauptForm& f, int i) const { return f.steuerelement<TextBox>(Name(s, i)); }
    TextBox* X(HauptForm& f, int i) const { return f.steuerelement<TextBox>(Name(x, i)); }
    TextBox* T(HauptForm& f, int i) const { return f.steuerelement<TextBox>(Name(t, i)); }
    Beschriftung* Kopf(HauptForm& f, int i) const { return f.element<Beschriftung>(Name(kopf, i)); }
    Beschriftung* ZeileS(HauptForm& f) const { return f.element<Beschriftung>(zeileS); }
    Beschriftung* ZeileX(HauptForm& f) const { return f.element<Beschriftung>(zeileX); }
    Beschriftung* ZeileT(HauptForm& f) const { return f.element<Beschriftung>(zeileT); }
    Rahmen* RahmenVon(HauptForm& f) const { return f.steuerelement<Rahmen>(rahmen); }
    OptionButton* Form(HauptForm& f, int i) const { return f.steuerelement<OptionButton>(Name(formen, i)); }
};

const Raster kFluegel{"Fluegel", 3, "Text_s", "Text_x", "Text_t", "Bez_s", "Bez_s(4)", "Bez_x", "Bez_t",
                      "fra_TF", "Trap", 1080, 1320, 1620, 1920, 720};
const Raster kLeitwerk{"Leitwerk", 2, "Text_sH", "Text_xH", "Text_tH", "Bez_sH", "Bez_sH(3)", "Bez_xH",
                       "Bez_tH", "fra_HLW", "HTrap", 840, 1080, 1380, 1680, 660};

// Wählt eine Form, wie ein Klick auf ihr Optionsfeld; ist sie schon gewählt,
// erst eine andere, damit die Maske neu gesetzt wird.
void FormWaehlen(HauptForm& f, const Raster& r, int typ)
{
    if (r.Form(f, typ)->isChecked())
        r.Form(f, typ == 0 ? 1 : 0)->click();
    r.Form(f, typ)->click();
    ASSERT_TRUE(r.Form(f, typ)->isChecked());
}

// Alles, was ein Raster zeigt: bei sichtbaren Elementen jede sichtbare
// Eigenschaft, bei verborgenen der Text (die Zeichnung liest auch sie).
QStringList Zustand(HauptForm& f, const Raster& r)
{
    QStringList z;
    Rahmen* rahmen = r.RahmenVon(f);
    auto feld = [&](TextBox* t) {
        QString s = t->objectName() + " \"" + t->text() + '"';
        if (t->isVisibleTo(rahmen))
            s += QStringLiteral(" %1 zeiger %2 %3 @%4,%5")
                     .arg(t->hintergrund().name())
                     .arg(static_cast<int>(t->zeiger()))
                     .arg(FensterTest::gesperrt(t) ? "gesperrt" : "frei")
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
        bez(r.Kopf(f, i));
        feld(r.S(f, i));
        feld(r.X(f, i));
        feld(r.T(f, i));
    }
    bez(r.ZeileS(f));
    bez(r.ZeileX(f));
    bez(r.ZeileT(f));
    return z;
}

using EingabeTest = FensterTest;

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
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    FormWaehlen(f(), r, fall.typ);
    Rahmen* rahmen = r.RahmenVon(f());
    const int typ = fall.typ;
    const bool rechteck = typ == 0;

    for (int i = 0; i <= r.hoechste; ++i) {
        SCOPED_TRACE(testing::Message() << "Spalte " << i);
        const bool spalteSichtbar = !rechteck && i <= typ;
        EXPECT_EQ(r.Kopf(f(), i)->istSichtbar(), spalteSichtbar);
        EXPECT_EQ(r.S(f(), i)->isVisibleTo(rahmen), spalteSichtbar);
        EXPECT_EQ(r.X(f(), i)->isVisibleTo(rahmen), spalteSichtbar);
        EXPECT_EQ(r.T(f(), i)->isVisibleTo(rahmen), spalteSichtbar || i == 0);
        EXPECT_EQ(r.S(f(), i)->text(), fall.texte[i][0]);
        EXPECT_EQ(r.X(f(), i)->text(), fall.texte[i][1]);
        EXPECT_EQ(r.T(f(), i)->text(), fall.texte[i][2]);
        if (spalteSichtbar) {
            const double links = 1440 + 720 * i;
            EXPECT_EQ(r.S(f(), i)->geometry(), PxRechteck(links, r.sOben, 732, 312));
            EXPECT_EQ(r.X(f(), i)->geometry(), PxRechteck(links, r.xOben, 732, 312));
            EXPECT_EQ(r.Kopf(f(), i)->geometry(), PxRechteck(links, r.kopfOben, 732, 252));
            // Grau und gesperrt: Wurzel und Spitze; die Knicke frei.
            const bool grau = i == 0 || i == typ;
            EXPECT_EQ(r.S(f(), i)->hintergrund(), grau ? kGrau : Farben::Fensterhintergrund);
            EXPECT_EQ(r.S(f(), i)->zeiger(), grau ? Zeiger::KeinAblegen : Zeiger::Standard);
            EXPECT_EQ(gesperrt(r.S(f(), i)), grau);
            EXPECT_EQ(r.X(f(), i)->hintergrund() == kGrau, i == 0);
            EXPECT_EQ(gesperrt(r.X(f(), i)), i == 0);
            EXPECT_FALSE(gesperrt(r.T(f(), i)));
            if (i >= 1) {
                EXPECT_EQ(r.Kopf(f(), i)->text(), fall.koepfe[i - 1]);
            }
        }
    }
    if (!rechteck) {
        EXPECT_EQ(r.Kopf(f(), 0)->text(), "Innen");
    }
    EXPECT_EQ(r.ZeileS(f())->istSichtbar(), !rechteck);
    EXPECT_EQ(r.ZeileX(f())->istSichtbar(), !rechteck);
    const double tOben = rechteck ? r.rechteckTOben : r.tOben;
    EXPECT_EQ(r.T(f(), 0)->geometry(), PxRechteck(1440, tOben, 732, 312));
    EXPECT_EQ(r.ZeileT(f())->geometry(), PxRechteck(120, tOben, 1332, 312));
}

// Flügel B 1500, tI 200, Spitze 150 / 30, Knick 1 300 / 10 / 190, Knick 2 600 / 20 / 170.
// Leitwerk B 640, tI 150, Spitze 90 / 35, Knick 180 / 5 / 140.
INSTANTIATE_TEST_SUITE_P(
    Formen, Maske,
    testing::Values(
        MaskenFall{&kFluegel, 0, {},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"750.0", "0.0", "200.0"}},
                    {{"750.0", "0.0", "200.0"}},
                    {{"750.0", "0.0", "200.0"}}}},
        MaskenFall{&kFluegel, 1, {"Außen"},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"750.0", "30.0", "150.0"}},
                    {{"750.0", "30.0", "150.0"}},
                    {{"750.0", "30.0", "150.0"}}}},
        MaskenFall{&kFluegel, 2, {"Knick", "Außen"},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"300.0", "10.0", "190.0"}},
                    {{"750.0", "30.0", "150.0"}},
                    {{"750.0", "30.0", "150.0"}}}},
        MaskenFall{&kFluegel, 3, {"Knick 1", "Knick 2", "Außen"},
                   {{{"0.0", "0.0", "200.0"}},
                    {{"300.0", "10.0", "190.0"}},
                    {{"600.0", "20.0", "170.0"}},
                    {{"750.0", "30.0", "150.0"}}}},
        MaskenFall{&kLeitwerk, 0, {},
                   {{{"0.0", "0.0", "150.0"}},
                    {{"320.0", "0.0", "150.0"}},
                    {{"320.0", "0.0", "150.0"}}}},
        MaskenFall{&kLeitwerk, 1, {"Außen"},
                   {{{"0.0", "0.0", "150.0"}},
                    {{"320.0", "35.0", "90.0"}},
                    {{"320.0", "35.0", "90.0"}}}},
        MaskenFall{&kLeitwerk, 2, {"Knick", "Außen"},
                   {{{"0.0", "0.0", "150.0"}},
                    {{"180.0", "5.0", "140.0"}},
                    {{"320.0", "35.0", "90.0"}}}}),
    [](const testing::TestParamInfo<MaskenFall>& info) {
        return std::string(info.param.raster->name) + "Form" + std::to_string(info.param.typ);
    });

TEST_F(EingabeTest, SpannweiteUndFormwahlJedesRahmens)
{
    struct Fall {
        const char *rahmen, *bez, *feld, *formen;
        QRect rahmenLage;
        double oben;
        int formenZahl;
        double formBreite;
    };
    const Fall faelle[] = {
        {"fra_TF", "Bez_B", "Text_B", "Trap", PxRechteck(240, 660, 4452, 2352), 420, 4, 1600},
        {"fra_HLW", "Bez_BH", "Text_BH", "HTrap", PxRechteck(240, 3060, 4452, 2112), 360, 3, 1512},
    };
    const QString namen[] = {"Rechteck", "Einfachtrapez", "Doppeltrapez", "Dreifachtrapez"};
    f().BereicheZeigen(63);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.rahmen);
        EXPECT_EQ(rahmen(fall.rahmen)->geometry(), fall.rahmenLage);
        Beschriftung* b = bez(fall.bez);
        EXPECT_EQ(b->text(), "Spannweite");
        EXPECT_EQ(b->geometry(), PxRechteck(120, fall.oben, 1332, 312));
        EXPECT_EQ(b->hintergrund(), QColor(255, 255, 0));
        EXPECT_TRUE(b->rand());
        EXPECT_EQ(b->ausrichtung(), Beschriftung::Ausrichtung::Mitte);
        TextBox* t = feld(fall.feld);
        EXPECT_EQ(t->geometry(), PxRechteck(1440, fall.oben, 732, 312));
        EXPECT_EQ(t->hintergrund(), QColor(255, 255, 255));
        EXPECT_TRUE(t->rechtsbuendig());
        EXPECT_TRUE(option(Raster::Name(fall.formen, 0))->isChecked()) << "Entwurf: Rechteck gewählt";
        for (int i = 0; i < fall.formenZahl; ++i) {
            OptionButton* o = option(Raster::Name(fall.formen, i));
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
    // Knicklagen 0 in der Datei heißen "nicht gesetzt".
    Modell modell = Vielwertmodell(2, 2);
    modell.TF.sK1 = 0;
    modell.HLW.sK1 = 0;
    ASSERT_TRUE(ladeModell(modell));
    EXPECT_EQ(m().TypTF, 2);
    EXPECT_EQ(m().TF.Typ, 2);
    EXPECT_EQ(m().TypHLW, 2);
    EXPECT_EQ(m().HLW.Typ, 2);
    // Knicklage 0 heißt "nicht gesetzt": auf die Spitze, auch für Knick 2.
    EXPECT_EQ(m().TF.sK1, 750.0f);
    EXPECT_EQ(m().TF.sK2, 750.0f);
    EXPECT_EQ(feld("Text_s(1)")->text(), "750.0");
    EXPECT_EQ(m().HLW.sK1, 320.0f);
    EXPECT_EQ(feld("Text_sH(1)")->text(), "320.0");

    FormWaehlen(f(), kFluegel, 0);
    FormWaehlen(f(), kLeitwerk, 0);
    EXPECT_EQ(m().TF.xI, 0.0f);
    EXPECT_EQ(m().HLW.xI, 0.0f);
    // Spitze und Pfeilung bleiben im Modell; die Rechnung setzt sie beim Rechteck.
    EXPECT_EQ(m().TF.tA, 150.0f);
    EXPECT_EQ(m().TF.xA, 30.0f);

    // Spannweite 0: alle s-Felder 0.0, eine Knicklage 0 bleibt 0.
    neueingabe();
    FormWaehlen(f(), kFluegel, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(feld(Raster::Name("Text_s", i))->text(), "0.0");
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
    ASSERT_TRUE(ladeModell(Vielwertmodell()));

    // Referenz: ein frisches Fenster, dieselbe Datei, nur die letzte Form.
    TestDialoge andere;
    HauptForm frisch(&andere);
    andere.antworten.push_back(ordner.filePath("modell.GEO"));
    frisch.findChild<QAction*>("MDateiLaden")->trigger();
    ASSERT_TRUE(andere.meldungen.empty());
    FormWaehlen(frisch, r, w.folge.back());
    const QStringList erwartet = Zustand(frisch, r);

    // Über die Optionsfelder, wie ein Benutzer.
    for (int typ : w.folge) {
        r.Form(f(), typ)->click();
        ASSERT_TRUE(r.Form(f(), typ)->isChecked());
    }
    EXPECT_EQ(Zustand(f(), r), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Folgen, Formwechsel,
                         testing::Values(Wechsel{&kFluegel, {1, 3, 1}}, Wechsel{&kFluegel, {3, 2}},
                                         Wechsel{&kFluegel, {1, 0, 3}}, Wechsel{&kFluegel, {0, 2}},
                                         Wechsel{&kLeitwerk, {2, 1}}, Wechsel{&kLeitwerk, {0, 2}},
                                         Wechsel{&kLeitwerk, {1, 0}}),
                         [](const testing::TestParamInfo<Wechsel>& info) {
                             std::string n = info.param.raster->name;
                             for (int t : info.param.folge)
                                 n += std::to_string(t);
                             return n;
                         });

TEST_F(EingabeTest, KnickwerteUeberlebenEinenWechselNachUntenUndZurueck)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    tippeUndVerlasse("Text_s(1)", "250");
    tippeUndVerlasse("Text_t(2)", "175");
    option("Trap(1)")->click();
    EXPECT_EQ(feld("Text_s(1)")->text(), "750.0");
    EXPECT_EQ(bez("Bez_s(1)")->text(), "Außen");
    option("Trap(3)")->click();
    EXPECT_EQ(feld("Text_s(1)")->text(), "250.0");
    EXPECT_EQ(feld("Text_t(2)")->text(), "175.0");
}

TEST_F(EingabeTest, KlickAufEineFormZeichnetMitDerAnsicht)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(1, 1)));
    klickLinks(kasten("ChkGesAns"));
    ASSERT_EQ(m().Ansicht, 2);
    klickLinks(option("Trap(3)"));
    EXPECT_EQ(m().TypTF, 3);
    EXPECT_TRUE(feld("Text_s(3)")->isVisible());
    EXPECT_TRUE(gezeichnetIn(2));
    klickLinks(option("HTrap(2)"));
    EXPECT_EQ(m().TypHLW, 2);
    EXPECT_TRUE(gezeichnetIn(2));
    EXPECT_FALSE(gezeichnetIn(1));
}

// --- Füllen aus dem Modell ---------------------------------------------------------------

TEST_F(EingabeTest, MaskenFuellenSchreibtWurzelNullUndDieMuster)
{
    Modell modell = Vielwertmodell(1, 1);
    modell.Gew = 85;
    modell.lR = 81;
    modell.Dmax = 0.04;
    modell.NA = -12.26;
    ASSERT_TRUE(ladeModell(modell));
    EXPECT_EQ(feld("Text_Gew")->text(), "85.00");
    EXPECT_EQ(feld("Text_lR")->text(), "81.0");
    EXPECT_EQ(feld("Text_Dmax")->text(), "0.0");
    EXPECT_EQ(feld("Text_NA")->text(), "-12.3");
    EXPECT_EQ(feld("Text_RH")->text(), "880.0");
    EXPECT_EQ(feld("Text_Stabopt")->text(), "8.0");
    for (const char* wurzel : {"Text_s(0)", "Text_x(0)", "Text_sH(0)", "Text_xH(0)"})
        EXPECT_EQ(feld(wurzel)->text(), "0") << wurzel;
    EXPECT_EQ(feld("Text_s(1)")->text(), "750.0");
    EXPECT_EQ(feld("Text_s(1)")->hintergrund(), kGrau);
    EXPECT_EQ(bez("Bez_s(1)")->text(), "Außen");

    // Der nächste Formwechsel schreibt wieder "0.0".
    option("Trap(2)")->click();
    EXPECT_EQ(feld("Text_s(0)")->text(), "0.0");

    // Ein Doppeltrapez-Leitwerk: Knick und Spitze.
    ASSERT_TRUE(ladeModell(Vielwertmodell(2, 2)));
    for (const char* wurzel : {"Text_sH(0)", "Text_xH(0)"})
        EXPECT_EQ(feld(wurzel)->text(), "0") << wurzel;
    EXPECT_EQ(feld("Text_sH(1)")->text(), "180.0");
    EXPECT_EQ(feld("Text_sH(2)")->text(), "320.0");
}

TEST_F(EingabeTest, GrundrisstexteSindDieTexteDerFelder)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    // Auch halbe Zahlen, wie sie beim Tippen dastehen.
    tippeUndVerlasse("Text_x(2)", "12.");
    tippeUndVerlasse("Text_tH(1)", "-");
    const GrundrissTexte g = f().grundrissTexte();
    EXPECT_EQ(g.s[3], "750.0");
    EXPECT_EQ(g.x[2], "12.");
    EXPECT_EQ(g.t[0], "200.0");
    EXPECT_EQ(g.sH[1], "180.0");
    EXPECT_EQ(g.tH[1], "-");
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
    float sK1Erwartet, sK2Erwartet;
};

void PrintTo(const Spannweitenfall& f, std::ostream* os)
{
    *os << f.name;
}

class Spannweite : public EingabeTest, public testing::WithParamInterface<Spannweitenfall> {};

TEST_P(Spannweite, SpitzeUndVerborgeneSpaltenHalbeSpannweiteKnickeZurueck)
{
    const Spannweitenfall& fall = GetParam();
    // Das Rechteck kommt als Einfachtrapez aus der Datei und wird dann gewählt.
    Modell modell = Vielwertmodell(std::max(fall.typ, 1), 1);
    modell.TF.sK1 = fall.sK1;
    modell.TF.sK2 = fall.sK2;
    ASSERT_TRUE(ladeModell(modell));
    if (fall.typ == 0)
        FormWaehlen(f(), kFluegel, 0);
    tippeUndVerlasse("Text_B", fall.getippt);
    EXPECT_EQ(m().TF.B, fall.BErwartet);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(feld(Raster::Name("Text_s", i))->text(), fall.sTexte[i]) << "Spalte " << i;
    // Jede Lage, die dabei in ein Knickfeld kommt, auch im Modell: ein
    // zurückgezogener Knick wie die Kopien der Spitze dahinter.
    EXPECT_EQ(m().TF.sK1, fall.sK1Erwartet);
    EXPECT_EQ(m().TF.sK2, fall.sK2Erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spannweite,
    testing::Values(
        Spannweitenfall{"Einfachtrapez", 1, 750, 750, "1600", {"0", "800.0", "800.0", "800.0"}, 1600,
                        800, 800},
        Spannweitenfall{"DoppeltrapezKnickZurueck", 2, 600, 750, "1000",
                        {"0", "500.0", "500.0", "500.0"}, 1000, 500, 500},
        Spannweitenfall{"RechteckAuchDieWurzel", 0, 750, 750, "1200",
                        {"600.0", "600.0", "600.0", "600.0"}, 1200, 600, 600},
        Spannweitenfall{"DreifachtrapezNurDerAeussereKnick", 3, 300, 600, "1000 mm",
                        {"0", "300.0", "500.0", "500.0"}, 1000, 300, 500},
        Spannweitenfall{"OhneZahl", 2, 300, 750, "abc", {"0", "0.0", "0.0", "0.0"}, 0, 0, 0}),
    [](const testing::TestParamInfo<Spannweitenfall>& info) { return std::string(info.param.name); });

TEST_F(EingabeTest, LeitwerksspannweiteZiehtDenKnickZurueck)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(2, 2)));
    tippeUndVerlasse("Text_BH", "300");
    EXPECT_EQ(m().HLW.B, 300.0f);
    EXPECT_EQ(feld("Text_sH(1)")->text(), "150.0");
    EXPECT_EQ(feld("Text_sH(2)")->text(), "150.0");
    EXPECT_EQ(m().HLW.sK1, 150.0f);
}

TEST_F(EingabeTest, FluegelknickZeichnetWieGetipptUndOrdnetDanach)
{
    Modell modell = Vielwertmodell();
    modell.TF.sK2 = 700;
    ASSERT_TRUE(ladeModell(modell));
    tippeUndVerlasse("Text_s(1)", "900");
    EXPECT_EQ(feld("Text_s(1)")->text(), "700.0");
    EXPECT_EQ(m().TF.sK1, 700.0f) << "das Modell folgt dem geordneten Feld";
    const QImage nachDemVerlassen = zeichnung();

    // Die Zeichnung zeigt den Knick bei 900, wie getippt.
    GrundrissTexte texte = f().grundrissTexte();
    texte.s[1] = "900";
    EXPECT_EQ(nachDemVerlassen, gezeichnet(texte, 1));
    texte.s[1] = "700.0";
    EXPECT_NE(nachDemVerlassen, gezeichnet(texte, 1));
}

TEST_F(EingabeTest, NegativerKnickWirdInDieWurzelKopiert)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(2, 1)));
    tippeUndVerlasse("Text_s(1)", "-100");
    EXPECT_EQ(m().TF.sK1, -100.0f);
    EXPECT_EQ(feld("Text_s(0)")->text(), "-100");
    EXPECT_EQ(feld("Text_s(1)")->text(), "-100");
}

TEST_F(EingabeTest, LeitwerksknickOrdnetErstUndZeichnetDann)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(2, 2)));
    tippeUndVerlasse("Text_sH(1)", "500");
    EXPECT_EQ(feld("Text_sH(1)")->text(), "320.0");
    EXPECT_EQ(m().HLW.sK1, 320.0f);
    EXPECT_TRUE(gezeichnetIn(1)) << "gezeichnet mit den geordneten Lagen";
}

// Was ein Handler in ein Lagefeld schreibt, gilt auch für Rechnung und
// Datei: das Fenster rechnet und speichert die Geometrie, die es zeigt.
struct Lagefall {
    const char* name;
    const char* datei;
    const char* feld;
    const char* getippt;
    std::vector<std::pair<const char*, const char*>> gezeigt;
    // Die gezeigte Geometrie, aus dem Modell der Beispieldatei.
    std::function<void(Modell&)> geometrie;
    const char* schwerpunkt;  // Ende von Text1, wo es feststeht
};

void PrintTo(const Lagefall& f, std::ostream* os)
{
    *os << f.name;
}

class Lagekorrektur : public EingabeTest, public testing::WithParamInterface<Lagefall> {};

// Spannweiten und die Knicklagen, die die Formen nutzen.
std::vector<float> Lagen(const Modell& m)
{
    std::vector<float> l{m.TF.B, m.HLW.B};
    for (const auto& [flaeche, lage, ab] : {std::tuple{&m.TF, &Flaeche::sK1, 2}, std::tuple{&m.TF, &Flaeche::sK2, 3},
                                            std::tuple{&m.HLW, &Flaeche::sK1, 2}})
        if (flaeche->Typ >= ab)
            l.push_back(flaeche->*lage);
    return l;
}

TEST_P(Lagekorrektur, RechnungUndDateiNehmenDieGezeigteLage)
{
    const Lagefall& fall = GetParam();
    const auto beispiele = AlleBeispiele();
    const auto beispiel = std::ranges::find_if(
        beispiele, [&](const Beispiel& b) { return std::string(b.datei) == fall.datei; });
    ASSERT_NE(beispiel, beispiele.end());
    Modell soll = beispiel->modell;
    fall.geometrie(soll);
    soll.TypTF = soll.TF.Typ;
    soll.TypHLW = soll.HLW.Typ;
    soll.Pi = kPi;
    MelderAufzeichnung melder;
    ASSERT_EQ(Berechne(soll, "8.0", melder).ende, Ergebnis::Ende::Vollstaendig);

    ASSERT_TRUE(laden(Beispieldatei(fall.datei)));
    betrete(fall.feld);
    tippe(feld(fall.feld), fall.getippt);
    QTest::keyClick(feld(fall.feld), Qt::Key_Tab);
    for (const auto& [name, text] : fall.gezeigt)
        EXPECT_EQ(feld(name)->text(), text) << name;
    EXPECT_EQ(Lagen(m()), Lagen(soll));
    rechnen();
    EXPECT_EQ(static_cast<double>(m().RSP), static_cast<double>(soll.RSP));
    if (fall.schwerpunkt) {
        EXPECT_TRUE(feld("Text1")->text().endsWith(fall.schwerpunkt)) << feld("Text1")->text().toStdString();
    }

    // Gespeichert und wieder geladen: dieselben Felder, dieselbe Rechnung.
    const QString pfad = ordner.filePath("korrigiert.GEO");
    ASSERT_TRUE(speichern(pfad));
    ASSERT_TRUE(laden(pfad));
    for (const auto& [name, text] : fall.gezeigt)
        EXPECT_EQ(Wert(feld(name)->text().toStdString()), Wert(text)) << name;
    EXPECT_EQ(Lagen(m()), Lagen(soll));
    rechnen();
    EXPECT_EQ(static_cast<double>(m().RSP), static_cast<double>(soll.RSP));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Lagekorrektur,
    testing::Values(
        Lagefall{"KnickJenseitsDerSpitze", "THERMIK.GEO", "Text_s(1)", "1500", {{"Text_s(1)", "1250.0"}},
                 [](Modell& m) { m.TF.sK1 = 1250; }, " 80 mm"},
        Lagefall{"KleinereSpannweite", "SEGLER5.GEO", "Text_B", "2000",
                 {{"Text_s(1)", "500.0"}, {"Text_s(2)", "1000.0"}, {"Text_s(3)", "1000.0"}},
                 [](Modell& m) {
                     m.TF.B = 2000;
                     m.TF.sK2 = 1000;
                 },
                 nullptr},
        Lagefall{"ZweiterKnickVorDemErsten", "SEGLER5.GEO", "Text_s(2)", "400",
                 {{"Text_s(1)", "400"}, {"Text_s(2)", "400"}},
                 [](Modell& m) {
                     m.TF.sK1 = 400;
                     m.TF.sK2 = 400;
                 },
                 nullptr},
        Lagefall{"LeitwerksknickJenseitsDerSpitze", "SEGLER5.GEO", "Text_sH(1)", "500",
                 {{"Text_sH(1)", "350.0"}}, [](Modell& m) { m.HLW.sK1 = 350; }, nullptr},
        Lagefall{"KleinereLeitwerksspannweite", "SEGLER5.GEO", "Text_BH", "300",
                 {{"Text_sH(1)", "150.0"}, {"Text_sH(2)", "150.0"}},
                 [](Modell& m) {
                     m.HLW.B = 300;
                     m.HLW.sK1 = 150;
                 },
                 nullptr}),
    [](const testing::TestParamInfo<Lagefall>& info) { return std::string(info.param.name); });

struct Spitzenfall {
    const char* name;
    int typTF, typHLW;
    const char* feld;
    const char* getippt;
    std::vector<std::pair<const char*, const char*>> texte;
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
    ASSERT_TRUE(ladeModell(Vielwertmodell(std::max(fall.typTF, 1), fall.typHLW)));
    if (fall.typTF == 0)
        FormWaehlen(f(), kFluegel, 0);
    tippeUndVerlasse(fall.feld, fall.getippt);
    for (const auto& [name, text] : fall.texte)
        EXPECT_EQ(feld(name)->text(), text) << name;
    fall.pruefe(m());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Spitzenwerte,
    testing::Values(
        Spitzenfall{"EinfachtrapezSpitzentiefe", 1, 1, "Text_t(1)", "150",
                    {{"Text_t(2)", "150"}, {"Text_t(3)", "150"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.tK1, 150.0f);
                        EXPECT_EQ(m.TF.tK2, 150.0f);
                        EXPECT_EQ(m.TF.tA, 150.0f);
                    }},
        Spitzenfall{"DreifachtrapezNurDieSpitze", 3, 1, "Text_t(3)", "99",
                    {{"Text_t(2)", "170.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.tA, 99.0f);
                        EXPECT_EQ(m.TF.tK2, 170.0f);
                        EXPECT_EQ(m.TF.tK1, 190.0f);
                    }},
        Spitzenfall{"RechteckWurzeltiefeWirdSpitzentiefe", 0, 1, "Text_t(0)", "180",
                    {{"Text_t(1)", "180"}, {"Text_t(3)", "180"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.tI, 180.0f);
                        EXPECT_EQ(m.TF.tA, 180.0f);
                        EXPECT_EQ(m.TF.tK2, 180.0f);
                    }},
        Spitzenfall{"DoppeltrapezSpitzenpfeilung", 2, 1, "Text_x(2)", "44",
                    {{"Text_x(3)", "44"}, {"Text_x(1)", "10.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.xA, 44.0f);
                        EXPECT_EQ(m.TF.xK2, 44.0f);
                        EXPECT_EQ(m.TF.xK1, 10.0f);
                    }},
        Spitzenfall{"DoppeltrapezKnickpfeilung", 2, 1, "Text_x(1)", "12.5",
                    {{"Text_x(1)", "12.5"}, {"Text_x(3)", "30.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.TF.xK1, 12.5f);
                        EXPECT_EQ(m.TF.xA, 30.0f);
                    }},
        Spitzenfall{"LeitwerkEinfachtrapezTiefe", 1, 1, "Text_tH(1)", "77",
                    {{"Text_tH(2)", "77"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.HLW.tK1, 77.0f);
                        EXPECT_EQ(m.HLW.tA, 77.0f);
                    }},
        Spitzenfall{"LeitwerkDoppeltrapezPfeilungAussen", 2, 2, "Text_xH(2)", "-12",
                    {{"Text_xH(1)", "5.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.HLW.xA, -12.0f);
                        EXPECT_EQ(m.HLW.xK1, 5.0f);
                    }},
        Spitzenfall{"LeitwerkWurzeltiefe", 2, 2, "Text_tH(0)", "155",
                    {{"Text_tH(2)", "90.0"}},
                    [](const Modell& m) {
                        EXPECT_EQ(m.HLW.tI, 155.0f);
                        EXPECT_EQ(m.HLW.tA, 90.0f);
                    }}),
    [](const testing::TestParamInfo<Spitzenfall>& info) { return std::string(info.param.name); });

TEST_F(EingabeTest, RumpffelderZeichnenInAnsichtEinsDasGewichtNicht)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(2, 2)));
    klickLinks(kasten("ChkGesAns"));
    ASSERT_EQ(m().Ansicht, 2);
    const QImage gesamt = zeichnung();
    tippeUndVerlasse("Text_Gew", "1234,5");
    EXPECT_EQ(static_cast<double>(m().Gew), 1234.5);
    EXPECT_EQ(zeichnung(), gesamt) << "das Gewicht zeichnet nicht neu";

    struct Fall {
        const char* feld;
        const Zahl* wert;
    };
    const Fall faelle[] = {{"Text_lR", &m().lR},
                           {"Text_Dmax", &m().Dmax},
                           {"Text_NA", &m().NA},
                           {"Text_RH", &m().RH}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        klickLinks(kasten("ChkGesAns"));
        klickLinks(kasten("ChkGesAns"));
        tippeUndVerlasse(fall.feld, "123.25");
        EXPECT_EQ(static_cast<double>(*fall.wert), 123.25);
        EXPECT_EQ(feld(fall.feld)->text(), "123.25") << "der Text bleibt, wie getippt";
        // Ansicht 1, obwohl "Gesamtansicht" angehakt bleibt.
        EXPECT_EQ(m().Ansicht, 2);
        EXPECT_EQ(kasten("ChkGesAns")->wert(), 1);
        EXPECT_TRUE(gezeichnetIn(1));
    }
}

// Ein Dezimalkomma wird schon im Feld zum Punkt, getippt, eingefügt oder
// abgelegt; das Feld zeigt dann, was ins Modell kommt.
TEST_F(EingabeTest, KommaWirdInJedemZahlenfeldZumPunkt)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    const struct {
        const char* feld;
        std::function<double(const Modell&)> wert;
    } faelle[] = {
        {"Text_s(1)", [](const Modell& m) { return m.TF.sK1; }},
        {"Text_x(2)", [](const Modell& m) { return m.TF.xK2; }},
        {"Text_t(0)", [](const Modell& m) { return m.TF.tI; }},
        {"Text_t(3)", [](const Modell& m) { return m.TF.tA; }},
        {"Text_sH(1)", [](const Modell& m) { return m.HLW.sK1; }},
        {"Text_xH(2)", [](const Modell& m) { return m.HLW.xA; }},
        {"Text_tH(1)", [](const Modell& m) { return m.HLW.tK1; }},
        // Die Spannweiten zuletzt: sie ziehen die Knicke zurück.
        {"Text_B", [](const Modell& m) { return m.TF.B; }},
        {"Text_BH", [](const Modell& m) { return m.HLW.B; }},
        {"Text_lR", [](const Modell& m) { return m.lR; }},
        {"Text_Dmax", [](const Modell& m) { return m.Dmax; }},
        {"Text_NA", [](const Modell& m) { return m.NA; }},
        {"Text_RH", [](const Modell& m) { return m.RH; }},
        {"Text_Gew", [](const Modell& m) { return m.Gew; }},
        // Das Stabilitätsmaß gilt beim nächsten Betreten.
        {"Text_Stabopt", [](const Modell& m) { return m.Stabopt; }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        TextBox* t = feld(fall.feld);
        betrete(t);
        tippe(t, "112,5");
        EXPECT_EQ(t->text(), "112.5");
        verlasse();
        betrete(t);
        EXPECT_EQ(fall.wert(m()), 112.5);

        QGuiApplication::clipboard()->setText("3,25");
        t->selectAll();
        QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(t->text(), "3.25");
        verlasse();
        betrete(t);
        EXPECT_EQ(fall.wert(m()), 3.25);
        verlasse();
    }

    // Ein eingefügter Wert, den ein Menübefehl übernimmt, ohne dass das Feld
    // verlassen wird.
    betrete("Text_t(1)");
    QGuiApplication::clipboard()->setText("191,5");
    feld("Text_t(1)")->selectAll();
    QTest::keyClick(feld("Text_t(1)"), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(speichern(ordner.filePath("komma.GEO")));
    EXPECT_EQ(m().TF.tK1, 191.5f);

    // Der Modellname ist keine Zahl: sein Komma bleibt.
    tippeUndVerlasse("Text_Modell", "Segler, 4");
    EXPECT_EQ(feld("Text_Modell")->text(), "Segler, 4");
}

// Jedes Eingabefeld einer Zahl nimmt nur, was Teil einer Zahl sein kann;
// jedes andere Zeichen wird mit dem Signalton verworfen. "2OOO" (mit dem
// Buchstaben O) ergibt so 2 und drei Signaltöne, statt stumm als 2 mm zu
// zählen. Der Modellname ist keine Zahl.
TEST_F(EingabeTest, ZahlenfelderVerwerfenWasKeineZahlWird)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    betrete("Text_B");
    tippe(feld("Text_B"), "2OOO");
    EXPECT_EQ(feld("Text_B")->text(), "2");
    EXPECT_EQ(dialoge.piepser, 3);

    QStringList zahlenfelder;
    for (TextBox* t : f().findChildren<TextBox*>())
        if (Zahleneingabe::Von(t))
            zahlenfelder << t->objectName();
    zahlenfelder.sort();
    QStringList erwartet{"Text_B", "Text_BH", "Text_Dmax", "Text_Gew", "Text_NA", "Text_RH", "Text_Stabopt",
                         "Text_lR"};
    for (const char* stamm : {"Text_s", "Text_x", "Text_t"})
        for (int i = 0; i < 4; ++i)
            erwartet << QStringLiteral("%1(%2)").arg(stamm).arg(i);
    for (const char* stamm : {"Text_sH", "Text_xH", "Text_tH"})
        for (int i = 0; i < 3; ++i)
            erwartet << QStringLiteral("%1(%2)").arg(stamm).arg(i);
    erwartet.sort();
    EXPECT_EQ(zahlenfelder, erwartet);

    for (const QString& name : zahlenfelder) {
        TextBox* t = feld(name);
        if (!t->isVisible() || t->isReadOnly())
            continue;
        SCOPED_TRACE(name.toStdString());
        betrete(t);
        t->setCursorPosition(t->text().size());
        const QString vorher = t->text();
        const int piepser = dialoge.piepser;
        QTest::keyClicks(t, "x ;");
        EXPECT_EQ(t->text(), vorher);
        EXPECT_EQ(dialoge.piepser, piepser + 3);
        QTest::keyClicks(t, "5");
        EXPECT_EQ(t->text(), vorher + "5");
        EXPECT_EQ(dialoge.piepser, piepser + 3);
    }

    const int piepser = dialoge.piepser;
    tippeUndVerlasse("Text_Modell", "2OOO");
    EXPECT_EQ(feld("Text_Modell")->text(), "2OOO");
    EXPECT_EQ(dialoge.piepser, piepser);
}

TEST_F(EingabeTest, StabilitaetsmassBeimBetretenUndTextRZeichnetNeu)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(1, 1)));
    ASSERT_EQ(static_cast<double>(m().Stabopt), 8.0);
    // Beim Betreten gilt der Text von vorher, das Getippte erst beim nächsten Mal.
    tippeUndVerlasse("Text_Stabopt", "12");
    EXPECT_EQ(static_cast<double>(m().Stabopt), 8.0);
    betrete("Text_Stabopt");
    EXPECT_EQ(static_cast<double>(m().Stabopt), 12.0);
    QTest::keyClicks(feld("Text_Stabopt"), "5");
    verlasse();
    EXPECT_EQ(static_cast<double>(m().Stabopt), 12.0) << "erst beim nächsten Betreten";

    rechnen();
    klickLinks(kasten("ChkGrafik"));
    klickLinks(kasten("ChkGesAns"));
    betrete("Text_R");
    verlasse();
    EXPECT_TRUE(gezeichnetIn(1));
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
    ASSERT_TRUE(ladeModell(Vielwertmodell(2, 2)));
    QGuiApplication::clipboard()->setText("555");
    const std::vector<TextBox*> gesperrte = {feld("Text_s(0)"),  feld("Text_x(0)"),  feld("Text_s(2)"),
                                             feld("Text_sH(0)"), feld("Text_xH(0)"), feld("Text_sH(2)")};
    for (TextBox* feld : gesperrte) {
        SCOPED_TRACE(feld->objectName().toStdString());
        EXPECT_TRUE(gesperrt(feld));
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

        // Auch Strg+A und Strg+C kommen als Zeichen an: sie piepen nur, sie
        // markieren nichts und kopieren nichts.
        feld->deselect();
        const int vorKuerzeln = dialoge.piepser;
        Taste(feld, Qt::Key_A, Qt::ControlModifier, QString(QChar(0x01)));
        EXPECT_FALSE(feld->hasSelectedText());
        feld->selectAll();
        Taste(feld, Qt::Key_C, Qt::ControlModifier, QString(QChar(0x03)));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "555");
        EXPECT_EQ(dialoge.piepser, vorKuerzeln + 2);
        verlasse();
    }

    // Die Knicklagen nehmen Eingaben an.
    for (TextBox* feld : {feld("Text_s(1)"), feld("Text_sH(1)"), feld("Text_x(1)"), feld("Text_xH(1)")}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        EXPECT_FALSE(gesperrt(feld));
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
    ASSERT_TRUE(ladeModell(Vielwertmodell(3, 1)));
    EXPECT_FALSE(gesperrt(feld("Text_s(2)")));
    EXPECT_TRUE(gesperrt(feld("Text_s(3)")));
    EXPECT_TRUE(gesperrt(feld("Text_sH(1)")));
    option("Trap(2)")->click();
    option("HTrap(2)")->click();
    EXPECT_TRUE(gesperrt(feld("Text_s(2)")));
    EXPECT_FALSE(gesperrt(feld("Text_sH(1)")));
    const int piepser = dialoge.piepser;
    betrete(feld("Text_s(2)"));
    QTest::keyClick(feld("Text_s(2)"), Qt::Key_5);
    EXPECT_EQ(dialoge.piepser, piepser + 1);
    EXPECT_EQ(feld("Text_s(2)")->text(), "750.0");
    EXPECT_EQ(feld("Text_s(2)")->zeiger(), Zeiger::KeinAblegen);
    EXPECT_EQ(feld("Text_s(1)")->zeiger(), Zeiger::Standard);
    EXPECT_EQ(feld("Text_s(1)")->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(feld("Text_s(2)")->cursor().shape(), Qt::ForbiddenCursor);
}

// --- Tab-Folge ------------------------------------------------------------------------------

TEST_F(EingabeTest, TabGehtInLesefolgeDurchDieFreienFelder)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    const std::vector<QString> erwartet = {
        "Text_Modell", "Text_Gew",   "Text_B",     "Trap(3)",    "Text_s(1)",  "Text_s(2)",
        "Text_x(1)",   "Text_x(2)",  "Text_x(3)",  "Text_t(0)",  "Text_t(1)",  "Text_t(2)",
        "Text_t(3)",   "Text_BH",    "HTrap(2)",   "Text_sH(1)", "Text_xH(1)", "Text_xH(2)",
        "Text_tH(0)",  "Text_tH(1)", "Text_tH(2)", "Text_lR",    "Text_Dmax",  "Text_NA",
        "Text_RH",     "Text_Stabopt", "Bef_Berechnung"};
    feld("Text_Modell")->setFocus(Qt::MouseFocusReason);
    std::vector<QString> besucht;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        besucht.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(besucht, erwartet);

    // In der Formwahl wählen die Pfeiltasten; die Tab-Taste führt dann auf die neue Wahl.
    option("Trap(3)")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(option("Trap(3)"), Qt::Key_Up);
    EXPECT_TRUE(option("Trap(2)")->isChecked());
    EXPECT_EQ(m().TypTF, 2);
    feld("Text_B")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(feld("Text_B"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), option("Trap(2)"));
}

}  // namespace
