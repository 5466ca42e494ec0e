// Layout-Einheiten und Maßstab des Fensters.
#pragma once

#include <QRect>
#include <QRectF>

class QWidget;

namespace werkzeug {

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

}  // namespace werkzeug
