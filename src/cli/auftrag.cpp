#include "cli/auftrag.h"

#include <sys/stat.h>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cli/bildmodul.h"
#include "cli/wirbelgitterausgabe.h"
#include "system/dateiergebnis.h"
#include "system/dezimalzeichen.h"

namespace {

Aufruf Fehler(const QString& text, bool hilfeNennen = false)
{
    Aufruf a;
    a.fehler = text;
    a.hilfeNennen = hilfeNennen;
    return a;
}

std::optional<QString> Wert(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option);
}

// Zwei Ausgaben auf dieselbe Datei, oder eine auf die Eingabe: die eine
// zerstörte die andere. Ergibt den Pfad der Ausgabe, die zusammenfällt.
std::optional<QString> Zusammenfallend(const Auftrag& a)
{
    QStringList pfade;
    if (a.dateien.size() == 1)
        pfade << a.dateien.front();
    for (const std::optional<QString>* ausgabe : {&a.speichern, &a.avl, &a.bild})
        if (*ausgabe)
            pfade << **ausgabe;
    for (qsizetype i = 1; i < pfade.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (GleicheDatei(pfade[i], pfade[j]))
                return pfade[i];
    return std::nullopt;
}

}  // namespace

bool GleicheDatei(const QString& a, const QString& b)
{
    struct stat x {}, y {};
    const bool xDa = ::stat(QFile::encodeName(a).constData(), &x) == 0;
    const bool yDa = ::stat(QFile::encodeName(b).constData(), &y) == 0;
    if (xDa && yDa)
        return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
    if (xDa != yDa)
        return false;
    // Beide fehlen noch: gleich, wenn Ordner (aufgelöst) und Name gleich sind.
    auto ort = [](const QString& pfad) {
        const QFileInfo info(pfad);
        const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
        return (ordner.isEmpty() ? QDir::cleanPath(info.absolutePath()) : ordner) + u'/' + info.fileName();
    };
    return ort(a) == ort(b);
}

Aufruf AufrufLesen(const QStringList& argumente)
{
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
    const QCommandLineOption vlm("vlm", "Wirbelgitter");
    parser.addOption(vlm);
    const QCommandLineOption hlwHoehe("hlw-hoehe", "Höhe des Höhenleitwerks", "MM");
    parser.addOption(hlwHoehe);

    if (!parser.parse(argumente))
        return Fehler(parser.errorText(), true);
    if (parser.isSet(hilfe)) {
        Aufruf h;
        h.art = Aufruf::Art::Hilfe;
        return h;
    }
    Auftrag a;
    a.dateien = parser.positionalArguments();
    if (a.dateien.isEmpty())
        return Fehler("Keine Geometriedatei angegeben.", true);
    a.stab = parser.value(stab).toStdString();
    a.json = parser.isSet(json);
    a.dezimalzeichen = a.json ? '.' : DezimalzeichenDerLaendereinstellung();
    a.speichern = Wert(parser, speichern);
    a.avl = Wert(parser, avl);
    a.bild = Wert(parser, bild);
    a.gesamt = parser.isSet(gesamt);
    a.ersatz = parser.isSet(ersatz);
    a.vlm = parser.isSet(vlm);
    if (parser.isSet(hlwHoehe)) {
        const std::optional<double> mm = LeitwerkshoeheLesen(parser.value(hlwHoehe));
        if (!mm)
            return Fehler(LeitwerkshoeheFehler(parser.value(hlwHoehe)));
        if (!a.vlm)
            return Fehler("--hlw-hoehe geht nur mit --vlm.");
        a.hlwHoehe = *mm;
    }

    for (const QCommandLineOption* o : {&speichern, &bild, &avl})
        if (parser.isSet(*o) && a.dateien.size() != 1)
            return Fehler("--" + o->names().front() + " geht nur mit genau einer Eingabedatei.");
    if (const std::optional<QString> pfad = Zusammenfallend(a))
        return Fehler("Die Ausgabedatei " + PfadAnzeige(*pfad)
                      + " darf weder die Eingabedatei noch eine andere Ausgabedatei sein.");
    if ((a.gesamt || a.ersatz) && !a.bild)
        return Fehler("--gesamt und --ersatz gehen nur mit --bild.");
    if (a.bild && !BildformatBekannt(*a.bild))
        return Fehler("Unbekanntes Bildformat: " + *a.bild + " (erlaubt: .png, .svg, .pdf).");

    Aufruf r;
    r.art = Aufruf::Art::Rechnen;
    r.auftrag = std::move(a);
    return r;
}
