// Der Träger gemalter Elemente und der Rahmen, der ihn mit Titel umgibt.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "graphics/entwurf.h"
#include "window/werkzeug/elemente.h"

namespace werkzeug {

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

}  // namespace werkzeug
