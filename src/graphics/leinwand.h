// Die Leinwand: ein gehaltenes Bild mit den Zeichendiensten eines
// Bildfeldes (Maßstab, Linienbreite und -art, Füllung, Textfarbe, Punkt,
// Linie, Rechteck, Kreis, Ellipsenbogen). Nur Qt Gui, keine Widgets, damit
// dieselbe Zeichnung auch ohne Fenster (Test, Kommandozeile) entsteht.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

#include "graphics/entwurf.h"

class QPainter;

class Leinwand {
public:
    enum class Linienart { Voll, StrichPunkt, StrichPunktPunkt };
    enum class Fuellart { Voll, Transparent };

    // groesse in logischen Pixeln; das Bild hat groesse * dpr Bildpunkte.
    explicit Leinwand(QSize groesse = QSize(1, 1), qreal dpr = 1.0);

    // Neue Größe: der bisherige Inhalt bleibt oben links erhalten, neu
    // hinzukommende Fläche erhält die Hintergrundfarbe. Eine neue dpr skaliert
    // den Inhalt. Das Außenmaß folgt der Größe (Pixel * 15).
    void setzeGroesse(QSize groesse, qreal dpr = 1.0);
    QSize groesse() const { return groesse_; }
    qreal dpr() const { return dpr_; }

    // Außenmaß in Layout-Einheiten; daraus bildet die Grundrisszeichnung ihr
    // Seitenverhältnis. Vorgabe: logische Größe * 15.
    void setzeAussenmass(QSizeF twips) { aussenmass_ = twips; }
    QSizeF aussenmass() const { return aussenmass_; }

    // Das gehaltene Bild (mit gesetzter devicePixelRatio).
    const QImage& bild() const;
    // Malt das gehaltene Bild in ziel (Bildschirm, Drucker, Testbild).
    void zeichneIn(QPainter& maler, const QRectF& ziel) const;

    // Wird nach jeder Änderung des Bildes aufgerufen (das Widget ruft update()).
    void setzeAenderungsMeldung(std::function<void()> meldung) { meldung_ = std::move(meldung); }

    // --- Eigenschaften -------------------------------------------------------
    void setzeHintergrund(const QColor& farbe) { hintergrund_ = farbe; }
    QColor hintergrund() const { return hintergrund_; }
    void setzeTextfarbe(const QColor& farbe) { textfarbe_ = farbe; }
    QColor textfarbe() const { return textfarbe_; }
    void setzeLinienbreite(int breite) { linienbreite_ = breite < 1 ? 1 : breite; }
    int linienbreite() const { return linienbreite_; }
    void setzeLinienart(Linienart art) { linienart_ = art; }
    Linienart linienart() const { return linienart_; }
    void setzeFuellart(Fuellart art) { fuellart_ = art; }
    Fuellart fuellart() const { return fuellart_; }
    void setzeFuellfarbe(const QColor& farbe) { fuellfarbe_ = farbe; }
    QColor fuellfarbe() const { return fuellfarbe_; }

    // Benutzermaßstab: (x1, y1) oben links, (x2, y2) unten rechts. Ohne Aufruf
    // gilt der Maßstab in Layout-Einheiten ab (0, 0). Ein Maßstab ohne Breite
    // oder Höhe oder mit nicht endlichen Werten wird abgelehnt (false), der
    // bisherige bleibt.
    bool setzeMassstab(double x1, double y1, double x2, double y2);
    QRectF massstab() const { return {QPointF(x1_, y1_), QPointF(x2_, y2_)}; }
    // Benutzerkoordinaten -> logische Pixel des Bildes.
    QPointF abbilden(QPointF p) const;

    QPointF aktuellerPunkt() const { return aktuell_; }

    // Ob die letzte Grundrisszeichnung einen Zeichenbereich hatte; ohne ihn
    // unterbleibt die Überlagerung, die in diesem Maßstab zeichnen würde.
    void setzeGrundrissGueltig(bool gueltig) { grundrissGueltig_ = gueltig; }
    bool grundrissGueltig() const { return grundrissGueltig_; }

    // --- Zeichnen --------------------------------------------------------------
    // Ohne Farbe gilt die Textfarbe. Jeder Aufruf setzt den aktuellen Punkt.
    void loeschen();  // Hintergrundfarbe, aktueller Punkt (0, 0)
    void punkt(QPointF p, std::optional<QColor> farbe = {});
    void linieNach(QPointF p, std::optional<QColor> farbe = {});
    void linie(QPointF von, QPointF nach, std::optional<QColor> farbe = {});
    // Umriss; bei Füllart Voll mit der Füllfarbe gefüllt.
    void rechteck(QPointF ecke1, QPointF ecke2, std::optional<QColor> farbe = {});
    // Radius in waagerechten Maßstabseinheiten; gefüllt bei Füllart Voll.
    void kreis(QPointF mitte, double radius, std::optional<QColor> farbe = {});
    // Ellipsenbogen von start bis ende (Bogenmaß, auf dem Bildschirm gegen den
    // Uhrzeigersinn ab wachsendem x). aspekt = senkrecht / waagerecht: unter 1
    // ist der Radius die waagerechte Halbachse, sonst die senkrechte.
    void bogen(QPointF mitte, double radius, std::optional<QColor> farbe,
               double start, double ende, double aspekt);
    // Geschlossener Streckenzug durch die Ecken; gefüllt bei Füllart Voll.
    // Liegt eine Ecke weit außerhalb des Bildes, unterbleibt es.
    void vieleck(const std::vector<QPointF>& ecken, std::optional<QColor> farbe = {});
    // Färbt das Rechteck wie ein Textmarker: die Farbe wird mit dem Bild
    // multipliziert, Linien darunter bleiben zu sehen. Ohne Umriss.
    void textmarker(QPointF ecke1, QPointF ecke2, const QColor& farbe);

private:
    void geaendert();
    void maleEllipse(QPointF mitte, double radius, double aspekt, const QColor& farbe,
                     std::optional<std::pair<double, double>> winkel);

    // Das Bild entsteht erst, wenn jemand es braucht; bis dahin ist es in
    // einfarbig_ einfarbig (ein verborgenes Bildfeld kostet so keinen Speicher).
    void anlegen() const;
    QImage& flaeche();
    mutable QImage bild_;
    mutable std::optional<QColor> einfarbig_;
    qreal dpr_ = 1.0;
    QSize groesse_;
    QSizeF aussenmass_;
    std::function<void()> meldung_;

    QColor hintergrund_{Farben::Fensterhintergrund};
    QColor textfarbe_{Farben::Fenstertext};
    QColor fuellfarbe_{Farben::Schwarz};
    int linienbreite_ = 1;
    Linienart linienart_ = Linienart::Voll;
    Fuellart fuellart_ = Fuellart::Transparent;

    double x1_ = 0, y1_ = 0, x2_ = kEinheitenJePixel, y2_ = kEinheitenJePixel;
    bool twipsMassstab_ = true;  // noch kein Benutzermaßstab gesetzt
    QPointF aktuell_{0, 0};
    bool grundrissGueltig_ = true;
};
