#include "wirbelgitterausgabe.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>

#include "calc/wirbelgittertexte.h"
#include "cli/ausgabe.h"
#include "model/zahlen.h"
#include "system/sprache.h"

namespace {

// Die Schlüssel in fester Reihenfolge; QJsonObject ordnete sie nach dem
// Alphabet. Ohne Ergebnis sind alle null, und "meldung" sagt, warum.
std::string JsonObjekt(const WirbelgitterErgebnis& g)
{
    const std::pair<const char*, double> werte[] = {
        {"xN", g.xN}, {"xNProz", g.xNProz}, {"xNTF", g.xNTF}, {"caGes", g.caGes},
        {"RSP", g.RSP}, {"StabBeiRSP", g.StabBeiRSP}, {"hlwHoehe", g.hlwHoehe},
    };
    std::string o = "{";
    for (const auto& [name, wert] : werte) {
        if (o.size() > 1)
            o += ",";
        o += std::string("\"") + name + "\":" + JsonWert(g.ok ? QJsonValue(wert) : QJsonValue());
    }
    if (!g.ok)
        o += ",\"meldung\":" + JsonWert(QString::fromStdString(g.meldung));
    return o + "}";
}

// Hinter das letzte Feld des Objekts, das mit "}\n" endet.
void JsonAnhaengen(const WirbelgitterErgebnis& g, std::string& json)
{
    json.insert(json.rfind('}'), ",\"vlm\":" + JsonObjekt(g));
}

std::string Tabellenzeile(const std::string& titel, const std::string& ersatz, const std::string& gitter,
                          const std::string& einheit)
{
    // Jede Spalte behält ein Leerzeichen zur vorigen, wie breit sie auch ist.
    QString z = QString::fromStdString(titel).leftJustified(45) + u' '
        + QString::fromStdString(ersatz).trimmed().rightJustified(13) + u' '
        + QString::fromStdString(gitter).trimmed().rightJustified(13) + "  " + QString::fromStdString(einheit);
    while (z.endsWith(u' '))
        z.chop(1);
    return z.toStdString() + "\n";
}

void TabelleAnhaengen(const Rechnung& r, char sep, Masssystem system, std::string& tabelle)
{
    const Modell& m = r.modell;
    const WirbelgitterErgebnis& g = *r.gitter;
    // Genau eine Leerzeile zwischen Tabelle und Block.
    if (!tabelle.ends_with("\n\n"))
        tabelle += "\n";
    tabelle += Fuelle(Wirbelgittertext(QT_TRANSLATE_NOOP("Wirbelgitter", "Zweite Meinung: Wirbelgitter (%1)")),
                      {Leitwerkslage(g.ok ? g.hlwHoehe : r.hlwHoehe.value_or(0), m.HLW.B > 0, sep,
                                     Leitwerksname::Lang, system)})
        + "\n";
    if (!g.ok) {
        tabelle += "  " + g.meldung + "\n";
        return;
    }
    tabelle += Tabellenzeile("", Wirbelgittertext(kVergleichsspalten[0]), Wirbelgittertext(kVergleichsspalten[1]), "");
    for (const Vergleichszeile& z : Wirbelgittervergleich(m, r.ergebnis, g, sep, system))
        tabelle += Tabellenzeile(z.titel, z.ersatz, z.gitter, z.einheit);
    tabelle += "\n" + Wirbelgittersatz(m, r.ergebnis, g, sep, system) + "\n";
}

}  // namespace

std::optional<double> LeitwerkshoeheLesen(const QString& text)
{
    const QString zahl = QString::fromStdString(KommaZuPunkt(text.trimmed().toStdString()));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double mm = c.toDouble(zahl, &ok);
    if (!ok || !std::isfinite(mm) || std::fabs(mm) > kHlwHoeheGrenze)
        return std::nullopt;
    return mm == 0 ? 0.0 : mm;  // "-0" ist die Flügelebene
}

QString LeitwerkshoeheFehler(const QString& text)
{
    return SprachText("Wirbelgitterausgabe",
                      "--hlw-hoehe erwartet eine Höhe in mm von %1 bis %2, z. B. 80 oder -12.5 (erhalten: „%3“).")
        .arg(QString::fromStdString(Formatiere(-kHlwHoeheGrenze, "0")),
             QString::fromStdString(Formatiere(kHlwHoeheGrenze, "0")), text);
}

bool WirbelgitterAnhaengen(const Rechnung& rechnung, bool json, char dezimalzeichen, std::string& ausgabe,
                           Masssystem system)
{
    if (json)
        JsonAnhaengen(*rechnung.gitter, ausgabe);
    else
        TabelleAnhaengen(rechnung, dezimalzeichen, system, ausgabe);
    return rechnung.gitter->ok;
}
