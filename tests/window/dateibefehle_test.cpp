// Laden, Speichern, Neueingabe, Drucken und die Datei der Kommandozeile,
// über die Dialog-Schnittstelle; dazu der echte Dateidialog und der
// Vergleich der Ergebnisfelder mit der Kommandozeile.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QMenuBar>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "calc/ergebnistexte.h"
#include "system/pfad.h"
#include "fenster.h"

using namespace werkzeug;

namespace {


QByteArray Inhalt(const QString& pfad)
{
    QFile d(pfad);
    if (!d.open(QIODevice::ReadOnly))
        return {};
    return d.readAll();
}

bool Schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile d(pfad);
    return d.open(QIODevice::WriteOnly) && d.write(inhalt) == inhalt.size();
}

// Die Felder des Modells, die ein Laden ändert.
std::vector<double> Modellwerte(const Modell& m)
{
    std::vector<double> w;
    for (const Flaeche* f : {&m.TF, &m.HLW})
        w.insert(w.end(), {f->B, f->tI, f->tA, f->tK1, f->tK2, f->xA, f->xK1, f->xK2, f->sK1,
                           f->sK2, static_cast<double>(f->Typ)});
    w.insert(w.end(), {m.lR, m.Dmax, m.NA, m.RH, m.Gew, static_cast<double>(m.GeoVorhanden),
                       static_cast<double>(m.DateiTypTF), static_cast<double>(m.Ansicht)});
    return w;
}

using Dateibefehle = FensterTest;

// Druckt in eine PDF-Datei und merkt sich das Dokument, nach dem gefragt wurde.
class MerkenderDruck : public PdfDruckDialog {
public:
    using PdfDruckDialog::PdfDruckDialog;
    QPrinter* waehle(QWidget* eltern, const QString& d, const QString& o) override
    {
        dokument = d;
        ordner = o;
        return PdfDruckDialog::waehle(eltern, d, o);
    }
    QString dokument, ordner;
};

// --- Laden ----------------------------------------------------------------------------

TEST_F(Dateibefehle, LadenZeigtDieEingabeMitZeichnung)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    ASSERT_EQ(dialoge.auswahlen.size(), 1u);
    const DateiAuswahl& a = dialoge.auswahlen[0];
    EXPECT_FALSE(a.speichern);
    EXPECT_EQ(a.titel, "Geometrie laden");
    EXPECT_EQ(a.filterText, "Geometriedateien *.GEO");
    EXPECT_EQ(a.muster, "*.GEO");
    EXPECT_TRUE(a.vorschlag.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(a.ordner + "/MUE28.GEO")) << a.ordner.toStdString();

    // Die Einführung verschwindet, ihre Schaltfläche bleibt bis "OK".
    EXPECT_FALSE(sichtbar("lblAbout"));
    EXPECT_TRUE(sichtbar("cmdAbout"));
    for (const char* n : {"Text_Modell", "SHP_Modell", "Bez_Gewicht", "Text_Gew", "fra_TF", "fra_HLW",
                          "fra_Rumpf", "Bez_Ergebnis", "ChkGrafik", "picGrafik", "Bef_Berechnung"})
        EXPECT_TRUE(sichtbar(n)) << n;
    EXPECT_FALSE(sichtbar("fra_Ergebnis"));
    EXPECT_EQ(kasten("ChkGrafik")->wert(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    EXPECT_EQ(m().GeoVorhanden, 1);
    EXPECT_EQ(m().Ansicht, 1);
    EXPECT_TRUE(option("Trap(2)")->isChecked());
    EXPECT_TRUE(option("HTrap(2)")->isChecked());
    EXPECT_EQ(feld("Text_Modell")->text(), "Segler 4");
    EXPECT_EQ(feld("Text_Gew")->text(), "2150.00");
    EXPECT_EQ(feld("Text_s(0)")->text(), "0");
    EXPECT_EQ(feld("Text_s(1)")->text(), "700.0");
    EXPECT_EQ(feld("Text_x(2)")->text(), "62.5");
    EXPECT_EQ(feld("Text_x(3)")->text(), "62.5");
    EXPECT_EQ(feld("Text_sH(1)")->text(), "180.0");
    EXPECT_EQ(feld("Text_Stabopt")->text(), "8.0");
    EXPECT_EQ(feld("Text_lR")->text(), "1300.0");
    EXPECT_EQ(f().letzterPfad(), Beispieldatei("SEGLER4.GEO"));
}

TEST_F(Dateibefehle, Code1LegtDieKnickeAnDieSpitze)
{
    ASSERT_TRUE(laden(Beispieldatei("MUE28.GEO")));
    EXPECT_TRUE(option("Trap(1)")->isChecked());
    EXPECT_TRUE(option("HTrap(1)")->isChecked());
    const Flaeche& tf = m().TF;
    EXPECT_EQ(tf.sK1, tf.B / 2);
    EXPECT_EQ(tf.sK2, tf.B / 2);
    EXPECT_EQ(tf.tK1, tf.tA);
    EXPECT_EQ(tf.xK2, tf.xA);
    EXPECT_EQ(m().HLW.sK1, m().HLW.B / 2);
    EXPECT_EQ(m().HLW.tK1, m().HLW.tA);

    // Ein Wechsel auf "Dreifachtrapez" zeigt Knickspalten mit den Werten der Spitze.
    option("Trap(3)")->click();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(feld("Text_s", i)->text(), feld("Text_s(3)")->text());
        EXPECT_EQ(feld("Text_x", i)->text(), feld("Text_x(3)")->text());
        EXPECT_EQ(feld("Text_t", i)->text(), feld("Text_t(3)")->text());
    }
}

