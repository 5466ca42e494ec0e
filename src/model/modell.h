// Das gemeinsame Modell: zwei Flächen und die Modulwerte.
// Reine Daten ohne Verhalten; jeder Besitzer (Fenster, Kommandozeile, Test)
// hält sein eigenes Exemplar.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Eine tragende Fläche (Tragflügel oder Höhenleitwerk), alle Längen in mm.
struct Flaeche {
    float B = 0;    // Spannweite, Spitze zu Spitze
    float F = 0;    // Fläche beider Hälften (mm²), berechnet
    float tI = 0;   // Tiefe innen
    float tA = 0;   // Tiefe außen
    float tK1 = 0;  // Tiefe am Knick 1
    float tK2 = 0;  // Tiefe am Knick 2
    float be = 0;   // Spannweite des Ersatzrechtecks, berechnet
    float te = 0;   // Tiefe des Ersatzrechtecks, berechnet
    float xe = 0;   // x der Vorderkante des Ersatzrechtecks, berechnet
    float xI = 0;   // x der Vorderkante innen, immer 0
    float xA = 0;   // x der Vorderkante außen (Pfeilung außen)
    float xK1 = 0;  // x der Vorderkante am Knick 1
    float xK2 = 0;  // x der Vorderkante am Knick 2
    float sK1 = 0;  // Halbspannweite des Knicks 1
    float sK2 = 0;  // Halbspannweite des Knicks 2
    float xN = 0;   // Neutralpunkt der Fläche, berechnet
    float la = 0;   // Streckung, berechnet
    float ca = 0;   // Auftriebsanstieg (1/rad), berechnet
    std::int16_t Typ = 0;  // 0 Rechteck, 1 Einfach-, 2 Doppel-, 3 Dreifachtrapez
};

// Ein Zahlenwert, der leer beginnen kann; leer zählt überall als 0.
// Nur die Datei unterscheidet: ein leerer Wert wird leer geschrieben.
class Zahl {
public:
    Zahl() = default;
    Zahl(double v) : wert_(v) {}  // NOLINT: bewusst implizit, wie eine Zahl
    Zahl& operator=(double v) { wert_ = v; return *this; }
    operator double() const { return wert_.value_or(0.0); }  // NOLINT
    bool leer() const { return !wert_.has_value(); }
    void leeren() { wert_.reset(); }
    // Gleich heißt: beide leer oder derselbe Wert.
    bool gleich(const Zahl& andere) const { return wert_ == andere.wert_; }

private:
    std::optional<double> wert_;
};

inline constexpr int kDateifeldGroesse = 81;  // Index 0 bleibt unbenutzt

struct Modell {
    Flaeche TF;   // Tragflügel
    Flaeche HLW;  // Höhenleitwerk

    float Pi = 0;          // beim Start gesetzt: 4·arctan(1) in einfacher Genauigkeit
    Zahl lR;               // Rumpflänge
    Zahl Dmax;             // maximale Rumpfbreite
    Zahl NA;               // Rumpflänge vor der Vorderkante des Tragflügels
    Zahl Gew;              // Gewicht (p)
    Zahl RH;               // Abstand VK TF / VK HLW
    Zahl Stabopt;          // gewünschtes Stabilitätsmaß (%)
    Zahl RSP;              // Schwerpunktlage für das gewünschte Maß
    float GzuF = 0;        // Flächenbelastung (p/dm²)
    int Fehler = 0;        // 1 nach einer Fläche ohne Inhalt
    std::int16_t TypTF = 0;   // gewählte Form des Tragflügels
    std::int16_t TypHLW = 0;  // gewählte Form des Höhenleitwerks
    Zahl DateiTyp;            // Formcode der Datei (1 bis 5)
    int DateiTypTF = 0;       // Flügelform der zuletzt geladenen Datei
    std::int16_t DateiTypHLW = 0;  // Leitwerksform der zuletzt geladenen Datei
    std::array<std::string, kDateifeldGroesse> Dateifeld{};  // Einträge ab Index 1 (UTF-8)
    int Ansicht = 0;       // 1 Einzelansicht, 2 Gesamtansicht
    int xNase = 0;         // x der Rumpfnase in der Zeichnung
    int yAchse = 0;        // y der Rumpfachse in der Zeichnung
    std::int16_t GeoVorhanden = 0;  // 1, sobald eine Geometrie geladen oder begonnen wurde
};

