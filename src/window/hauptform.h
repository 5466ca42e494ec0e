// Das Hauptfenster "Schwerpunktsermittlung von Flugmodellen".
//
// Aufbau: Beim Start entsteht das ganze Fenster im Entwurfszustand; danach
// zeigt, verbirgt, füllt und färbt das Programm nur noch. Die Teile besitzen
// ihre Steuerelemente und tun alles, was diese betrifft; HauptForm hält das
// Modell, das Menü, die Befehle, die Anzeigezustände und verbindet die Teile.
//
//   kopfzeile.*      Modellname und Gewicht
//   flaechenpanel.*  fra_TF und fra_HLW: ein Rahmen, aus zwei Rasterbeschreibungen
//   rumpfpanel.*     fra_Rumpf: Rumpfmaße und Stabilitätsmaß
//   ergebnispanel.*  fra_Ergebnis: Ergebniszeilen und Meldezeilen
//   grafikpanel.*    picGrafik: Grundriss, Überlagerung, ihre Schalter
//   wirbelgitterdialog.*  die zweite Meinung zum Neutralpunkt
//   werkzeug.h       die Schicht über Qt Widgets, ein Kopf für alle ihre Teile:
//     werkzeug/einheiten.*     Layout-Einheiten, Maßstab, Platzieren
//     werkzeug/schriften.*     Schriften des Entwurfs und ihr Ersatz
//     werkzeug/palette.*       Entwurfspalette unter jedem Farbschema
//     werkzeug/kurzhilfe.*     Kurzhilfe als umbrochener Text
//     werkzeug/mauszeiger.*    Sanduhr, Pfeil, Zeiger der Textfelder
//     werkzeug/textbox.*       TextBox, das Textfeld mit Fokusereignissen
//     werkzeug/optionsfeld.*   OptionButton
//     werkzeug/kontrollfeld.*  CheckBox mit drei Werten
//     werkzeug/indikator.*     Kästchen und Kreis beider im Maßstab
//     werkzeug/knopf.*         Knopf, die Befehlsschaltfläche
//     werkzeug/elemente.*      gemalte Elemente: Beschriftung, Rechteckform, Linie
//     werkzeug/malgrund.*      ihr Träger Malgrund und der Rahmen
//     werkzeug/menuepunkte.*   Menüpunkte für Bildschirmleser
//     werkzeug/anlegen.*       Textfeld und Beschriftung im Entwurfszustand
//     werkzeug/farben_intern.h Farbhilfen der Felder und Schaltflächen
//   zugang.*         Kurzhilfen und Beschreibungen aus dem Glossar des Kerns
//   dialoge.*        Meldung, Signalton, Datei- und Druckerdialog
//   verlauf.*        Rückgängig und Wiederholen der Geometrie (QUndoStack)
//   zahlenfeld.*     Felder, die nur Zahlen annehmen
//   waagedialog.*    "Schwerpunkt wiegen und trimmen", ein eigenes Fenster
//   kenngroessendialog.*  "Kenngrößen": MAC, Schwerpunkt in % MAC, Leitwerksvolumen
//
// Die Befehle stehen in hauptform.cpp (Start, Anzeigezustände, Rechnung,
// Zeichnung, Rückgängig), dateibefehle.cpp (Laden, Neueingabe, Speichern,
// Drucken, Ablegen, der Fenstertitel), werkstatt.cpp (Wiegen, Datenblatt),
// kenngroessen.cpp (der Dialog und die Marken der Kenngrößen), hilfe.cpp
// ("&Anleitung", "In&fo...", die Sprache) und ansicht.cpp (Maßstab, Größe,
// Anpassen an den Bildschirm, Einheiten).
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/rechnung.h"
#include "graphics/grundriss.h"
#include "model/masssystem.h"
#include "model/modell.h"
#include "system/sprache.h"
#include "window/anzeigewahl.h"
#include "window/dialoge.h"
#include "window/verlauf.h"
#include "window/waagedialog.h"
#include "window/werkzeug.h"

class ErgebnisPanel;
class FlaechenPanel;
class GrafikPanel;
class Kopfzeile;
class QAction;
class QActionGroup;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class RumpfPanel;
class ZuletztGeoeffnet;

class HauptForm : public QMainWindow {
    Q_OBJECT
public:
    // Ohne dialoge benutzt das Fenster die Dialoge der Oberfläche.
    explicit HauptForm(Dialoge* dialoge = nullptr, QWidget* eltern = nullptr);
    ~HauptForm() override;

    // Zum Lesen: geschrieben wird das Modell nur von Befehlen und Teilen.
    const Modell& modell() const { return modell_; }

