#include "graphics/leinwand.h"

#include <QPainter>
#include <QtMath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Weiter draußen liegende Punkte werden vor dem Zeichnen abgeschnitten: die
// Rasterung rechnet intern mit Festkomma und verträgt keine beliebig großen
// Koordinaten.
constexpr double kRand = 1.0e5;
// Größere Ellipsen (in Pixeln) zeichnen wir nicht; sie wären ohnehin nur
// als fast gerade Linie zu sehen.
constexpr double kGroessterRadius = 1.0e6;

bool endlich(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Liang-Barsky: schneidet die Strecke a-b auf das Rechteck r zu.
bool abschneiden(QPointF& a, QPointF& b, const QRectF& r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const QPointF a0 = a;
    a = QPointF(a0.x() + t0 * dx, a0.y() + t0 * dy);
    b = QPointF(a0.x() + t1 * dx, a0.y() + t1 * dy);
    return true;
}

}  // namespace

Leinwand::Leinwand(QSize groesse, qreal dpr) { setzeGroesse(groesse, dpr); }

void Leinwand::setzeGroesse(QSize groesse, qreal dpr) {
    groesse = groesse.expandedTo(QSize(1, 1));
    if (!(dpr > 0) || !std::isfinite(dpr)) dpr = 1.0;
    const bool angelegt = !bild_.isNull();
    if ((angelegt || einfarbig_) && groesse == groesse_ && dpr == dpr_) return;

    if (!angelegt && (!einfarbig_ || *einfarbig_ == hintergrund_)) {
        // Einfarbig im Hintergrund bleibt einfarbig, in jeder Größe.
        einfarbig_ = hintergrund_;
    } else {
        anlegen();
        QImage neu(QSize(qCeil(groesse.width() * dpr), qCeil(groesse.height() * dpr)),
                   QImage::Format_RGB32);
        neu.setDevicePixelRatio(dpr);
        neu.fill(hintergrund_);
        QPainter maler(&neu);
        maler.setRenderHint(QPainter::SmoothPixmapTransform, dpr != dpr_);
        maler.drawImage(QPointF(0, 0), bild_);  // logische Größe über die dpr des alten Bildes
        maler.end();
        bild_ = std::move(neu);
    }
    groesse_ = groesse;
    dpr_ = dpr;
    aussenmass_ = QSizeF(groesse) * kEinheitenJePixel;
    if (twipsMassstab_) {
        x2_ = aussenmass_.width();
        y2_ = aussenmass_.height();
    }
    geaendert();
}

const QImage& Leinwand::bild() const {
    anlegen();
    return bild_;
}

void Leinwand::anlegen() const {
    if (!bild_.isNull()) return;
    bild_ = QImage(QSize(qCeil(groesse_.width() * dpr_), qCeil(groesse_.height() * dpr_)),
                   QImage::Format_RGB32);
    bild_.setDevicePixelRatio(dpr_);
    bild_.fill(einfarbig_.value_or(hintergrund_));
    einfarbig_.reset();
}

QImage& Leinwand::flaeche() {
    anlegen();
    return bild_;
}

void Leinwand::zeichneIn(QPainter& maler, const QRectF& ziel) const {
    const QImage& b = bild();
    maler.drawImage(ziel, b, QRectF(QPointF(0, 0), QSizeF(b.size())));
}

void Leinwand::geaendert() {
    if (meldung_) meldung_();
}

bool Leinwand::setzeMassstab(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    const double sx = groesse_.width() / (x2 - x1);
    const double sy = groesse_.height() / (y2 - y1);
    if (x2 == x1 || y2 == y1 || !std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0)
        return false;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    twipsMassstab_ = false;
    return true;
}

QPointF Leinwand::abbilden(QPointF p) const {
    return {(p.x() - x1_) * (groesse_.width() / (x2_ - x1_)),
            (p.y() - y1_) * (groesse_.height() / (y2_ - y1_))};
}

namespace {

QPen stift(const QColor& farbe, int breite, Leinwand::Linienart art, qreal dpr) {
    // Kosmetisch: die Breite gilt in Bildpunkten, unabhängig vom Maßstab.
    // Auf hochauflösenden Bildern wächst sie mit der dpr, damit eine Linie so
    // breit aussieht wie ein Bildschirmpixel.
    QPen pen(farbe);
    pen.setCosmetic(true);
    pen.setWidthF(breite * dpr);
    if (breite == 1) {  // breitere Linien sind immer durchgezogen
        switch (art) {
        case Leinwand::Linienart::Voll: pen.setStyle(Qt::SolidLine); break;
        case Leinwand::Linienart::StrichPunkt: pen.setStyle(Qt::DashDotLine); break;
        case Leinwand::Linienart::StrichPunktPunkt: pen.setStyle(Qt::DashDotDotLine); break;
        }
    }
    return pen;
}

}  // namespace

void Leinwand::loeschen() {
    if (bild_.isNull())
        einfarbig_ = hintergrund_;
    else
        bild_.fill(hintergrund_);
    aktuell_ = QPointF(0, 0);
    geaendert();
}

void Leinwand::punkt(QPointF p, std::optional<QColor> farbe) {
    aktuell_ = p;
    const QPointF d = abbilden(p);
    if (!endlich(d) || std::abs(d.x()) > kRand || std::abs(d.y()) > kRand) return;
    QPainter maler(&flaeche());
    QPen pen = stift(farbe.value_or(textfarbe_), linienbreite_, Linienart::Voll, dpr());
    maler.setPen(pen);
    maler.drawPoint(d);
    maler.end();
    geaendert();
}

void Leinwand::linieNach(QPointF p, std::optional<QColor> farbe) { linie(aktuell_, p, farbe); }

