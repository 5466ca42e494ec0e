#include "geofile/geoformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include <QList>
#include <QString>

#include "model/zahlen.h"
#include "system/sprache.h"

namespace {

// ---------------------------------------------------------------------------
// Zeilenfolge: eine Tabelle für Schreiber und Leser, damit beide sich über
// die Eintragsnummern nie uneinig werden können.

enum class Feld {
    ModellNr, ModellName, Spannweite, FluegelTyp,
    TF_sK1, TF_sK2, TF_tI, TF_tK1, TF_tK2, TF_tA, TF_xK1, TF_xK2, TF_xA,
    HLW_B, HLW_sK1, HLW_tI, HLW_tK1, HLW_tA, HLW_xK1, HLW_xA,
    Gew, RH, Dmax, Seitenleitwerk, NA, lR,
};

struct Zeile {
    const char* etikett;  // UTF-8, mit dem abschließenden Komma
    Feld feld;
};

std::vector<Zeile> Zeilenfolge(int code)
{
    std::vector<Zeile> z = {
        {"ModellNr ,", Feld::ModellNr},
        {"ModellName ,", Feld::ModellName},
        {"Spannweite ,", Feld::Spannweite},
        {"FlügelTyp ,", Feld::FluegelTyp},
    };
    if (code == 1) {
        z.insert(z.end(), {
            {"Flügeltiefe innen,", Feld::TF_tI},
            {"Flügeltiefe außen,", Feld::TF_tA},
            {"Pfeilung außen,", Feld::TF_xA},
        });
    } else if (code == 2 || code == 4) {
        z.insert(z.end(), {
            {"Knick-Halbspannw.,", Feld::TF_sK1},
            {"Flügeltiefe innen,", Feld::TF_tI},
            {"Flügeltiefe Knick,", Feld::TF_tK1},
            {"Flügeltiefe außen,", Feld::TF_tA},
            {"Pfeilung Knick,", Feld::TF_xK1},
            {"Pfeilung außen,", Feld::TF_xA},
        });
    } else {
        z.insert(z.end(), {
            {"Knick-Halbspannw.1,", Feld::TF_sK1},
            {"Knick-Halbspannw.2,", Feld::TF_sK2},
            {"Flügeltiefe innen,", Feld::TF_tI},
            {"Flügeltiefe Knick 1,", Feld::TF_tK1},
            {"Flügeltiefe Knick 2,", Feld::TF_tK2},
            {"Flügeltiefe außen,", Feld::TF_tA},
            {"Pfeilung Knick 1,", Feld::TF_xK1},
            {"Pfeilung Knick 2,", Feld::TF_xK2},
            {"Pfeilung außen,", Feld::TF_xA},
        });
    }
    const bool hlwKnick = code == 4 || code == 5;
    z.push_back({"HLW-Spannweite,", Feld::HLW_B});
    if (hlwKnick)
        z.push_back({"HLW-Knick-Halbspannweite,", Feld::HLW_sK1});
    z.push_back({"HLW-Tiefe innen,", Feld::HLW_tI});
    if (hlwKnick)
        z.push_back({"HLW-Tiefe Knick,", Feld::HLW_tK1});
    z.push_back({"HLW-Tiefe außen,", Feld::HLW_tA});
    if (hlwKnick)
        z.push_back({"HLW-Pfeilung Knick,", Feld::HLW_xK1});
    z.push_back({"HLW-Pfeilung außen,", Feld::HLW_xA});
    z.insert(z.end(), {
        {"Gewicht,", Feld::Gew},
        {"Abstand VKTF-VKHLW,", Feld::RH},
        {"max. Rumpfbreite,", Feld::Dmax},
        {"Seitenleitwerksfläche,", Feld::Seitenleitwerk},
        {"Vordere Rumpflänge,", Feld::NA},
        {"Rumpflänge,", Feld::lR},
    });
    return z;
}

// Das Flächenfeld, das eine Zeile trägt, oder nullptr.
template <class M>
auto Flaechenfeld(M& m, Feld f) -> decltype(&m.TF.B)
{
    switch (f) {
    case Feld::Spannweite: return &m.TF.B;
    case Feld::TF_sK1: return &m.TF.sK1;
    case Feld::TF_sK2: return &m.TF.sK2;
    case Feld::TF_tI: return &m.TF.tI;
    case Feld::TF_tK1: return &m.TF.tK1;
    case Feld::TF_tK2: return &m.TF.tK2;
    case Feld::TF_tA: return &m.TF.tA;
    case Feld::TF_xK1: return &m.TF.xK1;
    case Feld::TF_xK2: return &m.TF.xK2;
    case Feld::TF_xA: return &m.TF.xA;
    case Feld::HLW_B: return &m.HLW.B;
    case Feld::HLW_sK1: return &m.HLW.sK1;
    case Feld::HLW_tI: return &m.HLW.tI;
    case Feld::HLW_tK1: return &m.HLW.tK1;
    case Feld::HLW_tA: return &m.HLW.tA;
    case Feld::HLW_xK1: return &m.HLW.xK1;
    case Feld::HLW_xA: return &m.HLW.xA;
    default: return nullptr;
    }
}

template <class M>
auto Modulwert(M& m, Feld f) -> decltype(&m.Gew)
{
    switch (f) {
    case Feld::Gew: return &m.Gew;
    case Feld::RH: return &m.RH;
    case Feld::Dmax: return &m.Dmax;
    case Feld::NA: return &m.NA;
    case Feld::lR: return &m.lR;
    default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Zahlen schreiben. std::to_chars hängt nicht von der Ländereinstellung ab.

// Betrag mit höchstens `stellen` gültigen Ziffern, ohne Punkt bei ganzen
// Werten, mit Exponent nur bei sehr großen oder sehr kleinen Beträgen.
std::string Ziffern(double betrag, int stellen)
{
    if (betrag == 0)
        return "0";
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, betrag,
                                 std::chars_format::scientific, stellen - 1);
    const std::string_view wissenschaftlich(puffer, static_cast<std::size_t>(r.ptr - puffer));
    const auto e = wissenschaftlich.find('e');
    std::string ziffern;
    for (char c : wissenschaftlich.substr(0, e))
        if (c != '.')
            ziffern += c;
    const int exponent = std::atoi(std::string(wissenschaftlich.substr(e + 1)).c_str());
    while (ziffern.size() > 1 && ziffern.back() == '0')
        ziffern.pop_back();
    const int n = static_cast<int>(ziffern.size());

    if (exponent < -5 || exponent > 15) {
        std::string text = ziffern.substr(0, 1);
        if (n > 1)
            text += '.' + ziffern.substr(1);
        text += exponent < 0 ? "E-" : "E+";
        const int b = std::abs(exponent);
        if (b < 10)
            text += '0';
        text += std::to_string(b);
        return text;
    }
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
    if (n <= exponent + 1)
        return ziffern + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
    return ziffern.substr(0, static_cast<std::size_t>(exponent + 1)) + '.'
           + ziffern.substr(static_cast<std::size_t>(exponent + 1));
}

// Vorzeichen (Leerzeichen oder "-") und Ziffern. Reicht die übliche
// Stellenzahl nicht, damit die führende Zahl denselben Wert zurückgibt,
// werden so viele Stellen geschrieben, wie die Genauigkeit braucht.
std::string ZahlOhneNachsatz(float wert)
{
    if (std::isnan(wert))
        wert = 0;
    if (std::isinf(wert))
        wert = wert > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    const float betrag = std::fabs(wert);
    std::string z = Ziffern(betrag, 7);
    if (Single(Wert(z)) != betrag)
        z = Ziffern(betrag, 9);
    return (wert < 0 ? "-" : " ") + z;
}

std::string ZahlOhneNachsatz(double wert)
{
    if (std::isnan(wert))
        wert = 0;
    if (std::isinf(wert))
        wert = wert > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    const double betrag = std::fabs(wert);
    std::string z = Ziffern(betrag, 15);
    if (Wert(z) != betrag)
        z = Ziffern(betrag, 17);
    return (wert < 0 ? "-" : " ") + z;
}

// ---------------------------------------------------------------------------
// Zeichensatz

// Windows-1252 über eine Tabelle, in beide Richtungen dieselbe Zuordnung wie
// ICU (die fünf unbelegten Bytes 81, 8D, 8F, 90, 9D stehen für die
// gleichnamigen Steuerzeichen). Das Fenster schreibt den Dateitext schon beim
// Start (für die Frage nach ungesicherten Änderungen); über ICU kostete das
// gut ein MiB Speicher für dessen Zeichensatzdaten.
constexpr char16_t k80bis9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Das Byte eines Zeichens in Windows-1252; keines, wenn es dort fehlt.
std::optional<char> Windows1252Byte(char32_t z)
{
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF))
        return static_cast<char>(z);
    for (std::size_t i = 0; i < std::size(k80bis9F); ++i)
        if (k80bis9F[i] == z)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

QByteArray NachWindows1252(const QString& text, bool* fehler)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    *fehler = false;
    for (const char32_t z : text.toUcs4()) {
        if (const std::optional<char> b = Windows1252Byte(z))
            bytes += *b;
        else
            *fehler = true;
    }
    return bytes;
}

