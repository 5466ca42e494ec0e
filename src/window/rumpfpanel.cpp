#include "window/rumpfpanel.h"

#include <QKeyEvent>

#include "calc/rechnung.h"
#include "window/anzeigewahl.h"
#include "window/feldtexte.h"
#include "window/zugang.h"

using namespace werkzeug;

namespace {

// Die Rumpfmaße schreibt das Fenster mit einer Nachkommastelle.
constexpr const char* kFeldmuster = "###0.0";

struct Rumpfzeile {
    const char* bezeichnung;
    const char* text;  // im Kontext "RumpfPanel", übersetzt beim Zeigen
    const char* feld;
    const char* entwurf;  // Text im Entwurf
    double oben;
    Zahl Modell::*wert;
    bool laenge;  // in mm, gezeigt im gewählten Maßsystem; sonst in %
};

const Rumpfzeile kZeilen[] = {
    {"Bezeichnung3", QT_TRANSLATE_NOOP("RumpfPanel", " Rumpflänge"), "Text_lR", "0", 300, &Modell::lR, true},
    {"Bezeichnung2", QT_TRANSLATE_NOOP("RumpfPanel", " Max. Rumpfbreite"), "Text_Dmax", "0", 600, &Modell::Dmax,
     true},
    {"Bezeichnung1", QT_TRANSLATE_NOOP("RumpfPanel", " Rumpflänge vor VK TF"), "Text_NA", "0", 900, &Modell::NA,
     true},
    {"Bez_RH(0)", QT_TRANSLATE_NOOP("RumpfPanel", " Abstand VK TF / VK HLW"), "Text_RH", "0", 1200, &Modell::RH,
     true},
    {"Bez_Stab", QT_TRANSLATE_NOOP("RumpfPanel", " Stabilitätsmaß (% tE)"), "Text_Stabopt",
     kVorgabeStabilitaetsmass, 1620, &Modell::Stabopt, false},
};

}  // namespace

RumpfPanel::RumpfPanel(Modell& modell, QWidget* eltern)
    : Rahmen(QString(), eltern), modell_(modell)
{
    setObjectName(QStringLiteral("fra_Rumpf"));
    setHintergrund(Farben::Rahmengruen);
    setTitelfarbe(Farben::Fenstertext);
    Platziere(this, 240, 5220, 4452, 2052);
    hide();

    for (const Rumpfzeile& z : kZeilen) {
        Beschriftung& b = NeueBeschriftung(*this, QString::fromLatin1(z.bezeichnung), QString(), 120, z.oben,
                                           2772, 312);
        b.setHintergrund(Farben::Gelb);
        b.setRand(true);
        TextBox* t = NeueTextBox(this, QString::fromLatin1(z.feld), QString::fromLatin1(z.entwurf), 2880,
                                 z.oben, 732, 312);
        Zahlenfeld(t);
        if (z.laenge)
            Masseinheit(t, Feldgroesse::Laenge, kFeldmuster);
        bezeichnungen_.push_back(&b);
        felder_.push_back(t);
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
    texteSetzen();
    connect(&Anzeigewahl::instanz(), &Anzeigewahl::masssystemGeaendert, this, &RumpfPanel::texteSetzen);
}

void RumpfPanel::texteSetzen()
{
    setTitel(tr("Rumpf (Werte in %1)").arg(Laengenwort(Anzeigewahl::instanz().masssystem())));
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        Beschriftung* b = bezeichnungen_[i];
        b->setText(tr(kZeilen[i].text));
        b->setKurzhilfe(Glossartext({b->text()}));
        felder_[i]->setAccessibleName(b->text().simplified());
        Erklaeren(felder_[i], Glossartext({b->text()}));
    }
}

void RumpfPanel::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange)
        texteSetzen();
    Rahmen::changeEvent(ereignis);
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
