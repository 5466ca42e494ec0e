// Das Textfeld des Fensters.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <functional>

#include "window/werkzeug/mauszeiger.h"

namespace werkzeug {

// QLineEdit mit den Ereignissen des Fensters:
//  - "Fokus verloren" nur, wenn der Fokus zu einem anderen Element desselben
//    Fensters geht (nicht beim Öffnen eines Menüs, eines Dialogs, eines
//    anderen Fensters);
//  - "Fokus erhalten" ebenso nur beim Wechsel innerhalb des Fensters;
//  - Tastendruck mit dem Zeichencode; setzt der Filter ihn auf 0, wird das
//    Zeichen verworfen, ein anderer Code ersetzt es.
// setText() löst keine Fokusereignisse aus. Ein Zahlenfeld wird es mit
// Zahleneingabe (zahlenfeld.h).
//
// Ein Feld kann einen Wert in einer anderen Einheit zeigen, als das Programm
// ihn hält (Zoll statt mm): dann ist setText() der Text des Programms, und
// das Feld zeigt ihn umgerechnet; modelltext() gibt ihn zurück, solange der
// Benutzer nichts geändert hat, sonst das Getippte, zurückgerechnet. So kommt
// ein gezeigter, gerundeter Text nie ins Modell.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using Tastenfilter = std::function<void(std::int16_t& taste)>;

    explicit TextBox(QWidget* eltern = nullptr);

    // zeigen macht aus dem Text des Programms den gezeigten, lesen aus einem
    // getippten den des Programms. Leer: das Feld zeigt, was es hält.
    struct Anzeige {
        std::function<QString(const QString&)> zeigen;
        std::function<QString(const QString&)> lesen;
    };

    // Der Text des Programms; mit einer Anzeige zeigt das Feld ihn umgerechnet.
    void setText(const QString& text);
    // Was das Programm liest: der zuletzt mit setText() geschriebene Text,
    // solange das Feld ihn unverändert zeigt, sonst das Gezeigte, gelesen.
    // Ohne Anzeige dasselbe wie text().
    QString modelltext() const;
    // Zeigt den Text des Programms in der neuen Anzeige. Ein getippter, noch
    // nicht übernommener Wert bleibt als solcher stehen, in der neuen Einheit.
    void setAnzeige(Anzeige anzeige);
    bool hatAnzeige() const { return static_cast<bool>(anzeige_.zeigen); }

    void setRechtsbuendig(bool rechts);
    bool rechtsbuendig() const;

    void setHintergrund(const QColor& farbe);
    QColor hintergrund() const;
    void setTextfarbe(const QColor& farbe);
    QColor textfarbe() const;

    void setZeiger(Zeiger zeiger);
    Zeiger zeiger() const { return zeiger_; }

    void beiFokusVerlust(std::function<void()> f) { fokusVerlust_ = std::move(f); }
    void beiFokusErhalt(std::function<void()> f) { fokusErhalt_ = std::move(f); }
    void beiTaste(Tastenfilter f) { tastenfilter_ = std::move(f); }
    // Übernahme: ein Fokusverlust-Handler, der den Wert des Feldes ins Modell
    // bringt. Er läuft auch durch uebernehmen(), wenn seit dem letzten
    // Übernehmen getippt wurde (jedes setText löscht diese Marke); so kommt
    // ein Wert an, auch wenn ein Menübefehl das Feld nicht verlassen hat.
    void beiUebernahme(std::function<void()> f);
    bool uebernehmen();
    // Strg+Z, Strg+Umschalt+Z und Strg+Y gehören dem Fenster, das die
    // Änderungen der Geometrie zurücknimmt, statt dem Text des Feldes.
    void setRueckgaengigImFenster(bool imFenster) { rueckgaengigImFenster_ = imFenster; }

    // Gesperrt: nimmt keine Änderung an (auch kein Einfügen, Löschen, Ablegen,
    // Rückgängig); markieren bleibt. Die Tab-Taste übergeht das Feld, ein
    // Klick setzt die Schreibmarke weiterhin hinein.
    void setGesperrt(bool gesperrt);
    bool gesperrt() const { return isReadOnly(); }

    // Ob ein Fokuswechsel mit diesem Grund und diesem neuen Fokuselement ein
    // Wechsel innerhalb des Fensters ist. Öffentlich für Tests.
    bool wechselImFenster(Qt::FocusReason grund, QWidget* neuerFokus) const;

Q_SIGNALS:
    // Nach jeder Übernahme, wenn der Handler gelaufen ist.
    void uebernommen();

protected:
    bool event(QEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    // Gezogene Dateien gehören dem Fenster (es lädt sie), nicht dem Feld.
    void dragEnterEvent(QDragEnterEvent* ereignis) override;

private:
    std::function<void()> fokusVerlust_;
    std::function<void()> fokusErhalt_;
    Tastenfilter tastenfilter_;
    bool uebernimmt_ = false;
    bool rueckgaengigImFenster_ = false;
    Zeiger zeiger_ = Zeiger::Standard;
    Anzeige anzeige_;
    QString modelltext_;  // mit Anzeige: der Text des Programms
    QString gezeigt_;     // und was das Feld dafür zeigte
};

}  // namespace werkzeug
