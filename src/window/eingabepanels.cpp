// Kopf (Modellname, Gewicht), die drei Eingaberahmen und die Schaltflächen
// auf der linken Seite; die Masken der Flügel- und Leitwerksraster
// (TFMaske, HLWMaske) und das Füllen aus dem Modell (MaskenFuellen).
#include <algorithm>
#include <span>

#include "calc/modellschritte.h"
#include "calc/stationen.h"
#include "calc/zahlen.h"
#include "window/hauptform.h"

using namespace werkzeug;

namespace {


// Rasterspalten: 720 Einheiten Abstand ab links 1440.
constexpr double kSpalteLinks = 1440;
constexpr double kSpaltenAbstand = 720;
constexpr double kZeilenbezLinks = 120;
constexpr double kFeldBreite = 732;
constexpr double kFeldHoehe = 312;
constexpr double kKopfHoehe = 252;
constexpr double kZeilenbezBreite = 1332;

double SpalteLinks(int i)
{
    return kSpalteLinks + i * kSpaltenAbstand;
}

// Zahlen in Eingabefeldern: "###0.0" mit Punkt, damit sie zurückgelesen
// werden können.
QString Z(double wert)
{
    return QString::fromStdString(Formatiere(wert, "###0.0"));
}

QString Feldname(const char* stamm, int i)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(stamm)).arg(i);
}

Beschriftung& RasterBeschriftung(Malgrund& traeger, const QString& name, const QString& text,
                                 double links, double oben, double breite, double hoehe)
{
    Beschriftung& b = NeueBeschriftung(traeger, name, text, links, oben, breite, hoehe);
    b.setHintergrund(Farben::Gelb);
    b.setTextfarbe(Farben::Fenstertext);
    b.setRand(true);
    b.setAusrichtung(Beschriftung::Ausrichtung::Mitte);
    return b;
}

TextBox* RasterFeld(QWidget* eltern, const QString& name, double links, double oben,
                    const QColor& farbe, bool sichtbar)
{
    TextBox* t = NeueTextBox(eltern, name, QStringLiteral("0"), links, oben, kFeldBreite, kFeldHoehe);
    t->setHintergrund(farbe);
    t->setVisible(sichtbar);
    return t;
}

OptionButton* Formwahl(QWidget* eltern, const QString& name, const QString& text, double oben,
                       double breite)
{
    auto* o = new OptionButton(text, eltern);
    o->setObjectName(name);
    o->setFarben(Farben::Hellgelb, Farben::Fenstertext);
    // Schaltflächen füllen ihren Grund mit der Rolle Button, nicht Window.
    QPalette p = o->palette();
    p.setColor(QPalette::Button, Farben::Hellgelb);
    o->setPalette(p);
    Platziere(o, 2820, oben, breite, 252);
    return o;
}

// Farbe nur setzen, wenn sie sich ändert: eine neue Palette malt das Feld
// neu und geht an alle Kinder.
void Farbe(TextBox* feld, const QColor& farbe)
{
    if (feld->hintergrund() != farbe)
        feld->setHintergrund(farbe);
}

std::int16_t Begrenzt(std::int16_t typ, std::int16_t hoechster)
{
    return std::clamp<std::int16_t>(typ, 0, hoechster);
}

Rahmen* NeuerRahmen(QWidget* eltern, const char* name, const QString& titel, double links,
                    double oben, double breite, double hoehe)
{
    auto* r = new Rahmen(titel, eltern);
    r->setObjectName(QString::fromLatin1(name));
    r->setHintergrund(Farben::Rahmengruen);
    r->setTitelfarbe(Farben::Fenstertext);
    Platziere(r, links, oben, breite, hoehe);
    r->hide();
    return r;
}

}  // namespace

