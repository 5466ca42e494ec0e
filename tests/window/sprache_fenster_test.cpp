// Das Fenster auf Englisch und zurück, die Wahl der Einheiten und der Größe
// im Menü "Ansicht": was ein Benutzer sieht und ein Bildschirmleser vorliest.
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

#include "englisch.h"
#include "fenster.h"
#include "system/sprache.h"
#include "window/anzeigewahl.h"

using namespace werkzeug;

namespace {

// Woran man ein deutsch gebliebenes Fenster erkennt: die Wörter des
// Fensterrahmens zu denen der Grundliste.
const Deutschliste kDeutschFenster = {
    {"Geometrie", "Datei", "Bearbeiten", "Ansicht", "Hilfe", "Beenden", "Drucken", "Einheiten", "Größe", "Ergebnis",
     "Berechnung", "Grafik", "Anleitung", "Zoll", "Unzen", "Bildschirm", "Leitwerk", "Rumpf", "Tiefe"},
    {}};

struct Vorgelesen {
    QString teil;  // das Teil der Fensterfläche (Objekt- oder Elementname), "Menü", "Titel"
    QString text;
};

// Der Name eines Teils unmittelbar auf der Fensterfläche: Widget oder
// gemalte Beschriftung (sie hat kein Objekt, nur ihre Lage).
QString TeilName(QAccessibleInterface* z, Malgrund* grund)
{
    if (auto* w = qobject_cast<QWidget*>(z->object()))
        return w->parentWidget() == grund ? w->objectName() : QString();
    if (z->object() || !z->parent() || z->parent()->object() != grund)
        return {};
    for (const auto& e : grund->elemente())
        if (QRect(grund->mapToGlobal(e->bereich().topLeft()), e->bereich().size()) == z->rect())
            return e->name();
    return {};
}

void Sammeln(QAccessibleInterface* z, Malgrund* grund, QString teil, std::vector<Vorgelesen>& texte, int tiefe = 0)
{
    if (!z || !z->isValid() || z->state().invisible || tiefe > 30)
        return;
    if (const QString name = TeilName(z, grund); !name.isEmpty())
        teil = name;
    for (QAccessible::Text art : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        if (const QString t = z->text(art); !t.isEmpty())
            texte.push_back({teil, t});
    for (int i = 0; i < z->childCount(); ++i)
        Sammeln(z->child(i), grund, teil, texte, tiefe + 1);
}

// Was das Fenster vorliest, sichtbar, dazu jeder Punkt jedes Menüs (auch
// geschlossener) und der Titel.
std::vector<Vorgelesen> AllesVorgelesen(HauptForm& f)
{
    std::vector<Vorgelesen> texte;
    auto* grund = f.steuerelement<Malgrund>(QStringLiteral("Fensterflaeche"));
    Sammeln(QAccessible::queryAccessibleInterface(&f), grund, QStringLiteral("HauptForm"), texte);
    texte.push_back({QStringLiteral("Titel"), f.windowTitle()});
    for (QMenu* m : f.findChildren<QMenu*>()) {
        texte.push_back({QStringLiteral("Menü"), m->title()});
        for (QAction* a : m->actions())
            for (const QString& t : {a->text(), a->toolTip(), a->statusTip(), a->whatsThis()})
                if (!t.isEmpty())
                    texte.push_back({QStringLiteral("Menü"), t});
    }
    return texte;
}

// Je Teil die deutschen Texte, die es vorliest.
std::map<QString, QStringList> DeutscheFunde(const std::vector<Vorgelesen>& texte)
{
    std::map<QString, QStringList> funde;
    for (const Vorgelesen& v : texte)
        if (!DeutschesIn(v.text, kDeutschFenster).empty())
            funde[v.teil] << v.text.simplified().left(100);
    return funde;
}

QStringList Texte(const std::vector<Vorgelesen>& texte)
{
    QStringList l;
    for (const Vorgelesen& v : texte)
        l << v.teil + " = " + v.text;
    return l;
}

class SpracheFenster : public FensterTest {
public:
    void SetUp() override
    {
        Programmeinstellungen().remove(QStringLiteral("Ansicht"));
        FensterTest::SetUp();
    }
    void TearDown() override
    {
        FensterTest::TearDown();
        Programmeinstellungen().remove(QStringLiteral("Ansicht"));
        Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP);
        SetzeMassstab(1.0);
    }
    // Das Fenster neu, wie es in der jetzigen Sprache entsteht.
    void neuesFenster()
    {
        form.reset();
        form = std::make_unique<HauptForm>(&dialoge);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Geladen, gerechnet, die Zeichnung mit allen Schaltern über den Ergebnissen.
    void allesGezeigt()
    {
        ok();
        ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
        rechnen();
        for (const char* k : {"ChkGrafik", "ChkGesAns", "chkErsatz", "chkKenngroessen"})
            klickLinks(kasten(k));
    }
    QAction* punkt(const QString& name)
    {
        auto* a = form->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name.toStdString();
        return a;
    }
    QString gemerkt(const char* schluessel)
    {
        return Programmeinstellungen().value(QStringLiteral("Ansicht/") + schluessel).toString();
    }
};

// Unter Englisch kein deutsches Wort, in keinem Zustand: Einführung,
// geladen und gerechnet mit Zeichnung, Info, eine Neueingabe.
TEST_F(SpracheFenster, EnglischZeigtKeinDeutschesWort)
{
    const AufEnglisch englisch;
    neuesFenster();
    std::map<QString, QStringList> funde;
    auto sammeln = [&] {
        for (const auto& [teil, texte] : DeutscheFunde(AllesVorgelesen(f())))
            funde[teil] << texte;
    };
    sammeln();
    allesGezeigt();
    sammeln();
    info();
    sammeln();
    neueingabe();
    sammeln();
    for (auto& [teil, texte] : funde) {
        texte.removeDuplicates();
        ADD_FAILURE() << teil.toStdString() << ":\n" << texte.join('\n').toStdString();
    }
}

// Dasselbe, wenn das Fenster auf Deutsch entstand und erst das Menü auf
// Englisch wechselt: auch Kurzhilfen und Beschreibungen folgen.
TEST_F(SpracheFenster, NachDemWechselKeinDeutschesWort)
{
    allesGezeigt();
    const InSprache danachDeutsch(Sprache::Deutsch);
    punkt("MSprache_en")->trigger();
    std::vector<Vorgelesen> texte = AllesVorgelesen(f());
    // Die Kurzhilfen, die der Mauszeiger zeigt: gemalter Beschriftungen und der Felder.
    auto kurzhilfen = [&] {
        std::vector<Vorgelesen> k;
        auto* grund = f().steuerelement<Malgrund>(QStringLiteral("Fensterflaeche"));
        std::vector<Malgrund*> traeger{grund};
        for (Malgrund* m : grund->findChildren<Malgrund*>())
            traeger.push_back(m);
        for (Malgrund* m : traeger)
            for (const auto& e : m->elemente())
                if (auto* b = dynamic_cast<werkzeug::Beschriftung*>(e.get()))
                    k.push_back({QStringLiteral("Kurzhilfe ") + b->text(), b->kurzhilfe()});
        for (QWidget* w : grund->findChildren<QWidget*>())
            if (!w->toolTip().isEmpty())
                k.push_back({QStringLiteral("Kurzhilfe ") + w->objectName(), w->toolTip()});
        return k;
    };
    const std::vector<Vorgelesen> englisch = kurzhilfen();
    EXPECT_TRUE(std::any_of(englisch.begin(), englisch.end(),
                            [](const Vorgelesen& v) { return v.text.contains(QLatin1String("Span")); }));
    texte.insert(texte.end(), englisch.begin(), englisch.end());
    // Zoll nennen die Erklärungen erst, wenn die Einheiten wechseln.
    punkt("MEinheiten_in-oz")->trigger();
    const std::vector<Vorgelesen> zoll = kurzhilfen();
    EXPECT_TRUE(std::any_of(zoll.begin(), zoll.end(),
                            [](const Vorgelesen& v) { return v.text.contains(QLatin1String("(in)")); }));
    texte.insert(texte.end(), zoll.begin(), zoll.end());
    std::map<QString, QStringList> funde;
    for (const auto& [teil, gefunden] : DeutscheFunde(texte))
        funde[teil] << gefunden;
    for (auto& [teil, texte] : funde) {
        texte.removeDuplicates();
        ADD_FAILURE() << teil.toStdString() << ":\n" << texte.join('\n').toStdString();
    }
}

// "Hilfe → Sprache" wechselt sofort, mit Haken, und gemerkt; zurück auf
// Deutsch liest das Fenster wieder genau dasselbe vor wie vorher.
TEST_F(SpracheFenster, SprachwechselSofortUndZurueck)
{
    allesGezeigt();
    const QStringList vorher = Texte(AllesVorgelesen(f()));
    const QString titel = form->windowTitle();
    const auto gezeigt = sichtbare();
    EXPECT_TRUE(punkt("MSprache_de")->isChecked());
    {
        const InSprache danachDeutsch(Sprache::Deutsch);
        punkt("MSprache_en")->trigger();
        EXPECT_EQ(AktuelleSprache(), Sprache::Englisch);
        EXPECT_TRUE(punkt("MSprache_en")->isChecked());
        EXPECT_FALSE(punkt("MSprache_de")->isChecked());
        EXPECT_EQ(gemerkt("sprache"), "en");
        EXPECT_EQ(menue("DateiTeil")->title(), " &File     ");
        EXPECT_EQ(befehl("MDateiLaden")->text(), "&Open geometry");
        EXPECT_EQ(menue("MEinheiten")->actions().back()->text(), "in, oz");
        EXPECT_EQ(punkt("MGroesse_anpassen")->text(), "Fit to screen");
        EXPECT_EQ(knopf("Bef_Berechnung")->text(), "Calculate");
        EXPECT_EQ(form->windowTitle(), "SEGLER4.GEO[*] – CG Calculator for Model Aircraft");
        // Was eben gezeigt wurde, bleibt gezeigt; nur die Sprache ist eine andere.
        EXPECT_EQ(sichtbare(), gezeigt);
        EXPECT_NE(Texte(AllesVorgelesen(f())), vorher);
        // Ein Fenster, das jetzt entsteht, ist gleich englisch.
        HauptForm zweites(&dialoge);
        EXPECT_EQ(zweites.windowTitle(), "CG Calculator for Model Aircraft");
        EXPECT_TRUE(zweites.findChild<QAction*>("MSprache_en")->isChecked());

        punkt("MSprache_de")->trigger();
        EXPECT_EQ(AktuelleSprache(), Sprache::Deutsch);
        EXPECT_EQ(gemerkt("sprache"), "de");
    }
    EXPECT_EQ(form->windowTitle(), titel);
    EXPECT_EQ(Texte(AllesVorgelesen(f())), vorher);
}

// Einführung und Info wechseln im Feld, die Meldungen des Rahmens kommen
// in der gewählten Sprache, mit gefüllten Platzhaltern.
TEST_F(SpracheFenster, EinfuehrungInfoUndMeldungenFolgenDerSprache)
{
    const QString einfuehrung = bez("lblAbout")->text();
    const AufEnglisch englisch;
    EXPECT_TRUE(bez("lblAbout")->text().startsWith("\nThe program determines the neutral point"))
        << bez("lblAbout")->text().toStdString();
    info();
    EXPECT_TRUE(bez("lblAbout")->text().contains("Version " SCHWERPUNKT_VERSION " of " SCHWERPUNKT_FREIGABE "\n"));
    EXPECT_TRUE(bez("lblAbout")->text().contains("Interface: Qt " QT_VERSION_STR "\n"));
    befehl("MAnleitung")->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, "Operating Instructions");
    EXPECT_EQ(dialoge.meldungen[0].text.count("\n\r\n\r"), 2);
    f().StartArgumente({"a.GEO", "b.GEO"});
    ASSERT_EQ(dialoge.meldungen.size(), 2u);
    EXPECT_EQ(dialoge.meldungen[1].titel, "Open geometry");
    EXPECT_EQ(dialoge.meldungen[1].text,
              "Only one geometry file can be opened at start; 2 were given. None was loaded.");
    befehl("MDateiLaden")->trigger();
    ASSERT_EQ(dialoge.auswahlen.size(), 1u);
    EXPECT_EQ(dialoge.auswahlen[0].titel, "Open geometry");
    EXPECT_EQ(dialoge.auswahlen[0].filterText, "Geometry files *.GEO");
    EXPECT_EQ(dialoge.auswahlen[0].muster, "*.GEO");
    // Zurück auf Deutsch steht die Info wieder deutsch im Feld, die
    // Einführung ist dieselbe wie beim Start.
    SpracheWechseln(Sprache::Deutsch);
    EXPECT_TRUE(bez("lblAbout")->text().startsWith("\nSchwerpunktsberechnung von Flugmodellen\n"));
    neuesFenster();
    EXPECT_EQ(bez("lblAbout")->text(), einfuehrung);
}

// Jede Zugriffstaste nur einmal je Menü, auch in den Untermenüs, in jeder
// Sprache; und jeder Text des Rahmens passt in sein Feld.
TEST_F(SpracheFenster, ZugriffstastenEindeutigUndTextePassenInJederSprache)
{
    for (Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
        const InSprache wahl(s);
        SCOPED_TRACE(KuerzelDer(s).toStdString());
        std::vector<const QWidget*> menues{form->menuBar()};
        for (const QMenu* m : form->findChildren<QMenu*>())
            menues.push_back(m);
        for (const QWidget* m : menues) {
            SCOPED_TRACE(m->objectName().toStdString());
            std::set<QChar> tasten;
            for (const QAction* p : m->actions()) {
                const QKeySequence taste = QKeySequence::mnemonic(p->text());
                if (taste.isEmpty())
                    continue;
                const QChar zeichen = taste.toString().back().toLower();
                EXPECT_TRUE(tasten.insert(zeichen).second) << p->text().toStdString();
            }
        }
        {
            QCheckBox* k = kasten("ChkGrafik");
            QStyleOptionButton opt;
            opt.initFrom(k);
            const QRect text = k->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, k);
            EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()), text.width()) << k->text().toStdString();
        }
        for (const char* name : {"Bef_Berechnung", "cmdAbout"}) {
            const Knopf* k = knopf(name);
            EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()) + 8, k->width()) << name;
        }
        for (bool mitInfo : {false, true}) {
            if (mitInfo)
                info();
            for (const char* name : {"lblAbout", "Bez_Ergebnis"}) {
                Beschriftung* b = bez(name);
                const QFontMetrics fm(b->schrift());
                const QStringList zeilen = b->text().split('\n');
                for (const QString& zeile : zeilen)
                    EXPECT_LE(fm.horizontalAdvance(zeile), b->width() - (b->rand() ? 6 : 2)) << zeile.toStdString();
                EXPECT_LE(fm.lineSpacing() * (zeilen.size() - 1), b->height()) << name;
            }
        }
    }
}

