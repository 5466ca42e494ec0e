// Die Dialoge "Neutralpunkt mit Wirbelgitter prüfen" und "Kenngrößen" auf
// Englisch und in Zoll: kein deutsches Wort in dem, was sie zeigen oder
// einem Bildschirmleser sagen, und keine Drift der Leitwerkshöhe.
#include <QAbstractButton>
#include <QAccessible>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "calc/beispiel_geladen.h"
#include "calc/kenngroessenerklaerung.h"
#include "englisch.h"
#include "graphics/auftriebsbild.h"
#include "window/anzeigewahl.h"
#include "window/kenngroessendialog.h"
#include "window/wirbelgitterdialog.h"

namespace {

// Das Maßsystem des Fensters für einen Fall.
struct ImMasssystem {
    explicit ImMasssystem(Masssystem s) { Anzeigewahl::instanz().setzeMasssystem(s); }
    ~ImMasssystem() { Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP); }
};

// Alles, was der Dialog zeigt oder vorliest, das nicht leer ist.
std::vector<std::string> Texte(QWidget* d)
{
    std::vector<std::string> t{d->windowTitle().toStdString()};
    for (QWidget* w : d->findChildren<QWidget*>()) {
        if (w->isHidden())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            t.push_back(l->text().toStdString());
        if (auto* k = qobject_cast<QAbstractButton*>(w))
            t.push_back(k->text().toStdString());
        if (auto* s = qobject_cast<QDoubleSpinBox*>(w))
            t.push_back(s->text().toStdString());
        if (QAccessibleInterface* z = QAccessible::queryAccessibleInterface(w)) {
            t.push_back(z->text(QAccessible::Name).toStdString());
            t.push_back(z->text(QAccessible::Description).toStdString());
        }
    }
    std::erase_if(t, [](const std::string& s) { return s.empty(); });
    return t;
}

void OhneDeutsch(QWidget* d)
{
    for (const std::string& t : Texte(d))
        EXPECT_EQ(DeutschesIn(t, kDeutschRechnung), "") << t;
}

QString Text(QWidget* d, const char* name)
{
    auto* l = d->findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text() : QString();
}

}  // namespace

// SEGLER4 mit dem Leitwerk 80 mm hoch: die gezeigten 3.15 in rechnen nicht
// zurück (80 mm bleiben 80 mm, kein Signal); erst eine getippte Höhe wird
// umgerechnet, 4 in sind 101.6 mm.
TEST(GitterdialogeEnglisch, WirbelgitterInZollOhneDrift)
{
    const AufEnglisch englisch;
    const ImMasssystem zoll(Masssystem::InOz);
    WirbelgitterDialog d(BeispielGeladen("SEGLER4.GEO"), "8", 80);
    QSignalSpy gewaehlt(&d, &WirbelgitterDialog::hoeheGewaehlt);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ASSERT_TRUE(d.gitter().ok) << d.gitter().meldung;
    EXPECT_EQ(d.gitter().hlwHoehe, 80);
    auto* box = d.findChild<QDoubleSpinBox*>("Leitwerkshoehe");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "3.15 in");
    EXPECT_EQ(gewaehlt.count(), 0);
    EXPECT_EQ(d.windowTitle(), "Check neutral point with vortex lattice");
    EXPECT_EQ(Text(&d, "Ersatz(0)"), QString::fromStdString(LaengeText(d.rechnung().ergebnis.xNGes,
                                                                          Masssystem::InOz, "0.00")));
    EXPECT_TRUE(Text(&d, "Satz").startsWith("The vortex lattice puts the neutral point "))
        << Text(&d, "Satz").toStdString();
    EXPECT_TRUE(Text(&d, "Satz").contains(" in) further aft")) << Text(&d, "Satz").toStdString();
    const QImage bild = d.findChild<QLabel*>("Auftriebsverteilung")->pixmap().toImage();
    EXPECT_EQ(bild, Auftriebsbild(d.gitter(), bild.size() / bild.devicePixelRatio(), bild.devicePixelRatio(), '.',
                                  Masssystem::InOz)
                        .convertToFormat(bild.format()));
    OhneDeutsch(&d);

    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "4");
    EXPECT_DOUBLE_EQ(d.gitter().hlwHoehe, 101.6);
    ASSERT_GE(gewaehlt.count(), 1);
    EXPECT_DOUBLE_EQ(gewaehlt.last().at(0).toDouble(), 101.6);
    OhneDeutsch(&d);
}

// Lehnt das Gitter ab, steht seine Meldung englisch da, ebenso ohne Rechnung.
TEST(GitterdialogeEnglisch, WirbelgitterMeldungEnglisch)
{
    const AufEnglisch englisch;
    Modell aufDemFluegel = BeispielGeladen("SEGLER4.GEO");
    aufDemFluegel.RH = 100;
    WirbelgitterDialog d(aufDemFluegel, "8", 0);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(Text(&d, "Meldung"), "The horizontal stabilizer lies on the wing in the wing plane.");
    OhneDeutsch(&d);
}

// Jede Zeile in jedem Zustand englisch, die Längen in Zoll; fehlt ein Wert,
// nennt der Bildschirmleser den englischen Grund.
TEST(GitterdialogeEnglisch, KenngroessenInZoll)
{
    const AufEnglisch englisch;
    const ImMasssystem zoll(Masssystem::InOz);
    const Modell segler = BeispielGeladen("SEGLER4.GEO");
    Modell ohneLeitwerk = segler;
    ohneLeitwerk.HLW.B = 0;
    // Nach einem Abbruch stünde dessen Meldung oben; sie gehört der Rechnung, nicht diesem Dialog.
    for (const Rechnung& r : {Rechne(segler, "8", 80.0), Rechne(ohneLeitwerk, "8")}) {
        KenngroessenDialog d(r);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_EQ(d.windowTitle(), "Key figures");
        OhneDeutsch(&d);
    }
    KenngroessenDialog d(Rechne(segler, "8", 80.0));
    EXPECT_EQ(Text(&d, "Wert(tMAC)"), "8.11");
    EXPECT_TRUE(Text(&d, "Bezug").contains("Lengths (in) aft of")) << Text(&d, "Bezug").toStdString();
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(d.findChild<QLabel*>("Wert(lH)"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(QAccessible::Name), "Tail moment arm lH: 33.60 in");
    KenngroessenDialog ohne(Rechne(ohneLeitwerk, "8"));
    z = QAccessible::queryAccessibleInterface(ohne.findChild<QLabel*>("Wert(lH)"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(QAccessible::Name), "Tail moment arm lH: not calculated, no horizontal stabilizer");
}

// Jeder umbrochene Satz bekommt so viele Zeilen, wie er braucht, deutsch
// wie englisch: war ein Titel breiter als die Sätze (hier der des Gitters
// mit 80 mm Höhe), bekam ein zweizeiliger Satz nur eine, und die nächste
// Zeile überdeckte ihn.
TEST(GitterdialogeEnglisch, KenngroessenSaetzeUngekuerzt)
{
    const Rechnung r = Rechne(BeispielGeladen("SEGLER4.GEO"), "8", 80.0);
    auto pruefen = [&r] {
        KenngroessenDialog d(r);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        int saetze = 0;
        for (QLabel* l : d.findChildren<QLabel*>()) {
            if (!l->objectName().startsWith("Satz("))
                continue;
            ++saetze;
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->objectName().toStdString();
        }
        EXPECT_EQ(saetze, 13);
    };
    pruefen();
    const AufEnglisch englisch;
    pruefen();
}