TEST_F(Dateibefehle, LadenNachEinerRechnungRaeumtDieErgebnisseAb)
{
    ASSERT_TRUE(laden(Beispieldatei("MUE28.GEO")));
    rechnen();
    klickLinks(kasten("ChkGrafik"));
    klickLinks(kasten("ChkGesAns"));
    ASSERT_TRUE(kasten("chkErsatz")->isEnabled());
    ASSERT_FALSE(feld("Text_F(1)")->text().isEmpty());

    ASSERT_TRUE(laden(Beispieldatei("SEGLER5.GEO")));
    EXPECT_FALSE(sichtbar("fra_Ergebnis"));
    EXPECT_TRUE(feld("Text_F(1)")->text().isEmpty());
    EXPECT_FALSE(kasten("chkErsatz")->isEnabled());
    EXPECT_EQ(kasten("chkErsatz")->wert(), 0);
    EXPECT_EQ(kasten("ChkGesAns")->wert(), 0);
    EXPECT_EQ(m().Ansicht, 1);
    EXPECT_EQ(m().TF.F, 0.0f);
    EXPECT_EQ(f().letzterPfad(), Beispieldatei("SEGLER5.GEO"));
    EXPECT_EQ(dialoge.auswahlen.back().vorschlag, Beispieldatei("MUE28.GEO"));
}

TEST_F(Dateibefehle, AbbruchAendertNichts)
{
    // In der Einführung: sie bleibt, nichts wird gezeigt.
    const QStringList vorher = Fensterzustand(f());
    dialoge.antworten.push_back(QString());
    befehl("MDateiLaden")->trigger();
    EXPECT_EQ(Fensterzustand(f()), vorher);
    EXPECT_EQ(m().GeoVorhanden, 0);

    // Nach einem Laden: Modell und Fenster bleiben; auch Speichern schreibt nichts.
    ASSERT_TRUE(laden(Beispieldatei("SEGLER5.GEO")));
    const QStringList geladen = Fensterzustand(f());
    const std::vector<double> modell = Modellwerte(m());
    dialoge.antworten.push_back(QString());
    befehl("MDateiLaden")->trigger();
    dialoge.antworten.push_back(QString());
    befehl("MSaveas")->trigger();
    EXPECT_EQ(Fensterzustand(f()), geladen);
    EXPECT_EQ(Modellwerte(m()), modell);
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_EQ(f().letzterPfad(), Beispieldatei("SEGLER5.GEO")) << "der Vorschlag bleibt";
}

struct Ladefehler {
    const char* name;
    std::function<QString(const QString& ordner)> pfad;
    const char* grund;
};

void PrintTo(const Ladefehler& f, std::ostream* os)
{
    *os << f.name;
}

class NichtLesbar : public Dateibefehle, public testing::WithParamInterface<Ladefehler> {};

TEST_P(NichtLesbar, MeldungMitPfadUndGrundFensterUndModellBleiben)
{
    const Ladefehler& fall = GetParam();
    const QString pfad = fall.pfad(ordner.path());
    for (bool mitGeometrie : {false, true}) {
        SCOPED_TRACE(mitGeometrie ? "nach einem Laden" : "in der Einführung");
        if (mitGeometrie) {
            ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
        }
        const QStringList vorher = Fensterzustand(f());
        const std::vector<double> modell = Modellwerte(m());
        const std::string dateifeld4 = m().Dateifeld[4];
        dialoge.meldungen.clear();
        EXPECT_FALSE(laden(pfad));
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.meldungen[0].titel, "Geometrie laden");
        EXPECT_TRUE(dialoge.meldungen[0].warnung);
        EXPECT_TRUE(dialoge.meldungen[0].text.contains(pfad)) << dialoge.meldungen[0].text.toStdString();
        EXPECT_TRUE(dialoge.meldungen[0].text.contains("kann nicht gelesen werden"));
        EXPECT_TRUE(dialoge.meldungen[0].text.contains(QString::fromUtf8(fall.grund)))
            << dialoge.meldungen[0].text.toStdString();
        EXPECT_EQ(Fensterzustand(f()), vorher);
        EXPECT_EQ(Modellwerte(m()), modell);
        EXPECT_EQ(m().Dateifeld[4], dateifeld4);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NichtLesbar,
    testing::Values(
        Ladefehler{"FehlendeDatei", [](const QString& o) { return o + "/fehlt.GEO"; }, "nicht gefunden"},
        Ladefehler{"Ordner", [](const QString& o) { return o; }, "Ordner"},
        Ladefehler{"UnterEinerDatei",
                   [](const QString& o) {
                       Schreibe(o + "/datei", "x");
                       return o + "/datei/a.GEO";
                   },
                   "kein Ordner"}),
    [](const testing::TestParamInfo<Ladefehler>& info) { return std::string(info.param.name); });

