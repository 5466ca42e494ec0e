#include "window/werkzeug/anlegen.h"

#include "window/werkzeug/einheiten.h"
#include "window/werkzeug/malgrund.h"
#include "window/werkzeug/textbox.h"

namespace werkzeug {

TextBox* NeueTextBox(QWidget* eltern, const QString& name, const QString& text, double links,
                     double oben, double breite, double hoehe, bool rechtsbuendig)
{
    auto* t = new TextBox(eltern);
    t->setObjectName(name);
    t->setText(text);
    t->setRechtsbuendig(rechtsbuendig);
    Platziere(t, links, oben, breite, hoehe);
    return t;
}

Beschriftung& NeueBeschriftung(Malgrund& traeger, const QString& name, const QString& text,
                               double links, double oben, double breite, double hoehe)
{
    Beschriftung& b = traeger.neueBeschriftung(name);
    b.setText(text);
    b.setzeGeometrie(QRectF(links, oben, breite, hoehe));
    return b;
}

}  // namespace werkzeug
