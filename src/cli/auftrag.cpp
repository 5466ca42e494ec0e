#include "cli/auftrag.h"

#include <sys/stat.h>

#include <deque>
#include <string_view>
#include <vector>

#include <QDir>
#include <QFileInfo>

#include "calc/berechnung.h"
#include "cli/bildmodul.h"
#include "cli/waageausgabe.h"
#include "cli/wirbelgitterausgabe.h"
#include "model/masssystem.h"
#include "model/zahlen.h"
#include "system/befehlszeile.h"
#include "system/dateiergebnis.h"
#include "system/dezimalzeichen.h"
#include "system/pfad.h"
#include "system/schreibziel.h"
#include "system/sprache.h"

namespace {

// Was eine Option über ihren Wert hinaus verlangt.
enum class Bedingung { Keine, EineDatei, MitBild, MitVlm, MitWaage, Allein };

// Setzt den Wert in den Auftrag; ein Text heißt: der Wert taugt nicht.
using Setzen = QString (*)(Auftrag&, const QString&);

struct CliOption {
    Option option;
    Bedingung bedingung;
    Setzen setzen;
    const char* alias = nullptr;  // englischer Zweitname, gleichwertig
};

QString StabSetzen(Auftrag& a, const QString& wert)
{
    // Dieselbe Regel der führenden Zahl und dieselbe Grenze wie die Rechnung
    // im Fenster; hier wird aber schon beim Aufruf abgelehnt.
    const std::string text = KommaZuPunkt(wert.toStdString());
    const std::optional<double> prozent = FuehrendeZahl(text);
    if (!prozent || !StabilitaetsmassMoeglich(*prozent))
        return SprachText("Kommandozeile", "--stab erwartet eine Zahl in Prozent zwischen %1 und %2, z. B. 8 oder 12.5 "
                              "(erhalten: „%3“).")
            .arg(QString::fromStdString(Formatiere(-kStabGrenze, "0")),
                 QString::fromStdString(Formatiere(kStabGrenze, "0")), wert);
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

// Die Werte einer Auswahl, wie der Platzhalter der Hilfe sie nennt ("de|en"),
// für die Meldung: "de, en".
QString Auswahlfehler(const char* option, const char* platzhalter, const QString& wert)
{
    return SprachText("Kommandozeile", "--%1 erwartet einen dieser Werte: %2 (erhalten: „%3“).")
        .arg(QLatin1String(option), QString::fromUtf8(platzhalter).replace(u'|', QStringLiteral(", ")), wert);
}

constexpr const char* kSprachen = "de|en";

QString SpracheSetzen(Auftrag& a, const QString& wert)
{
    a.sprache = SpracheAusKuerzel(wert);
    return a.sprache ? QString() : Auswahlfehler("sprache", kSprachen, wert);
}

// Die Schlüssel aus der Tabelle der Maßsysteme: "mm-p|mm-g|in-oz".
std::string Einheitenauswahl()
{
    std::string auswahl;
    for (const Masssystemdaten& d : kMasssysteme)
        auswahl += (auswahl.empty() ? "" : "|") + std::string(d.schluessel);
    return auswahl;
}
const std::string kEinheiten = Einheitenauswahl();

QString EinheitenSetzen(Auftrag& a, const QString& wert)
{
    const std::optional<Masssystem> system = MasssystemAusSchluessel(wert.toStdString());
    if (!system)
        return Auswahlfehler("einheiten", kEinheiten.c_str(), wert);
    a.masssystem = *system;
    return {};
}

// Eine Zeile je Option, in der Reihenfolge der Hilfe. Platzhalter und Sätze
// werden erst gezeigt übersetzt; die Namen der Optionen bleiben.
const CliOption kOptionen[] = {
    {{"stab", QT_TRANSLATE_NOOP("Kommandozeile", "PROZENT"), QT_TRANSLATE_NOOP("Kommandozeile", "gewünschtes Stabilitätsmaß in % der Ersatz-Profiltiefe tE (Vorgabe %1, Betrag unter %2), mit Dezimalpunkt oder Dezimalkomma: 12.5 oder 12,5")}, Bedingung::Keine, StabSetzen},
    {{"json", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "je Datei ein JSON-Objekt auf einer Zeile, Dezimalpunkt „.“")}, Bedingung::Keine, [](Auftrag& a, const QString&) { a.json = true; return QString(); }},
    {{"einheiten", kEinheiten.c_str(), QT_TRANSLATE_NOOP("Kommandozeile", "Einheiten der Tabelle: mm-p Millimeter und Pond (Vorgabe), mm-g Millimeter und Gramm, in-oz Zoll und Unzen; JSON bleibt in mm und p")}, Bedingung::Keine, EinheitenSetzen, "units"},
    {{"sprache", kSprachen, QT_TRANSLATE_NOOP("Kommandozeile", "Sprache der Texte: de Deutsch, en Englisch; Vorgabe nach LANGUAGE, LC_ALL, LC_MESSAGES und LANG")}, Bedingung::Keine, SpracheSetzen, "language"},
    {{"speichern", QT_TRANSLATE_NOOP("Kommandozeile", "AUSGABE.GEO"), QT_TRANSLATE_NOOP("Kommandozeile", "die geladene Geometrie wie „Speichern unter …“ im Fenster in diese Datei schreiben")}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.speichern = w; return QString(); }},
    {{"bild", QT_TRANSLATE_NOOP("Kommandozeile", "AUSGABE.png|.svg|.pdf"), QT_TRANSLATE_NOOP("Kommandozeile", "den Grundriss nach der Rechnung als Bild schreiben, so wie ihn das Fenster mit „Grafikdarstellung“ zeigt: Umriss, Rumpf und Schwerpunkt; das Format folgt der Endung")}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.bild = w; return QString(); }},
    {{"gesamt", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "mit --bild: Gesamtansicht mit beiden Hälften")}, Bedingung::MitBild, [](Auftrag& a, const QString&) { a.gesamt = true; return QString(); }},
    {{"ersatz", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "mit --bild: die Ersatzrechtecke dazu")}, Bedingung::MitBild, [](Auftrag& a, const QString&) { a.ersatz = true; return QString(); }},
    {{"avl", QT_TRANSLATE_NOOP("Kommandozeile", "AUSGABE.avl"), QT_TRANSLATE_NOOP("Kommandozeile", "Tragflügel und Höhenleitwerk als Eingabedatei für das Wirbelgitterprogramm AVL schreiben, Längen in m, Bezugspunkt im Schwerpunkt")}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.avl = w; return QString(); }},
    {{"vlm", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "zweite Meinung: Neutralpunkt und Schwerpunkt auch mit einem Wirbelgitter aus ebenen Platten („vlm“ im JSON-Objekt)")}, Bedingung::Keine, [](Auftrag& a, const QString&) { a.vlm = true; return QString(); }},
    {{"hlw-hoehe", "MM", QT_TRANSLATE_NOOP("Kommandozeile", "mit --vlm: Höhe des Höhenleitwerks über der Flügelebene in mm (Vorgabe 0, negativ darunter)")}, Bedingung::MitVlm, HoeheSetzen},
    {{"datenblatt", QT_TRANSLATE_NOOP("Kommandozeile", "AUSGABE.pdf"), QT_TRANSLATE_NOOP("Kommandozeile", "ein Datenblatt für die Werkstatt als PDF (A4) schreiben: Eingaben, Ergebnisse, Grundriss in rundem Maßstab mit Neutralpunkt und Schwerpunktbereich, Schablone der Wurzelrippe 1:1, mit --waage die Wägung")}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.datenblatt = w; return QString(); }},
    {{"waage", QT_TRANSLATE_NOOP("Kommandozeile", "X:MASSE,X:MASSE[,X:MASSE]"), QT_TRANSLATE_NOOP("Kommandozeile", "das gebaute Modell, auf zwei oder drei Waagen gewogen: je Auflage die Stelle x in mm und die Anzeige in p; ergibt Masse, Schwerpunkt, Stabilitätsmaß und das Trimmblei")}, Bedingung::EineDatei, [](Auftrag& a, const QString& w) { a.waageText = w; return QString(); }},
    {{"trimm-bei", "X", QT_TRANSLATE_NOOP("Kommandozeile", "mit --waage: wohin das Blei soll, die Stelle x in mm (Vorgabe: an die Nase); liegt sie auf der falschen Seite, gilt das andere Rumpfende")}, Bedingung::MitWaage, [](Auftrag& a, const QString& w) { a.trimmBeiText = w; return QString(); }},
    {{"akku", QT_TRANSLATE_NOOP("Kommandozeile", "MASSE"), QT_TRANSLATE_NOOP("Kommandozeile", "mit --waage: wie weit ein Akku dieser Masse in p zu verschieben ist")}, Bedingung::MitWaage, [](Auftrag& a, const QString& w) { a.akkuText = w; return QString(); }},
    {{"help", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "diese Hilfe zeigen"), 'h'}, Bedingung::Allein, [](Auftrag& a, const QString&) { a.hilfe = true; return QString(); }},
    {{"version", nullptr, QT_TRANSLATE_NOOP("Kommandozeile", "die Version zeigen")}, Bedingung::Allein, [](Auftrag& a, const QString&) { a.version = true; return QString(); }},
};