// --- Speichern ------------------------------------------------------------------------

TEST_F(Dateibefehle, LadenUndSpeichernGibtDieBeispieleByteGleichZurueck)
{
    for (const Beispiel& beispiel : AlleBeispiele()) {
        const char* name = beispiel.datei;
        SCOPED_TRACE(name);
        // Eine Kopie laden und mit dem Vorschlag des Dialogs überschreiben.
        const QString kopie = ordner.filePath(QString::fromLatin1(name));
        const QByteArray original = Inhalt(Beispieldatei(name));
        ASSERT_TRUE(Schreibe(kopie, original));
        ASSERT_TRUE(laden(kopie));
        Schreibe(kopie, "anders");
        ASSERT_TRUE(speichern(kopie));
        const DateiAuswahl& a = dialoge.auswahlen.back();
        EXPECT_TRUE(a.speichern);
        EXPECT_EQ(a.titel, "Geometrie speichern");
        // Vorgeschlagen: der Modellname im Ordner der geladenen Datei.
        EXPECT_EQ(QFileInfo(a.vorschlag).absolutePath(), ordner.path());
        EXPECT_EQ(QFileInfo(a.vorschlag).fileName(), feld("Text_Modell")->text() + ".GEO");
        EXPECT_EQ(Inhalt(kopie), original);
    }
}

TEST_F(Dateibefehle, SpeichernUebernimmtDenEbenGetipptenWert)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    betrete(feld("Text_B"));
    feld("Text_B")->selectAll();
    QTest::keyClicks(feld("Text_B"), "1234");
    // Das Menü nimmt den Fokus nicht: das Feld hat ihn noch.
    ASSERT_TRUE(feld("Text_B")->hasFocus());
    const QString ziel = ordner.filePath("neu.GEO");
    ASSERT_TRUE(speichern(ziel));
    EXPECT_EQ(m().TF.B, 1234.0f);
    EXPECT_EQ(feld("Text_s(2)")->text(), "617.0");
    EXPECT_TRUE(Inhalt(ziel).contains("Spannweite , 1234\r\n"));
    // Auch über das Menü mit der Tastatur, während die Menüleiste den Fokus hat.
    betrete(feld("Text_t(1)"));
    feld("Text_t(1)")->selectAll();
    QTest::keyClicks(feld("Text_t(1)"), "199");
    f().menuBar()->setFocus(Qt::MenuBarFocusReason);
    dialoge.antworten.push_back(ziel);
    befehl("MSaveas")->trigger();
    EXPECT_EQ(m().TF.tK1, 199.0f);
    EXPECT_TRUE(Inhalt(ziel).contains("Fl\xFC" "geltiefe Knick, 199 \r\n"));
    verlasse();
    // Nichts getippt: kein zweites Übernehmen, kein Neuzeichnen.
    klickLinks(kasten("ChkGesAns"));
    const QImage gesamt = zeichnung();
    ASSERT_TRUE(speichern(ziel));
    EXPECT_EQ(zeichnung(), gesamt);
}

TEST_F(Dateibefehle, FehlgeschlagenesSpeichernMeldetDenGrund)
{
    ASSERT_TRUE(laden(Beispieldatei("TRAINER.GEO")));
    ASSERT_TRUE(Schreibe(ordner.filePath("datei"), "x"));
    for (const QString& ziel : {ordner.path(), ordner.filePath("datei/a.GEO")}) {
        SCOPED_TRACE(ziel.toStdString());
        dialoge.meldungen.clear();
        EXPECT_FALSE(speichern(ziel));
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_EQ(dialoge.meldungen[0].titel, "Geometrie speichern");
        EXPECT_TRUE(dialoge.meldungen[0].warnung);
        EXPECT_TRUE(dialoge.meldungen[0].text.contains("kann nicht geschrieben werden"))
            << dialoge.meldungen[0].text.toStdString();
        EXPECT_TRUE(dialoge.meldungen[0].text.contains(ziel));
    }
    EXPECT_EQ(Inhalt(ordner.filePath("datei")), "x");
    EXPECT_EQ(f().letzterPfad(), ordner.filePath("datei/a.GEO"));
}

