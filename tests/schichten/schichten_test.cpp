// Die Schichten des Programms: jede Einbindung zeigt zum Kern hin. Liest nur
// die Quelltexte; braucht weder Qt noch den Kern, nur den Kopfordner von Qt
// Core, um dessen Köpfe von denen der Oberfläche zu unterscheiden.
//
// Die Bibliotheken erzwingen dasselbe beim Bauen, doch nicht lückenlos: der
// Ordner src liegt im Suchpfad jeder Schicht, und wer Qt Core sieht, findet
// auch <QtGui/QFont>. Was nur Kopf ist, bindet dann ohne Fehler.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Was eine Schicht von Qt einbinden darf.
enum class QtTeil { Keins, NurCore, Alles };

struct Schicht {
    const char* name;
    std::set<std::string> darf;  // eigene und tiefere Schichten
    QtTeil qt;
};

// Wie die Bibliotheken in CMake binden. Grafik und Oberflächen dürfen den
// ganzen Kern; Fenster und Kommandozeile stehen nebeneinander.
const std::vector<Schicht>& Schichten()
{
    static const std::vector<Schicht> s = {
        {"model", {"model"}, QtTeil::Keins},
        {"calc", {"model", "calc"}, QtTeil::Keins},
        {"system", {"model", "system"}, QtTeil::NurCore},
        {"geofile", {"model", "calc", "system", "geofile"}, QtTeil::NurCore},
        {"graphics", {"model", "calc", "system", "geofile", "graphics"}, QtTeil::Alles},
        {"window", {"model", "calc", "system", "geofile", "graphics", "window"}, QtTeil::Alles},
        {"cli", {"model", "calc", "system", "geofile", "graphics", "cli"}, QtTeil::Alles},
    };
    return s;
}

const Schicht* SchichtNamens(const std::string& name)
{
    for (const Schicht& s : Schichten())
        if (name == s.name)
            return &s;
    return nullptr;
}

struct Verstoss {
    std::string datei;  // relativ zum Quellbaum, etwa src/calc/x.cpp
    int zeile;
    std::string kopf;  // wie geschrieben, mit <> oder ""
    std::string grund;
};

std::string Liste(const std::set<std::string>& namen)
{
    std::string t;
    for (const Schicht& s : Schichten())
        if (namen.count(s.name))
            t += (t.empty() ? "" : ", ") + std::string(s.name);
    return t;
}

// Die Schicht, zu der ein Kopf des Programms gehört, oder keine. "x.h" und
// "../system/y.h" gelten vom Ordner der Datei aus, "calc/z.h" vom Ordner src.
std::optional<std::string> SchichtDesKopfes(const fs::path& ordner, const std::string& kopf, bool inAnfuehrung)
{
    const fs::path weg(kopf);
    const std::string erstes = weg.begin() == weg.end() ? "" : weg.begin()->string();
    if (SchichtNamens(erstes))
        return erstes;
    if (!inAnfuehrung)
        return std::nullopt;
    // ordner ist relativ zu src, etwa "calc" oder "window/werkzeug".
    const fs::path ziel = (ordner / weg).lexically_normal();
    const std::string oben = ziel.begin() == ziel.end() ? "" : ziel.begin()->string();
    if (oben == "..")
        return std::string("..");  // aus src hinaus
    if (SchichtNamens(oben) && ziel != fs::path(oben))
        return oben;
    return std::nullopt;
}

bool NurZeichen(std::string_view t, bool (*erlaubt)(char))
{
    return std::all_of(t.begin(), t.end(), erlaubt);
}

bool Buchstabe(char z)
{
    return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z');
}

bool Namenszeichen(char z)
{
    return Buchstabe(z) || (z >= '0' && z <= '9') || z == '_';
}

bool KleinesNamenszeichen(char z)
{
    return (z >= 'a' && z <= 'z') || (z >= '0' && z <= '9') || z == '_';
}

