#include "window/flaechenpanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>

#include <algorithm>

#include "calc/modellschritte.h"
#include "model/uebersetzung.h"
#include "window/anzeigewahl.h"
#include "window/dialoge.h"
#include "window/feldtexte.h"
#include "window/zugang.h"

using namespace werkzeug;

// Wo die Raster sich unterscheiden. Alles andere, auch die Lage der Spalten,
// haben sie gemeinsam.
const Flaechenraster kTragfluegelRaster{
    QT_TRANSLATE_NOOP("FlaechenPanel", "Tragflügel"), "fra_TF",
    QT_TRANSLATE_NOOP("FlaechenPanel", "Tragflügel (Werte in %1)"), {240, 660, 4452, 2352},
    Farben::Fenstertext, kSpaltenTF, "Bez_B", "Text_B", 420, "Trap", 1600,
    "Bez_s", "Bez_x", "Bez_t", QT_TRANSLATE_NOOP("FlaechenPanel", "Flügeltiefe"), "Text_s", "Text_x", "Text_t",
    1080, false, true, &Modell::TypTF, &Modell::TF, &TFMaskeModell};

const Flaechenraster kLeitwerkRaster{
    QT_TRANSLATE_NOOP("FlaechenPanel", "Höhenleitwerk"), "fra_HLW",
    QT_TRANSLATE_NOOP("FlaechenPanel", "Höhenleitwerk (Werte in %1)"), {240, 3060, 4452, 2112},
    Farben::Schwarz, kSpaltenHLW, "Bez_BH", "Text_BH", 360, "HTrap", 1512,
    "Bez_sH", "Bez_xH", "Bez_tH", QT_TRANSLATE_NOOP("FlaechenPanel", "HLW-Tiefe"), "Text_sH", "Text_xH", "Text_tH",
    840, true, false, &Modell::TypHLW, &Modell::HLW, &HLWMaskeModell};

namespace {

// Spalten 720 Einheiten auseinander ab links 1440, die Zeilen 300 auseinander.
constexpr double kSpalteLinks = 1440;
constexpr double kSpaltenAbstand = 720;
constexpr double kZeilenAbstand = 300;
constexpr double kZeilenbezLinks = 120;
constexpr double kZeilenbezBreite = 1332;
constexpr double kFeldBreite = 732;
constexpr double kFeldHoehe = 312;
constexpr double kKopfHoehe = 252;
constexpr double kFormLinks = 2820;
constexpr double kFormOben = 60;
constexpr double kFormAbstand = 240;
constexpr double kFormHoehe = 252;
// Lagen, Pfeilungen und Tiefen schreibt das Raster mit einer Nachkommastelle.
constexpr const char* kFeldmuster = "###0.0";


// Farben der Pfeilungs- und Tiefenzeile im Entwurf, je Spalte.
const QColor kEntwurfX[] = {Farben::Grau, Farben::Weiss, Farben::Fensterhintergrund, Farben::Weiss};
const QColor kEntwurfT[] = {Farben::Weiss, Farben::Weiss, Farben::Fensterhintergrund, Farben::Weiss};

double SpalteLinks(int i)
{
    return kSpalteLinks + i * kSpaltenAbstand;
}

QString Name(const char* stamm, int i)
{
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(stamm)).arg(i);
}

// Die Spaltenköpfe, wie der Kern sie nennt (Spaltenkopf); übersetzt werden
// sie hier, wo das Raster sie zeigt, aus dem deutschen Kopf, den das Panel
// sich merkt.
[[maybe_unused]] constexpr const char* kRastertexte[] = {
    QT_TRANSLATE_NOOP("FlaechenPanel", "Innen"), QT_TRANSLATE_NOOP("FlaechenPanel", "Knick"),
    QT_TRANSLATE_NOOP("FlaechenPanel", "Knick 1"), QT_TRANSLATE_NOOP("FlaechenPanel", "Knick 2"),
    QT_TRANSLATE_NOOP("FlaechenPanel", "Außen")};

