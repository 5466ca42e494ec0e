#include "cli/waageausgabe.h"

#include <array>

#include <QStringList>

#include "cli/ausgabe.h"
#include "model/zahlen.h"
#include "system/sprache.h"

namespace {

constexpr qsizetype kHoechstensAuflagen = 3;

std::string JsonZahl(std::optional<double> wert) { return JsonWert(wert ? QJsonValue(*wert) : QJsonValue()); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::optional<std::string> S(const std::optional<QString>& text)
{
    return text ? std::optional<std::string>(text->toStdString()) : std::nullopt;
}

}  // namespace

QString WaageLesen(const std::optional<QString>& waage, const std::optional<QString>& trimmBei,
                   const std::optional<QString>& akku, std::optional<Waageeingabe>& eingabe)
{
    eingabe.reset();
    if (!waage)
        return {};
    // Hier nur die Form X:MASSE,...; die Zahlen liest der Kern wie im Dialog.
    Waagetexte texte;
    const QStringList teile = waage->split(u',');
    if (teile.size() > kHoechstensAuflagen)
        return SprachText("Waagetabelle", "--waage nimmt höchstens drei Auflagen.");
    for (const QString& teil : teile) {
        const QStringList paar = teil.split(u':');
        // Ein leerer Teil zählte im Kern nicht mit; hier ist er ein Tippfehler.
        if (paar.size() != 2 || teil.trimmed() == QStringLiteral(":"))
            return SprachText("Waagetabelle", "--waage erwartet X:MASSE,X:MASSE[,X:MASSE] (Stelle in mm, Masse in p), "
                                              "nicht „%1“.")
                .arg(*waage);
        texte.auflagen.push_back({paar[0].toStdString(), paar[1].toStdString()});
    }
    texte.trimmBei = S(trimmBei);
    texte.akkuMasse = S(akku);
    Waageeingabe e;
    if (const Waageergebnis p = WaagetexteLesen(texte, e); !p.ok())
        return Q(p.meldung);
    eingabe = std::move(e);
    return {};
}

std::string JsonMitWaage(const std::string& json, const Waageergebnis& w)
{
    std::string block = ",\"waage\":{";
    const std::pair<const char*, std::optional<double>> felder[] = {
        {"masse", w.masse}, {"xS", w.xS}, {"StabGewogen", w.StabGewogen}, {"xSoll", w.xSoll},
        // Ohne Rat (gewünschte Lage am Neutralpunkt oder dahinter) gibt es kein Blei, auch nicht 0 p.
        {"trimmMasse", w.trimmOrt == Trimmort::SollInstabil ? std::nullopt : std::optional<double>(w.trimmMasse)},
        {"trimmBei", w.trimmBei}, {"akkuWeg", w.akkuWeg},
    };
    bool erstes = true;
    for (const auto& [name, wert] : felder) {
        block += (erstes ? "\"" : ",\"") + std::string(name) + "\":" + JsonZahl(wert);
        erstes = false;
    }
    block += "}";
    // QJsonObject ordnet die Schlüssel: "waage" gehört vor "werte". In einem
    // Text stünde vor dem Anführungszeichen ein Rückstrich, also trifft die
    // Suche nur den Schlüssel.
    std::string zeile = json;
    const std::size_t werte = zeile.find(",\"werte\":");
    zeile.insert(werte == std::string::npos ? zeile.rfind('}') : werte, block);
    return zeile;
}

std::string Waagetabelle(const Waageeingabe& eingabe, const Waageergebnis& w, char sep,
                         std::optional<double> xSProzMAC, Masssystem system)
{
    auto zahl = [sep](double wert, const char* muster) { return Q(Formatiere(wert, muster, sep)); };
    auto laenge = [sep, system](double mm) { return Q(LaengeText(mm, system, "####0", sep)); };
    auto masse = [sep, system](double p) { return Q(MasseText(p, system, "####0", sep)); };
    const Masssystemdaten& d = DatenDes(system);
    const QString mm = QString::fromUtf8(d.laenge), p = QString::fromUtf8(d.masse);
    QString aus = "\n";
    auto zeile = [&](const QString& titel, const QString& wert, const QString& einheit) {
        aus += Tabellenzeile(titel, {wert, QString(), QString()}, einheit);
    };
    aus += SprachText("Waagetabelle", "Wägung") + "\n";
    for (std::size_t i = 0; i < eingabe.auflagen.size(); ++i) {
        const Auflage& a = eingabe.auflagen[i];
        zeile(SprachText("Waagetabelle", " Auflage %1 bei x = %2 %3").arg(i + 1).arg(laenge(a.x), mm), masse(a.masse),
              p);
    }
    zeile(SprachText("Waagetabelle", " Gesamtmasse"), masse(w.masse), p);
    zeile(SprachText("Waagetabelle", " Gewogener Schwerpunkt"), laenge(w.xS), mm);
    if (xSProzMAC)
        zeile(SprachText("Waagetabelle", " Gewogener Schwerpunkt in % MAC"), zahl(*xSProzMAC, "#0.0"),
              QStringLiteral("% MAC"));
    zeile(SprachText("Waagetabelle", " Gewünschter Schwerpunkt"), laenge(w.xSoll), mm);
    zeile(SprachText("Waagetabelle", " Stabilitätsmaß gewogen"), zahl(w.StabGewogen, "#0.0"),
          QStringLiteral("%"));
    if (w.StabGewogenZweit)
        zeile(SprachText("Waagetabelle", " Stabilitätsmaß gewogen (Wirbelgitter)"),
              zahl(*w.StabGewogenZweit, "#0.0"), QStringLiteral("%"));
    zeile(SprachText("Waagetabelle", " Stabilitätsmaß gewünscht"), zahl(w.StabSoll, "#0.0"),
          QStringLiteral("%"));
    aus += "\n" + Q(Waagesatz(w, sep, system)) + "\n";
    return aus.toStdString();
}
