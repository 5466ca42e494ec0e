// Die eine Rechnung im Fenster: was "Weiter mit Berechnung" für spätere
// Ansichten behält, und das Datenblatt, das aus derselben Rechnung entsteht
// wie das der Kommandozeile.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "../graphics/pdf_seiten.h"
#include "fenster.h"
#include "window/waagedialog.h"
#include "window/wirbelgitterdialog.h"

namespace {

class EineRechnung : public FensterTest {
public:
    // Die Höhe des Leitwerks in der zweiten Meinung, getippt wie von einem Menschen.
    void leitwerkshoehe(const char* mm)
    {
        befehl("MWirbelgitter")->trigger();
        auto* dialog = form->findChild<WirbelgitterDialog*>();
        ASSERT_NE(dialog, nullptr);
        auto* hoehe = dialog->findChild<QDoubleSpinBox*>("Leitwerkshoehe");
        ASSERT_NE(hoehe, nullptr);
        hoehe->setFocus();
        hoehe->selectAll();
        QTest::keyClicks(hoehe, QString::fromLatin1(mm).replace(u'.', hoehe->locale().decimalPoint()));
        EXPECT_EQ(hoehe->value(), QString::fromLatin1(mm).toDouble());
        dialog->close();
        delete dialog;
    }
    // Die Wägung der Sitzung; leere Texte nehmen sie zurück.
    void wiegen(const char* x0 = "", const char* m0 = "", const char* x1 = "", const char* m1 = "")
    {
        befehl("MWaage")->trigger();
        auto* d = form->findChild<WaageDialog*>();
        ASSERT_NE(d, nullptr);
        for (const auto& [name, text] :
             {std::pair{"Waage_x(0)", x0}, {"Waage_m(0)", m0}, {"Waage_x(1)", x1}, {"Waage_m(1)", m1}})
            d->findChild<QLineEdit*>(name)->setText(QString::fromLatin1(text));
        EXPECT_EQ(d->ergebnis().ok(), *x0 != 0) << d->ergebnis().meldung;
        d->close();
    }
    // Das Datenblatt des Fensters als Text; leer ohne pdftotext.
    std::optional<QString> blattDesFensters(const QString& name)
    {
        const QString pdf = ordner.filePath(name);
        dialoge.druck = std::make_unique<PdfDruckDialog>(pdf);
        befehl("MDatenblatt")->trigger();
        EXPECT_TRUE(dialoge.meldungen.empty()) << dialoge.meldungen.back().text.toStdString();
        return PdfText(pdf);
    }
    // Dasselbe aus schwerpunkt-cli mit diesen Optionen.
    std::optional<QString> blattDerKommandozeile(const QString& name, const QStringList& optionen,
                                                 const QString& geo, int status = 0)
    {
        const QString pdf = ordner.filePath(name);
        QProcess p;
        p.start(QStringLiteral(SCHWERPUNKT_CLI), QStringList{"--datenblatt", pdf} + optionen + QStringList{geo});
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), status) << p.readAllStandardError().constData();
        return PdfText(pdf);
    }
};

}  // namespace

// Vor der ersten Rechnung gibt es keine; danach die des Fensters, mit dem
// Wirbelgitter bei der Höhe der zweiten Meinung. Jede Änderung der
// Eingaben überholt sie, Rückgängig bringt sie mit denselben Eingaben
// zurück; Laden, Neueingabe und "Bildschirm löschen" vergessen sie.
TEST_F(EineRechnung, LetzteRechnungGiltSolangeDieEingabenGelten)
{
    QSignalSpy geaendert(form.get(), &HauptForm::rechnungGeaendert);
    EXPECT_EQ(f().letzteRechnung(), nullptr);
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    EXPECT_EQ(f().letzteRechnung(), nullptr);

    rechnen();
    const Rechnung* r = f().letzteRechnung();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->vollstaendig());
    // Dieselbe Rechnung wie im Fenster: Modell und Ergebnisfeld.
    EXPECT_EQ(r->modell.RSP, m().RSP);
    EXPECT_EQ(r->modell.TF.te, m().TF.te);
    EXPECT_EQ(feld("Text_RSP(1)")->text(), "121");
    ASSERT_TRUE(r->kenngroessen.tMAC);
    EXPECT_EQ(*r->kenngroessen.tMAC, m().TF.te);
    ASSERT_TRUE(r->gitter && r->gitter->ok);
    EXPECT_EQ(r->hlwHoehe, 0.0);
    EXPECT_TRUE(r->kenngroessen.xNZweitProzMAC);

    // Eine andere Höhe rechnet das Gitter derselben Rechnung neu.
    geaendert.clear();
    leitwerkshoehe("80");
    r = f().letzteRechnung();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->hlwHoehe, 80.0);
    EXPECT_EQ(r->gitter->hlwHoehe, 80.0);
    EXPECT_GT(geaendert.count(), 0);

    geaendert.clear();
    betrete("Text_Gew");
    tippeUndVerlasse(feld("Text_Gew"), "2500");
    EXPECT_EQ(f().letzteRechnung(), nullptr);
    EXPECT_GT(geaendert.count(), 0);
    geaendert.clear();
    befehl("MRueckgaengig")->trigger();
    ASSERT_NE(f().letzteRechnung(), nullptr);
    EXPECT_EQ(f().letzteRechnung()->hlwHoehe, 80.0);
    EXPECT_GT(geaendert.count(), 0);

    // Der Text des Maßes zählt schon beim Tippen, wie die Rechnung ihn
    // liest; das Betreten des Kastens allein ändert nichts.
    betrete("Text_Stabopt");
    EXPECT_NE(f().letzteRechnung(), nullptr);
    geaendert.clear();
    const QString stab = feld("Text_Stabopt")->text();
    tippe(feld("Text_Stabopt"), "10");
    EXPECT_EQ(f().letzteRechnung(), nullptr);
    EXPECT_GT(geaendert.count(), 0);
    tippe(feld("Text_Stabopt"), stab);
    EXPECT_NE(f().letzteRechnung(), nullptr);
    verlasse();

    // Auch eine Rechnung, die abbricht, ist die letzte.
    betrete("Text_Stabopt");
    tippe(feld("Text_Stabopt"), "5000");
    rechnen();
    ASSERT_NE(f().letzteRechnung(), nullptr);
    EXPECT_FALSE(f().letzteRechnung()->vollstaendig());
    EXPECT_FALSE(f().letzteRechnung()->abbruchmeldung().empty());

    for (const char* befehlsname : {"MDateiLaden", "MGeoEditor", "MCls"}) {
        SCOPED_TRACE(befehlsname);
        if (std::string_view(befehlsname) == "MDateiLaden")
            ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
        else
            befehl(befehlsname)->trigger();
        EXPECT_EQ(f().letzteRechnung(), nullptr);
        if (std::string_view(befehlsname) != "MCls") {
            betrete("Text_Stabopt");
            tippe(feld("Text_Stabopt"), "8");
            rechnen();
            EXPECT_NE(f().letzteRechnung(), nullptr);
        }
    }
}