// Was Felder und Datei von einer Fläche tragen, ohne die Rechenwerte.
struct Flaecheneingaben {
    float B = 0, tI = 0, tA = 0, tK1 = 0, tK2 = 0;
    float xI = 0, xA = 0, xK1 = 0, xK2 = 0, sK1 = 0, sK2 = 0;
    std::int16_t Typ = 0;
    bool operator==(const Flaecheneingaben&) const = default;
};

// Die Eingaben eines Modells: Flächen, Rumpf, Gewicht, Stabilitätsmaß und
// Formen. Ein Schritt zurück stellt sie wieder her und lässt die Ergebnisse
// der letzten Rechnung stehen, wie es jede andere Eingabe auch tut.
struct Eingaben {
    Flaecheneingaben TF, HLW;
    Zahl lR, Dmax, NA, Gew, RH, Stabopt, DateiTyp;
    std::int16_t TypTF = 0, TypHLW = 0;
    int DateiTypTF = 0;
    std::int16_t DateiTypHLW = 0;

    static Eingaben Von(const Modell& m)
    {
        Eingaben e;
        e.TF = FlaecheVon(m.TF);
        e.HLW = FlaecheVon(m.HLW);
        e.lR = m.lR;
        e.Dmax = m.Dmax;
        e.NA = m.NA;
        e.Gew = m.Gew;
        e.RH = m.RH;
        e.Stabopt = m.Stabopt;
        e.DateiTyp = m.DateiTyp;
        e.TypTF = m.TypTF;
        e.TypHLW = m.TypHLW;
        e.DateiTypTF = m.DateiTypTF;
        e.DateiTypHLW = m.DateiTypHLW;
        return e;
    }

    void In(Modell& m) const
    {
        FlaecheIn(TF, m.TF);
        FlaecheIn(HLW, m.HLW);
        m.lR = lR;
        m.Dmax = Dmax;
        m.NA = NA;
        m.Gew = Gew;
        m.RH = RH;
        m.Stabopt = Stabopt;
        m.DateiTyp = DateiTyp;
        m.TypTF = TypTF;
        m.TypHLW = TypHLW;
        m.DateiTypTF = DateiTypTF;
        m.DateiTypHLW = DateiTypHLW;
    }

    bool operator==(const Eingaben& a) const
    {
        const Zahl Eingaben::*zahlen[] = {&Eingaben::lR, &Eingaben::Dmax, &Eingaben::NA, &Eingaben::Gew,
                                          &Eingaben::RH, &Eingaben::Stabopt, &Eingaben::DateiTyp};
        for (const auto z : zahlen)
            if (!(this->*z).gleich(a.*z))
                return false;
        return TF == a.TF && HLW == a.HLW && TypTF == a.TypTF && TypHLW == a.TypHLW
            && DateiTypTF == a.DateiTypTF && DateiTypHLW == a.DateiTypHLW;
    }

private:
    static Flaecheneingaben FlaecheVon(const Flaeche& f)
    {
        return {f.B, f.tI, f.tA, f.tK1, f.tK2, f.xI, f.xA, f.xK1, f.xK2, f.sK1, f.sK2, f.Typ};
    }
    static void FlaecheIn(const Flaecheneingaben& e, Flaeche& f)
    {
        f.B = e.B;
        f.tI = e.tI;
        f.tA = e.tA;
        f.tK1 = e.tK1;
        f.tK2 = e.tK2;
        f.xI = e.xI;
        f.xA = e.xA;
        f.xK1 = e.xK1;
        f.xK2 = e.xK2;
        f.sK1 = e.sK1;
        f.sK2 = e.sK2;
        f.Typ = e.Typ;
    }
};
