#include "graphics/seitenansicht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include "graphics/entwurf.h"
#include "graphics/marken.h"
#include "model/zahlen.h"
#include "system/sprache.h"

namespace {

constexpr double kRand = 14;  // Pixel links und rechts, für die Beschriftungen
constexpr int kNamensreihen = 3;
constexpr double kNamenshoehe = 10;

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
    const double achse = ziel.top() + std::max(40.0, ziel.height() * 0.5);
    const double oben = ziel.top() + 4 + kNamensreihen * kNamenshoehe, unten = achse + 10;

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
    const auto masse = [&](double p) {
        return QString::fromStdString(MasseText(p, s.system, "####0", s.dezimalzeichen)) + u' '
            + QString::fromUtf8(DatenDes(s.system).masse);
    };

    // Die Auflagen: Dreiecke unter dem Rumpf, die Anzeige darunter.
    maler.setBrush(Farben::Grau);
    for (const Auflage& a : s.auflagen) {
        if (!std::isfinite(a.x)) continue;
        const double x = X(a.x);
        maler.setPen(QPen(Farben::Fenstertext, 1));
        maler.drawPolygon(QPolygonF{QPointF(x, achse + 1), QPointF(x - 6, achse + 12), QPointF(x + 6, achse + 12)});
        text(x, achse + 13, masse(a.masse));
    }
    if (s.trimmBei) {
        maler.setPen(QPen(Farben::Fenstertext, 1));
        maler.setBrush(Farben::Grautext);
        maler.drawRect(QRectF(X(*s.trimmBei) - 4, achse - 4, 8, 8));
    }

    // Die Lagen als senkrechte Linien über den Rumpf.
    maler.setBrush(Qt::NoBrush);
    struct Lage {
        std::optional<Markenart> art;  // leer: das Blei
        std::optional<double> x;
        QString kurz;
    };
    // Die Kürzel wie auf dem Datenblatt.
    std::vector<Lage> lagen = {{Markenart::Neutral, s.xN, SprachText("Seitenansicht", "N")},
                               {Markenart::NeutralZweit, s.xNZweit, SprachText("Seitenansicht", "N2")},
                               {Markenart::Soll, s.xSoll, SprachText("Seitenansicht", "SP")},
                               {Markenart::Gewogen, s.xS, SprachText("Seitenansicht", "W")},
                               {std::nullopt, s.trimmBei, SprachText("Seitenansicht", "Blei")}};
    std::erase_if(lagen, [](const Lage& l) { return !l.x || !std::isfinite(*l.x); });
    for (const Lage& l : lagen) {
        if (!l.art) continue;
        const bool neutral = *l.art == Markenart::Neutral || *l.art == Markenart::NeutralZweit;
        maler.setPen(QPen(Markenfarbe(*l.art), neutral ? 2.0 : 2.5, Markenlinie(*l.art), Qt::FlatCap));
        maler.drawLine(QPointF(X(*l.x), oben), QPointF(X(*l.x), unten));
    }
    // Die Namen über den Linien, in bis zu drei Reihen, wenn sie eng stehen;
    // sind alle belegt, rückt der Name in der am wenigsten belegten nach rechts.
    std::sort(lagen.begin(), lagen.end(), [](const Lage& a, const Lage& b) { return *a.x < *b.x; });
    std::array<double, kNamensreihen> belegt;
    belegt.fill(-std::numeric_limits<double>::infinity());
    for (const Lage& l : lagen) {
        const QString& name = l.kurz;
        const double breite = maler.fontMetrics().horizontalAdvance(name) + 4;
        double x = X(*l.x);
        auto reihe = std::find_if(belegt.begin(), belegt.end(), [&](double bis) { return bis <= x - breite / 2; });
        if (reihe == belegt.end()) {
            reihe = std::min_element(belegt.begin(), belegt.end());
            x = *reihe + breite / 2;
        }
        *reihe = x + breite / 2;
        text(x, ziel.top() + 2 + static_cast<double>(reihe - belegt.begin()) * kNamenshoehe, name);
    }
    maler.restore();
}
