// "Neutralpunkt mit &Wirbelgitter prüfen ...": der Dialog, wie ein
// Benutzer ihn aus dem Menü öffnet und bedient.
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

#include "calc/wirbelgittertexte.h"
#include "fenster.h"
#include "graphics/auftriebsbild.h"
#include "window/wirbelgitterdialog.h"

namespace {

class WirbelgitterFenster : public FensterTest {
public:
    WirbelgitterDialog* oeffnen()
    {
        QAction* punkt = befehl("MWirbelgitter");
        EXPECT_TRUE(punkt->isEnabled());
        punkt->trigger();
        auto* d = form->findChild<WirbelgitterDialog*>();
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }
    void schliessen(WirbelgitterDialog* d)
    {
        klick(d->findChild<QPushButton*>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form->findChild<WirbelgitterDialog*>(), nullptr);
        // Ohne Fenstermanager wird das Hauptfenster nicht von selbst wieder aktiv.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    static QString text(WirbelgitterDialog* d, const QString& name)
    {
        auto* l = d->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name.toStdString();
        return l ? l->text() : QString();
    }
    static bool sichtbarIm(WirbelgitterDialog* d, const QString& name)
    {
        auto* l = d->findChild<QLabel*>(name);
        return l && l->isVisible();
    }
    // Die Höhe wie getippt: Zahl ersetzen, Ziffer für Ziffer.
    void hoeheTippen(WirbelgitterDialog* d, const QString& mm)
    {
        auto* box = d->findChild<QDoubleSpinBox*>("Leitwerkshoehe");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, mm);
    }
};

// Neutralpunkt in % (Zeile 1), wie der Dialog ihn zeigt; die Tests laufen
// mit Dezimalpunkt.
double Prozent(const QString& zelle)
{
    bool ok = false;
    const double w = zelle.toDouble(&ok);
    EXPECT_TRUE(ok) << zelle.toStdString();
    return w;
}

}  // namespace

TEST_F(WirbelgitterFenster, MenuepunktNurMitGeometrie)
{
    EXPECT_FALSE(befehl("MWirbelgitter")->isEnabled());
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    EXPECT_TRUE(befehl("MWirbelgitter")->isEnabled());
    bildschirmLoeschen();
    EXPECT_FALSE(befehl("MWirbelgitter")->isEnabled());
    neueingabe();
    EXPECT_TRUE(befehl("MWirbelgitter")->isEnabled());
}

// SEGLER4 nebeneinander: 58,2 % nach den Ersatzflügeln, das Gitter dahinter
// (Vergleich in der Ebene 61,22 %, 100 mm hoch 61,52 %). Eine neue Höhe
// rechnet sofort neu; die Ersatzrechnung und das Fenster bleiben.
TEST_F(WirbelgitterFenster, BeideNeutralpunkteUndNeueHoehe)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    const std::set<QString> vorher = sichtbare();
    WirbelgitterDialog* d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), "Neutralpunkt mit Wirbelgitter prüfen");
    EXPECT_EQ(text(d, "Ersatz(1)"), "58.2");
    const double inDerEbene = Prozent(text(d, "Wirbelgitter(1)"));
    EXPECT_NEAR(inDerEbene, 61.22, 1.5);
    EXPECT_EQ(text(d, "Ersatz(4)"), "120.9");  // der Schwerpunkt der Rechnung, 8 %
    // Ein Bildschirmleser nennt zu jeder Zahl Zeile, Rechnung und Einheit.
    for (const auto& [zelle, name] : {std::pair{"Ersatz(0)", "Neutralpunkt des Modells, Ersatzflügel, mm"},
                                      std::pair{"Wirbelgitter(1)", "in % der Ersatzflügeltiefe, Wirbelgitter, %"}}) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(d->findChild<QLabel*>(zelle));
        ASSERT_NE(zugang, nullptr) << zelle;
        EXPECT_EQ(zugang->text(QAccessible::Name), name) << zelle;
    }
    EXPECT_TRUE(text(d, "Satz").startsWith("Das Wirbelgitter sieht den Neutralpunkt 1.9 % der "
                                           "Ersatzflügeltiefe (4.0 mm) weiter hinten"))
        << text(d, "Satz").toStdString();
    EXPECT_FALSE(sichtbarIm(d, "Meldung"));
    ASSERT_TRUE(sichtbarIm(d, "Auftriebsverteilung"));
    const QImage bild = d->findChild<QLabel*>("Auftriebsverteilung")->pixmap().toImage();
    EXPECT_EQ(bild, Auftriebsbild(d->gitter(), bild.size() / bild.devicePixelRatio(), bild.devicePixelRatio(), '.')
                        .convertToFormat(bild.format()));

    hoeheTippen(d, "100");
    EXPECT_EQ(d->gitter().hlwHoehe, 100);
    const double hoch = Prozent(text(d, "Wirbelgitter(1)"));
    EXPECT_NEAR(hoch, 61.52, 0.5);
    EXPECT_GT(hoch, inDerEbene);
    EXPECT_EQ(text(d, "Ersatz(1)"), "58.2");
    EXPECT_TRUE(text(d, "Satz").contains("2.9 %")) << text(d, "Satz").toStdString();

    schliessen(d);
    EXPECT_EQ(sichtbare(), vorher);
    EXPECT_EQ(m().TF.F, 0);  // gerechnet wurde nur im Dialog
    EXPECT_EQ(m().RSP, 0);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(dialoge.piepser, 0);
}

// Wie beim Speichern gilt ein eben getippter Abstand schon: ein kürzerer
// Leitwerkshebel legt den Neutralpunkt nach vorn.
TEST_F(WirbelgitterFenster, OffeneEingabeGiltSchon)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    WirbelgitterDialog* d = oeffnen();
    ASSERT_NE(d, nullptr);
    const double lang = d->gitter().xN;
    schliessen(d);

    betrete("Text_RH");
    tippe(feld("Text_RH"), "600");
    d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m().RH, 600);
    EXPECT_LT(d->gitter().xN, lang - 20);
    schliessen(d);
}

// Statt der Zahlen die Meldung; eine Höhe, die das Leitwerk vom Flügel
// hebt, macht aus ihr wieder eine Rechnung.
TEST_F(WirbelgitterFenster, MeldungStattZahlen)
{
    eingabeMitZeichnung();
    WirbelgitterDialog* d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(sichtbarIm(d, "Meldung"));
    EXPECT_FALSE(sichtbarIm(d, "Auftriebsverteilung"));
    EXPECT_EQ(text(d, "Meldung"), QString("FEHLER : Fläche ist Null !\n") + kWirbelgitterOhneRechnung);
    EXPECT_EQ(dialoge.piepser, 0);
    schliessen(d);

    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    tippeUndVerlasse("Text_RH", "100");
    d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "Meldung"), "Das Höhenleitwerk liegt in der Flügelebene auf dem Tragflügel.");
    hoeheTippen(d, "100");
    EXPECT_FALSE(sichtbarIm(d, "Meldung"));
    EXPECT_TRUE(sichtbarIm(d, "Auftriebsverteilung"));
    EXPECT_TRUE(d->gitter().ok);
    schliessen(d);
}
