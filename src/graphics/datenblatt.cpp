#include "graphics/datenblatt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>

#include "calc/ergebnistexte.h"
#include "calc/stationen.h"
#include "calc/wirbelgittertexte.h"
#include "graphics/entwurf.h"
#include "graphics/grundriss.h"
#include "graphics/marken.h"
#include "model/masssystem.h"
#include "model/uebersetzung.h"
#include "model/zahlen.h"
#include "system/sicherschreiben.h"
#include "system/sprache.h"

namespace {

// Alle Maße in mm auf dem Papier, A4 hoch.
constexpr double kSeiteB = 210;
constexpr double kSeiteH = 297;
constexpr double kRand = 12;
constexpr double kInhaltB = kSeiteB - 2 * kRand;
constexpr double kUnten = kSeiteH - kRand;
constexpr double kAbstand = 4;       // zwischen zwei Blöcken
constexpr double kSpalte = 90;       // Eingaben links, Ergebnisse rechts
constexpr double kZeile = 3.6;       // Zeilenabstand der Tabellen
constexpr double kTitel = 5.5;       // Höhe einer Blocküberschrift
constexpr double kKopf = 21;         // Kopf des ersten Blatts

// Die Wägung steht auf dem Blatt, wenn sie gelang.
const Waageergebnis* Waage(const Datenblattinhalt& d)
{
    return d.rechnung.waage && d.rechnung.waage->ok() ? &*d.rechnung.waage : nullptr;
}
constexpr double kFolgekopf = 9;     // Kopf der weiteren Blätter
constexpr double kMassstabsleiste = 7.5;
constexpr double kLegendenzeile = 3.6;
// Unter dieser Höhe bekommt der Grundriss das erste Blatt allein, und die
// Schablone geht auf ein eigenes.
constexpr double kGrundrissMindestens = 70;
// Die Linien von Schwerpunkt und Neutralpunkt ragen so weit über die Spitzen.
constexpr double kUeberstand = 3;
// Rechts neben dem Grundriss stehen die Kürzel der Linien; ihre Hinweislinie
// läuft so weit vom Ende der Linie zum Kürzel.
constexpr double kLeiter = 2.5;
constexpr double kMarkenspalte = 8;

// Die Schablone: Streifen in Wurzeltiefe, darüber Zahlen, darunter Marken,
// deren Beschriftungen in einer Reihe, seitlich auseinandergerückt, wo sie
// sich sonst überdecken; die Hinweislinie führt von der Marke zu ihr.
constexpr double kStreifenOben = 5;
constexpr double kStreifenHoehe = 12;
constexpr double kMarkeUnten = 4.5;
constexpr double kMarkenzeile = 3.4;
constexpr double kHinweiszeile = 3;
constexpr int kHinweiszeilen = 3;
constexpr double kSchabloneHoehe =
    kTitel + kStreifenOben + kStreifenHoehe + kMarkeUnten + kMarkenzeile + kHinweiszeilen * kHinweiszeile;
// Quer auf einem eigenen Blatt hat sie die Seitenhöhe.
constexpr double kSchabloneQuer = kSeiteH - 2 * kRand - kFolgekopf - 6;
constexpr int kSchablonenblaetterHoechstens = 4;
// Marken weiter als eine halbe Wurzeltiefe vor oder hinter der Rippe
// verlängern die Schablone nicht mehr.
constexpr double kSchabloneWeitHinaus = 0.5;
// Teile einer Schablone überlappen sich so weit; die Klebemarke steht in der
// Mitte der Überlappung. Sie rückt bis kFugenspiel von der gleichmäßigen
// Teilung weg, damit keine Marke näher als kFugenfrei an ihr liegt.
constexpr double kUeberlappung = 10;
constexpr double kFugenspiel = 4;
constexpr double kFugenfrei = 4;
// Beschriftungen an den äußeren Enden dürfen so weit über die Schablone.
constexpr double kAussenFrei = 6;

const QString kSchrift = QStringLiteral("Liberation Sans");

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Zahl(double wert, const char* muster, char sep) { return Q(Formatiere(wert, muster, sep)); }

// Längen und Massen im Maßsystem des Blatts: die Zahl nach dem Muster mit
// den Stellen des Systems, mit oder ohne Einheit dahinter.
QString LaengeZahl(double mm, const char* muster, const Datenblattinhalt& d)
{
    return Q(LaengeText(mm, d.masssystem, muster, d.dezimalzeichen));
}
QString Laengeneinheit(const Datenblattinhalt& d) { return QString::fromUtf8(DatenDes(d.masssystem).laenge); }
QString Masseneinheit(const Datenblattinhalt& d) { return QString::fromUtf8(DatenDes(d.masssystem).masse); }
QString Mm(double mm, const Datenblattinhalt& d) { return LaengeZahl(mm, "####0", d) + ' ' + Laengeneinheit(d); }
QString MasseZahl(double p, const char* muster, const Datenblattinhalt& d)
{
    return Q(MasseText(p, d.masssystem, muster, d.dezimalzeichen));
}

// Texte aus den Tabellen des Ergebnisrahmens und der Formen, die das Blatt
// wie Fenster und Kommandozeile zeigt; übersetzt in deren Zusammenhängen.
QString Ergebnistext(const char* text) { return Q(Uebersetzt("Ergebnis", text)); }
QString Formname(int form) { return Q(Uebersetzt("Stationen", kFormnamen[form])); }

// Auf dem Papier steht für "ohne Einheit" ein Gedankenstrich statt der zwei
// Striche des Ergebnisfeldes.
QString BlattEinheit(const char* einheit)
{
    const QString e = QString::fromUtf8(einheit);
    return e == QStringLiteral("--") ? QStringLiteral("–") : e;
}

// --- Zeichnen in mm -----------------------------------------------------------

class Blatt {
public:
    Blatt(QPainter& maler, double jeMm) : m_(maler), k_(jeMm) {}

    QPainter& maler() { return m_; }
    QPointF g(QPointF p) const { return p * k_; }
    QRectF g(const QRectF& r) const { return {r.topLeft() * k_, r.size() * k_}; }

    void stift(const QColor& farbe, double breite, Qt::PenStyle art = Qt::SolidLine) {
        m_.setPen(QPen(farbe, breite * k_, art, Qt::FlatCap, Qt::MiterJoin));
    }
    void fuellung(std::optional<QColor> farbe) { m_.setBrush(farbe ? QBrush(*farbe) : QBrush(Qt::NoBrush)); }
    void linie(QPointF a, QPointF b) { m_.drawLine(g(a), g(b)); }
    void zug(const QPolygonF& mm) {
        QPolygonF p;
        for (const QPointF& q : mm) p << g(q);
        m_.drawPolyline(p);
    }
    void rechteck(const QRectF& r) { m_.drawRect(g(r.normalized())); }
    // Ein Rechteck ohne Rand, genau in der Farbe.
    void flaeche(const QRectF& r, const QColor& farbe) { m_.fillRect(g(r.normalized()), farbe); }

    void schrift(double punkte, bool fett = false) {
        QFont f(kSchrift);
        f.setPointSizeF(punkte);
        f.setBold(fett);
        m_.setFont(f);
    }
    double breite(const QString& text) const {
        return QFontMetricsF(m_.font(), m_.device()).horizontalAdvance(text) / k_;
    }
    // Text in der Farbe farbe, in r nach flags.
    void text(const QRectF& r, int flags, const QString& t, const QColor& farbe = Farben::Fenstertext) {
        m_.setPen(farbe);
        m_.drawText(g(r), flags, t);
    }
    // Text auf der Grundlinie einer Zeile, die bei oben beginnt.
    void zeile(QPointF oben, double breite, const QString& t, int flags = Qt::AlignLeft,
               const QColor& farbe = Farben::Fenstertext) {
        text(QRectF(oben, QSizeF(breite, kZeile)), flags | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
             t, farbe);
    }
    // Umbrochener Text; ergibt die Höhe, die er braucht.
    double absatz(QPointF oben, double breite, const QString& t) {
        const QRectF r = g(QRectF(oben, QSizeF(breite, kSeiteH)));
        m_.setPen(Farben::Fenstertext);
        QRectF gebraucht;
        m_.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, t, &gebraucht);
        return gebraucht.height() / k_;
    }
    void ueberschrift(QPointF oben, const QString& t) {
        schrift(10, true);
        text(QRectF(oben, QSizeF(kInhaltB, kTitel)), Qt::AlignLeft | Qt::AlignVCenter, t);
        schrift(7.5);
    }

private:
    QPainter& m_;
    double k_;  // Geräteeinheiten je mm
};

// --- Maßstab ------------------------------------------------------------------

// 1, 2, 5, 10, 20, 50 ...: das i-te Glied der Hauptstufen.
long long Rund(int i)
{
    static constexpr long long stufen[] = {1, 2, 5};
    long long zehner = 1;
    for (int k = 0; k < i / 3; ++k) zehner *= 10;
    return stufen[i % 3] * zehner;
}
constexpr int kRundeStufen = 3 * 17;  // bis 5·10^16

