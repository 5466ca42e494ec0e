// Die Farben des Entwurfs unter einem dunklen Farbschema des Desktops: jede
// Schrift auf der Fensterfläche hebt sich von ihrem Grund ab, gemessen an den
// Bildpunkten; Dialoge folgen dem Schema, ihre Zeichnungen nicht.
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "fenster.h"
#include "window/waagedialog.h"
#include "window/wirbelgitterdialog.h"

using namespace werkzeug;

namespace {

// Ein dunkles Schema, wie es Desktops mit Fusion benutzen.
QPalette DunklesSchema()
{
    const QColor fenster(53, 53, 53), feld(35, 35, 35), grau(110, 110, 110);
    QPalette p;
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, feld);
    p.setColor(QPalette::AlternateBase, fenster);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, fenster);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    return p;
}

// Relative Helligkeit und Kontrastverhältnis wie in WCAG 2.
double Helligkeit(const QColor& c)
{
    auto kanal = [](int w) {
        const double v = w / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

double Kontrast(const QColor& a, const QColor& b)
{
    const double la = Helligkeit(a), lb = Helligkeit(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Grund: die häufigste Farbe im Rechteck; Schrift: der Bildpunkt mit dem
// größten Kontrast dazu.
struct Flaeche {
    QColor grund, schrift;
};

Flaeche Messen(const QImage& bild, const QRect& r)
{
    std::map<QRgb, int> anzahl;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y)];
    Flaeche f;
    f.grund = QColor(std::max_element(anzahl.begin(), anzahl.end(), [](auto& a, auto& b) {
                         return a.second < b.second;
                     })->first);
    double bester = 0;
    for (const auto& [farbe, n] : anzahl)
        if (const double k = Kontrast(QColor(farbe), f.grund); k > bester) {
            bester = k;
            f.schrift = QColor(farbe);
        }
    return f;
}

// Wo ein Steuerelement seine Schrift zeigt, in Koordinaten der Fensterfläche.
QRect Schriftbereich(QWidget* w, QWidget* grund)
{
    QRect r = w->rect();
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        // Rechts vom Kästchen, dessen Rand dunkel ist.
        QStyleOptionButton opt;
        opt.initFrom(w);
        r = w->style()->subElementRect(qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_RadioButtonContents,
                                       &opt, w);
    } else if (!qobject_cast<QLabel*>(w)) {
        r.adjust(3, 3, -3, -3);  // ohne Rand und Rahmen
    }
    return QRect(w->mapTo(grund, r.topLeft()), r.size()).intersected(grund->rect());
}

// Auf dunklem Grund stehen im Entwurf nur diese.
bool DunklerGrundImEntwurf(const QString& name)
{
    return name == "cmdAbout" || name == "Bez_Gewicht" || name == "Bez_Ergebnis";
}

class DunklesSchemaTest : public FensterTest {
public:
    void SetUp() override
    {
        stil_ = QApplication::style()->name();
        palette_ = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(DunklesSchema());
        FensterTest::SetUp();
    }
    void TearDown() override
    {
        FensterTest::TearDown();
        QApplication::setStyle(QStyleFactory::create(stil_));
        QApplication::setPalette(palette_);
    }

    // Prüft jede gezeigte Schrift der Fensterfläche im Bild der Fläche;
    // wenigstens so viele muss es geben.
    void allesLesbar(int mindestens)
    {
        if (QWidget* fokus = QApplication::focusWidget())
            fokus->clearFocus();  // die Schreibmarke wäre schwarz in jedem Feld
        QApplication::processEvents();
        const QImage bild = grund()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bild.devicePixelRatio(), 1.0);
        int geprueft = 0;
        auto pruefen = [&](const QString& name, const QRect& r, bool gesperrt) {
            SCOPED_TRACE(name.toStdString());
            ASSERT_FALSE(r.isEmpty());
            const Flaeche f = Messen(bild, r);
            ++geprueft;
            if (gesperrt) {
                // Grau, aber zu sehen.
                EXPECT_GE(Kontrast(f.schrift, f.grund), 1.5);
                EXPECT_LT(std::abs(f.schrift.red() - f.schrift.blue()), 24) << f.schrift.name().toStdString();
                return;
            }
            EXPECT_GE(Kontrast(f.schrift, f.grund), 4.5)
                << "Schrift " << f.schrift.name().toStdString() << " auf " << f.grund.name().toStdString();
            if (!DunklerGrundImEntwurf(name)) {
                // Dunkle Schrift (schwarz, beim Modellnamen blau) auf hellem Grund.
                EXPECT_GT(Helligkeit(f.grund), 0.5) << f.grund.name().toStdString();
                EXPECT_LT(Helligkeit(f.schrift), 0.08) << f.schrift.name().toStdString();
            }
        };
        // Zu sehen ist, was oben liegt: das Bildfeld deckt den Ergebnisrahmen.
        auto oben = [this](QWidget* traeger, const QPoint& mitte) {
            QWidget* w = grund()->childAt(traeger->mapTo(grund(), mitte));
            return traeger == grund() ? w == nullptr : w == traeger;
        };
        for (QWidget* w : grund()->findChildren<QWidget*>()) {
            if (!w->isVisible() || !oben(w, w->rect().center()))
                continue;
            auto* feld = qobject_cast<QLineEdit*>(w);
            auto* knopf = qobject_cast<QAbstractButton*>(w);
            auto* label = qobject_cast<QLabel*>(w);
            if ((feld && !feld->text().isEmpty()) || knopf || label)
                pruefen(w->objectName(), Schriftbereich(w, grund()), !w->isEnabled());
        }
        QList<Malgrund*> traeger = grund()->findChildren<Malgrund*>();
        traeger << grund();
        for (Malgrund* m : traeger)
            for (const auto& e : m->elemente()) {
                auto* b = dynamic_cast<Beschriftung*>(e.get());
                if (!b || !b->isVisible() || b->text().trimmed().isEmpty() || !oben(m, b->geometry().center()))
                    continue;
                const QRect r = b->geometry().adjusted(b->rand() ? 3 : 0, b->rand() ? 3 : 0, b->rand() ? -3 : 0,
                                                       b->rand() ? -3 : 0);
                pruefen(b->name(), QRect(m->mapTo(grund(), r.topLeft()), r.size()), false);
            }
        EXPECT_GE(geprueft, mindestens);
    }

private:
    QString stil_;
    QPalette palette_;
};

