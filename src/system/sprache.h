// Die Sprache beider Programme: Deutsch ist die Sprache der Quelltexte und
// braucht keine Übersetzung; Englisch lädt die eingebaute Übersetzung.
#pragma once

#include <optional>

#include <QString>

enum class Sprache { Deutsch, Englisch };

// Nach der Umgebung: der erste nicht leere Wert von LANGUAGE (davon der
// erste Eintrag der Liste), LC_ALL, LC_MESSAGES, LANG. "de…", "C", "POSIX"
// und nichts gesetzt: Deutsch; jede andere Sprache: Englisch.
Sprache SpracheDerUmgebung();
// Dieselbe Regel für einen Wert wie "en_GB.UTF-8" oder "de:en".
Sprache SpracheDesWerts(const QString& wert);

// "de" oder "en" (Optionen --sprache, Einstellungen); sonst nichts.
std::optional<Sprache> SpracheAusKuerzel(const QString& kuerzel);
QString KuerzelDer(Sprache sprache);

// Stellt beide Programme auf die Sprache um: die Übersetzung des Kerns
// (Uebersetzt) und SprachText sofort; gibt es eine QCoreApplication, auch
// ihre Übersetzer, sodass tr() folgt und jedes Widget LanguageChange erhält.
// Qts eigene Texte (Dialoge) kommen auf Deutsch aus qt6-translations-l10n.
void SpracheEinrichten(Sprache sprache);
Sprache AktuelleSprache();

// Wie QCoreApplication::translate, aber auch ohne QCoreApplication (die
// Kommandozeile legt keine an): für Qt-Code außerhalb von Klassen mit tr().
QString SprachText(const char* kontext, const char* text);
