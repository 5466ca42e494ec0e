#include "window/ergebnispanel.h"

#include <algorithm>
#include <vector>

#include <QEvent>

#include "calc/ergebnistexte.h"
#include "system/dezimalzeichen.h"
#include "window/anzeigewahl.h"
#include "window/dialoge.h"
#include "window/zugang.h"

using namespace werkzeug;

namespace {

// Raster im Rahmen (Layout-Einheiten): Zeilenbeschriftung links, drei
// Wertspalten, die Einheit rechts.
constexpr double kLinks = 120;
constexpr double kSpalte[] = {0, 1920, 2880, 3840};  // Index 1 bis 3
constexpr double kSpaltenBreite = 900;
constexpr double kEinheitLinks = 4800;
constexpr double kEinheitBreite = 600;
constexpr double kFeldHoehe = 312;
constexpr double kKopfOben = 300;
constexpr double kZeileOben = 660;
constexpr double kZeilenAbstand = 360;

// Die Zeilen unter dem Raster.
constexpr double kUntenOben = 4080;
constexpr double kUntenBezBreite = 2760;
constexpr double kUntenLinks = 2940;   // Text_RSP(2), Text_Stab(2)
constexpr double kBisLinks = 3660;
constexpr double kBisBreite = 360;
constexpr double kUntenRechts = 4020;  // Text_RSP(1), Text_Stab(1), Text_deda, Text_GzuF
constexpr double kUntenBreite = 720;

// Meldezeilen in der dicken Umrandung Figur1.
constexpr double kFigurOben = 5640;
constexpr double kFigurHoehe = 1020;
constexpr double kFigurBreite = 5292;

double ZeileOben(int zeile)
{
    return kZeileOben + zeile * kZeilenAbstand;
}

}  // namespace

ErgebnisPanel::ErgebnisPanel(Dialoge& dialoge, QWidget* eltern)
    : Rahmen(QString(), eltern), dialoge_(dialoge)
{
    setObjectName(QStringLiteral("fra_Ergebnis"));
    setHintergrund(Farben::Ergebnisrahmen);
    setTitelfarbe(Farben::Fenstertext);
    QFont titel = font();
    titel.setBold(true);
    titel.setUnderline(true);
    setTitelschrift(titel);
    Platziere(this, kBildfeld);
    hide();

    // Die Texte setzt texteSetzen, in der Sprache des Augenblicks.
    auto beschriftung = [this](const char* name, const char* vorlage, std::size_t zeile, double links,
                               double oben, double breite, double hoehe = kFeldHoehe) -> Beschriftung& {
        Beschriftung& b =
            NeueBeschriftung(*this, QString::fromLatin1(name), QString(), links, oben, breite, hoehe);
        beschriftungen_.push_back({&b, vorlage, zeile});
        return b;
    };
    auto gelb = [](Beschriftung& b) -> Beschriftung& {
        b.setHintergrund(Farben::Gelb);
        b.setRand(true);
        return b;
    };

    for (int i = 0; i < 3; ++i)
        gelb(beschriftung(kErgebnisspalten[i].name, kErgebnisspalten[i].text, 0, kSpalte[i + 1], kKopfOben,
                          kSpaltenBreite))
            .setAusrichtung(Beschriftung::Ausrichtung::Mitte);

    // Im Raster stehen die Felder in ihrer Spalte, die Beschriftung reicht bis
    // vor das erste; darunter steht ein einzelnes Feld rechts, zwei stehen
    // links und rechts, alle Beschriftungen gleich breit.
    const auto& zeilen = Ergebniszeilen();
    int rasterzeile = 0, untereZeile = 0;
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        const Ergebniszeile& zeile = zeilen[z];
        const bool unten = zeile.unterDemRaster;
        const double oben = unten ? kUntenOben + untereZeile++ * kZeilenAbstand : ZeileOben(rasterzeile++);
        std::vector<Ergebnisfeld> felder = zeile.felder;
        std::ranges::sort(felder, {}, &Ergebnisfeld::spalte);
        auto links = [&](const Ergebnisfeld& f) {
            if (!unten)
                return kSpalte[f.spalte];
            return felder.size() == 1 || f.spalte > 1 ? kUntenRechts : kUntenLinks;
        };
        if (*zeile.bezeichnung) {
            const bool zweiZeilen = z + 1 < zeilen.size() && !*zeilen[z + 1].bezeichnung;
            gelb(beschriftung(zeile.bezeichnung, zeile.text, z, kLinks, oben,
                              unten ? kUntenBezBreite : links(felder.front()) - 60 - kLinks,
                              zweiZeilen ? kZeilenAbstand + kFeldHoehe : kFeldHoehe));
        }
        for (const Ergebnisfeld& f : felder) {
            const QString n = QString::fromLatin1(f.name);
            TextBox* t = NeueTextBox(this, n, QStringLiteral("0"), links(f), oben,
                                     unten ? kUntenBreite : kSpaltenBreite, kFeldHoehe);
            felder_.push_back({t, z, f, f.name, t->text()});
            if (zeile.zwischen && f.spalte == 1)
                beschriftung(zeile.zwischenName, zeile.zwischen, z, kBisLinks, oben, kBisBreite, kFeldHoehe)
                    .setAusrichtung(Beschriftung::Ausrichtung::Mitte);
        }
        beschriftung(zeile.einheitName, nullptr, z, kEinheitLinks, oben, kEinheitBreite, kFeldHoehe);
    }
    // In der Folge des Schreibens, wie die Tabelle sie nennt.
    std::ranges::sort(felder_, {}, [](const Wertfeld& f) {
        const auto& namen = ErgebnisFeldnamen();
        return std::ranges::find(namen, f.name) - namen.begin();
    });

    // Meldezeilen.
    Rechteckform& figur = neueForm(QStringLiteral("Figur1"));
    figur.setzeGeometrie(QRectF(kLinks, kFigurOben, kFigurBreite, kFigurHoehe));
    figur.setRand(Farben::Fenstertext, 5);
    auto meldezeile = [this](const char* name, double oben) {
        TextBox* t = NeueTextBox(this, QString::fromLatin1(name), QString(), kLinks + 120, oben,
                                 kFigurBreite - 240, kFeldHoehe, false);
        t->setFrame(false);
        t->setHintergrund(Farben::Cyan);
        t->setTextfarbe(Farben::Schwarz);
        return Meldezeile{t, [] { return std::string(); }, QString()};
    };
    text1_ = meldezeile("Text1", kFigurOben + 120);
    text2_ = meldezeile("Text2", kFigurOben + 120 + kFeldHoehe + 156);

    // Text_R übernimmt nichts ins Modell; die Zeichnung folgt nur.
    findChild<TextBox*>(QStringLiteral("Text_R"))->beiFokusVerlust([this] { Q_EMIT Text_R_verlassen(); });

    connect(&Anzeigewahl::instanz(), &Anzeigewahl::masssystemGeaendert, this, [this] {
        texteSetzen();
        neuSchreiben();
    });
    texteSetzen();
}