// "Ansicht → Einheiten": drei Punkte, einer mit Haken; die Wahl geht an
// die Anzeigewahl und bleibt gemerkt; ein Wechsel von anderswo setzt den Haken.
TEST_F(SpracheFenster, EinheitenSetzenDieAnzeigewahlUndBleibenGemerkt)
{
    QMenu* einheiten = menue("MEinheiten");
    ASSERT_NE(einheiten, nullptr);
    QStringList texte;
    for (QAction* a : einheiten->actions())
        texte << a->text();
    EXPECT_EQ(texte, QStringList({"mm, p", "mm, g", "Zoll, Unzen"}));
    EXPECT_TRUE(punkt("MEinheiten_mm-p")->isChecked());
    EXPECT_EQ(gemerkt("einheiten"), QString());
    for (const Masssystemdaten& s : kMasssysteme) {
        SCOPED_TRACE(s.schluessel);
        QAction* a = punkt(QStringLiteral("MEinheiten_") + s.schluessel);
        a->trigger();
        EXPECT_EQ(Anzeigewahl::instanz().masssystem(), s.art);
        EXPECT_EQ(gemerkt("einheiten"), s.schluessel);
        EXPECT_EQ(GemerktesMasssystem(), s.art);
        for (QAction* b : einheiten->actions())
            EXPECT_EQ(b->isChecked(), b == a) << b->text().toStdString();
    }
    Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmG);
    EXPECT_TRUE(punkt("MEinheiten_mm-g")->isChecked());
    EXPECT_EQ(gemerkt("einheiten"), "in-oz") << "gemerkt wird nur die Wahl im Menü";
    // Ein unbekannter Wert der Einstellungen gilt als keiner.
    Programmeinstellungen().setValue(QStringLiteral("Ansicht/einheiten"), QStringLiteral("furlong"));
    EXPECT_EQ(GemerktesMasssystem(), std::nullopt);
}

