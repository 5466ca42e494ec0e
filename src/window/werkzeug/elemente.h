// Gemalte Elemente.
//
// Beschriftungen, Formen und Linien sind keine Widgets: ihr Träger (Malgrund)
// malt sie in seinem paintEvent unter seine Kind-Widgets. Das hält den Start
// schlank und gibt die Stapelung des Entwurfs: solche Elemente liegen immer
// unter Textfeldern, Schaltflächen und Rahmen.
//
// Bildschirmleser sehen den Träger mit seinen Kind-Widgets und dahinter
// seine Beschriftungen als statischen Text (Name: der Text, Beschreibung:
// die Kurzhilfe); ein Rahmen heißt wie sein Titel. Die Kurzhilfe einer
// Beschriftung zeigt der Träger, wenn der Mauszeiger auf ihr ruht.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>

#include "graphics/entwurf.h"
#include "window/werkzeug/einheiten.h"

class QPainter;

namespace werkzeug {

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

}  // namespace werkzeug
