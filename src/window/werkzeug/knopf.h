// Die Befehlsschaltfläche.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

#include <functional>

namespace werkzeug {

class Knopf : public QPushButton {
    Q_OBJECT
public:
    explicit Knopf(const QString& text, QWidget* eltern = nullptr);
    void beiKlick(std::function<void()> f) { klick_ = std::move(f); }
    void setHintergrund(const QColor& farbe);
    QColor hintergrund() const;

protected:
    // Mit eigener Hintergrundfarbe: flach in genau dieser Farbe mit
    // erhabenem Rand, statt des Farbverlaufs des Stils.
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::function<void()> klick_;
    bool eigeneFarbe_ = false;
};

}  // namespace werkzeug