    // Die Rechnung des letzten "Weiter mit Berechnung", auch eine, die mit
    // einer Meldung abbrach, samt dem Wirbelgitter bei der Höhe des
    // Leitwerks aus der zweiten Meinung. Leer vor der ersten Rechnung, nach
    // Laden, Neueingabe und "Bildschirm löschen", und solange die Eingaben
    // des Modells (auch nach Rückgängig) oder der Text des Stabilitätsmaßes
    // nicht mehr die sind, mit denen gerechnet wurde. Eine andere Höhe des
    // Leitwerks rechnet sie neu.
    const Rechnung* letzteRechnung() const;

Q_SIGNALS:
    // letzteRechnung() kann eine andere sein: nach einer Rechnung, nach dem
    // Laden oder Löschen und nach jeder Änderung der Eingaben.
    void rechnungGeaendert();

public:
    // --- Anzeigezustände ------------------------------------------------------
    // Alles verbergen / die Gruppen einer Maske zeigen (32 Kopf, 16 fra_TF,
    // 8 fra_HLW, 4 fra_Rumpf, 2 Ergebnisleiste, 1 ChkGrafik).
    void BildschirmLoeschen();
    void BereicheZeigen(std::int16_t maske);
    // Rechenwerte des Modells auf 0, Wertfelder leer; der Rest bleibt.
    void ErgebnisseLoeschen();

    // --- Geometrie ohne Dialog ----------------------------------------------------
    // Wie "Geometrie laden" nach der Auswahl; bei einem Fehler eine Meldung,
    // Fenster und Modell bleiben. true bei Erfolg.
    bool GeometrieOeffnen(const QString& pfad);
    // Argumente der Kommandozeile (ohne den Programmnamen): eine Geometriedatei.
    void StartArgumente(const QStringList& argumente);
    // Der Pfad, den der Dateidialog zuletzt geliefert hat (sein Vorschlag beim Laden).
    const QString& letzterPfad() const { return letzterPfad_; }
    // Wohin "Geometrie speichern" ohne Frage schreibt; leer, solange es
    // keine eigene Datei gibt (nach einer Neueingabe, nach dem Laden eines
    // mitgelieferten Beispiels).
    QString aktuelleDatei() const;
    // Ordner, in dem der Dateidialog beim ersten Mal beginnt.
    static QString Anfangsordner();
    // Die eine GEO-Datei (Endung in jeder Schreibweise), die gezogen wird, oder leer.
    static QString gezogeneGeoDatei(const QMimeData* daten);

    // --- Maßstab (ansicht.cpp) ----------------------------------------------------
    // Das ganze Fenster gleichmäßig verkleinert oder vergrößert: Lagen,
    // Größen, Schriften und die Zeichnung, die in der neuen Größe neu
    // entsteht. 1 ist das Entwurfsmaß, in dem das Fenster entsteht.
    double massstab() const;
    void setzeMassstab(double massstab);
    // Passt das Fenster samt Rand und Menüleiste nicht in verfuegbar, wird es
    // verkleinert, bis es passt, und mittig hineingesetzt. Passt es, bleibt
    // alles, wie es ist.
    void anBildschirmAnpassen(const QRect& verfuegbar);
    // Dasselbe mit der verfügbaren Fläche seines Bildschirms; ist "An
    // Bildschirm anpassen" gewählt, füllt das Fenster sie, so groß es geht.
    void anBildschirmAnpassen();
    // Füllt verfuegbar, so groß es geht, samt Rand und Menüleiste, mittig.
    void bildschirmFuellen(const QRect& verfuegbar);

    // --- Größe (ansicht.cpp): die Wahl in "Ansicht → Größe" ---------------------
    // Index in kFenstergroessen.
    int groesse() const { return groesse_; }
    // Wie die Wahl im Menü, ohne sie zu merken: ein fester Maßstab gilt
    // genau, das Fenster bleibt mit seiner Mitte, wo es war, und rückt nur
    // so weit, dass seine Menüleiste auf dem Bildschirm bleibt.
    void setzeGroesse(int index);

    // Die Texte der Eingaberaster, aus denen die Zeichnung die Stationen liest.
    GrundrissTexte grundrissTexte() const;

