// Die Eingaberahmen im gewählten Maßsystem und in der gewählten Sprache:
// Felder zeigen und lesen Zoll und Unzen, Modell, Zeichnung, Verlauf und
// Datei bleiben in mm und p; die Beschriftungen folgen Sprache und Einheit.
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "englisch.h"
#include "fenster.h"
#include "system/sprache.h"
#include "window/anzeigewahl.h"
#include "window/feldtexte.h"

using namespace werkzeug;

namespace {

// Wählt ein Maßsystem für die Dauer eines Tests; danach gilt wieder mm, p.
class MasssystemWahl {
public:
    explicit MasssystemWahl(Masssystem system) { Anzeigewahl::instanz().setzeMasssystem(system); }
    ~MasssystemWahl() { Anzeigewahl::instanz().setzeMasssystem(Masssystem::MmP); }
    MasssystemWahl(const MasssystemWahl&) = delete;
    MasssystemWahl& operator=(const MasssystemWahl&) = delete;
};

QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

class EingabeEinheiten : public FensterTest {
public:
    void wechsle(Masssystem system) { Anzeigewahl::instanz().setzeMasssystem(system); }

    // Die Felder der Eingabe, in denen ein Benutzer tippen kann: Kopf und
    // die drei Rahmen, ohne die Ergebnisse.
    std::vector<TextBox*> eingabefelder()
    {
        std::vector<TextBox*> alle{feld("Text_Modell"), feld("Text_Gew")};
        for (const char* r : {"fra_TF", "fra_HLW", "fra_Rumpf"})
            for (TextBox* t : rahmen(r)->findChildren<TextBox*>())
                alle.push_back(t);
        return alle;
    }

    // Jedes gezeigte Feld betreten und wieder verlassen, ohne zu tippen, wie
    // ein Benutzer, der mit der Maus durch die Felder geht.
    void jedesFeldUebernehmen()
    {
        for (TextBox* t : eingabefelder())
            if (t->isVisible())
                betrete(t);
        verlasse();
    }

