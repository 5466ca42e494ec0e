#include "graphics/auftriebsbild.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "model/zahlen.h"
#include "system/sprache.h"

namespace {

// Ränder um das Feld: links die Zahlen, oben die Legende, unten die Achse.
constexpr double kLinks = 40;
constexpr double kRechts = 12;
constexpr double kOben = 24;
constexpr double kUnten = 30;
// Schmale Streifen mit kleiner Tiefe können weit ausschlagen; darüber
// schneidet das Feld ab, damit die übrigen Kurven lesbar bleiben.
constexpr double kHoechsterWert = 3;

// Der kleinste "runde" Schritt (1, 2, 2.5, 5 mal eine Zehnerpotenz), mit
// dem höchstens teile Teile in bereich passen.
double RunderSchritt(double bereich, int teile)
{
    const double roh = bereich / teile;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (f * zehner >= roh)
            return f * zehner;
    return 10 * zehner;
}

QFont Achsenschrift()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    return f;
}

}  // namespace

QPointF Auftriebsachsen::Punkt(double s, double wert) const
{
    return {feld.left() + s / sMax * feld.width(),
            feld.bottom() - (wert - wertMin) / (wertMax - wertMin) * feld.height()};
}

Auftriebsachsen AuftriebsachsenFuer(const WirbelgitterErgebnis& g, QSize groesse, Masssystem system)
{
    Auftriebsachsen a;
    a.mmJeEinheit = LaengeLesen(1, system);
    a.feld = QRectF(kLinks, kOben, std::max(1.0, groesse.width() - kLinks - kRechts),
                    std::max(1.0, groesse.height() - kOben - kUnten));
    double hoechster = 1, tiefster = 0, spanne = 0;
    for (const auto* v : {&g.verteilungTF, &g.verteilungHLW})
        for (const Auftriebsstreifen& st : *v) {
            hoechster = std::max({hoechster, st.clZuCL, st.clElliptischZuCL});
            tiefster = std::min({tiefster, st.clZuCL, st.clElliptischZuCL});
            spanne = std::max(spanne, st.y + st.breite / 2);
        }
    hoechster = std::min(hoechster * 1.1, kHoechsterWert);
    tiefster = std::max(tiefster * 1.1, -kHoechsterWert);
    a.wertSchritt = RunderSchritt(hoechster - tiefster, 6);
    a.wertMax = std::ceil(hoechster / a.wertSchritt) * a.wertSchritt;
    a.wertMin = std::floor(tiefster / a.wertSchritt) * a.wertSchritt;
    // Runde Schritte in der gezeigten Einheit, nicht in mm.
    if (spanne > 0) {
        const double schritt = RunderSchritt(spanne / a.mmJeEinheit, 6);
        a.sSchritt = schritt * a.mmJeEinheit;
        a.sMax = std::ceil(spanne / a.mmJeEinheit / schritt) * a.sSchritt;
    }
    return a;
}

QImage Auftriebsbild(const WirbelgitterErgebnis& g, QSize groesse, qreal dpr, char sep, Masssystem system)
{
    QImage bild(groesse * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Farben::Weiss);
    if (!g.ok)
        return bild;
    const Auftriebsachsen a = AuftriebsachsenFuer(g, groesse, system);

    QPainter p(&bild);
    p.setFont(Achsenschrift());
    QPen duenn(Farben::Grau, 1);
    duenn.setCosmetic(true);
    QPen schwarz(Farben::Schwarz, 1);
    schwarz.setCosmetic(true);

    // Gitterlinien mit ihren Zahlen.
    auto zahl = [sep](double w, double schritt) {
        const double zehntel = schritt * 10;
        const char* muster = schritt >= 1                                    ? "0"
                             : std::fabs(zehntel - std::round(zehntel)) < 1e-9 ? "0.0"
                                                                              : "0.00";
        return QString::fromStdString(Formatiere(w, muster, sep));
    };
    for (double w = a.wertMin; w <= a.wertMax + 1e-9; w += a.wertSchritt) {
        const double y = a.Punkt(0, w).y();
        p.setPen(duenn);
        p.drawLine(QPointF(a.feld.left(), y), QPointF(a.feld.right(), y));
        p.setPen(schwarz);
        p.drawText(QRectF(0, y - 8, kLinks - 5, 16), Qt::AlignRight | Qt::AlignVCenter, zahl(w, a.wertSchritt));
    }
    for (double s = 0; s <= a.sMax + 1e-9; s += a.sSchritt) {
        const double x = a.Punkt(s, 0).x();
        p.setPen(duenn);
        p.drawLine(QPointF(x, a.feld.top()), QPointF(x, a.feld.bottom()));
        p.setPen(schwarz);
        p.drawText(QRectF(x - 30, a.feld.bottom() + 2, 60, 14), Qt::AlignHCenter | Qt::AlignTop,
                   zahl(s / a.mmJeEinheit, a.sSchritt / a.mmJeEinheit));
    }
    p.setPen(schwarz);
    p.drawRect(a.feld);
    const QString einheit = QString::fromUtf8(DatenDes(system).laenge);
    p.drawText(QRectF(a.feld.left(), a.feld.bottom() + 15, a.feld.width(), 14), Qt::AlignRight | Qt::AlignTop,
               SprachText("Auftriebsbild", "Abstand von der Mitte (%1)").arg(einheit));
    p.drawText(QRectF(2, 4, kLinks + 40, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("cl / CL"));

    // Erst die Vergleichskurven, darüber die des Gitters.
    p.save();
    p.setClipRect(a.feld);
    auto kurve = [&](const std::vector<Auftriebsstreifen>& v, bool elliptisch, const QColor& farbe) {
        QPolygonF linie;
        for (const Auftriebsstreifen& st : v)
            linie << a.Punkt(st.y, elliptisch ? st.clElliptischZuCL : st.clZuCL);
        QPen stift(farbe, elliptisch ? 1 : 2);
        stift.setCosmetic(true);
        p.setPen(stift);
        p.drawPolyline(linie);
    };
    kurve(g.verteilungTF, true, kFarbeElliptisch);
    kurve(g.verteilungHLW, true, kFarbeElliptisch);
    kurve(g.verteilungHLW, false, kFarbeLeitwerk);
    kurve(g.verteilungTF, false, kFarbeTragfluegel);
    p.restore();

    // Legende über dem Feld, rechtsbündig.
    struct Eintrag {
        QString text;
        QColor farbe;
        int breite;
    };
    std::vector<Eintrag> legende{{SprachText("Auftriebsbild", "Tragflügel"), kFarbeTragfluegel, 2}};
    if (!g.verteilungHLW.empty())
        legende.push_back({SprachText("Auftriebsbild", "Höhenleitwerk"), kFarbeLeitwerk, 2});
    legende.push_back({SprachText("Auftriebsbild", "elliptisch"), kFarbeElliptisch, 1});
    double x = a.feld.right();
    for (auto it = legende.rbegin(); it != legende.rend(); ++it) {
        const double breite = p.fontMetrics().horizontalAdvance(it->text);
        x -= breite;
        p.setPen(schwarz);
        p.drawText(QRectF(x, 4, breite + 2, 16), Qt::AlignLeft | Qt::AlignVCenter, it->text);
        QPen stift(it->farbe, it->breite);
        stift.setCosmetic(true);
        p.setPen(stift);
        p.drawLine(QPointF(x - 22, 12), QPointF(x - 4, 12));
        x -= 34;
    }
    return bild;
}
