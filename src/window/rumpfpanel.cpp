#include "window/rumpfpanel.h"

#include <QKeyEvent>

#include "calc/rechnung.h"
#include "window/feldtexte.h"
#include "window/zugang.h"

using namespace werkzeug;

namespace {

struct Rumpfzeile {
    const char* bezeichnung;
    const char* text;
    const char* feld;
    const char* entwurf;  // Text im Entwurf
    double oben;
    Zahl Modell::*wert;
};

const Rumpfzeile kZeilen[] = {
    {"Bezeichnung3", " Rumpflänge", "Text_lR", "0", 300, &Modell::lR},
    {"Bezeichnung2", " Max. Rumpfbreite", "Text_Dmax", "0", 600, &Modell::Dmax},
    {"Bezeichnung1", " Rumpflänge vor VK TF", "Text_NA", "0", 900, &Modell::NA},
    {"Bez_RH(0)", " Abstand VK TF / VK HLW", "Text_RH", "0", 1200, &Modell::RH},
    {"Bez_Stab", " Stabilitätsmaß (% tE)", "Text_Stabopt", kVorgabeStabilitaetsmass, 1620, &Modell::Stabopt},
};

}  // namespace

RumpfPanel::RumpfPanel(Modell& modell, QWidget* eltern)
    : Rahmen(QStringLiteral("Rumpf (Werte in mm)"), eltern), modell_(modell)
{
    setObjectName(QStringLiteral("fra_Rumpf"));
    setHintergrund(Farben::Rahmengruen);
    setTitelfarbe(Farben::Fenstertext);
    Platziere(this, 240, 5220, 4452, 2052);
    hide();

    for (const Rumpfzeile& z : kZeilen) {
        Beschriftung& b = NeueBeschriftung(*this, QString::fromLatin1(z.bezeichnung),
                                           QString::fromUtf8(z.text), 120, z.oben, 2772, 312);
        b.setHintergrund(Farben::Gelb);
        b.setRand(true);
        TextBox* t = NeueTextBox(this, QString::fromLatin1(z.feld), QString::fromLatin1(z.entwurf), 2880,
                                 z.oben, 732, 312);
        Zahlenfeld(t);
        felder_.push_back(t);
        t->setAccessibleName(b.text().simplified());
        Erklaeren(t, Glossartext({b.text()}));
        if (z.wert == &Modell::Stabopt) {
            stabopt_ = t;
            t->beiFokusErhalt([this] { Text_Stabopt_GotFocus(); });
            // Das Maß gilt beim Betreten; beim Verlassen kommt nichts ins
            // Modell, nur der Verlauf des Fensters hält den Text fest.
            t->beiUebernahme([] {});
            t->installEventFilter(this);
        } else {
            t->beiUebernahme([this, t, wert = z.wert] {
                modell_.*wert = WertVon(t);
                Q_EMIT uebernommen();
            });
        }
    }
}

void RumpfPanel::Fuellen()
{
    for (std::size_t i = 0; i < felder_.size(); ++i)
        felder_[i]->setText(Feldtext(modell_.*kZeilen[i].wert));
}

QString RumpfPanel::stabilitaetsmass() const
{
    return stabopt_->text();
}

void RumpfPanel::Text_Stabopt_GotFocus()
{
    modell_.Stabopt = WertVon(stabopt_);
}

bool RumpfPanel::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Wer das Maß eingetippt hat, will das Ergebnis sehen; die Eingabetaste
    // gehört dann der Rechnung und nicht der Schaltfläche "OK".
    if (objekt == stabopt_ && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
            && (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            Q_EMIT rechnenVerlangt();
            return true;
        }
    }
    return Rahmen::eventFilter(objekt, ereignis);
}
