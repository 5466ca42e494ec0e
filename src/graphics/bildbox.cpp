#include "graphics/bildbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

namespace {

// Legendenlinien in Layout-Einheiten relativ zum Bildfeld.
struct Legendenlinie {
    QPointF von, nach;
    QColor farbe;
    Qt::PenStyle art;
};
const Legendenlinie kLinie0{{5100, 6300}, {4740, 6300}, Farben::Fenstertext, Qt::SolidLine};
const Legendenlinie kLinie1{{5160, 6540}, {4740, 6540}, Farben::Rot, Qt::DashDotLine};

}  // namespace

BildBox::BildBox(QWidget* eltern) : QWidget(eltern), leinwand_(QSize(1, 1), devicePixelRatioF()) {
    leinwand_.setzeHintergrund(Farben::Hellgelb);
    leinwand_.setzeTextfarbe(Farben::Fenstertext);
    leinwand_.loeschen();
    leinwand_.setzeAenderungsMeldung([this] { update(); });
    // Das Bild deckt die ganze Fläche; der Hintergrund muss nicht gemalt werden.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Leinwand& BildBox::leinwand() {
    groesseAnpassen();
    return leinwand_;
}

const Leinwand& BildBox::leinwand() const {
    groesseAnpassen();
    return leinwand_;
}

void BildBox::groesseAnpassen() const {
    // Ein verborgenes Widget bekommt sein resizeEvent erst beim Zeigen; die
    // Zeichnung muss aber schon vorher in der richtigen Größe entstehen.
    leinwand_.setzeGroesse(size(), devicePixelRatioF());
    const double px = massstab_ / kEinheitenJePixel;
    const bool entwurf =
        !twips_.isEmpty() && size() == QSize(qRound(twips_.width() * px), qRound(twips_.height() * px));
    leinwand_.setzeAussenmass(entwurf ? twips_ : QSizeF(size()) / px);
}

void BildBox::setGeometrieTwips(const QRectF& e, double massstab) {
    twips_ = e.size();
    massstab_ = massstab > 0 ? massstab : 1.0;
    const double px = massstab_ / kEinheitenJePixel;
    setGeometry(qRound(e.left() * px), qRound(e.top() * px), qRound(e.width() * px), qRound(e.height() * px));
    groesseAnpassen();
    update();
}

void BildBox::setLegendeOriginalSichtbar(bool sichtbar) {
    if (legende0_ == sichtbar) return;
    legende0_ = sichtbar;
    update();
}

void BildBox::setLegendeErsatzSichtbar(bool sichtbar) {
    if (legende1_ == sichtbar) return;
    legende1_ = sichtbar;
    update();
}

QSize BildBox::sizeHint() const {
    return kBildfeldPixel;
}

void BildBox::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    groesseAnpassen();
}

void BildBox::paintEvent(QPaintEvent*) {
    groesseAnpassen();  // auch nach einem Wechsel auf einen Bildschirm mit anderer dpr
    QPainter maler(this);
    leinwand_.zeichneIn(maler, QRectF(QPointF(0, 0), QSizeF(leinwand_.groesse())));
    // Die Legendenlinien sind Steuerelemente, kein Teil der Zeichnung: sie
    // liegen über dem Bild und bleiben beim Löschen stehen.
    for (const auto& [sichtbar, linie] : {std::pair{legende0_, kLinie0}, std::pair{legende1_, kLinie1}}) {
        if (!sichtbar) continue;
        QPen pen(linie.farbe);
        pen.setCosmetic(true);
        pen.setWidthF(devicePixelRatioF());
        pen.setStyle(linie.art);
        maler.setPen(pen);
        maler.drawLine(linie.von * massstab_ / kEinheitenJePixel, linie.nach * massstab_ / kEinheitenJePixel);
    }
}