    // Was die Felder dem Programm geben, je Name.
    std::map<QString, QString> modelltexte()
    {
        std::map<QString, QString> m;
        for (TextBox* t : eingabefelder())
            m[t->objectName()] = t->modelltext();
        return m;
    }
};

// --- Zoll und Unzen ohne Drift ------------------------------------------------------

// Laden, auf Zoll und Unzen stellen, jedes Feld übernehmen, zurückstellen,
// speichern: dieselbe Datei wie ohne den Umweg, und auch in Zoll gespeichert.
TEST_F(EingabeEinheiten, JedesBeispielKommtDurchZollUndUnzenByteGleichZurueck)
{
    for (const Beispiel& beispiel : AlleBeispiele()) {
        SCOPED_TRACE(beispiel.datei);
        const QString kopie = ordner.filePath(QString::fromLatin1(beispiel.datei));
        const QByteArray original = Inhalt(Beispieldatei(beispiel.datei));
        ASSERT_TRUE(Schreibe(kopie, original));

        ASSERT_TRUE(laden(kopie));
        jedesFeldUebernehmen();
        const QString direkt = ordner.filePath("direkt.GEO");
        ASSERT_TRUE(speichern(direkt));
        EXPECT_EQ(Inhalt(direkt), original) << "schon in mm ändert das Übernehmen nichts";

        ASSERT_TRUE(laden(kopie));
        const auto vorher = modelltexte();
        const Eingaben eingaben = Eingaben::Von(m());
        {
            MasssystemWahl zoll(Masssystem::InOz);
            EXPECT_NE(feld("Text_B")->text(), vorher.at("Text_B")) << "das Feld zeigt Zoll";
            jedesFeldUebernehmen();
            EXPECT_EQ(modelltexte(), vorher);
            EXPECT_EQ(Eingaben::Von(m()), eingaben);
            const QString inZoll = ordner.filePath("zoll.GEO");
            ASSERT_TRUE(speichern(inZoll));
            EXPECT_EQ(Inhalt(inZoll), original);
        }
        jedesFeldUebernehmen();
        const QString zurueck = ordner.filePath("zurueck.GEO");
        ASSERT_TRUE(speichern(zurueck));
        EXPECT_EQ(Inhalt(zurueck), original);
    }
}

// Ein in Zoll oder Unzen getippter Wert kommt umgerechnet ins Modell; das
// Feld behält das Getippte, und in mm zeigt es den genauen Wert.
struct Getippt {
    const char* feld;
    const char* text;
    std::function<double(const Modell&)> wert;
    double erwartet;     // in mm oder p
    const char* inMm;    // was das Feld nach dem Wechsel auf mm, p zeigt
};

void PrintTo(const Getippt& g, std::ostream* os)
{
    *os << g.feld << " = " << g.text;
}

class ZollGetippt : public EingabeEinheiten, public testing::WithParamInterface<Getippt> {};

TEST_P(ZollGetippt, KommtInMmInsModell)
{
    const Getippt& g = GetParam();
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    MasssystemWahl zoll(Masssystem::InOz);
    tippeUndVerlasse(g.feld, g.text);
    EXPECT_DOUBLE_EQ(g.wert(m()), g.erwartet);
    EXPECT_EQ(feld(g.feld)->text(), g.text);
    EXPECT_TRUE(gezeichnetIn(1));
    wechsle(Masssystem::MmP);
    EXPECT_EQ(feld(g.feld)->text(), g.inMm);
    EXPECT_DOUBLE_EQ(g.wert(m()), g.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Felder, ZollGetippt,
    testing::Values(
        Getippt{"Text_B", "2", [](const Modell& m) { return m.TF.B; }, 50.8f, "50.8"},
        Getippt{"Text_t(0)", "7.5", [](const Modell& m) { return m.TF.tI; }, 190.5f, "190.5"},
        Getippt{"Text_x(1)", "-0.25", [](const Modell& m) { return m.TF.xK1; }, -6.35f, "-6.35"},
        Getippt{"Text_s(2)", "12.34", [](const Modell& m) { return m.TF.sK2; }, 313.436f, "313.436"},
        Getippt{"Text_tH(2)", "3.5", [](const Modell& m) { return m.HLW.tA; }, 88.9f, "88.9"},
        Getippt{"Text_lR", "40", [](const Modell& m) { return m.lR; }, 1016.0, "1016"},
        // Das Programm hält, was getippt war, auf fünfzehn Ziffern, ohne das
        // Rauschen der Binärzahl: 10 oz sind genau 283,49523125 p.
        Getippt{"Text_RH", "27.56", [](const Modell& m) { return m.RH; }, 700.024, "700.024"},
        Getippt{"Text_Gew", "10", [](const Modell& m) { return m.Gew; }, 283.49523125, "283.49523125"}),
    [](const testing::TestParamInfo<Getippt>& info) {
        QString n = QString::fromLatin1(info.param.feld);
        n.remove('(').remove(')');
        return n.toStdString();
    });

// Die Spannweite in Zoll zieht Spitze und Knicke in Zoll nach; die Zeichnung
// liest dieselben Lagen in mm.
TEST_F(EingabeEinheiten, SpannweiteInZollZiehtDieSpitzeNachUndZeichnetInMm)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    MasssystemWahl zoll(Masssystem::InOz);
    EXPECT_EQ(feld("Text_B")->text(), "59.06");
    EXPECT_EQ(feld("Text_s(1)")->text(), "11.81");
    EXPECT_EQ(feld("Text_Gew")->text(), "75.8");
    EXPECT_EQ(feld("Text_Stabopt")->text(), "8.0") << "Prozent bleiben Prozent";
    tippeUndVerlasse("Text_B", "20");
    EXPECT_FLOAT_EQ(m().TF.B, 508.0f);
    for (int i : {1, 2, 3})
        EXPECT_EQ(feld("Text_s", i)->text(), "10.00") << i;
    const GrundrissTexte texte = f().grundrissTexte();
    EXPECT_EQ(texte.s[3], "254.0");
    EXPECT_EQ(texte.s[1], "254.0");
    EXPECT_FLOAT_EQ(m().TF.sK1, 254.0f);
    EXPECT_TRUE(gezeichnetIn(1));
}

// Steht ein eben getippter Wert noch im Feld, wenn das Maßsystem wechselt,
// bleibt er getippt: das Feld zeigt ihn in der neuen Einheit, und beim
// Verlassen kommt der getippte Wert ins Modell, nicht seine Rundung.
TEST_F(EingabeEinheiten, GetipptUndNochNichtUebernommenUeberstehtDenWechsel)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    betrete("Text_t(0)");
    tippe(feld("Text_t(0)"), "1234");
    wechsle(Masssystem::InOz);
    EXPECT_EQ(feld("Text_t(0)")->text(), "48.58");
    EXPECT_TRUE(feld("Text_t(0)")->isModified());
    EXPECT_TRUE(befehl("MRueckgaengig")->isEnabled());
    verlasse();
    EXPECT_EQ(m().TF.tI, 1234.0f);

