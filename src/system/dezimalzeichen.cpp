#include "system/dezimalzeichen.h"

char DezimalzeichenDerLaendereinstellung(const QLocale& land)
{
    const QString d = land.decimalPoint();
    if (d.size() == 1 && d.at(0).unicode() > 32 && d.at(0).unicode() < 127)
        return static_cast<char>(d.at(0).unicode());
    return '.';
}
