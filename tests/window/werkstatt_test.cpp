// Wiegen und Datenblatt aus dem Fenster, bedient wie von einem Benutzer:
// Menü, Tippen im Dialog, Druck in eine PDF-Datei.
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include <cmath>

#include "../calc/waage_extrem.h"
#include "englisch.h"
#include "../graphics/pdf_seiten.h"
#include "fenster.h"
#include "graphics/marken.h"
#include "window/anzeigewahl.h"
#include "window/waagedialog.h"
#include "window/wirbelgitterdialog.h"

namespace {

class Werkstatt : public FensterTest {
public:
    WaageDialog* wiegen()
    {
        befehl("MWaage")->trigger();
        auto* d = form->findChild<WaageDialog*>();
        EXPECT_NE(d, nullptr);
        EXPECT_TRUE(d && d->isVisible());
        return d;
    }
    QLineEdit* eingabe(const QString& name)
    {
        auto* e = form->findChild<QLineEdit*>(name);
        EXPECT_NE(e, nullptr) << name.toStdString();
        return e;
    }
    void setze(const QString& name, const QString& text)
    {
        QLineEdit* e = eingabe(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    QString anzeige(const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QString satz() { return anzeige("Waage_Satz"); }
    // Hauptrad bei 80 mm, Sporn bei 950 mm.
    void segler4Wiegen(const QString& sporn = QStringLiteral("120"))
    {
        setze("Waage_x(0)", "80");
        setze("Waage_m(0)", "2030");
        setze("Waage_x(1)", "950");
        setze("Waage_m(1)", sporn);
    }
    // Was ein Befehl, der nichts ändern darf, mit Fenster und Modell tut.
    std::pair<QStringList, std::vector<double>> zustand()
    {
        return {Fensterzustand(f()), {m().TF.F, m().TF.te, m().HLW.F, m().RSP, m().GzuF}};
    }
};

// Die mittlere Spalte der Bildpunkte nahe einer Farbe; -1, wenn keiner.
double Spalte(const QImage& bild, const QColor& farbe)
{
    double summe = 0;
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green())
                    + std::abs(c.blue() - farbe.blue()) < 30) {
                summe += x;
                ++n;
            }
        }
    return n ? summe / n : -1;
}

}  // namespace

