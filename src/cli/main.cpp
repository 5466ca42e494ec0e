// schwerpunkt-cli: rechnet GEO-Dateien ohne Fenster, so wie das Fenster
// nach "Geometrie laden" und "Weiter mit Berechnung".
#include <cstdio>
#include <iostream>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <memory>

#include "cli/ausgabe.h"
#include "cli/avl.h"
#include "geofile/geodatei.h"
#include "system/dezimalzeichen.h"
#include "system/sicherschreiben.h"

#include "cli/bildmodul.h"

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
    "  -h, --help              diese Hilfe zeigen\n"
    "\n"
    "Ohne --json erscheint das Ergebnisfeld als Tabelle mit dem Dezimalzeichen der\n"
    "Ländereinstellung (LC_ALL, LC_NUMERIC, LANG).\n"
    "\n"
    "Rückgabewert:\n"
    "  0  jede Datei wurde vollständig berechnet\n"
    "  1  eine Rechnung endete mit einer Fehlermeldung (z. B. \"Fläche ist Null\"),\n"
    "     oder die Geometrie ergibt keine AVL-Datei\n"
    "  2  falscher Aufruf, eine Datei ist nicht lesbar oder eine Ausgabedatei\n"
    "     ließ sich nicht schreiben\n";

void Fehler(const QString& text)
{
    std::fprintf(stderr, "schwerpunkt-cli: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption stab("stab", "Stabilitätsmaß", "PROZENT", "8");
    const QCommandLineOption json("json", "JSON-Ausgabe");
    const QCommandLineOption speichern("speichern", "Geometrie speichern", "AUSGABE.GEO");
    const QCommandLineOption bild("bild", "Grundriss als Bild", "AUSGABE");
    const QCommandLineOption gesamt("gesamt", "Gesamtansicht");
    const QCommandLineOption ersatz("ersatz", "Ersatzrechtecke");
    const QCommandLineOption avl("avl", "AVL-Datei", "AUSGABE.avl");
    const QCommandLineOption hilfe(QStringList{"h", "help"}, "Hilfe");
    parser.addOptions({stab, json, speichern, bild, gesamt, ersatz, avl, hilfe});

    if (!parser.parse(argumente)) {
        Fehler(parser.errorText());
        std::fputs("Hilfe: schwerpunkt-cli --help\n", stderr);
        return 2;
    }
    if (parser.isSet(hilfe)) {
        std::fputs(kHilfe, stdout);
        return 0;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.isEmpty()) {
        Fehler("Keine Geometriedatei angegeben.");
        std::fputs("Hilfe: schwerpunkt-cli --help\n", stderr);
        return 2;
    }
    for (const QCommandLineOption* o : {&speichern, &bild, &avl}) {
        if (parser.isSet(*o) && dateien.size() != 1) {
            Fehler("--" + o->names().front() + " geht nur mit genau einer Eingabedatei.");
            return 2;
        }
    }
    // Ein Bild oder eine AVL-Datei über die Geometriedatei (oder übereinander)
    // zu schreiben, zerstörte sie.
    {
        auto gleich = [](const QString& a, const QString& b) {
            const QFileInfo x(a), y(b);
            return x.absoluteFilePath() == y.absoluteFilePath()
                   || (x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath());
        };
        const bool bildUeberEingabe = parser.isSet(bild) && gleich(parser.value(bild), dateien.front());
        const bool avlUeberEingabe = parser.isSet(avl) && gleich(parser.value(avl), dateien.front());
        const bool bildGleichAvl = parser.isSet(bild) && parser.isSet(avl)
                                   && gleich(parser.value(bild), parser.value(avl));
        if (bildUeberEingabe || avlUeberEingabe || bildGleichAvl) {
            Fehler("Die Ausgabedatei darf weder die Eingabedatei noch eine andere Ausgabedatei sein.");
            return 2;
        }
    }
    if ((parser.isSet(gesamt) || parser.isSet(ersatz)) && !parser.isSet(bild)) {
        Fehler("--gesamt und --ersatz gehen nur mit --bild.");
        return 2;
    }
    BildModul bildModul;
    if (parser.isSet(bild)) {
        if (!BildformatBekannt(parser.value(bild))) {
            Fehler("Unbekanntes Bildformat: " + parser.value(bild) + " (erlaubt: .png, .svg, .pdf).");
            return 2;
        }
        std::string grund;
        bildModul = BildModulLaden(grund);
        if (!bildModul) {
            Fehler(QString::fromStdString(grund));
            return 2;
        }
    }

    const std::string stabText = parser.value(stab).toStdString();
    const bool alsJson = parser.isSet(json);
    const char dezimalzeichen = alsJson ? '.' : DezimalzeichenDerLaendereinstellung();

    int status = 0;
    for (const QString& datei : dateien) {
        Rechenlauf lauf;
        const DateiErgebnis gelesen = lauf.Laden(datei);
        if (!gelesen.ok) {
            Fehler(QString::fromStdString(gelesen.fehler));
            status = 2;
            continue;
        }
        if (parser.isSet(speichern)) {
            const DateiErgebnis geschrieben = lauf.Speichern(parser.value(speichern));
            if (!geschrieben.ok) {
                Fehler(QString::fromStdString(geschrieben.fehler));
                status = 2;
                continue;
            }
        }
        // Die Zeichnung liest die Eingabefelder, und die zeigen die Werte
        // nach dem Laden; die Rechnung ändert danach nur das Modell.
        std::unique_ptr<Modell> nachLaden;
        if (bildModul)
            nachLaden = std::make_unique<Modell>(lauf.modell());
        const bool vollstaendig = lauf.Rechnen(stabText);
        if (!vollstaendig && status == 0)
            status = 1;
        const std::string text = alsJson ? lauf.Json(datei) : lauf.Tabelle(datei, dezimalzeichen);
        std::fwrite(text.data(), 1, text.size(), stdout);

        if (parser.isSet(avl)) {
            if (!vollstaendig) {
                Fehler("Keine AVL-Datei: die Rechnung ist nicht vollständig, es fehlen Bezugstiefe "
                       "und Schwerpunkt.");
            } else {
                // Text_Modell erhält beim Laden Dateifeld(4) unverändert.
                std::string titel = lauf.modell().Dateifeld[4];
                if (titel.empty())
                    titel = QFileInfo(datei).completeBaseName().toStdString();
                const AvlErgebnis a = AvlText(lauf.modell(), titel);
                if (!a.ok) {
                    Fehler(QString::fromStdString(a.fehler));
                    if (status == 0)
                        status = 1;
                } else if (const DateiErgebnis g = SicherSchreiben(parser.value(avl), a.text, QStringLiteral("AVL-Datei"));
                           !g.ok) {
                    Fehler(QString::fromStdString(g.fehler));
                    status = 2;
                }
            }
        }
        if (bildModul) {
            BildAuftrag auftrag;
            auftrag.gesamt = parser.isSet(gesamt);
            auftrag.ersatz = parser.isSet(ersatz);
            auftrag.gerechnet = vollstaendig;
            std::string grund;
            if (!bildModul.schreiben(argc, argv, parser.value(bild), *nachLaden, lauf.modell(), auftrag, grund)) {
                Fehler(QString::fromStdString(grund));
                status = 2;
            }
        }
    }
    if (bildModul)
        bildModul.ende();
    std::fflush(stdout);
    return status;
}
