// Das Kontrollfeld mit drei Werten.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QString>

#include <functional>

namespace werkzeug {

// Werte 0, 1, 2 (unbestimmt). Der Klick-Handler läuft bei jeder Änderung des
// Wertes, ob durch den Benutzer oder durch setWert(). Der Benutzer schaltet
// nur zwischen 0 und 1; 2 setzt allein das Programm.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text, QWidget* eltern = nullptr);
    void beiKlick(std::function<void()> f) { klick_ = std::move(f); }
    void setWert(int wert);  // 0, 1 oder 2
    int wert() const;
    void setFarben(const QColor& hintergrund, const QColor& text);

protected:
    void nextCheckState() override;

private:
    std::function<void()> klick_;
};

}  // namespace werkzeug