// Fenster und Kommandozeile geben dem Datenblatt dieselbe Rechnung: bei
// derselben Geometrie, demselben Maß, derselben Höhe des Leitwerks und
// derselben Wägung steht auf beiden Blättern derselbe Text. Das Fenster
// rechnet das Wirbelgitter immer mit, bei der Höhe der zweiten Meinung
// (anfangs in der Flügelebene); die Kommandozeile mit --vlm bei
// --hlw-hoehe. Ohne Gitter (hier ein Leitwerk, das in der Flügelebene auf
// dem Flügel liegt) trägt keines der Blätter N2, mit und ohne --vlm.
TEST_F(EineRechnung, DatenblattWieAufDerKommandozeile)
{
    const QString segler4 = Beispieldatei("SEGLER4.GEO");
    QFile ein(segler4);
    ASSERT_TRUE(ein.open(QIODevice::ReadOnly));
    QByteArray bytes = ein.readAll();
    ASSERT_TRUE(bytes.contains("Abstand VKTF-VKHLW, 880"));
    bytes.replace("Abstand VKTF-VKHLW, 880", "Abstand VKTF-VKHLW, 100");
    const QString aufDemFluegel = ordner.filePath("AUFFLUEGEL.GEO");
    QFile aus(aufDemFluegel);
    ASSERT_TRUE(aus.open(QIODevice::WriteOnly));
    aus.write(bytes);
    aus.close();

    struct Fall {
        const char* name;
        QString geo;
        const char* hoehe;  // in der zweiten Meinung; leer: nicht geöffnet
        bool waage;
        QStringList optionen;
        bool n2;
        int status;
    } faelle[] = {
        {"Leitwerk in der Flügelebene", segler4, "", false, {"--vlm"}, true, 0},
        {"Leitwerk 80 mm darüber", segler4, "80", false, {"--vlm", "--hlw-hoehe", "80"}, true, 0},
        {"-12,5 mm mit Wägung", segler4, "-12.5", true,
         {"--vlm", "--hlw-hoehe", "-12.5", "--waage", "80:2030,950:120"}, true, 0},
        {"ohne Gitter, ohne --vlm", aufDemFluegel, "", false, {}, false, 0},
        {"ohne Gitter, mit --vlm", aufDemFluegel, "", false, {"--vlm"}, false, 1},
    };
    int i = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(laden(fall.geo));
        if (*fall.hoehe)
            leitwerkshoehe(fall.hoehe);
        if (fall.waage)
            wiegen("80", "2030", "950", "120");
        ++i;
        const auto fenster = blattDesFensters(QStringLiteral("fenster%1.pdf").arg(i));
        const auto cli =
            blattDerKommandozeile(QStringLiteral("cli%1.pdf").arg(i), fall.optionen, fall.geo, fall.status);
        if (!fenster || !cli)
            GTEST_SKIP() << "poppler-utils fehlen";
        ASSERT_FALSE(fenster->trimmed().isEmpty());
        EXPECT_EQ(*cli, *fenster);
        EXPECT_EQ(fenster->contains("Wirbelgitter"), fall.n2) << fenster->toStdString();
        EXPECT_EQ(fenster->contains("Wägung"), fall.waage);
        // Der nächste Fall beginnt ohne Wägung.
        if (fall.waage)
            wiegen();
    }
}
