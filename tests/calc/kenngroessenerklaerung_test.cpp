// Die Zeilen des Dialogs "Kenngrößen": Werte nach ihrem Muster mit dem
// Dezimalzeichen des Aufrufers, und wo keiner ist, der Grund, der zuerst
// zutrifft.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <QString>

#include "calc/kenngroessenerklaerung.h"
#include "calc/kenngroessentexte.h"
#include "model/zahlen.h"
#include "beispiel_geladen.h"
#include "englisch.h"

namespace {

// Makes single rows accessible by name, but loses their order; the test of the complete model
// therefore checks the order on the vector itself.
std::map<std::string, Kenngroesseneintrag> NachName(const Rechnung& r, char sep = '.',
                                                    Masssystem system = Masssystem::MmP)
{
    std::map<std::string, Kenngroesseneintrag> z;
    for (const Kenngroesseneintrag& k : Kenngroessenzeilen(r, sep, system))
        z[k.name] = k;
    return z;
}

// Names in the order of the dialog. The list serves both as the expected order and as the set of
// rows that lose their value after an aborted calculation, so a new row must be entered here at
// its place.
const char* const kAlleNamen[] = {"tMAC", "sMAC", "xMAC", "tMACH", "sMACH", "xMACH", "xSProzMAC",
                                  "Bereich", "xNProz", "lH", "VH", "xSGewogenProzMAC", "xNZweitProzMAC"};

}  // namespace

// Segler 4 ohne Wägung und Wirbelgitter: die Zahlen der unabhängigen
// Rechnung, gerundet; die beiden Zeilen der Sitzung nennen, was fehlt.
TEST(Kenngroessenzeilen, EinVollstaendigesModell)
{
    // Without the third argument, the height of the tail, no vortex lattice is calculated; without
    // a call of Wiegen there is no weighing. The last two rows must therefore give a reason
    // instead of a value.
    const Rechnung r = Rechne(BeispielGeladen("SEGLER4.GEO"), "8");
    ASSERT_TRUE(r.vollstaendig());
    const std::vector<Kenngroesseneintrag> zeilen = Kenngroessenzeilen(r, '.');
    // Both the number and the order must match; the loop indexes the name list by row, so a
    // different number stops the test first.
    ASSERT_EQ(zeilen.size(), std::size(kAlleNamen));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(kAlleNamen[i]);
        EXPECT_EQ(zeilen[i].name, kAlleNamen[i]) << "Folge des Dialogs";
        EXPECT_FALSE(zeilen[i].titel.empty());
        EXPECT_EQ(zeilen[i].satz.back(), '.') << "ein ganzer Satz";
    }

    const auto z = NachName(r);
    const double xe = r.modell.TF.xe, te = r.modell.TF.te;
    // Converts a position in mm to percent: the distance behind xe, divided by te. The expected
    // texts of the percentage rows come from the unrounded results this way, while the lengths are
    // fixed numbers.
    auto prozent = [&](double x) { return Formatiere(100 * (x - xe) / te, "#0.0"); };
    const struct {
        const char* name;
        std::string wert;
        const char* einheit;
    } erwartet[] = {
        {"tMAC", "206.0", "mm"},
        {"sMAC", "543.3", "mm"},
        {"xMAC", "17.4", "mm"},
        {"tMACH", "134.3", "mm"},
        {"sMACH", "148.5", "mm"},
        {"xMACH", "8.7", "mm"},
        {"xSProzMAC", prozent(r.modell.RSP), "% MAC"},
        {"Bereich", prozent(r.ergebnis.xSVorn) + " bis " + prozent(r.ergebnis.xSHinten), "% MAC"},
        {"xNProz", prozent(r.ergebnis.xNGes), "% MAC"},
        {"lH", "853.4", "mm"},
        {"VH", "0.73", ""},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.name);
        const Kenngroesseneintrag& k = z.at(e.name);
        EXPECT_TRUE(k.vorhanden()) << k.grund;
        EXPECT_EQ(k.wert, e.wert);
        EXPECT_EQ(k.einheit, e.einheit);
    }
    // Mit 8 % Stabilitätsmaß liegt der Schwerpunkt an der hinteren Grenze.
    EXPECT_EQ(z.at("Bereich").wert, "42.2 bis 50.2");
    EXPECT_EQ(z.at("xSProzMAC").wert, "50.2");

    // A row without a value is not left out: it keeps its title, shows the placeholder as its
    // value and carries the reason separately.
    EXPECT_EQ(z.at("xSGewogenProzMAC").wert, kKenngroesseFehlt);
    EXPECT_EQ(z.at("xSGewogenProzMAC").grund, kGrundKeineWaegung);
    EXPECT_EQ(z.at("xNZweitProzMAC").wert, kKenngroesseFehlt);
    EXPECT_EQ(z.at("xNZweitProzMAC").grund, kGrundKeinGitter);
    // The title names a tail height only when a lattice was calculated for one.
    EXPECT_EQ(z.at("xNZweitProzMAC").titel, "Neutralpunkt nach dem Wirbelgitter");

    // Das Dezimalzeichen des Aufrufers, auch im Bereich.
    const auto komma = NachName(r, ',');
    EXPECT_EQ(komma.at("tMAC").wert, "206,0");
    EXPECT_EQ(komma.at("Bereich").wert, "42,2 bis 50,2");
    EXPECT_EQ(komma.at("VH").wert, "0,73");
}

