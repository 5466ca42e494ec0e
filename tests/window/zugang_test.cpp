// Was Bildschirmleser und Kurzhilfe vom Fenster erfahren: Namen der Felder,
// die gemalten Beschriftungen und Rahmentitel, die Erklärungen des Glossars.
#include <QAccessible>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolTip>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "calc/glossar.h"
#include "fenster.h"

using namespace werkzeug;

namespace {

QAccessibleInterface* Zugang(QObject* o)
{
    QAccessibleInterface* z = QAccessible::queryAccessibleInterface(o);
    EXPECT_NE(z, nullptr) << o->objectName().toStdString();
    return z;
}

QString Name(QObject* o)
{
    QAccessibleInterface* z = Zugang(o);
    return z ? z->text(QAccessible::Name) : QString();
}

// Die Kinder eines Zugangs mit dieser Rolle, nach ihrem Namen.
std::map<QString, QAccessibleInterface*> Kinder(QAccessibleInterface* z, QAccessible::Role rolle)
{
    std::map<QString, QAccessibleInterface*> k;
    for (int i = 0; i < z->childCount(); ++i) {
        QAccessibleInterface* kind = z->child(i);
        EXPECT_NE(kind, nullptr) << i;
        if (kind && kind->role() == rolle)
            k[kind->text(QAccessible::Name)] = kind;
    }
    return k;
}

class Bildschirmleser : public FensterTest {
public:
    // Jedes gezeigte Feld hat einen Namen, keine zwei denselben; jede gezeigte
    // gemalte Beschriftung ist ein sichtbares Kind ihres Trägers.
    void allesBenannt(const char* zustand)
    {
        SCOPED_TRACE(zustand);
        std::map<QString, QString> namen;
        for (QLineEdit* feld : form->findChildren<QLineEdit*>()) {
            if (!feld->isVisible())
                continue;
            const QString name = Name(feld);
            EXPECT_FALSE(name.isEmpty()) << feld->objectName().toStdString();
            const auto [alt, neu] = namen.emplace(name, feld->objectName());
            EXPECT_TRUE(neu) << name.toStdString() << ": " << alt->second.toStdString() << " und "
                             << feld->objectName().toStdString();
        }
        std::vector<Malgrund*> traeger{grund()};
        for (Malgrund* m : grund()->findChildren<Malgrund*>())
            traeger.push_back(m);
        for (Malgrund* m : traeger) {
            QAccessibleInterface* z = Zugang(m);
            std::set<QString> lesbar;
            for (int i = 0; i < z->childCount(); ++i)
                if (QAccessibleInterface* k = z->child(i); k && !k->state().invisible)
                    lesbar.insert(k->text(QAccessible::Name));
            for (const auto& e : m->elemente()) {
                auto* b = dynamic_cast<Beschriftung*>(e.get());
                if (b && b->isVisible()) {
                    EXPECT_TRUE(lesbar.contains(b->text().simplified())) << b->name().toStdString();
                }
            }
        }
    }
};

TEST_F(Bildschirmleser, JedesGezeigteFeldHatEinenEigenenNamen)
{
    allesBenannt("Einführung");
    for (auto [tf, hlw] : {std::pair{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}}) {
        ASSERT_TRUE(ladeModell(Vielwertmodell(tf, hlw)));
        allesBenannt(QStringLiteral("Formen %1/%2").arg(tf).arg(hlw).toUtf8().constData());
    }
    formWaehlen("Trap", 0);
    formWaehlen("HTrap", 0);
    allesBenannt("Rechtecke");
    rechnen();
    allesBenannt("Ergebnisse");
    klickLinks(kasten("ChkGrafik"));
    allesBenannt("Zeichnung über den Ergebnissen");
}

TEST_F(Bildschirmleser, NamenAusZeileUndSpalte)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(3, 2)));
    const std::map<QString, QString> erwartet = {
        {"Text_Modell", "Modellname"},
        {"Text_Gew", "Gewicht (p)"},
        {"Text_B", "Tragflügel, Spannweite"},
        {"Text_s(1)", "Tragflügel, s-Koordinate, Knick 1"},
        {"Text_x(2)", "Tragflügel, Pfeilung, Knick 2"},
        {"Text_t(0)", "Tragflügel, Flügeltiefe, Innen"},
        {"Text_t(3)", "Tragflügel, Flügeltiefe, Außen"},
        {"Text_BH", "Höhenleitwerk, Spannweite"},
        {"Text_sH(1)", "Höhenleitwerk, s-Koordinate, Knick"},
        {"Text_tH(2)", "Höhenleitwerk, HLW-Tiefe, Außen"},
        {"Text_RH", "Abstand VK TF / VK HLW"},
        {"Text_Stabopt", "Stabilitätsmaß (% tE)"},
        {"Text_F(3)", "Ergebnis Fläche, Gesamt, dm²"},
        {"Text_RNPP(1)", "Ergebnis Neutralpunktlage, Tragflügel, %"},
        {"Text_RSP(1)", "Ergebnis Mögliche Schwerpunktlage, hintere Grenze, mm"},
        {"Text1", "Ergebnis, obere Meldezeile"},
        {"Text2", "Ergebnis, untere Meldezeile"},
    };
    for (const auto& [feld, name] : erwartet)
        EXPECT_EQ(Name(w(feld)), name) << feld.toStdString();

    // Die Köpfe folgen der Form; beim Rechteck steht über der Tiefe keiner.
    formWaehlen("Trap", 2);
    EXPECT_EQ(Name(feld("Text_t(1)")), "Tragflügel, Flügeltiefe, Knick");
    EXPECT_EQ(Name(feld("Text_t(2)")), "Tragflügel, Flügeltiefe, Außen");
    formWaehlen("Trap", 1);
    EXPECT_EQ(Name(feld("Text_s(1)")), "Tragflügel, s-Koordinate, Außen");
    formWaehlen("Trap", 0);
    EXPECT_EQ(Name(feld("Text_t(0)")), "Tragflügel, Flügeltiefe");
}

