#include "cli/auftrag.h"

#include <sys/stat.h>

#include <vector>

#include <QDir>
#include <QFileInfo>

#include "calc/berechnung.h"
#include "cli/bildmodul.h"
#include "cli/waageausgabe.h"
#include "cli/wirbelgitterausgabe.h"
#include "model/zahlen.h"
#include "system/befehlszeile.h"
#include "system/dateiergebnis.h"
#include "system/dezimalzeichen.h"
#include "system/pfad.h"
#include "system/schreibziel.h"

namespace {

// Was eine Option über ihren Wert hinaus verlangt.
enum class Bedingung { Keine, EineDatei, MitBild, MitVlm, MitWaage, Allein };

// Setzt den Wert in den Auftrag; ein Text heißt: der Wert taugt nicht.
using Setzen = QString (*)(Auftrag&, const QString&);

struct CliOption {
    Option option;
    Bedingung bedingung;
    Setzen setzen;
};

QString StabSetzen(Auftrag& a, const QString& wert)
{
    // Dieselbe Regel der führenden Zahl und dieselbe Grenze wie die Rechnung
    // im Fenster; hier wird aber schon beim Aufruf abgelehnt.
    const std::string text = KommaZuPunkt(wert.toStdString());
    const std::optional<double> prozent = FuehrendeZahl(text);
    if (!prozent || !StabilitaetsmassMoeglich(*prozent))
        return QStringLiteral("--stab erwartet eine Zahl in Prozent %1, z. B. 8 oder 12.5 (erhalten: „%2“).")
            .arg(QString::fromStdString(StabilitaetsmassBereich()), wert);
    a.stab = text;
    return {};
}

QString HoeheSetzen(Auftrag& a, const QString& wert)
{
    const std::optional<double> mm = LeitwerkshoeheLesen(wert);
    if (!mm)
        return LeitwerkshoeheFehler(wert);
    a.hlwHoehe = *mm;
    return {};
}

// Eine Zeile je Option, in der Reihenfolge der Hilfe.
const CliOption kOptionen[] = {
    {{"stab", "PROZENT", "gewünschtes Stabilitätsmaß in % der Ersatz-Profiltiefe tE (Vorgabe 8, Betrag unter 1000), mit Dezimalpunkt oder Dezimalkomma: 12.5 oder 12,5"}, Bedingung::Keine, StabSetzen},
    {{"json", nullptr, "je Datei ein JSON-Objekt auf einer Zeile, Dezimalpunkt „.“"}, Bedingung::Keine, [](Auftrag& a, const QString&) { a.json = true; return QString(); }},
    {{"speichern", "AUSGABE.GEO", "die geladene Geometrie wie „Speichern unter …“ im Fenster in diese Datei schreiben"}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.speichern = w; return QString(); }},
    {{"bild", "AUSGABE.png|.svg|.pdf", "den Grundriss nach der Rechnung als Bild schreiben, so wie ihn das Fenster mit „Grafikdarstellung“ zeigt: Umriss, Rumpf und Schwerpunkt; das Format folgt der Endung"}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.bild = w; return QString(); }},
    {{"gesamt", nullptr, "mit --bild: Gesamtansicht mit beiden Hälften"}, Bedingung::MitBild, [](Auftrag& a, const QString&) { a.gesamt = true; return QString(); }},
    {{"ersatz", nullptr, "mit --bild: die Ersatzrechtecke dazu"}, Bedingung::MitBild, [](Auftrag& a, const QString&) { a.ersatz = true; return QString(); }},
    {{"avl", "AUSGABE.avl", "Tragflügel und Höhenleitwerk als Eingabedatei für das Wirbelgitterprogramm AVL schreiben, Längen in m, Bezugspunkt im Schwerpunkt"}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.avl = w; return QString(); }},
    {{"vlm", nullptr, "zweite Meinung: Neutralpunkt und Schwerpunkt auch mit einem Wirbelgitter aus ebenen Platten („vlm“ im JSON-Objekt)"}, Bedingung::Keine, [](Auftrag& a, const QString&) { a.vlm = true; return QString(); }},
    {{"hlw-hoehe", "MM", "mit --vlm: Höhe des Höhenleitwerks über der Flügelebene in mm (Vorgabe 0, negativ darunter)"}, Bedingung::MitVlm, HoeheSetzen},
    {{"datenblatt", "AUSGABE.pdf", "ein Datenblatt für die Werkstatt als PDF (A4) schreiben: Eingaben, Ergebnisse, Grundriss in rundem Maßstab mit Neutralpunkt und Schwerpunktbereich, Schablone der Wurzelrippe 1:1, mit --waage die Wägung"}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.datenblatt = w; return QString(); }},
    {{"waage", "X:MASSE,X:MASSE[,X:MASSE]", "das gebaute Modell, auf zwei oder drei Waagen gewogen: je Auflage die Stelle x in mm und die Anzeige in p; ergibt Masse, Schwerpunkt, Stabilitätsmaß und das Trimmblei"}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.waageText = w; return QString(); }},
    {{"trimm-bei", "X", "mit --waage: wohin das Blei soll (Vorgabe: an die Nase); liegt die Stelle auf der falschen Seite, gilt das andere Rumpfende"}, Bedingung::MitWaage, [](Auftrag& a, const QString& w) { a.trimmBeiText = w; return QString(); }},
    {{"akku", "MASSE", "mit --waage: wie weit ein Akku dieser Masse zu verschieben ist"}, Bedingung::MitWaage, [](Auftrag& a, const QString& w) { a.akkuText = w; return QString(); }},
    {{"help", nullptr, "diese Hilfe zeigen", 'h'}, Bedingung::Allein, [](Auftrag& a, const QString&) { a.hilfe = true; return QString(); }},
    {{"version", nullptr, "die Version zeigen"}, Bedingung::Allein, [](Auftrag& a, const QString&) { a.version = true; return QString(); }},
};