    betrete("Text_Gew");
    tippe(feld("Text_Gew"), "3");
    wechsle(Masssystem::MmP);
    EXPECT_EQ(feld("Text_Gew")->text(), "85.048569375");
    EXPECT_EQ(feld("Text_t(0)")->text(), "1234");
    // Ein Menübefehl übernimmt, was noch getippt im Feld steht.
    const QString ziel = ordner.filePath("neu.GEO");
    ASSERT_TRUE(speichern(ziel));
    EXPECT_DOUBLE_EQ(m().Gew, 85.048569375);
}

// mm, g zeigt dieselben Zahlen wie mm, p: jedes Feld behält seinen Text,
// auch den eben getippten; nur die Einheit des Gewichts heißt g.
TEST_F(EingabeEinheiten, GrammBehaeltJedenText)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    tippeUndVerlasse("Text_B", "1500.25");
    betrete("Text_Gew");
    tippe(feld("Text_Gew"), "1234.5678");
    const QStringList vorher = Fensterzustand(f());
    MasssystemWahl gramm(Masssystem::MmG);
    EXPECT_EQ(Fensterzustand(f()), vorher);
    EXPECT_TRUE(feld("Text_Gew")->isModified());
    EXPECT_EQ(bez("Bez_Gewicht")->text(), " Gewicht (g)");
    verlasse();
    EXPECT_DOUBLE_EQ(m().Gew, 1234.5678);
}

// --- Rückgängig über einen Wechsel ---------------------------------------------------

// Ein Schritt hält die Texte in mm: in Zoll zurückgenommen zeigt er den
// alten Wert in Zoll, nicht "78.74" als mm; in Zoll getippt und in mm
// wiederholt zeigt er den genauen Wert in mm.
TEST_F(EingabeEinheiten, RueckgaengigUndWiederholenUeberEinenWechsel)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    tippeUndVerlasse("Text_B", "2000");
    MasssystemWahl zoll(Masssystem::InOz);
    EXPECT_EQ(feld("Text_B")->text(), "78.74");
    befehl("MRueckgaengig")->trigger();
    EXPECT_EQ(m().TF.B, 1500.0f);
    EXPECT_EQ(feld("Text_B")->text(), "59.06");
    EXPECT_EQ(feld("Text_s(3)")->text(), "29.53");
    EXPECT_TRUE(gezeichnetIn(1));
    befehl("MWiederholen")->trigger();
    EXPECT_EQ(m().TF.B, 2000.0f);
    EXPECT_EQ(feld("Text_B")->text(), "78.74");

    tippeUndVerlasse("Text_t(1)", "8");
    EXPECT_FLOAT_EQ(m().TF.tK1, 203.2f);
    wechsle(Masssystem::MmP);
    befehl("MRueckgaengig")->trigger();
    EXPECT_EQ(feld("Text_t(1)")->text(), "190.0");
    EXPECT_EQ(m().TF.tK1, 190.0f);
    befehl("MWiederholen")->trigger();
    EXPECT_EQ(feld("Text_t(1)")->text(), "203.2");
    EXPECT_FLOAT_EQ(m().TF.tK1, 203.2f);
    befehl("MRueckgaengig")->trigger();
    befehl("MRueckgaengig")->trigger();
    EXPECT_EQ(feld("Text_B")->text(), "1500.0");
}