TEST_F(Bildschirmleser, GemalteBeschriftungenUndRahmentitel)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(1, 1)));
    QAccessibleInterface* tf = Zugang(rahmen("fra_TF"));
    EXPECT_EQ(tf->role(), QAccessible::Grouping);
    EXPECT_EQ(tf->text(QAccessible::Name), "Tragflügel (Werte in mm)");
    EXPECT_EQ(Name(rahmen("fra_Ergebnis")), "Ergebnisse");

    auto texte = Kinder(tf, QAccessible::StaticText);
    for (const char* t : {"Spannweite", "Innen", "Außen", "s-Koordinate", "Pfeilung", "Flügeltiefe"})
        ASSERT_TRUE(texte.contains(t)) << t;
    QAccessibleInterface* pfeilung = texte.at("Pfeilung");
    EXPECT_TRUE(pfeilung->text(QAccessible::Description).contains("kein Winkel"));
    EXPECT_FALSE(pfeilung->state().invisible);
    EXPECT_EQ(pfeilung->parent(), tf);
    EXPECT_EQ(tf->child(tf->indexOfChild(pfeilung)), pfeilung);
    // An ihrer Stelle auf dem Bildschirm findet man sie.
    const QRect lage = pfeilung->rect();
    EXPECT_EQ(lage.size(), bez("Bez_x")->geometry().size());
    EXPECT_EQ(tf->childAt(lage.center().x(), lage.center().y()), pfeilung);
    // Ein Feld liegt über den Beschriftungen.
    const QPoint mitte = feld("Text_x(1)")->mapToGlobal(feld("Text_x(1)")->rect().center());
    EXPECT_EQ(tf->childAt(mitte.x(), mitte.y())->object(), feld("Text_x(1)"));

    // Verborgene Spalten sind unsichtbar, aber da.
    formWaehlen("Trap", 3);
    formWaehlen("Trap", 1);
    int unsichtbar = 0;
    for (int i = 0; i < tf->childCount(); ++i)
        if (tf->child(i)->role() == QAccessible::StaticText && tf->child(i)->state().invisible)
            ++unsichtbar;
    EXPECT_EQ(unsichtbar, 2) << "Köpfe der Spalten 2 und 3";

    // Einführung, Gewicht und Ergebnisleiste liegen auf der Fensterfläche.
    bildschirmLoeschen();
    info();
    const auto flaeche = Kinder(Zugang(grund()), QAccessible::StaticText);
    EXPECT_TRUE(flaeche.contains("Gewicht (p)"));
    EXPECT_TRUE(flaeche.contains("Ergebnisse"));
    EXPECT_TRUE(std::ranges::any_of(flaeche, [](const auto& k) {
        return k.first.startsWith("Schwerpunktsberechnung von Flugmodellen");
    }));
}

