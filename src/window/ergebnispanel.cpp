// Der Ergebnisrahmen fra_Ergebnis und der Befehl "Weiter mit Berechnung".
#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "calc/modellschritte.h"
#include "graphics/bildbox.h"
#include "system/dezimalzeichen.h"
#include "window/hauptform.h"

using namespace werkzeug;

namespace {

const QColor kErgebnisFarbe(192, 255, 255);
const QColor kGelb(255, 255, 0);
const QColor kCyan(0, 255, 255);

// Raster im Rahmen (Layout-Einheiten): Zeilenbeschriftung links, drei
// Wertspalten, die Einheit rechts.
constexpr double kLinks = 120;
constexpr double kBezBreite = 1740;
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
    Rahmen* r = fraErgebnis_ = new Rahmen(QStringLiteral("Ergebnisse"), grund_);
    r->setObjectName(QStringLiteral("fra_Ergebnis"));
    r->setHintergrund(kErgebnisFarbe);
    r->setTitelfarbe(Systemfarbe::Fenstertext);
    QFont titel = font();
    titel.setBold(true);
    titel.setUnderline(true);
    r->setTitelschrift(titel);
    Platziere(r, 4920, 540, 5532, 7092);
    r->hide();

    auto bezeichnung = [r](const char* name, const char* text, double links, double oben,
                           double breite, double hoehe = kFeldHoehe) -> Beschriftung& {
        Beschriftung& b = NeueBeschriftung(*r, QString::fromLatin1(name), QString::fromUtf8(text),
                                           links, oben, breite, hoehe);
        b.setHintergrund(kGelb);
        b.setRand(true);
        return b;
    };
    auto einheit = [r](const char* name, const char* text, double oben) {
        NeueBeschriftung(*r, QString::fromLatin1(name), QString::fromUtf8(text), kEinheitLinks, oben,
                         kEinheitBreite, kFeldHoehe);
    };
    auto feld = [this, r](const QString& name, double links, double oben, double breite) {
        TextBox* t = NeueTextBox(r, name, QStringLiteral("0"), links, oben, breite, kFeldHoehe);
        ergebnisFelder_[name] = t;
        return t;
    };
    auto spaltenfelder = [&](const char* stamm, int bis, double oben) {
        for (int i = 1; i <= bis; ++i)
            feld(QStringLiteral("%1(%2)").arg(QString::fromLatin1(stamm)).arg(i), kSpalte[i], oben,
                 kSpaltenBreite);
    };

    // Spaltenköpfe.
    bezeichnung("Bez_TF", "Tragflügel", kSpalte[1], kKopfOben, kSpaltenBreite)
        .setAusrichtung(Beschriftung::Ausrichtung::Mitte);
    bezeichnung("Bez_HLW", "HLW", kSpalte[2], kKopfOben, kSpaltenBreite)
        .setAusrichtung(Beschriftung::Ausrichtung::Mitte);
    bezeichnung("Bez_GES", "Gesamt", kSpalte[3], kKopfOben, kSpaltenBreite)
        .setAusrichtung(Beschriftung::Ausrichtung::Mitte);

    // Das Raster, Zeile für Zeile.
    bezeichnung("Bez_F", " Fläche", kLinks, ZeileOben(0), kBezBreite);
    spaltenfelder("Text_F", 3, ZeileOben(0));
    einheit("Einheit_F", "dm²", ZeileOben(0));

    bezeichnung("Bez_be", " Ersatz-Spannweite", kLinks, ZeileOben(1), kBezBreite);
    spaltenfelder("Text_be", 2, ZeileOben(1));
    einheit("Einheit_be", "mm", ZeileOben(1));

    bezeichnung("Bez_te", " Ersatz-Profiltiefe", kLinks, ZeileOben(2), kBezBreite);
    spaltenfelder("Text_te", 2, ZeileOben(2));
    einheit("Einheit_te", "mm", ZeileOben(2));

    bezeichnung("Bez_xE", " x-Lage Ersatzflügel", kLinks, ZeileOben(3), kBezBreite);
    spaltenfelder("Text_xe", 2, ZeileOben(3));
    einheit("Einheit_xe", "mm", ZeileOben(3));