    // --- Steuerelemente nach ihrem Namen ("Text_s(1)", "fra_TF") ----------------
    QWidget* steuerelement(const QString& name) const;
    template <class T>
    T* steuerelement(const QString& name) const { return qobject_cast<T*>(steuerelement(name)); }
    // Gemalte Elemente (Beschriftungen, Formen, Linien), gleich auf welchem Träger.
    werkzeug::Element* element(const QString& name) const;
    template <class T>
    T* element(const QString& name) const { return dynamic_cast<T*>(element(name)); }

protected:
    // Ein Wechsel der Sprache ("Hilfe → Sprache") setzt alle Texte des Fensters neu.
    void changeEvent(QEvent* ereignis) override;
    // "OK" ist Standard- und Abbruchschaltfläche: Eingabe und Escape.
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Eine auf das Fenster gezogene GEO-Datei wird geladen wie mit
    // "Geometrie laden", ohne Dialog.
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    // "&Beenden" und das Schließen des Fensters: ist die Geometrie seit dem
    // letzten Laden, Speichern oder der Neueingabe geändert, fragt das
    // Fenster einmal, ob gespeichert werden soll; "Abbrechen" oder ein
    // Speichern, das nicht gelingt, lässt es offen.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void menueBauen();
    // "Ansicht" mit "Einheiten" und "Größe", "Hilfe → Sprache".
    void ansichtsmenueBauen(QMenu* ansicht, QMenu* hilfe);
    void teileVerbinden();
    // Alle Texte des Fensters in der Sprache des Programms.
    void texteSetzen();
    // Ein Menü oder Menüpunkt, dessen Titel texteSetzen() übersetzt.
    void menuetextMerken(QAction* aktion, const char* kontext, const char* text);
    // Die Haken in "Einheiten", "Größe" und "Sprache" nach dem, was gilt.
    void wahlenZeigen();
    void Form_Load();
    void infoFeldPlatzieren();

    // --- Befehle ------------------------------------------------------------------
    void MDateiLaden_Click();
    void MSave_Click();
    void MSaveas_Click();
    void MDruck_Click();
    void MDatenblatt_Click();
    void MEnde_Click();
    void MGeoEditor_Click();
    void MCls_Click();
    void MRueckgaengig_Click();
    void MWiederholen_Click();
    void MWaage_Click();
    void MWirbelgitter_Click();
    void MKenngroessen_Click();
    void MAnleitung_Click();
    void MInfo_Click();
    void spracheWaehlen(Sprache sprache);
    void masssystemWaehlen(Masssystem system);
    void groesseWaehlen(int index);
    void cmdAbout_Click();
    void Bef_Berechnung_Click();
    // F5 und die Eingabetaste im Feld des Stabilitätsmaßes: wie ein Klick
    // auf "Weiter mit Berechnung", samt einem eben getippten Wert.
    void rechnenPerTaste();
    void ChkGrafik_Click();
    void chkErsatz_Click();
    void ChkGesAns_Click();
    void chkKenngroessen_Click();

    // --- Routinen -------------------------------------------------------------------
    void GrafikZeichnen(std::int16_t ansicht);
    void ErsatzZeichnen(std::int16_t ansicht);
    void TypenSetzen();
    void MaskenFuellen();
    // Laden und Neueingabe gemeinsam: Einträge übernehmen, Formen setzen,
    // Masken füllen, Ergebnisse löschen; danach ein Schritt im Verlauf,
    // wenn vorher schon eine Geometrie da war.
    void GeometrieAnzeigen(bool hatteGeometrie, const QString& befehl);
    bool geometrieLaden(const QString& pfad);
    // Die Dateidialoge mit ihren festen Einstellungen; leer bei Abbruch.
    QString ladeDialog();
    QString speicherDialog();
    // Wohin neue Dateien kommen: in den Ordner der zuletzt geladenen oder
    // gespeicherten Datei, außer es ist der Beispielordner; sonst in den
    // Dokumentenordner.
    QString ablageordner() const;
    // Die Rechnung mit den Eingaben des Fensters auf einer Kopie des Modells,
    // mit dem Wirbelgitter bei hlwHoehe_: Wägung und Datenblatt passen so
    // immer zur Geometrie, und Modell wie Ergebnisfeld des Fensters bleiben,
    // wie sie sind.
    Rechnung kopieGerechnet() const;
    // Die zweite Meinung hat eine andere Höhe des Leitwerks gewählt.
    void leitwerkshoeheSetzen(double mm);
    // letzteRechnung() gilt nicht mehr.
    void rechnungVergessen();
    // Die Rechnung des Dialogs "Kenngrößen" mit den Eingaben des Fensters, wie
    // das Datenblatt: das Wirbelgitter bei der Höhe der zweiten Meinung, wenn
    // sie in dieser Sitzung lief, und die Wägung dieser Sitzung, wenn sie
    // sich lesen lässt.
    Rechnung kenngroessenRechnung() const;
    // "Geometrie speichern" in die aktuelle Datei, ohne eine "Speichern
    // unter", das immer fragt; true, wenn die Datei geschrieben ist.
    bool speichern();
    bool speichernUnter();
    bool geometrieSchreiben(const QString& pfad);
    // Dateiname und "*" für ungespeicherte Änderungen im Titel.
    void titelSetzen();
    // Was ein Schritt im Verlauf festhält und wiederherstellt.
    Eingabestand eingabestand() const;
    void eingabestandHerstellen(const Eingabestand& stand);
    // Was eine Datei von der Geometrie hielte, samt Modellname: gleich, so
    // lange nichts zu speichern ist.
    std::string geometriestand() const;
    // Die Rückfrage vor dem Beenden; true, wenn das Fenster schließen darf.
    bool beendenErlaubt();
    // Ein eingetippter, noch nicht übernommener Wert des Feldes mit dem Fokus
    // wird übernommen, als verließe der Fokus das Feld.
    void offeneEingabeUebernehmen();
    // Was eine Geometrie braucht, ist nur mit GeoVorhanden wählbar.
    void geometrieBefehleFreigeben();

