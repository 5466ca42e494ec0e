// Rückgängig und Wiederholen, bedient mit den Tasten: jeder übernommene
// Wert samt dem, was er nach sich zog, jede Wahl einer Form, die Neueingabe
// und das Laden sind je ein Schritt.
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

#include "fenster.h"

using namespace werkzeug;

namespace {

using Verlauf_ = FensterTest;

// Was ein Schritt zurückbringen muss: Bildschirm, alle Felder, die gewählten
// Formen, die Eingaben des Modells und der Titel.
struct Stand {
    QStringList fenster;
    QStringList formen;
    Eingaben eingaben;
    QString titel;
    bool operator==(const Stand&) const = default;
};

void PrintTo(const Stand& s, std::ostream* os)
{
    *os << s.titel.toStdString() << "\n" << s.formen.join(' ').toStdString() << "\n"
        << s.fenster.join('\n').toStdString();
}

Stand Jetzt(HauptForm& f)
{
    Stand s{Fensterzustand(f), {}, Eingaben::Von(f.modell()), f.windowHandle()->title()};
    for (const char* stamm : {"Trap", "HTrap"})
        for (int i = 0; i < 4; ++i)
            if (auto* o = f.steuerelement<OptionButton>(QStringLiteral("%1(%2)").arg(stamm).arg(i)); o && o->isChecked())
                s.formen << o->objectName();
    return s;
}

// Die Tasten gehen an das Element mit dem Fokus, wie beim Benutzer.
void Taste(HauptForm& f, Qt::Key taste, Qt::KeyboardModifiers mit)
{
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
    QTest::keyClick(ziel, taste, mit);
}
void Rueckgaengig(HauptForm& f) { Taste(f, Qt::Key_Z, Qt::ControlModifier); }
void Wiederholen(HauptForm& f) { Taste(f, Qt::Key_Y, Qt::ControlModifier); }

}  // namespace

// "2OOO" statt "2000": die Felder lassen die Buchstaben nicht herein, und
// ist die 2 übernommen, bringt ein Strg+Z Spannweite und Knicke zurück.
TEST_F(Verlauf_, EinVertippterWertKommtMitEinemSchrittSamtKnickenZurueck)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    const Stand vorher = Jetzt(f());
    EXPECT_FALSE(befehl("MRueckgaengig")->isEnabled()) << "vor der ersten Geometrie gibt es nichts zurückzuholen";

    betrete("Text_B");
    tippe(feld("Text_B"), "2OOO");
    EXPECT_EQ(feld("Text_B")->text(), "2");
    EXPECT_EQ(dialoge.piepser, 3);
    QTest::keyClick(feld("Text_B"), Qt::Key_Tab);
    ASSERT_FALSE(feld("Text_B")->hasFocus());
    EXPECT_EQ(m().TF.B, 2.0f);
    EXPECT_EQ(m().TF.sK1, 1.0f) << "der Knick ist auf die neue Spitze gezogen";
    EXPECT_EQ(m().TF.sK2, 1.0f);
    EXPECT_EQ(feld("Text_s(1)")->text(), "1.0");
    const Stand vertippt = Jetzt(f());
    EXPECT_TRUE(befehl("MRueckgaengig")->isEnabled());

    Rueckgaengig(f());
    EXPECT_EQ(Jetzt(f()), vorher);
    EXPECT_EQ(m().TF.sK1, 300.0f);
    EXPECT_TRUE(gezeichnetIn(1));
    EXPECT_FALSE(befehl("MRueckgaengig")->isEnabled());
    EXPECT_TRUE(befehl("MWiederholen")->isEnabled());

    // Wiederholen mit beiden Kürzeln.
    Wiederholen(f());
    EXPECT_EQ(Jetzt(f()), vertippt);
    Rueckgaengig(f());
    Taste(f(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Jetzt(f()), vertippt);
    EXPECT_EQ(dialoge.piepser, 3);
}

// Steht der Fokus noch im Feld mit dem eben Getippten, ist das die letzte
// Änderung: Strg+Z nimmt sie als Ganzes zurück, das Modell bleibt.
TEST_F(Verlauf_, GetipptesImFeldIstDerLetzteSchritt)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    const Stand vorher = Jetzt(f());
    betrete("Text_t(0)");
    tippe(feld("Text_t(0)"), "999");
    Rueckgaengig(f());
    EXPECT_TRUE(feld("Text_t(0)")->hasFocus());
    EXPECT_EQ(feld("Text_t(0)")->text(), "200.0");
    EXPECT_EQ(Jetzt(f()), vorher);
    Wiederholen(f());
    EXPECT_EQ(feld("Text_t(0)")->text(), "999");
    EXPECT_EQ(m().TF.tI, 999.0f);
}

struct Aenderung {
    const char* name;
    std::function<void(Verlauf_&)> tun;
};

void PrintTo(const Aenderung& a, std::ostream* os)
{
    *os << a.name;
}

