#include "system/dateiergebnis.h"

#include <QDir>

#include "system/pfad.h"
#include "system/sprache.h"

namespace {

QString Schreibvorlage(Dateiart art)
{
    switch (art) {
    case Dateiart::Datei: break;
    case Dateiart::AvlDatei: return SprachText("Dateizugriff", "Die AVL-Datei %1 kann nicht geschrieben werden: %2");
    case Dateiart::Bilddatei: return SprachText("Dateizugriff", "Die Bilddatei %1 kann nicht geschrieben werden: %2");
    case Dateiart::Datenblattdatei:
        return SprachText("Dateizugriff", "Die Datenblatt-Datei %1 kann nicht geschrieben werden: %2");
    }
    return SprachText("Dateizugriff", "Die Datei %1 kann nicht geschrieben werden: %2");
}

DateiErgebnis Meldung(const QString& text) { return DateiErgebnis::Fehlschlag(text.toStdString()); }

}  // namespace

QString MitPunkt(const QString& satz)
{
    return satz.endsWith(u'.') ? satz : satz + u'.';
}

QString PfadAnzeige(const QString& pfad)
{
    // Die Anführungszeichen der Sprache: „…“ deutsch, “…” englisch.
    return SprachText("Dateizugriff", "„%1“").arg(QDir::toNativeSeparators(PfadAlsText(pfad)));
}

DateiErgebnis Lesefehler(const QString& pfad, const QString& grund)
{
    // Beide Werte in einem Durchgang: ein "%2" im Pfad bleibt stehen.
    return Meldung(SprachText("Dateizugriff", "Die Datei %1 kann nicht gelesen werden: %2")
                       .arg(PfadAnzeige(pfad), MitPunkt(grund)));
}

DateiErgebnis Schreibfehler(Dateiart art, const QString& pfad, const QString& grund)
{
    return Meldung(Schreibvorlage(art).arg(PfadAnzeige(pfad), MitPunkt(grund)));
}

DateiErgebnis OhneDateiZumLesen()
{
    return Meldung(SprachText("Dateizugriff", "Es ist keine Datei zum Lesen angegeben."));
}

DateiErgebnis OhneDateiZumSchreiben()
{
    return Meldung(SprachText("Dateizugriff", "Es ist keine Datei zum Schreiben angegeben."));
}