// Die Optionen für den Leser der Befehlszeile und die Hilfe, in der Sprache
// des Programms: erst die Tabelle, dann die Zweitnamen (--language, --units).
// Die übersetzten Texte leben so lange wie die Liste.
struct Optionsliste {
    std::deque<QByteArray> texte;
    std::vector<Option> optionen;
    std::vector<std::size_t> zeile;  // je Eintrag die Zeile in kOptionen

    Optionsliste() = default;
    Optionsliste(Optionsliste&&) = default;  // die Texte ziehen mit um, die Zeiger bleiben gültig
    Optionsliste(const Optionsliste&) = delete;
    Optionsliste& operator=(const Optionsliste&) = delete;

    const char* behalten(const QString& text) { return texte.emplace_back(text.toUtf8()).constData(); }
};

Optionsliste Optionen()
{
    Optionsliste liste;
    for (std::size_t i = 0; i < std::size(kOptionen); ++i) {
        Option o = kOptionen[i].option;
        if (o.wert)
            o.wert = liste.behalten(SprachText("Kommandozeile", o.wert));
        QString hilfe = SprachText("Kommandozeile", o.hilfe);
        if (std::string_view(o.name) == "stab")
            hilfe = hilfe.arg(QLatin1String(kVorgabeStabilitaetsmass),
                              QString::fromStdString(Formatiere(kStabGrenze, "0")));
        if (kOptionen[i].bedingung == Bedingung::EineDatei)
            hilfe = SprachText("Kommandozeile", "%1 (nur mit genau einer Eingabedatei)").arg(hilfe);
        if (const char* alias = kOptionen[i].alias)
            hilfe = SprachText("Kommandozeile", "%1; auch --%2").arg(hilfe, QLatin1String(alias));
        o.hilfe = liste.behalten(hilfe);
        liste.optionen.push_back(o);
        liste.zeile.push_back(i);
    }
    for (std::size_t i = 0; i < std::size(kOptionen); ++i)
        if (const char* alias = kOptionen[i].alias) {
            Option o = liste.optionen[i];
            o.name = alias;
            liste.optionen.push_back(o);
            liste.zeile.push_back(i);
        }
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
    return SprachText("Kommandozeile", "%1 und %2")
        .arg(namen.mid(0, namen.size() - 1).join(QStringLiteral(", ")), namen.back());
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
    struct Ziel { QString pfad; const char* option; };  // option nullptr: die Eingabe
    std::vector<Ziel> ziele;
    if (a.dateien.size() == 1)
        ziele.push_back({a.dateien.front(), nullptr});
    for (const Ausgabe& ausgabe : kAusgaben) {
        const std::optional<QString>& pfad = a.*ausgabe.ziel;
        if (!pfad)
            continue;
        const QString name = QLatin1String(ausgabe.option);
        for (const Ziel& frueher : ziele) {
            if (!GleicheDatei(*pfad, frueher.pfad))
                continue;
            if (!frueher.option)
                return SprachText("Kommandozeile", "Die Ausgabedatei %1 von %2 ist zugleich die Eingabedatei; "
                                                   "bitte einen eigenen Namen wählen.")
                    .arg(PfadAnzeige(*pfad), name);
            return SprachText("Kommandozeile", "Die Ausgabedatei %1 von %2 ist zugleich die Ausgabedatei von %3; "
                                               "bitte einen eigenen Namen wählen.")
                .arg(PfadAnzeige(*pfad), name, QLatin1String(frueher.option));
        }
        ziele.push_back({*pfad, ausgabe.option});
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

std::optional<Sprache> SpracheDesAufrufs(const QStringList& argumente)
{
    // Nur --sprache und sein Zweitname, nach den Regeln des Lesers; ein
    // anderer Fehler des Aufrufs soll ja schon in dieser Sprache erscheinen.
    std::vector<Option> sprache;
    for (const CliOption& o : kOptionen)
        if (o.setzen == SpracheSetzen) {
            sprache.push_back(o.option);
            sprache.push_back({o.alias, o.option.wert});
        }
    const Befehlszeile zeile = BefehlszeileLesen(argumente, sprache, FremdeOptionen::Uebergehen);
    for (const GesetzteOption& g : zeile.optionen)
        if (const std::optional<Sprache> s = SpracheAusKuerzel(g.wert))
            return s;
    return std::nullopt;
}

Aufruf AufrufLesen(const QStringList& argumente)
{
    const Optionsliste liste = Optionen();
    const Befehlszeile zeile = BefehlszeileLesen(argumente, liste.optionen);
    if (!zeile.fehler.isEmpty())
        return Fehler(zeile.fehler, true);
    Auftrag a;
    // Eine Option mit Wert gilt einmal, auch unter ihrem Zweitnamen: sonst
    // gewänne still die letzte, und ein Bild oder eine Datei entstünde nicht,
    // wo der Aufruf es verlangt.
    std::vector<const GesetzteOption*> erste(std::size(kOptionen), nullptr);
    for (const GesetzteOption& g : zeile.optionen) {
        const std::size_t i = liste.zeile[g.index];
        const Option& o = kOptionen[i].option;
        if (o.wert && erste[i])
            return Fehler(SprachText("Kommandozeile",
                                     "--%1 ist mehrfach angegeben (erst „%2“, dann „%3“); bitte nur einmal.")
                              .arg(QLatin1String(o.name), erste[i]->wert, g.wert));
        erste[i] = &g;
        if (const QString f = kOptionen[i].setzen(a, g.wert); !f.isEmpty())
            return Fehler(f, true);
    }
    if (a.hilfe)
        return Nur(Aufruf::Art::Hilfe);
    if (a.version)
        return Nur(Aufruf::Art::Version);

    a.dateien = zeile.dateien;
    if (a.dateien.isEmpty())
        return Fehler(SprachText("Kommandozeile", "Keine Geometriedatei angegeben."), true);
    for (const GesetzteOption& g : zeile.optionen) {
        const CliOption& o = kOptionen[liste.zeile[g.index]];
        const QString name = QStringLiteral("--") + QLatin1String(o.option.name);
        if (o.bedingung == Bedingung::EineDatei && a.dateien.size() != 1)
            return Fehler(
                SprachText("Kommandozeile", "%1 ist nur mit genau einer Eingabedatei möglich (angegeben: %2).")
                    .arg(name)
                    .arg(a.dateien.size()));
        if (o.bedingung == Bedingung::MitBild && !a.bild)
            return Fehler(SprachText("Kommandozeile", "%1 wirkt nur zusammen mit --bild.").arg(name));
        if (o.bedingung == Bedingung::MitVlm && !a.vlm)
            return Fehler(SprachText("Kommandozeile", "%1 wirkt nur zusammen mit --vlm.").arg(name));
        if (o.bedingung == Bedingung::MitWaage && !a.waageText)
            return Fehler(SprachText("Kommandozeile", "%1 wirkt nur zusammen mit --waage.").arg(name));
    }
    if (const QString f = Zusammenfallend(a); !f.isEmpty())
        return Fehler(f);
    if (a.bild && !BildformatBekannt(*a.bild))
        return Fehler(UnbekanntesBildformat(*a.bild));
    if (a.datenblatt && !a.datenblatt->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return Fehler(SprachText("Kommandozeile", "Das Datenblatt ist ein PDF: %1 braucht die Endung .pdf.")
                          .arg(*a.datenblatt));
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
    // Die Hilfe nennt die Bedingung aus derselben Tabelle, die die Prüfung
    // liest; die Zweitnamen stehen im Satz ihrer Option.
    Optionsliste liste = Optionen();
    liste.optionen.resize(std::size(kOptionen));
    QString aufruf = SprachText("Kommandozeile", "Aufruf: schwerpunkt-cli");
    for (std::size_t i = 0; i < std::size(kOptionen); ++i)
        if (kOptionen[i].bedingung != Bedingung::Allein)
            aufruf += QStringLiteral(" [") + OptionSchreibweise(liste.optionen[i]) + u']';
    aufruf += SprachText("Kommandozeile", " DATEI.GEO ...") + u'\n';
    return aufruf
        + SprachText("Kommandozeile",
                     "%1\nnur mit genau einer Eingabedatei;\n%2 nur mit --bild; %3 nur mit --vlm;\n"
                     "%4 nur mit --waage.\n")
              .arg(Aufzaehlung(Bedingung::EineDatei), Aufzaehlung(Bedingung::MitBild),
                   Aufzaehlung(Bedingung::MitVlm), Aufzaehlung(Bedingung::MitWaage))
        + SprachText("Kommandozeile",
                     "\n"
                     "Berechnet für jede Geometriedatei Neutralpunkt, Schwerpunkt und\n"
                     "Schwerpunktbereich, genau wie das Programm „Schwerpunktsermittlung von\n"
                     "Flugmodellen“ nach „Geometrie laden“ und „Weiter mit Berechnung“. Alle Lagen\n"
                     "in mm (mit --einheiten in-oz in Zoll) ab der Vorderkante der Flügelwurzel,\n"
                     "positiv nach hinten.\n"
                     "\n"
                     "Optionen:\n")
        + OptionenHilfe(liste.optionen)
        + SprachText("Kommandozeile",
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
