#include "laden.h"

#include "calc/modellschritte.h"
#include "system/dateiergebnis.h"
#include "system/sprache.h"

namespace {

// Die Etiketten sind Teil des Formats und stehen in jeder Sprache wörtlich da.
QString KeineGeometriedatei(const QString& pfad)
{
    return SprachText("GeoDatei", "Die Datei %1 ist keine Geometriedatei: Keine ihrer Zeilen trägt ein Etikett "
                                  "des GEO-Formats (etwa „%2“ oder „%3“).")
        .arg(PfadAnzeige(pfad), QStringLiteral("Spannweite ,"), QStringLiteral("FlügelTyp ,"));
}

}  // namespace

DateiErgebnis GeometrieEinlesen(const QString& pfad, Modell& modell)
{
    // Erst in ein Zwischenmodell lesen: ein Fehler darf nichts verändern.
    Modell gelesen;
    DateiErgebnis e = DateiLesen(pfad, gelesen);
    if (!e.ok)
        return e;
    // Sonst läse die Regel der führenden Zahl aus jedem Text ein Modell aus
    // Nullen, ohne ein Wort zu sagen.
    if (!HatGeoEtikett(gelesen))
        return DateiErgebnis::Fehlschlag(KeineGeometriedatei(pfad).toStdString());
    modell.Dateifeld = gelesen.Dateifeld;
    return e;
}

void GeometrieUebernehmen(Modell& m, std::string& textModell, const std::string& textStabopt)
{
    m.GeoVorhanden = 1;
    DateiwerteUebernehmen(m, textModell, textStabopt);
    m.TF.F = 0;
    TFMaskeModell(m, static_cast<std::int16_t>(m.DateiTypTF));
    HLWMaskeModell(m, m.DateiTypHLW);
    KnickeAnDieSpitze(m);
    m.Ansicht = 1;
    ErgebnisseLoeschenModell(m);
}

void NeueingabeVorbereiten(Modell& m)
{
    m.Dateifeld.fill(std::string());
    m.Dateifeld[8] = "5";
}
