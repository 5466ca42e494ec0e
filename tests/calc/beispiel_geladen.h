// Ein Beispiel aus beispiele/, geladen wie mit "Geometrie laden" in einem
// frisch gestarteten Fenster.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <QString>

#include "calc/rechnung.h"
#include "geofile/laden.h"

inline Modell BeispielGeladen(const char* datei)
{
    Modell m;
    m.Pi = static_cast<float>(4 * std::atan(1.0));
    const DateiErgebnis e = GeometrieEinlesen(QStringLiteral(QUELLVERZEICHNIS "/beispiele/") + datei, m);
    EXPECT_TRUE(e.ok) << e.fehler;
    std::string name;
    GeometrieUebernehmen(m, name, kVorgabeStabilitaetsmass);
    return m;
}