const QString kEineDatei = QStringLiteral("nur mit genau einer Eingabedatei");

std::vector<Option> Optionen()
{
    std::vector<Option> liste;
    for (const CliOption& o : kOptionen)
        liste.push_back(o.option);
    return liste;
}

// Die Namen der Optionen mit dieser Bedingung: "--speichern, --bild und --avl".
QString Aufzaehlung(Bedingung b)
{
    QStringList namen;
    for (const CliOption& o : kOptionen)
        if (o.bedingung == b)
            namen << QStringLiteral("--") + QLatin1String(o.option.name);
    if (namen.size() < 2)
        return namen.join(QString());
    return namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + namen.back();
}

Aufruf Fehler(const QString& text, bool hilfeNennen = false)
{
    Aufruf a;
    a.fehler = text;
    a.hilfeNennen = hilfeNennen;
    return a;
}

Aufruf Nur(Aufruf::Art art)
{
    Aufruf a;
    a.art = art;
    return a;
}

// Die Ausgabedateien in der Reihenfolge des Schreibens, mit der Art, als
// die ihr Schreiber sie in seinen Meldungen nennt.
struct Ausgabe {
    std::optional<QString> Auftrag::*ziel;
    const char* option;
    Dateiart art;
};
const Ausgabe kAusgaben[] = {
    {&Auftrag::speichern, "--speichern", Dateiart::Datei},
    {&Auftrag::avl, "--avl", Dateiart::AvlDatei},
    {&Auftrag::bild, "--bild", Dateiart::Bilddatei},
    {&Auftrag::datenblatt, "--datenblatt", Dateiart::Datenblattdatei},
};

