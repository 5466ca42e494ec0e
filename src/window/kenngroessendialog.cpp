#include "window/kenngroessendialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "calc/kenngroessenerklaerung.h"
#include "system/dezimalzeichen.h"
#include "window/anzeigewahl.h"

namespace {

// Breite der umbrochenen Sätze in logischen Pixeln; mit fester Breite kennt
// das Layout ihre Höhe.
constexpr int kSatzbreite = 560;
// So viel Platz über der Tabelle lassen Titelleiste, Bezug und Schaltfläche
// auf dem Bildschirm mindestens.
constexpr int kRandAufDemSchirm = 240;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

QLabel* Absatz(const QString& text, const QString& name)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setWordWrap(true);
    l->setFixedWidth(kSatzbreite);
    return l;
}

}  // namespace

KenngroessenDialog::KenngroessenDialog(const Rechnung& rechnung, QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("KenngroessenDialog"));
    setWindowTitle(tr("Kenngrößen"));
    const char sep = DezimalzeichenDerLaendereinstellung();
    const Masssystem system = Anzeigewahl::instanz().masssystem();

    auto* spalten = new QVBoxLayout(this);
    spalten->setSizeConstraint(QLayout::SetFixedSize);
    spalten->addWidget(Absatz(Q(KenngroessenBezug(system)), QStringLiteral("Bezug")));
    // Brach die Rechnung ab, steht ihre Meldung einmal oben, nicht bei jeder Zeile.
    if (const std::string abbruch = rechnung.abbruchmeldung(); !abbruch.empty()) {
        QLabel* meldung = Absatz(tr("Die Rechnung brach ab: %1").arg(Q(abbruch)),
                                 QStringLiteral("Meldung"));
        QFont fett = meldung->font();
        fett.setBold(true);
        meldung->setFont(fett);
        spalten->addWidget(meldung);
    }
    spalten->addSpacing(6);

    auto* tabelle = new QWidget;
    tabelle->setObjectName(QStringLiteral("Tabelle"));
    auto* raster = new QGridLayout(tabelle);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(1);
    int zeile = 0;
    for (const Kenngroesseneintrag& z : Kenngroessenzeilen(rechnung, sep, system)) {
        const QString name = Q(z.name);
        if (zeile > 0)
            raster->setRowMinimumHeight(zeile++, 8);

        auto* titel = new QLabel(Q(z.titel));
        titel->setObjectName(QStringLiteral("Titel(%1)").arg(name));
        QFont fett = titel->font();
        fett.setBold(true);
        titel->setFont(fett);
        auto* wert = new QLabel(Q(z.wert));
        wert->setObjectName(QStringLiteral("Wert(%1)").arg(name));
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* einheit = new QLabel(z.vorhanden() ? Q(z.einheit) : QString());
        // Ein Bildschirmleser hört zur Zahl, was sie ist; statt des Strichs den Grund.
        wert->setAccessibleName(z.vorhanden()
                                    ? tr("%1: %2 %3").arg(Q(z.titel), Q(z.wert), Q(z.einheit)).trimmed()
                                    : tr("%1: nicht berechnet, %2").arg(Q(z.titel), Q(z.grund)));
        wert->setAccessibleDescription(Q(z.satz));
        raster->addWidget(titel, zeile, 0);
        raster->addWidget(wert, zeile, 1);
        raster->addWidget(einheit, zeile, 2);
        ++zeile;

        if (!z.vorhanden()) {
            auto* grund = new QLabel(Q(z.grund));
            grund->setObjectName(QStringLiteral("Grund(%1)").arg(name));
            grund->setWordWrap(true);
            QFont schraeg = grund->font();
            schraeg.setItalic(true);
            grund->setFont(schraeg);
            raster->addWidget(grund, zeile++, 0, 1, 3);
        }
        QLabel* satz = Absatz(Q(z.satz), QStringLiteral("Satz(%1)").arg(name));
        satz->setForegroundRole(QPalette::PlaceholderText);
        // Über alle drei Spalten gespannt rechnet das Raster die Höhe des
        // Satzes für deren ganze Breite, nicht für seine feste: ist ein Titel
        // breiter als der Satz, bekäme ein zweizeiliger Satz nur eine Zeile.
        satz->setMinimumHeight(satz->heightForWidth(kSatzbreite));
        raster->addWidget(satz, zeile++, 0, 1, 3);
    }
    raster->setColumnStretch(0, 1);
    // Auf einem kleinen Bildschirm (800 x 600) rollt die Tabelle, statt dass
    // der Dialog unten abgeschnitten wird.
    auto* rolle = new QScrollArea;
    rolle->setObjectName(QStringLiteral("Rolle"));
    rolle->setFrameShape(QFrame::NoFrame);
    rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolle->setWidget(tabelle);
    const QSize inhalt = tabelle->sizeHint();
    int hoehe = inhalt.height();
    if (const QScreen* schirm = eltern ? eltern->screen() : screen())
        hoehe = std::min(hoehe, std::max(200, schirm->availableGeometry().height() - kRandAufDemSchirm));
    const int leiste = hoehe < inhalt.height() ? rolle->verticalScrollBar()->sizeHint().width() : 0;
    rolle->setFixedSize(inhalt.width() + leiste, hoehe);
    spalten->addWidget(rolle);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close);
    knoepfe->button(QDialogButtonBox::Close)->setText(tr("Schließen"));
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalten->addWidget(knoepfe);
}