// Ein Wechsel des Maßsystems ist kein Schritt.
TEST_F(EingabeEinheiten, DerWechselSelbstIstKeinSchritt)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    auto* stapel = f().findChild<QUndoStack*>();
    const auto schritte = stapel->count();
    MasssystemWahl zoll(Masssystem::InOz);
    jedesFeldUebernehmen();
    wechsle(Masssystem::MmG);
    jedesFeldUebernehmen();
    EXPECT_EQ(stapel->count(), schritte);
    EXPECT_FALSE(befehl("MRueckgaengig")->isEnabled());
}

// --- Beschriftungen ---------------------------------------------------------------------

struct Einheitenfall {
    Sprache sprache;
    Masssystem system;
    const char *gewicht, *tf, *hlw, *rumpf;
};

void PrintTo(const Einheitenfall& e, std::ostream* os)
{
    *os << DatenDes(e.system).schluessel << (e.sprache == Sprache::Englisch ? " en" : " de");
}

class Einheitentitel : public EingabeEinheiten, public testing::WithParamInterface<Einheitenfall> {};

TEST_P(Einheitentitel, GewichtUndRahmenNennenDieEinheit)
{
    const Einheitenfall& e = GetParam();
    ASSERT_TRUE(ladeModell(Vielwertmodell()));
    const InSprache sprache(e.sprache);
    MasssystemWahl system(e.system);
    EXPECT_EQ(bez("Bez_Gewicht")->text(), e.gewicht);
    EXPECT_EQ(feld("Text_Gew")->accessibleName(), QString::fromUtf8(e.gewicht).simplified());
    EXPECT_EQ(rahmen("fra_TF")->titel(), e.tf);
    EXPECT_EQ(rahmen("fra_HLW")->titel(), e.hlw);
    EXPECT_EQ(rahmen("fra_Rumpf")->titel(), e.rumpf);
    EXPECT_EQ(bez("Bez_Stab")->text().contains('%'), true) << "das Stabilitätsmaß bleibt in Prozent";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Einheitentitel,
    testing::Values(
        Einheitenfall{Sprache::Deutsch, Masssystem::MmP, " Gewicht (p)", "Tragflügel (Werte in mm)",
                      "Höhenleitwerk (Werte in mm)", "Rumpf (Werte in mm)"},
        Einheitenfall{Sprache::Deutsch, Masssystem::MmG, " Gewicht (g)", "Tragflügel (Werte in mm)",
                      "Höhenleitwerk (Werte in mm)", "Rumpf (Werte in mm)"},
        Einheitenfall{Sprache::Deutsch, Masssystem::InOz, " Gewicht (oz)", "Tragflügel (Werte in Zoll)",
                      "Höhenleitwerk (Werte in Zoll)", "Rumpf (Werte in Zoll)"},
        Einheitenfall{Sprache::Englisch, Masssystem::MmP, " Weight (p)", "Wing (values in mm)",
                      "Stab (values in mm)", "Fuselage (values in mm)"},
        Einheitenfall{Sprache::Englisch, Masssystem::InOz, " Weight (oz)", "Wing (values in inches)",
                      "Stab (values in inches)", "Fuselage (values in inches)"}));

