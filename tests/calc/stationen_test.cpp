#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calc/stationen.h"
#include "englisch.h"
#include "system/sprache.h"

void PrintTo(const Station& st, std::ostream* os)
{
    *os << '(' << st.s << ", " << st.x << ", " << st.t << ')';
}

namespace {

// Spannweite 1500, Wurzeltiefe 200, Spitze 150 / 30, Knicke 300 / 10 / 190 und 600 / 20 / 170.
Flaeche Fluegel()
{
    Flaeche f;
    f.B = 1500, f.tI = 200, f.tA = 150, f.xA = 30;
    f.sK1 = 300, f.xK1 = 10, f.tK1 = 190, f.sK2 = 600, f.xK2 = 20, f.tK2 = 170;
    return f;
}

const Station kWurzel{0, 0, 200};
const Station kKnick1{300, 10, 190};
const Station kKnick2{600, 20, 170};
const Station kSpitze{750, 30, 150};
const Station kRechteckspitze{750, 0, 200};

struct Fall {
    int spalten, typ;
    std::vector<Station> erwartet;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.spalten << " Spalten, Form " << f.typ;
}

class Rasterstationen_ : public testing::TestWithParam<Fall> {};

// Jede Spalte hinter der Spitze hält die Spitze; beim Rechteck ist die
// Wurzelspalte die Spitze, ohne Pfeilung und mit der Wurzeltiefe.
TEST_P(Rasterstationen_, KnickeSpitzeUndKopienDerSpitze)
{
    const Fall& fall = GetParam();
    std::vector<Station> st(static_cast<std::size_t>(fall.spalten));
    Rasterstationen(Fluegel(), fall.typ, st);
    EXPECT_EQ(st, fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, Rasterstationen_,
    testing::Values(
        Fall{4, 0, {kRechteckspitze, kRechteckspitze, kRechteckspitze, kRechteckspitze}},
        Fall{4, 1, {kWurzel, kSpitze, kSpitze, kSpitze}},
        Fall{4, 2, {kWurzel, kKnick1, kSpitze, kSpitze}},
        Fall{4, 3, {kWurzel, kKnick1, kKnick2, kSpitze}},
        Fall{4, 7, {kWurzel, kKnick1, kKnick2, kSpitze}},
        Fall{4, -1, {kRechteckspitze, kRechteckspitze, kRechteckspitze, kRechteckspitze}},
        Fall{3, 1, {kWurzel, kSpitze, kSpitze}},
        Fall{3, 2, {kWurzel, kKnick1, kSpitze}},
        Fall{3, 3, {kWurzel, kKnick1, kSpitze}}),
    [](const testing::TestParamInfo<Fall>& info) {
        const int typ = info.param.typ;
        return std::to_string(info.param.spalten) + "SpaltenForm" + (typ < 0 ? "Minus" : "")
            + std::to_string(typ < 0 ? -typ : typ);
    });

TEST(Stationen, TextspaltenNehmenDieSpitzeVonIhrerSpalteNachAussen)
{
    std::array<std::string, 4> texte{"a", "b", "c", "d"};
    SpitzeNachAussen(std::span(texte), 1, texte[1]);
    EXPECT_EQ(texte, (std::array<std::string, 4>{"a", "b", "b", "b"}));
    SpitzeNachAussen(std::span(texte), 3, std::string("z"));
    EXPECT_EQ(texte, (std::array<std::string, 4>{"a", "b", "b", "z"}));
}

TEST(Stationen, KnickLesenUndSchreiben)
{
    Flaeche f = Fluegel();
    EXPECT_EQ(Knick(f, 1), kKnick1);
    EXPECT_EQ(Knick(f, 2), kKnick2);
    SetzeKnick(f, 2, kSpitze);
    EXPECT_EQ(f.sK2, 750);
    EXPECT_EQ(f.xK2, 30);
    EXPECT_EQ(f.tK2, 150);
    EXPECT_EQ(Knick(f, 1), kKnick1);
}

// Die Schnitte, die Wirbelgitter und AVL-Datei aus dem Grundriss bauen: nur
// die Knicke der Form, das Rechteck ohne Pfeilung mit der Wurzeltiefe, eine
// Form über 3 wie die 3.
TEST(Stationen, SchnitteJeForm)
{
    struct Schnittfall {
        int typ;
        std::vector<Station> erwartet;
    };
    const Schnittfall faelle[] = {
        {-1, {kWurzel, kRechteckspitze}},
        {0, {kWurzel, kRechteckspitze}},
        {1, {kWurzel, kSpitze}},
        {2, {kWurzel, kKnick1, kSpitze}},
        {3, {kWurzel, kKnick1, kKnick2, kSpitze}},
        {7, {kWurzel, kKnick1, kKnick2, kSpitze}},
    };
    for (const Schnittfall& f : faelle)
        EXPECT_EQ(Schnitte(Fluegel(), f.typ), f.erwartet) << "Form " << f.typ;
}

}  // namespace

// Die Köpfe der Rasterspalten und die Namen der Formen in beiden Sprachen.
TEST(Stationen, SpaltenkoepfeUndFormnamenInBeidenSprachen)
{
    struct Fall { int spalte, typ; const char* deutsch; const char* englisch; } faelle[] = {
        {0, 1, "Innen", "Root"}, {1, 1, "Außen", "Tip"}, {1, 2, "Knick", "Kink"},
        {1, 3, "Knick 1", "Kink 1"}, {2, 3, "Knick 2", "Kink 2"}, {3, 3, "Außen", "Tip"},
    };
    const char* formen[] = {"Rectangle", "Single taper", "Double taper", "Triple taper"};
    for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        const InSprache wahl(sprache);
        const bool en = sprache == Sprache::Englisch;
        for (const Fall& f : faelle)
            EXPECT_EQ(Spaltenkopf(f.spalte, f.typ), en ? f.englisch : f.deutsch) << f.spalte << "/" << f.typ;
        for (int typ = 0; typ < 4; ++typ)
            EXPECT_EQ(Uebersetzt("Stationen", kFormnamen[typ]), en ? formen[typ] : kFormnamen[typ]);
    }
    EXPECT_STREQ(kFormnamen[1], "Einfachtrapez");
}
