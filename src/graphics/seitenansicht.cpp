#include "graphics/seitenansicht.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include "calc/zahlen.h"
#include "graphics/entwurf.h"
#include "graphics/marken.h"

namespace {

constexpr double kRand = 14;  // Pixel links und rechts, für die Beschriftungen

std::pair<double, double> Bereich(const Seitenansicht& s)
{
    double von = std::min({s.nase, s.ende, 0.0}), bis = std::max({s.nase, s.ende, s.wurzeltiefe});
    auto nimm = [&](std::optional<double> x) {
        if (x && std::isfinite(*x)) {
            von = std::min(von, *x);
            bis = std::max(bis, *x);
        }
    };
    for (const Auflage& a : s.auflagen) nimm(a.x);
    for (std::optional<double> x : {s.xSoll, s.xN, s.xNZweit, s.xS, s.trimmBei}) nimm(x);
    if (s.bereich) {
        nimm(s.bereich->first);
        nimm(s.bereich->second);
    }
    if (!(bis > von)) bis = von + 1;
    return {von, bis};
}

}  // namespace

double SeitenansichtX(const Seitenansicht& s, const QRectF& ziel, double x)
{
    const auto [von, bis] = Bereich(s);
    return ziel.left() + kRand + (x - von) / (bis - von) * (ziel.width() - 2 * kRand);
}

void SeitenansichtMalen(QPainter& maler, const QRectF& ziel, const Seitenansicht& s)
{
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(ziel, Farben::Hellgelb);
    maler.setClipRect(ziel);
    auto X = [&](double x) { return SeitenansichtX(s, ziel, x); };
    const double achse = ziel.top() + ziel.height() * 0.42;
    const double oben = ziel.top() + 16, unten = achse + 10;

    if (s.bereich)
        maler.fillRect(QRectF(QPointF(X(s.bereich->first), oben), QPointF(X(s.bereich->second), unten)).normalized(),
                       Bereichsfarbe());

    // Rumpf mit Seitenleitwerk am Ende, die Wurzelrippe darauf.
    maler.setPen(QPen(Farben::Fenstertext, 2, Qt::SolidLine, Qt::RoundCap));
    maler.drawLine(QPointF(X(s.nase), achse), QPointF(X(s.ende), achse));
    maler.setPen(QPen(Farben::Fenstertext, 1));
    maler.setBrush(Farben::Fenstertext);
    const double flosse = std::copysign(10.0, X(s.ende) - X(s.nase));
    maler.drawPolygon(QPolygonF{QPointF(X(s.ende), achse), QPointF(X(s.ende), achse - 12),
                                QPointF(X(s.ende) - flosse, achse)});
    maler.setPen(QPen(Farben::Grautext, 4, Qt::SolidLine, Qt::FlatCap));
    maler.drawLine(QPointF(X(0), achse - 3), QPointF(X(s.wurzeltiefe), achse - 3));

    QFont schrift = maler.font();
    schrift.setPointSizeF(7);
    maler.setFont(schrift);
    const auto text = [&](double x, double y, const QString& t) {
        maler.setPen(Farben::Fenstertext);
        maler.drawText(QRectF(x - 40, y, 80, 12), Qt::AlignHCenter | Qt::AlignTop, t);
    };
    const auto zahl = [&](double w, const char* einheit) {
        return QString::fromStdString(Formatiere(w, "####0", s.dezimalzeichen)) + QString::fromUtf8(einheit);
    };

    // Die Auflagen: Dreiecke unter dem Rumpf, die Anzeige darunter.
    maler.setBrush(Farben::Grau);
    for (const Auflage& a : s.auflagen) {
        if (!std::isfinite(a.x)) continue;
        const double x = X(a.x);
        maler.setPen(QPen(Farben::Fenstertext, 1));
        maler.drawPolygon(QPolygonF{QPointF(x, achse + 1), QPointF(x - 6, achse + 12), QPointF(x + 6, achse + 12)});
        text(x, achse + 13, zahl(a.masse, " p"));
    }
    if (s.trimmBei) {
        maler.setPen(QPen(Farben::Fenstertext, 1));
        maler.setBrush(Farben::Grautext);
        maler.drawRect(QRectF(X(*s.trimmBei) - 4, achse - 4, 8, 8));
        text(X(*s.trimmBei), oben - 14, QStringLiteral("Blei"));
    }

    // Die Lagen als senkrechte Linien über den Rumpf.
    maler.setBrush(Qt::NoBrush);
    const std::pair<Markenart, std::optional<double>> marken[] = {
        {Markenart::Neutral, s.xN}, {Markenart::NeutralZweit, s.xNZweit},
        {Markenart::Soll, s.xSoll}, {Markenart::Gewogen, s.xS}};
    for (const auto& [art, x] : marken) {
        if (!x || !std::isfinite(*x)) continue;
        maler.setPen(QPen(Markenfarbe(art), art == Markenart::Neutral || art == Markenart::NeutralZweit ? 2.0 : 2.5,
                          Markenlinie(art), Qt::FlatCap));
        maler.drawLine(QPointF(X(*x), oben), QPointF(X(*x), unten));
    }
    maler.restore();
}
