#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstdlib>
#include <map>
#include <string>

#include "englisch.h"
#include "model/uebersetzung.h"
#include "system/sprache.h"

namespace {

TEST(Uebersetzung, FuelleSetztPlatzhalterInEinemDurchgang)
{
    struct Fall {
        const char* vorlage;
        std::initializer_list<std::string_view> werte;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"Bei Auflage %1 fehlt die Masse in p.", {"2"}, "Bei Auflage 2 fehlt die Masse in p."},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"%1", {"%2"}, "%2"},                       // ein Platzhalter im Wert bleibt stehen
        {"10 % der Tiefe", {"x"}, "10 % der Tiefe"},  // ein Prozentzeichen bleibt
        {"%3 fehlt", {"a"}, "%3 fehlt"},            // ohne Wert bleibt der Platzhalter sichtbar
        {"am Ende %", {"a"}, "am Ende %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Fuelle(f.vorlage, f.werte), f.erwartet) << f.vorlage;
}

TEST(Sprache, WertDerUmgebungNachDerUeblichenRegel)
{
    struct Fall {
        const char* wert;
        Sprache sprache;
    };
    const Fall faelle[] = {
        {"de_DE.UTF-8", Sprache::Deutsch}, {"de", Sprache::Deutsch},         {"de_AT@euro", Sprache::Deutsch},
        {"C", Sprache::Deutsch},           {"C.UTF-8", Sprache::Deutsch},    {"POSIX", Sprache::Deutsch},
        {"", Sprache::Deutsch},            {"en_US.UTF-8", Sprache::Englisch}, {"en", Sprache::Englisch},
        {"fr_FR", Sprache::Englisch},      {"en:de", Sprache::Englisch},     {"de:en", Sprache::Deutsch},
        {"nl_NL.UTF-8", Sprache::Englisch}, {"fr:de", Sprache::Deutsch},     {"fr:en_GB", Sprache::Englisch},
        {"fr:nl", Sprache::Englisch},      {"::", Sprache::Deutsch},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(SpracheDesWerts(QString::fromUtf8(f.wert)), f.sprache) << f.wert;
}

// Setzt Variablen für die Dauer eines Falls und stellt danach die alten her.
class Umgebung {
public:
    explicit Umgebung(std::map<std::string, const char*> werte)
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* alt = std::getenv(name);
            alt_[name] = alt ? std::optional<std::string>(alt) : std::nullopt;
            const auto neu = werte.find(name);
            if (neu != werte.end() && neu->second)
                setenv(name, neu->second, 1);
            else
                unsetenv(name);
        }
    }
    ~Umgebung()
    {
        for (const auto& [name, wert] : alt_)
            if (wert)
                setenv(name.c_str(), wert->c_str(), 1);
            else
                unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> alt_;
};

TEST(Sprache, VorrangDerVariablen)
{
    struct Fall {
        std::map<std::string, const char*> werte;
        Sprache sprache;
    };
    const Fall faelle[] = {
        {{}, Sprache::Deutsch},
        {{{"LANG", "en_US.UTF-8"}}, Sprache::Englisch},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, Sprache::Deutsch},
        {{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, Sprache::Englisch},
        {{{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "en"}}, Sprache::Englisch},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANGUAGE", ""}}, Sprache::Englisch},  // leer zählt nicht
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de"}}, Sprache::Deutsch},
        {{{"LANGUAGE", "fr:de"}}, Sprache::Deutsch},
        // In der schlichten C-Umgebung gilt LANGUAGE nicht, wie bei gettext.
        {{{"LC_ALL", "C"}, {"LANGUAGE", "en"}}, Sprache::Deutsch},
        {{{"LANG", "POSIX"}, {"LANGUAGE", "en"}}, Sprache::Deutsch},
        {{{"LANGUAGE", "en"}}, Sprache::Englisch},
    };
    for (const Fall& f : faelle) {
        Umgebung umgebung(f.werte);
        EXPECT_EQ(SpracheDerUmgebung(), f.sprache) << ::testing::PrintToString(f.werte);
    }
}

TEST(Sprache, KuerzelHinUndZurueck)
{
    EXPECT_EQ(SpracheAusKuerzel("de"), Sprache::Deutsch);
    EXPECT_EQ(SpracheAusKuerzel("en"), Sprache::Englisch);
    for (const char* falsch : {"", "DE", "english", "fr", "de_DE"})
        EXPECT_EQ(SpracheAusKuerzel(falsch), std::nullopt) << falsch;
    for (Sprache s : {Sprache::Deutsch, Sprache::Englisch})
        EXPECT_EQ(SpracheAusKuerzel(KuerzelDer(s)), s);
}

TEST(Sprache, DeutschBleibtDieVorlageEnglischKommtAusDerRessource)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/i18n/schwerpunkt_en.qm")));
    const char* unbekannt = "Kein Text, den eine Übersetzung kennt";
    SpracheEinrichten(Sprache::Englisch);
    EXPECT_EQ(AktuelleSprache(), Sprache::Englisch);
    EXPECT_EQ(Uebersetzt("Nirgends", unbekannt), unbekannt);
    EXPECT_EQ(SprachText("Nirgends", unbekannt), QString::fromUtf8(unbekannt));
    EXPECT_EQ(Uebersetzt("Masssystem", "Zoll, Unzen"), "in, oz");
    EXPECT_EQ(SprachText("Masssystem", "Zoll, Unzen"), QStringLiteral("in, oz"));
    SpracheEinrichten(Sprache::Deutsch);
    EXPECT_EQ(Uebersetzt("Masssystem", "Zoll, Unzen"), "Zoll, Unzen");
    EXPECT_EQ(AktuelleSprache(), Sprache::Deutsch);
    EXPECT_EQ(Uebersetzt("Nirgends", unbekannt), unbekannt);
}