TEST_F(Werkstatt, WiegenAusDemMenueRechnetBeimTippen)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    rechnen();
    const auto vorher = zustand();

    WaageDialog* d = wiegen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Schwerpunkt wiegen und trimmen");
    EXPECT_EQ(satz(), "Zum Wiegen braucht es mindestens zwei Auflagen.");
    EXPECT_EQ(eingabe("Waage_Trimm")->placeholderText(), "Nase (x = -300)");
    EXPECT_EQ(eingabe("Waage_m(1)")->accessibleName(), "Auflage 2, Anzeige der Waage in p");

    struct Schritt {
        const char* feld;
        const char* text;
        const char* satz;
    } schritte[] = {
        {"Waage_m(1)", "120", "Der Schwerpunkt liegt 8 mm hinter der gewünschten Lage; 39 p Blei an der Nase."},
        {"Waage_Akku", "180",
         "Der Schwerpunkt liegt 8 mm hinter der gewünschten Lage; 39 p Blei an der Nase oder den Akku (180 p) "
         "92 mm nach vorn."},
        {"Waage_m(1)", "60",
         "Der Schwerpunkt liegt 16 mm vor der gewünschten Lage; 38 p Blei am Rumpfende oder den Akku (180 p) "
         "185 mm nach hinten."},
        {"Waage_Akku", "", "Der Schwerpunkt liegt 16 mm vor der gewünschten Lage; 38 p Blei am Rumpfende."},
        {"Waage_m(1)", "120", "Der Schwerpunkt liegt 8 mm hinter der gewünschten Lage; 39 p Blei an der Nase."},
        {"Waage_Trimm", "900",
         "Der Schwerpunkt liegt 8 mm hinter der gewünschten Lage; Blei bei x = 900 mm hilft nicht, 39 p Blei an "
         "der Nase."},
        {"Waage_m(2)", "0", "Bei Auflage 3 fehlt die Stelle x in mm."},
        {"Waage_x(2)", "500", "Die Masse auf Auflage 3 muss größer als 0 p sein."},
        {"Waage_m(2)", "", "Bei Auflage 3 fehlt die Masse in p."},
        {"Waage_x(2)", "", "Der Schwerpunkt liegt 8 mm hinter der gewünschten Lage; Blei bei x = 900 mm hilft "
                           "nicht, 39 p Blei an der Nase."},
    };
    setze("Waage_x(0)", "80");
    setze("Waage_m(0)", "2030");
    setze("Waage_x(1)", "950");
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(std::string(s.feld) + " = " + s.text);
        setze(s.feld, s.text);
        EXPECT_EQ(satz(), QString::fromUtf8(s.satz));
    }
    EXPECT_EQ(anzeige("Waage_Masse"), "2150 p");
    EXPECT_EQ(anzeige("Waage_xS"), "129 mm (gewünscht 121 mm)");
    // Dazu das Maß unter dem Neutralpunkt des Wirbelgitters (141 mm, Leitwerk in der Flügelebene).
    EXPECT_EQ(anzeige("Waage_Stab"), "4.3 % (gewünscht 8.0 %); nach dem Wirbelgitter 6.2 %");

    // Das Ergebnis des Fensters bleibt, wie es war; die Werte bleiben für
    // die nächste Wägung, auch nach dem Laden einer anderen Geometrie.
    d->close();
    EXPECT_EQ(zustand(), vorher);
    ASSERT_TRUE(laden(Beispieldatei("TRAINER.GEO")));
    wiegen();
    EXPECT_EQ(eingabe("Waage_m(0)")->text(), "2030");
    EXPECT_EQ(eingabe("Waage_Trimm")->text(), "900");
    EXPECT_EQ(eingabe("Waage_Trimm")->placeholderText(), QStringLiteral("Nase (x = %1)").arg(-m().NA));
}

TEST_F(Werkstatt, SeitenansichtZeigtDieLagenInIhrerFolge)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));  // gewünscht 121 mm, Neutralpunkt 137 mm
    WaageDialog* d = wiegen();
    ASSERT_NE(d, nullptr);
    QWidget* ansicht = d->findChild<QWidget*>("Seitenansicht");
    ASSERT_NE(ansicht, nullptr);
    struct Fall {
        const char* name;
        const char* sporn;  // Anzeige der Waage unter dem Sporn
        bool gewogenVorSoll;
    } faelle[] = {
        {"schwanzlastig, gewogen 129 mm", "120", false},
        {"kopflastig, gewogen 105 mm", "60", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        segler4Wiegen(f.sporn);
        ASSERT_TRUE(d->ergebnis().ok()) << d->ergebnis().meldung;
        const QImage bild = ansicht->grab().toImage();
        const double soll = Spalte(bild, Markenfarbe(Markenart::Soll));
        const double gewogen = Spalte(bild, Markenfarbe(Markenart::Gewogen));
        const double neutral = Spalte(bild, Markenfarbe(Markenart::Neutral));
        ASSERT_GE(soll, 0);
        ASSERT_GE(gewogen, 0);
        ASSERT_GE(neutral, 0);
        EXPECT_LT(soll, neutral);
        EXPECT_LT(gewogen, neutral);
        EXPECT_EQ(gewogen < soll, f.gewogenVorSoll) << gewogen << " / " << soll;
        // Die Nase links: 129 − 121 mm liegen weniger weit auseinander als
        // 121 − 105 mm. Beide Neutralpunkte sind blau (137 mm und 141 mm aus
        // dem Wirbelgitter); die Spalte ist ihre Mitte.
        EXPECT_NEAR(std::abs(gewogen - soll) / (neutral - soll), f.gewogenVorSoll ? 16.0 / 18.4 : 7.7 / 18.4, 0.15);
    }
}

