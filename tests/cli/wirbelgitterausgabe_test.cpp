// Der Block des Wirbelgitters unter der Tabelle der Kommandozeile, auf
// Englisch und in Zoll; das JSON-Objekt "vlm" bleibt in mm.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "calc/beispiel_geladen.h"
#include "cli/wirbelgitterausgabe.h"
#include "englisch.h"

// SEGLER4, Leitwerk 80 mm hoch: die Überschrift mit der Lage in Zoll, die
// Spalten, jede Zeile und der Satz englisch, die Längen mit zwei Stellen.
TEST(Wirbelgitterausgabe, TabelleAufEnglischInZoll)
{
    const AufEnglisch englisch;
    const Rechnung r = Rechne(BeispielGeladen("SEGLER4.GEO"), "8", 80.0);
    ASSERT_TRUE(r.gitter && r.gitter->ok);
    std::string tabelle = "Table\n\n";
    EXPECT_TRUE(WirbelgitterAnhaengen(r, false, '.', tabelle, Masssystem::InOz));
    EXPECT_EQ(DeutschesIn(tabelle, kDeutschRechnung), "") << tabelle;
    EXPECT_TRUE(tabelle.starts_with("Table\n\nSecond opinion: vortex lattice (horizontal stabilizer 3.15 in above "
                                    "the wing plane)\n"))
        << tabelle;
    EXPECT_NE(tabelle.find("                                                Equiv. wing           VLM\n"),
              std::string::npos)
        << tabelle;
    // Der Titel hat seine 45 Zeichen, die Zahl der Ersatzrechnung endet in Spalte 59.
    const std::string zeile = "Neutral point of the model                     ";
    const std::size_t anfang = tabelle.find(zeile);
    ASSERT_NE(anfang, std::string::npos) << tabelle;
    const std::string rest = tabelle.substr(anfang, tabelle.find('\n', anfang) - anfang);
    EXPECT_TRUE(rest.ends_with("  in")) << rest;
    EXPECT_EQ(rest.substr(46, 13).find_first_not_of(' '), 13u - 4) << rest;  // "5.41": Länge 4 rechtsbündig
    EXPECT_NE(tabelle.find("\nThe vortex lattice puts the neutral point "), std::string::npos) << tabelle;

    // JSON: Schlüssel und Werte wie immer in mm.
    std::string json = "{\"datei\":\"x\"}\n";
    EXPECT_TRUE(WirbelgitterAnhaengen(r, true, '.', json, Masssystem::InOz));
    const QJsonObject vlm = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()["vlm"].toObject();
    EXPECT_EQ(vlm["hlwHoehe"].toDouble(), 80);
    EXPECT_DOUBLE_EQ(vlm["xN"].toDouble(), r.gitter->xN);
}

// Ohne Gitter die englische Meldung, in der Tabelle wie im JSON.
TEST(Wirbelgitterausgabe, MeldungAufEnglisch)
{
    const AufEnglisch englisch;
    Modell m = BeispielGeladen("SEGLER4.GEO");
    m.RH = 100;
    const Rechnung r = Rechne(m, "8", 0.0);
    std::string tabelle;
    EXPECT_FALSE(WirbelgitterAnhaengen(r, false, '.', tabelle));
    EXPECT_EQ(tabelle, "\nSecond opinion: vortex lattice (horizontal stabilizer in the wing plane)\n"
                       "  The horizontal stabilizer lies on the wing in the wing plane.\n");
    std::string json = "{}\n";
    EXPECT_FALSE(WirbelgitterAnhaengen(r, true, '.', json));
    EXPECT_NE(json.find("\"meldung\":\"The horizontal stabilizer lies on the wing in the wing plane.\""),
              std::string::npos)
        << json;
    EXPECT_EQ(LeitwerkshoeheFehler("abc").toStdString(),
              "--hlw-hoehe expects a height in mm from -100000 to 100000, for example 80 or -12.5 (got: \"abc\").");
}
