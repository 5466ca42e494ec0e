// schwerpunkt-cli: rechnet GEO-Dateien ohne Fenster, so wie das Fenster
// nach "Geometrie laden" und "Weiter mit Berechnung".
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include <QFileInfo>
#include <QStringList>

#include "cli/auftrag.h"
#include "cli/ausgabe.h"
#include "cli/avl.h"
#include "cli/bildmodul.h"
#include "cli/wirbelgitterausgabe.h"
#include "system/sicherschreiben.h"

namespace {

const char* const kHilfe =
    "Aufruf: schwerpunkt-cli [--stab PROZENT] [--json] [--speichern AUSGABE.GEO] DATEI.GEO ...\n"
    "        schwerpunkt-cli [--stab PROZENT] --bild AUSGABE.png|.svg|.pdf [--gesamt] [--ersatz]\n"
    "                        [--avl AUSGABE.avl] DATEI.GEO\n"
    "\n"
    "Berechnet für jede Geometriedatei Neutralpunkt, Schwerpunkt und Schwerpunktbereich,\n"
    "genau wie das Programm \"Schwerpunktsermittlung von Flugmodellen\" nach\n"
    "\"Geometrie laden\" und \"Weiter mit Berechnung\".\n"
    "\n"
    "Optionen:\n"
    "  --stab PROZENT          gewünschtes Stabilitätsmaß in % der Ersatzflügeltiefe\n"
    "                          (Vorgabe 8; gelesen wird die führende Zahl)\n"
    "  --json                  je Datei ein JSON-Objekt auf einer Zeile, Dezimalpunkt \".\"\n"
    "  --speichern DATEI.GEO   die geladene Geometrie wie \"Geometrie speichern unter ...\"\n"
    "                          in diese Datei schreiben (nur mit einer Eingabedatei)\n"
    "  --bild AUSGABE          den Grundriss nach der Rechnung als Bild schreiben, so wie\n"
    "                          ihn das Fenster mit \"Grafikdarstellung\" zeigt: Umriss,\n"
    "                          Rumpf und Schwerpunkt; das Format folgt der Endung\n"
    "                          (.png, .svg, .pdf; nur mit einer Eingabedatei)\n"
    "  --gesamt                mit --bild: Gesamtansicht mit beiden Hälften\n"
    "  --ersatz                mit --bild: die Ersatzrechtecke dazu\n"
    "  --avl AUSGABE.avl       Tragflügel und Höhenleitwerk als Eingabedatei für das\n"
    "                          Wirbelgitterprogramm AVL schreiben (Längen in m, Bezugspunkt\n"
    "                          im Schwerpunkt; nur mit einer Eingabedatei)\n"
    "  --vlm                   zweite Meinung: Neutralpunkt und Schwerpunkt auch mit einem\n"
    "                          Wirbelgitter aus ebenen Platten (\"vlm\" im JSON-Objekt)\n"
    "  --hlw-hoehe MM          mit --vlm: Höhe des Höhenleitwerks über der Flügelebene\n"
    "                          (Vorgabe 0, negativ darunter)\n"
    "  -h, --help              diese Hilfe zeigen\n"
    "\n"
    "Ohne --json erscheint das Ergebnisfeld als Tabelle mit dem Dezimalzeichen der\n"
    "Ländereinstellung (LC_ALL, LC_NUMERIC, LANG).\n"
    "\n"
    "Rückgabewert:\n"
    "  0  jede Datei wurde vollständig berechnet\n"
    "  1  eine Rechnung endete mit einer Fehlermeldung (z. B. \"Fläche ist Null\"),\n"
    "     oder die Geometrie ergibt keine AVL-Datei oder kein Wirbelgitter\n"
    "  2  falscher Aufruf, eine Datei ist nicht lesbar oder eine Ausgabedatei\n"
    "     ließ sich nicht schreiben\n";

// Rückgabewerte; ein Lauf über mehrere Dateien endet mit dem höchsten.
constexpr int kVollstaendig = 0;
constexpr int kMitFehlermeldung = 1;
constexpr int kFehler = 2;

int Melden(const QString& text)
{
    std::fprintf(stderr, "schwerpunkt-cli: %s\n", text.toLocal8Bit().constData());
    return kFehler;
}

int Melden(const DateiErgebnis& e) { return Melden(QString::fromStdString(e.fehler)); }

// Standardausgabe; was dort nicht ankommt, ist verloren und wird gemeldet.
int Ausgeben(std::string_view text)
{
    const DateiErgebnis e = StandardausgabeSchreiben(text);
    return e.ok ? kVollstaendig : Melden(e);
}

int AvlAusgeben(const QString& pfad, const Rechenlauf& lauf, const QString& datei, bool vollstaendig)
{
    if (!vollstaendig) {
        Melden("Keine AVL-Datei: die Rechnung ist nicht vollständig, es fehlen Bezugstiefe "
               "und Schwerpunkt.");
        return kMitFehlermeldung;
    }
    // Text_Modell erhält beim Laden Dateifeld(4) unverändert.
    std::string titel = lauf.modell().Dateifeld[4];
    if (titel.empty())
        titel = QFileInfo(datei).completeBaseName().toStdString();
    const AvlErgebnis a = AvlText(lauf.modell(), titel);
    if (!a.ok) {
        Melden(QString::fromStdString(a.fehler));
        return kMitFehlermeldung;
    }
    const DateiErgebnis e = SicherSchreiben(pfad, a.text, QStringLiteral("AVL-Datei"));
    return e.ok ? kVollstaendig : Melden(e);
}

struct Bildausgabe {
    BildModul modul;
    int& argc;
    char** argv;
};

int BildAusgeben(const Auftrag& auftrag, Bildausgabe& ausgabe, const Modell& nachLaden,
                 const Modell& nachRechnung, bool vollstaendig)
{
    BildAuftrag art;
    art.gesamt = auftrag.gesamt;
    art.ersatz = auftrag.ersatz;
    art.gerechnet = vollstaendig;
    std::string grund;
    if (!ausgabe.modul.schreiben(ausgabe.argc, ausgabe.argv, *auftrag.bild, nachLaden, nachRechnung,
                                 art, grund))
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
    // Die Zeichnung liest die Eingabefelder, und die zeigen die Werte nach
    // dem Laden; die Rechnung ändert danach nur das Modell.
    std::optional<Modell> nachLaden;
    if (bild)
        nachLaden = lauf.modell();
    const bool vollstaendig = lauf.Rechnen(auftrag.stab);

    int status = vollstaendig ? kVollstaendig : kMitFehlermeldung;
    std::string text = auftrag.json ? lauf.Json(datei) : lauf.Tabelle(datei, auftrag.dezimalzeichen);
    if (auftrag.vlm
        && !WirbelgitterAnhaengen(lauf, auftrag.hlwHoehe, auftrag.json, auftrag.dezimalzeichen, text))
        status = std::max(status, kMitFehlermeldung);
    status = std::max(status, Ausgeben(text));
    if (auftrag.avl)
        status = std::max(status, AvlAusgeben(*auftrag.avl, lauf, datei, vollstaendig));
    if (bild)
        status = std::max(status, BildAusgeben(auftrag, *bild, *nachLaden, lauf.modell(), vollstaendig));
    return status;
}

int Rechnen(const Auftrag& auftrag, int& argc, char** argv)
{
    std::optional<Bildausgabe> bild;
    if (auftrag.bild) {
        std::string grund;
        bild.emplace(Bildausgabe{BildModulLaden(grund), argc, argv});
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
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);

    const Aufruf aufruf = AufrufLesen(argumente);
    switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
        return Ausgeben(kHilfe);
    case Aufruf::Art::Fehler:
        Melden(aufruf.fehler);
        if (aufruf.hilfeNennen)
            std::fputs("Hilfe: schwerpunkt-cli --help\n", stderr);
        return kFehler;
    case Aufruf::Art::Rechnen:
        break;
    }
    return Rechnen(aufruf.auftrag, argc, argv);
}
