#include "window/werkzeug/kurzhilfe.h"

#include <QStringList>

namespace werkzeug {

QString Kurzhilfe(const QString& zeilen)
{
    // Als Rich Text bricht Qt eine Kurzhilfe selbst um; schlichter Text
    // liefe in einer Zeile über den Bildschirm.
    QString html;
    for (const QString& zeile : zeilen.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype doppelpunkt = zeile.indexOf(QStringLiteral(": "));
        html += QStringLiteral("<p>");
        if (doppelpunkt > 0)
            html += QStringLiteral("<b>") + zeile.left(doppelpunkt + 1).toHtmlEscaped()
                + QStringLiteral("</b>") + zeile.mid(doppelpunkt + 1).toHtmlEscaped();
        else
            html += zeile.toHtmlEscaped();
        html += QStringLiteral("</p>");
    }
    return html;
}

}  // namespace werkzeug
