// Der Block der Wägung in der Tabelle der Kommandozeile, ohne das Programm
// zu starten: auch an den Grenzen keine Zahl mit mehr als sieben Ziffern.
#include <gtest/gtest.h>

#include "../calc/waage_extrem.h"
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
        for (char sep : {'.', ','}) {
            const std::string tabelle = Waagetabelle(e, w, sep);
            ASSERT_LE(HoechsteZiffernzahl(tabelle), 7) << tabelle;
        }
    });
    EXPECT_GT(angenommen, 1000);
}
