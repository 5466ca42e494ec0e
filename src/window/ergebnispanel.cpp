#include "window/ergebnispanel.h"

#include <algorithm>
#include <vector>

#include "calc/ergebnistexte.h"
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
    : Rahmen(QString::fromUtf8(kErgebnisTitel), eltern), dialoge_(dialoge)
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

    auto bezeichnung = [this](const char* name, const char* text, double links, double oben,
                           double breite, double hoehe = kFeldHoehe) -> Beschriftung& {
        Beschriftung& b = NeueBeschriftung(*this, QString::fromLatin1(name), QString::fromUtf8(text),
                                           links, oben, breite, hoehe);
        b.setHintergrund(Farben::Gelb);
        b.setRand(true);
        return b;
    };
    auto feld = [this](const char* name, double links, double oben, double breite,
                       const Feldzugang& z) {
        const QString n = QString::fromLatin1(name);
        TextBox* t = NeueTextBox(this, n, QStringLiteral("0"), links, oben, breite, kFeldHoehe);
        t->setAccessibleName(QString::fromStdString(z.name));
        Erklaeren(t, QString::fromStdString(z.erklaerung));
        felder_.push_back(t);
    };

    for (int i = 0; i < 3; ++i)
        bezeichnung(kErgebnisspalten[i].name, kErgebnisspalten[i].text, kSpalte[i + 1], kKopfOben,
                    kSpaltenBreite)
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
            bezeichnung(zeile.bezeichnung, zeile.text, kLinks, oben,
                        unten ? kUntenBezBreite : links(felder.front()) - 60 - kLinks,
                        zweiZeilen ? kZeilenAbstand + kFeldHoehe : kFeldHoehe);
        }
        for (const Ergebnisfeld& f : felder) {
            feld(f.name, links(f), oben, unten ? kUntenBreite : kSpaltenBreite,
                 ErgebnisfeldZugang(z, f));
            if (zeile.zwischen && f.spalte == 1)
                NeueBeschriftung(*this, QString::fromLatin1(zeile.zwischenName),
                                 QString::fromUtf8(zeile.zwischen), kBisLinks, oben, kBisBreite,
                                 kFeldHoehe)
                    .setAusrichtung(Beschriftung::Ausrichtung::Mitte);
        }
        NeueBeschriftung(*this, QString::fromLatin1(zeile.einheitName), QString::fromUtf8(zeile.einheit),
                         kEinheitLinks, oben, kEinheitBreite, kFeldHoehe);
    }

    // Meldezeilen.
    Rechteckform& figur = neueForm(QStringLiteral("Figur1"));
    figur.setzeGeometrie(QRectF(kLinks, kFigurOben, kFigurBreite, kFigurHoehe));
    figur.setRand(Farben::Fenstertext, 5);
    auto meldezeile = [this](const char* name, const char* zugang, double oben) {
        TextBox* t = NeueTextBox(this, QString::fromLatin1(name), QString(), kLinks + 120, oben,
                                 kFigurBreite - 240, kFeldHoehe, false);
        t->setAccessibleName(QString::fromUtf8(zugang));
        t->setFrame(false);
        t->setHintergrund(Farben::Cyan);
        t->setTextfarbe(Farben::Schwarz);
        return t;
    };
    text1_ = meldezeile("Text1", "Ergebnis, obere Meldezeile", kFigurOben + 120);
    text2_ = meldezeile("Text2", "Ergebnis, untere Meldezeile", kFigurOben + 120 + kFeldHoehe + 156);

    // Text_R übernimmt nichts ins Modell; die Zeichnung folgt nur.
    findChild<TextBox*>(QStringLiteral("Text_R"))->beiFokusVerlust([this] { Q_EMIT Text_R_verlassen(); });
}

void ErgebnisPanel::Zeigen(const ErgebnisTexte& texte)
{
    for (const Feldtext& f : texte.felder)
        if (auto* box = findChild<TextBox*>(QString::fromStdString(f.name)))
            box->setText(QString::fromStdString(f.text));
    if (texte.text1)
        Text1(*texte.text1);
    const std::string bisher = text2_->text().toStdString();
    if (const std::string neu = Text2Danach(texte, bisher); texte.text2 || neu != bisher)
        Text2(neu);
}

void ErgebnisPanel::Loeschen()
{
    for (TextBox* box : felder_)
        box->setText(QString());
}

void ErgebnisPanel::Piep()
{
    dialoge_.piep();
}

namespace {

// Die Kurzhilfe folgt der Meldung: die Schwerpunktzeile sagt so, von wo aus
// gemessen wird.
void Melden(TextBox* zeile, const std::string& meldung)
{
    const QString text = QString::fromStdString(meldung);
    zeile->setText(text);
    Erklaeren(zeile, Glossartext({text}));
}

}  // namespace

void ErgebnisPanel::Text1(const std::string& meldung)
{
    Melden(text1_, meldung);
}

void ErgebnisPanel::Text2(const std::string& meldung)
{
    Melden(text2_, meldung);
}
