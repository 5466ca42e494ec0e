// Die eine Rechnung und ihre Kenngrößen: MAC, ihre Lage über der Spannweite,
// Schwerpunkt in % der MAC, Leitwerkshebel und Leitwerksvolumen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <QString>

#include "calc/ergebnistexte.h"
#include "calc/kenngroessentexte.h"
#include "calc/rechnung.h"
#include "beispiel_geladen.h"
#include "englisch.h"
#include "melder_aufzeichnung.h"
#include "system/sprache.h"

namespace {

Modell Modell1(float B, float tI, float tA, float xA)
{
    Modell m;
    m.Pi = static_cast<float>(4 * std::atan(1.0));
    m.TypTF = 1;
    m.TF = Flaeche{};
    m.TF.B = B;
    m.TF.tI = tI;
    m.TF.tA = tA;
    m.TF.xA = xA;
    m.Gew = 1000;
    return m;
}

void ErwarteNahe(const std::optional<double>& ist, double soll, const char* was)
{
    ASSERT_TRUE(ist.has_value()) << was;
    EXPECT_NEAR(*ist, soll, 1e-5 * std::max(1.0, std::fabs(soll))) << was;
}

}  // namespace

// Unabhängig gerechnet: die Tiefe als Streckenzug durch die Schnitte der
// Datei, ∫c², ∫c·x und ∫c·s über der halben Spannweite mit der
// Mittelpunktregel in 200 000 Schritten je Abschnitt, daraus MAC, Lage der
// MAC, Viertelpunkte, lH und VH.
TEST(Kenngroessen, BeispieleWieEineUnabhaengigeRechnung)
{
    struct Fall {
        const char* datei;
        double tMAC, xMAC, sMAC, tMACH, xMACH, sMACH, lH, VH;
    } faelle[] = {
        {"DREIFACH.GEO", 207.330595, 10.714935, 764.563772, 116.159420, 11.775362, 150.724638, 958.267633, 0.499082},
        {"KUNSTFLUG.GEO", 266.190476, 13.800000, 350.000000, 162.657020, 8.671490, 145.234459, 608.988126, 0.578237},
        {"MUE28.GEO", 176.190476, 14.285714, 357.142857, 105.714286, 11.904762, 119.047619, 680.000000, 0.771892},
        {"SEGLER4.GEO", 206.000000, 17.390625, 543.333333, 134.281201, 8.744076, 148.467615, 853.423751, 0.728448},
        {"SEGLER5.GEO", 218.188861, 12.074749, 682.778476, 130.770255, 7.298557, 163.263041, 873.369157, 0.566353},
        {"THERMIK.GEO", 201.314673, 11.997880, 571.289228, 111.212121, 9.393939, 122.121212, 824.870422, 0.477094},
        {"TRAINER.GEO", 250.000000, 0.000000, 400.000000, 135.555556, 7.222222, 134.814815, 698.611111, 0.528150},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const Rechnung r = Rechne(BeispielGeladen(f.datei), kVorgabeStabilitaetsmass);
        ASSERT_TRUE(r.vollstaendig());
        const Kenngroessen& k = r.kenngroessen;
        ErwarteNahe(k.tMAC, f.tMAC, "tMAC");
        ErwarteNahe(k.xMAC, f.xMAC, "xMAC");
        ErwarteNahe(k.sMAC, f.sMAC, "sMAC");
        ErwarteNahe(k.tMACH, f.tMACH, "tMACH");
        ErwarteNahe(k.xMACH, f.xMACH, "xMACH");
        ErwarteNahe(k.sMACH, f.sMACH, "sMACH");
        ErwarteNahe(k.lH, f.lH, "lH");
        ErwarteNahe(k.VH, f.VH, "VH");
        // Der Schwerpunkt und sein Bereich in % der MAC ab deren Vorderkante.
        ErwarteNahe(k.xSProzMAC, 100 * (r.modell.RSP - f.xMAC) / f.tMAC, "xSProzMAC");
        ErwarteNahe(k.xSVornProzMAC, 100 * (r.ergebnis.xSVorn - f.xMAC) / f.tMAC, "xSVornProzMAC");
        ErwarteNahe(k.xSHintenProzMAC, 100 * (r.ergebnis.xSHinten - f.xMAC) / f.tMAC, "xSHintenProzMAC");
        ErwarteNahe(k.xNProz, r.ergebnis.xNProz, "xNProz");
        // Mit Leitwerk ist der Abstand der Neutralpunkte genau der Hebelarm.
        EXPECT_NEAR(*k.lH, r.ergebnis.rN, 1e-3);
        EXPECT_FALSE(k.xSGewogenProzMAC);
        EXPECT_FALSE(k.xNZweitProzMAC);
    }
}

