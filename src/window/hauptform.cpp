// Aufbau und Verbindung der Teile, Start, Anzeigezustände, die Rechnung und
// die Zeichnung.
#include "window/hauptform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "calc/berechnung.h"
#include "calc/ergebnistexte.h"
#include "calc/modellschritte.h"
#include "system/dezimalzeichen.h"
#include "window/anzeigewahl.h"
#include "window/ergebnispanel.h"
#include "window/flaechenpanel.h"
#include "window/grafikpanel.h"
#include "window/kopfzeile.h"
#include "window/rumpfpanel.h"
#include "window/wirbelgitterdialog.h"
#include "window/zahlenfeld.h"
#include "window/zuletzt.h"
#include "window/zugang.h"

using namespace werkzeug;

namespace {

// Entwurfsmaße der Fensterfläche (ohne Menüleiste) und des Einführungs- und
// Infofeldes, Layout-Einheiten.
constexpr double kBreite = 14265;
constexpr double kHoehe = 9870;
constexpr double kAboutBreite = 8835;
constexpr double kAboutHoehe = 3375;
constexpr double kOkBreite = 972;
constexpr double kOkHoehe = 432;

// Zeilenweise gesetzt: das Feld mittet jede Zeile für sich.
QString Einfuehrungstext()
{
    return HauptForm::tr("\n"
                         "Das Programm ermittelt Neutralpunkt- und Schwerpunktlage für mehrfach-trapezförmige "
                         "Tragflügel-\n"
                         "und Höhenleitwerksgeometrien. Die Ein- und Ausgabe kann anhand einer Übersichtsgrafik\n"
                         "kontrolliert werden. Dargestellt werden kann auch die Kontur der "
                         "Rechteck-Ersatzgeometrien,\n"
                         "welche für die Berechnung verwendet werden.\n"
                         "\n"
                         "Die Umschaltung der Anzeige erfolgt durch Checkboxen. Der jeweils aktuelle "
                         "Bildschirminhalt\n"
                         "kann ausgedruckt werden. Die eingegebenen Geometriedaten lassen sich editieren und "
                         "speichern.\n"
                         "\n"
                         "Um das Programm kennenzulernen, laden Sie bitte eine der Beispiel-Geometriedateien\n"
                         "(Endung .GEO)\n");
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

    // Das Fenster entsteht im Entwurfsmaß; setzeMassstab() ändert es danach.
    werkzeug::SetzeMassstab(1.0);
    setObjectName(QStringLiteral("HauptForm"));
    setAcceptDrops(true);
    setFont(Fensterschrift());

    grund_ = new Malgrund(this);
    grund_->setObjectName(QStringLiteral("Fensterflaeche"));
    // Die Textfarbe des Fensters (0, 0, 128) gälte nur für Ausgaben auf die
    // Fensterfläche selbst; das Programm schreibt dort nichts.
    grund_->setHintergrund(Farben::Fensterflaeche);
    grund_->setPalette(Entwurfspalette());
    FesteGroesse(grund_, kBreite, kHoehe);
    setCentralWidget(grund_);

    // Anlegereihenfolge ist Stapel- und Tab-Folge: picGrafik über
    // fra_Ergebnis, "OK" zuletzt über allem.
    bezErgebnis_ = &NeueBeschriftung(*grund_, QStringLiteral("Bez_Ergebnis"), QString(), 4920, 120, 5532, 432);
    bezErgebnis_->setHintergrund(Farben::Rot);
    bezErgebnis_->setTextfarbe(Farben::Weiss);
    bezErgebnis_->hide();

    lblAbout_ = &NeueBeschriftung(*grund_, QStringLiteral("lblAbout"), QString(), 2580, 1920, kAboutBreite,
                                  kAboutHoehe);
    lblAbout_->setRand(true);
    lblAbout_->setAusrichtung(Beschriftung::Ausrichtung::Mitte);
    lblAbout_->setHintergrund(Farben::Fensterhintergrund);
    lblAbout_->setTextfarbe(Farben::Fenstertext);
    lblAbout_->hide();

    cmdAbout_ = new Knopf(QString(), grund_);
    cmdAbout_->setObjectName(QStringLiteral("cmdAbout"));
    Platziere(cmdAbout_, 5640, 5160, kOkBreite, kOkHoehe);
    cmdAbout_->setFont(Schrift(QStringLiteral("Verdana"), 8.25, true));
    cmdAbout_->setHintergrund(Farben::Rot);
    cmdAbout_->setDefault(true);
    cmdAbout_->hide();

    menueBauen();

    kopf_ = new Kopfzeile(modell_, *grund_);

    chkGrafik_ = new CheckBox(QString(), grund_);
    chkGrafik_->setObjectName(QStringLiteral("ChkGrafik"));
    Platziere(chkGrafik_, 8520, 180, 1812, 312);
    chkGrafik_->setFarben(Farben::Gelb, Farben::Fenstertext);
    chkGrafik_->hide();

    befBerechnung_ = new Knopf(QString(), grund_);
    befBerechnung_->setObjectName(QStringLiteral("Bef_Berechnung"));
    Platziere(befBerechnung_, 240, 7320, 2232, 312);
    befBerechnung_->setHintergrund(Farben::Fensterhintergrund);
    befBerechnung_->hide();

    tf_ = new FlaechenPanel(kTragfluegelRaster, modell_, *dialoge_, grund_);
    hlw_ = new FlaechenPanel(kLeitwerkRaster, modell_, *dialoge_, grund_);
    rumpf_ = new RumpfPanel(modell_, grund_);
    ergebnis_ = new ErgebnisPanel(*dialoge_, grund_);
    grafik_ = new GrafikPanel(grund_);
    cmdAbout_->raise();
    // Alle Felder außer denen der Ergebnisse, in der Folge ihres Anlegens.
    for (TextBox* feld : grund_->findChildren<TextBox*>())
        if (!ergebnis_->isAncestorOf(feld))
            eingabefelder_.push_back(feld);
    verlauf_ = new Verlauf([this] { return eingabestand(); },
                           [this](const Eingabestand& stand) { eingabestandHerstellen(stand); }, this);
    teileVerbinden();
    texteSetzen();
    BeschriftungenErklaeren(*grund_);

    // Feste Größe: die Fensterfläche trägt das Entwurfsmaß, das Fenster
    // folgt ihr samt Menüleiste.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    Form_Load();
    // Vor dem ersten Laden gibt es nichts zu verlieren.
    gesicherterStand_ = geometriestand();
}

HauptForm::~HauptForm()
{
    // Der Stapel leert sich beim Abbau und meldet das; die Teile sind dann schon fort.
    verlauf_->stapel().disconnect(this);
}

void HauptForm::menueBauen()
{
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("Menueleiste"));
    struct Punkt {
        const char* name;
        const char* titel;
        void (HauptForm::*befehl)();
        // Neben der Zugriffstaste im Titel. Die Felder nehmen Strg+O, Strg+S
        // und Strg+P nicht für sich, auch gesperrte nicht, und überlassen
        // Strg+Z dem Fenster.
        QList<QKeySequence> kuerzel = {};
        bool trennerDavor = false;
    };
    struct Menue {
        const char* name;
        const char* titel;
        std::initializer_list<Punkt> punkte;
    };
    // Jede Zugriffstaste nur einmal je Menü, in jeder Sprache: eine doppelte
    // wählt nur noch aus.
    const Menue menues[] = {
        {"DateiTeil", QT_TRANSLATE_NOOP("HauptForm", " &Datei     "),
         {{"MDateiLaden", QT_TRANSLATE_NOOP("HauptForm", "Geometrie &laden"), &HauptForm::MDateiLaden_Click,
           {Qt::CTRL | Qt::Key_O}},
          {"MSave", QT_TRANSLATE_NOOP("HauptForm", "Geometrie &speichern"), &HauptForm::MSave_Click,
           {Qt::CTRL | Qt::Key_S}},
          {"MSaveas", QT_TRANSLATE_NOOP("HauptForm", "Speichern &unter …"), &HauptForm::MSaveas_Click,
           {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
          {"MDruck", QT_TRANSLATE_NOOP("HauptForm", "&Drucken"), &HauptForm::MDruck_Click, {Qt::CTRL | Qt::Key_P}},
          {"MDatenblatt", QT_TRANSLATE_NOOP("HauptForm", "Da&tenblatt drucken ..."), &HauptForm::MDatenblatt_Click},
          {"MEnde", QT_TRANSLATE_NOOP("HauptForm", "&Beenden"), &HauptForm::MEnde_Click}}},
        // Rückgängig zuerst, wie überall; die zweite Meinung und die
        // Werkstatt abgesetzt am Ende.
        {"BearbeitenTeil", QT_TRANSLATE_NOOP("HauptForm", "&Bearbeiten"),
         {{"MRueckgaengig", QT_TRANSLATE_NOOP("HauptForm", "&Rückgängig"), &HauptForm::MRueckgaengig_Click,
           {Qt::CTRL | Qt::Key_Z}},
          {"MWiederholen", QT_TRANSLATE_NOOP("HauptForm", "&Wiederholen"), &HauptForm::MWiederholen_Click,
           {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}},
          {"MGeoEditor", QT_TRANSLATE_NOOP("HauptForm", "Geometrie-&Neueingabe"), &HauptForm::MGeoEditor_Click, {},
           true},
          {"MCls", QT_TRANSLATE_NOOP("HauptForm", "Bilds&chirm löschen"), &HauptForm::MCls_Click},
          {"MWirbelgitter", QT_TRANSLATE_NOOP("HauptForm", "Neutralpunkt mit Wirbel&gitter prüfen ..."),
           &HauptForm::MWirbelgitter_Click, {}, true},
          {"MWaage", QT_TRANSLATE_NOOP("HauptForm", "Schwerpunkt wiegen und &trimmen ..."), &HauptForm::MWaage_Click},
          {"MKenngroessen", QT_TRANSLATE_NOOP("HauptForm", "&Kenngrößen …"), &HauptForm::MKenngroessen_Click}}},
        // Einheiten und Größe füllt ansichtsmenueBauen().
        {"AnsichtTeil", QT_TRANSLATE_NOOP("HauptForm", "&Ansicht"), {}},
        {"HilfeTeil", QT_TRANSLATE_NOOP("HauptForm", "&Hilfe  "),
         {{"MAnleitung", QT_TRANSLATE_NOOP("HauptForm", "&Anleitung"), &HauptForm::MAnleitung_Click},
          {"MInfo", QT_TRANSLATE_NOOP("HauptForm", "In&fo...        "), &HauptForm::MInfo_Click}}},
    };
    // Die Menüs nehmen die Fensterschrift: eine zweite Schrift kostete beim
    // Start ein weiteres Laden und Rastern.
    for (const Menue& m : menues) {
        QMenu* menue = leiste->addMenu(QString());
        menue->setObjectName(QString::fromLatin1(m.name));
        menue->setFont(font());
        menuetextMerken(menue->menuAction(), "HauptForm", m.titel);
        for (const Punkt& p : m.punkte) {
            if (p.trennerDavor)
                menue->addSeparator();
            QAction* a = menue->addAction(QString());
            a->setObjectName(QString::fromLatin1(p.name));
            a->setShortcuts(p.kuerzel);
            menuetextMerken(a, "HauptForm", p.titel);
            connect(a, &QAction::triggered, this, p.befehl);
        }
    }
    // Die zuletzt geöffneten Dateien gleich unter "Geometrie laden".
    QMenu* datei = findChild<QMenu*>(QStringLiteral("DateiTeil"));
    auto* zuletzt = new QMenu(datei);
    zuletzt->setObjectName(QStringLiteral("MZuletzt"));
    zuletzt->setFont(font());
    menuetextMerken(zuletzt->menuAction(), "HauptForm", QT_TRANSLATE_NOOP("HauptForm", "&Zuletzt geöffnet"));
    const QList<QAction*> punkte = datei->actions();
    datei->insertMenu(punkte.size() > 1 ? punkte[1] : nullptr, zuletzt);
    zuletzt_ = new ZuletztGeoeffnet(zuletzt, this);
    connect(zuletzt_, &ZuletztGeoeffnet::gewaehlt, this, [this](const QString& pfad) {
        if (!GeometrieOeffnen(pfad))
            zuletzt_->vergessen(pfad);
    });
    ansichtsmenueBauen(findChild<QMenu*>(QStringLiteral("AnsichtTeil")),
                       findChild<QMenu*>(QStringLiteral("HilfeTeil")));
    mWirbelgitter_ = findChild<QAction*>(QStringLiteral("MWirbelgitter"));
    mWaage_ = findChild<QAction*>(QStringLiteral("MWaage"));
    mKenngroessen_ = findChild<QAction*>(QStringLiteral("MKenngroessen"));
    mDatenblatt_ = findChild<QAction*>(QStringLiteral("MDatenblatt"));
    mRueckgaengig_ = findChild<QAction*>(QStringLiteral("MRueckgaengig"));
    mWiederholen_ = findChild<QAction*>(QStringLiteral("MWiederholen"));
}

void HauptForm::menuetextMerken(QAction* aktion, const char* kontext, const char* text)
{
    menuetexte_.push_back({aktion, kontext, text});
}

void HauptForm::texteSetzen()
{
    for (const Menuetext& t : menuetexte_)
        t.aktion->setText(QCoreApplication::translate(t.kontext, t.text));
    bezErgebnis_->setText(tr("   Ergebnisse"));
    cmdAbout_->setText(tr("OK"));
    chkGrafik_->setText(tr("Grafikdarstellung"));
    befBerechnung_->setText(tr("Weiter mit Berechnung"));
    infoTextSetzen();
    titelSetzen();
}

void HauptForm::infoTextSetzen()
{
    switch (infofeld_) {
    case Infofeld::Leer:
        break;
    case Infofeld::Einfuehrung:
        lblAbout_->setText(Einfuehrungstext());
        break;
    case Infofeld::Info:
        lblAbout_->setText(Infotext());
        break;
    }
}

void HauptForm::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange) {
        texteSetzen();
        wahlenZeigen();
    }
    QMainWindow::changeEvent(ereignis);
}

