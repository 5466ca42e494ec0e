// Dünne Schicht über Qt Widgets: Layout-Einheiten, Textfeld, Options- und
// Kontrollfelder, gemalte Beschriftungen, Formen und Linien, Rahmen,
// Mauszeiger und Schriften. Nur das, was das Fenster braucht.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "graphics/entwurf.h"

namespace werkzeug {

// --- Layout-Einheiten --------------------------------------------------------
// 1/1440 Zoll; im Maßstab 1 sind kEinheitenJePixel Einheiten ein (logisches)
// Pixel, die Skalierung hoher Auflösungen übernimmt Qt. Der Maßstab
// verkleinert oder vergrößert das ganze Fenster gleichmäßig, etwa für einen
// Bildschirm, der es sonst nicht fasst; er gilt für jede Umrechnung hier.
// Positionen werden in Einheiten angegeben und erst beim Setzen auf ganze
// Pixel gerundet.
double Massstab();
void SetzeMassstab(double massstab);
int Px(double einheiten);
double Einheiten(int pixel);
QRect PxRechteck(double links, double oben, double breite, double hoehe);
QRect PxRechteck(const QRectF& einheiten);
// Setzt Position und Größe eines Widgets in Layout-Einheiten; das Widget
// behält sie für NeuPlatzieren(). Ein Bildfeld (BildBox) erhält dazu sein
// Außenmaß.
void Platziere(QWidget* w, double links, double oben, double breite, double hoehe);
void Platziere(QWidget* w, const QRectF& einheiten);
// Nur die Lage, die Größe bleibt.
void Verschiebe(QWidget* w, double links, double oben);
// Feste Größe in Layout-Einheiten (die Fensterfläche).
void FesteGroesse(QWidget* w, double breite, double hoehe);
// Setzt nach einem neuen Maßstab jedes Widget unter wurzel (ohne eigene
// Fenster wie Dialoge; Menüs gehören dazu) neu: Lage und Größe, die es über
// Platziere, Verschiebe oder FesteGroesse bekam, und eine eigene Schrift.
// Gemalte Elemente rechnen ihre Lage ohnehin beim Malen um.
void NeuPlatzieren(QWidget* wurzel);

// --- Schriften ---------------------------------------------------------------
// Ersatz für Schriften, die der Desktop nicht hat ("MS Sans Serif",
// "Verdana"); vor dem ersten Fenster aufrufen.
void SchriftenEinrichten();
// Schrift des Entwurfs in Punkt bei 96 dpi (8.25 pt = 11 Pixel), im Maßstab
// 1; als Pixelgröße gesetzt, damit die Beschriftungen bei jeder logischen
// Auflösung in ihre Felder passen. Eine Schrift, die ein Widget im Maßstab
// 1 bekommt, gilt als die seines Entwurfs; NeuPlatzieren() skaliert sie.
QFont Schrift(const QString& familie, double punkt, bool fett, bool unterstrichen = false);
QFont Fensterschrift();  // "MS Sans Serif" 8.25 pt fett
// Eine Schrift des Entwurfs im jetzigen Maßstab.
QFont Skaliert(const QFont& entwurf);

// --- Farben ------------------------------------------------------------------
// Die Palette für alles, was auf den Farben des Entwurfs liegt (die
// Fensterfläche und ihre Kinder): die helle Grundpalette des Stils mit
// schwarzem Text auf weißen Feldern, gleich welches Farbschema der Desktop
// hat. Sonst stünde unter einem dunklen Schema heller Text auf den weißen
// und gelben Feldern. Dialoge und Menüs folgen weiter dem Desktop.
QPalette Entwurfspalette();

// --- Kurzhilfe -----------------------------------------------------------------
// Eine Kurzhilfe aus Zeilen "Begriff: Erklärung" als umbrochener Text, jede
// Zeile ein Absatz, der Begriff fett; leer bleibt leer.
QString Kurzhilfe(const QString& zeilen);

// --- Mauszeiger und Signalton ------------------------------------------------
void Sanduhr();       // anwendungsweit: Sanduhr
void Normalzeiger();  // anwendungsweit: wieder der Pfeil

enum class Zeiger { Standard = 0, KeinAblegen = 12 };

// --- Textfeld ----------------------------------------------------------------
// QLineEdit mit den Ereignissen des Fensters:
//  - "Fokus verloren" nur, wenn der Fokus zu einem anderen Element desselben
//    Fensters geht (nicht beim Öffnen eines Menüs, eines Dialogs, eines
//    anderen Fensters);
//  - "Fokus erhalten" ebenso nur beim Wechsel innerhalb des Fensters;
//  - Tastendruck mit dem Zeichencode; setzt der Filter ihn auf 0, wird das
//    Zeichen verworfen, ein anderer Code ersetzt es.
// setText() löst keine Fokusereignisse aus. Ein Zahlenfeld wird es mit
// Zahleneingabe (zahlenfeld.h).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using Tastenfilter = std::function<void(std::int16_t& taste)>;

