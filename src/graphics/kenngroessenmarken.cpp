/*
 * Works out where the mean aerodynamic chord, the neutral point and the centre of gravity range
 * lie in the drawing, and paints them over the finished plan view. KenngroessenLagen only computes
 * and decides whether there is anything to show; KenngroessenZeichnen turns its result into
 * shapes. The scale on the canvas and the position in the model must come from the same preceding
 * GrafikZeichnen, otherwise the marks miss the outline.
 */
#include "graphics/kenngroessenmarken.h"

std::optional<Kenngroessenlagen> KenngroessenLagen(const Rechnung& r, QPointF wurzel, int ansicht)
{
    const Kenngroessen& k = r.kenngroessen;
    if (!r.vollstaendig() || !k.tMAC || !k.xMAC || !k.sMAC)
        return std::nullopt;
    Kenngroessenlagen l;
    // xMAC counts from the leading edge of the wing root: with the root at x = 150, xMAC = 20 and
    // tMAC = 200 the line runs from 170 to 370.
    const double vorn = wurzel.x() + *k.xMAC;
    const double hinten = vorn + *k.tMAC;
    l.mac.emplace_back(vorn, wurzel.y() + *k.sMAC, hinten, wurzel.y() + *k.sMAC);
    // Gespiegelt wie der Umriss: an s = 0, wo in der Gesamtansicht die Achse liegt.
    if (ansicht == 2)
        l.mac.emplace_back(vorn, -(wurzel.y() + *k.sMAC), hinten, -(wurzel.y() + *k.sMAC));
    l.neutralpunkt = {wurzel.x() + r.ergebnis.xNGes, wurzel.y()};
    l.bereichVorn = wurzel.x() + r.ergebnis.xSVorn;
    l.bereichHinten = wurzel.x() + r.ergebnis.xSHinten;
    return l;
}

bool KenngroessenZeichnen(Leinwand& lw, const Modell& lage, const Rechnung& r, int ansicht)
{
    if (!lw.grundrissGueltig())
        return false;
    const double yAchse = lage.yAchse;
    const std::optional<Kenngroessenlagen> l =
        KenngroessenLagen(r, {lage.xNase + static_cast<double>(lage.NA), yAchse}, ansicht);
    if (!l)
        return false;
    // Pixelmaße in Zeichnungseinheiten, damit die Marken in jedem Maßstab gleich groß sind.
    const QRectF m = lw.massstab();
    // With 1150 mm across 369 pixels, one pixel is about 3.1 mm, and the half base of 4 pixels
    // becomes about 12.5 mm.
    const double jePixelX = m.width() / lw.groesse().width();
    const double jePixelY = m.height() / lw.groesse().height();

    // Zuerst das Band: der Textmarker lässt Achse, Wurzelsehne und
    // Schwerpunktmarke darunter sichtbar.
    const double band = kMarkenBandHalbeHoehe * jePixelY;
    lw.textmarker({l->bereichVorn, yAchse - band}, {l->bereichHinten, yAchse + band}, MarkenfarbeBereich());

    lw.setzeLinienart(Leinwand::Linienart::Voll);
    lw.setzeLinienbreite(kMarkenMACBreite);
    for (const QLineF& mac : l->mac)
        lw.linie(mac.p1(), mac.p2(), MarkenfarbeMAC());

    lw.setzeLinienbreite(1);
    lw.setzeFuellart(Leinwand::Fuellart::Voll);
    lw.setzeFuellfarbe(MarkenfarbeNeutralpunkt());
    const QPointF n = l->neutralpunkt;
    const double halb = kMarkenDreieckBreite / 2 * jePixelX;
    const double hoehe = kMarkenDreieckHoehe * jePixelY;
    lw.vieleck({n, n + QPointF(-halb, hoehe), n + QPointF(halb, hoehe)}, MarkenfarbeNeutralpunkt());
    // The fill style stays set on the canvas, so it is put back here; otherwise the next rectangle
    // or polygon would be filled too.
    lw.setzeFuellart(Leinwand::Fuellart::Transparent);
    return true;
}
