// Die Kenngrößen im Fenster: der Dialog aus "&Bearbeiten → &Kenngrößen …"
// und die Marken, die der Schalter "Kenngrößen" nach einer Rechnung in die
// Zeichnung legt.
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>
#include <functional>

#include "../graphics/pixel.h"
#include "calc/kenngroessenerklaerung.h"
#include "fenster.h"
#include "graphics/kenngroessenmarken.h"
#include "window/kenngroessendialog.h"
#include "window/waagedialog.h"
#include "window/wirbelgitterdialog.h"

using namespace werkzeug;

namespace {

// Fixture for the dialog and the marks. Its helpers are public because the step table in the last
// test calls them from lambdas through a reference to the fixture, where protected access would
// not compile.
class KenngroessenFenster : public FensterTest {
public:
    void SetUp() override
    {
        // QLocale() yields the current default, kept here so that TearDown can hand it back to the
        // tests that follow.
        vorher_ = QLocale();
        // Zahlen mit dem Dezimalzeichen der Ländereinstellung wie in den anderen Dialogen.
        QLocale::setDefault(QLocale(QLocale::German));
        // Runs after the locale is set, so whatever the base class builds already sees the decimal
        // comma. TearDown goes the opposite way: first the window, then the locale.
        FensterTest::SetUp();
    }
    void TearDown() override
    {
        FensterTest::TearDown();
        QLocale::setDefault(vorher_);
    }

    // Opens the dialog through its menu item, which must be enabled, so a geometry or a new input
    // has to be there first. The result is null if no dialog appeared; callers check it with
    // ASSERT_NE before use. The search takes a matching child of the main window, hence an earlier
    // dialog must have been closed with schliessen().
    KenngroessenDialog* oeffnen()
    {
        QAction* punkt = befehl("MKenngroessen");
        EXPECT_TRUE(punkt->isEnabled());
        punkt->trigger();
        auto* d = form->findChild<KenngroessenDialog*>();
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
        }
        return d;
    }
    void schliessen(QDialog* d)
    {
        d->reject();
        // Carries out a pending deleteLater() at once instead of waiting for the event loop.
        // Otherwise the next findChild could still return the old dialog. The caller's pointer
        // must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clicks and typing that follow need the main window to be active again.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Builds the object name from kind and quantity: "Wert" and "tMAC" give "Wert(tMAC)". A
    // missing label fails the test here and returns null.
    static QLabel* zelle(QDialog* d, const QString& art, const char* name)
    {
        auto* l = d->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(art, QString::fromLatin1(name)));
        EXPECT_NE(l, nullptr) << art.toStdString() << " " << name;
        return l;
    }
    static QString wert(QDialog* d, const char* name)
    {
        QLabel* l = zelle(d, QStringLiteral("Wert"), name);
        return l ? l->text() : QString();
    }
    // Unlike zelle(), a missing label is no failure but an empty text, because a test also uses
    // this to show that a row with a value has no reason.
    static QString grund(QDialog* d, const char* name)
    {
        auto* l = d->findChild<QLabel*>(QStringLiteral("Grund(%1)").arg(QString::fromLatin1(name)));
        return l ? l->text() : QString();
    }
    // Asks the accessibility interface, so the tests see what a screen reader is given and not
    // just the visible text.
    static QString vorlesen(QWidget* w, QAccessible::Text was = QAccessible::Name)
    {
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(w);
        return z ? z->text(was) : QString();
    }

    // Die Rechnung, die "Weiter mit Berechnung" mit den Feldern des Fensters ergibt.
    Rechnung gerechnet() { return Rechne(m(), feld("Text_Stabopt")->text().toStdString()); }

    // A click toggles: the second call takes the tick away again. The box must be enabled, which
    // takes a complete calculation.
    void anhaken() { klickLinks(kasten("chkKenngroessen")); }

private:
    QLocale vorher_;
};

}  // namespace