TEST_F(Werkstatt, NurMitGeometrieUndOhneFlaecheEineMeldung)
{
    for (const char* name : {"MWaage", "MDatenblatt"})
        EXPECT_FALSE(befehl(name)->isEnabled()) << name;
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    for (const char* name : {"MWaage", "MDatenblatt"})
        EXPECT_TRUE(befehl(name)->isEnabled()) << name;
    bildschirmLoeschen();
    for (const char* name : {"MWaage", "MDatenblatt"})
        EXPECT_FALSE(befehl(name)->isEnabled()) << name;

    // Eine Neueingabe hat noch keine Fläche: der Dialog sagt es, das Blatt entsteht nicht.
    neueingabe();
    dialoge.druck = std::make_unique<PdfDruckDialog>(ordner.filePath("leer.pdf"));
    WaageDialog* d = wiegen();
    ASSERT_NE(d, nullptr);
    segler4Wiegen();
    EXPECT_EQ(satz(), "FEHLER : Fläche ist Null !");
    d->close();
    befehl("MDatenblatt")->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, "Datenblatt drucken");
    EXPECT_EQ(dialoge.meldungen[0].text, "Das Datenblatt braucht eine vollständige Rechnung: FEHLER : Fläche ist Null !");
    EXPECT_FALSE(QFile::exists(ordner.filePath("leer.pdf")));
}

TEST_F(Werkstatt, DatenblattAusDemMenueMitDerWaegung)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    WaageDialog* d = wiegen();
    ASSERT_NE(d, nullptr);
    segler4Wiegen();
    d->close();
    // Ein getippter, noch nicht übernommener Wert zählt wie beim Drucken.
    betrete(feld("Text_Gew"));
    tippe(feld("Text_Gew"), "2222");
    const auto vorher = zustand();

    const QString pdf = ordner.filePath("werkstatt.pdf");
    dialoge.druck = std::make_unique<PdfDruckDialog>(pdf);
    befehl("MDatenblatt")->trigger();
    EXPECT_TRUE(dialoge.meldungen.empty());
    const auto text = PdfText(pdf);
    if (!text) GTEST_SKIP() << "poppler-utils fehlen";
    QStringList zeilen;
    for (const QString& z : text->split('\n')) zeilen << z.simplified();
    const QString alles = zeilen.join('\n');
    for (const char* erwartet : {"Segler 4", "Datei: " QUELLVERZEICHNIS "/beispiele/SEGLER4.GEO", "Gewicht 2222.0 p",
                                 "Mögliche Schwerpunktlage 104 bis 121 mm", "Wägung",
                                 "Auflage 1 bei x = 80 mm: 2030 p · Auflage 2 bei x = 950 mm: 120 p",
                                 "N2 (Wirbelgitter, HLW in der Flügelebene) 141 mm"})
        EXPECT_TRUE(alles.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << alles.toStdString();
    EXPECT_TRUE(text->simplified().contains("Der Schwerpunkt liegt 8 mm hinter der gewünschten Lage; 39 p Blei an der Nase."));
    // Das Fenster zeigt weiter die Eingabe ohne Ergebnisse.
    EXPECT_EQ(zustand(), vorher);
    EXPECT_EQ(m().TF.F, 0.0f);

    dialoge.druck = std::make_unique<PdfDruckDialog>(ordner.filePath("fehlt/werkstatt.pdf"));
    befehl("MDatenblatt")->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, "Datenblatt drucken");
    EXPECT_TRUE(dialoge.meldungen[0].text.startsWith("Der Druck ist fehlgeschlagen: Die Datenblatt-Datei"))
        << dialoge.meldungen[0].text.toStdString();
}

