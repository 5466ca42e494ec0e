#include "system/pfad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr char16_t kErsatzBasis = 0xDC00;

// Ein Ersatzzeichen für ein fremdes Byte: ein einzelnes unteres Surrogat
// U+DC80 bis U+DCFF ohne oberes davor; gültiger Text enthält keines.
bool FremdesByte(const QString& pfad, qsizetype i)
{
    const char16_t z = pfad.at(i).unicode();
    return z >= 0xDC80 && z <= 0xDCFF && !(i > 0 && pfad.at(i - 1).isHighSurrogate());
}

// Länge einer UTF-8-Folge nach ihrem ersten Byte; 0 für ein Byte, das keine beginnt.
qsizetype FolgenLaenge(unsigned char b)
{
    if (b < 0x80)
        return 1;
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

QString PfadAusBytes(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString pfad;
    pfad.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const qsizetype n = FolgenLaenge(b);
        if (n > 0 && i + n <= bytes.size() && bytes.sliced(i, n).isValidUtf8()) {
            pfad += QString::fromUtf8(bytes.sliced(i, n));
            i += n;
        } else {
            pfad += QChar(char16_t(kErsatzBasis + b));
            ++i;
        }
    }
    return pfad;
}

QByteArray PfadBytes(const QString& pfad)
{
    QByteArray bytes;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < pfad.size(); ++i) {
        if (!FremdesByte(pfad, i))
            continue;
        bytes += QFile::encodeName(pfad.sliced(anfang, i - anfang));
        bytes += static_cast<char>(pfad.at(i).unicode() - kErsatzBasis);
        anfang = i + 1;
    }
    if (anfang == 0)
        return QFile::encodeName(pfad);
    return bytes + QFile::encodeName(pfad.sliced(anfang));
}

bool PfadIstUtf8(const QString& pfad)
{
    for (qsizetype i = 0; i < pfad.size(); ++i)
        if (FremdesByte(pfad, i))
            return false;
    return true;
}

QString PfadAlsText(const QString& pfad)
{
    QString text = pfad;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (FremdesByte(pfad, i))
            text[i] = QChar(0xFFFD);
    return text;
}

QString DateinameAus(const QString& name, const QString& ersatz)
{
    QString datei;
    for (const QChar c : name.left(100))
        datei += c == u'/' || c.category() == QChar::Other_Control ? QChar(u'_') : c;
    datei = datei.trimmed();
    while (datei.startsWith(u'.'))
        datei = datei.mid(1).trimmed();
    return datei.isEmpty() ? ersatz : datei;
}

QString MitEndung(const QString& pfad, const QString& endung)
{
    // Ein Ordner bleibt, was er ist: das Schreiben lehnt ihn dann mit Grund ab.
    const QFileInfo info(pfad);
    if (info.fileName().isEmpty() || !info.suffix().isEmpty() || info.isDir())
        return pfad;
    return pfad + (pfad.endsWith(u'.') ? endung : u'.' + endung);
}

QString Dokumentenordner()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QDir::homePath();
}