// Zwei Ausgaben auf dieselbe Datei, oder eine auf die Eingabe: die eine
// zerstörte die andere.
QString Zusammenfallend(const Auftrag& a)
{
    struct Ziel { QString pfad; QString rolle; };
    std::vector<Ziel> ziele;
    if (a.dateien.size() == 1)
        ziele.push_back({a.dateien.front(), QStringLiteral("die Eingabedatei")});
    for (const Ausgabe& ausgabe : kAusgaben) {
        const std::optional<QString>& pfad = a.*ausgabe.ziel;
        if (!pfad)
            continue;
        const QString name = QLatin1String(ausgabe.option);
        for (const Ziel& frueher : ziele)
            if (GleicheDatei(*pfad, frueher.pfad))
                return QStringLiteral("Die Ausgabedatei %1 von %2 ist zugleich %3; bitte einen eigenen Namen wählen.")
                    .arg(PfadAnzeige(*pfad), name, frueher.rolle);
        ziele.push_back({*pfad, QStringLiteral("die Ausgabedatei von ") + name});
    }
    return {};
}

// Jeder Ausgabename, ehe irgendetwas ausgegeben wird: sonst stünde die
// Tabelle schon da, und erst das Bild scheiterte.
QString Unschreibbar(const Auftrag& a)
{
    for (const Ausgabe& ausgabe : kAusgaben)
        if (const std::optional<QString>& pfad = a.*ausgabe.ziel)
            if (const DateiErgebnis e = SchreibzielPruefen(*pfad, ausgabe.art); !e.ok)
                return QString::fromStdString(e.fehler);
    return {};
}

}  // namespace