void HauptForm::kopfBauen()
{
    textModell_ = NeueTextBox(grund_, QStringLiteral("Text_Modell"), QStringLiteral("MÜ 28"), 360,
                              180, 1512, 312, false);
    textModell_->setFrame(false);
    textModell_->setHintergrund(Farben::Namensfeld);
    textModell_->setTextfarbe(Farben::Blau);
    textModell_->setFont(Schrift(QStringLiteral("MS Sans Serif"), 12, true));
    textModell_->hide();

    textGew_ = NeueTextBox(grund_, QStringLiteral("Text_Gew"), QStringLiteral("0"), 3780, 180, 792, 312);
    textGew_->hide();

    chkGrafik_ = new CheckBox(QStringLiteral("Grafikdarstellung"), grund_);
    chkGrafik_->setObjectName(QStringLiteral("ChkGrafik"));
    Platziere(chkGrafik_, 8520, 180, 1812, 312);
    chkGrafik_->setFarben(Farben::Gelb, Farben::Fenstertext);
    chkGrafik_->beiKlick([this] { ChkGrafik_Click(); });
    chkGrafik_->hide();

    befBerechnung_ = new Knopf(QStringLiteral("Weiter mit Berechnung"), grund_);
    befBerechnung_->setObjectName(QStringLiteral("Bef_Berechnung"));
    Platziere(befBerechnung_, 240, 7320, 2232, 312);
    befBerechnung_->setHintergrund(Farben::Fensterhintergrund);
    befBerechnung_->beiKlick([this] { Bef_Berechnung_Click(); });
    befBerechnung_->hide();
}

void HauptForm::eingabeRahmenBauen()
{
    fraTF_ = NeuerRahmen(grund_, "fra_TF", QStringLiteral("Tragflügel (Werte in mm)"), 240, 660,
                         4452, 2352);
    tfInhaltBauen();
    fraHLW_ = NeuerRahmen(grund_, "fra_HLW", QStringLiteral("Höhenleitwerk (Werte in mm)"), 240,
                          3060, 4452, 2112);
    hlwInhaltBauen();
}

void HauptForm::tfInhaltBauen()
{
    Rahmen& r = *fraTF_;
    bezB_ = &RasterBeschriftung(r, QStringLiteral("Bez_B"), QStringLiteral("Spannweite"), 120, 420,
                                kZeilenbezBreite, kFeldHoehe);
    textB_ = RasterFeld(&r, QStringLiteral("Text_B"), 1440, 420, Farben::Weiss, true);

    const QString formen[] = {QStringLiteral("Rechteck"), QStringLiteral("Einfachtrapez"),
                              QStringLiteral("Doppeltrapez"), QStringLiteral("Dreifachtrapez")};
    for (int i = 0; i < 4; ++i)
        trap_[i] = Formwahl(&r, Feldname("Trap", i), formen[i], 60 + 240 * i, 1600);
    trap_[0]->setChecked(true);

    for (int i = 0; i < 4; ++i) {
        bezS_[i] = &RasterBeschriftung(r, Feldname("Bez_s", i),
                                       i == 0 ? QStringLiteral("Innen") : QStringLiteral("Außen"),
                                       SpalteLinks(i), 1080, kFeldBreite, kKopfHoehe);
        bezS_[i]->setVisible(i < 2);
    }
    bezS_[4] = &RasterBeschriftung(r, Feldname("Bez_s", 4), QStringLiteral("s-Koordinate"),
                                   kZeilenbezLinks, 1320, kZeilenbezBreite, kFeldHoehe);
    bezX_ = &RasterBeschriftung(r, QStringLiteral("Bez_x"), QStringLiteral("Pfeilung"),
                                kZeilenbezLinks, 1620, kZeilenbezBreite, kFeldHoehe);
    bezT_ = &RasterBeschriftung(r, QStringLiteral("Bez_t"), QStringLiteral("Flügeltiefe"),
                                kZeilenbezLinks, 1920, kZeilenbezBreite, kFeldHoehe);

    // Anlegen zeilenweise: so liegt auch die Tab-Folge schon nahe an der Lesefolge.
    for (int i = 0; i < 4; ++i)
        textS_[i] = RasterFeld(&r, Feldname("Text_s", i), SpalteLinks(i), 1320, Farben::Grau, i < 2);
    const QColor xFarben[] = {Farben::Grau, Farben::Weiss, Farben::Fensterhintergrund, Farben::Weiss};
    for (int i = 0; i < 4; ++i)
        textX_[i] = RasterFeld(&r, Feldname("Text_x", i), SpalteLinks(i), 1620, xFarben[i], i < 2);
    const QColor tFarben[] = {Farben::Weiss, Farben::Weiss, Farben::Fensterhintergrund, Farben::Weiss};
    for (int i = 0; i < 4; ++i)
        textT_[i] = RasterFeld(&r, Feldname("Text_t", i), SpalteLinks(i), 1920, tFarben[i], i < 2);
    textS_[0]->setZeiger(Zeiger::KeinAblegen);
    textX_[0]->setZeiger(Zeiger::KeinAblegen);

    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        trap_[i]->beiKlick([this, index] { Trap_Click(index); });
    }
}

