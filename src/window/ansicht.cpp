// Der Maßstab des Fensters: das ganze Fenster gleichmäßig kleiner oder
// größer, etwa damit es auf einen kleinen oder stark skalierten Bildschirm
// passt.
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

#include "window/grafikpanel.h"
#include "window/hauptform.h"

namespace {

// Kleiner wird das Fenster nicht: darunter wären Schrift und Kästchen nicht
// mehr zu lesen; dann ragt es lieber über den Rand.
constexpr double kKleinsterMassstab = 0.5;

}  // namespace

double HauptForm::massstab() const
{
    return werkzeug::Massstab();
}

void HauptForm::setzeMassstab(double massstab)
{
    werkzeug::SetzeMassstab(std::max(massstab, 0.1));
    werkzeug::NeuPlatzieren(this);
    // Das Fenster folgt der festen Größe seiner Fläche samt Menüleiste.
    layout()->activate();
    infoFeldPlatzieren();
    grafik_->NeuZeichnen(modell_, grundrissTexte());
}

void HauptForm::anBildschirmAnpassen(const QRect& verfuegbar)
{
    if (verfuegbar.isEmpty())
        return;
    // Rand und Titelleiste zählen mit, sobald der Fenstermanager sie kennt.
    auto aussen = [this] {
        layout()->activate();
        return frameGeometry().size().expandedTo(size());
    };
    auto passt = [&verfuegbar](QSize a) { return a.width() <= verfuegbar.width() && a.height() <= verfuegbar.height(); };
    QSize a = aussen();
    if (passt(a))
        return;
    // Rand und Menüleiste wachsen nicht im Maßstab mit: in Schritten, bis es passt.
    double m = massstab();
    for (int schritt = 0; schritt < 20 && !passt(a) && m > kKleinsterMassstab; ++schritt) {
        const double verhaeltnis = std::min(static_cast<double>(verfuegbar.width()) / a.width(),
                                            static_cast<double>(verfuegbar.height()) / a.height());
        m = std::max(kKleinsterMassstab, std::min(m * verhaeltnis, m - 0.005));
        setzeMassstab(m);
        a = aussen();
    }
    // Mittig; ragt es doch hinaus, dann bündig oben links.
    move(verfuegbar.left() + std::max(0, (verfuegbar.width() - a.width()) / 2),
         verfuegbar.top() + std::max(0, (verfuegbar.height() - a.height()) / 2));
}

void HauptForm::anBildschirmAnpassen()
{
    if (QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen())
        anBildschirmAnpassen(schirm->availableGeometry());
}
