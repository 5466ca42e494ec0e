#include "geofile/beispielordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString OrdnerOderLeer(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

}  // namespace

QString BeispielordnerVon(const QString& programmordner)
{
    if (programmordner.isEmpty())
        return QString();
    QDir ordner(QFileInfo(programmordner).absoluteFilePath());
    const QString eingerichtet = OrdnerOderLeer(ordner.filePath(QStringLiteral(SCHWERPUNKT_BEISPIELE_EINGERICHTET)));
    if (!eingerichtet.isEmpty())
        return eingerichtet;
    // Programme des Bauordners liegen beliebig tief darunter (src/..., tests/...).
    do {
        QFile verweis(ordner.filePath(QStringLiteral(SCHWERPUNKT_BEISPIELE_VERWEIS)));
        if (verweis.open(QIODevice::ReadOnly)) {
            const QString ziel = QFile::decodeName(verweis.readLine().trimmed());
            return ziel.isEmpty() ? QString() : OrdnerOderLeer(ordner.filePath(ziel));
        }
    } while (ordner.cdUp());
    return QString();
}

QString Beispielordner(const QString& ersatz)
{
    // applicationDirPath() braucht die Anwendung, sonst nur eine Warnung.
    const QString ordner =
        QCoreApplication::instance() ? BeispielordnerVon(QCoreApplication::applicationDirPath()) : QString();
    return ordner.isEmpty() ? ersatz : ordner;
}