// Von Hand: das Rechteck (sMAC = b/4), das Einfachtrapez in geschlossener
// Form (b/6)·(1+2λ)/(1+λ), dessen MAC-Vorderkante auf der Vorderkante bei
// sMAC liegt, und ein Flügel ohne Leitwerk, dem lH und VH fehlen.
TEST(Kenngroessen, RechteckTrapezUndOhneLeitwerkVonHand)
{
    // Rechteck 1000 x 200 ohne Leitwerk: N bei 50, RSP bei 34, Bereich 34 bis 42.
    Modell rechteck = Modell1(1000, 200, 200, 0);
    rechteck.TypTF = 0;
    Rechnung r = Rechne(rechteck, "8");
    ASSERT_TRUE(r.vollstaendig());
    ErwarteNahe(r.kenngroessen.tMAC, 200, "tMAC");
    ErwarteNahe(r.kenngroessen.xMAC, 0, "xMAC");
    ErwarteNahe(r.kenngroessen.sMAC, 250, "sMAC");
    ErwarteNahe(r.kenngroessen.xSProzMAC, 17, "xSProzMAC");
    ErwarteNahe(r.kenngroessen.xSVornProzMAC, 17, "xSVornProzMAC");
    ErwarteNahe(r.kenngroessen.xSHintenProzMAC, 21, "xSHintenProzMAC");
    ErwarteNahe(r.kenngroessen.xNProz, 25, "xNProz");
    for (const auto* leer : {&r.kenngroessen.tMACH, &r.kenngroessen.xMACH, &r.kenngroessen.sMACH,
                             &r.kenngroessen.lH, &r.kenngroessen.VH})
        EXPECT_FALSE(leer->has_value());

    // Einfachtrapez b = 2000, λ = 0,5, Vorderkante außen 50 mm hinter der Wurzel.
    const double b = 2000, lambda = 0.5;
    const double sMAC = b / 6 * (1 + 2 * lambda) / (1 + lambda);
    r = Rechne(Modell1(2000, 200, 100, 50), "8");
    ASSERT_TRUE(r.vollstaendig());
    ErwarteNahe(r.kenngroessen.sMAC, sMAC, "sMAC");
    ErwarteNahe(r.kenngroessen.tMAC, 2.0 / 3 * 200 * (1 + lambda + lambda * lambda) / (1 + lambda), "tMAC");
    ErwarteNahe(r.kenngroessen.xMAC, 50 * sMAC / (b / 2), "xMAC");

    // Dazu das Leitwerk des Lehrbuchbeispiels: tMACH = (2/3)·(120² + 80² +
    // 120·80)/200 = 304/3, xMACH = 14, also lH = 800 + 14 + tMACH/4 − 50 = 789,33 mm.
    Modell mitLeitwerk = Modell1(2000, 200, 200, 0);
    mitLeitwerk.TypTF = 0;
    mitLeitwerk.TypHLW = 1;
    mitLeitwerk.HLW.B = 500;
    mitLeitwerk.HLW.tI = 120;
    mitLeitwerk.HLW.tA = 80;
    mitLeitwerk.HLW.xA = 30;
    mitLeitwerk.RH = 800;
    r = Rechne(mitLeitwerk, "10");
    ASSERT_TRUE(r.vollstaendig());
    ErwarteNahe(r.kenngroessen.tMACH, 304.0 / 3, "tMACH");
    ErwarteNahe(r.kenngroessen.lH, 800 + 14 + 304.0 / 3 / 4 - 50, "lH");
    ErwarteNahe(r.kenngroessen.VH, 50000.0 * *r.kenngroessen.lH / (400000.0 * 200), "VH");
    ErwarteNahe(r.kenngroessen.sMACH, 500.0 / 6 * (1 + 2 * 80.0 / 120) / (1 + 80.0 / 120), "sMACH");
    ErwarteNahe(r.kenngroessen.xMACH, 14, "xMACH");
}

