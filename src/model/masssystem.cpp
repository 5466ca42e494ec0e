/*
 * Converts between model values and display units using the factors in kMasssysteme, and turns the
 * results into text. Showing divides by a factor and reading multiplies by the same one, so the
 * two undo each other up to rounding. The text functions convert first and then adapt the
 * pattern's decimals to the system.
 */
#include "masssystem.h"

#include <algorithm>
#include <cmath>

#include "model/zahlen.h"

namespace {

// A negative count keeps the pattern; otherwise its decimals are replaced: "####0.0" with 2 gives
// "####0.00", with 0 "####0".
std::string MitStellen(std::string_view muster, int stellen)
{
    if (stellen < 0)
        return std::string(muster);
    std::string neu(muster.substr(0, muster.find('.')));
    if (stellen > 0)
        neu += '.' + std::string(std::size_t(stellen), '0');
    return neu;
}

}  // namespace

// A value without an entry falls back to the first system. The reference points into the constant
// table and stays valid.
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

// One oz/ft² is 28.3495 / 9.2903, about 3.05 p/dm², so 30.5 p/dm² shows as roughly 10.
double FlaechenbelastungZeigen(double pJeDm2, Masssystem e)
{
    return pJeDm2 / DatenDes(e).pJeDm2JeBelastung;
}

std::string LaengenMuster(std::string_view muster, Masssystem e)
{
    return MitStellen(muster, DatenDes(e).laengeStellen);
}

std::string MassenMuster(std::string_view muster, Masssystem e)
{
    return MitStellen(muster, DatenDes(e).masseStellen);
}

std::string LaengeText(double mm, Masssystem e, std::string_view muster, char dezimalzeichen)
{
    return Formatiere(LaengeZeigen(mm, e), LaengenMuster(muster, e), dezimalzeichen);
}

std::string MasseText(double p, Masssystem e, std::string_view muster, char dezimalzeichen)
{
    return Formatiere(MasseZeigen(p, e), MassenMuster(muster, e), dezimalzeichen);
}

std::string GenauerText(double wert)
{
    // Fünfzehn Ziffern ab der ersten geltenden, auch unter 1 (0,1 mm sind
    // 0,0039… in); höchstens zwanzig Stellen nach dem Komma, kleiner misst
    // niemand ein Modell.
    const double betrag = std::fabs(wert);
    // Zero and non-finite values count as one digit, as their logarithm could not be cast to int.
    // 700.024 gives 3, hence 12 decimals; 0.0039 gives -2, hence 17.
    const int vorkomma = std::isfinite(betrag) && betrag > 0
        ? static_cast<int>(std::floor(std::log10(betrag))) + 1 : 1;
    const int stellen = std::clamp(15 - vorkomma, 0, 20);
    std::string text = Formatiere(wert, stellen > 0 ? "0." + std::string(std::size_t(stellen), '0') : "0");
    // Only zeros after a point may go; without this check "700" would shrink to "7".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}