// --- Neueingabe --------------------------------------------------------------------------

TEST_F(Dateibefehle, NeueingabeNachEinemLadenBeginntLeer)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER5.GEO")));
    tippeUndVerlasse("Text_Stabopt", "12");
    info();
    neueingabe();

    EXPECT_FALSE(sichtbar("lblAbout")) << "die Neueingabe nimmt den Text des Infofeldes weg, wie das Laden";
    EXPECT_TRUE(sichtbar("fra_TF"));
    EXPECT_TRUE(sichtbar("Bef_Berechnung"));
    EXPECT_FALSE(sichtbar("fra_Ergebnis"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(feld("Text_Modell")->text(), "");
    EXPECT_TRUE(option("Trap(3)")->isChecked());
    EXPECT_TRUE(option("HTrap(2)")->isChecked());
    for (int i = 1; i < kDateifeldGroesse; ++i)
        EXPECT_EQ(m().Dateifeld[i], i == 8 ? "5" : "") << i;
    for (const Flaeche* fl : {&m().TF, &m().HLW})
        for (float w : {fl->B, fl->tI, fl->tA, fl->tK1, fl->tK2, fl->xA, fl->xK1, fl->xK2, fl->sK1, fl->sK2})
            EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(static_cast<double>(m().Stabopt), 12.0);

    // Die Felder: "0.0", die Wurzeln "0", das Gewicht "0.00", das Maß wie zuvor.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(feld("Text_s", i)->text(), i == 0 ? "0" : "0.0");
        EXPECT_EQ(feld("Text_x", i)->text(), i == 0 ? "0" : "0.0");
        EXPECT_EQ(feld("Text_t", i)->text(), "0.0");
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(feld("Text_sH", i)->text(), i == 0 ? "0" : "0.0");
        EXPECT_EQ(feld("Text_xH", i)->text(), i == 0 ? "0" : "0.0");
        EXPECT_EQ(feld("Text_tH", i)->text(), "0.0");
    }
    EXPECT_EQ(feld("Text_B")->text(), "0.0");
    EXPECT_EQ(feld("Text_BH")->text(), "0.0");
    for (TextBox* t : {feld("Text_lR"), feld("Text_Dmax"), feld("Text_NA"), feld("Text_RH")})
        EXPECT_EQ(t->text(), "0.0");
    EXPECT_EQ(feld("Text_Gew")->text(), "0.00");
    EXPECT_EQ(feld("Text_Stabopt")->text(), "12.0");
}

TEST_F(Dateibefehle, NeueingabeImStartzustandZeigtAchtKommaNull)
{
    neueingabe();
    EXPECT_EQ(feld("Text_Stabopt")->text(), "8.0");
    // Die Einführung geht wie beim Laden, ihr "OK" bleibt, bis es gedrückt wird.
    EXPECT_FALSE(sichtbar("lblAbout"));
    EXPECT_TRUE(sichtbar("cmdAbout"));
    EXPECT_EQ(m().GeoVorhanden, 1);
}