// Die Zwischenstufe nach dem i-ten Glied ab 10: 15 nach 10, 25 nach 20;
// 0, wo es keine gibt. Ohne sie springt der Grundriss von 1:10 gleich auf
// 1:20 und lässt ein Viertel der Seite leer.
long long Zwischenstufe(int i)
{
    const long long n = Rund(i);
    if (n < 10 || i % 3 == 2) return 0;
    return i % 3 == 0 ? n / 2 * 3 : n / 4 * 5;
}

// --- Beschriftungen staffeln --------------------------------------------------

// Die Mitten von Beschriftungen längs einer Achse, in der Folge ihrer Marken
// (lage aufsteigend): keine überdeckt die nächste (halbe Ausdehnung halb,
// dazwischen luecke), jede so nah an ihrer Marke wie möglich, alle zwischen
// von und bis, soweit sie dort Platz haben.
std::vector<double> Staffeln(const std::vector<double>& lage, double halb, double luecke, double von, double bis)
{
    const std::size_t n = lage.size();
    if (n == 0) return {};
    // Mit y = Mitte − i·Schritt genügt eine nicht fallende Folge y; die
    // kleinste Summe der Verschiebungsquadrate gibt das Zusammenlegen
    // benachbarter Verletzer zu ihrem Mittel.
    const double schritt = 2 * halb + luecke;
    struct Block {
        double summe;
        std::size_t anzahl;
        double mittel() const { return summe / static_cast<double>(anzahl); }
    };
    std::vector<Block> bloecke;
    for (std::size_t i = 0; i < n; ++i) {
        bloecke.push_back({lage[i] - static_cast<double>(i) * schritt, 1});
        while (bloecke.size() > 1 && bloecke[bloecke.size() - 2].mittel() > bloecke.back().mittel()) {
            bloecke[bloecke.size() - 2].summe += bloecke.back().summe;
            bloecke[bloecke.size() - 2].anzahl += bloecke.back().anzahl;
            bloecke.pop_back();
        }
    }
    double unten = von + halb;
    double oben = bis - halb - static_cast<double>(n - 1) * schritt;
    if (unten > oben) unten = oben = (unten + oben) / 2;  // zu eng: mittig
    std::vector<double> mitten;
    for (const Block& b : bloecke)
        for (std::size_t k = 0; k < b.anzahl; ++k) {
            const double i = static_cast<double>(mitten.size());
            mitten.push_back(std::clamp(b.mittel(), unten, oben) + i * schritt);
        }
    return mitten;
}

// --- Aufteilung ---------------------------------------------------------------

// Die Marken auf Grundriss und Schablone: x in mm ab der Wurzelvorderkante.
struct Marke {
    Markenart art;
    double x;
    QString kurz;   // an der Linie
    QString lang;   // in der Legende hinter dem Kürzel
};

// "(Wirbelgitter, HLW 80 mm über der Flügelebene)": für welche Höhe des
// Leitwerks das Gitter gerechnet ist, in den Worten des Kerns.
QString GitterZusatz(const Datenblattinhalt& d)
{
    if (!d.rechnung.hlwHoehe) return SprachText("Datenblatt", "(Wirbelgitter)");
    return SprachText("Datenblatt", "(Wirbelgitter, %1)")
        .arg(Q(Leitwerkslage(*d.rechnung.hlwHoehe, d.rechnung.modell.HLW.B > 0, d.dezimalzeichen,
                             Leitwerksname::Kurz, d.masssystem)));
}

// Die Kürzel an den Linien und in der Legende.
QString Kuerzel(Markenart art)
{
    switch (art) {
    case Markenart::Soll: return SprachText("Datenblatt", "SP");
    case Markenart::Neutral: return SprachText("Datenblatt", "N");
    case Markenart::NeutralZweit: return SprachText("Datenblatt", "N2");
    case Markenart::Gewogen: return SprachText("Datenblatt", "W");
    }
    return {};
}

std::vector<Marke> Marken(const Datenblattinhalt& d)
{
    const char sep = d.dezimalzeichen;
    const Rechnung& r = d.rechnung;
    std::vector<Marke> m;
    m.push_back({Markenart::Soll, static_cast<double>(r.modell.RSP), Kuerzel(Markenart::Soll),
                 SprachText("Datenblatt", "gewünschter Schwerpunkt %1 (Stabilitätsmaß %2 %)")
                     .arg(Mm(r.modell.RSP, d), Zahl(100 * r.ergebnis.StabMass, "#0.0", sep))});
    m.push_back({Markenart::Neutral, r.ergebnis.xNGes, Kuerzel(Markenart::Neutral),
                 (r.xNZweit() ? SprachText("Datenblatt", "(Ersatzflügel): Neutralpunkt %1")
                              : SprachText("Datenblatt", "Neutralpunkt %1"))
                     .arg(Mm(r.ergebnis.xNGes, d))});
    if (r.xNZweit())
        m.push_back({Markenart::NeutralZweit, *r.xNZweit(), Kuerzel(Markenart::NeutralZweit),
                     SprachText("Datenblatt", "%1: Neutralpunkt %2").arg(GitterZusatz(d), Mm(*r.xNZweit(), d))});
    if (Waage(d))
        m.push_back({Markenart::Gewogen, Waage(d)->xS, Kuerzel(Markenart::Gewogen),
                     SprachText("Datenblatt", "gewogener Schwerpunkt %1 (Stabilitätsmaß %2 %)")
                         .arg(Mm(Waage(d)->xS, d), Zahl(Waage(d)->StabGewogen, "#0.0", sep))});
    return m;
}

// Die MAC als Linie im Grundriss, wenn die Rechnung sie ergab.
struct MACLinie {
    double x, t, s;
};
std::optional<MACLinie> MAC(const Datenblattinhalt& d)
{
    const Kenngroessen& k = d.rechnung.kenngroessen;
    if (!k.xMAC || !k.tMAC || !k.sMAC || !(*k.tMAC > 0)) return std::nullopt;
    return MACLinie{*k.xMAC, *k.tMAC, *k.sMAC};
}

// Der Bereich der Schablone in x: die Wurzelrippe und die Marken in ihrer Nähe.
struct Schablonenbereich {
    double von = 0, bis = 0;
    bool gueltig() const { return std::isfinite(von) && std::isfinite(bis) && bis > von; }
    double laenge() const { return bis - von; }
};

Schablonenbereich Schablone(const Datenblattinhalt& d)
{
    const double tI = d.rechnung.modell.TF.tI;
    if (!(tI > 0) || !std::isfinite(tI)) return {};
    Schablonenbereich b{0, tI};
    std::vector<double> lagen = {d.rechnung.ergebnis.xSVorn, d.rechnung.ergebnis.xSHinten};
    for (const Marke& m : Marken(d)) lagen.push_back(m.x);
    for (double x : lagen)
        if (std::isfinite(x) && x >= -kSchabloneWeitHinaus * tI && x <= (1 + kSchabloneWeitHinaus) * tI) {
            b.von = std::min(b.von, x);
            b.bis = std::max(b.bis, x);
        }
    return b;
}

// Eine Klebemarke zwischen zwei Teilen: in beiden an derselben Stelle x.
struct Fuge {
    double x;
    QString marke;  // "A|A", "B|B" ...
};

// Ein Teil der Schablone von von bis bis; mit einer Fuge vorn oder hinten
// überlappt er den Nachbarn um kUeberlappung.
struct Schablonenteil {
    double von = 0, bis = 0;
    std::optional<Fuge> vorn, hinten;
};

struct Aufteilung {
    double spaltenEnde = 0;          // unter Eingaben und Ergebnissen
    bool schabloneAufBlatt1 = false;
    std::vector<Schablonenteil> teile;  // leer: keine Schablone
    int seiten = 1;
};

// Die Stelle einer Fuge: nahe der gleichmäßigen Teilung auf ganzen mm, wo
// keine Marke die Klebemarke verdeckt.
double Fugenstelle(double gleichmaessig, const std::vector<Marke>& marken)
{
    const double mitte = std::round(gleichmaessig);
    for (int i = 0; i <= 2 * static_cast<int>(kFugenspiel); ++i) {
        const double x = mitte + (i % 2 == 0 ? 1.0 : -1.0) * ((i + 1) / 2);
        if (std::none_of(marken.begin(), marken.end(),
                         [x](const Marke& m) { return std::abs(m.x - x) < kFugenfrei; }))
            return x;
    }
    return mitte;
}