    explicit TextBox(QWidget* eltern = nullptr);

    void setText(const QString& text);

    void setRechtsbuendig(bool rechts);
    bool rechtsbuendig() const;

    void setHintergrund(const QColor& farbe);
    QColor hintergrund() const;
    void setTextfarbe(const QColor& farbe);
    QColor textfarbe() const;

    void setZeiger(Zeiger zeiger);
    Zeiger zeiger() const { return zeiger_; }

    void beiFokusVerlust(std::function<void()> f) { fokusVerlust_ = std::move(f); }
    void beiFokusErhalt(std::function<void()> f) { fokusErhalt_ = std::move(f); }
    void beiTaste(Tastenfilter f) { tastenfilter_ = std::move(f); }
    // Übernahme: ein Fokusverlust-Handler, der den Wert des Feldes ins Modell
    // bringt. Er läuft auch durch uebernehmen(), wenn seit dem letzten
    // Übernehmen getippt wurde (jedes setText löscht diese Marke); so kommt
    // ein Wert an, auch wenn ein Menübefehl das Feld nicht verlassen hat.
    void beiUebernahme(std::function<void()> f);
    bool uebernehmen();
    // Strg+Z, Strg+Umschalt+Z und Strg+Y gehören dem Fenster, das die
    // Änderungen der Geometrie zurücknimmt, statt dem Text des Feldes.
    void setRueckgaengigImFenster(bool imFenster) { rueckgaengigImFenster_ = imFenster; }

    // Gesperrt: nimmt keine Änderung an (auch kein Einfügen, Löschen, Ablegen,
    // Rückgängig); markieren bleibt. Die Tab-Taste übergeht das Feld, ein
    // Klick setzt die Schreibmarke weiterhin hinein.
    void setGesperrt(bool gesperrt);
    bool gesperrt() const { return isReadOnly(); }

    // Ob ein Fokuswechsel mit diesem Grund und diesem neuen Fokuselement ein
    // Wechsel innerhalb des Fensters ist. Öffentlich für Tests.
    bool wechselImFenster(Qt::FocusReason grund, QWidget* neuerFokus) const;

Q_SIGNALS:
    // Nach jeder Übernahme, wenn der Handler gelaufen ist.
    void uebernommen();

protected:
    bool event(QEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Gezogene Dateien gehören dem Fenster (es lädt sie), nicht dem Feld.
    void dragEnterEvent(QDragEnterEvent* ereignis) override;

private:
    std::function<void()> fokusVerlust_;
    std::function<void()> fokusErhalt_;
    Tastenfilter tastenfilter_;
    bool uebernimmt_ = false;
    bool rueckgaengigImFenster_ = false;
    Zeiger zeiger_ = Zeiger::Standard;
};

// --- Optionsfeld ---------------------------------------------------------------
// Der Klick-Handler läuft bei jeder Auswahl, auch durch setChecked(true);
// eine schon gewählte Schaltfläche erneut zu wählen, löst nichts aus.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text, QWidget* eltern = nullptr);
    void beiKlick(std::function<void()> f) { klick_ = std::move(f); }
    void setFarben(const QColor& hintergrund, const QColor& text);

private:
    std::function<void()> klick_;
};

// --- Kontrollfeld --------------------------------------------------------------
// Werte 0, 1, 2 (unbestimmt). Der Klick-Handler läuft bei jeder Änderung des
// Wertes, ob durch den Benutzer oder durch setWert(). Der Benutzer schaltet
// nur zwischen 0 und 1; 2 setzt allein das Programm.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* eltern = nullptr);
    void beiKlick(std::function<void()> f) { klick_ = std::move(f); }
    void setWert(int wert);  // 0, 1 oder 2
    int wert() const;
    void setFarben(const QColor& hintergrund, const QColor& text);

protected:
    void nextCheckState() override;

private:
    std::function<void()> klick_;
};

// --- Befehlsschaltfläche -----------------------------------------------------
class Knopf : public QPushButton {
    Q_OBJECT
public:
    explicit Knopf(const QString& text, QWidget* eltern = nullptr);
    void beiKlick(std::function<void()> f) { klick_ = std::move(f); }
    void setHintergrund(const QColor& farbe);
    QColor hintergrund() const;

protected:
    // Mit eigener Hintergrundfarbe: flach in genau dieser Farbe mit
    // erhabenem Rand, statt des Farbverlaufs des Stils.
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::function<void()> klick_;
    bool eigeneFarbe_ = false;
};