    bezeichnung("Bez_La", " Streckung", kLinks, ZeileOben(4), kBezBreite);
    spaltenfelder("Text_la", 2, ZeileOben(4));
    einheit("Einheit_la", "--", ZeileOben(4));

    bezeichnung("Bez_Caal", " Auftriebsanstieg", kLinks, ZeileOben(5), kBezBreite);
    spaltenfelder("Text_ca", 3, ZeileOben(5));
    einheit("Einheit_ca", "--", ZeileOben(5));

    // Eine Beschriftung über zwei Zeilen: mm und % der Ersatztiefe.
    bezeichnung("Bezeichnung7", "Neutralpunktlage", kLinks, ZeileOben(6), kBezBreite,
                kZeilenAbstand + kFeldHoehe);
    spaltenfelder("Text_RNP", 3, ZeileOben(6));
    einheit("Einheit_RNP", "mm", ZeileOben(6));
    spaltenfelder("Text_RNPP", 3, ZeileOben(7));
    einheit("Einheit_RNPP", "%", ZeileOben(7));

    bezeichnung("Bez_RH(1)", "  Neutralpunktsabstand F - HLW", kLinks, ZeileOben(8),
                kSpalte[3] - 60 - kLinks);
    feld(QStringLiteral("Text_R"), kSpalte[3], ZeileOben(8), kSpaltenBreite);
    einheit("Einheit_R", "mm", ZeileOben(8));

    // Die Zeilen darunter.
    const double u0 = kUntenOben, u1 = u0 + kZeilenAbstand, u2 = u1 + kZeilenAbstand,
                 u3 = u2 + kZeilenAbstand;
    bezeichnung("Bez_DEDA(2)", " Abwindfaktor", kLinks, u0, kUntenBezBreite);
    feld(QStringLiteral("Text_deda"), kUntenRechts, u0, kUntenBreite);
    einheit("Einheit_deda", "--", u0);

    bezeichnung("Bez_XS(3)", " Mögliche Schwerpunktlage", kLinks, u1, kUntenBezBreite);
    feld(QStringLiteral("Text_RSP(2)"), kUntenLinks, u1, kUntenBreite);
    NeueBeschriftung(*r, QStringLiteral("Bez_bis(5)"), QStringLiteral("bis"), kBisLinks, u1,
                     kBisBreite, kFeldHoehe)
        .setAusrichtung(Beschriftung::Ausrichtung::Mitte);
    feld(QStringLiteral("Text_RSP(1)"), kUntenRechts, u1, kUntenBreite);
    einheit("Einheit_RSP", "mm", u1);

    bezeichnung("Bez_XSP(4)", " Stabilitätsmaß  / Ersatzflügeltiefe", kLinks, u2, kUntenBezBreite);
    feld(QStringLiteral("Text_Stab(2)"), kUntenLinks, u2, kUntenBreite);
    feld(QStringLiteral("Text_Stab(1)"), kUntenRechts, u2, kUntenBreite);
    einheit("Einheit_Stab", "%", u2);

    bezeichnung("Bez_GzuF", "Flächenbelastung (ohne HLW)", kLinks, u3, kUntenBezBreite);
    feld(QStringLiteral("Text_GzuF"), kUntenRechts, u3, kUntenBreite);
    einheit("Bezeichnung4", "p/dm²", u3);

    // Meldezeilen.
    Rechteckform& figur = r->neueForm(QStringLiteral("Figur1"));
    figur.setGeometry(PxRechteck(kLinks, kFigurOben, kFigurBreite, kFigurHoehe));
    figur.setRand(Systemfarbe::Fenstertext, 5);
    auto meldezeile = [r](const char* name, double oben) {
        TextBox* t = NeueTextBox(r, QString::fromLatin1(name), QString(), kLinks + 120, oben,
                                 kFigurBreite - 240, kFeldHoehe, false);
        t->setFrame(false);
        t->setHintergrund(kCyan);
        t->setTextfarbe(QColor(0, 0, 0));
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

    const ErgebnisTexte texte = FormatiereErgebnis(modell_, ergebnis, DezimalzeichenDerLaendereinstellung());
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