std::vector<Schablonenteil> Schablonenteile(const Datenblattinhalt& d, const Schablonenbereich& s, double teil)
{
    if (s.laenge() <= teil) return {{s.von, s.bis, std::nullopt, std::nullopt}};
    int anzahl = 0;
    for (int n = 2; n <= kSchablonenblaetterHoechstens && anzahl == 0; ++n)
        if (s.laenge() / n + kUeberlappung + 2 * kFugenspiel + 1 <= teil) anzahl = n;
    if (anzahl == 0) return {};
    const std::vector<Marke> marken = Marken(d);
    std::vector<Schablonenteil> teile(static_cast<std::size_t>(anzahl));
    teile.front().von = s.von;
    teile.back().bis = s.bis;
    for (int k = 1; k < anzahl; ++k) {
        const Fuge f{Fugenstelle(s.von + k * s.laenge() / anzahl, marken),
                     QStringLiteral("%1|%1").arg(QChar(u'A' + (k - 1)))};
        Schablonenteil& davor = teile[static_cast<std::size_t>(k - 1)];
        Schablonenteil& danach = teile[static_cast<std::size_t>(k)];
        davor.bis = f.x + kUeberlappung / 2;
        davor.hinten = f;
        danach.von = f.x - kUeberlappung / 2;
        danach.vorn = f;
    }
    return teile;
}

// Die Legende: halbe Einträge in zwei Spalten, breite über die ganze Zeile.
struct Legendeneintrag {
    std::optional<Markenart> art;  // leer: Bereich oder MAC
    bool mac = false;
    QString kurz;
    QString text;
    bool breit = false;
};

std::vector<Legendeneintrag> Legende(const Datenblattinhalt& d)
{
    const char sep = d.dezimalzeichen;
    const Ergebnis& e = d.rechnung.ergebnis;
    std::vector<Legendeneintrag> halb, breit;
    halb.push_back({std::nullopt, false, QString(),
                    SprachText("Datenblatt", "Schwerpunktbereich %1 bis %2 (Stabilitätsmaß %3 bis %4 %)")
                        .arg(LaengeZahl(e.xSVorn, "####0", d), Mm(e.xSHinten, d),
                             Zahl(100 * e.StabMax, "####0", sep), Zahl(100 * e.StabMin, "####0", sep))});
    for (const Marke& m : Marken(d))
        (m.art == Markenart::NeutralZweit ? breit : halb).push_back({m.art, false, m.kurz, m.lang});
    if (const auto mac = MAC(d))
        halb.push_back({std::nullopt, true, SprachText("Datenblatt", "MAC"),
                        SprachText("Datenblatt", "mittlere aerodynamische Tiefe bei s = %1").arg(Mm(mac->s, d))});
    for (Legendeneintrag& b : breit) b.breit = true;
    halb.insert(halb.end(), breit.begin(), breit.end());
    return halb;
}

int Legendenzeilen(const Datenblattinhalt& d)
{
    int halbe = 0, breite = 0;
    for (const Legendeneintrag& e : Legende(d)) (e.breit ? breite : halbe) += 1;
    return (halbe + 1) / 2 + breite;
}

double Legendenhoehe(const Datenblattinhalt& d) { return Legendenzeilen(d) * kLegendenzeile + 1; }

// Vier Tabellenzeilen für den Satz: mit Warnung und Akku ist er drei Zeilen lang.
double Waagehoehe(const Datenblattinhalt& d) { return Waage(d) ? kTitel + 6 * kZeile : 0; }

double EingabenHoehe(const Datenblattinhalt& d)
{
    const int zeilenTF = 5;
    const int zeilenHLW = d.rechnung.modell.HLW.B > 0 ? 5 : 1;
    const int zeilenRumpf = 7;
    return kTitel + (zeilenTF + zeilenHLW + zeilenRumpf) * kZeile + 2 * 1.5;
}

// Die Kenngrößen unter dem Raster der Ergebnisse, in dessen Spalten. Tiefe
// und Vorderkante der MAC sind Ersatz-Profiltiefe und x-Lage des
// Ersatzflügels; das Raster nennt sie dort, statt sie zu wiederholen.
struct Kennzeile {
    QString titel;
    std::array<QString, 3> werte;
    QString einheit;
};

std::vector<Kennzeile> Kennzeilen(const Datenblattinhalt& d)
{
    const char sep = d.dezimalzeichen;
    const Kenngroessen& k = d.rechnung.kenngroessen;
    auto text = [sep](const std::optional<double>& w, const char* muster) {
        return w ? Zahl(*w, muster, sep) : QString();
    };
    auto laenge = [&d](const std::optional<double>& w) { return w ? LaengeZahl(*w, "####0", d) : QString(); };
    const QString mm = Laengeneinheit(d), mac = SprachText("Datenblatt", "% MAC");
    auto zeile = [](QString titel, QString tf, QString hlw, QString gesamt, QString einheit) {
        return Kennzeile{std::move(titel), {std::move(tf), std::move(hlw), std::move(gesamt)}, std::move(einheit)};
    };
    const QString bis = k.xSVornProzMAC && k.xSHintenProzMAC ? SprachText("Datenblatt", "bis") : QString();
    std::vector<Kennzeile> z = {
        zeile(SprachText("Datenblatt", "MAC-Lage s"), laenge(k.sMAC), laenge(k.sMACH), {}, mm),
        zeile(SprachText("Datenblatt", "Schwerpunkt"), {}, {}, text(k.xSProzMAC, "####0.0"), mac),
        zeile(SprachText("Datenblatt", "Schwerpunktbereich"), text(k.xSVornProzMAC, "####0.0"), bis,
              text(k.xSHintenProzMAC, "####0.0"), mac),
        zeile(SprachText("Datenblatt", "Neutralpunkt N2 (Wirbelgitter)"), {}, {}, text(k.xNZweitProzMAC, "####0.0"),
              mac),
        zeile(SprachText("Datenblatt", "gewogener Schwerpunkt"), {}, {}, text(k.xSGewogenProzMAC, "####0.0"), mac),
        zeile(SprachText("Datenblatt", "Leitwerkshebelarm lH"), {}, {}, laenge(k.lH), mm),
        zeile(SprachText("Datenblatt", "Leitwerksvolumen VH"), {}, {}, text(k.VH, "####0.00"), BlattEinheit("--")),
    };
    // Was es nicht gibt (ohne Leitwerk lH und VH), fehlt ganz.
    std::erase_if(z, [](const Kennzeile& zeile) {
        return std::all_of(zeile.werte.begin(), zeile.werte.end(), [](const QString& w) { return w.isEmpty(); });
    });
    return z;
}

double ErgebnisseHoehe(const Datenblattinhalt& d)
{
    // Kopf und Raster, mit einer halben Zeile vor dem Teil unter ihm; die
    // Kenngrößen mit ihrer Überschrift nach einer halben Zeile.
    const std::size_t kenn = Kennzeilen(d).size();
    const int zeilen = 1 + static_cast<int>(Ergebniszeilen().size()) + (kenn > 0 ? 1 + static_cast<int>(kenn) : 0);
    return kTitel + zeilen * kZeile + (kenn > 0 ? 2 : 1) * 0.5 * kZeile;
}

// Unter den Eingaben das Wichtigste: gewünschtes Maß, der Schwerpunkt dafür,
// der Neutralpunkt des Gitters und die Warnungen. So sind beide Spalten
// etwa gleich lang.
double SchwerpunktHoehe(const Datenblattinhalt& d)
{
    const int zeilen = 2 + (d.rechnung.xNZweit() ? 1 : 0) + (d.rechnung.ergebnis.instabil ? 1 : 0)
        + (d.rechnung.ergebnis.streckungZuKlein ? 1 : 0);
    return kZeile + zeilen * kZeile;
}

// Unter beiden Spalten, über die ganze Breite: von wo das Blatt die Lagen misst.
double SpaltenHoehe(const Datenblattinhalt& d)
{
    return std::max(EingabenHoehe(d) + SchwerpunktHoehe(d), ErgebnisseHoehe(d)) + kZeile;
}

// Was auf dem ersten Blatt außer der Zeichnung des Grundrisses noch Platz
// braucht, von seiner Überschrift an.
double NebenDerZeichnung(const Datenblattinhalt& d, bool mitSchablone)
{
    double h = kTitel + 1 + 2 + kMassstabsleiste + Legendenhoehe(d);
    // Sonst ein Hinweis, wo die Schablone steht.
    h += kAbstand + (mitSchablone ? kSchabloneHoehe : kZeile);
    if (Waage(d)) h += kAbstand + Waagehoehe(d);
    return h;
}

double GrundrissOben(const Aufteilung& a) { return a.spaltenEnde + kAbstand; }

Aufteilung Aufteilen(const Datenblattinhalt& d)
{
    Aufteilung a;
    a.spaltenEnde = kRand + kKopf + SpaltenHoehe(d);
    const Schablonenbereich s = Schablone(d);
    if (!s.gueltig()) return a;
    const double frei = kUnten - GrundrissOben(a) - NebenDerZeichnung(d, true);
    if (s.laenge() <= kInhaltB && frei >= kGrundrissMindestens) {
        a.schabloneAufBlatt1 = true;
        a.teile = {{s.von, s.bis, std::nullopt, std::nullopt}};
        return a;
    }
    a.teile = Schablonenteile(d, s, s.laenge() <= kInhaltB ? kInhaltB : kSchabloneQuer);
    a.seiten = 1 + static_cast<int>(a.teile.size());
    return a;
}