// Was eine Übersetzung mit ihrer Vorlage gemein haben muss, damit die
// Ausgabe stimmt: dieselben Platzhalter, dieselben Zeilenumbrüche am Ende.
// Die Prüfung, auf die sich jeder englische Test verlässt: sie findet das
// Deutsche, auch klein und in Zusammensetzungen, und lässt englische Wörter,
// was wörtlich dastehen darf und die Namen der Programme stehen.
TEST(Sprache, PruefungAufDeutschFindetWasSieSoll)
{
    const Deutschliste bereich = {{"Kenngr", " der "}, {"ist"}};
    const struct Fall {
        const char* text;
        QStringList woertlich;
        const char* gefunden;
    } faelle[] = {
        {"CG position (static margin 10.0 %):      76 mm", {}, ""},
        {"HLW-Spannweite, flügel", {}, "Spannweite, Flügel, ü"},
        {"GEWICHT, schwerpunktlage", {}, "Schwerpunkt, Gewicht"},
        {"Kenngrößen", {}, "Kenngr, ö, ß"},
        {"this list is long", {}, ""},
        {"Das IST so", {}, "ist"},
        {"under the folder", {}, ""},
        {"Abstand der Nase", {}, " der "},
        {"Model MÜ 28 at “Spannweite ,”", {"MÜ 28", "“Spannweite ,”"}, ""},
        {"man schwerpunkt, man schwerpunkt-cli", {}, ""},
        {"„quoted“ wing %1 of %2", {}, "„, %1, %2"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DeutschesIn(f.text, bereich, f.woertlich), f.gefunden) << f.text;
    EXPECT_EQ(DeutschesIn(std::string("Höhe")), "ö");
    EXPECT_EQ(DeutschesIn(QStringLiteral("Stabilität"), kDeutschRechnung), "Stabilität, ä");
}

TEST(Sprache, JedeUebersetzungTraegtDiePlatzhalterIhrerVorlage)
{
    QFile datei(QStringLiteral(QUELLVERZEICHNIS "/i18n/schwerpunkt_en.ts"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    const QRegularExpression platzhalter(QStringLiteral("%[1-9]"));
    auto platzhalterVon = [&](const QString& text) {
        std::multiset<QString> alle;
        for (const QRegularExpressionMatch& m : platzhalter.globalMatch(text))
            alle.insert(m.captured());
        return alle;
    };
    QString kontext, quelle;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            kontext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            quelle = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString uebersetzung = xml.readElementText();
            EXPECT_EQ(platzhalterVon(uebersetzung), platzhalterVon(quelle)) << kontext.toStdString() << ": "
                                                                           << quelle.toStdString();
            EXPECT_EQ(uebersetzung.endsWith(QLatin1Char('\n')), quelle.endsWith(QLatin1Char('\n')))
                << kontext.toStdString() << ": " << quelle.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

}  // namespace