// Windows-1252 nach UTF-8: so schnell wie ein Kopieren.
std::string AusWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            text += c;
            continue;
        }
        const char16_t z = b < 0xA0 ? k80bis9F[b - 0x80] : char16_t(b);
        if (z < 0x800) {
            text += static_cast<char>(0xC0 | (z >> 6));
        } else {
            text += static_cast<char>(0xE0 | (z >> 12));
            text += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        }
        text += static_cast<char>(0x80 | (z & 0x3F));
    }
    return text;
}

std::string Utf8(const QString& s) { return s.toStdString(); }

// Prüft den Modellnamen und gibt den Text der Zeile "ModellName ," (UTF-8).
DateiErgebnis NamensText(const std::string& name, std::string& wertText)
{
    const QString q = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto abgelehnt = [](const QString& text) { return DateiErgebnis::Fehlschlag(Utf8(text)); };
    if (q.toStdString() != name)
        return abgelehnt(SprachText("GeoDatei", "Der Modellname lässt sich nicht speichern. Er enthält ungültige "
                                                "Zeichen. Bitte den Namen ändern."));
    if (q.contains(u'\r') || q.contains(u'\n'))
        return abgelehnt(SprachText("GeoDatei", "Der Modellname lässt sich nicht speichern. Er darf keinen "
                                                "Zeilenumbruch enthalten. Bitte den Namen ändern."));

    // Zeichen außerhalb von Windows-1252 einzeln benennen.
    QString fremde;
    for (const char32_t z : q.toUcs4()) {
        const QString zeichen = QStringView(QChar::fromUcs4(z)).toString();
        if (!Windows1252Byte(z) && !fremde.contains(zeichen))
            fremde += zeichen;
    }
    if (!fremde.isEmpty())
        return abgelehnt(SprachText("GeoDatei", "Der Modellname „%1“ lässt sich nicht speichern: Die Zeichen „%2“ "
                                                "gibt es im Zeichensatz der GEO-Datei (Windows-1252) nicht. Bitte "
                                                "den Namen ändern.")
                             .arg(q, fremde));

    // Was der Leser verändern würde (Komma trennt, führende Leerzeichen
    // werden übergangen, ein Anführungszeichen am Anfang leitet ein
    // Zitat ein), steht in Anführungszeichen; das geht nur ohne weiteres
    // Anführungszeichen im Namen.
    const bool zitieren = name.find(',') != std::string::npos
                          || (!name.empty() && (name.front() == ' ' || name.front() == '"'));
    if (!zitieren) {
        wertText = name;
        return DateiErgebnis::Erfolg();
    }
    if (name.find('"') != std::string::npos)
        return abgelehnt(SprachText("GeoDatei", "Der Modellname „%1“ lässt sich nicht speichern: Ein Name, der ein "
                                                "Komma enthält oder mit einem Leer- oder Anführungszeichen beginnt, "
                                                "darf kein weiteres Anführungszeichen (\") enthalten. Bitte das "
                                                "Anführungszeichen entfernen.")
                             .arg(q));
    wertText = '"' + name + '"';
    return DateiErgebnis::Erfolg();
}