// Ein Bild (Format RGB32) doppelt so groß, jeder Bildpunkt als 2 x 2.
QImage Verdoppelt(const QImage& bild)
{
    return bild.scaled(bild.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool Aehnlich(QRgb a, QRgb b, int toleranz)
{
    return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz
        && std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

// Wie viele Bildpunkte von gross außerhalb der Masken keinen ähnlichen in
// ihrer Nähe (2 Punkte) auf klein, doppelt so groß, haben.
int Abweichungen(const QImage& gross, const QImage& klein, const std::vector<QRect>& masken)
{
    const QImage ziel = Verdoppelt(klein);
    int abweichend = 0;
    for (int y = 0; y < gross.height(); ++y)
        for (int x = 0; x < gross.width(); ++x) {
            if (std::any_of(masken.begin(), masken.end(), [&](const QRect& r) { return r.contains(x, y); }))
                continue;
            bool gefunden = false;
            for (int dy = -2; dy <= 2 && !gefunden; ++dy)
                for (int dx = -2; dx <= 2 && !gefunden; ++dx)
                    gefunden =
                        ziel.valid(x + dx, y + dy) && Aehnlich(gross.pixel(x, y), ziel.pixel(x + dx, y + dy), 24);
            abweichend += gefunden ? 0 : 1;
        }
    return abweichend;
}

// "Ansicht → Größe → 200 %": die Fensterfläche genau doppelt so groß, jedes
// Teil an seiner doppelten Stelle (verglichen mit dem doppelt genommenen
// Bild bei 100 %, ohne die Stellen mit Schrift, deren Hinting abweicht),
// und die Zeichnung neu in ihrer Größe gezeichnet, scharf, kein
// aufgeblasenes Bild.
TEST_F(SpracheFenster, ZweihundertProzentGleichmaessigUndScharf)
{
    allesGezeigt();
    verlasse();
    feld("Text_Modell")->clearFocus();
    const QImage klein = grund()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage zeichnungKlein = zeichnung();
    // Wo Schrift steht, im Maß von 200 %: Felder, Schaltflächen, die
    // Schrift der Kontroll- und Optionsfelder (ihr Kästchen oder Kreis wird
    // mit verglichen), gemalte Beschriftungen, Rahmentitel, die Zeichnung
    // für sich.
    std::vector<QRect> masken;
    auto maske = [&](const QRect& r, int rand) {
        masken.push_back(QRect(r.topLeft() * 2, r.size() * 2).adjusted(rand, rand, -rand, -rand));
    };
    for (QWidget* w : grund()->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const QRect r(w->mapTo(grund(), QPoint(0, 0)), w->size());
        if (qobject_cast<QLineEdit*>(w))
            maske(r, 3);  // der Rand des Feldes zählt mit
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(w);
            const QRect schrift = w->style()->subElementRect(
                qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, w);
            maske(schrift.translated(r.topLeft()), 0);
        } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<BildBox*>(w))
            maske(r, 0);
        else if (auto* rahmen = qobject_cast<Rahmen*>(w))
            maske(QRect(r.topLeft(), QSize(r.width(), QFontMetrics(rahmen->titelschrift()).height() + 2)), 0);
    }
    std::vector<Malgrund*> traeger{grund()};
    for (Malgrund* m : grund()->findChildren<Malgrund*>())
        traeger.push_back(m);
    for (Malgrund* m : traeger)
        for (const auto& e : m->elemente())
            if (auto* b = dynamic_cast<Beschriftung*>(e.get()); b && b->isVisible())
                maske(QRect(m->mapTo(grund(), b->geometry().topLeft()), b->geometry().size()), b->rand() ? 2 : 0);

    punkt("MGroesse_200")->trigger();
    EXPECT_EQ(f().massstab(), 2.0);
    EXPECT_TRUE(punkt("MGroesse_200")->isChecked());
    EXPECT_EQ(gemerkt("groesse"), "200");
    EXPECT_EQ(GemerkteGroesse(), 3);
    const QImage gross = grund()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(gross.size(), klein.size() * 2);
    EXPECT_EQ(form->menuBar()->font().pixelSize(), 22);
    const int abweichend = Abweichungen(gross, klein, masken);
    EXPECT_LT(abweichend, gross.width() * gross.height() / 4000) << abweichend << " Bildpunkte";

    // Die Zeichnung: in der neuen Größe neu gezeichnet ...
    const QImage zeichnungGross = zeichnung();
    ASSERT_EQ(zeichnungGross.size(), zeichnungKlein.size() * 2);
    const Rechnung* r = f().letzteRechnung();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(zeichnungGross, gezeichnet(f().grundrissTexte(), 2, true, true, r));
    // ... und scharf: ihre Linien bleiben einen Punkt breit. Ein
    // aufgeblasenes Bild bestünde nur aus einfarbigen 2 x 2-Blöcken.
    int gemischt = 0, bemalt = 0;
    const QRgb hintergrund = zeichnungGross.pixel(0, zeichnungGross.height() / 2);
    for (int y = 0; y + 1 < zeichnungGross.height(); y += 2)
        for (int x = 0; x + 1 < zeichnungGross.width(); x += 2) {
            const QRgb p[] = {zeichnungGross.pixel(x, y), zeichnungGross.pixel(x + 1, y),
                              zeichnungGross.pixel(x, y + 1), zeichnungGross.pixel(x + 1, y + 1)};
            if (std::all_of(std::begin(p), std::end(p), [&](QRgb q) { return q == hintergrund; }))
                continue;
            ++bemalt;
            gemischt += std::any_of(std::begin(p), std::end(p), [&](QRgb q) { return q != p[0]; }) ? 1 : 0;
        }
    ASSERT_GT(bemalt, 1000);
    EXPECT_GT(gemischt, bemalt / 3) << gemischt << " von " << bemalt;
    EXPECT_GT(Abweichungen(zeichnungGross, zeichnungKlein, {}), 0) << "die Zeichnung wäre nur vergrößert";

    // Zurück auf 100 %: Bildpunkt für Bildpunkt wie vorher.
    punkt("MGroesse_100")->trigger();
    EXPECT_EQ(f().massstab(), 1.0);
    EXPECT_EQ(grund()->grab().toImage().convertToFormat(QImage::Format_RGB32), klein);
}

// Jede Größe des Menüs setzt ihren Maßstab; "An Bildschirm anpassen" füllt
// den Schirm, größer oder kleiner, mittig.
TEST_F(SpracheFenster, JedeGroesseUndAnpassen)
{
    QStringList texte;
    for (QAction* a : menue("MGroesse")->actions())
        if (!a->isSeparator())
            texte << a->text();
    EXPECT_EQ(texte, QStringList({"100 %", "125 %", "150 %", "200 %", "An Bildschirm anpassen"}));
    for (int i = 0; i < static_cast<int>(std::size(kFenstergroessen)); ++i) {
        if (kFenstergroessen[i].massstab == 0)
            continue;
        SCOPED_TRACE(kFenstergroessen[i].schluessel);
        punkt(QStringLiteral("MGroesse_") + kFenstergroessen[i].schluessel)->trigger();
        EXPECT_EQ(f().massstab(), kFenstergroessen[i].massstab);
        EXPECT_EQ(f().groesse(), i);
        EXPECT_EQ(grund()->width(), std::lround(951 * kFenstergroessen[i].massstab));
    }
    for (const QRect schirm : {QRect(0, 0, 2560, 1440), QRect(0, 0, 800, 600), QRect(100, 40, 3840, 2000)}) {
        SCOPED_TRACE(schirm.width());
        f().bildschirmFuellen(schirm);
        const QRect aussen = form->frameGeometry();
        EXPECT_TRUE(schirm.contains(aussen)) << aussen.width() << "x" << aussen.height();
        EXPECT_GT(std::max(double(aussen.width()) / schirm.width(), double(aussen.height()) / schirm.height()), 0.98);
        EXPECT_NEAR(aussen.center().x(), schirm.center().x(), 1);
        EXPECT_NEAR(aussen.center().y(), schirm.center().y(), 1);
    }
    punkt("MGroesse_anpassen")->trigger();
    EXPECT_EQ(gemerkt("groesse"), "anpassen");
    EXPECT_TRUE(punkt("MGroesse_anpassen")->isChecked());
    const QRect verfuegbar = form->screen()->availableGeometry();
    EXPECT_TRUE(verfuegbar.contains(form->frameGeometry()));
}

}  // namespace