QString Rastertext(const std::string& text)
{
    return QCoreApplication::translate("FlaechenPanel", text.c_str());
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
    Zahlenfeld(t);
    t->setHintergrund(farbe);
    t->setVisible(sichtbar);
    return t;
}

// Farbe nur setzen, wenn sie sich ändert: eine neue Palette malt das Feld
// neu und kostet beim Laden merklich Zeit.
void Farbe(TextBox* feld, const QColor& farbe)
{
    if (feld->hintergrund() != farbe)
        feld->setHintergrund(farbe);
}

}  // namespace

FlaechenPanel::FlaechenPanel(const Flaechenraster& raster, Modell& modell, Dialoge& dialoge,
                             QWidget* eltern)
    : Rahmen(QString(), eltern), raster_(raster), modell_(modell), dialoge_(dialoge)
{
    const int n = raster_.spalten;
    setObjectName(QString::fromLatin1(raster_.rahmen));
    setHintergrund(Farben::Rahmengruen);
    setTitelfarbe(raster_.titelfarbe);
    Platziere(this, raster_.lage);
    hide();

    spannweiteBez_ = &RasterBeschriftung(*this, QString::fromLatin1(raster_.spannweiteBez), QString(),
                                         kZeilenbezLinks, raster_.spannweiteOben, kZeilenbezBreite, kFeldHoehe);
    spannweite_ = RasterFeld(this, QString::fromLatin1(raster_.spannweiteFeld), kSpalteLinks,
                             raster_.spannweiteOben, Farben::Weiss, true);

    for (int i = 0; i < n; ++i) {
        auto* o = new OptionButton(QString(), this);
        o->setObjectName(Name(raster_.form, i));
        o->setFarben(Farben::Hellgelb, Farben::Fenstertext);
        Platziere(o, kFormLinks, kFormOben + kFormAbstand * i, raster_.formBreite, kFormHoehe);
        formen_[i] = o;
    }
    formen_[0]->setChecked(true);

    for (int i = 0; i < n; ++i) {
        kopfQuelle_[i] = Spaltenkopf(i, 1);
        koepfe_[i] = &RasterBeschriftung(*this, Name(raster_.kopf, i), QString(), SpalteLinks(i),
                                         raster_.kopfOben, kFeldBreite, kKopfHoehe);
        koepfe_[i]->setVisible(i < 2);
    }
    zeileS_ = &RasterBeschriftung(*this, Name(raster_.kopf, n), QString(), kZeilenbezLinks, oben(Zeile::s),
                                  kZeilenbezBreite, kFeldHoehe);
    zeileX_ = &RasterBeschriftung(*this, QString::fromLatin1(raster_.zeileX), QString(), kZeilenbezLinks,
                                  oben(Zeile::x), kZeilenbezBreite, kFeldHoehe);
    zeileT_ = &RasterBeschriftung(*this, QString::fromLatin1(raster_.zeileT), QString(), kZeilenbezLinks,
                                  oben(Zeile::t), kZeilenbezBreite, kFeldHoehe);

    // Zeilenweise angelegt: so liegt auch die Tab-Folge schon nahe an der Lesefolge.
    const struct {
        Zeile zeile;
        const char* stamm;
        const QColor* farben;
    } zeilen[] = {{Zeile::s, raster_.s, nullptr}, {Zeile::x, raster_.x, kEntwurfX},
                  {Zeile::t, raster_.t, kEntwurfT}};
    for (const auto& z : zeilen)
        for (int i = 0; i < n; ++i)
            felder_[static_cast<int>(z.zeile)][i] =
                RasterFeld(this, Name(z.stamm, i), SpalteLinks(i), oben(z.zeile),
                           z.farben ? z.farben[i] : Farben::Grau, i < 2);
    feld(Zeile::s, 0)->setZeiger(Zeiger::KeinAblegen);
    feld(Zeile::x, 0)->setZeiger(Zeiger::KeinAblegen);
    if (raster_.spitzeOhneAblegen)
        feld(Zeile::s, hoechste())->setZeiger(Zeiger::KeinAblegen);
    for (TextBox* t : alleFelder())
        Masseinheit(t, Feldgroesse::Laenge, kFeldmuster);
    texteSetzen();
    connect(&Anzeigewahl::instanz(), &Anzeigewahl::masssystemGeaendert, this, &FlaechenPanel::texteSetzen);

    for (int i = 0; i < n; ++i)
        formen_[i]->beiKlick([this, i] { Trap_Click(i); });
    spannweite_->beiUebernahme([this] { Text_B_LostFocus(); });
    for (int i = 0; i < n; ++i) {
        feld(Zeile::s, i)->beiUebernahme([this, i] { Text_s_LostFocus(i); });
        feld(Zeile::x, i)->beiUebernahme([this, i] { Text_x_LostFocus(i); });
        feld(Zeile::t, i)->beiUebernahme([this, i] { Text_t_LostFocus(i); });
        feld(Zeile::s, i)->beiTaste([this, i](std::int16_t& taste) { KeyPress(Zeile::s, i, taste); });
        feld(Zeile::x, i)->beiTaste([this, i](std::int16_t& taste) { KeyPress(Zeile::x, i, taste); });
    }
    sperrenAnpassen();
}