void HauptForm::hlwInhaltBauen()
{
    Rahmen& r = *fraHLW_;
    r.setTitelfarbe(Farben::Schwarz);
    bezBH_ = &RasterBeschriftung(r, QStringLiteral("Bez_BH"), QStringLiteral("Spannweite"), 120, 360,
                                 kZeilenbezBreite, kFeldHoehe);
    textBH_ = RasterFeld(&r, QStringLiteral("Text_BH"), 1440, 360, Farben::Weiss, true);

    const QString formen[] = {QStringLiteral("Rechteck"), QStringLiteral("Einfachtrapez"),
                              QStringLiteral("Doppeltrapez")};
    for (int i = 0; i < 3; ++i)
        hTrap_[i] = Formwahl(&r, Feldname("HTrap", i), formen[i], 60 + 240 * i, 1512);
    hTrap_[0]->setChecked(true);

    for (int i = 0; i < 3; ++i) {
        bezSH_[i] = &RasterBeschriftung(r, Feldname("Bez_sH", i),
                                        i == 0 ? QStringLiteral("Innen") : QStringLiteral("Außen"),
                                        SpalteLinks(i), 840, kFeldBreite, kKopfHoehe);
        bezSH_[i]->setVisible(i < 2);
    }
    bezSH_[3] = &RasterBeschriftung(r, Feldname("Bez_sH", 3), QStringLiteral("s-Koordinate"),
                                    kZeilenbezLinks, 1080, kZeilenbezBreite, kFeldHoehe);
    bezXH_ = &RasterBeschriftung(r, QStringLiteral("Bez_xH"), QStringLiteral("Pfeilung"),
                                 kZeilenbezLinks, 1380, kZeilenbezBreite, kFeldHoehe);
    bezTH_ = &RasterBeschriftung(r, QStringLiteral("Bez_tH"), QStringLiteral("HLW-Tiefe"),
                                 kZeilenbezLinks, 1680, kZeilenbezBreite, kFeldHoehe);

    for (int i = 0; i < 3; ++i)
        textSH_[i] = RasterFeld(&r, Feldname("Text_sH", i), SpalteLinks(i), 1080, Farben::Grau, i < 2);
    const QColor xFarben[] = {Farben::Grau, Farben::Weiss, Farben::Fensterhintergrund};
    for (int i = 0; i < 3; ++i)
        textXH_[i] = RasterFeld(&r, Feldname("Text_xH", i), SpalteLinks(i), 1380, xFarben[i], i < 2);
    const QColor tFarben[] = {Farben::Weiss, Farben::Weiss, Farben::Fensterhintergrund};
    for (int i = 0; i < 3; ++i)
        textTH_[i] = RasterFeld(&r, Feldname("Text_tH", i), SpalteLinks(i), 1680, tFarben[i], i < 2);
    textSH_[0]->setZeiger(Zeiger::KeinAblegen);
    textSH_[2]->setZeiger(Zeiger::KeinAblegen);
    textXH_[0]->setZeiger(Zeiger::KeinAblegen);

    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        hTrap_[i]->beiKlick([this, index] { HTrap_Click(index); });
    }
}

// --- Masken ----------------------------------------------------------------------

// Ein Eingaberaster (Flügel oder Leitwerk): Spalte 0 ist die Wurzel, die
// letzte sichtbare Spalte die Spitze, dazwischen die Knicke. Beide Raster
// laufen dieselben Schritte; was sie unterscheidet, steht hier.
struct HauptForm::Raster {
    std::span<OptionButton* const> formen;  // eine je Form
    std::span<Beschriftung* const> kopf;    // Spaltenköpfe, eine je Spalte
    std::span<TextBox* const> s, x, t;      // eine je Spalte
    TextBox* b;
    Beschriftung* zeileS;
    Beschriftung* zeileX;
    Beschriftung* zeileT;
    double obenT;          // Tiefenzeile mit Knickzeilen
    double obenTRechteck;  // Tiefenzeile beim Rechteck: eine Zeile unter der Spannweite
    std::int16_t Modell::*typ;
    Flaeche Modell::*flaeche;
    void (*modellSchritt)(Modell&, std::int16_t);
    // Das Leitwerk lässt beim Doppeltrapez den Kopf der Spitze beim Entwurfstext.
    bool spitzeBeschriften;

