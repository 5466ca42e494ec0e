#include "system/dateiergebnis.h"

#include <QDir>

QString PfadAnzeige(const QString& pfad)
{
    return QStringLiteral("„") + QDir::toNativeSeparators(pfad) + QStringLiteral("“");
}

DateiErgebnis DateiFehler(const QString& art, const QString& pfad, const QString& was,
                          const QString& grund)
{
    return DateiErgebnis::Fehlschlag((QStringLiteral("Die ") + art + u' ' + PfadAnzeige(pfad)
                                      + QStringLiteral(" kann nicht ") + was + QStringLiteral(": ")
                                      + grund)
                                         .toStdString());
}