    // Was das Einführungs- und Infofeld zeigt, damit ein Sprachwechsel den
    // Text neu setzt.
    enum class Infofeld { Leer, Einfuehrung, Info };
    void infoTextSetzen();
    static QString Infotext();  // hilfe.cpp

    Modell modell_;
    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge* dialoge_ = nullptr;

    werkzeug::Malgrund* grund_ = nullptr;  // die Fensterfläche unter der Menüleiste
    werkzeug::Beschriftung* lblAbout_ = nullptr;
    werkzeug::Knopf* cmdAbout_ = nullptr;
    werkzeug::Beschriftung* bezErgebnis_ = nullptr;
    werkzeug::CheckBox* chkGrafik_ = nullptr;
    werkzeug::Knopf* befBerechnung_ = nullptr;
    Kopfzeile* kopf_ = nullptr;
    FlaechenPanel* tf_ = nullptr;
    FlaechenPanel* hlw_ = nullptr;
    RumpfPanel* rumpf_ = nullptr;
    ErgebnisPanel* ergebnis_ = nullptr;
    GrafikPanel* grafik_ = nullptr;
    QAction* mWirbelgitter_ = nullptr;
    QAction* mWaage_ = nullptr;
    QAction* mKenngroessen_ = nullptr;
    QAction* mDatenblatt_ = nullptr;
    QAction* mRueckgaengig_ = nullptr;
    QAction* mWiederholen_ = nullptr;
    Verlauf* verlauf_ = nullptr;
    ZuletztGeoeffnet* zuletzt_ = nullptr;
    QActionGroup* sprachen_ = nullptr;
    QActionGroup* einheiten_ = nullptr;
    QActionGroup* groessen_ = nullptr;
    struct Menuetext {
        QAction* aktion;
        const char* kontext;
        const char* text;
    };
    std::vector<Menuetext> menuetexte_;
    Infofeld infofeld_ = Infofeld::Leer;
    int groesse_ = kEntwurfsgroesse;
    // Die Eingabefelder in fester Folge: ihre Texte sind Teil eines Schritts.
    std::vector<werkzeug::TextBox*> eingabefelder_;

    // Dateiname des Dateidialogs: leer bis zur ersten Wahl.
    QString letzterPfad_;
    // Die Datei der gezeigten Geometrie; leer bei einer Neueingabe.
    QString geometrieDatei_;
    // Der Ordner der zuletzt geladenen oder gespeicherten Datei.
    QString ablageordner_;
    // Die Höhe des Leitwerks über der Flügelebene (mm), zuletzt gewählt in
    // der zweiten Meinung; sie gilt auch für Wägung und Datenblatt, bis eine
    // andere Geometrie geladen oder neu eingegeben wird.
    double hlwHoehe_ = 0;
    // Das letzte "Weiter mit Berechnung": das Modell davor, der Text des
    // Maßes, die Rechnung und die Eingaben danach (die Rechnung gleicht
    // Form und Spitze an), an denen letzteRechnung() sieht, ob sie noch gilt.
    struct LetzteRechnung {
        Modell vorher;
        std::string stabopt;
        Rechnung rechnung;
        Eingaben eingaben;
    };
    std::optional<LetzteRechnung> letzte_;
    // Ob die zweite Meinung für diese Geometrie lief: nur dann nennt der
    // Dialog "Kenngrößen" den Neutralpunkt des Wirbelgitters.
    bool gitterGeprueft_ = false;
    // Die Eingaben der Wägung, für die Sitzung.
    Waagewerte waagewerte_;
    WaageDialog* waageDialog_ = nullptr;
    // geometriestand() beim letzten Laden, Speichern oder der Neueingabe.
    std::string gesicherterStand_;
};
