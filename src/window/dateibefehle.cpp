// Menübefehle rund um Geometriedateien und Druck: Laden, Speichern,
// Neueingabe, Drucken, dazu TypenSetzen und die Datei der Kommandozeile.
#include <QCloseEvent>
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
#include "geofile/geoformat.h"
#include "geofile/laden.h"
#include "graphics/drucken.h"
#include "system/pfad.h"
#include "window/ergebnispanel.h"
#include "window/flaechenpanel.h"
#include "window/grafikpanel.h"
#include "window/hauptform.h"
#include "window/kopfzeile.h"
#include "window/rumpfpanel.h"
#include "window/zuletzt.h"

using namespace werkzeug;

namespace {

// Titel der Dialoge und Meldungen, zugleich Namen der Schritte im Verlauf.
QString LadenTitel()
{
    return HauptForm::tr("Geometrie laden");
}

QString SpeichernTitel()
{
    return HauptForm::tr("Geometrie speichern");
}

const QString kEndung = QStringLiteral("GEO");

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

DateiAuswahl Geometrieauswahl(const QString& titel)
{
    DateiAuswahl a;
    a.titel = titel;
    a.filterText = HauptForm::tr("Geometriedateien *.GEO");
    a.muster = QStringLiteral("*.GEO");
    return a;
}

// Ob ordner der Ordner der mitgelieferten Beispiele ist: dorthin gehört
// keine eigene Datei, und eingerichtet ist er nicht beschreibbar.
bool IstBeispielordner(const QString& ordner)
{
    const QString beispiele = Beispielordner(QString());
    if (beispiele.isEmpty() || ordner.isEmpty())
        return false;
    const QString a = QFileInfo(ordner).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(beispiele).canonicalFilePath();
}

}  // namespace

QString HauptForm::Anfangsordner()
{
    return Beispielordner(QDir::homePath());
}

QString HauptForm::ladeDialog()
{
    DateiAuswahl a = Geometrieauswahl(LadenTitel());
    a.ordner = Anfangsordner();
    a.vorschlag = letzterPfad_;
    const QString pfad = dialoge_->datei(a);
    // Wie der Dialog des Entwurfs: er behält den zuletzt gewählten Pfad.
    if (!pfad.isEmpty())
        letzterPfad_ = pfad;
    return pfad;
}

QString HauptForm::ablageordner() const
{
    return ablageordner_.isEmpty() || IstBeispielordner(ablageordner_) ? Dokumentenordner() : ablageordner_;
}

QString HauptForm::aktuelleDatei() const
{
    if (geometrieDatei_.isEmpty() || IstBeispielordner(QFileInfo(geometrieDatei_).absolutePath()))
        return QString();
    return geometrieDatei_;
}

QString HauptForm::speicherDialog()
{
    DateiAuswahl a = Geometrieauswahl(SpeichernTitel());
    a.speichern = true;
    a.endung = kEndung;
    a.ordner = ablageordner();
    a.vorschlag = QDir(a.ordner).filePath(DateinameAus(kopf_->modellname(), tr("Geometrie")) + u'.'
                                          + kEndung);
    const QString gewaehlt = dialoge_->datei(a);
    if (gewaehlt.isEmpty())
        return {};
    // Ohne Endung fände der Ladedialog mit "*.GEO" die Datei nicht wieder.
    const QString pfad = MitEndung(gewaehlt, kEndung);
    letzterPfad_ = pfad;
    return pfad;
}

void HauptForm::MDateiLaden_Click()
{
    // Erst wählen und lesen: ein Abbruch oder eine unlesbare Datei lässt
    // Fenster und Modell, wie sie waren (auch die Einführung bleibt).
    const QString pfad = ladeDialog();
    if (pfad.isEmpty())
        return;
    geometrieLaden(pfad);
}

bool HauptForm::GeometrieOeffnen(const QString& pfad)
{
    letzterPfad_ = pfad;
    return geometrieLaden(pfad);
}