void Leinwand::linie(QPointF von, QPointF nach, std::optional<QColor> farbe) {
    aktuell_ = nach;
    QPointF a = abbilden(von), b = abbilden(nach);
    if (!endlich(a) || !endlich(b)) return;
    const QRectF grenze(-kRand, -kRand, groesse_.width() + 2 * kRand, groesse_.height() + 2 * kRand);
    if (!abschneiden(a, b, grenze)) return;
    QPainter maler(&flaeche());
    maler.setPen(stift(farbe.value_or(textfarbe_), linienbreite_, linienart_, dpr()));
    maler.drawLine(a, b);
    maler.end();
    geaendert();
}

void Leinwand::rechteck(QPointF ecke1, QPointF ecke2, std::optional<QColor> farbe) {
    aktuell_ = ecke2;
    const QPointF a = abbilden(ecke1), b = abbilden(ecke2);
    if (!endlich(a) || !endlich(b)) return;
    const QRectF grenze(-kRand, -kRand, groesse_.width() + 2 * kRand, groesse_.height() + 2 * kRand);
    // Ecken nur begrenzen: die Kanten liegen dann außerhalb des Bildes, wie sie sollen.
    auto begrenzt = [&](QPointF p) {
        return QPointF(std::clamp(p.x(), grenze.left(), grenze.right()),
                       std::clamp(p.y(), grenze.top(), grenze.bottom()));
    };
    const QRectF r = QRectF(begrenzt(a), begrenzt(b)).normalized();
    QPainter maler(&flaeche());
    maler.setPen(stift(farbe.value_or(textfarbe_), linienbreite_, linienart_, dpr()));
    if (fuellart_ == Fuellart::Voll) maler.setBrush(fuellfarbe_);
    maler.drawRect(r);
    maler.end();
    geaendert();
}

void Leinwand::vieleck(const std::vector<QPointF>& ecken, std::optional<QColor> farbe) {
    if (ecken.empty()) return;
    aktuell_ = ecken.back();
    QPolygonF vieleck;
    for (QPointF e : ecken) {
        const QPointF d = abbilden(e);
        if (!endlich(d) || std::abs(d.x()) > kRand || std::abs(d.y()) > kRand) return;
        vieleck << d;
    }
    QPainter maler(&flaeche());
    maler.setPen(stift(farbe.value_or(textfarbe_), linienbreite_, linienart_, dpr()));
    if (fuellart_ == Fuellart::Voll) maler.setBrush(fuellfarbe_);
    maler.drawPolygon(vieleck);
    maler.end();
    geaendert();
}

void Leinwand::textmarker(QPointF ecke1, QPointF ecke2, const QColor& farbe) {
    aktuell_ = ecke2;
    const QPointF a = abbilden(ecke1), b = abbilden(ecke2);
    if (!endlich(a) || !endlich(b)) return;
    // Was außerhalb des Bildes liegt, färbt nichts.
    const QRectF r = QRectF(a, b).normalized().intersected(QRectF(QPointF(0, 0), QSizeF(groesse_)));
    if (r.isEmpty()) return;
    QPainter maler(&flaeche());
    maler.setCompositionMode(QPainter::CompositionMode_Multiply);
    maler.fillRect(r, farbe);
    maler.end();
    geaendert();
}

void Leinwand::kreis(QPointF mitte, double radius, std::optional<QColor> farbe) {
    aktuell_ = mitte;
    maleEllipse(mitte, radius, 1.0, farbe.value_or(textfarbe_), std::nullopt);
}

void Leinwand::bogen(QPointF mitte, double radius, std::optional<QColor> farbe, double start,
                     double ende, double aspekt) {
    aktuell_ = mitte;
    maleEllipse(mitte, radius, aspekt, farbe.value_or(textfarbe_), std::make_pair(start, ende));
}

void Leinwand::maleEllipse(QPointF mitte, double radius, double aspekt, const QColor& farbe,
                           std::optional<std::pair<double, double>> winkel) {
    // Die Mitte wird in Bildpunkte umgerechnet und die Ellipse ohne Maßstab
    // gezeichnet: so bleibt "gegen den Uhrzeigersinn" auch bei gespiegelten
    // Maßstäben die Richtung auf dem Bildschirm.
    const QPointF m = abbilden(mitte);
    const double r = std::abs(radius * (groesse_.width() / (x2_ - x1_)));
    aspekt = std::abs(aspekt);
    if (!endlich(m) || !std::isfinite(r) || !std::isfinite(aspekt)) return;
    double rx = r, ry = r;
    if (aspekt < 1) {
        ry = r * aspekt;
    } else {
        rx = r / aspekt;
    }
    if (rx > kGroessterRadius || ry > kGroessterRadius) return;
    if (std::abs(m.x()) > kRand + rx || std::abs(m.y()) > kRand + ry) return;
    const QRectF rahmen(m.x() - rx, m.y() - ry, 2 * rx, 2 * ry);

    QPainter maler(&flaeche());
    maler.setPen(stift(farbe, linienbreite_, linienart_, dpr()));
    if (!winkel) {
        if (fuellart_ == Fuellart::Voll) maler.setBrush(fuellfarbe_);
        maler.drawEllipse(rahmen);
    } else {
        constexpr double zweiPi = 2 * std::numbers::pi;
        double start = std::fmod(winkel->first, zweiPi);
        double spanne = std::fmod(winkel->second - winkel->first, zweiPi);
        if (spanne <= 0) spanne += zweiPi;  // gleiche Winkel: ganze Ellipse
        const auto sechzehntel = [](double rad) {
            return static_cast<int>(std::lround(rad * 180.0 / std::numbers::pi * 16.0));
        };
        maler.drawArc(rahmen, sechzehntel(start), sechzehntel(spanne));
    }
    maler.end();
    geaendert();
}
