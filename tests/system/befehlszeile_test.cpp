// Programmargumente: Formen der Optionen, Dateien, Meldungen in beiden Sprachen, Hilfe.
#include <gtest/gtest.h>

#include <vector>

#include <QStringList>

#include "englisch.h"
#include "system/befehlszeile.h"

namespace {

const Option kProbe[] = {
    {"stab", "PROZENT", "Maß"},
    {"json", nullptr, "JSON"},
    {"help", nullptr, "Hilfe", 'h'},
};

// Die gelesenen Optionen als "name=wert" in der Reihenfolge des Aufrufs.
QStringList Gesetzt(const Befehlszeile& b)
{
    QStringList s;
    for (const GesetzteOption& g : b.optionen)
        s << QLatin1String(kProbe[g.index].name) + u'=' + g.wert;
    return s;
}

}  // namespace

TEST(Befehlszeile, OptionenUndDateien)
{
    struct Fall { QStringList argumente; QStringList optionen; QStringList dateien; } faelle[] = {
        {{"--stab", "10", "a.GEO"}, {"stab=10"}, {"a.GEO"}},
        {{"--stab=12,5", "a.GEO", "b.GEO"}, {"stab=12,5"}, {"a.GEO", "b.GEO"}},
        {{"a.GEO", "--json", "b.GEO"}, {"json="}, {"a.GEO", "b.GEO"}},
        {{"-stab", "7", "-json"}, {"stab=7", "json="}, {}},
        {{"--stab", "-5", "a.GEO"}, {"stab=-5"}, {"a.GEO"}},           // ein negatives Maß ist ein Wert
        {{"--stab", "--json"}, {"stab=--json"}, {}},                  // wie bisher: der nächste ist der Wert
        {{"--stab", "8", "--stab", "9"}, {"stab=8", "stab=9"}, {}},
        {{"--stab=", "a"}, {"stab="}, {"a"}},
        {{"-h"}, {"help="}, {}},
        {{"--", "--json", "-h"}, {}, {"--json", "-h"}},               // nach "--" nur Dateien
        {{"-", "a b.GEO"}, {}, {"-", "a b.GEO"}},
        {{}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Befehlszeile b = BefehlszeileLesen(f.argumente, kProbe);
        EXPECT_EQ(b.fehler, QString());
        EXPECT_EQ(Gesetzt(b), f.optionen);
        EXPECT_EQ(b.dateien, f.dateien);
    }
}

// Was Qt sehen darf: alles vor dem ersten "--", argv[0] mitgezählt.
TEST(Befehlszeile, ArgumenteVorDemEnde)
{
    struct Fall { std::vector<const char*> argv; int vorher; } faelle[] = {
        {{"schwerpunkt"}, 1},
        {{"schwerpunkt", "-reverse", "a.GEO"}, 3},
        {{"schwerpunkt", "--", "-reverse"}, 1},
        {{"schwerpunkt", "-platform", "offscreen", "--", "-reverse", "--"}, 3},
        {{"schwerpunkt", "-platform", "--"}, 2},
        {{"schwerpunkt", "---", "-", "--x"}, 4},  // nur genau "--"
    };
    for (Fall& f : faelle) {
        std::vector<char*> argv;
        for (const char* a : f.argv)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(ArgumenteVorDemEnde(static_cast<int>(argv.size()), argv.data()), f.vorher) << argv.size();
    }
}

TEST(Befehlszeile, FehlerNennenDieOptionInBeidenSprachen)
{
    struct Fall { QStringList argumente; QString fehler; QString englisch; } faelle[] = {
        {{"--foo", "a.GEO"}, "Unbekannte Option „--foo“.", "Unknown option “--foo”."},
        {{"--foo=bar"}, "Unbekannte Option „--foo“.", "Unknown option “--foo”."},
        {{"-x"}, "Unbekannte Option „-x“.", "Unknown option “-x”."},
        {{"--stab"}, "Nach „--stab“ fehlt der Wert (--stab PROZENT).", "Missing value after “--stab” (--stab PROZENT)."},
        {{"a.GEO", "-stab"}, "Nach „--stab“ fehlt der Wert (--stab PROZENT).",
         "Missing value after “--stab” (--stab PROZENT)."},
        {{"--json=1"}, "„--json“ nimmt keinen Wert an (erhalten: „1“).", "“--json” takes no value (given: “1”)."},
        {{"--json=%2"}, "„--json“ nimmt keinen Wert an (erhalten: „%2“).", "“--json” takes no value (given: “%2”)."},
        {{"--STAB", "8"}, "Unbekannte Option „--STAB“.", "Unknown option “--STAB”."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        EXPECT_EQ(BefehlszeileLesen(f.argumente, kProbe).fehler, f.fehler);
        AufEnglisch englisch;
        // Der Platzhalter des Werts kommt aus der Tabelle des Aufrufers, die ihn übersetzt.
        const QString fehler = BefehlszeileLesen(f.argumente, kProbe).fehler;
        EXPECT_EQ(fehler, f.englisch);
        EXPECT_EQ(DeutschesIn(fehler, kDeutschDateien, {"PROZENT", "%2"}), "");
    }
    // Vor Qt: fremde Optionen (etwa -platform) stören die Suche nach --help nicht.
    const Befehlszeile vorschau =
        BefehlszeileLesen({"-platform", "offscreen", "--help"}, kProbe, FremdeOptionen::Uebergehen);
    EXPECT_EQ(vorschau.fehler, QString());
    EXPECT_EQ(Gesetzt(vorschau), QStringList{"help="});
}

TEST(Befehlszeile, HilfeBrichtUmOhneProgrammtexteZuTrennen)
{
    const Option optionen[] = {
        {"speichern", "AUSGABE.GEO", "die geladene Geometrie wie „Geometrie speichern unter ...“ in diese Datei schreiben"},
        {"bild", "AUSGABE.png|.svg|.pdf", "ein Satz, der lang genug ist, um umbrochen zu werden, und noch ein wenig länger"},
        {"help", nullptr, "diese Hilfe zeigen", 'h'},
    };
    const QString hilfe = OptionenHilfe(optionen);
    EXPECT_EQ(hilfe,
              "  --speichern AUSGABE.GEO\n"
              "                          die geladene Geometrie wie\n"
              "                          „Geometrie speichern unter ...“ in diese Datei\n"
              "                          schreiben\n"
              "  --bild AUSGABE.png|.svg|.pdf\n"
              "                          ein Satz, der lang genug ist, um umbrochen zu werden,\n"
              "                          und noch ein wenig länger\n"
              "  -h, --help              diese Hilfe zeigen\n");
    for (const QString& zeile : hilfe.split(u'\n'))
        EXPECT_LE(zeile.size(), 79) << zeile.toStdString();
}

// Englische Programmtexte in “…” bleiben beim Umbrechen ganz, wie deutsche
// in „…“; “ schließt nur ein deutsches Zitat.
TEST(Befehlszeile, HilfeTrenntAuchEnglischeProgrammtexteNicht)
{
    const Option optionen[] = {
        {"save", "OUTPUT.GEO", "write the loaded geometry to this file like “Save geometry as ...” in the window"},
        {"mixed", nullptr, "a sentence with „ein deutsches Zitat“ and then “an English quotation” at the end"},
    };
    EXPECT_EQ(OptionenHilfe(optionen),
              "  --save OUTPUT.GEO       write the loaded geometry to this file like\n"
              "                          “Save geometry as ...” in the window\n"
              "  --mixed                 a sentence with „ein deutsches Zitat“ and then\n"
              "                          “an English quotation” at the end\n");
}

TEST(Befehlszeile, VersionInBeidenSprachen)
{
    EXPECT_EQ(VersionText("schwerpunkt-cli"), "schwerpunkt-cli, Version " SCHWERPUNKT_VERSION "\n"
                                              "Schwerpunktsermittlung von Flugmodellen. Lizenz: MIT.\n");
    AufEnglisch englisch;
    EXPECT_EQ(VersionText("schwerpunkt-cli"), "schwerpunkt-cli, version " SCHWERPUNKT_VERSION "\n"
                                              "Neutral point and CG of model aircraft. License: MIT.\n");
}
