#include "masssystem.h"

const Masssystemdaten& DatenDes(Masssystem system)
{
    for (const Masssystemdaten& s : kMasssysteme)
        if (s.art == system)
            return s;
    return kMasssysteme[0];
}

std::optional<Masssystem> MasssystemAusSchluessel(std::string_view schluessel)
{
    for (const Masssystemdaten& s : kMasssysteme)
        if (schluessel == s.schluessel)
            return s.art;
    return std::nullopt;
}

double LaengeZeigen(double mm, Masssystem e)
{
    return mm / DatenDes(e).mmJeLaenge;
}

double LaengeLesen(double angezeigt, Masssystem e)
{
    return angezeigt * DatenDes(e).mmJeLaenge;
}

double MasseZeigen(double p, Masssystem e)
{
    return p / DatenDes(e).pJeMasse;
}

double MasseLesen(double angezeigt, Masssystem e)
{
    return angezeigt * DatenDes(e).pJeMasse;
}

double FlaecheZeigen(double dm2, Masssystem e)
{
    return dm2 / DatenDes(e).dm2JeFlaeche;
}

double FlaechenbelastungZeigen(double pJeDm2, Masssystem e)
{
    return pJeDm2 / DatenDes(e).pJeDm2JeBelastung;
}