int CodeFuerModell(const Modell& m)
{
    int code = std::clamp<int>(m.TF.Typ, 1, 3);
    if (m.HLW.Typ == 2)
        code += 2;
    // Flügel ohne Knick mit geknicktem Leitwerk: Code 4 mit dem Knick an der
    // Spitze, damit der Leitwerksknick nicht verloren geht.
    if (code == 3 && m.HLW.Typ == 2)
        code = 4;
    return code;
}

}  // namespace

DateiErgebnis GeoText(const std::string& modellname, const Modell& modell, std::string& bytes, int& code)
{
    std::string nameText;
    DateiErgebnis e = NamensText(modellname, nameText);
    if (!e.ok)
        return e;

    code = CodeFuerModell(modell);
    Modell m = modell;
    // Ein Rechteck steht als Einfachtrapez in der Datei; mit den Spitzenwerten
    // einer früheren Form käme es als ein Trapez zurück, das nie zu sehen war.
    for (Flaeche* f : {&m.TF, &m.HLW}) {
        if (f->Typ == 0) {
            f->tA = f->tI;
            f->xA = 0;
        }
    }
    if (m.TF.Typ <= 1 && code == 4) {
        m.TF.sK1 = m.TF.B / 2;
        m.TF.tK1 = m.TF.tA;
        m.TF.xK1 = m.TF.xA;
    }

    std::string text;
    for (const Zeile& z : Zeilenfolge(code)) {
        text += z.etikett;
        if (z.feld == Feld::ModellName) {
            text += nameText;
        } else if (z.feld == Feld::Spannweite) {
            text += ZahlOhneNachsatz(m.TF.B);
        } else if (z.feld == Feld::FluegelTyp) {
            text += ' ' + std::to_string(code) + ' ';
        } else if (const float* f = Flaechenfeld(m, z.feld)) {
            text += ZahlOhneNachsatz(*f) + ' ';
        } else if (const Zahl* w = Modulwert(m, z.feld)) {
            if (!w->leer())
                text += ZahlOhneNachsatz(static_cast<double>(*w)) + ' ';
        }
        text += "\r\n";
    }

    bool fehler = false;
    const QByteArray b = NachWindows1252(QString::fromStdString(text), &fehler);
    if (fehler)
        return DateiErgebnis::Fehlschlag(
            Utf8(SprachText("GeoDatei", "Die Geometrie lässt sich nicht in Windows-1252 schreiben.")));
    bytes.assign(b.constData(), static_cast<std::size_t>(b.size()));
    return DateiErgebnis::Erfolg();
}