// Alles, was die Eingaberahmen, der Kopf und das Bildfeld zeigen oder
// Bildschirmlesern sagen: Beschriftungen, Titel, Options- und
// Kontrollfelder, Namen der Felder, auch der verborgenen; mit glossar auch
// die Erklärungen, die das Glossar zu den Begriffen der Beschriftungen
// gibt (Kurzhilfen der Beschriftungen, Beschreibungen und Kurzhilfen der
// Zahlenfelder).
QStringList Eingabetexte(HauptForm& f, bool glossar = true)
{
    QStringList texte;
    auto widget = [&](QWidget* w) {
        texte << w->objectName() + " name: " + w->accessibleName();
        if (glossar || !qobject_cast<TextBox*>(w))
            texte << w->objectName() + " beschreibung: " + w->accessibleDescription()
                  << w->objectName() + " kurzhilfe: " + w->toolTip();
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            texte << w->objectName() + " text: " + knopf->text();
        if (auto* label = qobject_cast<QLabel*>(w))
            texte << w->objectName() + " text: " + label->text();
    };
    auto beschriftungen = [&](Malgrund* m, const std::function<bool(const QString&)>& dazu) {
        for (const auto& e : m->elemente())
            if (auto* b = dynamic_cast<Beschriftung*>(e.get()); b && dazu(b->name())) {
                texte << b->name() + ": " + b->text();
                if (glossar)
                    texte << b->name() + " kurzhilfe: " + b->kurzhilfe();
            }
    };
    for (const char* name : {"fra_TF", "fra_HLW", "fra_Rumpf"}) {
        auto* r = f.steuerelement<Rahmen>(QString::fromLatin1(name));
        texte << QString::fromLatin1(name) + ": " + r->titel();
        beschriftungen(r, [](const QString&) { return true; });
        for (QWidget* w : r->findChildren<QWidget*>())
            widget(w);
    }
    auto* grafik = f.steuerelement<QWidget>(QStringLiteral("picGrafik"));
    widget(grafik);
    for (QWidget* w : grafik->findChildren<QWidget*>())
        widget(w);
    for (const char* name : {"Text_Modell", "Text_Gew"})
        widget(f.steuerelement<QWidget>(QString::fromLatin1(name)));
    beschriftungen(f.steuerelement<Malgrund>(QStringLiteral("Fensterflaeche")),
                   [](const QString& name) { return name == "Bez_Gewicht"; });
    return texte;
}

// Deutsche Wörter der Eingabe zu denen der Grundliste: Teile von Wörtern
// (auch in Zusammensetzungen wie "HLW-Tiefe") und kleine Wörter, die nur als
// ganze zählen.
const Deutschliste kDeutschEingabe = {
    {"Tiefe", "tiefe", "Pfeilung", "Koordinate", "Knick", "Innen", "Außen", "Rechteck", "trapez", "Rumpf",
     "Leitwerk", "HLW", "Werte", "Abstand", "Stabilität", "Grundriss", "Kontur", "Ersatz", "Kenngrößen",
     "Gesamtansicht", "Modellname", "Zoll", "Zeichnung"},
    {"und", "der", "die", "das", "nach", "einer", "von", "oben", "mit", "auf"}};

// Was an deutschen Wörtern in den Texten steht, je Text.
QStringList DeutscheWoerter(const QStringList& texte)
{
    QStringList gefunden;
    for (const QString& text : texte)
        if (const std::string d = DeutschesIn(text.section(QStringLiteral(": "), 1), kDeutschEingabe); !d.empty())
            gefunden << text + "  <- " + QString::fromStdString(d);
    return gefunden;
}

// Unter Englisch kein deutsches Wort in den Eingaberahmen, im Kopf und am
// Bildfeld, mit jeder Form und in jedem Maßsystem. Die Erklärungen des
// Glossars prüft dessen eigener Test; hier zählt, dass die Rahmen sie nach
// den englischen Beschriftungen neu holen (die Rundreise unten).
TEST_F(EingabeEinheiten, EnglischOhneDeutschesWort)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(3, 2)));
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    ASSERT_TRUE(DeutscheWoerter(Eingabetexte(f(), false)).size() > 20) << "die Prüfung erkennt das Deutsche";
    const AufEnglisch englisch;
    for (Masssystem system : {Masssystem::MmP, Masssystem::MmG, Masssystem::InOz}) {
        MasssystemWahl wahl(system);
        for (auto [tf, hlw] : {std::pair{3, 2}, {2, 1}, {1, 0}, {0, 2}}) {
            formWaehlen("Trap", tf);
            formWaehlen("HTrap", hlw);
            EXPECT_EQ(DeutscheWoerter(Eingabetexte(f(), false)), QStringList())
                << DatenDes(system).schluessel << " Formen " << tf << "/" << hlw;
        }
    }
    formWaehlen("Trap", 3);
    EXPECT_EQ(bez("Bez_s(3)")->text(), "Tip");
    EXPECT_EQ(bez("Bez_s(1)")->text(), "Kink 1");
    EXPECT_EQ(option("Trap(1)")->text(), "Single taper");
    EXPECT_EQ(feld("Text_t(0)")->accessibleName(), "Wing, Wing chord, Root");
    EXPECT_EQ(feld("Text_sH(1)")->accessibleName(), "Horizontal stabilizer, s coordinate, Kink");
    EXPECT_EQ(feld("Text_NA")->accessibleName(), "Nose to wing LE");
}

