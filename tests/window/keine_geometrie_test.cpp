// Eine Datei, die keine Geometriedatei ist, lädt das Fenster nicht: es sagt
// es, und Fenster und Modell bleiben. Eine echte mit ungewohnten Etiketten
// lädt es wie sonst.
#include <QFile>
#include <gtest/gtest.h>

#include "fenster.h"

namespace {

using KeineGeometriedatei = FensterTest;

// The QFile closes when the function returns, so the bytes are on disk before a caller loads the
// path. A failed open is reported with EXPECT_TRUE, because ASSERT_ macros need a function that
// returns void.
QString Schreibe(const QTemporaryDir& ordner, const char* name, const QByteArray& inhalt)
{
    const QString pfad = ordner.filePath(QString::fromLatin1(name));
    QFile d(pfad);
    EXPECT_TRUE(d.open(QIODevice::WriteOnly));
    d.write(inhalt);
    return pfad;
}

// An unreadable file gives an empty array; split() then yields one empty line, and the size check
// in the caller stops the test.
QByteArray Lies(const QString& pfad)
{
    QFile d(pfad);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

TEST_F(KeineGeometriedatei, TexteOhneEtikettWerdenAbgelehnt)
{
    // Two of the cases carry the extension .GEO, so the name alone cannot decide. The table even
    // contains commas and the word "Spannweite", yet must be refused like the others.
    struct Fall { const char* name; QByteArray inhalt; } faelle[] = {
        {"benutzer.txt", "root:x:0:0:root:/root:/bin/bash\nnobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n"},
        {"leer.GEO", ""},
        {"zahlen.GEO", " 1500\r\n 1\r\n 200\r\n 150\r\n"},
        {"tabelle.csv", "Name,Spannweite (mm),Tiefe\r\nSegler,2400,240\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = Schreibe(ordner, fall.name, fall.inhalt);
        for (bool mitGeometrie : {false, true}) {
            SCOPED_TRACE(mitGeometrie ? "nach einem Laden" : "in der Einführung");
            if (mitGeometrie) {
                ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
            }
            const QStringList vorher = Fensterzustand(f());
            const Modell modell = m();
            // Emptied right before the attempt, so that the count of exactly one message covers
            // this load alone.
            dialoge.meldungen.clear();
            EXPECT_FALSE(laden(pfad));
            ASSERT_EQ(dialoge.meldungen.size(), 1u);
            const TestDialoge::Meldung& meldung = dialoge.meldungen[0];
            EXPECT_EQ(meldung.titel, "Geometrie laden");
            EXPECT_TRUE(meldung.warnung);
            EXPECT_TRUE(meldung.text.contains("keine Geometriedatei")) << meldung.text.toStdString();
            EXPECT_TRUE(meldung.text.contains("„" + pfad + "“")) << meldung.text.toStdString();
            EXPECT_EQ(Fensterzustand(f()), vorher);
            EXPECT_EQ(m().TF.B, modell.TF.B);
            EXPECT_EQ(m().HLW.tI, modell.HLW.tI);
            EXPECT_EQ(m().Dateifeld, modell.Dateifeld);
            EXPECT_EQ(m().GeoVorhanden, modell.GeoVorhanden);
        }
    }
}

// Etiketten werden nie gelesen, nur gesucht: eine Datei, deren Zeilen bis
// auf wenige anders heißen (ein anderes Programm, eine andere Sprache),
// lädt dieselben Werte.
TEST_F(KeineGeometriedatei, UngewohnteEtikettenLadenDieselbeGeometrie)
{
    ASSERT_TRUE(laden(Beispieldatei("SEGLER4.GEO")));
    // A copy, because the reset and the second load below change m().
    const Modell original = m();
    const QString originalName = feld("Text_Modell")->text();

    // Splitting at '\n' alone leaves any '\r' at the end of its line, so the later join restores
    // the same line endings.
    QList<QByteArray> zeilen = Lies(Beispieldatei("SEGLER4.GEO")).split('\n');
    ASSERT_GT(zeilen.size(), 20);
    // Nur "Spannweite ," und "Rumpflänge," bleiben; die übrigen heißen "Zeile n,".
    int geaendert = 0;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const qsizetype komma = zeilen[i].indexOf(',');
        // "Rumpfl" stops before the umlaut, so the comparison does not depend on how the file
        // encodes "ä".
        if (komma < 0 || zeilen[i].startsWith("Spannweite ") || zeilen[i].startsWith("Rumpfl"))
            continue;
        // mid(komma) keeps the comma and all that follows, so only the label changes: "abc,12" at
        // index 5 becomes "Zeile 5,12".
        zeilen[i] = "Zeile " + QByteArray::number(i) + zeilen[i].mid(komma);
        ++geaendert;
    }
    // Without enough renamed lines the test would merely load the original file again and pass for
    // nothing.
    ASSERT_GT(geaendert, 20);
    const QString pfad = Schreibe(ordner, "ANDERS.GEO", zeilen.join('\n'));

    // Clears the first load, so that equal values below must come from the renamed file.
    neueingabe();
    ASSERT_TRUE(laden(pfad)) << (dialoge.meldungen.empty() ? "" : dialoge.meldungen.back().text.toStdString());
    EXPECT_EQ(feld("Text_Modell")->text(), originalName);
    // Runs the same member pointers over wing and tailplane. Exact equality is right here, since
    // both loads read the same digits.
    for (auto [jetzt, vorher] : {std::pair{&m().TF, &original.TF}, std::pair{&m().HLW, &original.HLW}}) {
        for (auto wert : {&Flaeche::B, &Flaeche::tI, &Flaeche::tK1, &Flaeche::tA, &Flaeche::xK1, &Flaeche::xA,
                          &Flaeche::sK1})
            EXPECT_EQ(jetzt->*wert, vorher->*wert);
        EXPECT_EQ(jetzt->Typ, vorher->Typ);
    }
    EXPECT_EQ(static_cast<double>(m().Gew), static_cast<double>(original.Gew));
    EXPECT_EQ(static_cast<double>(m().lR), static_cast<double>(original.lR));
    // The values must also reach the input fields, not just the model.
    for (const char* name : {"Text_B", "Text_BH", "Text_s(1)", "Text_tH(2)", "Text_RH", "Text_lR"})
        EXPECT_NE(feld(name)->text(), "") << name;
}

}  // namespace