// Die Höhe des Leitwerks, in der zweiten Meinung gewählt, gilt auch für
// Wägung und Datenblatt: das Leitwerk 100 mm höher schiebt den Neutralpunkt
// des Wirbelgitters nach hinten.
TEST_F(Werkstatt, LeitwerkshoeheDerZweitenMeinungGiltBeimWiegen)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    befehl("MWirbelgitter")->trigger();
    auto* zweite = form->findChild<WirbelgitterDialog*>();
    ASSERT_NE(zweite, nullptr);
    auto* hoehe = zweite->findChild<QDoubleSpinBox*>("Leitwerkshoehe");
    ASSERT_NE(hoehe, nullptr);
    hoehe->setFocus();
    hoehe->selectAll();
    QTest::keyClicks(hoehe, "100");
    EXPECT_EQ(hoehe->value(), 100.0);
    zweite->close();

    WaageDialog* d = wiegen();
    ASSERT_NE(d, nullptr);
    segler4Wiegen();
    EXPECT_EQ(anzeige("Waage_Stab"), "4.3 % (gewünscht 8.0 %); nach dem Wirbelgitter 7.2 %");
    d->close();

    const QString pdf = ordner.filePath("hoch.pdf");
    dialoge.druck = std::make_unique<PdfDruckDialog>(pdf);
    befehl("MDatenblatt")->trigger();
    EXPECT_TRUE(dialoge.meldungen.empty());
    const auto text = PdfText(pdf);
    if (!text) GTEST_SKIP() << "poppler-utils fehlen";
    EXPECT_TRUE(text->simplified().contains("N2 (Wirbelgitter, HLW 100 mm über der Flügelebene) 143 mm"))
        << text->toStdString();

    // Eine neu geladene Geometrie rechnet wieder mit dem Leitwerk in der Flügelebene.
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    d = wiegen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(anzeige("Waage_Stab"), "4.3 % (gewünscht 8.0 %); nach dem Wirbelgitter 6.2 %");
}

namespace {

// Eine Wägung, wie sie in den Feldern des Dialogs steht und auf der Kommandozeile.
struct Waagefall {
    const char* name;
    const char *x0, *m0, *x1, *m1;
    const char* trimm;  // leer: keine Trimmstelle, an die Nase
    const char* akku;   // leer: kein Akku
    const char* stab;   // gewünschtes Stabilitätsmaß im Fenster und mit --stab
    int abgewiesen;     // Zeichen, die das Zahlenfeld beim Tippen verwirft
    bool fehler;        // eine Meldung (Rückgabewert 2) statt des Satzes am Ende der Tabelle (0)
    const char* meldung;
};

struct Lauf {
    int status = -1;
    QByteArray aus, fehler;
};

Lauf StarteCli(const Waagefall& f, const QString& geo)
{
    QStringList argumente{"--stab", f.stab, "--waage", QStringLiteral("%1:%2,%3:%4").arg(f.x0, f.m0, f.x1, f.m1)};
    if (*f.trimm)
        argumente << "--trimm-bei" << f.trimm;
    if (*f.akku)
        argumente << "--akku" << f.akku;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SCHWERPUNKT_CLI), argumente << geo);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

}  // namespace