// Was die Rechnung nicht erreicht, bleibt leer; Meldungen und Signaltöne
// stehen, wie ein Fenster sie zeigen würde.
TEST(Rechnung, AbbruchLaesstLeerUndMeldet)
{
    // Flügel ohne Fläche: nichts.
    Rechnung r = Rechne(Modell1(1000, 0, 0, 0), "8");
    EXPECT_FALSE(r.vollstaendig());
    EXPECT_EQ(r.abbruchmeldung(), "FEHLER : Fläche ist Null !");
    EXPECT_EQ(r.meldungen.piepser, 1);
    EXPECT_FALSE(r.kenngroessen.tMAC);

    // Leitwerk ohne Fläche: der Flügel ist gerechnet, der Rest nicht.
    Modell m = Modell1(2000, 200, 100, 50);
    m.HLW.B = 500;
    m.TypHLW = 1;
    r = Rechne(m, "8");
    EXPECT_FALSE(r.vollstaendig());
    EXPECT_TRUE(r.kenngroessen.tMAC);
    EXPECT_TRUE(r.kenngroessen.sMAC);
    EXPECT_FALSE(r.kenngroessen.tMACH);
    EXPECT_FALSE(r.kenngroessen.xSProzMAC);
    EXPECT_FALSE(r.kenngroessen.lH);

    // Das Maß wird einmal gelesen: Komma und Text wie im Feld.
    r = Rechne(Modell1(2000, 200, 100, 50), "0");
    EXPECT_TRUE(r.vollstaendig());
    EXPECT_EQ(r.stabilitaetsmass(), 0);
    EXPECT_EQ(r.meldungen.piepser, 1);
    EXPECT_EQ(r.meldungen.text1, std::string(kWarnungInstabil));
    EXPECT_EQ(r.abbruchmeldung(), "");
    r = Rechne(Modell1(2000, 200, 100, 50), "12.5 %");
    EXPECT_EQ(r.stabilitaetsmass(), 12.5);
    EXPECT_EQ(r.meldungen.piepser, 0);
}

// Mit Wirbelgitter und Wägung kommen deren Kenngrößen dazu, mit der Höhe,
// für die das Gitter gerechnet ist.
TEST(Rechnung, GitterUndWaegung)
{
    const Modell m = BeispielGeladen("SEGLER4.GEO");
    Rechnung r = Rechne(m, "8", 80.0);
    ASSERT_TRUE(r.vollstaendig());
    ASSERT_TRUE(r.gitter && r.gitter->ok) << (r.gitter ? r.gitter->meldung : "");
    EXPECT_EQ(r.hlwHoehe, 80.0);
    EXPECT_EQ(r.gitter->hlwHoehe, 80.0);
    ASSERT_TRUE(r.xNZweit());
    ErwarteNahe(r.kenngroessen.xNZweitProzMAC, 100 * (*r.xNZweit() - r.modell.TF.xe) / r.modell.TF.te,
                "xNZweitProzMAC");
    EXPECT_FALSE(Rechne(m, "8").gitter);

    Waageeingabe eingabe;
    eingabe.auflagen = {{80, 2030}, {950, 120}};
    Wiegen(r, eingabe);
    ASSERT_TRUE(r.waage && r.waage->ok()) << r.waage->meldung;
    ErwarteNahe(r.kenngroessen.xSGewogenProzMAC, 100 * (r.waage->xS - r.modell.TF.xe) / r.modell.TF.te,
                "xSGewogenProzMAC");
    ASSERT_TRUE(r.waage->StabGewogenZweit) << "die Wägung kennt den Neutralpunkt des Gitters";
    EXPECT_TRUE(r.kenngroessen.xNZweitProzMAC) << "das Gitter bleibt";
}