// Gespeichert wird, wie ein Benutzer es erwartet: "Geometrie speichern"
// (Strg+S) schreibt ohne Frage in die eigene Datei, "Speichern unter"
// (Strg+Umschalt+S) fragt immer; vorgeschlagen wird der Modellname mit
// ".GEO" im Ordner der zuletzt geladenen oder gespeicherten Datei, nie im
// Ordner der Beispiele.
TEST_F(Dateibefehle, SpeichernUndSpeichernUnter)
{
    const QString eigene = ordner.filePath("EIGENE.GEO");
    ASSERT_TRUE(QFile::copy(Beispieldatei("SEGLER4.GEO"), eigene));
    const QString titel = QStringLiteral(" – Schwerpunktsermittlung von Flugmodellen");
    auto sichtbarerTitel = [&] { return f().windowHandle()->title(); };

    // Ein Beispiel ist keine eigene Datei: Strg+S fragt, im Dokumentenordner.
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    EXPECT_EQ(sichtbarerTitel(), "SEGLER4.GEO" + titel);
    QTest::keyClick(feld("Text_B"), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialoge.auswahlen.size(), 2u);
    EXPECT_EQ(dialoge.auswahlen.back().titel, "Geometrie speichern");
    EXPECT_EQ(dialoge.auswahlen.back().vorschlag, QDir(Dokumentenordner()).filePath("Segler 4.GEO"));

    // Nach einer Neueingabe ebenso, mit dem neuen Namen.
    neueingabe();
    EXPECT_EQ(sichtbarerTitel(), "Neue Geometrie" + titel);
    tippeUndVerlasse("Text_B", "1000");
    EXPECT_EQ(sichtbarerTitel(), "Neue Geometrie*" + titel);
    betrete("Text_Modell");
    tippe(feld("Text_Modell"), "Mein/Segler");
    befehl("MSave")->trigger();
    EXPECT_EQ(dialoge.auswahlen.back().vorschlag, QDir(Dokumentenordner()).filePath("Mein_Segler.GEO"));
    EXPECT_FALSE(dialoge.auswahlen.back().vorschlag.startsWith(HauptForm::Anfangsordner()));

    // Eine eigene Datei: der Vorschlag liegt daneben, Strg+S schreibt ohne Frage.
    ASSERT_TRUE(laden(eigene));
    EXPECT_EQ(f().aktuelleDatei(), eigene);
    tippeUndVerlasse("Text_t(0)", "250");
    EXPECT_EQ(sichtbarerTitel(), "EIGENE.GEO*" + titel);
    const auto fragen = dialoge.auswahlen.size();
    QTest::keyClick(feld("Text_t(0)"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialoge.auswahlen.size(), fragen) << "ohne Dateidialog";
    EXPECT_TRUE(Inhalt(eigene).contains("Fl\xFC" "geltiefe innen, 250 \r\n"));
    EXPECT_EQ(sichtbarerTitel(), "EIGENE.GEO" + titel);

    // Speichern unter fragt immer; ohne Endung kommt ".GEO" dazu, eine
    // andere Endung bleibt, wie getippt.
    const struct {
        QString getippt, datei;
    } namen[] = {{ordner.filePath("ohne"), ordner.filePath("ohne.GEO")},
                 {ordner.filePath("punkt."), ordner.filePath("punkt.GEO")},
                 {ordner.filePath("klein.geo"), ordner.filePath("klein.geo")},
                 {ordner.filePath("text.txt"), ordner.filePath("text.txt")}};
    for (const auto& n : namen) {
        SCOPED_TRACE(n.getippt.toStdString());
        dialoge.antworten.push_back(n.getippt);
        QTest::keyClick(feld("Text_t(0)"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(dialoge.auswahlen.back().titel, "Geometrie speichern");
        EXPECT_EQ(dialoge.auswahlen.back().endung, "GEO");
        EXPECT_TRUE(QFileInfo::exists(n.datei));
        EXPECT_EQ(f().aktuelleDatei(), n.datei);
    }
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("ohne")));
    EXPECT_EQ(QFileInfo(dialoge.auswahlen.back().vorschlag).absolutePath(), ordner.path());
    EXPECT_EQ(QFileInfo(dialoge.auswahlen.back().vorschlag).fileName(), "Segler 4.GEO");
}

// "Datei → Zuletzt geöffnet": die letzten acht geladenen oder gespeicherten
// Dateien, die neueste zuerst, auch im nächsten Fenster; eine Datei, die
// fehlt, meldet sich und fällt heraus.
TEST_F(Dateibefehle, ZuletztGeoeffnetNenntDieLetztenAchtDateien)
{
    QSettings(QStringLiteral("schwerpunkt"), QStringLiteral("schwerpunkt")).remove(QStringLiteral("Dateien"));
    form = std::make_unique<HauptForm>(&dialoge);
    QMenu* zuletzt = menue("MZuletzt");
    ASSERT_NE(zuletzt, nullptr);
    EXPECT_FALSE(zuletzt->isEnabled());
    EXPECT_EQ(menue("DateiTeil")->actions()[1], zuletzt->menuAction()) << "gleich unter Geometrie laden";

    const QByteArray mue28 = Inhalt(Beispieldatei("MUE28.GEO"));
    auto pfad = [&](int i) { return ordner.filePath(QStringLiteral("M%1.GEO").arg(i)); };
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Schreibe(pfad(i), mue28));
        ASSERT_TRUE(laden(pfad(i)));
    }
    auto texte = [&] {
        QStringList t;
        for (const QAction* a : zuletzt->actions())
            t << a->text();
        return t;
    };
    ASSERT_EQ(zuletzt->actions().size(), 8);
    EXPECT_EQ(texte().front(), "&1 " + pfad(9));
    EXPECT_EQ(texte().back(), "&8 " + pfad(2));

    // Wieder geladen rückt eine Datei nach vorn; gewählt wird sie geladen.
    ASSERT_TRUE(laden(pfad(5)));
    EXPECT_EQ(texte().front(), "&1 " + pfad(5));
    EXPECT_EQ(zuletzt->actions().size(), 8);
    zuletzt->actions()[3]->trigger();
    EXPECT_EQ(f().aktuelleDatei(), pfad(7));
    EXPECT_EQ(texte().front(), "&1 " + pfad(7));

    // Eine Datei, die fehlt: Meldung, und sie fällt heraus.
    ASSERT_TRUE(QFile::remove(pfad(6)));
    const auto meldungen = dialoge.meldungen.size();
    QAction* fehlt = nullptr;
    for (QAction* a : zuletzt->actions())
        if (a->text().endsWith(pfad(6)))
            fehlt = a;
    ASSERT_NE(fehlt, nullptr);
    fehlt->trigger();
    EXPECT_EQ(dialoge.meldungen.size(), meldungen + 1);
    EXPECT_EQ(zuletzt->actions().size(), 7);
    EXPECT_FALSE(texte().join(' ').contains(pfad(6)));

    // Gespeichert zählt wie geladen, und das nächste Fenster kennt die Liste.
    ASSERT_TRUE(speichern(ordner.filePath("NEU.GEO")));
    HauptForm zweites(&dialoge);
    QMenu* dort = zweites.findChild<QMenu*>(QStringLiteral("MZuletzt"));
    ASSERT_NE(dort, nullptr);
    ASSERT_FALSE(dort->actions().isEmpty());
    EXPECT_EQ(dort->actions().front()->text(), "&1 " + ordner.filePath("NEU.GEO"));
}

