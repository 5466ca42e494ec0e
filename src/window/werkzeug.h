// Dünne Schicht über Qt Widgets: Layout-Einheiten, Textfeld, Options- und
// Kontrollfelder, gemalte Beschriftungen, Formen und Linien, Rahmen,
// Mauszeiger und Schriften. Nur das, was das Fenster braucht.
//
// Der eine Kopf, den das Fenster für das Werkzeug einbindet; je Element
// eine Datei in werkzeug/ (hauptform.h nennt sie).
#pragma once

#include "window/werkzeug/anlegen.h"
#include "window/werkzeug/einheiten.h"
#include "window/werkzeug/elemente.h"
#include "window/werkzeug/indikator.h"
#include "window/werkzeug/knopf.h"
#include "window/werkzeug/kontrollfeld.h"
#include "window/werkzeug/kurzhilfe.h"
#include "window/werkzeug/malgrund.h"
#include "window/werkzeug/mauszeiger.h"
#include "window/werkzeug/optionsfeld.h"
#include "window/werkzeug/palette.h"
#include "window/werkzeug/schriften.h"
#include "window/werkzeug/textbox.h"
