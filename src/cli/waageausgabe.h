// Die Wägung auf der Kommandozeile: --waage, --trimm-bei und --akku lesen,
// das Ergebnis als JSON-Block "waage" und als Block der Tabelle.
#pragma once

#include <optional>
#include <string>

#include <QString>

#include "calc/waage.h"
#include "model/masssystem.h"

// Liest die drei Optionen (leer: nicht angegeben). Die Form X:MASSE,...
// prüft sie selbst, die Zahlen liest und prüft der Kern wie im Dialog
// (WaagetexteLesen; --trimm-bei und --akku nehmen auch ein Dezimalkomma).
// Die Werte stehen immer in mm und p, wie im JSON, auch wenn die Tabelle
// andere Einheiten zeigt: ein Aufruf in einem Skript gilt in jeder. Ohne
// --waage bleibt eingabe leer. Prüft alles, was sich ohne Modell prüfen
// lässt; ergibt sonst die Meldung in der Sprache des Programms.
QString WaageLesen(const std::optional<QString>& waage, const std::optional<QString>& trimmBei,
                   const std::optional<QString>& akku, std::optional<Waageeingabe>& eingabe);

// Die JSON-Zeile eines Rechenlaufs mit dem Block "waage" an seinem Platz.
// Seine Schlüssel stehen in fester Reihenfolge: masse, xS, StabGewogen,
// xSoll, trimmMasse, trimmBei, akkuWeg; was es nicht gibt, ist null (ohne
// Rat zum Trimmen auch trimmMasse).
std::string JsonMitWaage(const std::string& json, const Waageergebnis& waage);

// Der Block für die Tabelle, mit Leerzeile davor, endet mit dem Satz;
// xSProzMAC ist der gewogene Schwerpunkt in % MAC, wo es ihn gibt. Längen
// und Massen in den Einheiten von system, wie die Tabelle darüber.
std::string Waagetabelle(const Waageeingabe& eingabe, const Waageergebnis& waage, char dezimalzeichen,
                         std::optional<double> xSProzMAC = std::nullopt, Masssystem system = Masssystem::MmP);