// Was fehlt, und warum: der erste zutreffende Grund zählt.
TEST(Kenngroessenzeilen, FehlendeWerteMitIhremGrund)
{
    // The variants cover one reason each, and the last one two at once: no area and no tail. It
    // shows which reason wins.
    const Modell segler = BeispielGeladen("SEGLER4.GEO");
    Modell ohneLeitwerk = segler;
    ohneLeitwerk.HLW.B = 0;
    Modell leer = segler;
    leer.TF.B = 0;
    leer.TF.sK1 = 0;
    Modell leerOhneLeitwerk = leer;
    leerOhneLeitwerk.HLW.B = 0;

    struct Fall {
        const char* name;
        Rechnung rechnung;
        std::map<std::string, std::string> gruende;  // Zeile -> Grund; alle anderen haben einen Wert
    };
    // Wiegen adds the weighing to an existing calculation, so it has to follow Rechne. With the
    // height of 80 mm and the weighing, this is the one case in which every row has a value.
    Rechnung gewogen = Rechne(segler, "8", 80.0);
    Wiegen(gewogen, Waageeingabe{{{80, 2030}, {950, 120}}});
    Rechnung danebenGewogen = Rechne(segler, "8");
    // Eine Auflage 5 m hinter dem Rumpfende.
    Wiegen(danebenGewogen, Waageeingabe{{{80, 2030}, {6000, 120}}});
    // The table below takes the expected reason from this message, so there must be a weighing
    // result and it must be a failed one.
    ASSERT_TRUE(danebenGewogen.waage && !danebenGewogen.waage->ok());
    // Lattice height and weighing are supplied although the area is zero, so that the aborted
    // calculation has something to override.
    Rechnung leerGeprueft = Rechne(leer, "8", 80.0);
    Wiegen(leerGeprueft, Waageeingabe{{{80, 2030}, {950, 120}}});

    std::map<std::string, std::string> alleOhneRechnung;
    for (const char* n : kAlleNamen)
        alleOhneRechnung[n] = kGrundKeineRechnung;
    // The map lists the rows without a value. Without a tail these are its own three chord rows,
    // lH and VH, while the centre of gravity, its range and the neutral point still have values.
    const Fall faelle[] = {
        {"mit Gitter und Wägung", gewogen, {}},
        {"Wägung geht nicht auf", danebenGewogen,
         {{"xSGewogenProzMAC", danebenGewogen.waage->meldung}, {"xNZweitProzMAC", kGrundKeinGitter}}},
        {"ohne Leitwerk", Rechne(ohneLeitwerk, "8"),
         {{"tMACH", kGrundOhneLeitwerk},
          {"sMACH", kGrundOhneLeitwerk},
          {"xMACH", kGrundOhneLeitwerk},
          {"lH", kGrundOhneLeitwerk},
          {"VH", kGrundOhneLeitwerk},
          {"xSGewogenProzMAC", kGrundKeineWaegung},
          {"xNZweitProzMAC", kGrundKeinGitter}}},
        // Eine abgebrochene Rechnung überwiegt alles, auch Gitter, Wägung
        // und ein fehlendes Leitwerk.
        {"Fläche ist Null", leerGeprueft, alleOhneRechnung},
        {"Fläche ist Null, ohne Leitwerk", Rechne(leerOhneLeitwerk, "8"), alleOhneRechnung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const Kenngroesseneintrag& z : Kenngroessenzeilen(f.rechnung, '.')) {
            SCOPED_TRACE(z.name);
            const auto g = f.gruende.find(z.name);
            // Checks both directions: a row that is not listed must have a value, a listed one
            // must show the placeholder and exactly the given reason. A row that goes missing
            // unexpectedly fails as well.
            if (g == f.gruende.end()) {
                EXPECT_TRUE(z.vorhanden()) << z.grund;
                EXPECT_NE(z.wert, kKenngroesseFehlt);
            } else {
                EXPECT_EQ(z.grund, g->second);
                EXPECT_EQ(z.wert, kKenngroesseFehlt);
            }
        }
    }
    EXPECT_EQ(leerGeprueft.abbruchmeldung(), "FEHLER : Fläche ist Null !");

    // Die Höhe, für die das Gitter gerechnet ist, steht im Titel.
    EXPECT_EQ(NachName(gewogen).at("xNZweitProzMAC").titel,
              "Neutralpunkt nach dem Wirbelgitter (Höhenleitwerk 80 mm über der Flügelebene)");
    // The lattice value is already stored in percent and is only formatted. The weighed centre of
    // gravity is a length and must first be converted with xe and te.
    EXPECT_EQ(NachName(gewogen).at("xNZweitProzMAC").wert,
              Formatiere(*gewogen.kenngroessen.xNZweitProzMAC, "#0.0"));
    EXPECT_EQ(NachName(gewogen).at("xSGewogenProzMAC").wert,
              Formatiere(100 * (gewogen.waage->xS - gewogen.modell.TF.xe) / gewogen.modell.TF.te, "#0.0"));
    // The sign of the height becomes a word: -25.5 reads as 25.5 mm below the wing plane. Decimals
    // appear only where needed, so 80.0 above reads as 80.
    EXPECT_EQ(NachName(Rechne(segler, "8", -25.5)).at("xNZweitProzMAC").titel,
              "Neutralpunkt nach dem Wirbelgitter (Höhenleitwerk 25.5 mm unter der Flügelebene)");
}

