// Eine lange Folge zufälliger Benutzerhandlungen mit festem Startwert:
// Menübefehle mit vorgegebenen Dateinamen, Optionsfelder, Kontrollfelder,
// Tippen, Fokuswechsel. Nach jedem Schritt: nichts abgestürzt, kein Feld
// zeigt "inf" oder "nan", das Modell bleibt endlich.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fenster.h"

using namespace werkzeug;

namespace {

const char* const kTexte[] = {
    "0", "1500", "-100", "62.5", "12,5", "abc", "", "1e39", "-1e39", "1e308", "99999999",
    "0.0001", "-0", "3.4e38", "250 mm", "7E", ".5", "-.5", "1D3", "800",
};


bool Endlich(const Flaeche& f)
{
    for (float w : {f.B, f.F, f.tI, f.tA, f.tK1, f.tK2, f.be, f.te, f.xe, f.xI, f.xA, f.xK1, f.xK2,
                    f.sK1, f.sK2, f.xN, f.la, f.ca})
        if (!std::isfinite(w))
            return false;
    return true;
}

class Zufallsfolge : public FensterTest {
public:
    std::mt19937 zufall{20261222};
    const std::vector<Beispiel> beispiele = AlleBeispiele();

    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); }

    template <class T>
    T* sichtbarEines(const QList<T*>& liste)
    {
        QList<T*> sichtbar;
        for (T* w : liste)
            if (w->isVisible() && w->isEnabled())
                sichtbar << w;
        return sichtbar.isEmpty() ? nullptr : sichtbar[wuerfel(static_cast<int>(sichtbar.size()))];
    }

    QString schritt()
    {
        switch (wuerfel(14)) {
        case 0: {
            const int n = static_cast<int>(beispiele.size());
            const int w = wuerfel(n + 2);
            dialoge.antworten.push_back(w < n ? Beispieldatei(beispiele[static_cast<std::size_t>(w)].datei)
                                        : w == n ? ordner.filePath("fehlt.GEO") : QString());
            befehl("MDateiLaden")->trigger();
            return "laden";
        }
        case 1:
            neueingabe();
            return "neueingabe";
        case 2:
            dialoge.antworten.push_back(wuerfel(4) ? ordner.filePath("zufall.GEO") : ordner.path());
            befehl("MSaveas")->trigger();
            return "speichern";
        case 3:
            if (wuerfel(3) == 0)
                dialoge.druck = std::make_unique<PdfDruckDialog>(ordner.filePath("zufall.pdf"));
            else
                dialoge.druck.reset();
            befehl("MDruck")->trigger();
            return "drucken";
        case 4: {
            QAction* a[] = {befehl("MCls"), befehl("MInfo"), befehl("MAnleitung")};
            a[wuerfel(3)]->trigger();
            return "anzeige";
        }
        case 5:
        case 6: {
            QList<OptionButton*> knoepfe;
            for (int i = 0; i < 4; ++i)
                knoepfe << option(QStringLiteral("Trap(%1)").arg(i));
            for (int i = 0; i < 3; ++i)
                knoepfe << option(QStringLiteral("HTrap(%1)").arg(i));
            if (OptionButton* k = sichtbarEines(knoepfe)) {
                QTest::mouseClick(k, Qt::LeftButton);
                return "option " + k->objectName();
            }
            return "keine option";
        }
        case 7: {
            const QList<CheckBox*> kaesten = {kasten("ChkGrafik"), kasten("ChkGesAns"), kasten("chkErsatz")};
            if (CheckBox* k = sichtbarEines(kaesten)) {
                QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2));
                return "kasten " + k->objectName();
            }
            return "kein kasten";
        }
        case 8:
        case 9:
        case 10: {
            if (TextBox* t = sichtbarEines(f().findChildren<TextBox*>())) {
                QTest::mouseClick(t, Qt::LeftButton);
                t->selectAll();
                const char* text = kTexte[wuerfel(static_cast<int>(std::size(kTexte)))];
                QTest::keyClicks(t, text);
                return "tippen " + t->objectName() + " " + text;
            }
            return "kein feld";
        }
        case 11:
            if (QWidget* w = QApplication::focusWidget()) {
                QTest::keyClick(w, wuerfel(2) ? Qt::Key_Tab : Qt::Key_Backtab);
                return "tab";
            }
            return "kein fokus";
        case 12:
            if (knopf("Bef_Berechnung")->isVisible()) {
                rechnen();
                return "rechnen";
            }
            return "nicht rechnen";
        default:
            if (knopf("cmdAbout")->isVisible()) {
                QTest::keyClick(&f(), wuerfel(2) ? Qt::Key_Return : Qt::Key_Escape);
                return "ok";
            }
            return "kein ok";
        }
    }
};

}  // namespace

TEST_F(Zufallsfolge, NichtsStuerztAbUndKeinFeldZeigtInfOderNan)
{
    for (int n = 0; n < 1500; ++n) {
        const QString was = schritt();
        for (TextBox* t : f().findChildren<TextBox*>()) {
            const QString text = t->text().toLower();
            ASSERT_FALSE(text.contains("inf") || text.contains("nan"))
                << "Schritt " << n << " (" << was.toStdString() << "): " << t->objectName().toStdString()
                << " = " << t->text().toStdString();
        }
        ASSERT_TRUE(Endlich(m().TF) && Endlich(m().HLW)) << "Schritt " << n << " (" << was.toStdString() << ")";
        for (double w : {double(m().lR), double(m().Dmax), double(m().NA), double(m().RH), double(m().Gew),
                         double(m().RSP), double(m().GzuF)})
            ASSERT_TRUE(std::isfinite(w)) << "Schritt " << n << " (" << was.toStdString() << ")";
    }
}
