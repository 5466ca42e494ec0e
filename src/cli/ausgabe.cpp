#include "ausgabe.h"

#include <array>
#include <charconv>
#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "geofile/laden.h"
#include "model/zahlen.h"
#include "system/pfad.h"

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

QString OhneRandleerzeichen(const std::string& s) { return QString::fromStdString(s).trimmed(); }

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
    GeometrieUebernehmen(modell_, textModell_, "8");
    return e;
}

DateiErgebnis Rechenlauf::Speichern(const QString& pfad)
{
    return DateiSchreiben(pfad, textModell_, modell_);
}

bool Rechenlauf::Rechnen(const std::string& textStabopt)
{
    ergebnis_ = Berechne(modell_, textStabopt, *this);
    return ergebnis_.ende == Ergebnis::Ende::Vollstaendig;
}

std::string Rechenlauf::Json(const QString& datei) const
{
    const ErgebnisTexte t = FormatiereErgebnis(modell_, ergebnis_, '.');
    QJsonObject felder;
    for (const std::string& name : ErgebnisFeldnamen())
        felder[Q(name)] = QString();  // nach einem Abbruch leer, wie nach dem Laden
    for (const Feldtext& f : t.felder)
        felder[Q(f.name)] = Q(f.text);
    felder["Text1"] = Q(t.text1.value_or(text1_));
    felder["Text2"] = Q(t.text2.value_or(text2_));

    const Modell& m = modell_;
    const Ergebnis& e = ergebnis_;
    using Stufe = Ergebnis::Stufe;
    const bool fluegel = e.erreicht >= Stufe::Fluegel;
    // Ohne Leitwerk gibt es dessen Werte nicht; HLW hielte Nullen und Reste.
    const bool leitwerk = e.erreicht >= Stufe::Leitwerk && !e.ohneLeitwerk;
    const bool alles = e.erreicht == Stufe::Vollstaendig;
    QJsonObject werte{
        {"TF", Flaechenwerte(m.TF, fluegel)}, {"HLW", Flaechenwerte(m.HLW, leitwerk)},
        {"rN", JsonZahl(e.rN, alles)}, {"deda", JsonZahl(e.deda, alles)}, {"caGes", JsonZahl(e.caGes, alles)},
        {"xNGes", JsonZahl(e.xNGes, alles)}, {"xNProz", JsonZahl(e.xNProz, alles)},
        {"RSP", JsonZahl(static_cast<double>(m.RSP), alles)}, {"xSVorn", JsonZahl(e.xSVorn, alles)},
        {"xSHinten", JsonZahl(e.xSHinten, alles)}, {"StabIst", JsonZahl(e.StabIst, alles)},
        {"GzuF", JsonZahl(Kurz(m.GzuF), alles)},
    };
    QJsonObject objekt{
        {"datei", PfadAlsText(datei)}, {"modell", Q(textModell_)}, {"typ_tf", m.TypTF}, {"typ_hlw", m.TypHLW},
        {"felder", felder}, {"werte", werte},
    };
    // Nur wo die Rechnung mit einer Meldung endete: vollständige Rechnungen
    // behalten ihr Objekt, wie Skripte es kennen.
    if (e.ende != Ergebnis::Ende::Vollstaendig)
        objekt["fehler"] = OhneRandleerzeichen(text1_);
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact).toStdString() + "\n";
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

std::string Rechenlauf::Tabelle(const QString& datei, char sep) const
{
    const ErgebnisTexte t = FormatiereErgebnis(modell_, ergebnis_, sep);

    QString aus;
    auto zeile = [&](const QString& titel, const std::array<QString, 3>& spalten, const QString& einheit) {
        aus += Tabellenzeile(titel, spalten, einheit);
    };
    aus += "Datei:  " + Sichtbar(PfadAlsText(datei)) + "\n";
    aus += "Modell: " + Sichtbar(Q(textModell_)) + "\n\n";
    std::array<QString, 3> koepfe;
    for (std::size_t i = 0; i < koepfe.size(); ++i)
        koepfe[i] = QString::fromUtf8(kErgebnisspalten[i].text);
    zeile(QString::fromUtf8(kErgebnisTitel), koepfe, QString());
    bool unterDemRaster = false;
    for (const Ergebniszeile& z : Ergebniszeilen()) {
        if (z.unterDemRaster && !unterDemRaster)
            aus += "\n";
        unterDemRaster = z.unterDemRaster;
        const std::array<std::string, 3> werte = Tabellenspalten(z, t);
        std::array<QString, 3> spalten;
        for (std::size_t i = 0; i < spalten.size(); ++i)
            spalten[i] = Q(werte[i]);
        zeile(QString::fromUtf8(z.titel()), spalten, QString::fromUtf8(z.einheit));
    }
    // Die Meldezeilen mit ihren eigenen Leerzeichen; eine leere fällt weg.
    aus += "\n";
    for (const std::string& meldung : {t.text1.value_or(text1_), t.text2.value_or(text2_)})
        if (!meldung.empty())
            aus += Q(meldung) + "\n";
    return aus.toStdString();
}