void HauptForm::teileVerbinden()
{
    cmdAbout_->beiKlick([this] { cmdAbout_Click(); });
    chkGrafik_->beiKlick([this] { ChkGrafik_Click(); });
    befBerechnung_->beiKlick([this] { Bef_Berechnung_Click(); });
    connect(rumpf_, &RumpfPanel::rechnenVerlangt, this, &HauptForm::rechnenPerTaste);
    // F5 überall im Fenster, ohne eigenen Menüpunkt.
    auto* f5 = new QAction(this);
    f5->setObjectName(QStringLiteral("F5_Berechnung"));
    f5->setShortcut(Qt::Key_F5);
    addAction(f5);
    connect(f5, &QAction::triggered, this, &HauptForm::rechnenPerTaste);
    // Die Info nennt die Einheiten der Anzeige.
    connect(&Anzeigewahl::instanz(), &Anzeigewahl::masssystemGeaendert, this, &HauptForm::infoTextSetzen);
    for (FlaechenPanel* flaeche : {tf_, hlw_}) {
        connect(flaeche, &FlaechenPanel::formGewaehlt, this,
                [this] { GrafikZeichnen(static_cast<std::int16_t>(modell_.Ansicht)); });
        connect(flaeche, &FlaechenPanel::uebernommen, this, [this] { GrafikZeichnen(1); });
    }
    connect(rumpf_, &RumpfPanel::uebernommen, this, [this] { GrafikZeichnen(1); });
    connect(ergebnis_, &ErgebnisPanel::Text_R_verlassen, this, [this] { GrafikZeichnen(1); });
    connect(grafik_, &GrafikPanel::gesamtansichtGeklickt, this, &HauptForm::ChkGesAns_Click);
    connect(grafik_, &GrafikPanel::ersatzGeklickt, this, &HauptForm::chkErsatz_Click);
    connect(grafik_, &GrafikPanel::kenngroessenGeklickt, this, &HauptForm::chkKenngroessen_Click);
    // Ein Zeichen, das in kein Zahlenfeld passt, verwirft das Feld; der
    // Signalton kommt, wie jeder, vom Fenster.
    for (TextBox* feld : grund_->findChildren<TextBox*>()) {
        if (Zahleneingabe* zahl = Zahleneingabe::Von(feld))
            connect(zahl, &Zahleneingabe::abgewiesen, this, [this] { dialoge_->piep(); });
        feld->setRueckgaengigImFenster(true);
    }

    // Jede Übernahme und jede Wahl einer Form ist ein Schritt im Verlauf.
    for (TextBox* feld : eingabefelder_) {
        connect(feld, &TextBox::uebernommen, this, [this, feld] { verlauf_->festhalten(feld->accessibleName()); });
        connect(feld, &TextBox::textEdited, this, &HauptForm::geometrieBefehleFreigeben);
    }
    for (FlaechenPanel* flaeche : {tf_, hlw_})
        connect(flaeche, &FlaechenPanel::formGewaehlt, this,
                [this, flaeche] { verlauf_->festhalten(flaeche->titel()); });
    connect(verlauf_, &Verlauf::hergestellt, this, &HauptForm::titelSetzen);
    connect(&verlauf_->stapel(), &QUndoStack::indexChanged, this, [this] {
        titelSetzen();
        geometrieBefehleFreigeben();
    });
    connect(&verlauf_->stapel(), &QUndoStack::canUndoChanged, this, &HauptForm::geometrieBefehleFreigeben);
    // Jede Änderung der Eingaben kann die letzte Rechnung überholen; das
    // Maß zählt schon beim Tippen, wie die Rechnung es liest.
    connect(&verlauf_->stapel(), &QUndoStack::indexChanged, this, &HauptForm::rechnungGeaendert);
    connect(verlauf_, &Verlauf::hergestellt, this, &HauptForm::rechnungGeaendert);
    if (auto* stabopt = steuerelement<TextBox>(QStringLiteral("Text_Stabopt")))
        connect(stabopt, &TextBox::textChanged, this, &HauptForm::rechnungGeaendert);
    connect(&verlauf_->stapel(), &QUndoStack::canRedoChanged, this, &HauptForm::geometrieBefehleFreigeben);
    geometrieBefehleFreigeben();

    // Tab-Folge in Lesereihenfolge: Kopf, Flügel und Leitwerk Zeile für
    // Zeile, Rumpf, dann "Weiter mit Berechnung". Verborgene und gesperrte
    // Felder übergeht Qt von selbst.
    QStringList folge{QStringLiteral("Text_Modell"), QStringLiteral("Text_Gew")};
    for (const Flaechenraster* r : {&kTragfluegelRaster, &kLeitwerkRaster}) {
        folge << QString::fromLatin1(r->spannweiteFeld);
        for (const char* stamm : {r->form, r->s, r->x, r->t})
            for (int i = 0; i < r->spalten; ++i)
                folge << QStringLiteral("%1(%2)").arg(QString::fromLatin1(stamm)).arg(i);
    }
    folge << QStringLiteral("Text_lR") << QStringLiteral("Text_Dmax") << QStringLiteral("Text_NA")
          << QStringLiteral("Text_RH") << QStringLiteral("Text_Stabopt") << QStringLiteral("Bef_Berechnung");
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(steuerelement(folge[i - 1]), steuerelement(folge[i]));
}