// --- Gemalte Elemente ----------------------------------------------------------
// Beschriftungen, Formen und Linien sind keine Widgets: ihr Träger (Malgrund)
// malt sie in seinem paintEvent unter seine Kind-Widgets. Das hält den Start
// schlank und gibt die Stapelung des Entwurfs: solche Elemente liegen immer
// unter Textfeldern, Schaltflächen und Rahmen.
//
// Bildschirmleser sehen den Träger mit seinen Kind-Widgets und dahinter
// seine Beschriftungen als statischen Text (Name: der Text, Beschreibung:
// die Kurzhilfe); ein Rahmen heißt wie sein Titel. Die Kurzhilfe einer
// Beschriftung zeigt der Träger, wenn der Mauszeiger auf ihr ruht.
class Malgrund;

class Element {
public:
    explicit Element(Malgrund& traeger, QString name);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const QString& name() const { return name_; }
    Malgrund& traeger() const { return *traeger_; }

    void setVisible(bool sichtbar);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Eigene Sichtbarkeit (wie QWidget::isVisibleTo(traeger)).
    bool istSichtbar() const { return sichtbar_; }
    // Sichtbar auf dem Bildschirm: eigene Sichtbarkeit und die des Trägers.
    bool isVisible() const;

    virtual QRect bereich() const = 0;  // Pixel im Träger
    virtual void male(QPainter& maler) const = 0;

    // Als Zeilen "Begriff: Erklärung"; der Träger zeigt sie mit Kurzhilfe().
    void setKurzhilfe(const QString& text) { kurzhilfe_ = text; }
    const QString& kurzhilfe() const { return kurzhilfe_; }

    // Die Schnittstelle für Bildschirmleser; sie entsteht bei der ersten
    // Frage und lebt so lange wie das Element.
    QAccessibleInterface* zugang() const;

protected:
    void neuMalen(const QRect& alt);
    virtual QAccessibleInterface* neuerZugang() const;
    // Sagt einem Bildschirmleser, der schon gefragt hat, was sich änderte.
    void zugangMelden(QAccessible::Event art) const;

private:
    Malgrund* traeger_;
    QString name_;
    bool sichtbar_ = true;
    QString kurzhilfe_;
    mutable unsigned zugangsId_ = 0;
};

// Bezeichnungsfeld: Text (LF bricht Zeilen, lange Zeilen werden an
// Wortgrenzen umbrochen), Ausrichtung je Zeile, Hintergrund oder durchsichtig,
// einfacher Rand. Lage und Größe hält es in Layout-Einheiten; in Pixeln
// gelten sie im jeweiligen Maßstab.
class Beschriftung : public Element {
public:
    enum class Ausrichtung { Links, Mitte, Rechts };

    Beschriftung(Malgrund& traeger, QString name);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    void setGeometry(const QRect& r);  // Pixel
    void setzeGeometrie(const QRectF& einheiten);
    QRect geometry() const { return PxRechteck(lage_); }
    QRectF lage() const { return lage_; }  // Layout-Einheiten
    void move(int links, int oben);  // Pixel
    void setzeLage(double links, double oben);  // Layout-Einheiten
    int left() const { return geometry().left(); }
    int top() const { return geometry().top(); }
    int width() const { return geometry().width(); }
    int height() const { return geometry().height(); }

    void setHintergrund(std::optional<QColor> farbe);  // leer: durchsichtig
    std::optional<QColor> hintergrund() const { return hintergrund_; }
    void setTextfarbe(const QColor& farbe);
    QColor textfarbe() const { return textfarbe_; }
    void setRand(bool einfach);
    bool rand() const { return rand_; }
    void setAusrichtung(Ausrichtung a);
    Ausrichtung ausrichtung() const { return ausrichtung_; }
    // Eine Schrift des Entwurfs (Maßstab 1); leer: Schrift des Trägers.
    void setSchrift(std::optional<QFont> schrift);
    QFont schrift() const;  // im jetzigen Maßstab

    QRect bereich() const override { return geometry(); }
    void male(QPainter& maler) const override;

protected:
    QAccessibleInterface* neuerZugang() const override;

private:
    QString text_;
    QRectF lage_;
    std::optional<QColor> hintergrund_;
    QColor textfarbe_{Farben::Fenstertext};
    bool rand_ = false;
    Ausrichtung ausrichtung_ = Ausrichtung::Links;
    std::optional<QFont> schrift_;
};

