// Der Kopf des Fensters: Modellname und Gewicht, auf der Fensterfläche.
#pragma once

#include <QObject>
#include <QString>

#include "model/modell.h"
#include "window/werkzeug.h"

class Kopfzeile : public QObject {
    Q_OBJECT
public:
    Kopfzeile(Modell& modell, werkzeug::Malgrund& grund);

    void setVisible(bool sichtbar);
    // Das Gewicht; der Modellname kommt aus der Datei und geht in sie.
    void Fuellen();
    QString modellname() const;
    void setModellname(const QString& name);

protected:
    // Ein Wechsel der Sprache beschriftet neu.
    bool event(QEvent* ereignis) override;

private:
    void Text_Gew_LostFocus();
    // Beschriftung des Gewichts mit seiner Einheit, Namen und Erklärungen.
    void texteSetzen();

    Modell& modell_;
    werkzeug::Rechteckform* rahmen_ = nullptr;
    werkzeug::Beschriftung* gewichtBez_ = nullptr;
    werkzeug::TextBox* modellname_ = nullptr;
    werkzeug::TextBox* gewicht_ = nullptr;
};
