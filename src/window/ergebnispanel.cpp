// Der Ergebnisrahmen fra_Ergebnis und der Befehl "Weiter mit Berechnung".
#include <QLocale>

#include <algorithm>
#include <vector>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "calc/modellschritte.h"
#include "graphics/bildbox.h"
#include "window/hauptform.h"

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

char Dezimalzeichen()
{
    // Das Dezimalzeichen der Ländereinstellung; eines, das nicht in ein
    // einzelnes ASCII-Zeichen passt, wird durch den Punkt ersetzt.
    const QString d = QLocale().decimalPoint();
    if (d.size() == 1 && d.at(0).unicode() > 32 && d.at(0).unicode() < 127)
        return static_cast<char>(d.at(0).unicode());
    return '.';
}

class FensterMelder : public Melder {
public:
    FensterMelder(Dialoge& dialoge, TextBox& text1, TextBox& text2)
        : dialoge_(dialoge), text1_(text1), text2_(text2) {}
    void Piep() override { dialoge_.piep(); }
    void Text1(const std::string& meldung) override { text1_.setText(QString::fromStdString(meldung)); }
    void Text2(const std::string& meldung) override { text2_.setText(QString::fromStdString(meldung)); }

private:
    Dialoge& dialoge_;
    TextBox& text1_;
    TextBox& text2_;
};

}  // namespace

void HauptForm::ergebnisBauen()
{
    Rahmen* r = fraErgebnis_ = new Rahmen(QString::fromUtf8(kErgebnisTitel), grund_);
    r->setObjectName(QStringLiteral("fra_Ergebnis"));
    r->setHintergrund(Farben::Ergebnisrahmen);
    r->setTitelfarbe(Farben::Fenstertext);
    QFont titel = font();
    titel.setBold(true);
    titel.setUnderline(true);
    r->setTitelschrift(titel);
    Platziere(r, kBildfeld);
    r->hide();

    auto bezeichnung = [r](const char* name, const char* text, double links, double oben,
                           double breite, double hoehe = kFeldHoehe) -> Beschriftung& {
        Beschriftung& b = NeueBeschriftung(*r, QString::fromLatin1(name), QString::fromUtf8(text),
                                           links, oben, breite, hoehe);
        b.setHintergrund(Farben::Gelb);
        b.setRand(true);
        return b;
    };
    auto feld = [this, r](const char* name, double links, double oben, double breite) {
        const QString n = QString::fromLatin1(name);
        ergebnisFelder_[n] = NeueTextBox(r, n, QStringLiteral("0"), links, oben, breite, kFeldHoehe);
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
            feld(f.name, links(f), oben, unten ? kUntenBreite : kSpaltenBreite);
            if (zeile.zwischen && f.spalte == 1)
                NeueBeschriftung(*r, QString::fromLatin1(zeile.zwischenName),
                                 QString::fromUtf8(zeile.zwischen), kBisLinks, oben, kBisBreite,
                                 kFeldHoehe)
                    .setAusrichtung(Beschriftung::Ausrichtung::Mitte);
        }
        NeueBeschriftung(*r, QString::fromLatin1(zeile.einheitName), QString::fromUtf8(zeile.einheit),
                         kEinheitLinks, oben, kEinheitBreite, kFeldHoehe);
    }

    // Meldezeilen.
    Rechteckform& figur = r->neueForm(QStringLiteral("Figur1"));
    figur.setGeometry(PxRechteck(kLinks, kFigurOben, kFigurBreite, kFigurHoehe));
    figur.setRand(Farben::Fenstertext, 5);
    auto meldezeile = [r](const char* name, double oben) {
        TextBox* t = NeueTextBox(r, QString::fromLatin1(name), QString(), kLinks + 120, oben,
                                 kFigurBreite - 240, kFeldHoehe, false);
        t->setFrame(false);
        t->setHintergrund(Farben::Cyan);
        t->setTextfarbe(Farben::Schwarz);
        return t;
    };
    text1_ = meldezeile("Text1", kFigurOben + 120);
    text2_ = meldezeile("Text2", kFigurOben + 120 + kFeldHoehe + 156);
}

void HauptForm::Bef_Berechnung_Click()
{
    arbeitsflaecheBauen();
    const std::string stabopt = textStabopt_->text().toStdString();

    // Ergebnisrahmen statt der Zeichnung.
    chkGrafik_->setWert(0);
    picGrafik_->hide();
    fraErgebnis_->show();

    FensterMelder melder(*dialoge_, *text1_, *text2_);
    const Ergebnis ergebnis = Berechne(modell_, stabopt, melder);
    if (ergebnis.ende != Ergebnis::Ende::Vollstaendig)
        return;  // Die Felder bleiben, wie sie waren; die Meldung steht in Text1.

    const ErgebnisTexte texte = FormatiereErgebnis(modell_, ergebnis, Dezimalzeichen());
    for (const Feldtext& f : texte.felder)
        if (TextBox* box = ergebnisFeld(QString::fromStdString(f.name)))
            box->setText(QString::fromStdString(f.text));
    if (texte.text1)
        text1_->setText(QString::fromStdString(*texte.text1));
    if (texte.text2)
        text2_->setText(QString::fromStdString(*texte.text2));

    chkErsatz_->setEnabled(true);
}

void HauptForm::ErgebnisseLoeschen()
{
    arbeitsflaecheBauen();
    ErgebnisseLoeschenModell(modell_);
    // Alle Wertfelder; Text1, Text2 und chkErsatz bleiben.
    for (auto& [name, box] : ergebnisFelder_)
        box->setText(QString());
}