    int spalten() const { return static_cast<int>(s.size()); }

    void spalte(int i, bool sichtbar) const
    {
        kopf[i]->setVisible(sichtbar);
        s[i]->setVisible(sichtbar);
        x[i]->setVisible(sichtbar);
        t[i]->setVisible(sichtbar);
    }
    // Die Spalten ab "von" bis zur letzten verbergen.
    void verbergenAb(int von) const
    {
        for (int i = von; i < spalten(); ++i)
            spalte(i, false);
    }
    void werte(int i, const Station& st) const
    {
        s[i]->setText(Z(st.s));
        x[i]->setText(Z(st.x));
        t[i]->setText(Z(st.t));
    }
    // Die Stationen des Modells in den Spalten 1 bis bis.
    void werte(const Flaeche& f, std::int16_t typ, int bis) const
    {
        std::array<Station, kSpaltenTF> st;
        const auto stationen = std::span(st).first(s.size());
        Rasterstationen(f, typ, stationen);
        for (int i = 1; i <= bis; ++i)
            werte(i, stationen[static_cast<std::size_t>(i)]);
    }

    // Knickspalte des Doppeltrapezes: Farben und Köpfe.
    void doppeltrapez() const
    {
        Farbe(s[1], Farben::Fensterhintergrund);
        Farbe(s[2], Farben::Grau);
        kopf[1]->setText(QStringLiteral("Knick"));
        if (spitzeBeschriften)
            kopf[2]->setText(QStringLiteral("Außen"));
    }
    // Köpfe des Dreifachtrapezes.
    void dreifachtrapez() const
    {
        kopf[1]->setText(QStringLiteral("Knick 1"));
        kopf[2]->setText(QStringLiteral("Knick 2"));
        kopf[3]->setText(QStringLiteral("Außen"));
    }

    void maskeSetzen(Modell& m, std::int16_t typ) const;
    void fuellen(const Flaeche& f) const;
};

// Die Maske einer Form: Modell anpassen, Spalten zeigen, beschriften, färben
// und füllen. Die Sperren passt der Aufrufer danach an.
void HauptForm::Raster::maskeSetzen(Modell& m, std::int16_t typ) const
{
    const Raster& r = *this;
    const int n = r.spalten();
    typ = Begrenzt(typ, static_cast<std::int16_t>(n - 1));
    const Flaeche& f = m.*r.flaeche;

    // 1. Die gewählte Form.
    m.*r.typ = typ;
    (m.*r.flaeche).Typ = typ;

    // 2. Spannweite und Wurzel.
    r.b->setText(Z(f.B));
    r.t[0]->setText(Z(f.tI));
    r.s[0]->setText(QStringLiteral("0.0"));
    r.x[0]->setText(QStringLiteral("0.0"));

    // 3. und 4. Die Tiefenzeile an ihren Platz, Wurzelspalte und Zeilen zeigen.
    Verschiebe(r.t[0], kSpalteLinks, r.obenT);
    r.zeileT->setzeLage(kZeilenbezLinks, r.obenT);
    r.s[0]->show();
    r.x[0]->show();
    r.kopf[0]->show();
    r.zeileS->show();
    r.zeileX->show();

    // Knicklage 0 auf die Spitze, beim Rechteck xI := 0; erst danach die
    // äußeren Spalten: Knicke, Spitze und ihre Kopien.
    r.modellSchritt(m, typ);
    r.werte(f, typ, n - 1);

    // 7. Nach Form.
    switch (typ) {
    case 0:
        for (int i = 1; i < n; ++i)
            r.spalte(i, false);
        r.s[0]->hide();
        r.x[0]->hide();
        r.kopf[0]->hide();
        r.zeileS->hide();
        r.zeileX->hide();
        Verschiebe(r.t[0], kSpalteLinks, r.obenTRechteck);
        r.zeileT->setzeLage(kZeilenbezLinks, r.obenTRechteck);
        break;
    case 1:
        r.spalte(1, true);
        r.verbergenAb(2);
        Farbe(r.s[1], Farben::Grau);
        r.kopf[1]->setText(QStringLiteral("Außen"));
        break;
    case 2:
        r.spalte(1, true);
        r.spalte(2, true);
        r.verbergenAb(3);
        r.doppeltrapez();
        break;
    default:  // 3, nur der Flügel
        for (int i = 1; i <= 3; ++i) {
            r.spalte(i, true);
            Farbe(r.s[i - 1], Farben::Fensterhintergrund);
        }
        Farbe(r.s[0], Farben::Grau);
        Farbe(r.s[3], Farben::Grau);
        r.dreifachtrapez();
        break;
    }

    // 8. Mauszeiger der s-Felder: die Knicke normal, die Spitze "kein Ablegen".
    const std::int16_t gewaehlt = m.*r.typ;
    for (int i = 1; i <= gewaehlt - 1; ++i)
        r.s[i]->setZeiger(Zeiger::Standard);
    r.s[gewaehlt]->setZeiger(Zeiger::KeinAblegen);
}