// <QString>, <QtCore/qstring.h>, <qdrawutil.h>: ein Kopf von Qt. Von Hand
// statt mit std::regex, das GCC 12 unter den Sanitizern falsch warnen lässt.
bool IstQtKopf(std::string_view kopf)
{
    if (const auto schraeg = kopf.find('/'); schraeg != std::string_view::npos) {
        const std::string_view modul = kopf.substr(0, schraeg);
        if (modul.size() < 3 || !modul.starts_with("Qt") || !NurZeichen(modul.substr(2), Namenszeichen))
            return false;
        kopf = kopf.substr(schraeg + 1);
    }
    if (kopf.starts_with('Q'))
        return NurZeichen(kopf, Namenszeichen);
    return kopf.starts_with('q') && kopf.ends_with(".h")
           && NurZeichen(kopf.substr(0, kopf.size() - 2), KleinesNamenszeichen);
}

// Eine Zeile "#include <kopf>", "#  include \"kopf\"" oder "#include_next",
// Leerraum erlaubt; sonst leer. Das erste Zeichen sagt, ob in Anführung.
std::optional<std::pair<char, std::string>> Einbindung(std::string_view zeile)
{
    auto leer = [&] {
        while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t'))
            zeile.remove_prefix(1);
    };
    leer();
    if (!zeile.starts_with('#'))
        return std::nullopt;
    zeile.remove_prefix(1);
    leer();
    if (!zeile.starts_with("include"))
        return std::nullopt;
    zeile.remove_prefix(7);
    if (zeile.starts_with("_next"))
        zeile.remove_prefix(5);
    leer();
    if (zeile.empty() || (zeile.front() != '<' && zeile.front() != '"'))
        return std::nullopt;
    const char auf = zeile.front();
    const auto ende = zeile.find(auf == '<' ? '>' : '"', 1);
    if (ende == std::string_view::npos || ende == 1)
        return std::nullopt;
    return std::pair{auf, std::string(zeile.substr(1, ende - 1))};
}

bool IstQtCoreKopf(const std::string& kopf, const fs::path& qtCore)
{
    std::string name = kopf;
    if (const auto schraeg = kopf.find('/'); schraeg != std::string::npos) {
        if (kopf.substr(0, schraeg) != "QtCore")
            return false;
        name = kopf.substr(schraeg + 1);
    }
    std::error_code fehler;
    return fs::is_regular_file(qtCore / name, fehler);
}

// Prüft den Text einer Datei; datei ist relativ zum Quellbaum (src/...).
std::vector<Verstoss> Pruefe(const std::string& datei, std::string_view text, const fs::path& qtCore)
{
    std::vector<Verstoss> v;
    const fs::path relativ = fs::path(datei).lexically_relative("src");
    const Schicht* schicht = SchichtNamens(relativ.begin() == relativ.end() ? "" : relativ.begin()->string());
    if (!schicht)
        return v;
    std::istringstream zeilen{std::string(text)};
    std::string zeile;
    for (int nr = 1; std::getline(zeilen, zeile); ++nr) {
        const auto e = Einbindung(zeile);
        if (!e)
            continue;
        const bool anfuehrung = e->first == '"';
        const std::string& kopf = e->second;
        const std::string wie = anfuehrung ? "\"" + kopf + "\"" : "<" + kopf + ">";
        if (const auto ziel = SchichtDesKopfes(relativ.parent_path(), kopf, anfuehrung)) {
            if (*ziel == "..")
                v.push_back({datei, nr, wie, "liegt außerhalb von src"});
            else if (!schicht->darf.count(*ziel))
                v.push_back({datei, nr, wie,
                             std::string(schicht->name) + " darf nur " + Liste(schicht->darf) + " einbinden, nicht "
                                 + *ziel});
            continue;
        }
        if (!IstQtKopf(kopf))
            continue;
        if (schicht->qt == QtTeil::Keins)
            v.push_back({datei, nr, wie, std::string(schicht->name) + " ist reines C++, ohne Qt"});
        else if (schicht->qt == QtTeil::NurCore && !IstQtCoreKopf(kopf, qtCore))
            v.push_back({datei, nr, wie,
                         std::string(schicht->name) + " darf von Qt nur Core einbinden, keinen Kopf von Gui oder Widgets"});
    }
    return v;
}