// ---------------------------------------------------------------------------
// Zerlegen in Einträge, Byte für Byte.

void GeoZerleger::Ende()
{
    if (!Voll() && begonnen_)
        Abschliessen();
}

// Je Byte aufgerufen: ohne Einbetten in Fuettern kostet der Aufruf ein
// Viertel der Lesezeit.
[[gnu::always_inline]] inline void GeoZerleger::Zeichen(char c)
{
    if (crGesehen_) {
        crGesehen_ = false;
        if (c == '\n')
            return;  // CR LF ist ein Zeilenende
    }
    switch (zustand_) {
    case Zustand::Anfang:
        begonnen_ = true;
        if (c == ' ')
            return;
        if (c == '"') {
            zustand_ = Zustand::Zitat;
            return;
        }
        zustand_ = Zustand::Text;
        [[fallthrough]];
    case Zustand::Text:
    case Zustand::NachZitat:
        if (c == ',' || c == '\n') {
            Abschliessen();
        } else if (c == '\r') {
            Abschliessen();
            crGesehen_ = true;
        } else if (zustand_ == Zustand::Text) {
            aktuell_ += c;
        }
        return;
    case Zustand::Zitat:
        if (c == '"')
            zustand_ = Zustand::NachZitat;
        else
            aktuell_ += c;
        return;
    }
}