void HauptForm::GeometrieAnzeigen(bool hatteGeometrie, const QString& befehl)
{
    {
        const Verlauf::Pause pause(*verlauf_);
        std::string name = kopf_->modellname().toStdString();
        DateiwerteUebernehmen(modell_, name, rumpf_->stabilitaetsmass().toStdString());
        kopf_->setModellname(Q(name));
        TypenSetzen();
        MaskenFuellen();
        ErgebnisseLoeschen();
    }
    gesicherterStand_ = geometriestand();
    // Ein anderes Modell, ein anderes Leitwerk: wieder in der Flügelebene.
    hlwHoehe_ = 0;
    gitterGeprueft_ = false;
    if (hatteGeometrie)
        verlauf_->festhalten(befehl);
    else
        verlauf_->neuBeginnen();
    titelSetzen();
}

bool HauptForm::geometrieLaden(const QString& pfad)
{
    Sanduhr();
    // Dateifeld leeren und lesen; bei einem Fehler bleibt das Modell unverändert.
    const DateiErgebnis gelesen = GeometrieEinlesen(pfad, modell_);
    if (!gelesen.ok) {
        Normalzeiger();
        dialoge_->warnung(LadenTitel(), Q(gelesen.fehler));
        return false;
    }
    const bool hatteGeometrie = modell_.GeoVorhanden != 0;
    lblAbout_->hide();
    modell_.GeoVorhanden = 1;
    geometrieDatei_ = pfad;
    ablageordner_ = QFileInfo(pfad).absolutePath();
    zuletzt_->merken(pfad);
    geometrieBefehleFreigeben();
    BereicheZeigen(63);
    GeometrieAnzeigen(hatteGeometrie, LadenTitel());
    Normalzeiger();
    befBerechnung_->show();
    ergebnis_->hide();
    return true;
}

void HauptForm::MGeoEditor_Click()
{
    const bool hatteGeometrie = modell_.GeoVorhanden != 0;
    // Dateifeld leer, nur der Code 5.
    NeueingabeVorbereiten(modell_);
    modell_.GeoVorhanden = 1;
    geometrieDatei_.clear();
    geometrieBefehleFreigeben();
    Sanduhr();
    GeometrieAnzeigen(hatteGeometrie, tr("Geometrie-Neueingabe"));
    Normalzeiger();
    // Wie beim Laden geht der Text des Info- und Einführungsfeldes; stehen
    // bliebe er unter den Rahmen und schaute zwischen ihnen hervor. "OK"
    // bleibt, bis es gedrückt wird.
    lblAbout_->hide();
    BereicheZeigen(63);
    befBerechnung_->show();
    ergebnis_->hide();
}

void HauptForm::MSave_Click()
{
    speichern();
}

void HauptForm::MSaveas_Click()
{
    speichernUnter();
}

bool HauptForm::speichern()
{
    // Gespeichert wird, was das Fenster zeigt: ein noch nicht übernommener
    // Wert geht zuerst ins Modell.
    offeneEingabeUebernehmen();
    const QString datei = aktuelleDatei();
    return datei.isEmpty() ? speichernUnter() : geometrieSchreiben(datei);
}

bool HauptForm::speichernUnter()
{
    offeneEingabeUebernehmen();
    const QString pfad = speicherDialog();
    return !pfad.isEmpty() && geometrieSchreiben(pfad);
}

bool HauptForm::geometrieSchreiben(const QString& pfad)
{
    const DateiErgebnis e = DateiSchreiben(pfad, kopf_->modellname().toStdString(), modell_);
    if (!e.ok) {
        dialoge_->warnung(SpeichernTitel(), Q(e.fehler));
        return false;
    }
    geometrieDatei_ = pfad;
    ablageordner_ = QFileInfo(pfad).absolutePath();
    zuletzt_->merken(pfad);
    gesicherterStand_ = geometriestand();
    // Gespeichert ist gespeichert: ein Schritt zurück nimmt die Datei nicht mit.
    verlauf_->angleichen();
    titelSetzen();
    return true;
}

void HauptForm::titelSetzen()
{
    const QString programmtitel = tr("Schwerpunktsermittlung von Flugmodellen");
    if (modell_.GeoVorhanden == 0) {
        setWindowTitle(programmtitel);
        setWindowModified(false);
        return;
    }
    const QString datei = geometrieDatei_.isEmpty() ? tr("Neue Geometrie")
                                                    : PfadAlsText(QFileInfo(geometrieDatei_).fileName());
    // "[*]" zeigt Qt als "*", solange windowModified gilt.
    setWindowTitle(QString(datei).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")) + QStringLiteral("[*] – ")
                   + programmtitel);
    setWindowModified(geometriestand() != gesicherterStand_);
}

