// Menü "&Ansicht": Einheiten und Größe des Fensters, dazu "Hilfe → Sprache".
// Der Maßstab des Fensters: das ganze Fenster gleichmäßig kleiner oder
// größer, etwa damit es auf einen kleinen oder stark skalierten Bildschirm
// passt.
#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "window/anzeigewahl.h"
#include "window/grafikpanel.h"
#include "window/hauptform.h"

namespace {

// Kleiner wird das Fenster nicht: darunter wären Schrift und Kästchen nicht
// mehr zu lesen; dann ragt es lieber über den Rand.
constexpr double kKleinsterMassstab = 0.5;

QActionGroup* Wahlgruppe(QObject* eltern)
{
    auto* gruppe = new QActionGroup(eltern);
    gruppe->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    return gruppe;
}

QAction* Wahlpunkt(QMenu* menue, QActionGroup* gruppe, const QString& name, int wert)
{
    QAction* a = menue->addAction(QString());
    a->setObjectName(name);
    a->setCheckable(true);
    a->setData(wert);
    gruppe->addAction(a);
    return a;
}

void Haken(QActionGroup* gruppe, int wert)
{
    for (QAction* a : gruppe->actions())
        a->setChecked(a->data().toInt() == wert);
}

}  // namespace

void HauptForm::ansichtsmenueBauen(QMenu* ansicht, QMenu* hilfe)
{
    auto untermenue = [this](QMenu* in, const char* name, const char* titel) {
        auto* m = new QMenu(in);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(font());
        in->addMenu(m);
        menuetextMerken(m->menuAction(), "HauptForm", titel);
        return m;
    };

    // Die Menütexte der Maßsysteme ohne Zugriffstaste: "mm, p" und "mm, g"
    // begännen mit derselben.
    QMenu* einheiten = untermenue(ansicht, "MEinheiten", QT_TRANSLATE_NOOP("HauptForm", "&Einheiten"));
    einheiten_ = Wahlgruppe(this);
    for (const Masssystemdaten& s : kMasssysteme) {
        QAction* a = Wahlpunkt(einheiten, einheiten_, QStringLiteral("MEinheiten_%1").arg(QLatin1String(s.schluessel)),
                               static_cast<int>(s.art));
        menuetextMerken(a, "Masssystem", s.menue);
        connect(a, &QAction::triggered, this, [this, art = s.art] { masssystemWaehlen(art); });
    }
    connect(&Anzeigewahl::instanz(), &Anzeigewahl::masssystemGeaendert, this, &HauptForm::wahlenZeigen);

    QMenu* groesse = untermenue(ansicht, "MGroesse", QT_TRANSLATE_NOOP("HauptForm", "&Größe"));
    groessen_ = Wahlgruppe(this);
    for (int i = 0; i < static_cast<int>(std::size(kFenstergroessen)); ++i) {
        const Fenstergroesse& g = kFenstergroessen[i];
        if (g.massstab == 0)
            groesse->addSeparator();
        QAction* a = Wahlpunkt(groesse, groessen_, QStringLiteral("MGroesse_%1").arg(QLatin1String(g.schluessel)), i);
        menuetextMerken(a, "Fenstergroesse", g.menue);
        connect(a, &QAction::triggered, this, [this, i] { groesseWaehlen(i); });
    }

    // Jede Sprache mit ihrem eigenen Namen, unübersetzt: so findet jeder die seine.
    hilfe->addSeparator();
    QMenu* sprache = untermenue(hilfe, "MSprache", QT_TRANSLATE_NOOP("HauptForm", "&Sprache"));
    sprachen_ = Wahlgruppe(this);
    const struct {
        Sprache sprache;
        const char* name;
    } sprachen[] = {{Sprache::Deutsch, "&Deutsch"}, {Sprache::Englisch, "&English"}};
    for (const auto& s : sprachen) {
        QAction* a = Wahlpunkt(sprache, sprachen_, QStringLiteral("MSprache_%1").arg(KuerzelDer(s.sprache)),
                               static_cast<int>(s.sprache));
        a->setText(QString::fromLatin1(s.name));
        connect(a, &QAction::triggered, this, [this, s = s.sprache] { spracheWaehlen(s); });
    }
    wahlenZeigen();
}

void HauptForm::wahlenZeigen()
{
    if (!sprachen_)
        return;
    Haken(sprachen_, static_cast<int>(AktuelleSprache()));
    Haken(einheiten_, static_cast<int>(Anzeigewahl::instanz().masssystem()));
    Haken(groessen_, groesse_);
}