bool GeoZerleger::Fuettern(std::string_view bytes)
{
    for (char c : bytes) {
        if (Voll())
            return false;
        Zeichen(c);
    }
    return !Voll();
}

void GeoZerleger::Abschliessen()
{
    eintraege_[static_cast<std::size_t>(++anzahl_)] = std::move(aktuell_);
    aktuell_.clear();
    zustand_ = Zustand::Anfang;
    begonnen_ = false;
}

void GeoZerleger::Uebertragen(Modell& modell) const
{
    for (int n = 1; n <= anzahl_; ++n)
        modell.Dateifeld[static_cast<std::size_t>(n)] = AusWindows1252(eintraege_[static_cast<std::size_t>(n)]);
}

// ---------------------------------------------------------------------------

void EintraegeZerlegen(std::string_view bytes, Modell& modell)
{
    GeoZerleger z;
    z.Fuettern(bytes.substr(0, std::min<std::size_t>(bytes.size(), kGeoLeseGrenze)));
    z.Ende();
    z.Uebertragen(modell);
}

DateiErgebnis GeoBytes(const std::string& modellname, Modell& modell, std::string& bytes)
{
    int code = 0;
    DateiErgebnis e = GeoText(modellname, modell, bytes, code);
    if (e.ok)
        modell.DateiTyp = code;
    return e;
}

bool HatGeoEtikett(const Modell& m)
{
    auto ohneRand = [](std::string_view s) {
        const std::size_t a = s.find_first_not_of(' ');
        return a == std::string_view::npos ? std::string_view() : s.substr(a, s.find_last_not_of(' ') + 1 - a);
    };
    // Die Etiketten aller Codes, ohne Komma und Leerzeichen am Rand.
    static const std::vector<std::string> etiketten = [&] {
        std::vector<std::string> e;
        for (int code = 1; code <= 5; ++code)
            for (const Zeile& z : Zeilenfolge(code)) {
                std::string_view t(z.etikett);
                t.remove_suffix(1);
                const std::string ohne(ohneRand(t));
                if (std::find(e.begin(), e.end(), ohne) == e.end())
                    e.push_back(ohne);
            }
        return e;
    }();
    for (const std::string& eintrag : m.Dateifeld)
        if (std::find(etiketten.begin(), etiketten.end(), ohneRand(eintrag)) != etiketten.end())
            return true;
    return false;
}

void DateiwerteUebernehmen(Modell& m, std::string& textModell, const std::string& textStabopt)
{
    // Eintrag 2 (ModellNr) wird nicht gebraucht.
    textModell = m.Dateifeld[4];
    m.TF.B = Single(Wert(m.Dateifeld[6]));
    const double code = Wert(m.Dateifeld[8]);
    m.DateiTyp = code;
    if (!(code == 1 || code == 2 || code == 3 || code == 4 || code == 5))
        return;
    const int c = static_cast<int>(code);

    const std::vector<Zeile> zeilen = Zeilenfolge(c);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string& eintrag = m.Dateifeld[2 * (i + 1)];
        if (float* f = Flaechenfeld(m, zeilen[i].feld))
            *f = Single(Wert(eintrag));
        else if (Zahl* w = Modulwert(m, zeilen[i].feld))
            *w = Wert(eintrag);
    }
    m.Stabopt = Wert(textStabopt);
    static constexpr int kTypTF[] = {0, 1, 2, 3, 2, 3};
    static constexpr std::int16_t kTypHLW[] = {0, 1, 1, 1, 2, 2};
    m.DateiTypTF = kTypTF[c];
    m.DateiTypHLW = kTypHLW[c];
}
