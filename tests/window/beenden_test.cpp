// "&Beenden" und das Schließen des Fensters: eine Rückfrage nur, wenn seit
// dem letzten Laden, Speichern oder der Neueingabe etwas zu speichern wäre.
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

#include "fenster.h"

namespace {

using Rueckfrage = Dialoge::Rueckfrage;

QByteArray Inhalt(const QString& pfad)
{
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

struct Beendenfall {
    const char* name;
    std::function<void(FensterTest&)> vorher;
    bool fragt;
};

void PrintTo(const Beendenfall& f, std::ostream* os)
{
    *os << f.name;
}

class Beenden : public FensterTest, public testing::WithParamInterface<Beendenfall> {};

TEST_P(Beenden, FragtNurNachEinerAenderung)
{
    const Beendenfall& fall = GetParam();
    fall.vorher(*this);
    const auto auswahlen = dialoge.auswahlen.size();
    befehl("MEnde")->trigger();
    QApplication::processEvents();
    // Die Testdialoge brechen ab, wenn nichts anderes gesagt ist.
    ASSERT_EQ(dialoge.fragen.size(), fall.fragt ? 1u : 0u);
    EXPECT_EQ(form->isVisible(), fall.fragt);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(dialoge.auswahlen.size(), auswahlen) << "ohne Antwort kein Dateidialog";
}

void Thermik(FensterTest& t)
{
    ASSERT_TRUE(t.laden(Beispieldatei("THERMIK.GEO")));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Beenden,
    testing::Values(
        Beendenfall{"BeimStart", [](FensterTest&) {}, false},
        Beendenfall{"NachDemLaden", Thermik, false},
        Beendenfall{"NachDerNeueingabe", [](FensterTest& t) { t.eingabeMitZeichnung(); }, false},
        Beendenfall{"NachDemSpeichern",
                    [](FensterTest& t) {
                        Thermik(t);
                        t.tippeUndVerlasse("Text_t(0)", "222");
                        ASSERT_TRUE(t.speichern(t.ordner.filePath("neu.GEO")));
                    },
                    false},
        // Was die Datei nicht hält, ist nichts zu verlieren.
        Beendenfall{"StabilitaetsmassRechnungUndErgebnisfeld",
                    [](FensterTest& t) {
                        Thermik(t);
                        t.tippeUndVerlasse("Text_Stabopt", "12");
                        t.rechnen();
                        t.tippeUndVerlasse("Text_R", "5");
                    },
                    false},
        Beendenfall{"ZurueckGetippt",
                    [](FensterTest& t) {
                        Thermik(t);
                        t.tippeUndVerlasse("Text_B", "2000");
                        t.tippeUndVerlasse("Text_B", "2500");
                        t.formWaehlen("Trap", 3);
                        t.formWaehlen("Trap", 2);
                    },
                    false},
        Beendenfall{"GetipptOhneDasFeldZuVerlassen",
                    [](FensterTest& t) {
                        Thermik(t);
                        t.betrete("Text_Gew");
                        t.tippe(t.feld("Text_Gew"), "999");
                    },
                    true},
        Beendenfall{"Knicklage", [](FensterTest& t) {
                        Thermik(t);
                        t.tippeUndVerlasse("Text_s(1)", "650");
                    },
                    true},
        Beendenfall{"Form", [](FensterTest& t) {
                        Thermik(t);
                        t.formWaehlen("HTrap", 2);
                    },
                    true},
        Beendenfall{"Modellname", [](FensterTest& t) {
                        Thermik(t);
                        t.tippeUndVerlasse("Text_Modell", "Thermik 2");
                    },
                    true},
        Beendenfall{"NachDemSpeichernGeaendert",
                    [](FensterTest& t) {
                        Thermik(t);
                        ASSERT_TRUE(t.speichern(t.ordner.filePath("neu.GEO")));
                        t.tippeUndVerlasse("Text_RH", "900");
                    },
                    true},
        Beendenfall{"NeueGeometrieEingegeben",
                    [](FensterTest& t) {
                        t.eingabeMitZeichnung();
                        t.tippeUndVerlasse("Text_B", "1500");
                    },
                    true}),
    [](const testing::TestParamInfo<Beendenfall>& info) { return std::string(info.param.name); });

// Die Antworten: Abbrechen und ein Speichern, das nicht zustande kommt,
// lassen das Fenster offen; ein gelungenes Speichern schließt es.
TEST_F(FensterTest, AntwortenDerRueckfrage)
{
    const QString pfad = ordner.filePath("THERMIK.GEO");
    ASSERT_TRUE(QFile::copy(Beispieldatei("THERMIK.GEO"), pfad));
    const QByteArray original = Inhalt(pfad);
    ASSERT_TRUE(laden(pfad));
    betrete("Text_B");
    tippe(feld("Text_B"), "2222");

    // Über den Fensterrahmen wie über das Menü; jedes Mal genau eine Frage.
    form->windowHandle()->close();
    QApplication::processEvents();
    ASSERT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_EQ(dialoge.fragen[0].titel, "Beenden");
    EXPECT_EQ(dialoge.fragen[0].text, "Die Geometrie wurde geändert und ist noch nicht gespeichert.\n\n"
                                      "Sollen die Änderungen vor dem Beenden gespeichert werden?");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(m().TF.B, 2222.0f) << "der getippte Wert zählt";

    // Die Geometrie hat eine eigene Datei: "Speichern" schreibt ohne Dialog
    // hinein. Misslingt das (dort steht jetzt ein Ordner), bleibt das Fenster offen.
    const auto auswahlen = dialoge.auswahlen.size();
    ASSERT_TRUE(QFile::rename(pfad, pfad + ".alt"));
    ASSERT_TRUE(QDir().mkdir(pfad));
    dialoge.rueckantworten.push_back(Rueckfrage::Speichern);
    befehl("MEnde")->trigger();
    EXPECT_EQ(dialoge.fragen.size(), 2u);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, "Geometrie speichern");
    EXPECT_TRUE(form->isVisible());
    ASSERT_TRUE(QDir().rmdir(pfad));
    ASSERT_TRUE(QFile::rename(pfad + ".alt", pfad));
    EXPECT_EQ(Inhalt(pfad), original);

    dialoge.rueckantworten.push_back(Rueckfrage::Speichern);
    befehl("MEnde")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dialoge.auswahlen.size(), auswahlen) << "ohne Dateidialog";
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Inhalt(pfad).contains("Spannweite , 2222\r\n"));
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