// Dieselbe Eingabe im Dialog, getippt wie von einem Menschen (und mit
// setText, wo das Zahlenfeld die Zeichen verwirft), und auf der
// Kommandozeile ergibt dieselbe Meldung oder denselben Satz.
TEST_F(Werkstatt, DialogUndKommandozeileMeldenDasselbe)
{
    // Segler 4: Nase bei −300, Rumpfende bei 1000, Rumpflänge 1300; gewünscht 121 mm bei 8 %.
    const char* keinRat = "Der gewünschte Schwerpunkt liegt am Neutralpunkt oder dahinter (Stabilitätsmaß %1 %); "
                          "dorthin wird nicht getrimmt. Bitte ein Stabilitätsmaß über 0 % wählen.";
    const char* rumpf = "mehr als eine Rumpflänge (1300 mm) außerhalb des Rumpfs von x = -300 bis 1000 mm.";
    const QString meldungen[] = {
        QString::fromUtf8(keinRat).arg("-5.0"), QString::fromUtf8(keinRat).arg("0.0"),
        QStringLiteral("Auflage 2 liegt ") + QString::fromUtf8(rumpf),
        QStringLiteral("Auflage 1 liegt ") + QString::fromUtf8(rumpf),
        QStringLiteral("Die Stelle für das Trimmblei liegt ") + QString::fromUtf8(rumpf),
    };
    const std::string s[5] = {meldungen[0].toStdString(), meldungen[1].toStdString(), meldungen[2].toStdString(),
                              meldungen[3].toStdString(), meldungen[4].toStdString()};
    const Waagefall faelle[] = {
        {"Buchstaben in der Stelle", "abc", "2030", "950", "120", "", "", "8", 3, true,
         "Die Stelle x von Auflage 1 muss eine Zahl in mm sein, nicht „abc“."},
        {"Einheit hinter der Stelle", "80 mm", "2030", "950", "120", "", "", "8", 3, true,
         "Die Stelle x von Auflage 1 muss eine Zahl in mm sein, nicht „80 mm“."},
        {"nan als Masse", "80", "2030", "950", "nan", "", "", "8", 3, true,
         "Die Masse auf Auflage 2 muss eine Zahl in p sein, nicht „nan“."},
        {"inf als Masse", "80", "2030", "950", "inf", "", "", "8", 3, true,
         "Die Masse auf Auflage 2 muss eine Zahl in p sein, nicht „inf“."},
        {"Stelle 1e308", "80", "2030", "1e308", "120", "", "", "8", 0, true,
         "Die Stelle x von Auflage 2 muss zwischen -1000000 und 1000000 mm liegen."},
        {"Masse 1e308", "80", "1e308", "950", "120", "", "", "8", 0, true,
         "Die Masse auf Auflage 1 darf höchstens 1000000 p sein."},
        {"Trimmstelle aus Buchstaben", "80", "2030", "950", "120", "abc", "", "8", 3, true,
         "Die Stelle für das Trimmblei muss eine Zahl in mm sein, nicht „abc“."},
        {"Trimmstelle 1e308", "80", "2030", "950", "120", "1e308", "", "8", 0, true,
         "Die Stelle für das Trimmblei muss zwischen -1000000 und 1000000 mm liegen."},
        {"Akku inf", "80", "2030", "950", "120", "", "inf", "8", 3, true,
         "Die Masse des Akkus muss eine Zahl in p sein, nicht „inf“."},
        {"Akku schwerer als das Modell", "80", "2030", "950", "120", "", "2150,5", "8", 0, true,
         "Der Akku kann nicht schwerer sein als das ganze Modell."},
        {"zusammen unter 1 p", "80", "0.5", "950", "0.4", "", "", "8", 0, true,
         "Die Gesamtmasse muss mindestens 1 p sein."},
        {"Auflage weit hinter dem Rumpf", "80", "2030", "2400", "120", "", "", "8", 0, true, s[2].c_str()},
        {"Auflage weit vor der Nase", "-1700", "2030", "950", "120", "", "", "8", 0, true, s[3].c_str()},
        {"Trimmstelle weit hinter dem Rumpf", "80", "2030", "950", "120", "2400", "", "8", 0, true, s[4].c_str()},
        {"gewünscht −5 %", "80", "2030", "950", "120", "", "180", "-5", 0, false, s[0].c_str()},
        {"gewünscht 0 %", "80", "2030", "950", "120", "-100", "", "0", 0, false, s[1].c_str()},
        // xS = 793 mm, weit hinter dem Neutralpunkt bei 137 mm.
        {"gewogen instabil", "80", "2030", "2000", "1200", "", "", "8", 0, false,
         "Wahrscheinlich ist der Flieger instabil: Der gewogene Schwerpunkt liegt am Neutralpunkt oder dahinter "
         "(Stabilitätsmaß -318.4 %). Der Schwerpunkt liegt 672 mm hinter der gewünschten Lage; 5161 p Blei an "
         "der Nase."},
    };
    const QString geo = Beispieldatei("SEGLER4.GEO");
    ASSERT_TRUE(laden(geo));
    for (const Waagefall& f : faelle) {
        SCOPED_TRACE(f.name);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        betrete("Text_Stabopt");
        tippe(feld("Text_Stabopt"), f.stab);
        WaageDialog* d = wiegen();
        ASSERT_NE(d, nullptr);
        const int vorher = dialoge.piepser;
        for (const auto& [name, text] : {std::pair{"Waage_x(0)", f.x0}, {"Waage_m(0)", f.m0}, {"Waage_x(1)", f.x1},
                                         {"Waage_m(1)", f.m1}, {"Waage_Trimm", f.trimm}, {"Waage_Akku", f.akku}}) {
            setze(name, QString::fromUtf8(text));
            // Was sich nicht tippen lässt, kommt wie ein Wert der Sitzung.
            if (eingabe(name)->text() != QString::fromUtf8(text).replace(u',', u'.'))
                eingabe(name)->setText(QString::fromUtf8(text));
        }
        EXPECT_EQ(dialoge.piepser - vorher, f.abgewiesen);
        EXPECT_EQ(satz(), QString::fromUtf8(f.meldung));
        EXPECT_EQ(anzeige("Waage_Masse").isEmpty(), f.fehler);
        // Ein Satz über drei Zeilen staucht die Felder nicht.
        QCoreApplication::processEvents();
        for (const QLineEdit* e : d->findChildren<QLineEdit*>())
            EXPECT_GE(e->height(), e->sizeHint().height()) << e->objectName().toStdString();
        d->close();

        const Lauf l = StarteCli(f, geo);
        if (f.fehler) {
            EXPECT_EQ(l.status, 2);
            EXPECT_EQ(QString::fromUtf8(l.fehler), "schwerpunkt-cli: " + QString::fromUtf8(f.meldung) + "\n");
        } else {
            EXPECT_EQ(l.status, 0) << l.fehler.constData();
            EXPECT_TRUE(QString::fromUtf8(l.aus).endsWith("\n" + QString::fromUtf8(f.meldung) + "\n"))
                << l.aus.constData();
        }
    }
}

