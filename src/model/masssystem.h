// Die Einheiten, in denen Fenster und Tabelle zeigen und lesen. Modell,
// Rechnung, GEO-Datei und JSON bleiben immer in mm und p; umgerechnet wird
// nur an der Oberfläche, beim Zeigen und beim Lesen eines getippten Werts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/uebersetzung.h"

enum class Masssystem { MmP, MmG, InOz };

inline constexpr double kMmJeZoll = 25.4;
inline constexpr double kGrammJeUnze = 28.349523125;
// 1 p zählt als 1 g.
inline constexpr double kGrammJePond = 1.0;
inline constexpr double kQuadratzollJeDm2 = 100.0 / (2.54 * 2.54);
inline constexpr double kDm2JeQuadratfuss = 30.48 * 30.48 / 100.0;

struct Masssystemdaten {
  Masssystem art;
  const char
      *schluessel; // --einheiten, JSON "einheiten", Einstellungen: "mm-p"
  const char
      *menue; // Menüeintrag; übersetzt mit Uebersetzt("Masssystem", menue)
  const char *laenge;            // "mm", "in"
  const char *masse;             // "p", "g", "oz"
  const char *flaeche;           // "dm²", "in²"
  const char *flaechenbelastung; // "p/dm²", "g/dm²", "oz/ft²"
  double mmJeLaenge;             // 1 Anzeigeeinheit Länge in mm
  double pJeMasse;               // 1 Anzeigeeinheit Masse in p
  double dm2JeFlaeche;           // 1 Anzeigeeinheit Fläche in dm²
  double pJeDm2JeBelastung;      // 1 Anzeigeeinheit Flächenbelastung in p/dm²
  // Nachkommastellen von Längen und Massen, wo mm und p ganze Zahlen zeigen;
  // -1: das Muster des Feldes gilt unverändert.
  int laengeStellen;
  int masseStellen;
  // Die Einheit der Längen in einem Satz ("Werte in mm", "Werte in Zoll");
  // übersetzt mit Uebersetzt("Masssystem", laengeWort).
  const char *laengeWort;
};

// Alle drei, in der Reihenfolge des Menüs; die erste ist die Vorgabe.
inline constexpr Masssystemdaten kMasssysteme[] = {
    {Masssystem::MmP, "mm-p", QT_TRANSLATE_NOOP("Masssystem", "mm, p"), "mm",
     "p", "dm²", "p/dm²", 1.0, 1.0, 1.0, 1.0, -1, -1, "mm"},
    {Masssystem::MmG, "mm-g", QT_TRANSLATE_NOOP("Masssystem", "mm, g"), "mm",
     "g", "dm²", "g/dm²", 1.0, 1.0 / kGrammJePond, 1.0, 1.0 / kGrammJePond, -1,
     -1, "mm"},
    {Masssystem::InOz, "in-oz", QT_TRANSLATE_NOOP("Masssystem", "Zoll, Unzen"),
     "in", "oz", "in²", "oz/ft²", kMmJeZoll, kGrammJeUnze / kGrammJePond,
     1.0 / kQuadratzollJeDm2, kGrammJeUnze / kGrammJePond / kDm2JeQuadratfuss,
     2, 1, QT_TRANSLATE_NOOP("Masssystem", "Zoll")},
};

const Masssystemdaten &DatenDes(Masssystem system);
// "mm-p", "mm-g", "in-oz"; sonst nichts.
std::optional<Masssystem> MasssystemAusSchluessel(std::string_view schluessel);

// Vom Modell in die Anzeige und zurück.
double LaengeZeigen(double mm, Masssystem e);
double LaengeLesen(double angezeigt, Masssystem e);
double MasseZeigen(double p, Masssystem e);
double MasseLesen(double angezeigt, Masssystem e);
double FlaecheZeigen(double dm2, Masssystem e);
double FlaechenbelastungZeigen(double pJeDm2, Masssystem e);

// Das Zahlenmuster eines Feldes ("####0", "####0.0") mit so vielen
// Nachkommastellen, wie das Maßsystem für Längen bzw. Massen verlangt; in mm
// und p das Muster selbst.
std::string LaengenMuster(std::string_view muster, Masssystem e);
std::string MassenMuster(std::string_view muster, Masssystem e);

// Ein Wert des Modells als Text in der Anzeige: umgerechnet und nach dem
// Muster (wie Formatiere) mit den Stellen des Maßsystems.
std::string LaengeText(double mm, Masssystem e, std::string_view muster, char dezimalzeichen = '.');
std::string MasseText(double p, Masssystem e, std::string_view muster, char dezimalzeichen = '.');

// Ein umgerechneter Wert als Text, den das Programm weiterliest (ein in Zoll
// oder Unzen getippter Wert im Modell, eine Wägung in der Einheit der
// Anzeige): fünfzehn geltende Ziffern, so viele, wie ein double trägt, damit
// nichts wandert, aber ohne das Rauschen der Binärzahl (27,56 in sind
// "700.024", nicht "700.0239999999999"), höchstens zwanzig Stellen nach dem
// Komma. Punkt, kein Exponent, keine Nullen am Ende; was keine endliche Zahl
// ist, wird "0" wie bei Formatiere.
std::string GenauerText(double wert);