namespace {

// Jeder Weg durch die Menüleiste, wie ein Text ihn nennt: "File → Open recent",
// "View → Units → in, oz"; ohne Zugriffstasten, Leerzeichen am Rand und
// Tastenkürzel.
void Menuewege(const QString& vorne, const QList<QAction*>& punkte, QSet<QString>& wege)
{
    for (QAction* a : punkte) {
        if (a->isSeparator())
            continue;
        const QString name = a->text().remove(QLatin1Char('&')).trimmed();
        const QString weg = vorne.isEmpty() ? name : vorne + QStringLiteral(" → ") + name;
        wege.insert(weg);
        if (a->menu())
            Menuewege(weg, a->menu()->actions(), wege);
    }
}

// Die Menüwege, die ein Text nennt: in Anführungszeichen beider Sprachen
// (auch über einen Zeilenumbruch) oder als ganze Zeile nach ".B" einer
// Handbuchseite.
QStringList GenannteWege(QString text, const QString& menues)
{
    text.replace(QStringLiteral("\\(->"), QStringLiteral("→"));
    const QRegularExpression anfang(QStringLiteral("^(?:%1) → ").arg(menues));
    QStringList wege;
    for (const QString& zeile : text.split(QLatin1Char('\n')))
        if (zeile.startsWith(QLatin1String(".B ")) && !zeile.contains(QLatin1Char('"')))
            wege << zeile.mid(3).trimmed();
    const QRegularExpression zitat(QStringLiteral("\"([^\"]*)\"|„([^“]*)“|“([^”]*)”"));
    for (const QRegularExpressionMatch& m : zitat.globalMatch(text.simplified()))
        wege << (m.captured(1) + m.captured(2) + m.captured(3)).trimmed();
    wege.erase(std::remove_if(wege.begin(), wege.end(), [&](const QString& w) { return !anfang.match(w).hasMatch(); }),
               wege.end());
    return wege;
}

}  // namespace

