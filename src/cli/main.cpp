// schwerpunkt-cli: rechnet GEO-Dateien ohne Fenster, so wie das Fenster
// nach "Geometrie laden" und "Weiter mit Berechnung".
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <QDate>
#include <QFileInfo>

#include "cli/auftrag.h"
#include "cli/ausgabe.h"
#include "cli/avl.h"
#include "cli/bildmodul.h"
#include "cli/waageausgabe.h"
#include "cli/wirbelgitterausgabe.h"
#include "system/befehlszeile.h"
#include "system/dezimalzeichen.h"
#include "system/pfad.h"
#include "system/sicherschreiben.h"
#include "system/sprache.h"

namespace {

// Rückgabewerte; ein Lauf über mehrere Dateien endet mit dem höchsten.
constexpr int kVollstaendig = 0;
constexpr int kMitFehlermeldung = 1;
constexpr int kFehler = 2;

int Melden(const QString& text)
{
    std::fprintf(stderr, "schwerpunkt-cli: %s\n", Sichtbar(text).toUtf8().constData());
    return kFehler;
}

int Melden(const DateiErgebnis& e) { return Melden(QString::fromStdString(e.fehler)); }

// Standardausgabe; was dort nicht ankommt, ist verloren und wird gemeldet.
int Ausgeben(std::string_view text)
{
    const DateiErgebnis e = StandardausgabeSchreiben(text);
    return e.ok ? kVollstaendig : Melden(e);
}

int AvlAusgeben(const QString& pfad, const Rechenlauf& lauf, const QString& datei)
{
    const Rechnung& r = lauf.rechnung();
    if (!r.vollstaendig()) {
        Melden(SprachText("Kommandozeile", "Keine AVL-Datei geschrieben: Die Rechnung endete mit einer "
                                           "Fehlermeldung (siehe Ergebnis); Bezugstiefe und Schwerpunkt fehlen."));
        return kMitFehlermeldung;
    }
    // Text_Modell erhält beim Laden Dateifeld(4) unverändert.
    std::string titel = r.modell.Dateifeld[4];
    if (titel.empty())
        titel = PfadAlsText(QFileInfo(datei).completeBaseName()).toStdString();
    const AvlErgebnis a = AvlText(r.modell, titel);
    if (!a.ok) {
        Melden(QString::fromStdString(a.fehler));
        return kMitFehlermeldung;
    }
    const DateiErgebnis e = SicherSchreiben(pfad, a.text, Dateiart::AvlDatei);
    return e.ok ? kVollstaendig : Melden(e);
}

// Die Wägung gilt nur einem vollständig gerechneten Modell; ein Fehler
// darin ist einer der Eingabe (die Trimmstelle an der gewünschten Lage).
int Waegen(const Waageeingabe& eingabe, Rechenlauf& lauf)
{
    if (!lauf.rechnung().vollstaendig()) {
        Melden(SprachText("Kommandozeile", "Keine Wägung: Die Rechnung endete mit einer Fehlermeldung (siehe "
                                           "Ergebnis); der gewünschte Schwerpunkt fehlt."));
        return kMitFehlermeldung;
    }
    if (!lauf.Wiegen(eingabe))
        return Melden(QString::fromStdString(lauf.rechnung().waage->meldung));
    return kVollstaendig;
}

struct Bildausgabe {
    BildModul modul;
};

int BildAusgeben(const Auftrag& auftrag, Bildausgabe& ausgabe, const Rechenlauf& lauf)
{
    BildAuftrag art;
    art.gesamt = auftrag.gesamt;
    art.ersatz = auftrag.ersatz;
    art.gerechnet = lauf.rechnung().vollstaendig();
    std::string grund;
    // Die Zeichnung liest die Eingabefelder, und die zeigen die Werte nach
    // dem Laden; die Rechnung ändert nur ihr eigenes Modell.
    if (!ausgabe.modul.schreiben(*auftrag.bild, lauf.geladen(), lauf.rechnung().modell, art, grund))
        return Melden(QString::fromStdString(grund));
    return kVollstaendig;
}

int DatenblattAusgeben(const Auftrag& auftrag, Bildausgabe& ausgabe, const Rechenlauf& lauf, const QString& datei)
{
    if (!lauf.rechnung().vollstaendig()) {
        Melden(SprachText("Kommandozeile", "Kein Datenblatt geschrieben: Die Rechnung endete mit einer "
                                           "Fehlermeldung (siehe Ergebnis); Neutralpunkt und Schwerpunkt fehlen."));
        return kMitFehlermeldung;
    }
    // Dieselbe Rechnung wie für Tabelle und JSON, mit Gitter (--vlm) und
    // Wägung (--waage), wie das Fenster sie dem Blatt gibt.
    Datenblattinhalt inhalt;
    inhalt.rechnung = lauf.rechnung();
    inhalt.modellname = QString::fromStdString(lauf.modellname());
    inhalt.datei = PfadAlsText(datei);
    inhalt.datum = QDate::currentDate();
    // Ein Blatt für Menschen, auch neben --json.
    inhalt.dezimalzeichen = DezimalzeichenDerLaendereinstellung();
    // Das Blatt in den Einheiten der Tabelle.
    inhalt.masssystem = auftrag.masssystem;
    std::string grund;
    if (!ausgabe.modul.datenblatt(*auftrag.datenblatt, inhalt, grund))
        return Melden(QString::fromStdString(grund));
    return kVollstaendig;
}

// Eine Datei wie im Fenster laden, rechnen und ausgeben; ein Lese- oder
// Speicherfehler beendet nur diese Datei.
int DateiBearbeiten(const Auftrag& auftrag, const QString& datei, Bildausgabe* bild)
{
    Rechenlauf lauf;
    if (const DateiErgebnis e = lauf.Laden(datei); !e.ok)
        return Melden(e);
    if (auftrag.speichern)
        if (const DateiErgebnis e = lauf.Speichern(*auftrag.speichern); !e.ok)
            return Melden(e);
    // Mit --vlm das Gitter in derselben Rechnung, sein Neutralpunkt gilt
    // auch für Wägung und Datenblatt.
    const bool vollstaendig =
        lauf.Rechnen(auftrag.stab, auftrag.vlm ? std::optional<double>(auftrag.hlwHoehe) : std::nullopt);
    int status = vollstaendig ? kVollstaendig : kMitFehlermeldung;
    if (auftrag.waage)
        status = std::max(status, Waegen(*auftrag.waage, lauf));
    const Rechnung& r = lauf.rechnung();
    std::string text = auftrag.json ? lauf.Json(datei, auftrag.masssystem)
                                    : lauf.Tabelle(datei, auftrag.dezimalzeichen, auftrag.masssystem);
    if (r.waage && r.waage->ok())
        text = auftrag.json ? JsonMitWaage(text, *r.waage)
                            : text + Waagetabelle(*r.waageEingabe, *r.waage, auftrag.dezimalzeichen,
                                                  r.kenngroessen.xSGewogenProzMAC, auftrag.masssystem);
    if (r.gitter && !WirbelgitterAnhaengen(r, auftrag.json, auftrag.dezimalzeichen, text, auftrag.masssystem))
        status = std::max(status, kMitFehlermeldung);
    status = std::max(status, Ausgeben(text));
    if (auftrag.avl)
        status = std::max(status, AvlAusgeben(*auftrag.avl, lauf, datei));
    if (auftrag.bild)
        status = std::max(status, BildAusgeben(auftrag, *bild, lauf));
    if (auftrag.datenblatt)
        status = std::max(status, DatenblattAusgeben(auftrag, *bild, lauf, datei));
    return status;
}

int Rechnen(const Auftrag& auftrag)
{
    std::optional<Bildausgabe> bild;
    if (auftrag.bild || auftrag.datenblatt) {
        std::string grund;
        bild.emplace(Bildausgabe{BildModulLaden(grund)});
        if (!bild->modul)
            return Melden(QString::fromStdString(grund));
    }
    int status = kVollstaendig;
    for (const QString& datei : auftrag.dateien)
        status = std::max(status, DateiBearbeiten(auftrag, datei, bild ? &*bild : nullptr));
    if (bild)
        bild->modul.ende();
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Eine Grenze der Dateigröße (ulimit -f) soll ein Schreiben mit EFBIG
    // scheitern lassen, mit Meldung, statt das Programm zu beenden.
    std::signal(SIGXFSZ, SIG_IGN);
    const QStringList argumente = ArgumenteAusBytes(argc, argv);
    // Die Sprache vor jedem Text, auch vor der Hilfe und den Fehlern des Aufrufs.
    SpracheEinrichten(SpracheDesAufrufs(argumente).value_or(SpracheDerUmgebung()));
    const Aufruf aufruf = AufrufLesen(argumente);
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        return Ausgeben(HilfeText().toStdString());
    case Aufruf::Art::Version:
        return Ausgeben(VersionText(QStringLiteral("schwerpunkt-cli")).toStdString());
    case Aufruf::Art::Fehler:
        Melden(aufruf.fehler);
        if (aufruf.hilfeNennen)
            std::fprintf(stderr, "%s\n",
                         SprachText("Kommandozeile", "Hilfe: schwerpunkt-cli --help").toUtf8().constData());
        return kFehler;
    case Aufruf::Art::Rechnen:
        break;
    }
    return Rechnen(aufruf.auftrag);
}