// Ein Raster aus dem Modell füllen, nach der angeklickten Form; das Rechteck
// braucht nur Spannweite und Wurzel.
void HauptForm::Raster::fuellen(const Flaeche& f) const
{
    const Raster& r = *this;
    const int n = r.spalten();
    r.b->setText(Z(f.B));
    r.t[0]->setText(Z(f.tI));
    r.s[0]->setText(QStringLiteral("0"));
    r.x[0]->setText(QStringLiteral("0"));

    std::int16_t typ = 0;
    for (int i = 1; i < n; ++i)
        if (r.formen[i]->isChecked())
            typ = static_cast<std::int16_t>(i);
    switch (typ) {
    case 0:
        return;
    case 1:
        r.verbergenAb(2);
        Farbe(r.s[1], Farben::Grau);
        r.kopf[1]->setText(QStringLiteral("Außen"));
        break;
    case 2:
        r.spalte(2, true);
        r.verbergenAb(3);
        r.doppeltrapez();
        break;
    default:
        for (int i = 2; i <= 3; ++i) {
            r.spalte(i, true);
            Farbe(r.s[i - 1], Farben::Fensterhintergrund);
        }
        Farbe(r.s[3], Farben::Grau);
        r.dreifachtrapez();
        break;
    }
    // Nur die gezeigten Spalten; die verborgenen behalten die Kopien der Maske.
    r.werte(f, typ, typ);
}

// Erst nach arbeitsflaecheBauen: vorher sind die Zeiger leer.
HauptForm::Raster HauptForm::tfRaster() const
{
    return Raster{trap_, std::span(bezS_).first<4>(), textS_, textX_, textT_, textB_,
                  bezS_[4], bezX_, bezT_, 1920, 720, &Modell::TypTF, &Modell::TF,
                  &TFMaskeModell, true};
}

HauptForm::Raster HauptForm::hlwRaster() const
{
    return Raster{hTrap_, std::span(bezSH_).first<3>(), textSH_, textXH_, textTH_, textBH_,
                  bezSH_[3], bezXH_, bezTH_, 1680, 660, &Modell::TypHLW, &Modell::HLW,
                  &HLWMaskeModell, false};
}

void HauptForm::TFMaske(std::int16_t typ)
{
    arbeitsflaecheBauen();
    tfRaster().maskeSetzen(modell_, typ);
    sperrenAnpassen();
}

void HauptForm::HLWMaske(std::int16_t typ)
{
    arbeitsflaecheBauen();
    hlwRaster().maskeSetzen(modell_, typ);
    sperrenAnpassen();
}

void HauptForm::Trap_Click(std::int16_t index)
{
    TFMaske(index);
    GrafikZeichnen(static_cast<std::int16_t>(modell_.Ansicht));
}

void HauptForm::HTrap_Click(std::int16_t index)
{
    HLWMaske(index);
    GrafikZeichnen(static_cast<std::int16_t>(modell_.Ansicht));
}

void HauptForm::MaskenFuellen()
{
    arbeitsflaecheBauen();
    const Modell& m = modell_;

    // 1. Rumpf, Stabilitätsmaß, Gewicht.
    textLR_->setText(Z(m.lR));
    textDmax_->setText(Z(m.Dmax));
    textNA_->setText(Z(m.NA));
    textRH_->setText(Z(m.RH));
    textStabopt_->setText(Z(m.Stabopt));
    textGew_->setText(QString::fromStdString(Formatiere(m.Gew, "#0.00")));

    // 2. bis 5. Flügel, 6. bis 8. Leitwerk.
    tfRaster().fuellen(m.TF);
    hlwRaster().fuellen(m.HLW);
}

