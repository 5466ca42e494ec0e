// Die Zeilen des Dialogs "Kenngrößen": Werte nach ihrem Muster mit dem
// Dezimalzeichen des Aufrufers, und wo keiner ist, der Grund, der zuerst
// zutrifft.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <QString>

#include "calc/kenngroessenerklaerung.h"
#include "model/zahlen.h"
#include "beispiel_geladen.h"

namespace {

std::map<std::string, Kenngroesseneintrag> NachName(const Rechnung& r, char sep = '.')
{
    std::map<std::string, Kenngroesseneintrag> z;
    for (const Kenngroesseneintrag& k : Kenngroessenzeilen(r, sep))
        z[k.name] = k;
    return z;
}

const char* const kAlleNamen[] = {"tMAC", "sMAC", "xMAC", "tMACH", "sMACH", "xMACH", "xSProzMAC",
                                  "Bereich", "xNProz", "lH", "VH", "xSGewogenProzMAC", "xNZweitProzMAC"};

}  // namespace

// Segler 4 ohne Wägung und Wirbelgitter: die Zahlen der unabhängigen
// Rechnung, gerundet; die beiden Zeilen der Sitzung nennen, was fehlt.
TEST(Kenngroessenzeilen, EinVollstaendigesModell)
{
    const Rechnung r = Rechne(BeispielGeladen("SEGLER4.GEO"), "8");
    ASSERT_TRUE(r.vollstaendig());
    const std::vector<Kenngroesseneintrag> zeilen = Kenngroessenzeilen(r, '.');
    ASSERT_EQ(zeilen.size(), std::size(kAlleNamen));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        SCOPED_TRACE(kAlleNamen[i]);
        EXPECT_EQ(zeilen[i].name, kAlleNamen[i]) << "Folge des Dialogs";
        EXPECT_FALSE(zeilen[i].titel.empty());
        EXPECT_EQ(zeilen[i].satz.back(), '.') << "ein ganzer Satz";
    }

    const auto z = NachName(r);
    const double xe = r.modell.TF.xe, te = r.modell.TF.te;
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

    EXPECT_EQ(z.at("xSGewogenProzMAC").wert, kKenngroesseFehlt);
    EXPECT_EQ(z.at("xSGewogenProzMAC").grund, kGrundKeineWaegung);
    EXPECT_EQ(z.at("xNZweitProzMAC").wert, kKenngroesseFehlt);
    EXPECT_EQ(z.at("xNZweitProzMAC").grund, kGrundKeinGitter);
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
    Rechnung gewogen = Rechne(segler, "8", 80.0);
    Wiegen(gewogen, Waageeingabe{{{80, 2030}, {950, 120}}});
    Rechnung danebenGewogen = Rechne(segler, "8");
    // Eine Auflage 5 m hinter dem Rumpfende.
    Wiegen(danebenGewogen, Waageeingabe{{{80, 2030}, {6000, 120}}});
    ASSERT_TRUE(danebenGewogen.waage && !danebenGewogen.waage->ok());
    Rechnung leerGeprueft = Rechne(leer, "8", 80.0);
    Wiegen(leerGeprueft, Waageeingabe{{{80, 2030}, {950, 120}}});

    std::map<std::string, std::string> alleOhneRechnung;
    for (const char* n : kAlleNamen)
        alleOhneRechnung[n] = kGrundKeineRechnung;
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
    EXPECT_EQ(NachName(gewogen).at("xNZweitProzMAC").wert,
              Formatiere(*gewogen.kenngroessen.xNZweitProzMAC, "#0.0"));
    EXPECT_EQ(NachName(gewogen).at("xSGewogenProzMAC").wert,
              Formatiere(100 * (gewogen.waage->xS - gewogen.modell.TF.xe) / gewogen.modell.TF.te, "#0.0"));
    EXPECT_EQ(NachName(Rechne(segler, "8", -25.5)).at("xNZweitProzMAC").titel,
              "Neutralpunkt nach dem Wirbelgitter (Höhenleitwerk 25.5 mm unter der Flügelebene)");
}