std::string HauptForm::geometriestand() const
{
    // Der Name für sich: auch einer, den die Datei ablehnen würde, ist eine
    // Änderung.
    std::string bytes;
    int code = 0;
    GeoText(std::string(), modell_, bytes, code);
    return bytes + '\0' + kopf_->modellname().toStdString();
}

bool HauptForm::beendenErlaubt()
{
    // Ein eben getippter Wert zählt mit, wie beim Speichern.
    offeneEingabeUebernehmen();
    if (geometriestand() == gesicherterStand_)
        return true;
    switch (dialoge_->aenderungenSpeichern(
        tr("Beenden"),
        tr("Die Geometrie wurde geändert und ist noch nicht gespeichert.\n\n"
           "Sollen die Änderungen vor dem Beenden gespeichert werden?"))) {
    case Dialoge::Rueckfrage::Speichern:
        return speichern();
    case Dialoge::Rueckfrage::Verwerfen:
        return true;
    case Dialoge::Rueckfrage::Abbrechen:
        break;
    }
    return false;
}

void HauptForm::closeEvent(QCloseEvent* ereignis)
{
    if (beendenErlaubt())
        ereignis->accept();
    else
        ereignis->ignore();
}

void HauptForm::TypenSetzen()
{
    modell_.TF.F = 0;
    // Die Wahl löst die Klicks aus, wo sie sich ändert.
    const auto typTF = static_cast<std::int16_t>(std::clamp(modell_.DateiTypTF, 0, 3));
    const auto typHLW = std::clamp<std::int16_t>(modell_.DateiTypHLW, 0, 2);
    tf_->FormWaehlen(typTF);
    hlw_->FormWaehlen(typHLW);
    tf_->Maske(typTF);
    hlw_->Maske(typHLW);
    KnickeAnDieSpitze(modell_);
    // Die Anzeigeschalter; ihre Klicks laufen, wo sich der Wert ändert.
    chkGrafik_->setWert(1);
    grafik_->SchalterZuruecksetzen();
    modell_.Ansicht = 1;
    GrafikZeichnen(1);
}

void HauptForm::MaskenFuellen()
{
    rumpf_->Fuellen();
    kopf_->Fuellen();
    tf_->Fuellen();
    hlw_->Fuellen();
}

void HauptForm::offeneEingabeUebernehmen()
{
    // Ein Menü nimmt dem Feld den Fokus nicht, also lief seine Übernahme
    // nicht. Gesucht wird in allen Feldern, denn während der Menüführung mit
    // der Tastatur hat die Menüleiste den Fokus; getippt ist höchstens in einem.
    for (TextBox* feld : grund_->findChildren<TextBox*>())
        feld->uebernehmen();
}

void HauptForm::StartArgumente(const QStringList& argumente)
{
    if (argumente.isEmpty())
        return;
    if (argumente.size() > 1) {
        dialoge_->warnung(LadenTitel(), tr("Beim Start lässt sich nur eine Geometriedatei öffnen; "
                                           "angegeben waren %1. Es wurde keine geladen.")
                                            .arg(argumente.size()));
        return;
    }
    // Die Einführung ist damit erledigt; ihr "OK" stünde sonst über Zeichnung
    // und Meldezeilen.
    if (GeometrieOeffnen(argumente.front()))
        cmdAbout_->hide();
}

void HauptForm::MDruck_Click()
{
    // Gedruckt wird, was das Fenster zeigt, samt einem eben getippten Wert.
    offeneEingabeUebernehmen();
    // Eine Druckdatei kommt neben die Geometriedatei.
    const DruckErgebnis e = FensterDrucken(grund_, dialoge_->druckDialog(), kopf_->modellname(), ablageordner());
    if (e.art == DruckErgebnis::Art::Fehlgeschlagen)
        dialoge_->warnung(tr("Drucken"), e.meldung);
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