// Auch an den Grenzen zeigt der Dialog keine Zahl mit mehr als sieben Ziffern.
TEST(WaageDialogZahlen, HoechstensSiebenZiffern)
{
    Waagewerte werte;
    WaageDialog d(werte, nullptr, [] {});
    auto* satz = d.findChild<QLabel*>("Waage_Satz");
    const std::vector<QLabel*> anzeigen = {d.findChild<QLabel*>("Waage_Masse"), d.findChild<QLabel*>("Waage_xS"),
                                           d.findChild<QLabel*>("Waage_Stab"), satz};
    QLineEdit* felder[] = {d.findChild<QLineEdit*>("Waage_x(0)"), d.findChild<QLineEdit*>("Waage_m(0)"),
                           d.findChild<QLineEdit*>("Waage_x(1)"), d.findChild<QLineEdit*>("Waage_m(1)"),
                           d.findChild<QLineEdit*>("Waage_Trimm"), d.findChild<QLineEdit*>("Waage_Akku")};
    const Waagemodell* zuletzt = nullptr;
    int angenommen = 0;
    ExtremeWaegungen(
        [&](const Waagemodell& m, const Waageeingabe& e) {
            if (testing::Test::HasFatalFailure())
                return;
            if (zuletzt != &m) {
                // Die Rechnung des extremen Modells, mit dessen zweitem
                // Neutralpunkt als Gitter.
                Rechnung r;
                r.modell = m.modell;
                r.ergebnis = m.ergebnis;
                if (m.xNZweit) {
                    r.gitter.emplace();
                    r.gitter->ok = true;
                    r.gitter->xN = *m.xNZweit;
                }
                d.setzeModell(r);
                zuletzt = &m;
            }
            const QString texte[] = {
                QString::fromStdString(AlsText(e.auflagen[0].x)), QString::fromStdString(AlsText(e.auflagen[0].masse)),
                QString::fromStdString(AlsText(e.auflagen[1].x)), QString::fromStdString(AlsText(e.auflagen[1].masse)),
                e.trimmBei ? QString::fromStdString(AlsText(*e.trimmBei)) : QString(),
                e.akkuMasse ? QString::fromStdString(AlsText(*e.akkuMasse)) : QString()};
            // Nur das letzte Feld rechnet neu.
            for (int i = 0; i < 6; ++i) {
                const QSignalBlocker still(i < 5 ? felder[i] : nullptr);
                felder[i]->setText(texte[i]);
            }
            angenommen += d.ergebnis().ok();
            for (const QString& t : {anzeigen[0]->text(), anzeigen[1]->text(), anzeigen[2]->text(),
                                     anzeigen[3]->text(), felder[4]->placeholderText()})
                ASSERT_LE(HoechsteZiffernzahl(t.toStdString()), 7) << t.toStdString();
        },
        17);
    EXPECT_GT(angenommen, 100);
}