TEST_F(KenngroessenFenster, DialogAusDemMenue)
{
    EXPECT_FALSE(befehl("MKenngroessen")->isEnabled()) << "ohne Geometrie";
    EXPECT_EQ(befehl("MKenngroessen")->text(), "&Kenngrößen …");
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    // Taken before the dialog opens and compared after it closes, to show that opening it leaves
    // the window untouched.
    const QStringList vorher = Fensterzustand(f());

    // Ohne "Weiter mit Berechnung": der Dialog rechnet selbst, auf einer Kopie.
    KenngroessenDialog* d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), "Kenngrößen");
    // Die Zahlen der unabhängigen Rechnung (MAC, ihre Lage, lH, VH), mit Komma.
    const struct {
        const char* name;
        const char* wert;
        // The accessible name joins title, value and unit, since the value label alone shows a
        // bare number.
        const char* vorgelesen;
    } erwartet[] = {
        {"tMAC", "206,0", "Mittlere aerodynamische Tiefe (MAC): 206,0 mm"},
        {"sMAC", "543,3", "Lage der MAC, von der Rumpfmitte nach außen: 543,3 mm"},
        {"xMAC", "17,4", "Vorderkante der MAC, hinter VK TF: 17,4 mm"},
        {"sMACH", "148,5", "Lage der Leitwerks-MAC, von der Rumpfmitte nach außen: 148,5 mm"},
        {"xSProzMAC", "50,2", "Schwerpunkt: 50,2 % MAC"},
        {"Bereich", "42,2 bis 50,2", "Mögliche Schwerpunktlage: 42,2 bis 50,2 % MAC"},
        {"lH", "853,4", "Leitwerkshebelarm lH: 853,4 mm"},
        {"VH", "0,73", "Leitwerksvolumen VH: 0,73"},
        // Ohne Wägung und zweite Meinung in dieser Sitzung: ein Strich, vorgelesen der Grund.
        {"xSGewogenProzMAC", "–", "Gewogener Schwerpunkt: nicht berechnet, keine Wägung in dieser Sitzung"},
        {"xNZweitProzMAC", "–",
         "Neutralpunkt nach dem Wirbelgitter: nicht berechnet, nicht mit dem Wirbelgitter geprüft"},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(wert(d, e.name), e.wert);
        EXPECT_EQ(vorlesen(zelle(d, "Wert", e.name)), e.vorgelesen);
    }
    EXPECT_EQ(grund(d, "xSGewogenProzMAC"), kGrundKeineWaegung);
    EXPECT_EQ(grund(d, "tMAC"), "") << "nur wo ein Wert fehlt";
    // Je Größe ihr Satz, sichtbar und als Beschreibung für den Bildschirmleser.
    for (const Kenngroesseneintrag& z : Kenngroessenzeilen(gerechnet(), ',')) {
        SCOPED_TRACE(z.name);
        QLabel* satz = zelle(d, "Satz", z.name.c_str());
        ASSERT_NE(satz, nullptr);
        EXPECT_EQ(satz->text(), QString::fromStdString(z.satz));
        EXPECT_TRUE(satz->isVisible());
        // The sentence is attached to the value label, so a reader standing on the number hears
        // its explanation too.
        EXPECT_EQ(vorlesen(zelle(d, "Wert", z.name.c_str()), QAccessible::Description), satz->text());
        EXPECT_EQ(zelle(d, "Titel", z.name.c_str())->text(), QString::fromStdString(z.titel));
    }
    EXPECT_EQ(d->findChild<QLabel*>("Meldung"), nullptr) << "die Rechnung ist vollständig";
    schliessen(d);
    // Das Fenster rechnete nicht: kein Schwerpunkt im Modell, die Zeichnung bleibt.
    EXPECT_EQ(Fensterzustand(f()), vorher);
    EXPECT_EQ(m().RSP, 0.0f);

    // Clearing the screen takes the geometry away, and the menu item must be locked again.
    bildschirmLoeschen();
    EXPECT_FALSE(befehl("MKenngroessen")->isEnabled());
}

