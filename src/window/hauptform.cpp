#include "window/hauptform.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cmath>

#include "graphics/bildbox.h"

using namespace werkzeug;

namespace {

// Die Textfarbe des Fensters (0, 0, 128) gälte nur für Ausgaben auf die
// Fensterfläche selbst; das Programm schreibt dort nichts.

// Entwurfsmaße des Einführungs- und Infofeldes.
constexpr double kAboutBreite = 8835;
constexpr double kAboutHoehe = 3375;
constexpr double kOkBreite = 972;
constexpr double kOkHoehe = 432;

QString Einfuehrungstext()
{
    const QString lf = QStringLiteral("\n");
    return lf
        + QStringLiteral("Das Programm ermittelt Neutralpunkt- und Schwerpunktlage für "
                         "mehrfach-trapezförmige Tragflügel-")
        + lf
        + QStringLiteral("und Höhenleitwerksgeometrien. Die Ein- und Ausgabe kann anhand einer "
                         "Übersichtsgrafik")
        + lf
        + QStringLiteral("kontrolliert werden. Dargestellt werden kann auch die Kontur der "
                         "Rechteck-Ersatzgeometrien,")
        + lf + QStringLiteral("welche für die Berechnung verwendet werden.") + lf + lf
        + QStringLiteral("Die Umschaltung der Anzeige erfolgt durch Checkboxen. Der jeweils "
                         "aktuelle Bildschirminhalt")
        + lf
        + QStringLiteral("kann ausgedruckt werden. Die eingegebenen Geometriedaten lassen sich "
                         "editieren und speichern.")
        + lf + lf
        + QStringLiteral("Um das Programm kennenzulernen, laden Sie bitte eine der "
                         "Beispiel-Geometriedateien")
        + lf + QStringLiteral("(Endung .GEO)") + lf;
}

}  // namespace

HauptForm::HauptForm(Dialoge* dialoge, QWidget* eltern) : QMainWindow(eltern)
{
    if (dialoge) {
        dialoge_ = dialoge;
    } else {
        eigeneDialoge_ = std::make_unique<QtDialoge>(this);
        dialoge_ = eigeneDialoge_.get();
    }

    setObjectName(QStringLiteral("HauptForm"));
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("Schwerpunktsermittlung von Flugmodellen"));
    setFont(Fensterschrift());

    grund_ = new Malgrund(this);
    grund_->setObjectName(QStringLiteral("Fensterflaeche"));
    grund_->setHintergrund(Farben::Fensterflaeche);
    grund_->setFixedSize(Px(kBreite), Px(kHoehe));
    setCentralWidget(grund_);

    // Gemalte Elemente der Fensterfläche, in Malreihenfolge.
    shpModell_ = &grund_->neueForm(QStringLiteral("SHP_Modell"));
    shpModell_->setGeometry(PxRechteck(240, 120, 2112, 432));
    shpModell_->setRand(Farben::Dunkelrot, 3);
    shpModell_->setFuellung(Farben::Fensterhintergrund);
    shpModell_->hide();

    bezGewicht_ = &grund_->neueBeschriftung(QStringLiteral("Bez_Gewicht"));
    bezGewicht_->setText(QStringLiteral(" Gewicht (p)"));
    bezGewicht_->setGeometry(PxRechteck(2520, 180, 1272, 312));
    bezGewicht_->setRand(true);
    bezGewicht_->setHintergrund(Farben::Blau);
    bezGewicht_->setTextfarbe(Farben::Gelb);
    bezGewicht_->hide();

    bezErgebnis_ = &grund_->neueBeschriftung(QStringLiteral("Bez_Ergebnis"));
    bezErgebnis_->setText(QStringLiteral("   Ergebnisse"));
    bezErgebnis_->setGeometry(PxRechteck(4920, 120, 5532, 432));
    bezErgebnis_->setHintergrund(Farben::Rot);
    bezErgebnis_->setTextfarbe(Farben::Weiss);
    bezErgebnis_->hide();

    lblAbout_ = &grund_->neueBeschriftung(QStringLiteral("lblAbout"));
    lblAbout_->setGeometry(PxRechteck(2580, 1920, kAboutBreite, kAboutHoehe));
    lblAbout_->setRand(true);
    lblAbout_->setAusrichtung(Beschriftung::Ausrichtung::Mitte);
    lblAbout_->setHintergrund(Farben::Fensterhintergrund);
    lblAbout_->setTextfarbe(Farben::Fenstertext);
    lblAbout_->hide();

    cmdAbout_ = new Knopf(QStringLiteral("OK"), grund_);
    cmdAbout_->setObjectName(QStringLiteral("cmdAbout"));
    Platziere(cmdAbout_, 5640, 5160, kOkBreite, kOkHoehe);
    cmdAbout_->setFont(Schrift(QStringLiteral("Verdana"), 8.25, true));
    cmdAbout_->setHintergrund(Farben::Rot);
    cmdAbout_->setDefault(true);
    cmdAbout_->beiKlick([this] { cmdAbout_Click(); });
    cmdAbout_->hide();

    menueBauen();

    // Feste Größe: die Fensterfläche trägt das Entwurfsmaß, das Fenster
    // folgt ihr samt Menüleiste.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    Form_Load();
}