// --- Kopf ---------------------------------------------------------------------

void KopfMalen(Blatt& b, const Datenblattinhalt& d, int seite, int seiten)
{
    // Das Datum in der Schreibweise der Sprache (Englisch ISO, ohne Streit um Tag und Monat).
    const QString datum = d.datum.isValid() ? d.datum.toString(SprachText("Datenblatt", "dd.MM.yyyy")) : QString();
    QString rechts = seiten > 1 ? SprachText("Datenblatt", "Blatt %1 von %2").arg(seite).arg(seiten) : QString();
    if (seite > 1) rechts = datum + QStringLiteral(" · ") + rechts;
    b.schrift(7.5);
    b.zeile({kRand, kRand}, kInhaltB,
            SprachText("Datenblatt", "Datenblatt für die Werkstatt – Schwerpunktsermittlung von Flugmodellen"),
            Qt::AlignLeft, Farben::Grautext);
    b.zeile({kRand, kRand}, kInhaltB, rechts, Qt::AlignRight, Farben::Grautext);
    if (seite > 1) {
        b.schrift(10, true);
        b.zeile({kRand, kRand + 4}, kInhaltB, d.modellname);
        return;
    }
    b.schrift(16, true);
    b.text(QRectF(kRand, kRand + 4, kInhaltB, 8), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
           d.modellname.isEmpty() ? SprachText("Datenblatt", "(ohne Namen)") : d.modellname);
    b.schrift(8.5);
    const QString datei = d.datei.isEmpty() ? SprachText("Datenblatt", "(nicht gespeichert)") : d.datei;
    const QString datumZeile = SprachText("Datenblatt", "Datum: %1").arg(datum);
    const QString dateiZeile = SprachText("Datenblatt", "Datei: %1");
    // Der Name der Datei wird in der Mitte gekürzt, wo er sonst das Datum träfe.
    const QFontMetricsF fm(b.maler().font(), b.maler().device());
    const double frei =
        std::min(kInhaltB - 45, kInhaltB - b.breite(datumZeile) - b.breite(dateiZeile.arg(QString())) - 4);
    const QString gekuerzt = fm.elidedText(datei, Qt::ElideMiddle, b.g(QPointF(frei, 0)).x());
    b.zeile({kRand, kRand + 12.5}, kInhaltB, dateiZeile.arg(gekuerzt));
    b.zeile({kRand, kRand + 12.5}, kInhaltB, datumZeile, Qt::AlignRight);
    b.stift(Farben::Fenstertext, 0.3);
    b.linie({kRand, kRand + 17.5}, {kRand + kInhaltB, kRand + 17.5});
}

// --- Eingaben und Ergebnisse --------------------------------------------------

// Eine Tabellenzeile: Beschriftung, Werte in Spalten, Einheit.
void Tabellenzeile(Blatt& b, double x, double y, double bezBreite, double wertBreite, const QString& bez,
                   const std::vector<QString>& werte, const QString& einheit, bool fett = false)
{
    b.schrift(7.5, fett);
    b.zeile({x, y}, bezBreite, bez);
    double links = x + bezBreite;
    for (const QString& w : werte) {
        b.zeile({links, y}, wertBreite - 1, w, Qt::AlignRight);
        links += wertBreite;
    }
    b.zeile({links + 1, y}, 12, einheit);
    b.schrift(7.5);
}

double FlaecheMalen(Blatt& b, const Flaeche& f, int typ, int spalten, const QString& name, double x, double y,
                    const Datenblattinhalt& d)
{
    const int form = std::clamp(typ, 0, spalten - 1);
    if (!(f.B > 0)) {
        b.zeile({x, y}, kSpalte, SprachText("Datenblatt", "%1: keines (Spannweite 0)").arg(name));
        return kZeile;
    }
    b.schrift(7.5, true);
    b.zeile({x, y}, kSpalte,
            SprachText("Datenblatt", "%1: %2, Spannweite %3 %4")
                .arg(name, Formname(form), LaengeZahl(f.B, "###0.0", d), Laengeneinheit(d)));
    b.schrift(7.5);
    std::array<Station, kSpaltenTF> st{};
    Rasterstationen(f, typ, std::span<Station>(st.data(), static_cast<std::size_t>(spalten)));
    // Auch das Rechteck zeigt Innen und Außen.
    const int gezeigt = std::max(form, 1);
    std::vector<QString> koepfe, s, xs, t;
    for (int i = 0; i <= gezeigt; ++i) {
        const Station& a = st[static_cast<std::size_t>(i)];
        koepfe.push_back(Q(Spaltenkopf(i, gezeigt)));
        s.push_back(LaengeZahl(a.s, "###0.0", d));
        xs.push_back(LaengeZahl(a.x, "###0.0", d));
        t.push_back(LaengeZahl(a.t, "###0.0", d));
    }
    constexpr double bez = 24, wert = 14;
    const QString mm = Laengeneinheit(d);
    Tabellenzeile(b, x, y + kZeile, bez, wert, QString(), koepfe, QString(), true);
    Tabellenzeile(b, x, y + 2 * kZeile, bez, wert, SprachText("Datenblatt", "s-Koordinate"), s, mm);
    Tabellenzeile(b, x, y + 3 * kZeile, bez, wert, SprachText("Datenblatt", "Pfeilung"), xs, mm);
    Tabellenzeile(b, x, y + 4 * kZeile, bez, wert, SprachText("Datenblatt", "Tiefe"), t, mm);
    return 5 * kZeile;
}

void EingabenMalen(Blatt& b, const Datenblattinhalt& d, double y)
{
    const double x = kRand;
    const Modell& m = d.rechnung.modell;
    const char sep = d.dezimalzeichen;
    b.ueberschrift({x, y}, SprachText("Datenblatt", "Eingaben"));
    y += kTitel;
    y += FlaecheMalen(b, m.TF, m.TypTF, kSpaltenTF, SprachText("Datenblatt", "Tragflügel"), x, y, d) + 1.5;
    y += FlaecheMalen(b, m.HLW, m.TypHLW, kSpaltenHLW, SprachText("Datenblatt", "Höhenleitwerk"), x, y, d) + 1.5;
    b.schrift(7.5, true);
    b.zeile({x, y}, kSpalte, SprachText("Datenblatt", "Rumpf und Modell"));
    b.schrift(7.5);
    const QString mm = Laengeneinheit(d);
    const struct {
        QString bez;
        QString wert;
        QString einheit;
    } zeilen[] = {
        {SprachText("Datenblatt", "Rumpflänge"), LaengeZahl(m.lR, "###0.0", d), mm},
        {SprachText("Datenblatt", "Max. Rumpfbreite"), LaengeZahl(m.Dmax, "###0.0", d), mm},
        {SprachText("Datenblatt", "Rumpflänge vor VK TF"), LaengeZahl(m.NA, "###0.0", d), mm},
        {SprachText("Datenblatt", "Abstand VK TF / VK HLW"), LaengeZahl(m.RH, "###0.0", d), mm},
        {SprachText("Datenblatt", "Gewicht"), MasseZahl(m.Gew, "###0.0", d), Masseneinheit(d)},
        {SprachText("Datenblatt", "Stabilitätsmaß (gewünscht)"),
         Zahl(100 * d.rechnung.ergebnis.StabMass, "#0.0", sep), SprachText("Datenblatt", "% tE")},
    };
    for (const auto& z : zeilen) {
        y += kZeile;
        Tabellenzeile(b, x, y, 50, 24, z.bez, {z.wert}, z.einheit);
    }
}

// Die zwei Zeilen des Rasters, die zugleich die MAC angeben.
QString MitMAC(std::string_view bezeichnung, const QString& titel)
{
    if (bezeichnung == "Bez_te") return SprachText("Datenblatt", "%1 = MAC").arg(titel);
    if (bezeichnung == "Bez_xE") return SprachText("Datenblatt", "%1 = VK MAC").arg(titel);
    return titel;
}