// Ohne Leitwerk und ohne vollständige Rechnung: "–" mit dem Grund.
TEST_F(KenngroessenFenster, StrichMitGrund)
{
    ok();
    Modell ohneLeitwerk = Vielwertmodell();
    // A span of zero is what stands for "no tailplane"; the other values of the model stay as they
    // are.
    ohneLeitwerk.HLW.B = 0;
    ASSERT_TRUE(ladeModell(ohneLeitwerk));
    KenngroessenDialog* d = oeffnen();
    ASSERT_NE(d, nullptr);
    // These five quantities all need the tailplane. The wing quantities checked further down must
    // still have values.
    for (const char* name : {"tMACH", "sMACH", "xMACH", "lH", "VH"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(wert(d, name), "–");
        EXPECT_EQ(grund(d, name), "ohne Höhenleitwerk");
    }
    EXPECT_EQ(vorlesen(zelle(d, "Wert", "VH")), "Leitwerksvolumen VH: nicht berechnet, ohne Höhenleitwerk");
    EXPECT_NE(wert(d, "xSProzMAC"), "–") << "der Flügel allein hat einen Schwerpunkt";
    EXPECT_NE(wert(d, "sMAC"), "–");
    schliessen(d);

    // Eine Neueingabe hat keine Fläche: die Meldung einmal oben, jede Zeile ohne Wert.
    neueingabe();
    // The old pointer is replaced, as schliessen() has already disposed of the first dialog. The
    // menu item is enabled even though the calculation must abort.
    d = oeffnen();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->findChild<QLabel*>("Meldung"), nullptr);
    EXPECT_EQ(d->findChild<QLabel*>("Meldung")->text(), "Die Rechnung brach ab: FEHLER : Fläche ist Null !");
    for (const char* name : {"tMAC", "sMAC", "xSProzMAC", "Bereich", "xNProz", "lH", "VH"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(wert(d, name), "–");
        EXPECT_EQ(grund(d, name), "keine vollständige Rechnung");
    }
    EXPECT_EQ(vorlesen(zelle(d, "Wert", "tMAC")),
              "Mittlere aerodynamische Tiefe (MAC): nicht berechnet, keine vollständige Rechnung");
    EXPECT_EQ(dialoge.piepser, 0) << "der Dialog rechnet still";
    schliessen(d);
}

// Wägung und zweite Meinung der Sitzung kommen dazu, das Gitter mit seiner
// Höhe; eine andere Geometrie beginnt ohne Gitter.
TEST_F(KenngroessenFenster, WaegungUndWirbelgitterDerSitzung)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    befehl("MWirbelgitter")->trigger();
    auto* gitter = form->findChild<WirbelgitterDialog*>();
    ASSERT_NE(gitter, nullptr);
    // The same 80 goes into Rechne() below and appears in the row title, so all three must agree.
    gitter->findChild<QDoubleSpinBox*>("Leitwerkshoehe")->setValue(80);
    schliessen(gitter);

    befehl("MWaage")->trigger();
    auto* waage = form->findChild<WaageDialog*>();
    ASSERT_NE(waage, nullptr);
    // Fills two rows, index 0 and 1, each with an x and an m.
    for (const auto& [name, text] : {std::pair{"Waage_x(0)", "80"}, std::pair{"Waage_m(0)", "2030"},
                                     std::pair{"Waage_x(1)", "950"}, std::pair{"Waage_m(1)", "120"}})
        waage->findChild<QLineEdit*>(name)->setText(text);
    // xS is read only after the weighing has proved valid.
    ASSERT_TRUE(waage->ergebnis().ok()) << waage->ergebnis().meldung;
    // Copied before close(), so nothing below depends on the dialog still existing.
    const double xS = waage->ergebnis().xS;
    waage->close();

    KenngroessenDialog* d = oeffnen();
    ASSERT_NE(d, nullptr);
    // The third argument is the height set in the dialog; with it the calculation also supplies
    // the second neutral point.
    const Rechnung r = Rechne(m(), "8", 80.0);
    const double xe = r.modell.TF.xe, te = r.modell.TF.te;
    // Turns a position into percent of the depth te, counted from xe. With xe = 17.4 and te = 206,
    // a position of 120.4 gives 100 * 103 / 206 = 50.0. QString::number always writes a point,
    // whatever the locale, hence the replacement by a comma.
    const QString gewogen = QString::number(100 * (xS - xe) / te, 'f', 1).replace('.', ',');
    EXPECT_EQ(wert(d, "xSGewogenProzMAC"), gewogen);
    EXPECT_EQ(zelle(d, "Titel", "xNZweitProzMAC")->text(),
              "Neutralpunkt nach dem Wirbelgitter (Höhenleitwerk 80 mm über der Flügelebene)");
    // The optional must hold a value before the next line dereferences it.
    ASSERT_TRUE(r.xNZweit());
    EXPECT_EQ(wert(d, "xNZweitProzMAC"), QString::number(100 * (*r.xNZweit() - xe) / te, 'f', 1).replace('.', ','));
    schliessen(d);

    ASSERT_TRUE(laden(Beispieldatei("SEGLER5.GEO")));
    d = oeffnen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(grund(d, "xNZweitProzMAC"), "nicht mit dem Wirbelgitter geprüft");
    schliessen(d);
}

