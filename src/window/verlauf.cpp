/*
 * Keeps undo and redo as pairs of whole states. festhalten captures the current state, compares it
 * with letzter_ and pushes both as a Schritt; undo and redo go back through herstellen. letzter_
 * has to follow the displayed state, because the next step takes its "before" from it.
 */
#include "window/verlauf.h"

#include <QUndoCommand>

class Verlauf::Schritt : public QUndoCommand {
public:
    Schritt(Verlauf& verlauf, Eingabestand vorher, Eingabestand nachher, const QString& was)
        : QUndoCommand(was), verlauf_(verlauf), vorher_(std::move(vorher)), nachher_(std::move(nachher))
    {
    }
    void undo() override { verlauf_.herstellen(vorher_); }
    void redo() override
    {
        // Beim Ablegen ist der Stand schon da.
        if (erstesMal_)
            erstesMal_ = false;
        else
            verlauf_.herstellen(nachher_);
    }

private:
    Verlauf& verlauf_;
    Eingabestand vorher_, nachher_;
    bool erstesMal_ = true;
};

Verlauf::Verlauf(Erfassen erfassen, Herstellen herstellen, QObject* eltern)
    : QObject(eltern), erfassen_(std::move(erfassen)), herstellen_(std::move(herstellen)), stapel_(this)
{
}

void Verlauf::festhalten(const QString& was)
{
    if (stellt_ || pausen_ > 0)
        return;
    Eingabestand jetzt = erfassen_();
    if (jetzt == letzter_)
        return;
    Eingabestand vorher = std::exchange(letzter_, jetzt);
    // Same path on both sides: the file leaves both states, so undoing this step does not touch
    // it.
    if (vorher.datei && jetzt.datei && vorher.datei->pfad == jetzt.datei->pfad) {
        vorher.datei.reset();
        jetzt.datei.reset();
    }
    stapel_.push(new Schritt(*this, std::move(vorher), std::move(jetzt), was));
}

void Verlauf::neuBeginnen()
{
    stapel_.clear();
    letzter_ = erfassen_();
}

void Verlauf::angleichen()
{
    if (!stellt_)
        letzter_ = erfassen_();
}

void Verlauf::herstellen(const Eingabestand& stand)
{
    // While this is set, changes reported during the restore create no new step.
    stellt_ = true;
    herstellen_(stand);
    stellt_ = false;
    letzter_ = erfassen_();
    Q_EMIT hergestellt();
}