TextBox* FlaechenPanel::feld(Zeile zeile, int spalte) const
{
    return felder_[static_cast<int>(zeile)][static_cast<std::size_t>(spalte)];
}

double FlaechenPanel::oben(Zeile zeile) const
{
    return raster_.kopfOben + 240 + kZeilenAbstand * static_cast<int>(zeile);
}

void FlaechenPanel::spalteZeigen(int spalte, bool sichtbar)
{
    koepfe_[spalte]->setVisible(sichtbar);
    for (Zeile z : {Zeile::s, Zeile::x, Zeile::t})
        feld(z, spalte)->setVisible(sichtbar);
}

Beschriftung* FlaechenPanel::zeilenBeschriftung(Zeile zeile) const
{
    switch (zeile) {
    case Zeile::s:
        return zeileS_;
    case Zeile::x:
        return zeileX_;
    case Zeile::t:
        break;
    }
    return zeileT_;
}

// "Tragflügel, Flügeltiefe, Knick 1": Fläche, Zeile und, wo ein Kopf über
// der Spalte steht, dessen Text.
void FlaechenPanel::namenSetzen()
{
    // Jeder gesetzte Name wird Bildschirmlesern gemeldet: nur geänderte setzen.
    auto benennen = [](TextBox* feld, const QString& name) {
        if (feld->accessibleName() != name)
            feld->setAccessibleName(name);
    };
    const QString flaeche = tr(raster_.name) + QStringLiteral(", ");
    benennen(spannweite_, flaeche + spannweiteBez_->text());
    for (Zeile z : {Zeile::s, Zeile::x, Zeile::t})
        for (int i = 0; i < raster_.spalten; ++i) {
            QString name = flaeche + zeilenBeschriftung(z)->text();
            if (koepfe_[i]->istSichtbar())
                name += QStringLiteral(", ") + koepfe_[i]->text();
            benennen(feld(z, i), name);
        }
}

std::vector<TextBox*> FlaechenPanel::alleFelder() const
{
    std::vector<TextBox*> alle{spannweite_};
    for (Zeile z : {Zeile::s, Zeile::x, Zeile::t})
        for (int i = 0; i < raster_.spalten; ++i)
            alle.push_back(feld(z, i));
    return alle;
}