// --- Drucken ----------------------------------------------------------------------------

TEST_F(Dateibefehle, DruckenUebernimmtDenGetipptenWertUndMeldetFehler)
{
    ASSERT_TRUE(laden(Beispieldatei("THERMIK.GEO")));
    const QString pdf = ordner.filePath("fenster.pdf");
    dialoge.druck = std::make_unique<PdfDruckDialog>(pdf);
    betrete(feld("Text_t(0)"));
    feld("Text_t(0)")->selectAll();
    QTest::keyClicks(feld("Text_t(0)"), "222");
    befehl("MDruck")->trigger();
    EXPECT_EQ(m().TF.tI, 222.0f);
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_TRUE(Inhalt(pdf).startsWith("%PDF"));

    // Gedruckt wird unter dem Modellnamen, wie er im Kopf steht.
    auto merken = std::make_unique<MerkenderDruck>(pdf);
    MerkenderDruck* druck = merken.get();
    dialoge.druck = std::move(merken);
    tippeUndVerlasse("Text_Modell", "Mein Modell");
    befehl("MDruck")->trigger();
    EXPECT_EQ(druck->dokument, "Mein Modell");
    // Ein Beispiel liegt nicht in einem eigenen Ordner: die Druckdatei kommt
    // in den Dokumentenordner, sonst neben die Geometriedatei.
    EXPECT_EQ(druck->ordner, Dokumentenordner());
    ASSERT_TRUE(QFile::copy(Beispieldatei("THERMIK.GEO"), ordner.filePath("THERMIK.GEO")));
    ASSERT_TRUE(laden(ordner.filePath("THERMIK.GEO")));
    befehl("MDruck")->trigger();
    EXPECT_EQ(druck->ordner, ordner.path());

    // Kein Drucker gewählt: nichts.
    dialoge.druck.reset();
    befehl("MDruck")->trigger();
    EXPECT_TRUE(dialoge.meldungen.empty());

    // Drucken scheitert: deutsche Meldung, das Fenster bleibt.
    const QStringList vorher = Fensterzustand(f());
    dialoge.druck = std::make_unique<PdfDruckDialog>(ordner.filePath("fehlt/fenster.pdf"));
    befehl("MDruck")->trigger();
    ASSERT_EQ(dialoge.meldungen.size(), 1u);
    EXPECT_EQ(dialoge.meldungen[0].titel, "Drucken");
    EXPECT_TRUE(dialoge.meldungen[0].warnung);
    EXPECT_TRUE(dialoge.meldungen[0].text.startsWith("Der Druck ist fehlgeschlagen"))
        << dialoge.meldungen[0].text.toStdString();
    EXPECT_EQ(Fensterzustand(f()), vorher);
}

