// Das Optionsfeld: eine Wahl aus einer Gruppe.
#pragma once

#include <QColor>
#include <QRadioButton>
#include <QString>

#include <functional>

namespace werkzeug {

// Der Klick-Handler läuft bei jeder Auswahl, auch durch setChecked(true);
// eine schon gewählte Schaltfläche erneut zu wählen, löst nichts aus.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text, QWidget* eltern = nullptr);
    void beiKlick(std::function<void()> f) { klick_ = std::move(f); }
    void setFarben(const QColor& hintergrund, const QColor& text);

private:
    std::function<void()> klick_;
};

}  // namespace werkzeug