void ErgebnisseMalen(Blatt& b, const Datenblattinhalt& d, double y)
{
    const double x = kRand + kInhaltB - kSpalte;
    const char sep = d.dezimalzeichen;
    b.ueberschrift({x, y}, Ergebnistext(kErgebnisTitel));
    y += kTitel;
    constexpr double bez = 42, wert = 13;
    std::vector<QString> koepfe;
    for (const Ergebnisspalte& s : kErgebnisspalten) koepfe.push_back(Ergebnistext(s.text));
    Tabellenzeile(b, x, y, bez, wert, QString(), koepfe, QString(), true);
    const ErgebnisTexte texte = FormatiereErgebnis(d.rechnung.modell, d.rechnung.ergebnis, sep, d.masssystem);
    bool unterDemRaster = false;
    for (const Ergebniszeile& z : Ergebniszeilen()) {
        if (z.unterDemRaster && !unterDemRaster) y += 0.5 * kZeile;
        unterDemRaster = z.unterDemRaster;
        y += kZeile;
        std::vector<QString> werte;
        for (const std::string& w : Tabellenspalten(z, texte)) werte.push_back(Q(w));
        Tabellenzeile(b, x, y, bez, wert, MitMAC(z.bezeichnung, Ergebnistext(z.titel()).trimmed()), werte,
                      BlattEinheit(Einheit(z, d.masssystem).c_str()));
    }
    if (const std::vector<Kennzeile> kenn = Kennzeilen(d); !kenn.empty()) {
        y += 0.5 * kZeile + kZeile;
        b.schrift(7.5, true);
        b.zeile({x, y}, bez, SprachText("Datenblatt", "Kenngrößen"));
        b.schrift(7.5);
        b.zeile({x + bez, y}, kSpalte - bez, SprachText("Datenblatt", "MAC: mittlere aerodynamische Tiefe"),
                Qt::AlignLeft, Farben::Grautext);
        for (const Kennzeile& z : kenn) {
            y += kZeile;
            Tabellenzeile(b, x, y, bez, wert, z.titel, std::vector<QString>(z.werte.begin(), z.werte.end()), z.einheit);
        }
    }
}

void SchwerpunktMalen(Blatt& b, const Datenblattinhalt& d, double y)
{
    const double x = kRand;
    const char sep = d.dezimalzeichen;
    auto wichtig = [&](const QString& bezeichnung, const QString& wertText, double bezBreite = 50) {
        y += kZeile;
        Tabellenzeile(b, x, y, bezBreite, 86 - bezBreite, bezeichnung, {wertText}, QString(), true);
    };
    wichtig(SprachText("Datenblatt", "Gewünschtes Stabilitätsmaß"),
            Zahl(100 * d.rechnung.ergebnis.StabMass, "#0.0", sep) + " %");
    wichtig(SprachText("Datenblatt", "Schwerpunkt dafür"), Mm(d.rechnung.modell.RSP, d));
    if (d.rechnung.xNZweit())
        wichtig(SprachText("Datenblatt", "N2 %1").arg(GitterZusatz(d)), Mm(*d.rechnung.xNZweit(), d), 72);
    for (const auto& [an, text] : {std::pair{d.rechnung.ergebnis.instabil, kWarnungInstabil},
                                   std::pair{d.rechnung.ergebnis.streckungZuKlein, kWarnungStreckung}}) {
        if (!an) continue;
        y += kZeile;
        b.zeile({x, y}, kSpalte, Ergebnistext(text).trimmed(), Qt::AlignLeft, Farben::Dunkelrot);
    }
}

// --- Grundriss ----------------------------------------------------------------

struct Grundriss {
    Flaechenpunkte tf, hlw;
    bool mitLeitwerk = false;
    Rumpflinien rumpf;
    double NA = 0, lR = 0;
    QRectF umfang;  // x längs, y quer, mm des Modells
};

Grundriss GrundrissVon(const Datenblattinhalt& d)
{
    const Modell& m = d.rechnung.modell;
    const GrundrissTexte texte = GrundrissTexteAusModell(m);
    Grundriss g;
    g.tf = TragfluegelPunkte(texte, m.TypTF, {0, 0});
    g.mitLeitwerk = m.HLW.B > 0;
    g.hlw = LeitwerkPunkte(texte, m.TypHLW, {static_cast<double>(m.RH), 0});
    g.rumpf = Rumpf(m, {0, 0});
    g.NA = m.NA;
    g.lR = m.lR;

    double xMin = -g.NA, xMax = g.lR - g.NA, sMax = g.rumpf.halbeBreite;
    auto nimm = [&](QPointF p) {
        xMin = std::min(xMin, p.x());
        xMax = std::max(xMax, p.x());
        sMax = std::max(sMax, std::abs(p.y()));
    };
    for (const QPointF& p : g.tf.umriss()) nimm(p);
    if (g.mitLeitwerk)
        for (const QPointF& p : g.hlw.umriss()) nimm(p);
    for (double x : {d.rechnung.ergebnis.xSVorn, d.rechnung.ergebnis.xSHinten}) nimm({x, 0});
    for (const Marke& mk : Marken(d)) nimm({mk.x, 0});
    if (const auto mac = MAC(d)) {
        nimm({mac->x, mac->s});
        nimm({mac->x + mac->t, mac->s});
    }
    g.umfang = QRectF(QPointF(xMin, -sMax), QPointF(xMax, sMax));
    return g;
}

// Modell (x längs, s quer) auf das Papier: die Nase oben, die Spannweite
// quer, die Mitte so weit links, dass rechts die Kürzel der Linien Platz haben.
class Abbildung {
public:
    Abbildung(const QRectF& umfang, long long n, double oben)
        : xMin_(umfang.left()), n_(static_cast<double>(n)), oben_(oben) {}
    QPointF operator()(QPointF modell) const {
        return {kRand + (kInhaltB - kMarkenspalte) / 2 + modell.y() / n_, oben_ + (modell.x() - xMin_) / n_};
    }
    QPolygonF operator()(std::span<const QPointF> punkte, double spiegel = 1) const {
        QPolygonF p;
        for (const QPointF& q : punkte) p << (*this)(QPointF(q.x(), spiegel * q.y()));
        return p;
    }
    double laenge(double modell) const { return modell / n_; }

private:
    double xMin_, n_, oben_;
};

void Schwerpunktzeichen(Blatt& b, QPointF mitte, double r)
{
    const QRectF kreis = b.g(QRectF(mitte - QPointF(r, r), QSizeF(2 * r, 2 * r)));
    b.stift(Farben::Fenstertext, 0.2);
    b.fuellung(Farben::Weiss);
    b.maler().drawEllipse(kreis);
    b.fuellung(Farben::Fenstertext);
    b.maler().drawPie(kreis, 0, 90 * 16);
    b.maler().drawPie(kreis, 180 * 16, 90 * 16);
    b.fuellung(std::nullopt);
}

double Markenstaerke(Markenart art) { return art == Markenart::Soll ? 0.4 : 0.3; }

void MarkenlinieGrundriss(Blatt& b, const Abbildung& ab, const Marke& m, double halbeSpannweite)
{
    const QPointF a = ab({m.x, -halbeSpannweite}) - QPointF(kUeberstand, 0);
    const QPointF e = ab({m.x, halbeSpannweite}) + QPointF(kUeberstand, 0);
    b.stift(Markenfarbe(m.art), Markenstaerke(m.art), Markenlinie(m.art));
    b.linie(a, e);
}

// Die Kürzel rechts am Ende der Linien; liegen Linien enger, als die
// Kürzel hoch sind, rücken die Kürzel auseinander, und eine Hinweislinie
// führt vom Ende der Linie zu ihrem.
void MarkenkuerzelGrundriss(Blatt& b, const Abbildung& ab, std::vector<Marke> marken, double halbeSpannweite,
                            double oben, double unten)
{
    std::sort(marken.begin(), marken.end(), [](const Marke& a, const Marke& c) { return a.x < c.x; });
    const double ende = ab({0, halbeSpannweite}).x() + kUeberstand;
    std::vector<double> lagen;
    for (const Marke& m : marken) lagen.push_back(ab({m.x, 0}).y());
    const std::vector<double> mitten = Staffeln(lagen, kMarkenzeile * 0.4, 0.3, oben, unten);
    b.schrift(6.5, true);
    for (std::size_t i = 0; i < marken.size(); ++i) {
        const QColor farbe = Markenfarbe(marken[i].art);
        b.stift(farbe, 0.15);
        b.linie({ende, lagen[i]}, {ende + kLeiter - 0.3, mitten[i]});
        b.text(QRectF(ende + kLeiter, mitten[i] - kMarkenzeile / 2, kMarkenspalte, kMarkenzeile),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, marken[i].kurz, farbe);
    }
}

// Die vorderste Lage der Flügelvorderkante zwischen den Spannweiten s0 und s1.
double VorderkanteVorn(const Flaechenpunkte& tf, double s0, double s1)
{
    double vorn = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < tf.P.size(); ++i) {
        const QPointF a = tf.P[i - 1], e = tf.P[i];
        const double von = std::max(s0, std::min(a.y(), e.y())), bis = std::min(s1, std::max(a.y(), e.y()));
        if (von > bis) continue;
        for (double s : {von, bis}) {
            const double t = e.y() == a.y() ? 0 : (s - a.y()) / (e.y() - a.y());
            vorn = std::min(vorn, a.x() + t * (e.x() - a.x()));
        }
    }
    return vorn;
}