TEST_F(Bildschirmleser, KurzhilfenUndBeschreibungenAusDemGlossar)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(3, 2)));
    const struct {
        const char* feld;
        std::vector<const char*> begriffe;
    } faelle[] = {
        {"Text_B", {}},
        {"Text_s(2)", {"s-Koordinate"}},
        {"Text_x(1)", {"Pfeilung"}},
        {"Text_tH(1)", {"HLW"}},
        {"Text_RH", {"TF", "HLW", "VK"}},
        {"Text_Stabopt", {"tE", "Stabilitätsmaß"}},
        {"Text_Gew", {"p"}},
        {"Text_ca(3)", {"--"}},
        {"Text_deda", {"Abwindfaktor", "--"}},
        {"Text_RSP(2)", {"Mögliche Schwerpunktlage", "Schwerpunktlage"}},
    };
    for (const auto& f : faelle) {
        QWidget* wid = w(f.feld);
        const QString beschreibung = Zugang(wid)->text(QAccessible::Description);
        QStringList anfaenge;
        for (const QString& zeile : beschreibung.split('\n', Qt::SkipEmptyParts))
            anfaenge << zeile.section(QStringLiteral(": "), 0, 0);
        QStringList erwartet;
        for (const char* b : f.begriffe)
            erwartet << QString::fromUtf8(b);
        EXPECT_EQ(anfaenge, erwartet) << f.feld;
        // Die Kurzhilfe zeigt dasselbe als Absätze mit fettem Begriff.
        EXPECT_EQ(wid->toolTip(), Kurzhilfe(beschreibung)) << f.feld;
        if (!erwartet.isEmpty()) {
            EXPECT_TRUE(wid->toolTip().startsWith("<p><b>" + erwartet.front().toHtmlEscaped() + ":</b> "))
                << wid->toolTip().toStdString();
        }
    }

    // Die Meldezeile erklärt, was sie gerade zeigt: die Schwerpunktlage samt
    // Bezugspunkt, eine Fehlermeldung nichts.
    rechnen();
    EXPECT_TRUE(feld("Text1")->text().contains("Schwerpunktlage"));
    EXPECT_TRUE(feld("Text1")->accessibleDescription().contains("ab der Vorderkante der Flügelwurzel"));
    tippeUndVerlasse("Text_t(0)", "0");
    tippeUndVerlasse("Text_t(1)", "0");
    tippeUndVerlasse("Text_t(2)", "0");
    tippeUndVerlasse("Text_t(3)", "0");
    rechnen();
    EXPECT_TRUE(feld("Text1")->text().contains("FEHLER"));
    EXPECT_EQ(feld("Text1")->toolTip(), "");
}

// Ruht der Mauszeiger auf einer gemalten Beschriftung, zeigt ihr Träger die
// Kurzhilfe; eine Beschriftung ohne Begriffe gibt das Ereignis weiter.
TEST_F(Bildschirmleser, KurzhilfeGemalterBeschriftungen)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(3, 2)));
    Rahmen* rumpf = rahmen("fra_Rumpf");
    auto zeige = [&](const char* beschriftung) {
        const QPoint p = bez(beschriftung)->geometry().center();
        QHelpEvent hilfe(QEvent::ToolTip, p, rumpf->mapToGlobal(p));
        QApplication::sendEvent(rumpf, &hilfe);
        return hilfe.isAccepted();
    };
    ASSERT_TRUE(zeige("Bez_RH(0)"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Kurzhilfe(bez("Bez_RH(0)")->kurzhilfe()));
    EXPECT_TRUE(bez("Bez_RH(0)")->kurzhilfe().startsWith("TF: Tragflügel.\nHLW: "));
    EXPECT_FALSE(zeige("Bezeichnung3")) << "Rumpflänge";
    QToolTip::hideText();
}

