// Die Begriffe, über die ein neuer Benutzer stolpert, mit ihrer Erklärung.
// Eine Tabelle für alle: das Fenster macht daraus Kurzhilfen und
// Beschreibungen für Bildschirmleser, die Handbuchseite ihren Abschnitt
// BEGRIFFE.
//
// Jeder Eintrag ist ein Text für die Übersetzung: in der ersten Zeile der
// Begriff, wie ihn die Beschriftungen schreiben, mit weiteren Schreibweisen
// durch "|" getrennt, darunter die Erklärung. So übersetzt man Begriff und
// Erklärung zusammen, und die Übersetzung nennt die Wörter, die in den
// übersetzten Beschriftungen stehen, so viele sie braucht. Ein Eintrag,
// dessen Übersetzung keinen Begriff nennt, fehlt in dieser Sprache.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/masssystem.h"

struct Begriff {
    std::string begriff;  // wie in den Beschriftungen, z. B. "VK"
    // Weitere Schreibweisen desselben Begriffs in den Beschriftungen.
    std::vector<std::string> auch;
    std::string erklaerung;  // ein oder mehrere ganze Sätze; Längen in der Einheit des Maßsystems
};

// In der Sprache des Programms und in der Reihenfolge, in der Kurzhilfe und
// Handbuch sie nennen.
std::vector<Begriff> Glossar(Masssystem system = Masssystem::MmP);

// Die Begriffe, die in einem der Texte als eigenes Wort vorkommen (nicht als
// Teil eines längeren Wortes: "p" in "Gewicht (p)", nicht in "Spannweite"),
// jeder einmal, in der Reihenfolge des Glossars. Der erste Buchstabe darf
// groß oder klein sein ("Sweep" und "sweep"), die übrigen wie im Glossar.
std::vector<Begriff> BegriffeIn(const std::vector<std::string>& texte, Masssystem system = Masssystem::MmP);

// Die Erklärungen dieser Begriffe, eine Zeile je Begriff
// ("VK: Vorderkante. ..."); leer, wenn keiner vorkommt.
std::string Erklaerung(const std::vector<std::string>& texte, Masssystem system = Masssystem::MmP);

// Der Abschnitt BEGRIFFE der Handbuchseite schwerpunkt(1) in roff, von
// ".SH BEGRIFFE" bis vor den nächsten Abschnitt, in der Sprache des
// Programms (englisch ".SH TERMS"), Längen in mm.
std::string GlossarAlsManAbschnitt();