// Die MAC auf der rechten Flügelhälfte bei s = sMAC, von ihrer Vorderkante
// bis zur Hinterkante; darüber ihr Name und ihre Lage, über der Vorderkante
// auch eines gepfeilten Flügels, mit einer Hinweislinie zur MAC.
void MACMalen(Blatt& b, const Abbildung& ab, const Flaechenpunkte& tf, const MACLinie& mac,
             const Datenblattinhalt& d)
{
    const QPointF vorn = ab({mac.x, mac.s}), hinten = ab({mac.x + mac.t, mac.s});
    b.stift(MACFarbe(), 0.4);
    b.linie(vorn, hinten);
    b.schrift(6.5, true);
    const QString name = SprachText("Datenblatt", "MAC bei s = %1").arg(Mm(mac.s, d));
    const double halb = (b.breite(name) + 1) / 2 / ab.laenge(1);
    const double kante = VorderkanteVorn(tf, mac.s - halb, mac.s + halb);
    const double unten = std::min(vorn.y(), std::isfinite(kante) ? ab({kante, mac.s}).y() : vorn.y()) - 1;
    if (unten < vorn.y() - 1.1) {
        b.stift(MACFarbe(), 0.15);
        b.linie({vorn.x(), unten}, vorn);
    }
    b.text(QRectF(vorn.x() - 20, unten - kMarkenzeile, 40, kMarkenzeile),
           Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, name, MACFarbe());
}

// Eine Länge aus 1, 2, 5 ... Einheiten des Modells (mm oder Zoll, je
// mmJeEinheit), die auf dem Papier höchstens hoechstens mm lang ist.
double Leistenlaenge(long long n, double hoechstens, double mmJeEinheit)
{
    double beste = 0;
    for (int i = 0; i < kRundeStufen; ++i) {
        const double l = static_cast<double>(Rund(i));
        if (l * mmJeEinheit / static_cast<double>(n) > hoechstens) break;
        beste = l;
    }
    return beste;
}

void MassstabsleisteMalen(Blatt& b, long long n, double y, const Datenblattinhalt& d)
{
    const double mmJeEinheit = DatenDes(d.masssystem).mmJeLaenge;
    const double modell = Leistenlaenge(n, 50, mmJeEinheit);
    b.schrift(7.5);
    const QString hinweis =
        SprachText("Datenblatt", "Maßstab 1:%1 – beim Drucken „Tatsächliche Größe“ (100 %) wählen").arg(n);
    if (!(modell > 0)) {
        b.zeile({kRand, y}, kInhaltB, hinweis);
        return;
    }
    const char sep = d.dezimalzeichen;
    const double lang = modell * mmJeEinheit / static_cast<double>(n);
    constexpr int teile = 5;
    b.stift(Farben::Fenstertext, 0.15);
    for (int i = 0; i < teile; ++i) {
        b.fuellung(i % 2 == 0 ? Farben::Fenstertext : Farben::Weiss);
        b.rechteck(QRectF(kRand + i * lang / teile, y + 1, lang / teile, 1.5));
    }
    b.fuellung(std::nullopt);
    b.zeile({kRand - 5, y + 3}, 10, QStringLiteral("0"), Qt::AlignHCenter);
    b.zeile({kRand + lang - 15, y + 3}, 30, Zahl(modell, "####0", sep) + ' ' + Laengeneinheit(d),
            Qt::AlignHCenter);
    b.zeile({kRand + lang + 10, y + 1.5}, kInhaltB - lang - 10, hinweis);
}

void LegendeMalen(Blatt& b, const Datenblattinhalt& d, double y)
{
    b.schrift(7.5);
    int spalte = 0;
    for (const Legendeneintrag& e : Legende(d)) {
        if (e.breit && spalte == 1) {
            spalte = 0;
            y += kLegendenzeile;
        }
        const double x = kRand + spalte * (kInhaltB / 2);
        if (e.art) {
            b.stift(Markenfarbe(*e.art), 0.4, Markenlinie(*e.art));
            b.linie({x, y + kZeile / 2}, {x + 7, y + kZeile / 2});
        } else if (e.mac) {
            b.stift(MACFarbe(), 0.4);
            b.linie({x, y + kZeile / 2}, {x + 7, y + kZeile / 2});
        } else {
            b.flaeche(QRectF(x, y + 0.6, 7, kZeile - 1.2), Bereichsfarbe());
        }
        double links = x + 9;
        if (!e.kurz.isEmpty()) {
            b.schrift(7.5, true);
            b.zeile({links, y}, 12, e.kurz, Qt::AlignLeft,
                    e.art ? Markenfarbe(*e.art) : e.mac ? MACFarbe() : Farben::Fenstertext);
            links += b.breite(e.kurz + QStringLiteral(" "));
            b.schrift(7.5);
        }
        b.zeile({links, y}, (e.breit ? kInhaltB : kInhaltB / 2) - (links - x) - 1, e.text);
        if (e.breit || spalte == 1) {
            spalte = 0;
            y += kLegendenzeile;
        } else {
            spalte = 1;
        }
    }
}

// Die Zeichnung bekommt höchstens zeichenHoehe; ergibt die Höhe, die der
// Grundriss samt Überschrift, Leiste und Legende brauchte.
double GrundrissMalen(Blatt& b, const Datenblattinhalt& d, double oben, double zeichenHoehe)
{
    const Grundriss g = GrundrissVon(d);
    const long long n = RunderMassstab(g.umfang.size().transposed(),
                                       QSizeF(kInhaltB - kMarkenspalte - 2 * kUeberstand - 1, zeichenHoehe));
    if (n == 0) {
        b.ueberschrift({kRand, oben}, SprachText("Datenblatt", "Grundriss"));
        b.zeile({kRand, oben + kTitel}, kInhaltB,
                SprachText("Datenblatt", "Der Grundriss passt in keinem runden Maßstab auf das Blatt."));
        return kTitel + kZeile;
    }
    b.ueberschrift({kRand, oben}, SprachText("Datenblatt", "Grundriss im Maßstab 1:%1").arg(n));
    const double y0 = oben + kTitel + 1;
    const Abbildung ab(g.umfang, n, y0);
    const double halbeB = d.rechnung.modell.TF.B / 2.0;
    const double hoehe = ab.laenge(g.umfang.width());
    QPainter& p = b.maler();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Der Schwerpunktbereich als Band über die Spannweite, unter allem anderen.
    b.flaeche(QRectF(ab({d.rechnung.ergebnis.xSVorn, -halbeB}), ab({d.rechnung.ergebnis.xSHinten, halbeB})),
              Bereichsfarbe());

    b.stift(Farben::Rot, 0.2, Qt::DashDotDotLine);
    b.linie(ab({-g.NA, 0}), ab({g.lR - g.NA, 0}));

    // Rumpf; die Nase zeigt Länge NA und halbe Breite, wie gebaut.
    b.stift(Farben::Fenstertext, 0.2);
    for (const auto& seite : g.rumpf.seiten) b.zug(ab(seite));
    if (g.rumpf.nase) {
        const QPointF mitte = ab({0, 0});
        const double rx = ab.laenge(g.rumpf.halbeBreite), ry = ab.laenge(std::abs(g.NA));
        const QRectF rahmen = b.g(QRectF(mitte - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry)));
        QPainterPath nase;
        nase.arcMoveTo(rahmen, 0);
        nase.arcTo(rahmen, 0, g.NA > 0 ? 180 : -180);
        p.drawPath(nase);
    }

    for (const Flaechenpunkte* f : {&g.tf, &g.hlw}) {
        if (f == &g.hlw && !g.mitLeitwerk) continue;
        for (double spiegel : {1.0, -1.0}) {
            b.stift(Farben::Fenstertext, 0.3);
            b.zug(ab(f->umriss(), spiegel));
            b.stift(Farben::Grautext, 0.2);
            for (const QLineF& sehne : f->knicksehnen())
                b.linie(ab({sehne.x1(), spiegel * sehne.y1()}), ab({sehne.x2(), spiegel * sehne.y2()}));
        }
    }

    if (const auto mac = MAC(d)) MACMalen(b, ab, g.tf, *mac, d);
    const std::vector<Marke> marken = Marken(d);
    for (auto it = marken.rbegin(); it != marken.rend(); ++it) MarkenlinieGrundriss(b, ab, *it, halbeB);
    Schwerpunktzeichen(b, ab({static_cast<double>(d.rechnung.modell.RSP), 0}), 1.8);
    MarkenkuerzelGrundriss(b, ab, marken, halbeB, y0, y0 + hoehe);
    p.restore();

    double y = y0 + hoehe + 2;
    MassstabsleisteMalen(b, n, y, d);
    y += kMassstabsleiste;
    LegendeMalen(b, d, y);
    return y + Legendenhoehe(d) - oben;
}

// --- Schablone ----------------------------------------------------------------

