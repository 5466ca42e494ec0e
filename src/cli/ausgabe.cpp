#include "ausgabe.h"

#include <array>
#include <charconv>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "calc/kenngroessentexte.h"
#include "model/uebersetzung.h"
#include "geofile/laden.h"
#include "model/zahlen.h"
#include "system/pfad.h"
#include "system/sprache.h"

namespace {

// float-Felder mit ihrer kürzesten float-Darstellung, damit 0.1f als 0.1 erscheint.
double Kurz(float w)
{
    char puffer[32];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w);
    double d = 0;
    std::from_chars(puffer, r.ptr, d);
    return d;
}

// Was die Rechnung nicht erreicht hat, ist null: eine 0 läse ein Skript als Wert.
QJsonValue JsonZahl(double w, bool erreicht) { return erreicht ? QJsonValue(w) : QJsonValue(); }

QJsonObject Flaechenwerte(const Flaeche& f, bool erreicht)
{
    return QJsonObject{{"F", JsonZahl(Kurz(f.F), erreicht)},   {"be", JsonZahl(Kurz(f.be), erreicht)},
                       {"te", JsonZahl(Kurz(f.te), erreicht)}, {"xe", JsonZahl(Kurz(f.xe), erreicht)},
                       {"la", JsonZahl(Kurz(f.la), erreicht)}, {"ca", JsonZahl(Kurz(f.ca), erreicht)},
                       {"xN", JsonZahl(Kurz(f.xN), erreicht)}};
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Rechtsbündig in der Spaltenbreite; was breiter ist, behält ein Leerzeichen
// zum Nachbarn.
QString Spalte(const QString& text, qsizetype breite)
{
    return text.size() < breite ? text.rightJustified(breite) : u' ' + text;
}

QString OhneEndleerzeichen(QString zeile)
{
    while (zeile.endsWith(u' '))
        zeile.chop(1);
    return zeile;
}

// Die Kenngrößen in fester Reihenfolge; was die Rechnung nicht erreichte
// oder was es nicht gibt, ist null. Die Werte aus float-Feldern (TF.te,
// TF.xe, HLW.te, HLW.xe) stehen wie dieselben Felder in "werte".
std::string KenngroessenJson(const Kenngroessen& k)
{
    auto kurz = [](const std::optional<double>& w) {
        return w ? std::optional<double>(Kurz(static_cast<float>(*w))) : std::nullopt;
    };
    const std::pair<const char*, std::optional<double>> felder[] = {
        {"tMAC", kurz(k.tMAC)},
        {"xMAC", kurz(k.xMAC)},
        {"sMAC", k.sMAC},
        {"tMACH", kurz(k.tMACH)},
        {"xMACH", kurz(k.xMACH)},
        {"sMACH", k.sMACH},
        {"xSProzMAC", k.xSProzMAC},
        {"xSVornProzMAC", k.xSVornProzMAC},
        {"xSHintenProzMAC", k.xSHintenProzMAC},
        {"lH", k.lH},
        {"VH", k.VH},
    };
    std::string o = "{";
    for (const auto& [name, wert] : felder) {
        if (o.size() > 1)
            o += ",";
        o += std::string("\"") + name + "\":" + JsonWert(wert ? QJsonValue(*wert) : QJsonValue());
    }
    return o + "}";
}

}  // namespace

QString Sichtbar(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            aus += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            aus += c;
    }
    return aus;
}

Rechenlauf::Rechenlauf()
{
    modell_.Pi = static_cast<float>(4 * std::atan(1.0));
}

DateiErgebnis Rechenlauf::Laden(const QString& pfad)
{
    DateiErgebnis e = GeometrieEinlesen(pfad, modell_);
    if (!e.ok)
        return e;
    // Das Feld Text_Stabopt zeigt beim Laden noch seine Vorgabe.
    GeometrieUebernehmen(modell_, textModell_, kVorgabeStabilitaetsmass);
    return e;
}

DateiErgebnis Rechenlauf::Speichern(const QString& pfad)
{
    return DateiSchreiben(pfad, textModell_, modell_);
}

bool Rechenlauf::Rechnen(const std::string& textStabopt, std::optional<double> hlwHoehe)
{
    rechnung_ = Rechne(modell_, textStabopt, hlwHoehe);
    return rechnung_.vollstaendig();
}

bool Rechenlauf::Wiegen(const Waageeingabe& eingabe)
{
    ::Wiegen(rechnung_, eingabe);
    return rechnung_.waage->ok();
}

