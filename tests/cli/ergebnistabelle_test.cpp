// Tabelle und JSON der Kommandozeile in den drei Maßsystemen und auf
// Englisch, durch denselben Rechenlauf, den schwerpunkt-cli benutzt.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <string>

#include "cli/ausgabe.h"
#include "englisch.h"
#include "system/sprache.h"

namespace {

const char* const kBeispiele[] = {"DREIFACH.GEO", "KUNSTFLUG.GEO", "MUE28.GEO", "SEGLER4.GEO",
                                  "SEGLER5.GEO",  "THERMIK.GEO",   "TRAINER.GEO"};
constexpr Masssystem kSysteme[] = {Masssystem::MmP, Masssystem::MmG, Masssystem::InOz};

QString Pfad(const char* beispiel)
{
    return QStringLiteral(QUELLVERZEICHNIS "/beispiele/") + QString::fromLatin1(beispiel);
}

struct Gerechnet {
    Rechenlauf lauf;
    explicit Gerechnet(const char* beispiel)
    {
        EXPECT_TRUE(lauf.Laden(Pfad(beispiel)).ok) << beispiel;
        EXPECT_TRUE(lauf.Rechnen(kVorgabeStabilitaetsmass)) << beispiel;
    }
    const Modell& m() const { return lauf.rechnung().modell; }
    const Ergebnis& e() const { return lauf.rechnung().ergebnis; }
};

// Von Hand: 1 in = 25.4 mm, 1 oz = 28.349523125 g, 1 p zählt als 1 g,
// 1 ft² = 9.290304 dm², 1 in² = 0.064516 dm²; genau halbe Werte (49.125)
// nach oben gerundet.
std::string Dezimal(const char* format, double wert)
{
    char text[64];
    std::snprintf(text, sizeof text, format, std::nextafter(wert, HUGE_VAL));
    return text;
}
std::string Laenge(double mm, Masssystem s, const char* mmFormat = "%.0f")
{
    return s == Masssystem::InOz ? Dezimal("%.2f", mm / 25.4) : Dezimal(mmFormat, mm);
}
std::string Masse(double p, Masssystem s)
{
    return s == Masssystem::InOz ? Dezimal("%.1f", p / 28.349523125) : Dezimal("%.2f", p);
}

// Die Zeile der Tabelle, die mit titel beginnt.
QString Zeile(const QString& tabelle, const QString& titel)
{
    for (const QString& z : tabelle.split(u'\n'))
        if (z.startsWith(titel))
            return z;
    ADD_FAILURE() << "keine Zeile " << titel.toStdString();
    return {};
}

// Die Spalten einer Zeile hinter dem Titel (38 Zeichen), durch Leerzeichen getrennt.
QStringList Spalten(const QString& zeile)
{
    return zeile.mid(38).split(u' ', Qt::SkipEmptyParts);
}

// Die Abschnitte der Tabelle ohne die Kenngrößen, die ihre eigenen Texte
// haben: Kopf, Raster, die Zeilen darunter, die Meldezeilen.
QStringList Abschnitte(const std::string& tabelle)
{
    QStringList a = QString::fromStdString(tabelle).split(QStringLiteral("\n\n"));
    while (a.size() > 4 && !a[3].startsWith(u' '))
        a.removeAt(3);
    for (qsizetype i = 3; i + 1 < a.size();)
        a.removeAt(i);
    return a;
}

// Die Texte eines JSON-Objekts, die ein Mensch liest: "felder" und "fehler".
QString JsonTexte(const std::string& json)
{
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    QString t = o["fehler"].toString();
    for (const QJsonValue& v : o["felder"].toObject())
        t += "\n" + v.toString();
    return t;
}

}  // namespace