// Die Marken liegen an den Stellen der Rechnung, im Maßstab der Zeichnung,
// und nur mit dem Schalter.
TEST_F(KenngroessenFenster, MarkenInDerZeichnung)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    // Reference image from before the tick; after unticking, the drawing must match it exactly.
    const QImage ohne = zeichnung();
    anhaken();
    ASSERT_EQ(kasten("chkKenngroessen")->wert(), 1);
    const Rechnung r = gerechnet();
    ASSERT_TRUE(r.vollstaendig());
    // The whole image is compared with a drawing made from the same calculation. The point checks
    // below then test the places against numbers worked out independently.
    EXPECT_EQ(zeichnung(), gezeichnet(f().grundrissTexte(), 1, true, false, &r));

    const Leinwand& lw = bildfeld()->leinwand();
    // x0 is the leading edge of the wing at the root in drawing coordinates, from which the
    // results count; achse is the fuselage centre line.
    const double x0 = m().xNase + static_cast<double>(m().NA), achse = m().yAchse;
    const QColor blau = Farben::Blau;
    // The band is multiplied onto the background, channel by channel: 128 over 200 gives 128 * 200
    // / 255 = 100.
    const QColor band(Farben::Hellgelb.red() * Farben::Bereichsgruen.red() / 255,
                      Farben::Hellgelb.green() * Farben::Bereichsgruen.green() / 255,
                      Farben::Hellgelb.blue() * Farben::Bereichsgruen.blue() / 255);
    // Allows one step per channel, because the integer division above cuts off the fraction where
    // painting may round.
    auto bandDa = [&](const QImage& bild, QPointF px) {
        const QColor c = FarbeBei(bild, px);
        return std::abs(c.red() - band.red()) <= 1 && std::abs(c.green() - band.green()) <= 1
               && std::abs(c.blue() - band.blue()) <= 1;
    };
    // sMAC = 543,3 mm aus der unabhängigen Rechnung, die MAC ist 206 mm tief
    // und beginnt 17,4 mm hinter VK TF.
    const QPointF macVorn = lw.abbilden({x0 + 17.390625, achse + 543.333333});
    // The rear end lies at 17.390625 + 206 = 223.390625 mm behind the leading edge, at the same
    // distance from the axis.
    const QPointF macHinten = lw.abbilden({x0 + 17.390625 + 206.0, achse + 543.333333});
    const QPointF n = lw.abbilden({x0 + r.ergebnis.xNGes, achse});
    const QPointF bandMitte = lw.abbilden({x0 + (r.ergebnis.xSVorn + r.ergebnis.xSHinten) / 2, achse});
    const QPointF bandVorn = lw.abbilden({x0 + r.ergebnis.xSVorn, achse});

    // The order matters: the box is already ticked, so the round with marks comes first, and its
    // end unticks the box for the second.
    for (const bool mit : {true, false}) {
        SCOPED_TRACE(mit ? "mit Kenngrößen" : "ohne");
        const QImage bild = zeichnung();
        // Samples the line at 20.6, 103 and 185.4 mm of its 206 mm depth.
        for (double t : {0.1, 0.5, 0.9})
            EXPECT_EQ(FarbeNahe(bild, macVorn + t * (macHinten - macVorn), blau, 1), mit) << "MAC bei " << t;
        // Four pixels beyond either end there must be no blue in both rounds, which pins down the
        // length of the line as well as its place.
        EXPECT_FALSE(FarbeNahe(bild, macVorn - QPointF(4, 0), blau, 1)) << "vor der MAC";
        EXPECT_FALSE(FarbeNahe(bild, macHinten + QPointF(4, 0), blau, 1)) << "hinter der MAC";
        // Pixel y grows downwards, so +5 lies below the axis and -3 above it.
        EXPECT_EQ(FarbeNahe(bild, n + QPointF(0, 5), blau, 0), mit) << "Dreieck unter dem Neutralpunkt";
        EXPECT_FALSE(FarbeNahe(bild, n + QPointF(0, -3), blau, 1)) << "über der Achse";
        // Das Band über der Achse, außerhalb der Schwerpunktmarke am hinteren Ende.
        EXPECT_EQ(bandDa(bild, bandVorn + QPointF(1, -5)), mit) << Name(FarbeBei(bild, bandVorn + QPointF(1, -5)));
        EXPECT_EQ(bandDa(bild, bandMitte + QPointF(0, -5)), mit);
        // Three pixels ahead of the front limit the band must not have begun, while one pixel
        // behind it the band is expected.
        EXPECT_FALSE(bandDa(bild, bandVorn + QPointF(-3, -5))) << "vor dem Bereich";
        if (mit) {
            anhaken();
            ASSERT_EQ(kasten("chkKenngroessen")->wert(), 0);
        }
    }
    // Ohne den Schalter ist die Zeichnung genau die ohne Marken.
    EXPECT_EQ(zeichnung(), ohne);

    // Gesamtansicht: die MAC auf beiden Hälften, der Schalter bleibt.
    anhaken();
    klickLinks(kasten("ChkGesAns"));
    ASSERT_EQ(m().Ansicht, 2);
    EXPECT_EQ(zeichnung(), gezeichnet(f().grundrissTexte(), 2, true, false, &r));
    // In the full view the axis lies at 0, so the two halves are at plus and minus 543.33. The
    // point tested is the middle of the MAC, 103 mm behind its front end.
    for (double s : {543.333333, -543.333333})
        EXPECT_TRUE(FarbeNahe(zeichnung(), lw.abbilden({x0 + 17.390625 + 103.0, s}), blau, 1)) << s;

    // Ein neuer Maßstab zeichnet die Marken in der neuen Größe neu.
    f().setzeMassstab(1.5);
    EXPECT_EQ(zeichnung(), gezeichnet(f().grundrissTexte(), 2, true, false, &r));
    // Back to the design scale before the field edit that follows.
    f().setzeMassstab(1.0);

    // Eine Feldbearbeitung zeichnet wie immer nur den Umriss.
    tippeUndVerlasse("Text_B", "2500");
    EXPECT_TRUE(gezeichnetIn(1));
}