namespace {

// Ein anderes Maßsystem im Fenster, solange es lebt.
struct EinheitenImTest {
    explicit EinheitenImTest(Masssystem system) { Anzeigewahl::instanz().setzeMasssystem(system); }
    ~EinheitenImTest() { Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP); }
    EinheitenImTest(const EinheitenImTest&) = delete;
    EinheitenImTest& operator=(const EinheitenImTest&) = delete;
};

// Alles, was der Dialog an Text zeigt oder Bildschirmlesern sagt.
QStringList TexteDes(QDialog* d)
{
    QStringList texte{d->windowTitle()};
    QList<QWidget*> alle = d->findChildren<QWidget*>();
    alle.prepend(d);
    for (QWidget* w : alle) {
        if (auto* l = qobject_cast<QLabel*>(w))
            texte << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texte << g->title();
        if (auto* k = qobject_cast<QPushButton*>(w))
            texte << k->text();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            texte << e->placeholderText() << e->accessibleName();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
            texte << a->text(QAccessible::Name) << a->text(QAccessible::Description) << a->text(QAccessible::Value);
    }
    texte.removeAll(QString());
    return texte;
}

}  // namespace

// Ein Dialog, der zuerst auf Deutsch offen war, ist nach dem Wechsel der
// Sprache ganz englisch: Beschriftungen, Namen für Bildschirmleser, Satz und
// Meldungen.
TEST_F(Werkstatt, AufEnglischKeinDeutschesWortImDialog)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    WaageDialog* d = wiegen();
    ASSERT_NE(d, nullptr);
    segler4Wiegen();
    EXPECT_EQ(satz(), "Der Schwerpunkt liegt 8 mm hinter der gewünschten Lage; 39 p Blei an der Nase.");
    d->close();

    const AufEnglisch englisch;
    d = wiegen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Weigh and trim the CG");
    EXPECT_EQ(eingabe("Waage_m(1)")->accessibleName(), "Support 2, scale reading (p)");
    EXPECT_EQ(satz(), "The CG is 8 mm behind the wanted position; add 39 p of lead at the nose.");
    struct Schritt {
        const char* feld;
        const char* text;
    } schritte[] = {
        {"Waage_Akku", "180"},  // mit Akku
        {"Waage_Trimm", "900"}, // verworfene Trimmstelle
        {"Waage_m(2)", "0"},    // Auflage ohne Stelle
        {"Waage_x(2)", "500"},  // Masse 0
        {"Waage_x(2)", ""},
        {"Waage_m(2)", ""},
        {"Waage_m(1)", "1200"},  // instabil
        {"Waage_x(1)", "2400"},  // hinter dem Rumpf
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(std::string(s.feld) + " = " + s.text);
        setze(s.feld, s.text);
        for (const QString& t : TexteDes(d))
            EXPECT_EQ(DeutschesIn(t.toStdString(), kDeutschWaage), "") << t.toStdString();
    }
    EXPECT_EQ(satz(), "Support 2 lies more than one fuselage length (1300 mm) outside the fuselage from x = -300 to "
                      "1000 mm.");
}

