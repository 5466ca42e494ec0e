#include "bild.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#ifdef SCHWERPUNKT_MIT_SVG
#include <QSvgGenerator>
#endif

#include "graphics/entwurf.h"
#include "system/sicherschreiben.h"
#include "system/sprache.h"

namespace {

// Das Bild hat die Größe des Bildfeldes im Fenster; sein Außenmaß bestimmt
// das Seitenverhältnis der Zeichnung genau wie dort.
constexpr QSize kGroesse = kBildfeldPixel;
constexpr QSizeF kAussenmass = kBildfeld.size();
// SVG und PDF betten das Bild ein; mit vierfacher Auflösung bleibt es beim
// Vergrößern und Drucken scharf.
constexpr qreal kFeinDpr = 4.0;

enum class Format { Png, Svg, Pdf, Unbekannt };

Format FormatVon(const QString& pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toLower();
    if (endung == QLatin1String("png"))
        return Format::Png;
    if (endung == QLatin1String("svg"))
        return Format::Svg;
    if (endung == QLatin1String("pdf"))
        return Format::Pdf;
    return Format::Unbekannt;
}

QString Titel() { return SprachText("Bildausgabe", "Grundriss – Schwerpunktsermittlung von Flugmodellen"); }

DateiErgebnis Fehlschlag(const QString& meldung) { return DateiErgebnis::Fehlschlag(meldung.toStdString()); }

}  // namespace

QImage PlanformBild(const Modell& m, const GrundrissTexte& texte, const BildAuftrag& auftrag, qreal dpr)
{
    GrundrissOptionen opt;
    opt.ansicht = auftrag.gesamt ? 2 : 1;
    opt.ueberlagerung = true;
    // chkErsatz wird erst nach einer vollständigen Rechnung bedienbar.
    opt.ersatz = auftrag.ersatz && auftrag.gerechnet;
    opt.groesse = kGroesse;
    opt.dpr = dpr;
    opt.aussenmass = kAussenmass;
    return GrundrissBild(m, texte, opt);
}

DateiErgebnis BildSchreiben(const QString& pfad, const Modell& m, const GrundrissTexte& texte,
                            const BildAuftrag& auftrag)
{
    const QRectF ziel(QPointF(0, 0), QSizeF(kGroesse));
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);

    switch (FormatVon(pfad)) {
    case Format::Png: {
        const QImage bild = PlanformBild(m, texte, auftrag);
        if (!bild.save(&puffer, "PNG"))
            return Fehlschlag(SprachText("Bildausgabe", "Das PNG-Bild ließ sich nicht erzeugen."));
        break;
    }
    case Format::Svg: {
#ifdef SCHWERPUNKT_MIT_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setSize(kGroesse);
        svg.setViewBox(ziel);
        svg.setTitle(Titel());
        svg.setDescription(
            SprachText("Bildausgabe", "Grundriss von Tragflügel und Höhenleitwerk mit Rumpf und Schwerpunkt"));
        QPainter maler;
        if (!maler.begin(&svg))
            return Fehlschlag(SprachText("Bildausgabe", "Das SVG-Bild ließ sich nicht erzeugen."));
        maler.drawImage(ziel, PlanformBild(m, texte, auftrag, kFeinDpr));
        maler.end();
        break;
#else
        return Fehlschlag(SprachText("Bildausgabe", "Dieses Programm wurde ohne SVG-Unterstützung gebaut. Bitte .png "
                                                    "oder .pdf wählen."));
#endif
    }
    case Format::Pdf: {
        QPdfWriter pdf(&puffer);
        pdf.setTitle(Titel());
        pdf.setCreator(QStringLiteral("schwerpunkt-cli " SCHWERPUNKT_VERSION));
        // Eine Seite in der Größe der Zeichnung (96 Pixel je Zoll).
        pdf.setPageSize(QPageSize(QSizeF(kGroesse) * (25.4 / 96.0), QPageSize::Millimeter,
                                  SprachText("Bildausgabe", "Grundriss"), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(static_cast<int>(96 * kFeinDpr));
        QPainter maler;
        if (!maler.begin(&pdf))
            return Fehlschlag(SprachText("Bildausgabe", "Das PDF ließ sich nicht erzeugen."));
        maler.drawImage(QRectF(0, 0, pdf.width(), pdf.height()), PlanformBild(m, texte, auftrag, kFeinDpr));
        maler.end();
        break;
    }
    case Format::Unbekannt:
        return DateiErgebnis::Fehlschlag(UnbekanntesBildformat(pfad).toStdString());
    }
    puffer.close();
    return SicherSchreiben(pfad, QByteArrayView(bytes), Dateiart::Bilddatei);
}