HauptForm::~HauptForm() = default;

void HauptForm::menueBauen()
{
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));
    // Die Menüs nehmen die Fensterschrift: eine zweite Schrift kostete beim
    // Start ein weiteres Laden und Rastern.
    const QFont menueSchrift = font();

    auto menue = [&](const char* name, const QString& titel) {
        QMenu* m = leiste->addMenu(titel);
        m->setObjectName(QString::fromLatin1(name));
        m->setFont(menueSchrift);
        return m;
    };
    auto eintrag = [&](QMenu* m, const char* name, const QString& titel, void (HauptForm::*befehl)()) {
        QAction* a = m->addAction(titel);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, befehl] { (this->*befehl)(); });
        return a;
    };

    dateiTeil_ = menue("DateiTeil", QStringLiteral(" &Datei     "));
    mDateiLaden_ = eintrag(dateiTeil_, "MDateiLaden", QStringLiteral("Geometrie &laden"),
                           &HauptForm::MDateiLaden_Click);
    mSaveas_ = eintrag(dateiTeil_, "MSaveas", QStringLiteral("Geometrie &speichern unter ..."),
                       &HauptForm::MSaveas_Click);
    mDruck_ = eintrag(dateiTeil_, "MDruck", QStringLiteral("&Drucken"), &HauptForm::MDruck_Click);
    mEnde_ = eintrag(dateiTeil_, "MEnde", QStringLiteral("&Beenden"), &HauptForm::MEnde_Click);

    bearbeitenTeil_ = menue("BearbeitenTeil", QStringLiteral("&Bearbeiten"));
    mGeoEditor_ = eintrag(bearbeitenTeil_, "MGeoEditor", QStringLiteral("Geometrie-&Neueingabe"),
                          &HauptForm::MGeoEditor_Click);
    mCls_ = eintrag(bearbeitenTeil_, "MCls", QStringLiteral("Bilds&chirm löschen"),
                    &HauptForm::MCls_Click);

    hilfeTeil_ = menue("HilfeTeil", QStringLiteral("&Hilfe  "));
    mAnleitung_ = eintrag(hilfeTeil_, "MAnleitung", QStringLiteral("&Anleitung"),
                          &HauptForm::MAnleitung_Click);
    mInfo_ = eintrag(hilfeTeil_, "MInfo", QStringLiteral("In&fo...        "), &HauptForm::MInfo_Click);
}

void HauptForm::Form_Load()
{
    // 1. Mittig auf den Bildschirm (Außenmaß des Fensters, einfache Genauigkeit).
    if (QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect s = schirm->geometry();
        const QSize aussen = frameGeometry().size().expandedTo(size());
        const float links = (static_cast<float>(s.width()) - static_cast<float>(aussen.width())) / 2;
        const float oben = (static_cast<float>(s.height()) - static_cast<float>(aussen.height())) / 2;
        move(s.left() + static_cast<int>(std::lround(links)),
             s.top() + static_cast<int>(std::lround(oben)));
    }

    // 2. Pi in doppelter Genauigkeit gerechnet, einfach gespeichert.
    modell_.Pi = static_cast<float>(4 * std::atan(1.0));

    // 3. Mauszeiger: Pfeil.
    Normalzeiger();

    // 4. bis 7. Einführung zeigen.
    lblAbout_->setText(Einfuehrungstext());
    infoFeldPlatzieren();
    lblAbout_->show();
    cmdAbout_->show();
}

void HauptForm::infoFeldPlatzieren()
{
    // Mitte der Fensterfläche unter der Menüleiste; das Feld behält sein
    // Entwurfsmaß, die Schaltfläche reitet auf seiner Unterkante.
    const float W = static_cast<float>(kBreite);
    const float H = static_cast<float>(kHoehe);
    const float links = W / 2 - static_cast<float>(kAboutBreite) / 2;
    const float oben = H / 2 - static_cast<float>(kAboutHoehe) / 2;
    lblAbout_->setGeometry(PxRechteck(links, oben, kAboutBreite, kAboutHoehe));
    const float okLinks = W / 2 - static_cast<float>(kOkBreite) / 2;
    const float okOben = oben + static_cast<float>(kAboutHoehe) - static_cast<float>(kOkHoehe) / 2;
    Verschiebe(cmdAbout_, okLinks, okOben);
}