// Rechteckform mit Rand einer Breite (Pixel im Maßstab 1, nach innen) und
// wahlweise gefüllt.
class Rechteckform : public Element {
public:
    Rechteckform(Malgrund& traeger, QString name);

    void setGeometry(const QRect& r);  // Pixel
    void setzeGeometrie(const QRectF& einheiten);
    QRect geometry() const { return PxRechteck(lage_); }
    void setRand(const QColor& farbe, int breite);
    QColor randfarbe() const { return randfarbe_; }
    int randbreite() const { return randbreite_; }
    void setFuellung(std::optional<QColor> farbe);  // leer: durchsichtig
    std::optional<QColor> fuellung() const { return fuellung_; }

    QRect bereich() const override { return geometry(); }
    void male(QPainter& maler) const override;

private:
    QRectF lage_;
    QColor randfarbe_{Farben::Fenstertext};
    int randbreite_ = 1;
    std::optional<QColor> fuellung_;
};

// Gerade Linie zwischen zwei Punkten (Pixel im Träger; gehalten in
// Layout-Einheiten).
class Linie : public Element {
public:
    Linie(Malgrund& traeger, QString name);

    void setPunkte(QPoint von, QPoint nach);
    QPoint von() const;
    QPoint nach() const;
    void setStift(const QColor& farbe, Qt::PenStyle art, int breite);
    QColor farbe() const { return farbe_; }
    Qt::PenStyle art() const { return art_; }

    QRect bereich() const override;
    void male(QPainter& maler) const override;

private:
    QPointF von_, nach_;
    QColor farbe_{Farben::Fenstertext};
    Qt::PenStyle art_ = Qt::SolidLine;
    int breite_ = 1;
};

// Widget mit Hintergrundfarbe, das seine gemalten Elemente in Anlegereihenfolge
// unter die Kind-Widgets malt.
class Malgrund : public QWidget {
    Q_OBJECT
public:
    explicit Malgrund(QWidget* eltern = nullptr);
    ~Malgrund() override;

    void setHintergrund(const QColor& farbe);
    QColor hintergrund() const { return hintergrund_; }

    Beschriftung& neueBeschriftung(const QString& name);
    Rechteckform& neueForm(const QString& name);
    Linie& neueLinie(const QString& name);

    // Element nach Namen, nur in diesem Träger; nullptr, wenn es keins gibt.
    Element* element(const QString& name) const;
    template <class T>
    T* element(const QString& name) const { return dynamic_cast<T*>(element(name)); }
    const std::vector<std::unique_ptr<Element>>& elemente() const { return elemente_; }

    // Löscht die eigene Zeichenfläche: alles wird neu gemalt.
    void flaecheLoeschen() { update(); }

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    // Hintergrund und Rahmen des Trägers; danach kommen die Elemente.
    virtual void maleGrund(QPainter& maler);

private:
    template <class T>
    T& anlegen(const QString& name);

    QColor hintergrund_{Farben::Fensterhintergrund};
    std::vector<std::unique_ptr<Element>> elemente_;
};

// Rahmen mit Titel in der oberen Randlinie; seine Sichtbarkeit bestimmt die
// seines Inhalts.
class Rahmen : public Malgrund {
    Q_OBJECT
public:
    Rahmen(const QString& titel, QWidget* eltern = nullptr);

    void setTitel(const QString& titel);
    const QString& titel() const { return titel_; }
    void setTitelfarbe(const QColor& farbe);
    QColor titelfarbe() const { return titelfarbe_; }
    void setTitelschrift(std::optional<QFont> schrift);
    QFont titelschrift() const;

protected:
    void maleGrund(QPainter& maler) override;

private:
    QString titel_;
    QColor titelfarbe_{Farben::Fenstertext};
    // Eine Schrift des Entwurfs; titelschrift() gibt sie im jetzigen Maßstab.
    std::optional<QFont> titelschrift_;
};

// --- Anlegen im Entwurfszustand ------------------------------------------------
// Textfeld mit Namen (objectName), Text, Lage und Größe in Layout-Einheiten.
TextBox* NeueTextBox(QWidget* eltern, const QString& name, const QString& text, double links,
                     double oben, double breite, double hoehe, bool rechtsbuendig = true);
// Beschriftung auf einem Träger, sichtbar, ohne Rand, durchsichtig.
Beschriftung& NeueBeschriftung(Malgrund& traeger, const QString& name, const QString& text,
                               double links, double oben, double breite, double hoehe);

}  // namespace werkzeug