bool GleicheDatei(const QString& a, const QString& b)
{
    struct stat x {}, y {};
    const bool xDa = ::stat(PfadBytes(a).constData(), &x) == 0;
    const bool yDa = ::stat(PfadBytes(b).constData(), &y) == 0;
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
    const Befehlszeile zeile = BefehlszeileLesen(argumente, Optionen());
    if (!zeile.fehler.isEmpty())
        return Fehler(zeile.fehler, true);
    Auftrag a;
    // Eine Option mit Wert gilt einmal: sonst gewänne still die letzte, und
    // ein Bild oder eine Datei entstünde nicht, wo der Aufruf es verlangt.
    std::vector<const GesetzteOption*> erste(std::size(kOptionen), nullptr);
    for (const GesetzteOption& g : zeile.optionen) {
        const Option& o = kOptionen[g.index].option;
        if (o.wert && erste[g.index])
            return Fehler(QStringLiteral("--%1 ist mehrfach angegeben (erst „%2“, dann „%3“); bitte nur einmal.")
                              .arg(QLatin1String(o.name), erste[g.index]->wert, g.wert));
        erste[g.index] = &g;
        if (const QString f = kOptionen[g.index].setzen(a, g.wert); !f.isEmpty())
            return Fehler(f, true);
    }
    if (a.hilfe)
        return Nur(Aufruf::Art::Hilfe);
    if (a.version)
        return Nur(Aufruf::Art::Version);

    a.dateien = zeile.dateien;
    if (a.dateien.isEmpty())
        return Fehler(QStringLiteral("Keine Geometriedatei angegeben."), true);
    for (const GesetzteOption& g : zeile.optionen) {
        const CliOption& o = kOptionen[g.index];
        const QString name = QStringLiteral("--") + QLatin1String(o.option.name);
        if (o.bedingung == Bedingung::EineDatei && a.dateien.size() != 1)
            return Fehler(QStringLiteral("%1 ist %2 möglich (angegeben: %3).")
                              .arg(name, kEineDatei)
                              .arg(a.dateien.size()));
        if (o.bedingung == Bedingung::MitBild && !a.bild)
            return Fehler(name + QStringLiteral(" wirkt nur zusammen mit --bild."));
        if (o.bedingung == Bedingung::MitVlm && !a.vlm)
            return Fehler(name + QStringLiteral(" wirkt nur zusammen mit --vlm."));
        if (o.bedingung == Bedingung::MitWaage && !a.waageText)
            return Fehler(name + QStringLiteral(" wirkt nur zusammen mit --waage."));
    }
    if (const QString f = Zusammenfallend(a); !f.isEmpty())
        return Fehler(f);
    if (a.bild && !BildformatBekannt(*a.bild))
        return Fehler(UnbekanntesBildformat(*a.bild));
    if (a.datenblatt && !a.datenblatt->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return Fehler(QStringLiteral("Das Datenblatt ist ein PDF: %1 braucht die Endung .pdf.").arg(*a.datenblatt));
    if (const QString f = WaageLesen(a.waageText, a.trimmBeiText, a.akkuText, a.waage); !f.isEmpty())
        return Fehler(f);
    if (const QString f = Unschreibbar(a); !f.isEmpty())
        return Fehler(f);
    a.dezimalzeichen = a.json ? '.' : DezimalzeichenDerLaendereinstellung();

    Aufruf r = Nur(Aufruf::Art::Rechnen);
    r.auftrag = std::move(a);
    return r;
}

QString HilfeText()
{
    // Die Hilfe nennt die Bedingung aus derselben Tabelle, die die Prüfung liest.
    std::vector<Option> liste = Optionen();
    std::vector<std::string> saetze;
    saetze.reserve(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        saetze.emplace_back(liste[i].hilfe);
        if (kOptionen[i].bedingung == Bedingung::EineDatei)
            saetze.back() += " (" + kEineDatei.toStdString() + ")";
        liste[i].hilfe = saetze.back().c_str();
    }
    QString aufruf = QStringLiteral("Aufruf: schwerpunkt-cli");
    for (const CliOption& o : kOptionen)
        if (o.bedingung != Bedingung::Allein)
            aufruf += QStringLiteral(" [") + OptionSchreibweise(o.option) + u']';
    aufruf += QStringLiteral(" DATEI.GEO ...\n");
    return aufruf
        + QStringLiteral("%1\n%2;\n%3 nur mit --bild; %4 nur mit --vlm;\n%5 nur mit --waage.\n")
              .arg(Aufzaehlung(Bedingung::EineDatei), kEineDatei, Aufzaehlung(Bedingung::MitBild),
                   Aufzaehlung(Bedingung::MitVlm), Aufzaehlung(Bedingung::MitWaage))
        + QStringLiteral(
              "\n"
              "Berechnet für jede Geometriedatei Neutralpunkt, Schwerpunkt und\n"
              "Schwerpunktbereich, genau wie das Programm „Schwerpunktsermittlung von\n"
              "Flugmodellen“ nach „Geometrie laden“ und „Weiter mit Berechnung“. Alle Lagen\n"
              "in mm ab der Vorderkante der Flügelwurzel, positiv nach hinten.\n"
              "\n"
              "Optionen:\n")
        + OptionenHilfe(liste)
        + QStringLiteral(
              "\n"
              "Ohne --json erscheint das Ergebnisfeld als Tabelle mit dem Dezimalzeichen der\n"
              "Ländereinstellung (LC_ALL, LC_NUMERIC, LANG).\n"
              "\n"
              "Rückgabewert:\n"
              "  0  jede Datei wurde vollständig berechnet, jede verlangte Ausgabe geschrieben\n"
              "  1  eine Rechnung endete mit einer Fehlermeldung (z. B. „Fläche ist Null“;\n"
              "     dann ohne Wägung und Datenblatt), oder die Geometrie ergibt keine\n"
              "     AVL-Datei oder kein Wirbelgitter\n"
              "  2  falscher Aufruf (auch unmögliche Werte der Wägung oder eine Option mit\n"
              "     Wert zweimal), eine Eingabedatei ist nicht lesbar oder keine\n"
              "     Geometriedatei, oder eine Ausgabedatei ist nicht schreibbar (geprüft,\n"
              "     ehe etwas ausgegeben wird)\n"
              "  Bei mehreren Dateien gilt der höchste Wert.\n");
}