// In Zoll und Unzen zeigt der Dialog die Werte der Sitzung umgerechnet und
// rechnet mit den getippten Zahlen weiter: kein Wandern durch das Runden.
// Was in Zoll und Unzen getippt ist, ergibt denselben Rat wie in mm und p.
TEST_F(Werkstatt, ZollUndUnzenOhneWandern)
{
    const double mmJeZoll = 25.4, pJeUnze = 28.349523125;
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    WaageDialog* d = wiegen();
    ASSERT_NE(d, nullptr);
    segler4Wiegen();
    setze("Waage_Akku", "180");
    const Waageergebnis mmP = d->ergebnis();
    ASSERT_TRUE(mmP.ok()) << mmP.meldung;
    d->close();

    {
        const EinheitenImTest zoll(Masssystem::InOz);
        d = wiegen();
        ASSERT_NE(d, nullptr);
        // 80 mm, 2030 p, 950 mm, 120 p, 180 p: zwei Stellen in Zoll, eine in Unzen.
        for (const auto& [name, text] : {std::pair{"Waage_x(0)", "3.15"}, {"Waage_m(0)", "71.6"},
                                         {"Waage_x(1)", "37.40"}, {"Waage_m(1)", "4.2"}, {"Waage_Akku", "6.3"},
                                         {"Waage_Trimm", ""}, {"Waage_x(2)", ""}})
            EXPECT_EQ(eingabe(name)->text(), text) << name;
        EXPECT_EQ(eingabe("Waage_Trimm")->placeholderText(), "Nase (x = -11.81)");  // Nase bei −300 mm
        EXPECT_EQ(eingabe("Waage_m(1)")->accessibleName(), "Auflage 2, Anzeige der Waage in oz");
        EXPECT_EQ(anzeige("Waage_Masse"), QString::number(2150 / pJeUnze, 'f', 1) + " oz");
        EXPECT_EQ(anzeige("Waage_xS"), QStringLiteral("%1 in (gewünscht %2 in)")
                                           .arg(QString::number(mmP.xS / mmJeZoll, 'f', 2),
                                                QString::number(mmP.xSoll / mmJeZoll, 'f', 2)));
        const Waageergebnis zollOz = d->ergebnis();
        ASSERT_TRUE(zollOz.ok()) << zollOz.meldung;
        for (const auto& [ist, soll] : {std::pair{zollOz.masse, mmP.masse}, {zollOz.xS, mmP.xS},
                                        {zollOz.trimmMasse, mmP.trimmMasse}, {*zollOz.akkuWeg, *mmP.akkuWeg}})
            EXPECT_NEAR(ist, soll, 1e-9);
        EXPECT_EQ(satz(), QStringLiteral("Der Schwerpunkt liegt %1 in hinter der gewünschten Lage; %2 oz Blei an der "
                                         "Nase oder den Akku (6.3 oz) %3 in nach vorn.")
                              .arg(QString::number(mmP.abstand / mmJeZoll, 'f', 2),
                                   QString::number(mmP.trimmMasse / pJeUnze, 'f', 1),
                                   QString::number(-*mmP.akkuWeg / mmJeZoll, 'f', 2)));

        // Dieselbe Wägung in Zoll und Unzen getippt, so genau wie in mm und p.
        for (const auto& [name, wert] : {std::pair{"Waage_x(0)", 80 / mmJeZoll}, {"Waage_m(0)", 2030 / pJeUnze},
                                         {"Waage_x(1)", 950 / mmJeZoll}, {"Waage_m(1)", 120 / pJeUnze},
                                         {"Waage_Akku", 180 / pJeUnze}})
            setze(name, QString::number(wert, 'g', 17));
        EXPECT_NEAR(d->ergebnis().xS, mmP.xS, 1e-9);
        EXPECT_NEAR(d->ergebnis().trimmMasse, mmP.trimmMasse, 1e-9);
        EXPECT_NEAR(*d->ergebnis().akkuWeg, *mmP.akkuWeg, 1e-9);
        // Eine geänderte Anzeige gilt in Unzen, genau wie getippt.
        setze("Waage_m(1)", "4.23");
        EXPECT_NEAR(d->ergebnis().masse, 2030 + 4.23 * pJeUnze, 1e-9);
        d->close();
    }

    // Zurück in mm und p: die getippten Texte stehen wieder da, die in Unzen
    // geänderte Masse gerundet, gerechnet aber mit 4,23 oz.
    d = wiegen();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(eingabe("Waage_m(1)")->text(), "120");
    EXPECT_EQ(eingabe("Waage_Akku")->text(), "180");
    EXPECT_NEAR(d->ergebnis().masse, 2030 + 4.23 * pJeUnze, 1e-9);
    EXPECT_EQ(anzeige("Waage_Masse"), "2150 p");
    EXPECT_EQ(eingabe("Waage_m(1)")->accessibleName(), "Auflage 2, Anzeige der Waage in p");
}
