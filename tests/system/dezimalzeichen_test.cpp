#include <gtest/gtest.h>

#include "system/dezimalzeichen.h"

TEST(Dezimalzeichen, EinzelnesAsciiZeichenSonstPunkt)
{
    const QLocale arabisch(QLocale::Arabic, QLocale::Egypt);
    ASSERT_GT(arabisch.decimalPoint().at(0).unicode(), 127) << "Voraussetzung: kein ASCII-Zeichen";
    struct Fall { QLocale land; char zeichen; } faelle[] = {
        {QLocale(QLocale::German), ','},
        {QLocale::c(), '.'},
        {QLocale(QLocale::English, QLocale::UnitedStates), '.'},
        {QLocale(QLocale::French, QLocale::France), ','},
        {arabisch, '.'},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DezimalzeichenDerLaendereinstellung(f.land), f.zeichen) << f.land.name().toStdString();

    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(DezimalzeichenDerLaendereinstellung(), ',');
    QLocale::setDefault(vorher);
}
