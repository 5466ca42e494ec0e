#include "window/zugang.h"

#include <QWidget>

#include <string>
#include <vector>

#include "calc/glossar.h"
#include "window/anzeigewahl.h"
#include "window/werkzeug.h"

QString Glossartext(std::initializer_list<QString> texte)
{
    std::vector<std::string> t;
    for (const QString& text : texte)
        t.push_back(text.toStdString());
    return QString::fromStdString(Erklaerung(t, Anzeigewahl::instanz().masssystem()));
}

void Erklaeren(QWidget* feld, const QString& erklaerung)
{
    feld->setToolTip(werkzeug::Kurzhilfe(erklaerung));
    feld->setAccessibleDescription(erklaerung);
}

void BeschriftungenErklaeren(werkzeug::Malgrund& grund)
{
    std::vector<werkzeug::Malgrund*> traeger{&grund};
    for (werkzeug::Malgrund* m : grund.findChildren<werkzeug::Malgrund*>())
        traeger.push_back(m);
    for (werkzeug::Malgrund* m : traeger)
        for (const auto& e : m->elemente())
            if (auto* b = dynamic_cast<werkzeug::Beschriftung*>(e.get()))
                b->setKurzhilfe(Glossartext({b->text()}));
}