// Malt einen Teil der Schablone mit der linken oberen Ecke bei (0, 0) der
// aktuellen Lage des Malers: u längs der Sehne, v quer. Nur Streifen,
// Teilung und Linien enden an den Schnittkanten; jede Beschriftung steht
// ganz in dem Teil, in dem sie gezeigt wird.
void SchabloneMalen(Blatt& b, const Datenblattinhalt& d, const Schablonenbereich& ganz, const Schablonenteil& t,
                    int teil, int teile, double hinweisBreite)
{
    const double tI = d.rechnung.modell.TF.tI;
    const char sep = d.dezimalzeichen;
    const double von = t.von, bis = t.bis;
    auto u = [von](double x) { return x - von; };
    const QString titel =
        teile > 1 ? SprachText("Datenblatt", "Schablone der Wurzelrippe 1:1 (Flügeltiefe innen %1), Teil %2 von %3: "
                                             "x = %4 bis %5")
                        .arg(Mm(tI, d), QString::number(teil), QString::number(teile), LaengeZahl(von, "####0", d),
                             Mm(bis, d))
                  : SprachText("Datenblatt", "Schablone der Wurzelrippe 1:1 (Flügeltiefe innen %1)").arg(Mm(tI, d));
    b.ueberschrift({0, 0}, titel);
    const double oben = kTitel + kStreifenOben;
    const double unten = oben + kStreifenHoehe;
    const double fuss = unten + 1;           // dort endet die Marke, die Hinweislinie beginnt
    const double reihe = unten + kMarkeUnten;  // Oberkante der Beschriftungen
    // Wie weit Beschriftungen reichen dürfen: an einer Fuge bis zur Schnittkante.
    const double links = t.vorn ? u(von) : u(von) - kAussenFrei;
    const double rechts = t.hinten ? u(bis) : u(bis) + kAussenFrei;

    QPainter& p = b.maler();
    p.save();
    if (teile > 1) p.setClipRect(b.g(QRectF(QPointF(u(von), 0), QPointF(u(bis), reihe + kMarkenzeile))));

    // Die Rippe hell, der Bereich grün; danach nur noch Linien darüber.
    b.flaeche(QRectF(QPointF(u(0), oben), QPointF(u(tI), unten)), Farben::Hellgelb);
    b.flaeche(QRectF(QPointF(u(d.rechnung.ergebnis.xSVorn), oben), QPointF(u(d.rechnung.ergebnis.xSHinten), unten)),
              Bereichsfarbe());

    // Teilung von der Vorderkante an: in mm je Millimeter, in Zoll je
    // Zehntelzoll; lang jeder zehnte Strich, halb lang jeder fünfte.
    const double einheit = DatenDes(d.masssystem).mmJeLaenge;
    const double strich = einheit > 1 ? einheit / 10 : 1;
    const long long zahlenAbstand = einheit > 1 || tI <= 300 ? 10 : 20;
    std::vector<double> zahlen;
    for (long long k = static_cast<long long>(std::ceil(ganz.von / strich - 1e-9));
         k <= static_cast<long long>(std::floor(ganz.bis / strich + 1e-9)); ++k) {
        const double x = static_cast<double>(k) * strich;
        if (x < von - 1e-9 || x > bis + 1e-9) continue;
        const bool zehn = k % 10 == 0, fuenf = k % 5 == 0;
        b.stift(Farben::Fenstertext, zehn ? 0.2 : 0.1);
        b.linie({u(x), oben}, {u(x), oben + (zehn ? 3.0 : fuenf ? 2.0 : 1.0)});
        if (k % zahlenAbstand == 0) zahlen.push_back(x);
    }
    // Außerhalb der Rippe nur eine gestrichelte Grundlinie.
    b.stift(Farben::Fenstertext, 0.3);
    b.fuellung(std::nullopt);
    b.rechteck(QRectF(QPointF(u(0), oben), QPointF(u(tI), unten)));
    b.stift(Farben::Grautext, 0.2, Qt::DashLine);
    if (ganz.von < 0) b.linie({u(ganz.von), unten}, {u(0), unten});
    if (ganz.bis > tI) b.linie({u(tI), unten}, {u(ganz.bis), unten});

    // Die Marken dieses Teils, auch die in einer Überlappung.
    std::vector<Marke> marken = Marken(d);
    std::erase_if(marken, [&](const Marke& m) {
        return !(m.x >= ganz.von && m.x <= ganz.bis && m.x >= von - 1e-9 && m.x <= bis + 1e-9);
    });
    std::sort(marken.begin(), marken.end(), [](const Marke& a, const Marke& c) { return a.x < c.x; });
    for (const Marke& m : marken) {
        b.stift(Markenfarbe(m.art), Markenstaerke(m.art), Markenlinie(m.art));
        b.linie({u(m.x), oben}, {u(m.x), fuss});
    }
    // Die Klebemarken mitten in der Überlappung, und die Schnittkanten.
    for (const std::optional<Fuge>& f : {t.vorn, t.hinten})
        if (f) {
            b.stift(Farben::Fenstertext, 0.2, Qt::DashDotLine);
            b.linie({u(f->x), oben}, {u(f->x), unten});
        }
    b.stift(Farben::Grautext, 0.2, Qt::DashLine);
    if (t.vorn) b.linie({u(von), kTitel}, {u(von), reihe + kMarkenzeile});
    if (t.hinten) b.linie({u(bis), kTitel}, {u(bis), reihe + kMarkenzeile});
    p.restore();

    // Die Zahlen der Teilung, die ganz in diesen Teil passen.
    b.schrift(6);
    for (double x : zahlen) {
        const QString z = Zahl(LaengeZeigen(x, d.masssystem), "####0", sep);
        const double halb = b.breite(z) / 2 + 0.3;
        if (u(x) - halb < links || u(x) + halb > rechts) continue;
        b.text(QRectF(u(x) - 6, kTitel, 12, kStreifenOben - 0.5), Qt::AlignHCenter | Qt::AlignBottom, z);
    }
    b.schrift(7, true);
    for (const std::optional<Fuge>& f : {t.vorn, t.hinten})
        if (f) {
            // Der Strich der Marke liegt auf der Linie der Fuge.
            const double vor = b.breite(f->marke.left(1)) + b.breite(QStringLiteral("|")) / 2;
            b.text(QRectF(u(f->x) - vor, oben + kStreifenHoehe / 2, 2 * b.breite(f->marke), kStreifenHoehe / 2),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, f->marke);
        }

    // Die Beschriftungen in einer Reihe, auseinandergerückt, wo sie sich
    // sonst überdecken.
    b.schrift(6.5, true);
    std::vector<QString> texte;
    double breiteste = 0;
    std::vector<double> lagen;
    for (const Marke& m : marken) {
        texte.push_back(m.kurz + QStringLiteral(" ") + LaengeZahl(m.x, "####0", d));
        breiteste = std::max(breiteste, b.breite(texte.back()) + 1);
        lagen.push_back(u(m.x));
    }
    const std::vector<double> mitten = Staffeln(lagen, breiteste / 2, 0.5, links, rechts);
    for (std::size_t i = 0; i < marken.size(); ++i) {
        const QColor farbe = Markenfarbe(marken[i].art);
        b.stift(farbe, 0.15);
        b.linie({lagen[i], fuss}, {mitten[i], reihe});
        b.text(QRectF(mitten[i] - breiteste / 2, reihe, breiteste, kMarkenzeile), Qt::AlignCenter, texte[i], farbe);
    }

    b.schrift(6.5);
    b.maler().setPen(Farben::Grautext);
    // Die Kürzel der Marken, jedes mit seiner Bedeutung.
    QStringList kuerzel = {SprachText("Datenblatt", "SP gewünschter Schwerpunkt"),
                           d.rechnung.xNZweit() ? SprachText("Datenblatt", "N Neutralpunkt (Ersatzflügel)")
                                                : SprachText("Datenblatt", "N Neutralpunkt")};
    if (d.rechnung.xNZweit()) kuerzel << SprachText("Datenblatt", "N2 Neutralpunkt des Wirbelgitters");
    if (Waage(d)) kuerzel << SprachText("Datenblatt", "W gewogener Schwerpunkt");
    QString hinweis = SprachText("Datenblatt", "Die 0 bündig an die Vorderkante der Wurzelrippe legen. %1; grün der "
                                               "Schwerpunktbereich.")
                          .arg(kuerzel.join(QStringLiteral(", ")));
    if (teile > 1)
        hinweis += ' ' + SprachText("Datenblatt", "Die Teile an den gestrichelten Schnittkanten ausschneiden und %1 "
                                                  "überlappend so aufkleben, dass die Klebemarken (A|A …) "
                                                  "übereinanderliegen.")
                             .arg(Mm(kUeberlappung, d));
    // Ein Teil vor einer Fuge hält auch den Hinweis vor seiner Schnittkante;
    // auf eigenen Blättern hat er eine Zeile mehr.
    b.maler().drawText(b.g(QRectF(0, reihe + kMarkenzeile, t.hinten ? u(bis) : std::max(u(bis), hinweisBreite),
                                  (kHinweiszeilen + (teile > 1 ? 1 : 0)) * kHinweiszeile)),
                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, hinweis);
}

