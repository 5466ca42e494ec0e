/*
 * Converts layout units to pixels through one scale for the whole process and sets the position
 * and size of widgets in those units. Platziere, Verschiebe and FesteGroesse apply the values and
 * also store them unrounded on the widget. After SetzeMassstab, NeuPlatzieren has to run: it walks
 * the widget tree and works out the pixels afresh from the stored values, so rounding errors do
 * not add up over several changes of scale.
 */
#include "window/werkzeug/einheiten.h"

#include <QAbstractButton>
#include <QMenu>
#include <QSizeF>
#include <QVariant>
#include <QWidget>

#include <cmath>

#include "graphics/bildbox.h"
#include "graphics/entwurf.h"
#include "window/werkzeug/indikator.h"
#include "window/werkzeug/malgrund.h"
#include "window/werkzeug/schriften.h"

namespace werkzeug {

namespace {

double massstab_ = 1.0;

// Was ein Widget von Platziere und FesteGroesse behält, als dynamische
// Eigenschaft: so hängt es am Widget und vergeht mit ihm.
constexpr char kLage[] = "werkzeug_lage";
constexpr char kFesteGroesse[] = "werkzeug_festeGroesse";
constexpr char kSchrift[] = "werkzeug_schrift";

void LageSetzen(QWidget* w, const QRectF& e)
{
    if (auto* bild = qobject_cast<BildBox*>(w))
        bild->setGeometrieTwips(e, massstab_);
    else
        w->setGeometry(PxRechteck(e));
}

}  // namespace

double Massstab()
{
    return massstab_;
}

void SetzeMassstab(double massstab)
{
    // NaN, infinity, zero and negative values are dropped and the old scale stays, because
    // Einheiten() divides by it.
    if (std::isfinite(massstab) && massstab > 0)
        massstab_ = massstab;
}

int Px(double einheiten)
{
    return static_cast<int>(std::lround(einheiten * massstab_ / kEinheitenJePixel));
}

double Einheiten(int pixel)
{
    return pixel * kEinheitenJePixel / massstab_;
}

QRect PxRechteck(double links, double oben, double breite, double hoehe)
{
    return QRect(Px(links), Px(oben), Px(breite), Px(hoehe));
}

QRect PxRechteck(const QRectF& e)
{
    return PxRechteck(e.left(), e.top(), e.width(), e.height());
}

void Platziere(QWidget* w, double links, double oben, double breite, double hoehe)
{
    Platziere(w, QRectF(links, oben, breite, hoehe));
}

void Platziere(QWidget* w, const QRectF& e)
{
    w->setProperty(kLage, e);
    LageSetzen(w, e);
}

void Verschiebe(QWidget* w, double links, double oben)
{
    const QVariant lage = w->property(kLage);
    // A widget that was never placed has no stored size, so its present pixel size is converted
    // back. Platziere then stores the result, and from here on the widget is rescaled like the
    // others.
    QRectF e = lage.isValid() ? lage.toRectF() : QRectF(0, 0, Einheiten(w->width()), Einheiten(w->height()));
    e.moveTo(links, oben);
    Platziere(w, e);
}

void FesteGroesse(QWidget* w, double breite, double hoehe)
{
    w->setProperty(kFesteGroesse, QSizeF(breite, hoehe));
    w->setFixedSize(Px(breite), Px(hoehe));
}

namespace {

void NeuSetzen(QWidget* w)
{
    if (const QVariant lage = w->property(kLage); lage.isValid())
        LageSetzen(w, lage.toRectF());
    if (const QVariant groesse = w->property(kFesteGroesse); groesse.isValid())
        w->setFixedSize(Px(groesse.toSizeF().width()), Px(groesse.toSizeF().height()));
    if (w->testAttribute(Qt::WA_SetFont)) {
        // Beim ersten Mal ist die Schrift noch die des Entwurfs.
        if (!w->property(kSchrift).isValid())
            w->setProperty(kSchrift, w->font());
        // Starts from the stored font, not the current one, so scales do not multiply: 0.8 and
        // then 1.2 gives 1.2, not 0.96.
        w->setFont(Skaliert(w->property(kSchrift).value<QFont>()));
    }
    if (auto* knopf = qobject_cast<QAbstractButton*>(w))
        IndikatorImMassstab(knopf);
    for (QObject* kind : w->children()) {
        auto* k = qobject_cast<QWidget*>(kind);
        if (k && (!k->isWindow() || qobject_cast<QMenu*>(k)))
            NeuSetzen(k);
    }
    // Painted elements are not child widgets, so the walk misses them; the repaint makes them
    // convert with the new scale.
    if (auto* m = qobject_cast<Malgrund*>(w))
        m->update();
}

}  // namespace

void NeuPlatzieren(QWidget* wurzel)
{
    NeuSetzen(wurzel);
}

}  // namespace werkzeug