// Was Anleitung und Handbuchseite als Menübefehl nennen, steht so im Menü
// ihrer Sprache.
TEST_F(SpracheFenster, AnleitungNenntDieMenuesWieSieHeissen)
{
    struct Fall {
        Sprache sprache;
        std::vector<const char*> dateien;
        const char* bekannt;
    };
    const Fall faelle[] = {
        {Sprache::Englisch, {"/README.en.md", "/doc/man/en/schwerpunkt.1"}, "File → Open recent"},
        {Sprache::Deutsch, {"/README.md", "/packaging/schwerpunkt.1"}, "Datei → Zuletzt geöffnet"},
    };
    for (const Fall& fall : faelle) {
        const InSprache sprache(fall.sprache);
        neuesFenster();
        QSet<QString> wege;
        Menuewege(QString(), form->menuBar()->actions(), wege);
        ASSERT_TRUE(wege.contains(QString::fromUtf8(fall.bekannt)));
        QStringList menues;
        for (QAction* a : form->menuBar()->actions())
            menues << QRegularExpression::escape(a->text().remove(QLatin1Char('&')).trimmed());
        for (const char* datei : fall.dateien) {
            QFile f(QStringLiteral(QUELLVERZEICHNIS) + QLatin1String(datei));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei;
            const QStringList genannt = GenannteWege(QString::fromUtf8(f.readAll()), menues.join(QLatin1Char('|')));
            EXPECT_GT(genannt.size(), 5) << datei;
            for (const QString& w : genannt)
                EXPECT_TRUE(wege.contains(w)) << datei << ": „" << w.toStdString() << "“";
        }
    }
}