void FlaechenPanel::texteSetzen()
{
    const int n = raster_.spalten;
    setTitel(tr(raster_.titel).arg(Laengenwort(Anzeigewahl::instanz().masssystem())));
    spannweiteBez_->setText(tr("Spannweite"));
    zeileS_->setText(tr("s-Koordinate"));
    zeileX_->setText(tr("Pfeilung"));
    zeileT_->setText(tr(raster_.tiefe));
    for (int i = 0; i < n; ++i) {
        formen_[i]->setText(QString::fromStdString(Uebersetzt("Stationen", kFormnamen[i])));
        koepfe_[i]->setText(Rastertext(kopfQuelle_[i]));
    }
    // Kurzhilfen der Beschriftungen und Erklärungen der Felder nach den
    // Begriffen in den Texten, wie sie jetzt lauten.
    for (Beschriftung* b : {spannweiteBez_, zeileS_, zeileX_, zeileT_})
        b->setKurzhilfe(Glossartext({b->text()}));
    for (int i = 0; i < n; ++i)
        koepfe_[i]->setKurzhilfe(Glossartext({koepfe_[i]->text()}));
    for (Zeile z : {Zeile::s, Zeile::x, Zeile::t})
        for (int i = 0; i < n; ++i)
            Erklaeren(feld(z, i), Glossartext({zeilenBeschriftung(z)->text()}));
    namenSetzen();
}

void FlaechenPanel::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange)
        texteSetzen();
    Rahmen::changeEvent(ereignis);
}

void FlaechenPanel::spaltenBeschriften(int typ)
{
    for (int i = 1; i <= typ; ++i) {
        kopfQuelle_[i] = Spaltenkopf(i, typ);
        koepfe_[i]->setText(Rastertext(kopfQuelle_[i]));
    }
    namenSetzen();
    // Die Lagen der Knicke sind frei, Wurzel und Spitze grau.
    for (int i = 1; i < typ; ++i)
        Farbe(feld(Zeile::s, i), Farben::Fensterhintergrund);
    Farbe(feld(Zeile::s, typ), Farben::Grau);
    Farbe(feld(Zeile::s, 0), Farben::Grau);
}

void FlaechenPanel::stationenSchreiben(int typ, int bis)
{
    std::array<Station, kSpaltenTF> alle;
    const auto st = std::span(alle).first(static_cast<std::size_t>(raster_.spalten));
    Rasterstationen(flaeche(), typ, st);
    for (int i = 1; i <= bis; ++i) {
        feld(Zeile::s, i)->setText(Feldtext(st[i].s));
        feld(Zeile::x, i)->setText(Feldtext(st[i].x));
        feld(Zeile::t, i)->setText(Feldtext(st[i].t));
    }
}

void FlaechenPanel::Maske(std::int16_t gewaehlt)
{
    const int n = raster_.spalten;
    const auto typ = std::clamp<std::int16_t>(gewaehlt, 0, static_cast<std::int16_t>(hoechste()));
    modell_.*raster_.typ = typ;
    flaeche().Typ = typ;
    const Flaeche& f = flaeche();

    spannweite_->setText(Feldtext(f.B));
    feld(Zeile::t, 0)->setText(Feldtext(f.tI));
    feld(Zeile::s, 0)->setText(QStringLiteral("0.0"));
    feld(Zeile::x, 0)->setText(QStringLiteral("0.0"));
    Verschiebe(feld(Zeile::t, 0), kSpalteLinks, oben(Zeile::t));
    zeileT_->setzeLage(kZeilenbezLinks, oben(Zeile::t));
    feld(Zeile::s, 0)->show();
    feld(Zeile::x, 0)->show();
    koepfe_[0]->show();
    zeileS_->show();
    zeileX_->show();

    // Knicklage 0 auf die Spitze, beim Rechteck xI := 0; erst danach die
    // äußeren Spalten: Knicke, Spitze und ihre Kopien.
    raster_.modellschritt(modell_, typ);
    stationenSchreiben(typ, hoechste());

    if (typ == 0) {
        // Nur Spannweite und Tiefe; die Tiefenzeile rückt unter die Spannweite.
        for (int i = 1; i < n; ++i)
            spalteZeigen(i, false);
        feld(Zeile::s, 0)->hide();
        feld(Zeile::x, 0)->hide();
        koepfe_[0]->hide();
        zeileS_->hide();
        zeileX_->hide();
        const double tiefe = raster_.spannweiteOben + kZeilenAbstand;
        Verschiebe(feld(Zeile::t, 0), kSpalteLinks, tiefe);
        zeileT_->setzeLage(kZeilenbezLinks, tiefe);
        namenSetzen();
    } else {
        for (int i = 1; i < n; ++i)
            spalteZeigen(i, i <= typ);
        spaltenBeschriften(typ);
    }

    for (int i = 1; i < typ; ++i)
        feld(Zeile::s, i)->setZeiger(Zeiger::Standard);
    feld(Zeile::s, typ)->setZeiger(Zeiger::KeinAblegen);
    sperrenAnpassen();
}

