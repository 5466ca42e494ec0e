// Die Begriffe, über die ein neuer Benutzer stolpert, mit ihrer Erklärung.
// Eine Tabelle für alle: das Fenster macht daraus Kurzhilfen und
// Beschreibungen für Bildschirmleser, die Handbuchseite ihren Abschnitt
// BEGRIFFE.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Begriff {
    const char* begriff;  // wie in den Beschriftungen, z. B. "VK"
    // Weitere Schreibweisen desselben Begriffs in den Beschriftungen.
    std::vector<const char*> auch;
    const char* erklaerung;  // ein oder mehrere ganze Sätze
};

// In der Reihenfolge, in der Kurzhilfe und Handbuch sie nennen.
const std::vector<Begriff>& Glossar();

// Die Begriffe, die in einem der Texte als eigenes Wort vorkommen (nicht als
// Teil eines längeren Wortes: "p" in "Gewicht (p)", nicht in "Spannweite"),
// jeder einmal, in der Reihenfolge des Glossars.
std::vector<const Begriff*> BegriffeIn(const std::vector<std::string>& texte);

// Die Erklärungen dieser Begriffe, eine Zeile je Begriff
// ("VK: Vorderkante. ..."); leer, wenn keiner vorkommt.
std::string Erklaerung(const std::vector<std::string>& texte);

// Der Abschnitt BEGRIFFE der Handbuchseite schwerpunkt(1) in roff, von
// ".SH BEGRIFFE" bis vor den nächsten Abschnitt.
std::string GlossarAlsManAbschnitt();