std::string Bericht(const std::vector<Verstoss>& v)
{
    std::string t;
    for (const Verstoss& x : v)
        t += x.datei + ":" + std::to_string(x.zeile) + ": #include " + x.kopf + ": " + x.grund + "\n";
    return t;
}

const fs::path kQtCore(QTCORE_KOPFORDNER);

TEST(Schichten, JedeEinbindungZeigtZumKern)
{
    ASSERT_TRUE(fs::is_regular_file(kQtCore / "QString")) << kQtCore;
    const fs::path quellen = fs::path(QUELLVERZEICHNIS) / "src";
    std::vector<Verstoss> verstoesse;
    std::map<std::string, int> dateien;
    for (const auto& eintrag : fs::recursive_directory_iterator(quellen)) {
        const std::string endung = eintrag.path().extension().string();
        if (!eintrag.is_regular_file() || (endung != ".h" && endung != ".cpp"))
            continue;
        const std::string datei = ("src" / eintrag.path().lexically_relative(quellen)).generic_string();
        std::ifstream ein(eintrag.path(), std::ios::binary);
        std::ostringstream text;
        text << ein.rdbuf();
        ++dateien[fs::path(datei).lexically_relative("src").begin()->string()];
        const auto v = Pruefe(datei, text.str(), kQtCore);
        verstoesse.insert(verstoesse.end(), v.begin(), v.end());
    }
    // Ein leerer Ordner hieße: der Test sucht am falschen Ort.
    for (const Schicht& s : Schichten())
        EXPECT_GT(dateien[s.name], 0) << "keine Quelltexte in src/" << s.name;
    std::sort(verstoesse.begin(), verstoesse.end(),
              [](const Verstoss& a, const Verstoss& b) { return std::tie(a.datei, a.zeile) < std::tie(b.datei, b.zeile); });
    EXPECT_TRUE(verstoesse.empty()) << Bericht(verstoesse);
}