void FlaechenPanel::FormWaehlen(std::int16_t typ)
{
    formen_[static_cast<std::size_t>(std::clamp<int>(typ, 0, hoechste()))]->setChecked(true);
}

void FlaechenPanel::FormHerstellen(std::int16_t typ)
{
    OptionButton* knopf = formen_[static_cast<std::size_t>(std::clamp<int>(typ, 0, hoechste()))];
    {
        const QSignalBlocker still(knopf);
        knopf->setChecked(true);
    }
    Maske(typ);
}

void FlaechenPanel::Fuellen()
{
    const Flaeche& f = flaeche();
    spannweite_->setText(Feldtext(f.B));
    feld(Zeile::t, 0)->setText(Feldtext(f.tI));
    feld(Zeile::s, 0)->setText(QStringLiteral("0"));
    feld(Zeile::x, 0)->setText(QStringLiteral("0"));

    // Nach dem gewählten Optionsfeld; beim Rechteck bleibt die Maske, wie sie
    // ist. Spalte 1 zeigt schon die Maske, die eben lief.
    int typ = 0;
    for (int i = 1; i < raster_.spalten; ++i)
        if (formen_[i]->isChecked())
            typ = i;
    if (typ == 0)
        return;
    for (int i = 2; i < raster_.spalten; ++i)
        spalteZeigen(i, i <= typ);
    spaltenBeschriften(typ);
    // Nur die gezeigten Spalten; die verborgenen behalten die Kopien der Maske.
    stationenSchreiben(typ, typ);
}

void FlaechenPanel::Texte(std::span<QString> s, std::span<QString> x, std::span<QString> t) const
{
    for (int i = 0; i < raster_.spalten; ++i) {
        s[i] = feld(Zeile::s, i)->modelltext();
        x[i] = feld(Zeile::x, i)->modelltext();
        t[i] = feld(Zeile::t, i)->modelltext();
    }
}

bool FlaechenPanel::gesperrt(Zeile zeile, int spalte) const
{
    switch (zeile) {
    case Zeile::s:
        return spalte == 0 || spalte == typ();
    case Zeile::x:
        return spalte == 0;
    case Zeile::t:
        break;
    }
    return false;
}

