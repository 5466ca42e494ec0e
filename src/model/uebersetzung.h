// Texte, die ein Mensch liest, in der Sprache des Programms. Der Kern kennt
// kein Qt: er markiert seine Texte für lupdate und übersetzt sie durch einen
// Übersetzer, den das Programm beim Start setzt. Ohne ihn bleibt jeder Text
// die deutsche Vorlage, Byte für Byte.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Markiert einen Text in einer Tabelle für lupdate; übersetzt wird er erst,
// wo er gezeigt wird, mit Uebersetzt(kontext, text). Qt bringt dasselbe mit.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(kontext, text) text
#endif

// Der Text in der Sprache des Programms (lupdate liest die Aufrufe wie
// QCoreApplication::translate). Sätze sind ganze Vorlagen mit %1 bis %9,
// die Fuelle danach füllt, damit eine Übersetzung die Wörter ordnen kann.
std::string Uebersetzt(const char* kontext, const char* text);

// Ersetzt %1 bis %9 durch die Werte in einem Durchgang: ein "%2" in einem
// Wert bleibt stehen, ebenso jedes andere "%" ("10 % der Tiefe").
std::string Fuelle(std::string_view vorlage, std::initializer_list<std::string_view> werte);

// Schreibt die Übersetzung nach ergebnis und gibt true zurück, oder false:
// dann gilt die Vorlage.
using Uebersetzer = bool (*)(const char* kontext, const char* text, std::string& ergebnis);
// nullptr: Deutsch. Einmal beim Start oder beim Wechsel der Sprache.
void UebersetzerSetzen(Uebersetzer uebersetzer);