std::string Rechenlauf::Json(const QString& datei, Masssystem system) const
{
    const Modell& m = rechnung_.modell;
    const Ergebnis& e = rechnung_.ergebnis;
    const ErgebnisTexte t = FormatiereErgebnis(m, e, '.', system);
    QJsonObject felder;
    for (const std::string& name : ErgebnisFeldnamen())
        felder[Q(name)] = QString();  // nach einem Abbruch leer, wie nach dem Laden
    for (const Feldtext& f : t.felder)
        felder[Q(f.name)] = Q(f.text);
    felder["Text1"] = Q(t.text1.value_or(rechnung_.meldungen.text1.value_or(std::string())));
    felder["Text2"] = Q(t.text2.value_or(rechnung_.meldungen.text2.value_or(std::string())));

    using Stufe = Ergebnis::Stufe;
    const bool fluegel = e.erreicht >= Stufe::Fluegel;
    // Ohne Leitwerk gibt es dessen Werte nicht; HLW hielte Nullen und Reste.
    const bool leitwerk = e.erreicht >= Stufe::Leitwerk && !e.ohneLeitwerk;
    const bool alles = e.erreicht == Stufe::Vollstaendig;
    const QJsonObject werte{
        {"TF", Flaechenwerte(m.TF, fluegel)}, {"HLW", Flaechenwerte(m.HLW, leitwerk)},
        {"rN", JsonZahl(e.rN, alles)}, {"deda", JsonZahl(e.deda, alles)}, {"caGes", JsonZahl(e.caGes, alles)},
        {"xNGes", JsonZahl(e.xNGes, alles)}, {"xNProz", JsonZahl(e.xNProz, alles)},
        {"RSP", JsonZahl(static_cast<double>(m.RSP), alles)}, {"xSVorn", JsonZahl(e.xSVorn, alles)},
        {"xSHinten", JsonZahl(e.xSHinten, alles)}, {"StabIst", JsonZahl(e.StabIst, alles)},
        {"GzuF", JsonZahl(Kurz(m.GzuF), alles)},
    };
    QJsonObject objekt{
        {"datei", PfadAlsText(datei)}, {"modell", Q(textModell_)}, {"typ_tf", m.TypTF}, {"typ_hlw", m.TypHLW},
        {"felder", felder}, {"einheiten", QString::fromLatin1(DatenDes(system).schluessel)},
    };
    // Nur wo die Rechnung mit einer Meldung endete: vollständige Rechnungen
    // behalten ihr Objekt, wie Skripte es kennen.
    if (!rechnung_.vollstaendig())
        objekt["fehler"] = Q(rechnung_.abbruchmeldung());
    // QJsonObject ordnet nach dem Alphabet; "werte" stand dort immer zuletzt,
    // die Kenngrößen folgen ihm.
    std::string zeile = QJsonDocument(objekt).toJson(QJsonDocument::Compact).toStdString();
    zeile.insert(zeile.rfind('}'), ",\"werte\":" + QJsonDocument(werte).toJson(QJsonDocument::Compact).toStdString()
                                       + ",\"kenngroessen\":" + KenngroessenJson(rechnung_.kenngroessen));
    return zeile + "\n";
}

std::string JsonWert(const QJsonValue& wert)
{
    const QByteArray feld = QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact);
    return feld.mid(1, feld.size() - 2).toStdString();
}

QString Tabellenzeile(const QString& titel, const std::array<QString, 3>& spalten, const QString& einheit)
{
    const QString z = titel.leftJustified(38) + Spalte(spalten[0], 12) + Spalte(spalten[1], 10)
        + Spalte(spalten[2], 10) + "  " + einheit;
    return OhneEndleerzeichen(z) + "\n";
}

std::string Rechenlauf::Tabelle(const QString& datei, char sep, Masssystem system) const
{
    const ErgebnisTexte t = FormatiereErgebnis(rechnung_.modell, rechnung_.ergebnis, sep, system);

    QString aus;
    auto zeile = [&](const QString& titel, const std::array<QString, 3>& spalten, const QString& einheit) {
        aus += Tabellenzeile(titel, spalten, einheit);
    };
    aus += SprachText("Ergebnistabelle", "Datei:  %1\n").arg(Sichtbar(PfadAlsText(datei)));
    aus += SprachText("Ergebnistabelle", "Modell: %1\n").arg(Sichtbar(Q(textModell_))) + "\n";
    std::array<QString, 3> koepfe;
    for (std::size_t i = 0; i < koepfe.size(); ++i)
        koepfe[i] = Q(ErgebnisUebersetzt(kErgebnisspalten[i].text));
    zeile(Q(ErgebnisUebersetzt(kErgebnisTitel)), koepfe, QString());
    bool unterDemRaster = false;
    for (const Ergebniszeile& z : Ergebniszeilen()) {
        if (z.unterDemRaster && !unterDemRaster)
            aus += "\n";
        unterDemRaster = z.unterDemRaster;
        const std::array<std::string, 3> werte = Tabellenspalten(z, t);
        std::array<QString, 3> spalten;
        for (std::size_t i = 0; i < spalten.size(); ++i)
            spalten[i] = Q(werte[i]);
        zeile(Q(ErgebnisUebersetzt(z.titel())), spalten, Q(Einheit(z, system)));
    }
    // Die Kenngrößen in denselben Spalten, vor den Meldezeilen: die schließen
    // die Tabelle wie im Ergebnisfeld.
    aus += "\n";
    zeile(Q(Uebersetzt("Kenngroessen", kKenngroessenTitel)), koepfe, QString());
    for (const Kenngroessenzeile& z : Kenngroessentabelle(rechnung_.kenngroessen, sep, system)) {
        if (z.abschnitt)
            aus += "\n";
        zeile(Q(z.titel), {Q(z.spalten[0]), Q(z.spalten[1]), Q(z.spalten[2])}, Q(z.einheit));
    }
    // Die Meldezeilen mit ihren eigenen Leerzeichen; eine leere fällt weg.
    aus += "\n";
    for (const std::string& meldung : {t.text1.value_or(rechnung_.meldungen.text1.value_or(std::string())),
                                       t.text2.value_or(rechnung_.meldungen.text2.value_or(std::string()))})
        if (!meldung.empty())
            aus += Q(meldung) + "\n";
    return aus.toStdString();
}
