// Menübefehle rund um Geometriedateien und Druck: Laden, Speichern,
// Neueingabe, Drucken, dazu TypenSetzen und die Datei der Kommandozeile.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "calc/modellschritte.h"
#include "geofile/beispielordner.h"
#include "geofile/geodatei.h"
#include "geofile/laden.h"
#include "graphics/drucken.h"
#include "window/hauptform.h"

using namespace werkzeug;

namespace {

const QString kDialogTitel = QStringLiteral("Geometrie laden");

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

QString HauptForm::Anfangsordner()
{
    return Beispielordner(QDir::homePath());
}

QString HauptForm::dateiDialog(bool speichern)
{
    DateiAuswahl a;
    a.speichern = speichern;
    a.titel = kDialogTitel;
    a.filterText = QStringLiteral("Geometriedateien *.GEO");
    a.muster = QStringLiteral("*.GEO");
    a.ordner = Anfangsordner();
    a.vorschlag = letzterPfad_;
    const QString pfad = dialoge_->datei(a);
    // Wie der Dialog des Entwurfs: er behält den zuletzt gewählten Pfad.
    if (!pfad.isEmpty())
        letzterPfad_ = pfad;
    return pfad;
}

void HauptForm::MDateiLaden_Click()
{
    // Erst wählen und lesen: ein Abbruch oder eine unlesbare Datei lässt
    // Fenster und Modell, wie sie waren (auch die Einführung bleibt).
    const QString pfad = dateiDialog(false);
    if (pfad.isEmpty())
        return;
    geometrieLaden(pfad);
}

bool HauptForm::GeometrieOeffnen(const QString& pfad)
{
    letzterPfad_ = pfad;
    return geometrieLaden(pfad);
}

void HauptForm::GeometrieAnzeigen()
{
    std::string name = textModell_->text().toStdString();
    DateiwerteUebernehmen(modell_, name, textStabopt_->text().toStdString());
    textModell_->setText(Q(name));
    TypenSetzen();
    MaskenFuellen();
    ErgebnisseLoeschen();
}

bool HauptForm::geometrieLaden(const QString& pfad)
{
    arbeitsflaecheBauen();
    Sanduhr();
    // Dateifeld leeren und lesen (Schritte 3 und 6); bei einem Fehler bleibt
    // das Modell unverändert.
    const DateiErgebnis gelesen = GeometrieEinlesen(pfad, modell_);
    if (!gelesen.ok) {
        Normalzeiger();
        dialoge_->meldung(kDialogTitel, Q(gelesen.fehler));
        return false;
    }
    // 1. und 2.
    lblAbout_->hide();
    modell_.GeoVorhanden = 1;
    // 7. bis 11.
    BereicheZeigen(63);
    GeometrieAnzeigen();
    // 12. bis 14.
    Normalzeiger();
    befBerechnung_->show();
    fraErgebnis_->hide();
    return true;
}

void HauptForm::MGeoEditor_Click()
{
    arbeitsflaecheBauen();
    // 1. bis 3.: Dateifeld leer, nur der Code 5.
    NeueingabeVorbereiten(modell_);
    modell_.GeoVorhanden = 1;
    // 4. bis 9.
    Sanduhr();
    GeometrieAnzeigen();
    Normalzeiger();
    // 10. bis 12. Die Einführung bleibt, wie sie ist.
    BereicheZeigen(63);
    befBerechnung_->show();
    fraErgebnis_->hide();
}

void HauptForm::MSaveas_Click()
{
    // Gespeichert wird, was das Fenster zeigt: ein noch nicht übernommener
    // Wert geht zuerst ins Modell.
    offeneEingabeUebernehmen();
    const QString pfad = dateiDialog(true);
    if (pfad.isEmpty())
        return;
    const DateiErgebnis e = DateiSchreiben(pfad, Text_Modell()->text().toStdString(), modell_);
    if (!e.ok)
        dialoge_->meldung(QStringLiteral("Geometrie speichern"), Q(e.fehler));
}

void HauptForm::TypenSetzen()
{
    arbeitsflaecheBauen();
    Modell& m = modell_;
    // 1.
    m.TF.F = 0;
    // 2. Die Auswahl löst die Klicks aus, wo sie sich ändert.
    const auto typTF = static_cast<std::int16_t>(std::clamp(m.DateiTypTF, 0, 3));
    const auto typHLW = std::clamp<std::int16_t>(m.DateiTypHLW, 0, 2);
    trap_[typTF]->setChecked(true);
    hTrap_[typHLW]->setChecked(true);
    // 3.
    TFMaske(typTF);
    HLWMaske(typHLW);
    // 4. bis 6. Ungenutzte Knicke an die Spitze.
    KnickeAnDieSpitze(m);
    // 7. Anzeigeschalter; ihre Klicks laufen, wo sich der Wert ändert.
    chkGrafik_->setWert(1);
    chkGesAns_->setWert(0);
    chkErsatz_->setEnabled(false);
    chkErsatz_->setWert(0);
    // 8.
    m.Ansicht = 1;
    GrafikZeichnen(1);
}

void HauptForm::StartArgumente(const QStringList& argumente)
{
    if (argumente.isEmpty())
        return;
    if (argumente.size() > 1) {
        dialoge_->meldung(kDialogTitel,
                          QStringLiteral("Bitte beim Start nur eine Geometriedatei angeben (%1 "
                                         "Angaben erhalten).")
                              .arg(argumente.size()));
        return;
    }
    GeometrieOeffnen(argumente.front());
}

void HauptForm::MDruck_Click()
{
    // Gedruckt wird, was das Fenster zeigt, samt einem eben getippten Wert.
    offeneEingabeUebernehmen();
    const DruckErgebnis e = FensterDrucken(grund_, dialoge_->druckDialog());
    if (e.art == DruckErgebnis::Art::Fehlgeschlagen)
        dialoge_->meldung(QStringLiteral("Drucken"), e.meldung);
}

// --- Ziehen und Ablegen ---------------------------------------------------------

QString HauptForm::gezogeneGeoDatei(const QMimeData* daten)
{
    if (!daten || !daten->hasUrls())
        return {};
    const QList<QUrl> urls = daten->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QString pfad = urls.front().toLocalFile();
    return pfad.endsWith(QStringLiteral(".geo"), Qt::CaseInsensitive) ? pfad : QString();
}

void HauptForm::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (!gezogeneGeoDatei(ereignis->mimeData()).isEmpty())
        ereignis->acceptProposedAction();
}

void HauptForm::dropEvent(QDropEvent* ereignis)
{
    const QString pfad = gezogeneGeoDatei(ereignis->mimeData());
    if (pfad.isEmpty())
        return;
    ereignis->acceptProposedAction();
    GeometrieOeffnen(pfad);
}