// Ohne eigene Datei (nach einer Neueingabe) fragt "Speichern" nach dem Namen.
TEST_F(FensterTest, AntwortenDerRueckfrageOhneEigeneDatei)
{
    ASSERT_TRUE(laden(Beispieldatei("THERMIK.GEO")));
    neueingabe();
    tippeUndVerlasse("Text_B", "2222");

    dialoge.rueckantworten.push_back(Rueckfrage::Speichern);  // der Dateidialog bricht ab
    befehl("MEnde")->trigger();
    EXPECT_EQ(dialoge.fragen.size(), 1u);
    ASSERT_EQ(dialoge.auswahlen.size(), 2u);
    EXPECT_TRUE(dialoge.auswahlen.back().speichern);
    EXPECT_EQ(dialoge.auswahlen.back().titel, "Geometrie speichern");
    EXPECT_TRUE(form->isVisible());

    dialoge.rueckantworten.push_back(Rueckfrage::Speichern);
    dialoge.antworten.push_back(ordner.path());  // ein Ordner: das Schreiben misslingt
    befehl("MEnde")->trigger();
    EXPECT_EQ(dialoge.fragen.size(), 2u);
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, "Geometrie speichern");
    EXPECT_TRUE(form->isVisible());

    const QString pfad = ordner.filePath("neu");
    dialoge.rueckantworten.push_back(Rueckfrage::Speichern);
    dialoge.antworten.push_back(pfad);
    befehl("MEnde")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dialoge.fragen.size(), 3u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Inhalt(pfad + ".GEO").contains("Spannweite , 2222\r\n")) << "mit der Endung .GEO";
}

TEST_F(FensterTest, VerwerfenSchliesstOhneZuSpeichern)
{
    const QString pfad = ordner.filePath("THERMIK.GEO");
    ASSERT_TRUE(QFile::copy(Beispieldatei("THERMIK.GEO"), pfad));
    const QByteArray original = Inhalt(pfad);
    ASSERT_TRUE(laden(pfad));
    tippeUndVerlasse("Text_t(0)", "240");
    const auto auswahlen = dialoge.auswahlen.size();
    dialoge.rueckantworten.push_back(Rueckfrage::Verwerfen);
    befehl("MEnde")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dialoge.fragen.size(), 1u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialoge.auswahlen.size(), auswahlen);
    EXPECT_EQ(Inhalt(pfad), original);
}

}  // namespace