void HauptForm::Form_Load()
{
    // Mittig auf den Bildschirm (Außenmaß des Fensters, einfache Genauigkeit).
    if (QScreen* schirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect s = schirm->geometry();
        const QSize aussen = frameGeometry().size().expandedTo(size());
        const float links = (static_cast<float>(s.width()) - static_cast<float>(aussen.width())) / 2;
        const float oben = (static_cast<float>(s.height()) - static_cast<float>(aussen.height())) / 2;
        move(s.left() + static_cast<int>(std::lround(links)),
             s.top() + static_cast<int>(std::lround(oben)));
    }
    // Pi in doppelter Genauigkeit gerechnet, einfach gespeichert.
    modell_.Pi = static_cast<float>(4 * std::atan(1.0));
    Normalzeiger();
    infofeld_ = Infofeld::Einfuehrung;
    infoTextSetzen();
    infoFeldPlatzieren();
    lblAbout_->show();
    cmdAbout_->show();
}

void HauptForm::infoFeldPlatzieren()
{
    // Aus dem Außenmaß des Fensters, gemessen in der Fensterfläche: das Feld
    // liegt um die halbe Menüleiste tiefer als in der Mitte der Fläche. Rand
    // und Titelleiste des Fenstermanagers zählen nicht mit; sie sind beim
    // Start noch unbekannt, und Einführung und Info sollen am selben Platz
    // stehen. Das Feld behält sein Entwurfsmaß, die Schaltfläche reitet auf
    // seiner Unterkante.
    const QSize aussen = size();
    const auto W = static_cast<float>(Einheiten(aussen.width()));
    const auto H = static_cast<float>(Einheiten(aussen.height()));
    const float links = W / 2 - static_cast<float>(kAboutBreite) / 2;
    const float oben = H / 2 - static_cast<float>(kAboutHoehe) / 2;
    lblAbout_->setzeGeometrie(QRectF(links, oben, kAboutBreite, kAboutHoehe));
    const float okLinks = W / 2 - static_cast<float>(kOkBreite) / 2;
    const float okOben = oben + static_cast<float>(kAboutHoehe) - static_cast<float>(kOkHoehe) / 2;
    Verschiebe(cmdAbout_, okLinks, okOben);
}

