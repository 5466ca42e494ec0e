#include "window/werkzeug/indikator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

#include "window/werkzeug/einheiten.h"

namespace werkzeug {

namespace {

// Fragt den Maßstab bei jedem Malen neu: ein Stil dient jedem Maßstab.
class Massstabstil : public QProxyStyle {
public:
    explicit Massstabstil(QStyle* grund) : QProxyStyle(grund) {}

    int pixelMetric(PixelMetric mass, const QStyleOption* option, const QWidget* widget) const override
    {
        const int wert = QProxyStyle::pixelMetric(mass, option, widget);
        switch (mass) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return wert <= 0 ? wert : std::max(1, static_cast<int>(std::lround(wert * Massstab())));
        default:
            return wert;
        }
    }
};

// Einer für alle Felder, auf dem Stil der Anwendung. Wechselt die Anwendung
// ihren Stil, entsteht ein neuer; der alte bleibt bis zum Ende der Anwendung,
// solange noch ein Feld ihn haben könnte.
QStyle* Stil()
{
    static QPointer<Massstabstil> stil;
    const QString name = QApplication::style()->name();
    if (!stil || stil->baseStyle()->name() != name) {
        QStyle* grund = QStyleFactory::create(name);
        if (!grund)
            return nullptr;
        stil = new Massstabstil(grund);
        stil->setParent(qApp);
    }
    return stil;
}

}  // namespace

void IndikatorImMassstab(QAbstractButton* knopf)
{
    if (!qobject_cast<QCheckBox*>(knopf) && !qobject_cast<QRadioButton*>(knopf))
        return;
    const bool eigen = knopf->testAttribute(Qt::WA_SetStyle);
    if (Massstab() == 1.0) {
        if (eigen && dynamic_cast<Massstabstil*>(knopf->style()))
            knopf->setStyle(nullptr);
        return;
    }
    // Ein Feld mit einem anderen eigenen Stil behält ihn.
    if (eigen && !dynamic_cast<Massstabstil*>(knopf->style()))
        return;
    QStyle* stil = Stil();
    if (stil && knopf->style() != stil)
        knopf->setStyle(stil);
    knopf->update();
}

}  // namespace werkzeug