// Jeder Begriff des Glossars erklärt etwas im Fenster: eine Beschriftung
// oder ein Feld nennt ihn.
TEST_F(Bildschirmleser, JederBegriffKommtImFensterVor)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(3, 2)));
    rechnen();
    QStringList hilfen;
    for (QWidget* wid : form->findChildren<QWidget*>())
        hilfen << wid->accessibleDescription();
    for (Malgrund* m : grund()->findChildren<Malgrund*>())
        for (const auto& e : m->elemente())
            hilfen << e->kurzhilfe();
    for (const auto& e : grund()->elemente())
        hilfen << e->kurzhilfe();
    const QString alle = QStringLiteral("\n") + hilfen.join('\n');
    for (const Begriff& b : Glossar())
        EXPECT_TRUE(alle.contains(QStringLiteral("\n%1: ").arg(QString::fromStdString(b.begriff)))) << b.begriff;
}

// Die Menüleiste und ihre Menüs nennen die Punkte ohne die Füllzeichen der
// Titel; die Titel selbst bleiben, und die Punkte tun, was ein Klick täte.
TEST_F(Bildschirmleser, MenuepunkteOhneFuellzeichen)
{
    QAccessibleInterface* leiste = Zugang(form->menuBar());
    ASSERT_EQ(leiste->childCount(), 4);
    const char* namen[] = {"Datei", "Bearbeiten", "Ansicht", "Hilfe"};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* punkt = leiste->child(i);
        ASSERT_NE(punkt, nullptr);
        EXPECT_EQ(punkt->text(QAccessible::Name), namen[i]);
        EXPECT_EQ(punkt->role(), QAccessible::MenuItem);
        EXPECT_EQ(leiste->indexOfChild(punkt), i);
        EXPECT_EQ(punkt->parent()->object(), form->menuBar());
        EXPECT_TRUE(punkt->rect().isValid());
        // Das Menü hängt am Punkt.
        ASSERT_EQ(punkt->childCount(), 1);
        EXPECT_EQ(punkt->child(0)->object(), form->menuBar()->actions()[i]->menu());
        ASSERT_NE(punkt->actionInterface(), nullptr);
        EXPECT_EQ(punkt->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    }
    EXPECT_EQ(leiste->child(0)->text(QAccessible::Accelerator), "Alt+D");
    EXPECT_EQ(form->menuBar()->actions()[0]->text(), " &Datei     ");

    QAccessibleInterface* hilfe = Zugang(menue("HilfeTeil"));
    ASSERT_EQ(hilfe->childCount(), 4);
    EXPECT_EQ(hilfe->child(0)->text(QAccessible::Name), "Anleitung");
    QAccessibleInterface* info = hilfe->child(1);
    EXPECT_EQ(info->text(QAccessible::Name), "Info...");
    EXPECT_EQ(info->object(), befehl("MInfo"));
    EXPECT_EQ(hilfe->indexOfChild(info), 1);
    EXPECT_EQ(befehl("MInfo")->text(), "In&fo...        ");
    ASSERT_NE(info->actionInterface(), nullptr);
    info->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(bez("lblAbout")->text().startsWith("\nSchwerpunktsberechnung von Flugmodellen\n"));
    // Ein gesperrter Punkt ist es auch für den Bildschirmleser.
    QAccessibleInterface* waage =
        Zugang(menue("BearbeitenTeil"))->child(static_cast<int>(menue("BearbeitenTeil")->actions().indexOf(befehl("MWaage"))));
    EXPECT_EQ(waage->object(), befehl("MWaage"));
    EXPECT_TRUE(waage->state().disabled);
}

}  // namespace