// Die Meldungen, an einen Melder weitergegeben, lassen ihn stehen, wie die
// Rechnung selbst ihn hinterlassen hätte: so viele Signaltöne, in jeder
// Meldezeile derselbe letzte Text. Auch das Modell danach ist dasselbe.
TEST(Rechnung, MeldungenWieVonDerRechnungSelbst)
{
    Modell ohneLeitwerk = Modell1(1000, 200, 200, 0);
    ohneLeitwerk.TypTF = 0;
    Modell leitwerkOhneFlaeche = Modell1(2000, 200, 100, 50);
    leitwerkOhneFlaeche.HLW.B = 500;
    leitwerkOhneFlaeche.TypHLW = 1;
    const struct {
        const char* name;
        Modell modell;
        const char* stab;
    } faelle[] = {
        {"Segler 4", BeispielGeladen("SEGLER4.GEO"), "8"},
        {"instabil", BeispielGeladen("SEGLER4.GEO"), "-5"},
        {"Maß außerhalb", BeispielGeladen("SEGLER4.GEO"), "5000"},
        {"ohne Leitwerk, kleine Streckung", ohneLeitwerk, "0"},
        {"Flügel ohne Fläche", Modell1(1000, 0, 0, 0), "8"},
        {"Leitwerk ohne Fläche", leitwerkOhneFlaeche, "8"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Modell direkt = f.modell;
        MelderAufzeichnung selbst;
        const Ergebnis e = Berechne(direkt, f.stab, selbst);
        const Rechnung r = Rechne(f.modell, f.stab);
        MelderAufzeichnung weiter;
        Melden(r.meldungen, weiter);
        EXPECT_EQ(weiter.piepse, selbst.piepse);
        for (const auto& [w, s] : {std::pair{&weiter.text1, &selbst.text1}, std::pair{&weiter.text2, &selbst.text2}}) {
            EXPECT_EQ(w->empty(), s->empty());
            if (!w->empty() && !s->empty()) {
                EXPECT_EQ(w->back(), s->back());
            }
        }
        EXPECT_EQ(r.ergebnis.ende, e.ende);
        EXPECT_EQ(r.modell.RSP, direkt.RSP);
        EXPECT_TRUE(Eingaben::Von(r.modell) == Eingaben::Von(direkt));
    }
}

// Was die Rechnung meldet, gibt Melden mit seiner Vorlage weiter: ein
// Fenster schreibt es damit nach einem Sprachwechsel neu. Ein Text, den
// niemand als Meldung gab, bleibt ein Text.
TEST(Rechnung, MeldungenBehaltenIhreVorlage)
{
    struct Vorlagen : MelderAufzeichnung {
        std::vector<Meldetext> meldungen;
        void Melden1(const Meldetext& m) override
        {
            meldungen.push_back(m);
            MelderAufzeichnung::Melden1(m);
        }
    };
    const struct {
        const char* name;
        Modell modell;
        const char* stab;
        const char* vorlage;
        const char* englisch;
    } faelle[] = {
        {"instabil", BeispielGeladen("SEGLER4.GEO"), "-5", kWarnungInstabil, "  The model is probably unstable! "},
        {"Maß außerhalb", BeispielGeladen("SEGLER4.GEO"), "5000",
         "  FEHLER : Stabilitätsmaß muss zwischen %1 und %2 % liegen ! ",
         "  ERROR: the static margin must lie between -1000 and 1000 %! "},
        {"Flügel ohne Fläche", Modell1(1000, 0, 0, 0), "8", kMeldungFlaecheNull, "  ERROR: area is zero! "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Rechnung r = Rechne(f.modell, f.stab);
        ASSERT_TRUE(r.meldungen.meldung1);
        EXPECT_STREQ(r.meldungen.meldung1->vorlage, f.vorlage);
        EXPECT_EQ(r.meldungen.text1, r.meldungen.meldung1->text());
        Vorlagen weiter;
        Melden(r.meldungen, weiter);
        ASSERT_EQ(weiter.meldungen.size(), 1u);
        EXPECT_EQ(weiter.text1.back(), *r.meldungen.text1);
        {
            const AufEnglisch englisch;
            EXPECT_EQ(weiter.meldungen.back().text(), f.englisch);
        }
    }
    // Eine vollständige Rechnung meldet nichts; ein fremder Text bleibt Text.
    EXPECT_FALSE(Rechne(BeispielGeladen("SEGLER4.GEO"), "8").meldungen.meldung1);
    Rechenmeldungen fremd;
    fremd.text1 = "vorher";
    Vorlagen weiter;
    Melden(fremd, weiter);
    EXPECT_TRUE(weiter.meldungen.empty());
    EXPECT_EQ(weiter.text1, std::vector<std::string>{"vorher"});
}

// Aus den Texten gewogen: ein Lesefehler gilt vor dem Folgefehler, und eine
// frühere gelungene Wägung nimmt ihre Kenngröße mit.
TEST(Rechnung, WiegenAusTextenVergisstDieFruehereWaegung)
{
    Rechnung r = Rechne(BeispielGeladen("SEGLER4.GEO"), "8", 0.0);
    Waagetexte texte;
    texte.auflagen = {{"80", "2030"}, {"950", "120"}};
    Wiegen(r, texte);
    ASSERT_TRUE(r.waage && r.waage->ok()) << r.waage->meldung;
    ASSERT_TRUE(r.kenngroessen.xSGewogenProzMAC);
    ASSERT_TRUE(r.waage->StabGewogenZweit);

    // Die dritte Auflage ist keine Zahl: die beiden ersten ließen sich
    // wiegen, aber es zählt der Fehler der dritten.
    texte.auflagen.push_back({"abc", "50"});
    Wiegen(r, texte);
    ASSERT_TRUE(r.waage);
    EXPECT_EQ(r.waage->fehler, Waagefehler::StelleKeineZahl);
    EXPECT_EQ(r.waageEingabe->auflagen.size(), 2u);
    EXPECT_FALSE(r.kenngroessen.xSGewogenProzMAC);
    EXPECT_TRUE(r.kenngroessen.xNZweitProzMAC) << "das Gitter bleibt";
    EXPECT_TRUE(r.kenngroessen.xSProzMAC);
}

// Die Zeilen des Blocks: immer dieselben, leer, was fehlt, der Bereich
// von vorn nach hinten.
TEST(Kenngroessen, TabelleLaesstFehlendesLeer)
{
    const std::vector<Kenngroessenzeile> voll =
        Kenngroessentabelle(Rechne(BeispielGeladen("SEGLER4.GEO"), "8").kenngroessen, ',');
    ASSERT_EQ(voll.size(), 7u);
    EXPECT_EQ(voll[0].titel, " MAC (mittlere aerodynamische Tiefe)");
    EXPECT_EQ(voll[0].spalten, (std::array<std::string, 3>{"206,0", "134,3", ""}));
    EXPECT_EQ(voll[4].spalten, (std::array<std::string, 3>{"42,2", "bis", "50,2"}));
    EXPECT_EQ(voll[4].einheit, "% MAC");
    EXPECT_EQ(voll[6].spalten[0], "0,73");
    EXPECT_EQ(voll[6].einheit, "–");

    Modell rechteck = Modell1(1000, 200, 200, 0);
    rechteck.TypTF = 0;
    const std::vector<Kenngroessenzeile> ohne = Kenngroessentabelle(Rechne(rechteck, "8").kenngroessen, '.');
    ASSERT_EQ(ohne.size(), voll.size());
    EXPECT_EQ(ohne[1].spalten, (std::array<std::string, 3>{"250.0", "", ""}));
    EXPECT_EQ(ohne[5].spalten[0], "");
    EXPECT_EQ(ohne[6].spalten[0], "");
    const std::vector<Kenngroessenzeile> keine = Kenngroessentabelle(Kenngroessen{}, '.');
    for (const Kenngroessenzeile& z : keine)
        EXPECT_EQ(z.spalten, (std::array<std::string, 3>{})) << z.titel;
}