// Auf Englisch nennt keine Zeile ein deutsches Wort, weder Titel noch Satz
// noch Grund, in jedem Zustand: vollständig mit Gitter und Wägung, ohne
// Leitwerk, nach einem Abbruch. Längen in Zoll mit zwei Stellen, der
// Bereich mit "to".
TEST(Kenngroessenzeilen, AufEnglischUndInZoll)
{
    // Set before the first calculation, so that messages created while calculating or weighing are
    // in English too.
    const AufEnglisch englisch;
    const Modell segler = BeispielGeladen("SEGLER4.GEO");
    Modell ohneLeitwerk = segler;
    ohneLeitwerk.HLW.B = 0;
    Modell leer = segler;
    leer.TF.B = 0;
    leer.TF.sK1 = 0;
    Rechnung gewogen = Rechne(segler, "8", 80.0);
    Wiegen(gewogen, Waageeingabe{{{80, 2030}, {950, 120}}});
    // Das Leitwerk in der Flügelebene auf dem Flügel: das Gitter lehnt ab.
    Modell aufDemFluegel = segler;
    aufDemFluegel.RH = 50;
    // A height of 0.0 is a given height and not a missing one: the lattice is attempted and leaves
    // a result with a message, which is read further down.
    const Rechnung abgelehnt = Rechne(aufDemFluegel, "8", 0.0);
    const std::pair<const char*, Rechnung> faelle[] = {
        {"mit Gitter und Wägung", gewogen},
        {"ohne Leitwerk", Rechne(ohneLeitwerk, "8", 40.0)},
        {"Gitter abgelehnt", abgelehnt},
        {"Fläche ist Null", Rechne(leer, "8", 80.0)},
    };
    for (const auto& [name, r] : faelle) {
        SCOPED_TRACE(name);
        // Both unit systems are run because titles and units change with them, and all five texts
        // of a row are searched, for German words as well as for the abbreviations.
        for (Masssystem system : {Masssystem::MmP, Masssystem::InOz})
            for (const Kenngroesseneintrag& z : Kenngroessenzeilen(r, '.', system)) {
                SCOPED_TRACE(z.name);
                for (const std::string& t : {z.titel, z.wert, z.einheit, z.grund, z.satz}) {
                    EXPECT_EQ(DeutschesIn(t, kDeutschRechnung), "") << t;
                    EXPECT_EQ(DeutscheKuerzelIn(t), std::vector<std::string>{}) << t;
                }
            }
        // The table shows the same values in a second layout. Its middle column can hold a word
        // instead of a number, such as the "to" of the range, and is therefore searched too.
        for (const Kenngroessenzeile& z : Kenngroessentabelle(r.kenngroessen, '.', Masssystem::InOz))
            for (const std::string& t : {z.titel, z.spalten[1], z.einheit})
                EXPECT_EQ(DeutschesIn(t, kDeutschRechnung), "") << t;
    }
    EXPECT_FALSE(abgelehnt.gitter->ok);
    // The reason shown is the message of the lattice itself, not the general one for a lattice
    // that was never calculated.
    EXPECT_EQ(NachName(abgelehnt).at("xNZweitProzMAC").grund,
              "The horizontal stabilizer lies on the wing in the wing plane.");
    EXPECT_EQ(DeutschesIn(KenngroessenBezug(Masssystem::InOz), kDeutschRechnung), "");
    EXPECT_NE(KenngroessenBezug(Masssystem::InOz).find("Lengths (in) aft of"), std::string::npos);

    // By hand: 206.0 / 25.4 = 8.11, 543.3 / 25.4 = 21.39, 853.4 / 25.4 = 33.60, and the height in
    // the title 80 / 25.4 = 3.15. Percentages and VH have no length unit and stay as they were.
    const auto z = NachName(gewogen, '.', Masssystem::InOz);
    // 206,0 mm, 543,3 mm und 853,4 mm in Zoll.
    EXPECT_EQ(z.at("tMAC").wert, "8.11");
    EXPECT_EQ(z.at("sMAC").wert, "21.39");
    EXPECT_EQ(z.at("lH").wert, "33.60");
    EXPECT_EQ(z.at("tMAC").einheit, "in");
    EXPECT_EQ(z.at("Bereich").wert, "42.2 to 50.2");
    EXPECT_EQ(z.at("Bereich").einheit, "% MAC");
    EXPECT_EQ(z.at("VH").wert, "0.73");
    EXPECT_EQ(z.at("xNZweitProzMAC").titel, "Neutral point by vortex lattice (horizontal stabilizer 3.15 in above "
                                            "the wing plane)");

    const std::vector<Kenngroessenzeile> tabelle = Kenngroessentabelle(gewogen.kenngroessen, '.', Masssystem::InOz);
    EXPECT_EQ(tabelle.front().titel, " MAC (mean aerodynamic chord)");
    EXPECT_EQ(tabelle.front().spalten[0], "8.11");
    EXPECT_EQ(tabelle.front().einheit, "in");
    // The fifth row is the range: its limits stand in the outer columns and the joining word
    // between them.
    EXPECT_EQ(tabelle[4].spalten[1], "to");
}
