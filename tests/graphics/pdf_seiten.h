// PDF-Dateien von außen lesen, wie ein Betrachter sie zeigt: Seitenbilder
// (pdftoppm) und Text (pdftotext), beide aus poppler-utils.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <vector>

// Alle Seiten mit dpi Bildpunkten je Zoll; leer, wenn pdftoppm fehlt.
inline std::optional<std::vector<QImage>> PdfSeiten(const QString& pdf, int dpi)
{
    const QString programm = QStandardPaths::findExecutable("pdftoppm");
    if (programm.isEmpty()) return std::nullopt;
    QTemporaryDir ordner;
    QProcess p;
    p.start(programm, {"-r", QString::number(dpi), pdf, ordner.filePath("seite")});
    p.waitForFinished(60000);
    std::vector<QImage> seiten;
    for (const QString& name : QDir(ordner.path()).entryList({"seite*.ppm"}, QDir::Files, QDir::Name))
        seiten.emplace_back(ordner.filePath(name));
    return seiten;
}

// Der Text aller Seiten in Lesereihenfolge; leer, wenn pdftotext fehlt.
inline std::optional<QString> PdfText(const QString& pdf)
{
    const QString programm = QStandardPaths::findExecutable("pdftotext");
    if (programm.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(programm, {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