class JedeAenderung : public Verlauf_, public testing::WithParamInterface<Aenderung> {};

// Jede Art von Änderung ist genau ein Schritt: danach ist alles wie davor,
// und Wiederholen stellt sie genau wieder her.
TEST_P(JedeAenderung, IstEinSchrittZurueckUndWieder)
{
    const QString andere = ordner.filePath("ANDERE.GEO");
    Modell anderes = Vielwertmodell(2, 1);
    ASSERT_TRUE(DateiSchreiben(andere, "Andere", anderes).ok);
    ASSERT_TRUE(ladeModell(Vielwertmodell(1, 2), "Einfach"));
    // Etwas, das vorher schon zurückzuholen ist, damit ein Schritt zu viel auffiele.
    tippeUndVerlasse("Text_Dmax", "77");
    const Stand vorher = Jetzt(f());
    const auto schritte = f().findChild<QUndoStack*>()->count();

    GetParam().tun(*this);
    const Stand nachher = Jetzt(f());
    ASSERT_NE(nachher, vorher);
    EXPECT_EQ(f().findChild<QUndoStack*>()->count(), schritte + 1);

    Rueckgaengig(f());
    EXPECT_EQ(Jetzt(f()), vorher);
    Wiederholen(f());
    EXPECT_EQ(Jetzt(f()), nachher);
    Rueckgaengig(f());
    Rueckgaengig(f());
    EXPECT_EQ(m().Dmax, 80.0) << "der Schritt davor";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, JedeAenderung,
    testing::Values(
        Aenderung{"Spitzentiefe", [](Verlauf_& t) { t.tippeUndVerlasse("Text_t(1)", "123"); }},
        Aenderung{"Knicklage", [](Verlauf_& t) { t.tippeUndVerlasse("Text_sH(1)", "999"); }},
        Aenderung{"LeitwerkAus", [](Verlauf_& t) { t.tippeUndVerlasse("Text_BH", "0"); }},
        Aenderung{"Form", [](Verlauf_& t) { t.formWaehlen("Trap", 3); }},
        Aenderung{"Leitwerksform", [](Verlauf_& t) { t.formWaehlen("HTrap", 0); }},
        Aenderung{"Gewicht", [](Verlauf_& t) { t.tippeUndVerlasse("Text_Gew", "777"); }},
        Aenderung{"Rumpflaenge", [](Verlauf_& t) { t.tippeUndVerlasse("Text_lR", "999"); }},
        Aenderung{"Stabilitaetsmass", [](Verlauf_& t) { t.tippeUndVerlasse("Text_Stabopt", "12"); }},
        Aenderung{"Modellname",
                  [](Verlauf_& t) {
                      t.betrete("Text_Modell");
                      t.tippe(t.feld("Text_Modell"), "Neu");
                      QTest::keyClick(t.feld("Text_Modell"), Qt::Key_Tab);
                  }},
        Aenderung{"Neueingabe", [](Verlauf_& t) { t.neueingabe(); }},
        Aenderung{"Laden", [](Verlauf_& t) { ASSERT_TRUE(t.laden(t.ordner.filePath("ANDERE.GEO"))); }}),
    [](const testing::TestParamInfo<Aenderung>& info) { return std::string(info.param.name); });

// Eine Rechnung ändert keine Eingabe des Benutzers, Speichern unter nimmt der
// Verlauf nicht zurück, und ohne gezeigte Geometrie gibt es kein Zurück.
TEST_F(Verlauf_, RechnungSpeichernUndBildschirmLoeschen)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(0, 1)));
    tippeUndVerlasse("Text_t(0)", "210");
    rechnen();
    ASSERT_TRUE(feld("Text1")->text().contains("Schwerpunktlage"));
    const QString neu = ordner.filePath("NEU.GEO");
    dialoge.antworten.push_back(neu);
    befehl("MSaveas")->trigger();
    ASSERT_EQ(f().aktuelleDatei(), neu);

    Rueckgaengig(f());
    EXPECT_EQ(m().TF.tI, 200.0f);
    EXPECT_FALSE(befehl("MRueckgaengig")->isEnabled()) << "die Rechnung war kein Schritt";
    EXPECT_EQ(f().aktuelleDatei(), neu) << "die neue Datei bleibt";
    EXPECT_TRUE(f().windowHandle()->title().startsWith("NEU.GEO*")) << f().windowHandle()->title().toStdString();

    Wiederholen(f());
    EXPECT_FALSE(f().windowHandle()->title().contains('*'));
    bildschirmLoeschen();
    EXPECT_FALSE(befehl("MRueckgaengig")->isEnabled());
    EXPECT_FALSE(befehl("MWiederholen")->isEnabled());
    // Danach beginnt mit der nächsten Geometrie ein neuer Verlauf.
    ASSERT_TRUE(laden(neu));
    EXPECT_FALSE(befehl("MRueckgaengig")->isEnabled());
}
