// "Datei → Zuletzt geöffnet": die letzten acht geladenen oder gespeicherten
// Geometriedateien, über das Programmende hinaus gemerkt (QSettings).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

class ZuletztGeoeffnet : public QObject {
    Q_OBJECT
public:
    static constexpr int kAnzahl = 8;

    // Füllt menue mit den gemerkten Dateien, die neueste zuerst.
    ZuletztGeoeffnet(QMenu* menue, QObject* eltern);

    // Eine Datei kommt nach vorn; eine, die schon dabei ist, rückt auf.
    void merken(const QString& pfad);
    // Eine Datei, die sich nicht mehr laden lässt, fällt heraus.
    void vergessen(const QString& pfad);
    QStringList pfade() const;

Q_SIGNALS:
    void gewaehlt(const QString& pfad);

private:
    void speichern(const QStringList& pfade);
    void fuellen();

    QMenu* menue_;
};