// Gepflanzte Einbindungen: was die Prüfung finden muss und was sie lassen muss.
TEST(Schichten, FindetGepflanzteFehler)
{
    struct Fall { const char* datei; const char* zeile; bool verstoss; } faelle[] = {
        // Das Modell: nur es selbst und die Standardbibliothek.
        {"src/model/probe.h", "#include <string>", false},
        {"src/model/probe.h", "#include \"model/modell.h\"", false},
        {"src/model/probe.cpp", "#include \"zahlen.h\"", false},
        {"src/model/probe.h", "#include \"calc/berechnung.h\"", true},
        {"src/model/probe.h", "#include \"system/pfad.h\"", true},
        {"src/model/probe.h", "#include <QString>", true},
        // Die Rechnung: Modell, Standardbibliothek, Eigen; kein Qt in keiner Form.
        {"src/calc/probe.cpp", "#include \"model/zahlen.h\"", false},
        {"src/calc/probe.cpp", "#include \"stationen.h\"", false},
        {"src/calc/probe.cpp", "#include <Eigen/Core>", false},
        {"src/calc/probe.cpp", "#include \"system/pfad.h\"", true},
        {"src/calc/probe.cpp", "#include \"../system/pfad.h\"", true},
        {"src/calc/probe.cpp", "#include \"geofile/laden.h\"", true},
        {"src/calc/probe.cpp", "#include \"../../tests/calc/waage_extrem.h\"", true},
        {"src/calc/probe.cpp", "#include <QString>", true},
        {"src/calc/probe.cpp", "  #  include <QtCore/qstring.h>", true},
        {"src/calc/probe.cpp", "#include <qglobal.h>", true},
        {"src/calc/probe.cpp", "#include <Qt>", true},
        {"src/calc/probe.cpp", "#include<QString>", true},
        {"src/calc/probe.cpp", "#\tinclude\t<QString>", true},
        {"src/calc/probe.cpp", "#include <Qt3DCore/QEntity>", true},
        {"src/calc/probe.cpp", "#include_next <QString>", true},
        // System: nur es selbst und Qt Core.
        {"src/system/probe.cpp", "#include <QFile>", false},
        {"src/system/probe.cpp", "#include <QtCore/QFile>", false},
        {"src/system/probe.cpp", "#include <QtCore>", false},
        {"src/system/probe.cpp", "#include <QtGui>", true},
        {"src/system/probe.cpp", "#include \"model/uebersetzung.h\"", false},
        {"src/system/probe.cpp", "#include \"calc/berechnung.h\"", true},
        {"src/system/probe.cpp", "#include \"geofile/geodatei.h\"", true},
        {"src/system/probe.cpp", "#include \"graphics/leinwand.h\"", true},
        {"src/system/probe.cpp", "#include \"window/werkzeug.h\"", true},
        {"src/system/probe.cpp", "#include \"cli/ausgabe.h\"", true},
        {"src/system/probe.cpp", "#include <QFont>", true},
        {"src/system/probe.cpp", "#include <QtGui/QFont>", true},
        {"src/system/probe.cpp", "#include <QtWidgets/QWidget>", true},
        // Das GEO-Format: Modell, Rechnung, System, Qt Core.
        {"src/geofile/probe.cpp", "#include \"model/modell.h\"", false},
        {"src/geofile/probe.cpp", "#include \"calc/modellschritte.h\"", false},
        {"src/geofile/probe.cpp", "#include \"system/pfad.h\"", false},
        {"src/geofile/probe.cpp", "#include <QString>", false},
        {"src/geofile/probe.cpp", "#include \"graphics/leinwand.h\"", true},
        {"src/geofile/probe.cpp", "#include \"window/werkzeug.h\"", true},
        {"src/geofile/probe.cpp", "#include \"cli/ausgabe.h\"", true},
        {"src/geofile/probe.cpp", "#include <QColor>", true},
        {"src/geofile/probe.cpp", "#include <QWidget>", true},
        {"src/geofile/probe.cpp", "#include <qdrawutil.h>", true},
        // Darüber: Grafik, Fenster und Kommandozeile kennen einander nicht nach oben.
        {"src/graphics/probe.cpp", "#include <QWidget>", false},
        {"src/graphics/probe.cpp", "#include \"window/werkzeug.h\"", true},
        {"src/graphics/probe.cpp", "#include \"cli/ausgabe.h\"", true},
        {"src/window/werkzeug/probe.cpp", "#include \"../zugang.h\"", false},
        {"src/window/probe.cpp", "#include \"cli/ausgabe.h\"", true},
        {"src/cli/probe.cpp", "#include \"window/hauptform.h\"", true},
        // Kein Verstoß: Kommentare und Texte, die nur so aussehen.
        {"src/calc/probe.cpp", "// #include <QString>", false},
        {"src/calc/probe.cpp", "const char* t = \"#include <QString>\";", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.datei) + ": " + f.zeile);
        // Die Zeile steht als dritte in der Datei; der Bericht muss sie nennen.
        const std::string text = std::string("// Probe\n\n") + f.zeile + "\nint x;\n";
        const auto v = Pruefe(f.datei, text, kQtCore);
        if (!f.verstoss) {
            EXPECT_TRUE(v.empty()) << Bericht(v);
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << Bericht(v);
        EXPECT_EQ(v[0].datei, f.datei);
        EXPECT_EQ(v[0].zeile, 3);
    }
}

}  // namespace