// --- Wägung -------------------------------------------------------------------

double WaageMalen(Blatt& b, const Datenblattinhalt& d, double y)
{
    const Waageergebnis& w = *Waage(d);
    const char sep = d.dezimalzeichen;
    b.ueberschrift({kRand, y}, SprachText("Datenblatt", "Wägung"));
    y += kTitel;
    QStringList auflagen;
    if (d.rechnung.waageEingabe)
        for (std::size_t i = 0; i < d.rechnung.waageEingabe->auflagen.size(); ++i) {
            const Auflage& a = d.rechnung.waageEingabe->auflagen[i];
            auflagen << SprachText("Datenblatt", "Auflage %1 bei x = %2: %3 %4")
                            .arg(QString::number(i + 1), Mm(a.x, d), MasseZahl(a.masse, "####0", d),
                                 Masseneinheit(d));
        }
    b.zeile({kRand, y}, kInhaltB, auflagen.join(QStringLiteral(" · ")));
    y += kZeile;
    QString gewogen = SprachText("Datenblatt", "Gesamtmasse %1 %2 · gewogener Schwerpunkt %3 · Stabilitätsmaß %4 % "
                                               "(gewünscht %5 % bei %6)")
                          .arg(MasseZahl(w.masse, "####0", d), Masseneinheit(d), Mm(w.xS, d),
                               Zahl(w.StabGewogen, "#0.0", sep), Zahl(w.StabSoll, "#0.0", sep), Mm(w.xSoll, d));
    if (w.StabGewogenZweit)
        gewogen += SprachText("Datenblatt", " · zum Wirbelgitter %1 %").arg(Zahl(*w.StabGewogenZweit, "#0.0", sep));
    b.zeile({kRand, y}, kInhaltB, gewogen);
    y += kZeile + 1;
    b.schrift(9, true);
    b.absatz({kRand, y}, kInhaltB, Q(Waagesatz(w, sep, d.masssystem)));
    b.schrift(7.5);
    return Waagehoehe(d);
}

// --- Blätter ------------------------------------------------------------------

// Wo die Schablone steht, wenn nicht auf dem ersten Blatt.
QString Schablonenhinweis(const Datenblattinhalt& d, const Aufteilung& a)
{
    if (!(d.rechnung.modell.TF.tI > 0))
        return SprachText("Datenblatt", "Keine Schablone: die Flügeltiefe innen ist nicht größer als 0.");
    if (a.teile.empty())
        return SprachText("Datenblatt", "Keine Schablone der Wurzelrippe: sie wäre länger als %1 Blätter.")
            .arg(kSchablonenblaetterHoechstens);
    if (a.teile.size() == 1)
        return SprachText("Datenblatt", "Die Schablone der Wurzelrippe 1:1 steht auf Blatt 2.");
    return SprachText("Datenblatt", "Die Schablone der Wurzelrippe 1:1 steht auf den Blättern 2 bis %1.")
        .arg(a.seiten);
}

void ErstesBlattMalen(Blatt& b, const Datenblattinhalt& d, const Aufteilung& a)
{
    KopfMalen(b, d, 1, a.seiten);
    EingabenMalen(b, d, kRand + kKopf);
    SchwerpunktMalen(b, d, kRand + kKopf + EingabenHoehe(d));
    ErgebnisseMalen(b, d, kRand + kKopf);
    b.schrift(7.5);
    b.zeile({kRand, kRand + kKopf + SpaltenHoehe(d) - kZeile}, kInhaltB,
            SprachText("Datenblatt", "Lagen in %1 hinter der Vorderkante der Flügelwurzel, die des HLW hinter der "
                                     "seiner Wurzel; s ab der Rumpfmitte")
                .arg(d.masssystem == Masssystem::InOz ? SprachText("Datenblatt", "Zoll") : Laengeneinheit(d)),
            Qt::AlignLeft, Farben::Grautext);

    double y = GrundrissOben(a);
    const double zeichnung = kUnten - y - NebenDerZeichnung(d, a.schabloneAufBlatt1);
    // Steht die Schablone auf einem eigenen Blatt, nimmt der Grundriss ihren
    // Platz und wächst um eine Stufe des Maßstabs, wo er dann passt.
    y += GrundrissMalen(b, d, y, zeichnung) + kAbstand;

    if (a.schabloneAufBlatt1) {
        const Schablonenbereich s = Schablone(d);
        QPainter& p = b.maler();
        p.save();
        // Mittig, damit Beschriftungen vor der Vorderkante Platz haben.
        p.translate(b.g(QPointF(kRand + (kInhaltB - s.laenge()) / 2, y)));
        SchabloneMalen(b, d, s, a.teile.front(), 1, 1, (kInhaltB + s.laenge()) / 2);
        p.restore();
        y += kSchabloneHoehe + kAbstand;
    } else {
        b.schrift(8.5, true);
        b.zeile({kRand, y}, kInhaltB, Schablonenhinweis(d, a));
        b.schrift(7.5);
        y += kZeile + kAbstand;
    }
    if (Waage(d)) WaageMalen(b, d, y);
}

void SchablonenblattMalen(Blatt& b, const Datenblattinhalt& d, const Aufteilung& a, int teil)
{
    KopfMalen(b, d, teil + 1, a.seiten);
    const Schablonenbereich s = Schablone(d);
    const Schablonenteil& t = a.teile[static_cast<std::size_t>(teil - 1)];
    QPainter& p = b.maler();
    p.save();
    double hinweisBreite = kSchabloneQuer;
    if (s.laenge() <= kInhaltB) {
        p.translate(b.g(QPointF(kRand + (kInhaltB - (t.bis - t.von)) / 2, kRand + kFolgekopf)));
        hinweisBreite = (kInhaltB + t.bis - t.von) / 2;
    } else {
        // Quer: die Sehne läuft von oben nach unten, die Zahlen stehen rechts.
        p.translate(b.g(QPointF(kRand + kSchabloneHoehe + 20, kRand + kFolgekopf + 4)));
        p.rotate(90);
    }
    SchabloneMalen(b, d, s, t, teil, static_cast<int>(a.teile.size()), hinweisBreite);
    p.restore();
}

}  // namespace

long long RunderMassstab(QSizeF modell, QSizeF papier)
{
    if (!(modell.width() >= 0 && modell.height() >= 0 && papier.width() > 0 && papier.height() > 0) ||
        !std::isfinite(modell.width()) || !std::isfinite(modell.height()))
        return 0;
    auto passt = [&](long long n) {
        const double k = static_cast<double>(n);
        return modell.width() / k <= papier.width() && modell.height() / k <= papier.height();
    };
    for (int i = 0; i < kRundeStufen; ++i) {
        if (passt(Rund(i))) return Rund(i);
        if (const long long z = Zwischenstufe(i); z > 0 && passt(z)) return z;
    }
    return 0;
}

int DatenblattSeiten(const Datenblattinhalt& inhalt) { return Aufteilen(inhalt).seiten; }

bool DatenblattMalen(QPainter& maler, QPagedPaintDevice& geraet, const Datenblattinhalt& inhalt)
{
    const Aufteilung a = Aufteilen(inhalt);
    Blatt b(maler, geraet.logicalDpiX() / 25.4);
    ErstesBlattMalen(b, inhalt, a);
    for (int teil = 1; teil <= static_cast<int>(a.teile.size()) && !a.schabloneAufBlatt1; ++teil) {
        if (!geraet.newPage()) return false;
        SchablonenblattMalen(b, inhalt, a, teil);
    }
    return true;
}

DateiErgebnis DatenblattSchreiben(const QString& pfad, const Datenblattinhalt& inhalt)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(1200);
        pdf.setTitle(SprachText("Datenblatt", "Datenblatt – %1").arg(inhalt.modellname));
        pdf.setCreator(SprachText("Datenblatt", "Schwerpunktsermittlung von Flugmodellen %1")
                           .arg(QStringLiteral(SCHWERPUNKT_VERSION)));
        QPainter maler;
        if (!maler.begin(&pdf))
            return DateiErgebnis::Fehlschlag(
                SprachText("Datenblatt", "Das Datenblatt ließ sich nicht anlegen.").toStdString());
        const bool gemalt = DatenblattMalen(maler, pdf, inhalt);
        if (!maler.end() || !gemalt)
            return DateiErgebnis::Fehlschlag(
                SprachText("Datenblatt", "Das Datenblatt ließ sich nicht fertigstellen.").toStdString());
    }
    puffer.close();
    return SicherSchreiben(pfad, QByteArrayView(bytes), Dateiart::Datenblattdatei);
}
