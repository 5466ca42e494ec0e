#include "system/dateiergebnis.h"

#include <QDir>

#include "system/pfad.h"

QString MitPunkt(const QString& satz)
{
    return satz.endsWith(u'.') ? satz : satz + u'.';
}

QString PfadAnzeige(const QString& pfad)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(PfadAlsText(pfad)) + QStringLiteral("“");
}

DateiErgebnis DateiFehler(const QString& art, const QString& pfad, const QString& was,
                          const QString& grund)
{
    return DateiErgebnis::Fehlschlag((QStringLiteral("Die ") + art + u' ' + PfadAnzeige(pfad)
                                      + QStringLiteral(" kann nicht ") + was + QStringLiteral(": ")
                                      + MitPunkt(grund))
                                         .toStdString());
}