void FlaechenPanel::sperrenAnpassen()
{
    for (int i = 0; i < raster_.spalten; ++i)
        for (Zeile z : {Zeile::s, Zeile::x})
            feld(z, i)->setGesperrt(gesperrt(z, i));
    // Die Tab-Taste führt in der Formwahl auf die gewählte Form; die
    // Pfeiltasten wählen von dort aus.
    for (int i = 0; i < raster_.spalten; ++i)
        formen_[i]->setFocusPolicy(formen_[i]->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void FlaechenPanel::schreibe(Zeile zeile, int spalte, const QString& text)
{
    feld(zeile, spalte)->setText(text);
}

void FlaechenPanel::lageSchreiben(int spalte, const QString& text)
{
    schreibe(Zeile::s, spalte, text);
    // Gleich ins Modell, wie beim Verlassen des Feldes: so rechnen und
    // speichern Rechnung und Datei die Lage, die das Feld zeigt. Auch eine
    // Kopie der Spitze, wie Pfeilung und Tiefe es halten; die Wurzel hat
    // keine Lage im Modell.
    if (istKnick(spalte))
        knickUebernehmen(Zeile::s, spalte);
}

// --- Ereignisse ----------------------------------------------------------------------

void FlaechenPanel::Trap_Click(int index)
{
    Maske(static_cast<std::int16_t>(index));
    Q_EMIT formGewaehlt();
}

void FlaechenPanel::KeyPress(Zeile zeile, int index, std::int16_t& taste)
{
    // Jedes Zeichen, auch ein Tastenkürzel wie Strg+C, wird verworfen.
    if (gesperrt(zeile, index)) {
        taste = 0;
        dialoge_.piep();
    }
}

void FlaechenPanel::Text_B_LostFocus()
{
    Flaeche& f = flaeche();
    f.B = SingleVon(spannweite_);
    const float h = f.B / 2;
    // Spitze und die verborgenen Spalten dahinter: halbe Spannweite.
    for (int i : SpitzenSpalten(f.Typ, raster_.spalten))
        lageSchreiben(i, Feldtext(h));
    // Ein Knick jenseits der neuen Spitze kommt auf die Spitze zurück.
    for (int i = 1; i <= Spitzenspalte(f.Typ, raster_.spalten); ++i)
        if (SingleVon(feld(Zeile::s, i)) > h)
            lageSchreiben(i, Feldtext(h));
    Q_EMIT uebernommen();
}

void FlaechenPanel::Text_s_LostFocus(int index)
{
    if (istKnick(index))
        knickUebernehmen(Zeile::s, index);
    if (raster_.zeichnenVorOrdnen)
        Q_EMIT uebernommen();
    // Von der Spitze nach innen: jede Lage höchstens so groß wie die äußere.
    for (int j = Spitzenspalte(flaeche().Typ, raster_.spalten); j >= 1; --j)
        if (WertVon(feld(Zeile::s, j - 1)) > WertVon(feld(Zeile::s, j)))
            lageSchreiben(j - 1, feld(Zeile::s, j)->modelltext());
    if (!raster_.zeichnenVorOrdnen)
        Q_EMIT uebernommen();
}

void FlaechenPanel::Text_x_LostFocus(int index)
{
    if (istKnick(index))
        knickUebernehmen(Zeile::x, index);
    spitzeUebernehmen(Zeile::x);
}

void FlaechenPanel::Text_t_LostFocus(int index)
{
    if (index == 0)
        flaeche().tI = SingleVon(feld(Zeile::t, 0));
    else if (istKnick(index))
        knickUebernehmen(Zeile::t, index);
    spitzeUebernehmen(Zeile::t);
}

void FlaechenPanel::knickUebernehmen(Zeile zeile, int knick)
{
    static constexpr float Station::*glieder[] = {&Station::s, &Station::x, &Station::t};
    Station st = Knick(flaeche(), knick);
    st.*glieder[static_cast<int>(zeile)] = SingleVon(feld(zeile, knick));
    SetzeKnick(flaeche(), knick, st);
}

// Die Spitze geht in die verborgenen Spalten; das Modell liest sie dann aus
// der höchsten Spalte, und den zweiten Knick noch einmal, der eben eine
// Kopie der Spitze erhalten haben kann.
void FlaechenPanel::spitzeUebernehmen(Zeile zeile)
{
    Flaeche& f = flaeche();
    const int n = raster_.spalten;
    const int spitzenspalte = Spitzenspalte(f.Typ, n);
    const QString spitze = feld(zeile, spitzenspalte)->modelltext();
    // Die Spitze selbst behält das Getippte, auch in Zoll.
    for (int j : SpitzenSpalten(f.Typ, n))
        if (j != spitzenspalte)
            schreibe(zeile, j, spitze);
    (zeile == Zeile::x ? f.xA : f.tA) = SingleVon(feld(zeile, hoechste()));
    for (int k = 2; k < hoechste(); ++k)
        knickUebernehmen(zeile, k);
    Q_EMIT uebernommen();
}