// Wählbar erst nach einer vollständigen Rechnung, wie "Ersatzgeometrie";
// Laden und Neueingabe setzen zurück.
TEST_F(KenngroessenFenster, SchalterNurNachEinerRechnung)
{
    // One step of a sequence: what to do, then whether the box must be selectable and which value
    // it must have.
    struct Schritt {
        const char* name;
        // The lambdas capture nothing and get the fixture as a parameter. They return void, so
        // ASSERT_TRUE may stand in them, but a failure leaves just that lambda and not the whole
        // test.
        std::function<void(KenngroessenFenster&)> tun;
        bool frei;
        int wert;
    };
    // The steps build on one another and must keep their order. Calculating again preserves the
    // tick (1 stays 1), whereas loading another file locks the box and clears it; the next
    // calculation frees it but leaves it at 0.
    const Schritt schritte[] = {
        {"Start", [](KenngroessenFenster&) {}, false, 0},
        {"geladen", [](KenngroessenFenster& t) { t.ok(); ASSERT_TRUE(t.laden(Beispieldatei("SEGLER4.GEO"))); },
         false, 0},
        {"gerechnet", [](KenngroessenFenster& t) { t.rechnen(); }, true, 0},
        {"angehakt", [](KenngroessenFenster& t) { t.klickLinks(t.kasten("ChkGrafik")); t.anhaken(); }, true, 1},
        {"wieder gerechnet", [](KenngroessenFenster& t) { t.rechnen(); }, true, 1},
        {"anderes geladen", [](KenngroessenFenster& t) { ASSERT_TRUE(t.laden(Beispieldatei("TRAINER.GEO"))); },
         false, 0},
        {"gerechnet", [](KenngroessenFenster& t) { t.rechnen(); }, true, 0},
        {"Neueingabe", [](KenngroessenFenster& t) { t.neueingabe(); }, false, 0},
        // Ohne Fläche bricht die Rechnung ab: der Schalter bleibt gesperrt.
        {"Neueingabe gerechnet", [](KenngroessenFenster& t) { t.rechnen(); }, false, 0},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.tun(*this);
        EXPECT_EQ(kasten("chkKenngroessen")->isEnabled(), s.frei);
        EXPECT_EQ(kasten("chkKenngroessen")->wert(), s.wert);
        // Compared after each step, so the two boxes cannot drift apart in any of these states.
        EXPECT_EQ(kasten("chkKenngroessen")->isEnabled(), kasten("chkErsatz")->isEnabled()) << "wie Ersatzgeometrie";
    }
}