struct Zustand {
    const char* name;
    std::function<void(FensterTest&)> herstellen;
    int schriften;  // so viele sind wenigstens zu sehen
};

void PrintTo(const Zustand& z, std::ostream* os)
{
    *os << z.name;
}

class Lesbarkeit : public DunklesSchemaTest, public testing::WithParamInterface<Zustand> {};

TEST_P(Lesbarkeit, JedeSchriftHebtSichVonIhremGrundAb)
{
    GetParam().herstellen(*this);
    allesLesbar(GetParam().schriften);
}

INSTANTIATE_TEST_SUITE_P(
    DunklesSchema, Lesbarkeit,
    testing::Values(
        Zustand{"Einfuehrung", [](FensterTest&) {}, 2},
        Zustand{"EingabeMitZeichnung",
                [](FensterTest& t) {
                    t.ok();
                    ASSERT_TRUE(t.laden(Beispieldatei("SEGLER4.GEO")));
                },
                60},
        Zustand{"EingabeMitErgebnis",
                [](FensterTest& t) {
                    t.ok();
                    ASSERT_TRUE(t.laden(Beispieldatei("SEGLER4.GEO")));
                    t.rechnen();
                },
                90},
        // Das Schema wechselt, während das Fenster offen ist.
        Zustand{"SchemaWechseltBeiOffenemFenster",
                [](FensterTest& t) {
                    QApplication::setPalette(QApplication::style()->standardPalette());
                    t.ok();
                    ASSERT_TRUE(t.laden(Beispieldatei("SEGLER4.GEO")));
                    t.rechnen();
                    t.klickLinks(t.kasten("ChkGrafik"));
                    QApplication::setPalette(DunklesSchema());
                },
                60}),
    [](const testing::TestParamInfo<Zustand>& info) { return std::string(info.param.name); });

// Markierter Text bleibt sichtbar markiert.
TEST_F(DunklesSchemaTest, MarkierungBleibtSichtbar)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    TextBox* b = feld("Text_B");
    betrete(b);
    b->selectAll();
    QApplication::processEvents();
    const QImage bild = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor markierung = b->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_GE(Kontrast(markierung, Farben::Fensterhintergrund), 2.0) << markierung.name().toStdString();
    int markiert = 0;
    QColor schrift = markierung;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c == markierung)
                ++markiert;
            else if (Kontrast(c, markierung) > Kontrast(schrift, markierung))
                schrift = c;
        }
    EXPECT_GT(markiert, 100);
    EXPECT_GE(Kontrast(schrift, markierung), 3.0) << schrift.name().toStdString();
}

// Dialoge nehmen das Schema des Desktops, ihre Zeichnungen bleiben, wie sie sind.
TEST_F(DunklesSchemaTest, DialogeFolgenDemSchemaIhreZeichnungenNicht)
{
    ok();
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    befehl("MWirbelgitter")->trigger();
    befehl("MWaage")->trigger();
    auto* wirbelgitter = form->findChild<WirbelgitterDialog*>();
    auto* waage = form->findChild<WaageDialog*>();
    ASSERT_NE(wirbelgitter, nullptr);
    ASSERT_NE(waage, nullptr);
    QLabel* auftrieb = nullptr;
    for (QLabel* l : wirbelgitter->findChildren<QLabel*>())
        if (!l->pixmap().isNull())
            auftrieb = l;
    QWidget* seite = waage->findChild<QWidget*>("Seitenansicht");
    ASSERT_NE(auftrieb, nullptr);
    ASSERT_NE(seite, nullptr);
    QApplication::processEvents();

    for (QDialog* d : std::initializer_list<QDialog*>{wirbelgitter, waage})
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(53, 53, 53)) << d->objectName().toStdString();
    const QImage dunkelAuftrieb = auftrieb->grab().toImage();
    const QImage dunkelSeite = seite->grab().toImage();
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::processEvents();
    EXPECT_EQ(wirbelgitter->palette().color(QPalette::Window), QApplication::style()->standardPalette().color(QPalette::Window));
    EXPECT_EQ(auftrieb->grab().toImage(), dunkelAuftrieb);
    EXPECT_EQ(seite->grab().toImage(), dunkelSeite);
    wirbelgitter->close();
    waage->close();
}

}  // namespace