// Strg+O, Strg+S und Strg+P wirken auch aus einem Feld heraus, einem
// gesperrten so gut wie aus einem mit eben getipptem Wert; das Feld bekommt
// kein Zeichen, gesperrte piepen nicht.
TEST_F(Dateibefehle, TastenkuerzelFuerLadenSpeichernDrucken)
{
    EXPECT_EQ(befehl("MDateiLaden")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(befehl("MSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(befehl("MSaveas")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(befehl("MDruck")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    // Aus der Einführung heraus: das Fenster selbst hat den Fokus.
    dialoge.antworten.push_back(Beispieldatei("THERMIK.GEO"));
    QTest::keyClick(&f(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialoge.auswahlen.size(), 1u);
    EXPECT_TRUE(sichtbar("fra_TF"));

    betrete(feld("Text_t(0)"));
    feld("Text_t(0)")->selectAll();
    QTest::keyClicks(feld("Text_t(0)"), "333");
    const QString geo = ordner.filePath("kuerzel.GEO");
    dialoge.antworten.push_back(geo);
    QTest::keyClick(feld("Text_t(0)"), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialoge.auswahlen.size(), 2u);
    EXPECT_TRUE(dialoge.auswahlen.back().speichern);
    EXPECT_EQ(feld("Text_t(0)")->text(), "333");
    EXPECT_EQ(m().TF.tI, 333.0f);
    EXPECT_TRUE(Inhalt(geo).contains("333")) << "der getippte Wert ist gespeichert";

    const QString pdf = ordner.filePath("kuerzel.pdf");
    dialoge.druck = std::make_unique<PdfDruckDialog>(pdf);
    betrete(feld("Text_s(0)"));
    ASSERT_TRUE(gesperrt(feld("Text_s(0)")));
    QTest::keyClick(feld("Text_s(0)"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(Inhalt(pdf).startsWith("%PDF"));
    dialoge.antworten.push_back(Beispieldatei("SEGLER4.GEO"));
    QTest::keyClick(feld("Text_s(0)"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialoge.auswahlen.size(), 3u);
    EXPECT_EQ(dialoge.piepser, 0);
    EXPECT_TRUE(dialoge.meldungen.empty());
}

// --- Kommandozeile ---------------------------------------------------------------------

TEST_F(Dateibefehle, EineDateiAlsArgumentWirdGeladen)
{
    f().StartArgumente({Beispieldatei("KUNSTFLUG.GEO")});
    EXPECT_TRUE(dialoge.meldungen.empty());
    EXPECT_TRUE(dialoge.auswahlen.empty()) << "ohne Dialog";
    EXPECT_TRUE(sichtbar("fra_TF"));
    // Die Einführung ist ganz fort, ihr "OK" eingeschlossen.
    EXPECT_FALSE(sichtbar("lblAbout"));
    EXPECT_FALSE(sichtbar("cmdAbout"));
    EXPECT_EQ(m().GeoVorhanden, 1);
    // Ein mitgeliefertes Beispiel ist keine eigene Datei: gespeichert wird
    // nach Rückfrage, vorgeschlagen im Dokumentenordner.
    EXPECT_TRUE(f().aktuelleDatei().isEmpty());
    speichern(QString());
    EXPECT_EQ(QFileInfo(dialoge.auswahlen.back().vorschlag).absolutePath(), Dokumentenordner());
}

// Ein Name aus einer Latin-1-Umgebung: main gibt ihn nach seinen Bytes weiter.
TEST_F(Dateibefehle, ArgumentOhneGueltigesUtf8WirdGeladen)
{
    const QByteArray name = QFile::encodeName(ordner.path()) + "/M\xfc" "28.GEO";
    ASSERT_TRUE(Schreibe(ordner.filePath("tmp"), Inhalt(Beispieldatei("MUE28.GEO"))));
    ASSERT_EQ(::rename(QFile::encodeName(ordner.filePath("tmp")).constData(), name.constData()), 0);
    f().StartArgumente({PfadAusBytes(name)});
    EXPECT_TRUE(dialoge.meldungen.empty()) << dialoge.meldungen[0].text.toStdString();
    EXPECT_EQ(m().GeoVorhanden, 1);
    EXPECT_EQ(m().TF.B, 1500);
}

TEST_F(Dateibefehle, FalscheArgumenteMeldenUndDieEinfuehrungBleibt)
{
    const QStringList faelle[] = {{Beispieldatei("MUE28.GEO"), Beispieldatei("SEGLER4.GEO")},
                                  {ordner.filePath("fehlt.GEO")}};
    const QStringList vorher = Fensterzustand(f());
    for (const QStringList& argumente : faelle) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        dialoge.meldungen.clear();
        f().StartArgumente(argumente);
        ASSERT_EQ(dialoge.meldungen.size(), 1u);
        EXPECT_TRUE(dialoge.meldungen[0].warnung);
        EXPECT_EQ(Fensterzustand(f()), vorher);
        EXPECT_EQ(m().GeoVorhanden, 0);
    }
    EXPECT_TRUE(dialoge.meldungen[0].text.contains(ordner.filePath("fehlt.GEO")));
    f().StartArgumente(faelle[0]);
    EXPECT_EQ(dialoge.meldungen.back().text,
              "Beim Start lässt sich nur eine Geometriedatei öffnen; angegeben waren 2. Es wurde "
              "keine geladen.");
}

// --- Der Dateidialog der Oberfläche ----------------------------------------------------------

TEST(DateiDialog, ZeigtDenFilterPasstInJederSchreibweiseUndSchlaegtVor)
{
    QTemporaryDir ordner;
    for (const char* n : {"a.GEO", "b.geo", "c.Geo", "d.txt", "e.GEOX"})
        ASSERT_TRUE(Schreibe(ordner.filePath(QString::fromLatin1(n)), "x"));
    DateiAuswahl a;
    a.titel = "Geometrie laden";
    a.filterText = "Geometriedateien *.GEO";
    a.muster = "*.GEO";
    a.ordner = ordner.path();
    EXPECT_EQ(QtDialoge::Namensfilter(a), "Geometriedateien *.GEO (*.[Gg][Ee][Oo])");

    QtDialoge dialoge;
    QStringList gezeigt;
    QString filter, titel, verzeichnis, name;
    // Antwortet aus dem offenen modalen Dialog heraus.
    auto antworte = [&](bool annehmen, const QString& wahl) {
        // Wartet, bis der Dialog offen ist (er kann beim Aufbau schon
        // Ereignisse verarbeiten).
        auto* uhr = new QTimer;
        uhr->setInterval(10);
        QObject::connect(uhr, &QTimer::timeout, [&, uhr, annehmen, wahl] {
            QFileDialog* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible())
                    d = fd;
            if (!d)
                return;
            uhr->stop();
            uhr->deleteLater();
            titel = d->windowTitle();
            filter = d->findChild<QComboBox*>("fileTypeCombo")->currentText();
            verzeichnis = d->directory().absolutePath();
            auto* liste = d->findChild<QListView*>("listView");
            EXPECT_TRUE(QTest::qWaitFor([&] { return liste->model()->rowCount(liste->rootIndex()) >= 3; }, 5000));
            QTest::qWait(50);
            gezeigt.clear();
            for (int i = 0; i < liste->model()->rowCount(liste->rootIndex()); ++i)
                gezeigt << liste->model()->index(i, 0, liste->rootIndex()).data().toString();
            name = d->findChild<QLineEdit*>("fileNameEdit")->text();
            if (annehmen) {
                d->selectFile(wahl);
                // Wie getippt: der Name im Namensfeld.
                d->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(wahl).fileName());
                static_cast<QDialog*>(d)->accept();
            } else {
                d->reject();
            }
        });
        uhr->start();
    };

    antworte(true, ordner.filePath("b.geo"));
    EXPECT_EQ(dialoge.datei(a), ordner.filePath("b.geo"));
    EXPECT_EQ(titel, "Geometrie laden");
    EXPECT_EQ(filter, "Geometriedateien *.GEO");
    EXPECT_EQ(QDir(verzeichnis), QDir(ordner.path()));
    gezeigt.sort(Qt::CaseInsensitive);
    EXPECT_EQ(gezeigt, (QStringList{"a.GEO", "b.geo", "c.Geo"}));

    // Speichern: schlägt den zuletzt gewählten Pfad vor; Abbrechen ergibt nichts.
    a.speichern = true;
    a.vorschlag = ordner.filePath("c.Geo");
    a.ordner = QDir::homePath();
    antworte(false, QString());
    EXPECT_EQ(dialoge.datei(a), QString());
    EXPECT_EQ(QDir(verzeichnis), QDir(ordner.path()));
    EXPECT_EQ(name, "c.Geo");
}

TEST(DateiDialog, BeginntBeiDenBeispielen)
{
    const QString ordner = HauptForm::Anfangsordner();
    EXPECT_TRUE(QFileInfo::exists(ordner + "/SEGLER4.GEO")) << ordner.toStdString();
}

// --- Fenster und Kommandozeile rechnen gleich -------------------------------------------------

TEST(FensterUndKommandozeile, GleicheErgebnistexteFuerJedesBeispiel)
{
    const QLocale vorher;
    QLocale::setDefault(QLocale::c());
    for (const Beispiel& beispiel : AlleBeispiele()) {
        const char* name = beispiel.datei;
        SCOPED_TRACE(name);
        const QString pfad = Beispieldatei(name);
        // Je Beispiel ein frisches Fenster: die Meldezeilen behalten sonst
        // ihre Meldungen von vorher.
        TestDialoge dialoge;
        HauptForm f(&dialoge);
        dialoge.antworten.push_back(pfad);
        f.findChild<QAction*>("MDateiLaden")->trigger();
        ASSERT_TRUE(dialoge.meldungen.empty());
        f.steuerelement<QPushButton>("Bef_Berechnung")->click();

        QProcess cli;
        cli.start(QStringLiteral(SCHWERPUNKT_CLI), {"--json", pfad});
        ASSERT_TRUE(cli.waitForFinished(10000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QJsonObject felder =
            QJsonDocument::fromJson(cli.readAllStandardOutput()).object().value("felder").toObject();
        ASSERT_FALSE(felder.isEmpty());
        for (const std::string& feld : ErgebnisFeldnamen()) {
            const QString n = QString::fromStdString(feld);
            ASSERT_NE(f.steuerelement<TextBox>(n), nullptr) << feld;
            EXPECT_EQ(f.steuerelement<TextBox>(n)->text(), felder.value(n).toString()) << feld;
        }
        EXPECT_EQ(f.steuerelement<TextBox>("Text1")->text(), felder.value("Text1").toString());
        EXPECT_EQ(f.steuerelement<TextBox>("Text2")->text(), felder.value("Text2").toString());
    }
    QLocale::setDefault(vorher);
}

}  // namespace