// --- Anzeigezustände --------------------------------------------------------------

void HauptForm::BildschirmLoeschen()
{
    grund_->flaecheLoeschen();
    tf_->hide();
    hlw_->hide();
    rumpf_->hide();
    kopf_->setVisible(false);
    bezErgebnis_->hide();
    chkGrafik_->hide();
    ergebnis_->hide();
    grafik_->hide();
    befBerechnung_->hide();
    cmdAbout_->hide();
    lblAbout_->hide();
}

void HauptForm::BereicheZeigen(std::int16_t maske)
{
    int r = maske;
    if (r >= 32) {
        kopf_->setVisible(true);
        r -= 32;
    }
    if (r >= 16) {
        tf_->show();
        r -= 16;
    }
    if (r >= 8) {
        hlw_->show();
        r -= 8;
    }
    if (r >= 4) {
        rumpf_->show();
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
    geometrieBefehleFreigeben();
    rechnungVergessen();
}

void HauptForm::geometrieBefehleFreigeben()
{
    const bool geometrie = modell_.GeoVorhanden != 0;
    for (QAction* befehl : {mWirbelgitter_, mWaage_, mKenngroessen_, mDatenblatt_})
        befehl->setEnabled(geometrie);
    // Auch ein eben getippter, noch nicht übernommener Wert lässt sich zurücknehmen.
    const bool getippt = std::ranges::any_of(eingabefelder_, [](const TextBox* t) { return t->isModified(); });
    mRueckgaengig_->setEnabled(geometrie && (verlauf_->stapel().canUndo() || getippt));
    mWiederholen_->setEnabled(geometrie && verlauf_->stapel().canRedo());
}

void HauptForm::MRueckgaengig_Click()
{
    // Ein eben getippter Wert ist die letzte Änderung: erst übernehmen, dann
    // zurücknehmen, so steht wieder, was vorher im Feld war.
    offeneEingabeUebernehmen();
    verlauf_->stapel().undo();
}

void HauptForm::MWiederholen_Click()
{
    offeneEingabeUebernehmen();
    verlauf_->stapel().redo();
}

Eingabestand HauptForm::eingabestand() const
{
    Eingabestand stand{Eingaben::Von(modell_), {}, Eingabestand::Datei{geometrieDatei_, gesicherterStand_}};
    stand.texte.reserve(eingabefelder_.size());
    // Die Texte des Programms (mm, p), nicht die gezeigten: ein Schritt gilt
    // auch nach einem Wechsel des Maßsystems.
    for (const TextBox* feld : eingabefelder_)
        stand.texte.push_back(feld->modelltext());
    return stand;
}

void HauptForm::eingabestandHerstellen(const Eingabestand& stand)
{
    stand.eingaben.In(modell_);
    // Die Maske der Form zeigt und sperrt die Spalten; ihre Wirkung auf das
    // Modell nimmt der Stand gleich wieder zurück, die Texte kommen danach.
    tf_->FormHerstellen(modell_.TypTF);
    hlw_->FormHerstellen(modell_.TypHLW);
    stand.eingaben.In(modell_);
    for (std::size_t i = 0; i < eingabefelder_.size() && i < stand.texte.size(); ++i)
        eingabefelder_[i]->setText(stand.texte[i]);
    if (stand.datei) {
        geometrieDatei_ = stand.datei->pfad;
        gesicherterStand_ = stand.datei->gesichert;
    }
    GrafikZeichnen(static_cast<std::int16_t>(modell_.Ansicht));
}

void HauptForm::MWirbelgitter_Click()
{
    // Wie beim Speichern: ein eben getippter Wert gilt schon.
    offeneEingabeUebernehmen();
    auto* dialog = new WirbelgitterDialog(modell_, rumpf_->stabilitaetsmass(), hlwHoehe_, this);
    gitterGeprueft_ = true;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &WirbelgitterDialog::hoeheGewaehlt, this, &HauptForm::leitwerkshoeheSetzen);
    dialog->open();
}