GrundrissTexte HauptForm::grundrissTexte()
{
    arbeitsflaecheBauen();
    GrundrissTexte g;
    for (int i = 0; i < 4; ++i) {
        g.s[i] = textS_[i]->text();
        g.x[i] = textX_[i]->text();
        g.t[i] = textT_[i]->text();
    }
    for (int i = 0; i < 3; ++i) {
        g.sH[i] = textSH_[i]->text();
        g.xH[i] = textXH_[i]->text();
        g.tH[i] = textTH_[i]->text();
    }
    return g;
}

// --- Zugriffe --------------------------------------------------------------------

namespace {

template <class T, std::size_t N>
T* Glied(const std::array<T*, N>& feld, int i)
{
    return i >= 0 && i < static_cast<int>(N) ? feld[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

#define ZUGRIFF(Typ, Name, Mitglied) \
    Typ* HauptForm::Name()           \
    {                                \
        arbeitsflaecheBauen();       \
        return Mitglied;             \
    }
#define FELDZUGRIFF(Typ, Name, Mitglied) \
    Typ* HauptForm::Name(int i)          \
    {                                    \
        arbeitsflaecheBauen();           \
        return Glied(Mitglied, i);       \
    }

ZUGRIFF(Beschriftung, Bez_B, bezB_)
ZUGRIFF(TextBox, Text_B, textB_)
ZUGRIFF(Beschriftung, Bez_x, bezX_)
ZUGRIFF(Beschriftung, Bez_t, bezT_)
FELDZUGRIFF(OptionButton, Trap, trap_)
FELDZUGRIFF(Beschriftung, Bez_s, bezS_)
FELDZUGRIFF(TextBox, Text_s, textS_)
FELDZUGRIFF(TextBox, Text_x, textX_)
FELDZUGRIFF(TextBox, Text_t, textT_)
ZUGRIFF(Beschriftung, Bez_BH, bezBH_)
ZUGRIFF(TextBox, Text_BH, textBH_)
ZUGRIFF(Beschriftung, Bez_xH, bezXH_)
ZUGRIFF(Beschriftung, Bez_tH, bezTH_)
FELDZUGRIFF(OptionButton, HTrap, hTrap_)
FELDZUGRIFF(Beschriftung, Bez_sH, bezSH_)
FELDZUGRIFF(TextBox, Text_sH, textSH_)
FELDZUGRIFF(TextBox, Text_xH, textXH_)
FELDZUGRIFF(TextBox, Text_tH, textTH_)

#undef FELDZUGRIFF
#undef ZUGRIFF

void HauptForm::rumpfBauen()
{
    fraRumpf_ = NeuerRahmen(grund_, "fra_Rumpf", QStringLiteral("Rumpf (Werte in mm)"), 240, 5220,
                            4452, 2052);

    struct Zeile {
        const char* bezeichnung;
        const char* beschriftung;
        const char* feld;
        const char* text;
        double oben;
        TextBox** ziel;
    };
    const Zeile zeilen[] = {
        {"Bezeichnung3", " Rumpflänge", "Text_lR", "0", 300, &textLR_},
        {"Bezeichnung2", " Max. Rumpfbreite", "Text_Dmax", "0", 600, &textDmax_},
        {"Bezeichnung1", " Rumpflänge vor VK TF", "Text_NA", "0", 900, &textNA_},
        {"Bez_RH(0)", " Abstand VK TF / VK HLW", "Text_RH", "0", 1200, &textRH_},
        {"Bez_Stab", " Stabilitätsmaß (% tE)", "Text_Stabopt", "8", 1620, &textStabopt_},
    };
    for (const Zeile& z : zeilen) {
        Beschriftung& b = NeueBeschriftung(*fraRumpf_, QString::fromLatin1(z.bezeichnung),
                                           QString::fromUtf8(z.beschriftung), 120, z.oben, 2772, 312);
        b.setHintergrund(Farben::Gelb);
        b.setRand(true);
        *z.ziel = NeueTextBox(fraRumpf_, QString::fromLatin1(z.feld), QString::fromLatin1(z.text),
                              2880, z.oben, 732, 312);
    }
}
