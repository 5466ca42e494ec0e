#include "window/zuletzt.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "system/pfad.h"
#include "window/anzeigewahl.h"

namespace {

const QString kSchluessel = QStringLiteral("Dateien/zuletzt");

}  // namespace

ZuletztGeoeffnet::ZuletztGeoeffnet(QMenu* menue, QObject* eltern) : QObject(eltern), menue_(menue)
{
    fuellen();
}

QStringList ZuletztGeoeffnet::pfade() const
{
    return Programmeinstellungen().value(kSchluessel).toStringList().mid(0, kAnzahl);
}

void ZuletztGeoeffnet::merken(const QString& pfad)
{
    // Fremde Bytes im Namen überstünden die Einstellungsdatei nicht unverändert.
    if (pfad.isEmpty() || !PfadIstUtf8(pfad))
        return;
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    QStringList liste = pfade();
    liste.removeAll(absolut);
    liste.prepend(absolut);
    speichern(liste.mid(0, kAnzahl));
}

void ZuletztGeoeffnet::vergessen(const QString& pfad)
{
    QStringList liste = pfade();
    if (liste.removeAll(QFileInfo(pfad).absoluteFilePath()) > 0)
        speichern(liste);
}

void ZuletztGeoeffnet::speichern(const QStringList& pfade)
{
    Programmeinstellungen().setValue(kSchluessel, pfade);
    fuellen();
}

void ZuletztGeoeffnet::fuellen()
{
    // Gewählt wird aus dem Menü heraus: der Punkt, dessen Signal gerade
    // läuft, darf erst danach verschwinden.
    for (QAction* alt : menue_->actions()) {
        menue_->removeAction(alt);
        alt->deleteLater();
    }
    const QStringList liste = pfade();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString pfad = liste[i];
        QString text = PfadAlsText(pfad);
        text.replace(u'&', QStringLiteral("&&"));
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text), menue_);
        menue_->addAction(a);
        connect(a, &QAction::triggered, this, [this, pfad] { Q_EMIT gewaehlt(pfad); });
    }
    menue_->setEnabled(!liste.isEmpty());
}