void HauptForm::MEnde_Click()
{
    // Das einzige Fenster schließt, das Programm endet; nach ungespeicherten
    // Änderungen fragt closeEvent.
    close();
}

void HauptForm::keyPressEvent(QKeyEvent* ereignis)
{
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

// --- Rechnung ------------------------------------------------------------------------

void HauptForm::Bef_Berechnung_Click()
{
    const std::string stabopt = rumpf_->stabilitaetsmass().toStdString();

    // Ergebnisrahmen statt der Zeichnung.
    chkGrafik_->setWert(0);
    grafik_->hide();
    ergebnis_->show();

    LetzteRechnung l{modell_, stabopt, Rechne(modell_, stabopt, hlwHoehe_), {}};
    // Das Modell des Fensters hält danach die Rechenwerte, der Ergebnisrahmen
    // zeigt die Meldungen, wie die Rechnung sie ihm selbst gegeben hätte.
    modell_ = l.rechnung.modell;
    Melden(l.rechnung.meldungen, *ergebnis_);
    // Was die Rechnung an den Eingaben angleicht (die Form im Modell, die
    // Spitze des Rechtecks), ist kein Schritt des Benutzers.
    verlauf_->angleichen();
    l.eingaben = Eingaben::Von(modell_);
    letzte_ = std::move(l);
    const Rechnung& r = letzte_->rechnung;
    if (r.vollstaendig()) {
        ergebnis_->Zeigen(modell_, r.ergebnis);
        grafik_->ErsatzFreigeben();
    }
    // Sonst bleiben die Felder, wie sie waren; die Meldung steht in Text1.
    Q_EMIT rechnungGeaendert();
}

void HauptForm::rechnenPerTaste()
{
    if (!befBerechnung_->isVisible())
        return;
    offeneEingabeUebernehmen();
    Bef_Berechnung_Click();
}

const Rechnung* HauptForm::letzteRechnung() const
{
    if (!letzte_ || rumpf_->stabilitaetsmass().toStdString() != letzte_->stabopt)
        return nullptr;
    Eingaben jetzt = Eingaben::Von(modell_);
    // Die Rechnung liest das Maß aus dem Text; das Feld im Modell setzt erst
    // das Betreten des Kastens.
    jetzt.Stabopt = letzte_->eingaben.Stabopt;
    return jetzt == letzte_->eingaben ? &letzte_->rechnung : nullptr;
}

void HauptForm::rechnungVergessen()
{
    letzte_.reset();
    Q_EMIT rechnungGeaendert();
}

void HauptForm::leitwerkshoeheSetzen(double mm)
{
    hlwHoehe_ = mm;
    // Eine Rechnung, die noch gilt, bekommt das Gitter bei der neuen Höhe.
    if (letzteRechnung()) {
        letzte_->rechnung = Rechne(letzte_->vorher, letzte_->stabopt, hlwHoehe_);
        Q_EMIT rechnungGeaendert();
    }
}

void HauptForm::ErgebnisseLoeschen()
{
    ErgebnisseLoeschenModell(modell_);
    ergebnis_->Loeschen();
    rechnungVergessen();
}

// --- Zeichnung -----------------------------------------------------------------------

GrundrissTexte HauptForm::grundrissTexte() const
{
    GrundrissTexte g;
    tf_->Texte(g.s, g.x, g.t);
    hlw_->Texte(g.sH, g.xH, g.tH);
    return g;
}

void HauptForm::GrafikZeichnen(std::int16_t ansicht)
{
    if (chkGrafik_->wert() != 1) {
        grafik_->hide();
        return;
    }
    grafik_->Zeichnen(modell_, grundrissTexte(), ansicht);
}

void HauptForm::ErsatzZeichnen(std::int16_t ansicht)
{
    if (chkGrafik_->wert() != 1)
        return;
    // Die Marken gehören zur letzten vollständigen Rechnung, solange die
    // Eingaben die ihren sind; nach einer Änderung fehlen sie bis zur nächsten.
    const Rechnung* letzte = letzteRechnung();
    const bool marken = grafik_->kenngroessenGewaehlt() && letzte && letzte->vollstaendig();
    grafik_->Ueberlagern(modell_, ansicht, marken ? letzte : nullptr);
}

void HauptForm::ChkGrafik_Click()
{
    const auto ansicht = static_cast<std::int16_t>(modell_.Ansicht);
    GrafikZeichnen(ansicht);
    ErsatzZeichnen(ansicht);
}

void HauptForm::chkErsatz_Click()
{
    const auto ansicht = static_cast<std::int16_t>(modell_.Ansicht);
    GrafikZeichnen(ansicht);
    ErsatzZeichnen(ansicht);
}

void HauptForm::ChkGesAns_Click()
{
    modell_.Ansicht = grafik_->gesamtansicht() ? 2 : 1;
    const auto ansicht = static_cast<std::int16_t>(modell_.Ansicht);
    GrafikZeichnen(ansicht);
    ErsatzZeichnen(ansicht);
}

// --- Steuerelemente nach Namen -----------------------------------------------------

QWidget* HauptForm::steuerelement(const QString& name) const
{
    return findChild<QWidget*>(name);
}

Element* HauptForm::element(const QString& name) const
{
    if (Element* e = grund_->element(name))
        return e;
    for (Malgrund* m : grund_->findChildren<Malgrund*>())
        if (Element* e = m->element(name))
            return e;
    return nullptr;
}
