// Drucken des Fensterbildes als eine Seite.
#pragma once

#include <QImage>
#include <QString>

#include <memory>

struct Datenblattinhalt;
class QPrinter;
class QWidget;

// Wählt den Drucker für ein Dokument (den Modellnamen; leer: keiner). Ergibt
// nullptr, wenn der Benutzer abbricht. Der Drucker gehört dem Dialog und
// bleibt bis zum nächsten Aufruf gültig. ordner: wohin eine Druckdatei
// kommt (neben die Geometriedatei); leer: wohin die letzte kam.
class DruckDialog {
public:
    virtual ~DruckDialog() = default;
    virtual QPrinter* waehle(QWidget* eltern, const QString& dokument, const QString& ordner) = 0;
};

// Der vorgeschlagene Name einer Druckdatei: der Modellname mit ".pdf"
// ("Segler 4.pdf"), ohne Schrägstriche und Steuerzeichen; ohne brauchbaren
// Namen "Schwerpunkt.pdf".
QString Druckdateiname(const QString& dokument);

// Der Druckdialog der Oberfläche (QPrintDialog). Behält die Einstellungen
// zwischen zwei Aufrufen. Ohne eingerichteten Drucker schlägt er den Druck in
// eine PDF-Datei vor, benannt nach dem Dokument, im gegebenen Ordner, sonst
// im zuletzt gewählten, beim ersten Mal im Dokumentenordner.
class SystemDruckDialog : public DruckDialog {
public:
    SystemDruckDialog();
    ~SystemDruckDialog() override;
    QPrinter* waehle(QWidget* eltern, const QString& dokument, const QString& ordner) override;

private:
    std::unique_ptr<QPrinter> drucker_;
};

// Ohne Rückfrage: druckt in eine PDF-Datei (Tests, Stapelbetrieb).
class PdfDruckDialog : public DruckDialog {
public:
    explicit PdfDruckDialog(const QString& dateiname);
    ~PdfDruckDialog() override;
    QPrinter* waehle(QWidget* eltern, const QString& dokument, const QString& ordner) override;

private:
    std::unique_ptr<QPrinter> drucker_;
};

struct DruckErgebnis {
    enum class Art { Gedruckt, Abgebrochen, Fehlgeschlagen };
    Art art = Art::Abgebrochen;
    QString meldung;  // bei Fehlgeschlagen: "Der Druck ist fehlgeschlagen: ..."
    bool gedruckt() const { return art == Art::Gedruckt; }
};

// Bild eines Widgets wie auf dem Bildschirm, mit allen sichtbaren Kindern.
// Die Schreibmarke eines fokussierten Eingabefeldes bleibt weg, ohne dass der
// Fokus wechselt. aufloesung > 1 rendert feiner als der Bildschirm.
QImage FensterBild(QWidget* bereich, qreal aufloesung = 1.0);

// Druckt bild auf drucker als eine Seite, seitenfüllend mit erhaltenem
// Seitenverhältnis und mittig. Druckt er in eine PDF-Datei, entsteht die
// Seite im Speicher und wird geprüft geschrieben: schlägt das fehl, bleibt
// eine vorhandene Datei, wie sie war, und die Meldung nennt den Grund.
DruckErgebnis BildDrucken(const QImage& bild, QPrinter& drucker);

// Menübefehl Drucken: Dialog zeigen; nur wenn ein Drucker gewählt wurde, das
// Bild von bereich als eine Seite drucken, unter dem Namen dokument (der
// Auftrag, der Titel einer PDF-Datei). Ändert am Fenster nichts.
DruckErgebnis FensterDrucken(QWidget* bereich, DruckDialog& dialog, const QString& dokument = {},
                             const QString& ordner = {});

// Menübefehl Datenblatt drucken: Dialog zeigen (Dokument "<Modell>
// Datenblatt"); in eine PDF-Datei geht das
// Blatt über DatenblattSchreiben, auf einen Drucker auf A4 hoch in
// natürlicher Größe. Die Seiteneinstellungen des Druckers bleiben danach, wie
// sie waren.
DruckErgebnis DatenblattDrucken(const Datenblattinhalt& inhalt, DruckDialog& dialog, QWidget* eltern,
                                const QString& ordner = {});
