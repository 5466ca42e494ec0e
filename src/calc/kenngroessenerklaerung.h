// Die Kenngrößen einer Rechnung zum Lesen: je Größe Titel, Wert, Einheit
// und ein Satz, was sie dem Modellbauer sagt; wo es keinen Wert gibt, der
// Grund. Der Dialog "Kenngrößen" zeigt die Zeilen, wie sie hier stehen.
#pragma once

#include <string>
#include <vector>

#include "calc/rechnung.h"
#include "model/masssystem.h"
#include "model/uebersetzung.h"

// Was statt einer Zahl steht, die die Rechnung nicht erreichte.
inline constexpr const char* kKenngroesseFehlt = "–";

// Die Gründe, aus denen eine Kenngröße fehlt, übersetzt in Kenngroesseneintrag::grund.
// Brach die Rechnung ab, sagt Rechnung::abbruchmeldung() das Weitere.
inline constexpr const char* kGrundKeineRechnung = QT_TRANSLATE_NOOP("Kenngroessen", "keine vollständige Rechnung");
inline constexpr const char* kGrundOhneLeitwerk = QT_TRANSLATE_NOOP("Kenngroessen", "ohne Höhenleitwerk");
inline constexpr const char* kGrundKeineWaegung = QT_TRANSLATE_NOOP("Kenngroessen", "keine Wägung in dieser Sitzung");
inline constexpr const char* kGrundKeinGitter =
    QT_TRANSLATE_NOOP("Kenngroessen", "nicht mit dem Wirbelgitter geprüft");
inline constexpr const char* kGrundUnbestimmt = QT_TRANSLATE_NOOP("Kenngroessen", "nicht bestimmbar");

// Längen, Lagen und Bezug aller Zeilen, als Satz über der Tabelle; die
// Längen in der Einheit des Maßsystems.
std::string KenngroessenBezug(Masssystem system = Masssystem::MmP);

struct Kenngroesseneintrag {
    std::string name;     // Kennung der Größe, wie in Kenngroessen ("tMAC"); "Bereich" für beide Grenzen
    std::string titel;    // "Mittlere aerodynamische Tiefe (MAC)"
    std::string wert;     // nach dem Muster der Größe, mit dem Dezimalzeichen; sonst kKenngroesseFehlt
    std::string einheit;  // Länge des Maßsystems, "% MAC" oder leer (Verhältniszahl)
    std::string grund;    // warum der Wert fehlt; leer, wenn es ihn gibt
    std::string satz;     // was die Größe bedeutet, ein Satz
    bool vorhanden() const { return grund.empty(); }
};

// In der Folge des Dialogs: Flügel-MAC, Leitwerks-MAC, Schwerpunkt und
// Bereich, Neutralpunkt, Hebelarm und Volumen, gewogener Schwerpunkt,
// Neutralpunkt des Wirbelgitters (im Titel die Höhe des Leitwerks, für die
// es gerechnet ist). Längen im Maßsystem, Texte in der Sprache des Programms.
std::vector<Kenngroesseneintrag> Kenngroessenzeilen(const Rechnung& rechnung, char dezimalzeichen,
                                                    Masssystem system = Masssystem::MmP);
