// PDF-Dateien von außen lesen, wie ein Betrachter sie zeigt: Seitenbilder
// (pdftoppm) und Text (pdftotext), beide aus poppler-utils.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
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

// Ein Wort einer Seite mit seinem Rahmen in mm ab der linken oberen Ecke,
// wie pdftotext -bbox ihn meldet (auch für gedrehten Text).
struct PdfWort {
    QString text;
    QRectF mm;
};

// Die Wörter der Seite seite (ab 1); leer, wenn pdftotext fehlt.
inline std::optional<std::vector<PdfWort>> PdfWoerter(const QString& pdf, int seite)
{
    const QString programm = QStandardPaths::findExecutable("pdftotext");
    if (programm.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(programm, {"-bbox", "-f", QString::number(seite), "-l", QString::number(seite), pdf, "-"});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression wort(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re");
    constexpr double mmJePunkt = 25.4 / 72;
    std::vector<PdfWort> woerter;
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF e(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        woerter.push_back({text, QRectF(a * mmJePunkt, e * mmJePunkt)});
    }
    return woerter;
}
