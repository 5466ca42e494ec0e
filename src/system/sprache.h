// Die Sprache beider Programme: Deutsch ist die Sprache der Quelltexte und
// braucht keine Übersetzung; Englisch lädt die eingebaute Übersetzung.
#pragma once

#include <optional>

#include <QString>

enum class Sprache { Deutsch, Englisch };

// Nach der Umgebung, wie gettext die Sprache der Meldungen findet: die Liste
// in LANGUAGE, außer wenn die Umgebung der Meldungen (der erste nicht leere
// Wert von LC_ALL, LC_MESSAGES, LANG) genau "C" oder "POSIX" ist; sonst
// diese Umgebung. Nichts gesetzt: Deutsch.
Sprache SpracheDerUmgebung();
// Ein Wert wie "en_GB.UTF-8" oder eine Liste wie "fr:de": der erste Eintrag
// für Deutsch ("de…", "C", "POSIX") oder Englisch ("en…") entscheidet;
// stehen nur andere Sprachen da, Englisch; ein leerer Wert: Deutsch.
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