// Die Einheitentabelle: Spannweite, Wurzeltiefe und Gewicht, wie die Felder
// sie zeigen, und der Schwerpunkt RSP mit Bereich, wie Tabelle und
// Schwerpunktzeile ihn nennen, jedes Beispiel in jedem Maßsystem gegen die
// Umrechnung von Hand.
TEST(Ergebnistabelle, EinheitenJeBeispielVonHandGerechnet)
{
    for (const char* beispiel : kBeispiele) {
        const Gerechnet g(beispiel);
        const Modell& m = g.m();
        for (Masssystem s : kSysteme) {
            const Masssystemdaten& d = DatenDes(s);
            SCOPED_TRACE(std::string(beispiel) + " " + d.schluessel);
            // Die Eingabefelder: Längen "###0.0", das Gewicht "#0.00".
            EXPECT_EQ(LaengeText(m.TF.B, s, "###0.0"), Laenge(m.TF.B, s, "%.1f"));
            EXPECT_EQ(LaengeText(m.TF.tI, s, "###0.0"), Laenge(m.TF.tI, s, "%.1f"));
            EXPECT_EQ(MasseText(m.Gew, s, "#0.00"), Masse(m.Gew, s));

            const QString t = QString::fromStdString(g.lauf.Tabelle(Pfad(beispiel), '.', s));
            const std::string cg = Laenge(static_cast<double>(m.RSP), s);
            EXPECT_TRUE(t.contains(QString::fromStdString(
                "  Schwerpunktlage (Stabilitätsmaß 8.0 % ) :      " + cg + " " + d.laenge + "\n")))
                << t.toStdString();
            EXPECT_EQ(Spalten(Zeile(t, " Mögliche Schwerpunktlage")),
                      (QStringList{QString::fromStdString(Laenge(g.e().xSVorn, s)), "bis",
                                   QString::fromStdString(Laenge(g.e().xSHinten, s)), QString::fromUtf8(d.laenge)}));
            EXPECT_EQ(Spalten(Zeile(t, " Ersatz-Spannweite")).front(),
                      QString::fromStdString(Laenge(m.TF.be, s)));
            const double dm2 = static_cast<double>(m.TF.F / 10000.0f);
            EXPECT_EQ(Spalten(Zeile(t, " Fläche")).front(),
                      QString::fromStdString(Dezimal("%.2f", s == Masssystem::InOz ? dm2 / 0.064516 : dm2)));
            EXPECT_EQ(Spalten(Zeile(t, " Flächenbelastung (ohne HLW)")),
                      (QStringList{QString::fromStdString(
                                       s == Masssystem::InOz
                                           ? Dezimal("%.1f", m.GzuF / 28.349523125 * 9.290304)
                                           : Dezimal("%.0f", static_cast<double>(m.GzuF))),
                                   QString::fromUtf8(d.flaechenbelastung)}));
            // Was keine Länge, Fläche oder Masse ist, bleibt.
            EXPECT_EQ(Zeile(t, " Streckung"), Zeile(QString::fromStdString(g.lauf.Tabelle(Pfad(beispiel), '.')),
                                                    " Streckung"));
        }
    }
}

// JSON: "einheiten" nennt das Maßsystem der Texte in "felder"; "werte" und
// alles dahinter (die Kenngrößen) bleiben in mm und p, Byte für Byte.
TEST(Ergebnistabelle, JsonNenntDieEinheitenUndBehaeltDieWerte)
{
    for (const char* beispiel : kBeispiele) {
        SCOPED_TRACE(beispiel);
        const Gerechnet g(beispiel);
        const std::string mmp = g.lauf.Json(Pfad(beispiel));
        const std::size_t werte = mmp.find("\"werte\":");
        ASSERT_NE(werte, std::string::npos);
        for (Masssystem s : kSysteme) {
            const std::string json = g.lauf.Json(Pfad(beispiel), s);
            EXPECT_NE(json.find(std::string("\"einheiten\":\"") + DatenDes(s).schluessel + "\","), std::string::npos);
            ASSERT_GE(json.size(), mmp.size() - werte);
            EXPECT_EQ(json.substr(json.size() - (mmp.size() - werte)), mmp.substr(werte));
            const std::string be = "\"Text_be(1)\":\"" + Laenge(g.m().TF.be, s)
                + (s == Masssystem::InOz ? "\"" : "   \"");
            EXPECT_NE(json.find(be), std::string::npos) << be << "\n" << json;
        }
    }
}

