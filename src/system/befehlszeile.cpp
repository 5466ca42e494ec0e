#include "system/befehlszeile.h"

#include "system/pfad.h"
#include "system/sprache.h"

namespace {

// Die Option zu "name" (ohne Striche), oder keine.
const Option* Suchen(std::span<const Option> optionen, const QString& name)
{
    for (const Option& o : optionen)
        if (name == QLatin1String(o.name) || (o.kurz && name.size() == 1 && name.at(0) == QLatin1Char(o.kurz)))
            return &o;
    return nullptr;
}

// Hilfespalten: die Schreibweise links, der Satz ab dieser Spalte, bis zur Breite.
constexpr qsizetype kTextspalte = 26;
constexpr qsizetype kBreite = 79;

// Die Wörter des Satzes; was in „…“ (englisch “…”) steht, bleibt ein Stück,
// denn es ist ein Text des Programms mit seinen Leerzeichen. “ schließt ein
// deutsches Zitat und öffnet ein englisches.
QStringList Stuecke(const QString& satz)
{
    QStringList stuecke;
    char16_t schluss = 0;  // das Zeichen, das das offene Zitat schließt
    for (const QString& wort : satz.split(u' ', Qt::SkipEmptyParts)) {
        if (schluss)
            stuecke.back() += u' ' + wort;
        else
            stuecke << wort;
        for (const QChar z : wort) {
            if (schluss && z == schluss)
                schluss = 0;
            else if (!schluss && z == u'„')
                schluss = u'“';
            else if (!schluss && z == u'“')
                schluss = u'”';
        }
    }
    return stuecke;
}

QString Umbrechen(const QString& satz, qsizetype einzug)
{
    QString aus;
    qsizetype zeile = einzug;
    for (const QString& wort : Stuecke(satz)) {
        if (zeile > einzug && zeile + 1 + wort.size() > kBreite) {
            aus += u'\n' + QString(einzug, u' ');
            zeile = einzug;
        } else if (zeile > einzug) {
            aus += u' ';
            ++zeile;
        }
        aus += wort;
        zeile += wort.size();
    }
    return aus;
}

}  // namespace

Befehlszeile BefehlszeileLesen(const QStringList& argumente, std::span<const Option> optionen,
                               FremdeOptionen fremde)
{
    Befehlszeile b;
    bool nurDateien = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (nurDateien || a.size() < 2 || !a.startsWith(u'-')) {
            b.dateien << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            nurDateien = true;
            continue;
        }
        const QString ohneStriche = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype gleich = ohneStriche.indexOf(u'=');
        const QString name = gleich < 0 ? ohneStriche : ohneStriche.left(gleich);
        const Option* o = Suchen(optionen, name);
        if (!o) {
            if (fremde == FremdeOptionen::Uebergehen)
                continue;
            b.fehler = SprachText("Befehlszeile", "Unbekannte Option „%1“.")
                           .arg(a.left(a.size() - ohneStriche.size() + name.size()));
            return b;
        }
        const QString geschrieben = QStringLiteral("--") + QLatin1String(o->name);
        if (!o->wert) {
            if (gleich >= 0) {
                b.fehler = SprachText("Befehlszeile", "„%1“ nimmt keinen Wert an (erhalten: „%2“).")
                               .arg(geschrieben, ohneStriche.mid(gleich + 1));
                return b;
            }
            b.optionen.push_back({static_cast<std::size_t>(o - optionen.data()), QString()});
            continue;
        }
        QString wert;
        if (gleich >= 0) {
            wert = ohneStriche.mid(gleich + 1);
        } else if (i + 1 < argumente.size()) {
            // Auch ein Wert mit Minus am Anfang: "--stab -5" ist ein Maß.
            wert = argumente[++i];
        } else {
            b.fehler =
                SprachText("Befehlszeile", "Nach „%1“ fehlt der Wert (%2).").arg(geschrieben, OptionSchreibweise(*o));
            return b;
        }
        b.optionen.push_back({static_cast<std::size_t>(o - optionen.data()), wert});
    }
    return b;
}

QString OptionSchreibweise(const Option& o)
{
    QString s;
    if (o.kurz)
        s = QStringLiteral("-") + QLatin1Char(o.kurz) + QStringLiteral(", ");
    s += QStringLiteral("--") + QLatin1String(o.name);
    if (o.wert)
        s += u' ' + QString::fromUtf8(o.wert);
    return s;
}

QString OptionenHilfe(std::span<const Option> optionen)
{
    QString aus;
    for (const Option& o : optionen) {
        QString zeile = QStringLiteral("  ") + OptionSchreibweise(o);
        if (zeile.size() + 2 > kTextspalte)
            zeile += u'\n' + QString(kTextspalte, u' ');
        else
            zeile = zeile.leftJustified(kTextspalte);
        aus += zeile + Umbrechen(QString::fromUtf8(o.hilfe), kTextspalte) + u'\n';
    }
    return aus;
}

QString VersionText(const QString& programm)
{
    return SprachText("Befehlszeile", "%1, Version %2\nSchwerpunktsermittlung von Flugmodellen. Lizenz: MIT.\n")
        .arg(programm, QStringLiteral(SCHWERPUNKT_VERSION));
}

QStringList ArgumenteAusBytes(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << PfadAusBytes(QByteArrayView(argv[i]));
    return argumente;
}

int ArgumenteVorDemEnde(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArrayView(argv[i]) == "--")
            return i;
    return argc;
}