// In jeder Sprache und jedem Maßsystem passt jeder Text in sein festes
// Feld: Beschriftungen auf eine Zeile, Options- und Kontrollfelder samt
// Kästchen, die Titel bis vor die Formwahl.
TEST_F(EingabeEinheiten, JederTextPasstInSeinFeld)
{
    ASSERT_TRUE(ladeModell(Vielwertmodell(3, 2)));
    for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        const InSprache wahl(sprache);
        for (Masssystem system : {Masssystem::MmP, Masssystem::InOz}) {
            MasssystemWahl einheit(system);
            SCOPED_TRACE(testing::Message() << KuerzelDer(sprache).toStdString() << " "
                                            << DatenDes(system).schluessel);
            std::vector<Beschriftung*> beschriftungen{bez("Bez_Gewicht")};
            for (const char* name : {"fra_TF", "fra_HLW", "fra_Rumpf"})
                for (const auto& e : rahmen(name)->elemente())
                    if (auto* b = dynamic_cast<Beschriftung*>(e.get()))
                        beschriftungen.push_back(b);
            for (Beschriftung* b : beschriftungen) {
                // Rand und Abstand: 3 Pixel je Seite.
                EXPECT_LE(QFontMetrics(b->schrift()).horizontalAdvance(b->text()), b->width() - 6)
                    << b->name().toStdString() << " \"" << b->text().toStdString() << '"';
            }
            for (const char* stamm : {"Trap", "HTrap"})
                for (int i = 0; i < (stamm[0] == 'T' ? 4 : 3); ++i) {
                    OptionButton* o = option(QStringLiteral("%1(%2)").arg(stamm).arg(i));
                    EXPECT_LE(o->sizeHint().width(), o->width()) << o->text().toStdString();
                }
            for (const char* name : {"chkErsatz", "chkKenngroessen", "ChkGesAns"}) {
                CheckBox* k = kasten(name);
                EXPECT_LE(k->sizeHint().width(), k->width()) << k->text().toStdString();
            }
            for (auto [name, formwahl] : {std::pair{"fra_TF", "Trap(0)"}, {"fra_HLW", "HTrap(0)"}}) {
                Rahmen* r = rahmen(name);
                const int ende = Px(90) + QFontMetrics(r->titelschrift()).horizontalAdvance(r->titel()) + 4;
                EXPECT_LE(ende, option(formwahl)->x()) << r->titel().toStdString();
            }
        }
    }
}

// Hin und zurück: auf Deutsch ist alles wie vorher, auch die Köpfe
// verborgener Spalten und was die Felder zeigen.
TEST_F(EingabeEinheiten, ZurueckAufDeutschIstAllesWieVorher)
{
    for (auto [tf, hlw] : {std::pair{3, 2}, {1, 1}}) {
        ASSERT_TRUE(ladeModell(Vielwertmodell(tf, hlw)));
        formWaehlen("Trap", tf == 3 ? 1 : 2);
        const QStringList texte = Eingabetexte(f());
        const QStringList fenster = Fensterzustand(f());
        SpracheWechseln(Sprache::Englisch);
        EXPECT_NE(Eingabetexte(f()), texte);
        SpracheWechseln(Sprache::Deutsch);
        EXPECT_EQ(Eingabetexte(f()), texte);
        EXPECT_EQ(Fensterzustand(f()), fenster);
    }
}

}  // namespace