// Auf Englisch: keine deutschen Wörter in dem, was die Tabelle selbst
// schreibt (die Kenngrößen haben ihre eigenen Texte), alle Platzhalter
// gefüllt, die Spalten wie auf Deutsch.
TEST(Ergebnistabelle, EnglischOhneDeutscheWoerter)
{
    const AufEnglisch englisch;
    const QRegularExpression deutsch(QStringLiteral(
        "Spannweite|Fläche|Schwerpunkt|Neutralpunkt|Streckung|Flügel|Gewicht|Ergebnis|Ersatz|Auftrieb|Abwind"
        "|Stabilität|Gesamt|HLW|Höhenleitwerk|FEHLER|Rechnung|Datei|Modell|\\bbis\\b|\\bohne\\b|%\\d|[äöüß]"));
    for (const char* beispiel : kBeispiele) {
        const Gerechnet g(beispiel);
        for (Masssystem s : kSysteme) {
            SCOPED_TRACE(std::string(beispiel) + " " + DatenDes(s).schluessel);
            const QStringList a = Abschnitte(g.lauf.Tabelle(Pfad(beispiel), '.', s));
            ASSERT_EQ(a.size(), 4);
            // Der Kopf nennt Pfad und Modellname aus der Datei, die deutsch sein dürfen.
            EXPECT_TRUE(a[0].startsWith("File:   ")) << a[0].toStdString();
            EXPECT_TRUE(a[0].contains("\nModel:  ")) << a[0].toStdString();
            for (int i : {1, 2, 3})
                EXPECT_FALSE(a[i].contains(deutsch)) << a[i].toStdString();
            EXPECT_TRUE(a[1].startsWith("Results                                       Wing      Stab     Total\n"))
                << a[1].toStdString();
            EXPECT_EQ(Spalten(Zeile(a[2], " CG range"))[1], "to");
            EXPECT_TRUE(a[3].startsWith("  CG position (static margin 8.0 %):      ")) << a[3].toStdString();
            const QString json = JsonTexte(g.lauf.Json(Pfad(beispiel), s));
            EXPECT_FALSE(json.contains(deutsch)) << json.toStdString();
        }
    }
    // Meldungen einer Rechnung, die abbricht oder warnt.
    Rechenlauf lauf;
    ASSERT_TRUE(lauf.Laden(Pfad("MUE28.GEO")).ok);
    for (const char* stab : {"5000", "0"}) {
        SCOPED_TRACE(stab);
        lauf.Rechnen(stab);
        const QString t = QString::fromStdString(lauf.Tabelle(Pfad("MUE28.GEO"), '.'));
        const QString json = JsonTexte(lauf.Json(Pfad("MUE28.GEO")));
        EXPECT_FALSE(Abschnitte(t.toStdString()).back().contains(deutsch)) << t.toStdString();
        EXPECT_FALSE(json.contains(deutsch)) << json.toStdString();
    }
    EXPECT_EQ(lauf.rechnung().meldungen.text1, "  The model is probably unstable! ");
}

// Die ganze Tabelle von MUE28 auf Englisch in Zoll und Unzen, Spalte für
// Spalte; ohne die Kenngrößen, die ihre eigenen Texte haben.
TEST(Ergebnistabelle, EnglischInZollSpaltengenau)
{
    const AufEnglisch englisch;
    const Gerechnet g("MUE28.GEO");
    QStringList a = Abschnitte(g.lauf.Tabelle(QStringLiteral("MUE28.GEO"), '.', Masssystem::InOz));
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a.join("\n\n").toStdString(), (R"(File:   MUE28.GEO
Model:  MÜ 28

Results                                       Wing      Stab     Total
 Area                                       406.88     81.38    488.25  in²
 Equivalent span                             58.66     19.55            in
 MAC (equiv. chord)                           6.94      4.16            in
 MAC leading edge x                           0.56      0.47            in
 Aspect ratio                                 8.46      4.70            --
 Lift-curve slope                             4.97      4.15      5.44  --
 Neutral point                                2.30      1.51      4.62  in
                                              25.0      25.0      58.5  %
  Neutral point distance wing - stab                             26.77  in

 Downwash factor                               0.6                      --
 CG range                                     3.51        to      4.07  in
 Static margin / MAC                            16                   8  %
 Wing loading (without stab)                  15.0                      oz/ft²

  CG position (static margin 8.0 %):      4.07 in
)"));
}