void HauptForm::BildschirmLoeschen()
{
    grund_->flaecheLoeschen();
    if (gebaut_) {
        fraTF_->hide();
        fraHLW_->hide();
        fraRumpf_->hide();
        textModell_->hide();
    }
    shpModell_->hide();
    bezGewicht_->hide();
    if (gebaut_)
        textGew_->hide();
    bezErgebnis_->hide();
    if (gebaut_) {
        chkGrafik_->hide();
        fraErgebnis_->hide();
        picGrafik_->hide();
        befBerechnung_->hide();
    }
    cmdAbout_->hide();
    lblAbout_->hide();
}

void HauptForm::BereicheZeigen(std::int16_t maske)
{
    int r = maske;
    if (r <= 0)
        return;
    arbeitsflaecheBauen();
    if (r >= 32) {
        textModell_->show();
        shpModell_->show();
        bezGewicht_->show();
        textGew_->show();
        r -= 32;
    }
    if (r >= 16) {
        fraTF_->show();
        r -= 16;
    }
    if (r >= 8) {
        fraHLW_->show();
        r -= 8;
    }
    if (r >= 4) {
        fraRumpf_->show();
        r -= 4;
    }
    if (r >= 2) {
        bezErgebnis_->show();
        r -= 2;
    }
    if (r == 1)
        chkGrafik_->show();
}

void HauptForm::cmdAbout_Click()
{
    cmdAbout_->hide();
}

void HauptForm::MCls_Click()
{
    BildschirmLoeschen();
    modell_.GeoVorhanden = 0;
}

void HauptForm::MEnde_Click()
{
    // Ohne Rückfrage: das einzige Fenster schließt, das Programm endet.
    close();
}

void HauptForm::keyPressEvent(QKeyEvent* ereignis)
{
    // "OK" ist Standard- und Abbruchschaltfläche des Fensters.
    const int taste = ereignis->key();
    const bool eingabe = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    if ((eingabe || taste == Qt::Key_Escape) && cmdAbout_->isVisible()
        && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        cmdAbout_->click();
        ereignis->accept();
        return;
    }
    QMainWindow::keyPressEvent(ereignis);
}

void HauptForm::arbeitsflaecheBauen()
{
    if (gebaut_)
        return;
    gebaut_ = true;
    // Anlegereihenfolge ist Stapelreihenfolge: picGrafik über fra_Ergebnis,
    // "OK" über allem.
    kopfBauen();
    eingabeRahmenBauen();
    rumpfBauen();
    ergebnisBauen();
    grafikBauen();
    feldbearbeitungVerbinden();
    cmdAbout_->raise();
}

// --- Zugriffe ------------------------------------------------------------------------

#define ZUGRIFF(Typ, Name, Mitglied) \
    Typ* HauptForm::Name()           \
    {                                \
        arbeitsflaecheBauen();       \
        return Mitglied;             \
    }

ZUGRIFF(TextBox, Text_Modell, textModell_)
ZUGRIFF(TextBox, Text_Gew, textGew_)
ZUGRIFF(CheckBox, ChkGrafik, chkGrafik_)
ZUGRIFF(Knopf, Bef_Berechnung, befBerechnung_)
ZUGRIFF(Rahmen, fra_TF, fraTF_)
ZUGRIFF(Rahmen, fra_HLW, fraHLW_)
ZUGRIFF(Rahmen, fra_Rumpf, fraRumpf_)
ZUGRIFF(Rahmen, fra_Ergebnis, fraErgebnis_)
ZUGRIFF(BildBox, picGrafik, picGrafik_)
ZUGRIFF(TextBox, Text_lR, textLR_)
ZUGRIFF(TextBox, Text_Dmax, textDmax_)
ZUGRIFF(TextBox, Text_NA, textNA_)
ZUGRIFF(TextBox, Text_RH, textRH_)
ZUGRIFF(TextBox, Text_Stabopt, textStabopt_)
ZUGRIFF(CheckBox, chkErsatz, chkErsatz_)
ZUGRIFF(CheckBox, ChkGesAns, chkGesAns_)
ZUGRIFF(QLabel, Bez_OrigKontur, bezOrigKontur_)
ZUGRIFF(TextBox, Text1, text1_)
ZUGRIFF(TextBox, Text2, text2_)

#undef ZUGRIFF

TextBox* HauptForm::ergebnisFeld(const QString& name)
{
    arbeitsflaecheBauen();
    const auto it = ergebnisFelder_.find(name);
    return it == ergebnisFelder_.end() ? nullptr : it->second;
}

QWidget* HauptForm::steuerelement(const QString& name)
{
    if (name == cmdAbout_->objectName())
        return cmdAbout_;
    arbeitsflaecheBauen();
    return findChild<QWidget*>(name);
}

Element* HauptForm::element(const QString& name)
{
    if (Element* e = grund_->element(name))
        return e;
    arbeitsflaecheBauen();
    for (Malgrund* m : findChildren<Malgrund*>())
        if (Element* e = m->element(name))
            return e;
    return nullptr;
}
