// Das Bildfeld picGrafik: zeigt das gehaltene Bild seiner Leinwand, trägt
// die Kontrollelemente der Legende als Kinder und zeichnet die beiden
// Legendenlinien über dem Bild.
#pragma once

#include "graphics/leinwand.h"

#include <QWidget>

class BildBox : public QWidget {
    Q_OBJECT
public:
    explicit BildBox(QWidget* eltern = nullptr);

    // Die Zeichenfläche; sie folgt der Größe des Widgets.
    Leinwand& leinwand();
    const Leinwand& leinwand() const;

    // Position und Größe in Layout-Einheiten (15 je Pixel im Maßstab 1);
    // das genaue Außenmaß bestimmt das Seitenverhältnis der Zeichnung, auch
    // in einem anderen Maßstab: die Zeichnung entsteht dann in der Größe
    // des Feldes und mit dem Seitenverhältnis des Entwurfs. Ein einfaches
    // setGeometry() geht auch, dann gilt Pixelgröße * 15.
    void setGeometrieTwips(const QRectF& einheiten, double massstab = 1.0);
    double massstab() const { return massstab_; }

    // Linie_Layout(0): Legende der Originalkontur, beim Entwurf sichtbar.
    void setLegendeOriginalSichtbar(bool sichtbar);
    bool legendeOriginalSichtbar() const { return legende0_; }
    // Linie_Layout(1): Legende der Ersatzgeometrie, beim Entwurf verborgen.
    void setLegendeErsatzSichtbar(bool sichtbar);
    bool legendeErsatzSichtbar() const { return legende1_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void groesseAnpassen() const;

    mutable Leinwand leinwand_;
    QSizeF twips_;  // vom Fenster gesetztes Außenmaß, sonst leer
    double massstab_ = 1.0;
    bool legende0_ = true;
    bool legende1_ = false;
};
