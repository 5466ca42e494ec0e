// Der Block der Wägung in der Tabelle der Kommandozeile, ohne das Programm
// zu starten: auch an den Grenzen keine Zahl mit mehr als sieben Ziffern, in
// jedem Maßsystem; auf Englisch kein deutsches Wort.
#include <gtest/gtest.h>

#include <QStringList>

#include "../calc/waage_extrem.h"
#include "englisch.h"
#include "cli/waageausgabe.h"

TEST(Waagetabelle, HoechstensSiebenZiffernAuchAnDenGrenzen)
{
    int angenommen = 0;
    ExtremeWaegungen([&](const Waagemodell& m, const Waageeingabe& e) {
        if (HasFatalFailure())
            return;
        const Waageergebnis w = Wiege(m.modell, m.ergebnis, e, m.xNZweit);
        if (!w.ok())
            return;
        ++angenommen;
        for (const Masssystemdaten& system : kMasssysteme)
            for (char sep : {'.', ','}) {
                const std::string tabelle = Waagetabelle(e, w, sep, 12.5, system.art);
                ASSERT_LE(HoechsteZiffernzahl(tabelle), 7) << tabelle;
            }
    });
    EXPECT_GT(angenommen, 1000);
}

namespace {

// Rechteckflügel 1000 × 200: gewünscht 34 mm; Nase −250, Rumpfende 750;
// zweiter Neutralpunkt bei 60 mm. Gelesen wie die Optionen, in mm und p.
struct Tabellenlauf {
    Waageeingabe eingabe;
    Waageergebnis waage;
};

Tabellenlauf Gewogen(const char* waage, const char* akku)
{
    const Waagemodell m = ExtremesModell(200, 250, 1000, "8", 60.0);
    std::optional<Waageeingabe> e;
    EXPECT_EQ(WaageLesen(QString::fromUtf8(waage), std::nullopt, QString::fromUtf8(akku), e), QString());
    return {*e, Wiege(m.modell, m.ergebnis, *e, m.xNZweit)};
}

// Die Zeilen, deren Zahl nicht in der Spalte der Tabelle darüber endet
// (Titel bis 38 Zeichen, Zahl rechtsbündig in den nächsten 12): ein zu
// langer Titel schiebt sie hinaus.
QStringList Verschoben(const std::string& tabelle)
{
    QStringList schief;
    for (const QString& zeile : QString::fromStdString(tabelle).split(u'\n'))
        if (zeile.startsWith(u' ') && !(zeile.size() > 50 && zeile[49] != u' ' && zeile[50] == u' '))
            schief << zeile;
    return schief;
}

}  // namespace

TEST(Waagetabelle, EnglischInZollUndUnzen)
{
    const Tabellenlauf l = Gewogen("0:400,50:600", "200");
    ASSERT_TRUE(l.waage.ok()) << l.waage.meldung;
    EXPECT_EQ(Verschoben(Waagetabelle(l.eingabe, l.waage, '.', 15.0, Masssystem::MmP)), QStringList());
    const AufEnglisch englisch;
    // Von Hand: 50 mm = 1,969 in, 400 p = 14,11 oz, 600 p = 21,16 oz, 1000 p = 35,27 oz,
    // 30 mm = 1,181 in, 34 mm = 1,339 in; 4 mm = 0,157 in, 4000/716 p = 0,197 oz,
    // 200 p = 7,055 oz, 20 mm = 0,787 in.
    const std::string englischeTabelle = Waagetabelle(l.eingabe, l.waage, '.', 15.0, Masssystem::InOz);
    EXPECT_EQ(englischeTabelle,
              "\n"
              "Weighing\n"
              " Support 1 at x = 0.00 in                     14.1                      oz\n"
              " Support 2 at x = 1.97 in                     21.2                      oz\n"
              " Total weight                                 35.3                      oz\n"
              " Weighed CG                                   1.18                      in\n"
              " Weighed CG in % MAC                          15.0                      % MAC\n"
              " Wanted CG                                    1.34                      in\n"
              " Static margin, weighed                       10.0                      %\n"
              " Static margin, weighed (VLM)                 15.0                      %\n"
              " Static margin, wanted                         8.0                      %\n"
              "\n"
              "The CG is 0.16 in forward of the wanted position; add 0.20 oz of lead at the tail end or move the "
              "battery (7.1 oz) 0.79 in back.\n");
    for (const Masssystemdaten& system : kMasssysteme)
        for (const Tabellenlauf& lauf : {l, Gewogen("-200:100,60:800,700:100", "250")}) {
            const std::string tabelle = Waagetabelle(lauf.eingabe, lauf.waage, ',', 15.0, system.art);
            EXPECT_EQ(DeutschesIn(tabelle, kDeutschWaage), "") << tabelle;
            EXPECT_EQ(Verschoben(tabelle), QStringList());
        }
}

// Die Werte der Optionen stehen immer in mm und p, auch in den Meldungen.
TEST(Waagetabelle, OptionenAufEnglischInMillimeternUndPond)
{
    const AufEnglisch englisch;
    struct Fall {
        const char* waage;
        const char* meldung;
    } faelle[] = {
        {"0:400,50:600,100:1,200:1", "--waage takes at most three supports."},
        {"0:400;50:600", "--waage expects X:MASS,X:MASS[,X:MASS] (position in mm, mass in p), not “0:400;50:600”."},
        {"0:abc,50:600", "The weight on support 1 must be a number (p), not “abc”."},
        {"0:400,1e7:600", "The position x of support 2 must lie between -1000000 and 1000000 mm."},
    };
    for (const Fall& f : faelle) {
        std::optional<Waageeingabe> e;
        EXPECT_EQ(WaageLesen(QString::fromUtf8(f.waage), std::nullopt, std::nullopt, e), QString::fromUtf8(f.meldung));
        EXPECT_FALSE(e.has_value());
    }
}