void ErgebnisPanel::texteSetzen()
{
    const Masssystem system = Anzeigewahl::instanz().masssystem();
    setTitel(QString::fromStdString(ErgebnisUebersetzt(kErgebnisTitel)));
    const auto& zeilen = Ergebniszeilen();
    for (const Beschriftet& b : beschriftungen_) {
        const QString text = QString::fromStdString(b.vorlage ? ErgebnisUebersetzt(b.vorlage)
                                                              : Einheit(zeilen[b.zeile], system));
        b.beschriftung->setText(text);
        b.beschriftung->setKurzhilfe(Glossartext({text}));
    }
    for (const Wertfeld& f : felder_) {
        const Feldzugang z = ErgebnisfeldZugang(f.zeile, f.feld, system);
        f.box->setAccessibleName(QString::fromStdString(z.name));
        Erklaeren(f.box, QString::fromStdString(z.erklaerung));
    }
    text1_.box->setAccessibleName(tr("Ergebnis, obere Meldezeile"));
    text2_.box->setAccessibleName(tr("Ergebnis, untere Meldezeile"));
}

void ErgebnisPanel::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange) {
        texteSetzen();
        neuSchreiben();
    }
    Rahmen::changeEvent(ereignis);
}

ErgebnisTexte ErgebnisPanel::Formatiert(const Gezeigt& g)
{
    return FormatiereErgebnis(g.modell, g.ergebnis, DezimalzeichenDerLaendereinstellung(),
                              Anzeigewahl::instanz().masssystem());
}

void ErgebnisPanel::felderSchreiben(bool alle)
{
    const ErgebnisTexte t = gezeigt_ ? Formatiert(*gezeigt_) : ErgebnisTexte{};
    for (Wertfeld& f : felder_) {
        // Was der Benutzer in ein Feld getippt hat, bleibt bei einem Wechsel stehen.
        if (!alle && f.box->text() != f.geschrieben)
            continue;
        QString text;
        for (const Feldtext& ft : t.felder)
            if (ft.name == f.name)
                text = QString::fromStdString(ft.text);
        f.box->setText(text);
        f.geschrieben = text;
    }
}

void ErgebnisPanel::neuSchreiben()
{
    if (gezeigt_)
        felderSchreiben(false);
    for (Meldezeile* z : {&text1_, &text2_})
        if (z->box->text() == z->geschrieben)
            schreiben(*z);
}

void ErgebnisPanel::Zeigen(const Modell& modell, const Ergebnis& ergebnis)
{
    auto gezeigt = std::make_shared<const Gezeigt>(Gezeigt{modell, ergebnis});
    gezeigt_ = gezeigt;
    felderSchreiben(true);

    // Die Meldungen bestimmt FormatiereErgebnis; nach einem Wechsel fragt
    // jede Zeile es neu.
    const ErgebnisTexte jetzt = Formatiert(*gezeigt);
    if (jetzt.text1)
        melden(text1_, [gezeigt] { return Formatiert(*gezeigt).text1.value_or(std::string()); });
    const std::string bisher = text2_.box->text().toStdString();
    if (jetzt.text2)
        melden(text2_, [gezeigt] { return Formatiert(*gezeigt).text2.value_or(std::string()); });
    else if (const std::string neu = Text2Danach(jetzt, bisher); neu != bisher)
        melden(text2_, [neu] { return neu; });
}

void ErgebnisPanel::Loeschen()
{
    gezeigt_.reset();
    felderSchreiben(true);
}

void ErgebnisPanel::Piep()
{
    dialoge_.piep();
}

void ErgebnisPanel::schreiben(Meldezeile& zeile)
{
    // Die Kurzhilfe folgt der Meldung: die Schwerpunktzeile sagt so, von wo
    // aus gemessen wird.
    const QString text = QString::fromStdString(zeile.quelle());
    zeile.box->setText(text);
    zeile.geschrieben = text;
    Erklaeren(zeile.box, Glossartext({text}));
}

void ErgebnisPanel::melden(Meldezeile& zeile, Quelle quelle)
{
    zeile.quelle = std::move(quelle);
    schreiben(zeile);
}

void ErgebnisPanel::Text1(const std::string& meldung)
{
    melden(text1_, [meldung] { return meldung; });
}

void ErgebnisPanel::Text2(const std::string& meldung)
{
    melden(text2_, [meldung] { return meldung; });
}

void ErgebnisPanel::Melden1(const Meldetext& meldung)
{
    melden(text1_, [meldung] { return meldung.text(); });
}