void HauptForm::masssystemWaehlen(Masssystem system)
{
    MasssystemMerken(system);
    Anzeigewahl::instanz().setzeMasssystem(system);
    wahlenZeigen();
}

void HauptForm::groesseWaehlen(int index)
{
    GroesseMerken(index);
    setzeGroesse(index);
}

void HauptForm::setzeGroesse(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kFenstergroessen)))
        return;
    groesse_ = index;
    wahlenZeigen();
    QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const double massstab = kFenstergroessen[index].massstab;
    if (massstab == 0) {
        if (schirm)
            bildschirmFuellen(schirm->availableGeometry());
        return;
    }
    const QPoint mitte = frameGeometry().center();
    setzeMassstab(massstab);
    if (!schirm)
        return;
    // Um die alte Mitte; was nicht passt, ragt rechts und unten hinaus, die
    // Menüleiste bleibt erreichbar.
    layout()->activate();
    const QRect v = schirm->availableGeometry();
    const QSize a = frameGeometry().size().expandedTo(size());
    const int links = std::max(v.left(), std::min(mitte.x() - a.width() / 2, v.right() + 1 - a.width()));
    const int oben = std::max(v.top(), std::min(mitte.y() - a.height() / 2, v.bottom() + 1 - a.height()));
    move(links, oben);
}

double HauptForm::massstab() const
{
    return werkzeug::Massstab();
}

void HauptForm::setzeMassstab(double massstab)
{
    werkzeug::SetzeMassstab(std::max(massstab, 0.1));
    werkzeug::NeuPlatzieren(this);
    // Das Fenster folgt der festen Größe seiner Fläche samt Menüleiste.
    layout()->activate();
    infoFeldPlatzieren();
    grafik_->NeuZeichnen(modell_, grundrissTexte());
}

namespace {

// Das Außenmaß des Fensters: Rand und Titelleiste zählen mit, sobald der
// Fenstermanager sie kennt.
QSize Aussenmass(QWidget& fenster)
{
    fenster.layout()->activate();
    return fenster.frameGeometry().size().expandedTo(fenster.size());
}

bool Passt(QSize aussen, const QRect& verfuegbar)
{
    return aussen.width() <= verfuegbar.width() && aussen.height() <= verfuegbar.height();
}

double Verhaeltnis(QSize aussen, const QRect& verfuegbar)
{
    return std::min(static_cast<double>(verfuegbar.width()) / aussen.width(),
                    static_cast<double>(verfuegbar.height()) / aussen.height());
}

// Mittig; ragt es doch hinaus, dann bündig oben links.
void MittigSetzen(QWidget& fenster, const QRect& verfuegbar)
{
    const QSize a = Aussenmass(fenster);
    fenster.move(verfuegbar.left() + std::max(0, (verfuegbar.width() - a.width()) / 2),
                 verfuegbar.top() + std::max(0, (verfuegbar.height() - a.height()) / 2));
}

}  // namespace

void HauptForm::anBildschirmAnpassen(const QRect& verfuegbar)
{
    if (verfuegbar.isEmpty())
        return;
    QSize a = Aussenmass(*this);
    if (Passt(a, verfuegbar))
        return;
    // Rand und Menüleiste wachsen nicht im Maßstab mit: in Schritten, bis es passt.
    double m = massstab();
    for (int schritt = 0; schritt < 20 && !Passt(a, verfuegbar) && m > kKleinsterMassstab; ++schritt) {
        m = std::max(kKleinsterMassstab, std::min(m * Verhaeltnis(a, verfuegbar), m - 0.005));
        setzeMassstab(m);
        a = Aussenmass(*this);
    }
    MittigSetzen(*this, verfuegbar);
}

void HauptForm::bildschirmFuellen(const QRect& verfuegbar)
{
    if (verfuegbar.isEmpty())
        return;
    // Was nicht im Maßstab wächst (Rand, Titelleiste), lässt das Fenster
    // beim Vergrößern etwas kleiner als die Fläche: noch einmal nachgesetzt.
    for (int schritt = 0; schritt < 3; ++schritt) {
        const double v = Verhaeltnis(Aussenmass(*this), verfuegbar);
        if (std::abs(v - 1) < 0.005)
            break;
        setzeMassstab(std::max(kKleinsterMassstab, massstab() * v));
    }
    anBildschirmAnpassen(verfuegbar);
    MittigSetzen(*this, verfuegbar);
}

void HauptForm::anBildschirmAnpassen()
{
    QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!schirm)
        return;
    if (kFenstergroessen[groesse_].massstab == 0)
        bildschirmFuellen(schirm->availableGeometry());
    else
        anBildschirmAnpassen(schirm->availableGeometry());
}
