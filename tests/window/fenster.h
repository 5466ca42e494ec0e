// Das Hauptfenster, bedient wie von einem Benutzer: Menübefehle über ihre
// Aktionen, Klicks, Tasten und Fokuswechsel. Dialoge antworten aus einer
// Liste und zeichnen Meldungen und Signaltöne auf. Steuerelemente werden
// über ihre Namen gefunden ("Text_s(1)", "fra_TF"), das Modell nur gelesen.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../geofile/beispielmodelle.h"
#include "calc/rechnung.h"
#include "geofile/geodatei.h"
#include "graphics/bildbox.h"
#include "graphics/drucken.h"
#include "graphics/grundriss.h"
#include "window/dialoge.h"
#include "window/hauptform.h"

// Lesbare Ausgabe in Fehlermeldungen.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Beantwortet Dateidialoge und Rückfragen aus Listen (leer: abgebrochen),
// druckt in eine PDF-Datei, wenn druck gesetzt ist, zeichnet Meldungen,
// Rückfragen und Signaltöne auf.
class TestDialoge : public Dialoge {
public:
    struct Meldung {
        QString titel, text;
        bool warnung = false;  // mit dem Warnsymbol
    };
    std::vector<Meldung> meldungen;
    int piepser = 0;
    std::deque<QString> antworten;
    std::vector<DateiAuswahl> auswahlen;
    std::unique_ptr<DruckDialog> druck;
    std::vector<Meldung> fragen;
    std::deque<Rueckfrage> rueckantworten;

    void meldung(const QString& titel, const QString& text) override
    {
        meldungen.push_back({titel, text});
    }
    void warnung(const QString& titel, const QString& text) override
    {
        meldungen.push_back({titel, text, true});
    }
    void piep() override { ++piepser; }
    QString datei(const DateiAuswahl& auswahl) override
    {
        auswahlen.push_back(auswahl);
        if (antworten.empty())
            return {};
        QString a = antworten.front();
        antworten.pop_front();
        return a;
    }
    DruckDialog& druckDialog() override { return druck ? *druck : Dialoge::druckDialog(); }
    Rueckfrage aenderungenSpeichern(const QString& titel, const QString& text) override
    {
        fragen.push_back({titel, text});
        if (rueckantworten.empty())
            return Rueckfrage::Abbrechen;
        const Rueckfrage a = rueckantworten.front();
        rueckantworten.pop_front();
        return a;
    }
};

inline QString Beispieldatei(const char* name)
{
    return QStringLiteral(QUELLVERZEICHNIS "/beispiele/") + QString::fromLatin1(name);
}

// Ein Dreifachtrapez-Flügel und ein Doppeltrapez-Leitwerk mit lauter
// verschiedenen Werten (Leitwerk und Rumpf wie "Segler 4").
inline Modell Vielwertmodell()
{
    Modell m;
    m.TF = MitKnick2(MitKnick1(Flaeche1(3, 1500, 200, 150, 30), 300, 190, 10), 600, 170, 20);
    m.HLW = MitKnick1(Flaeche1(2, 640, 150, 90, 35), 180, 140, 5);
    Rumpf(m, 2150, 880, 80, 300, 1300);
    return m;
}

// Dasselbe Modell mit anderen Formen; die Datei kennt nur die Paare 1/1,
// 2/1, 3/1, 2/2 und 3/2 (Rechtecke kommen als Einfachtrapez zurück).
inline Modell Vielwertmodell(int typTF, int typHLW)
{
    Modell m = Vielwertmodell();
    m.TF.Typ = static_cast<std::int16_t>(typTF);
    m.HLW.Typ = static_cast<std::int16_t>(typHLW);
    return m;
}

class FensterTest : public testing::Test {
public:
    void SetUp() override
    {
        form = std::make_unique<HauptForm>(&dialoge);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override { form.reset(); }

    HauptForm& f() { return *form; }
    const Modell& m() const { return form->modell(); }

    // --- Steuerelemente und gemalte Elemente nach ihrem Namen -----------------
    template <class T = QWidget>
    T* w(const QString& name)
    {
        T* gefunden = form->steuerelement<T>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    werkzeug::TextBox* feld(const QString& name) { return w<werkzeug::TextBox>(name); }
    // Ein Feld eines Steuerelementfeldes, z. B. feld("Text_s", 1).
    werkzeug::TextBox* feld(const char* stamm, int i) { return feld(QStringLiteral("%1(%2)").arg(stamm).arg(i)); }
    werkzeug::OptionButton* option(const QString& name) { return w<werkzeug::OptionButton>(name); }
    werkzeug::CheckBox* kasten(const QString& name) { return w<werkzeug::CheckBox>(name); }
    werkzeug::Knopf* knopf(const QString& name) { return w<werkzeug::Knopf>(name); }
    werkzeug::Rahmen* rahmen(const QString& name) { return w<werkzeug::Rahmen>(name); }
    BildBox* bildfeld() { return w<BildBox>("picGrafik"); }
    werkzeug::Malgrund* grund() { return w<werkzeug::Malgrund>("Fensterflaeche"); }
    template <class T = werkzeug::Beschriftung>
    T* el(const QString& name)
    {
        T* gefunden = form->element<T>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    werkzeug::Beschriftung* bez(const QString& name) { return el(name); }
    QAction* befehl(const char* name)
    {
        auto* a = form->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QMenu* menue(const char* name) { return form->findChild<QMenu*>(QString::fromLatin1(name)); }

    static bool gesperrt(const werkzeug::TextBox* t) { return t && t->isReadOnly(); }

    // Die Steuerelemente, deren Sichtbarkeit die Anzeigezustände ausmacht.
    static const std::vector<QString>& zustandsElemente()
    {
        static const std::vector<QString> namen = {
            "lblAbout", "cmdAbout", "Text_Modell", "SHP_Modell", "Bez_Gewicht", "Text_Gew",
            "fra_TF", "fra_HLW", "fra_Rumpf", "Bez_Ergebnis", "ChkGrafik", "picGrafik",
            "fra_Ergebnis", "Bef_Berechnung",
        };
        return namen;
    }
    bool sichtbar(const QString& name)
    {
        if (werkzeug::Element* e = form->element(name))
            return e->isVisible();
        QWidget* wid = w(name);
        return wid && wid->isVisible();
    }
    std::set<QString> sichtbare()
    {
        std::set<QString> s;
        for (const QString& n : zustandsElemente())
            if (sichtbar(n))
                s.insert(n);
        return s;
    }

    // --- Befehle und Klicks -----------------------------------------------------
    void klick(QWidget* wid) { QTest::mouseClick(wid, Qt::LeftButton); }
    // Options- und Kontrollfelder nehmen den Klick auf ihr Kästchen links.
    void klickLinks(QWidget* wid) { QTest::mouseClick(wid, Qt::LeftButton, {}, QPoint(8, wid->height() / 2)); }
    void ok() { klick(knopf("cmdAbout")); }
    void rechnen() { klick(knopf("Bef_Berechnung")); }
    void neueingabe() { befehl("MGeoEditor")->trigger(); }
    void bildschirmLoeschen() { befehl("MCls")->trigger(); }
    void info() { befehl("MInfo")->trigger(); }

    // "Geometrie laden"; der Dialog antwortet pfad. true, wenn keine Meldung kam.
    bool laden(const QString& pfad)
    {
        dialoge.antworten.push_back(pfad);
        const auto meldungen = dialoge.meldungen.size();
        befehl("MDateiLaden")->trigger();
        return dialoge.meldungen.size() == meldungen;
    }
    bool speichern(const QString& pfad)
    {
        dialoge.antworten.push_back(pfad);
        const auto meldungen = dialoge.meldungen.size();
        befehl("MSaveas")->trigger();
        return dialoge.meldungen.size() == meldungen;
    }
    // Schreibt das Modell als Geometriedatei und lädt sie.
    bool ladeModell(Modell modell, const char* name = "Testmodell")
    {
        const QString pfad = ordner.filePath(QStringLiteral("modell.GEO"));
        const DateiErgebnis e = DateiSchreiben(pfad, name, modell);
        EXPECT_TRUE(e.ok) << e.fehler;
        return e.ok && laden(pfad);
    }

    // Wählt eine Form mit dem Optionsfeld, wie ein Klick; ist sie schon
    // gewählt, erst eine andere, damit die Maske neu gesetzt wird.
    void formWaehlen(const char* stamm, int typ)
    {
        auto knopf = [&](int i) { return option(QStringLiteral("%1(%2)").arg(stamm).arg(i)); };
        if (knopf(typ)->isChecked())
            klickLinks(knopf(typ == 0 ? 1 : 0));
        klickLinks(knopf(typ));
        ASSERT_TRUE(knopf(typ)->isChecked());
    }

    // "Eingabe mit Zeichnung": Einführung bestätigt und gelöscht, dann eine
    // Neueingabe (Dreifach- und Doppeltrapez, alles 0).
    void eingabeMitZeichnung()
    {
        ok();
        bildschirmLoeschen();
        neueingabe();
    }

    // --- Tippen und Fokus ---------------------------------------------------------
    void betrete(werkzeug::TextBox* t)
    {
        t->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(t->hasFocus()) << t->objectName().toStdString();
    }
    void betrete(const QString& name) { betrete(feld(name)); }
    // Ersetzt den Inhalt des Feldes mit dem Fokus durch text.
    void tippe(werkzeug::TextBox* t, const QString& text)
    {
        t->selectAll();
        QTest::keyClick(t, Qt::Key_Backspace);
        QTest::keyClicks(t, text);
    }
    // Der Fokus geht an das Namensfeld.
    void verlasse()
    {
        werkzeug::TextBox* name = feld("Text_Modell");
        name->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(name->hasFocus());
    }
    void tippeUndVerlasse(werkzeug::TextBox* t, const QString& text)
    {
        betrete(t);
        tippe(t, text);
        verlasse();
    }
    void tippeUndVerlasse(const QString& name, const QString& text) { tippeUndVerlasse(feld(name), text); }

    // Das Rechteck des Beispiels: B = 1000, tI = 200, 1000 p, Maß 8, ohne Leitwerk.
    void fluegelBeispiel()
    {
        formWaehlen("Trap", 0);
        tippeUndVerlasse("Text_B", "1000");
        tippeUndVerlasse("Text_t(0)", "200");
        tippeUndVerlasse("Text_Gew", "1000");
        tippeUndVerlasse("Text_Stabopt", "8");
    }
    // Dazu ein Einfachtrapez-Leitwerk: 2000 x 200, Leitwerk 500, 120 / 80,
    // Pfeilung 30, Abstand 800, 1500 p, Maß 10.
    void leitwerkBeispiel()
    {
        formWaehlen("Trap", 0);
        formWaehlen("HTrap", 1);
        tippeUndVerlasse("Text_B", "2000");
        tippeUndVerlasse("Text_t(0)", "200");
        tippeUndVerlasse("Text_BH", "500");
        tippeUndVerlasse("Text_tH(0)", "120");
        tippeUndVerlasse("Text_tH(1)", "80");
        tippeUndVerlasse("Text_xH(1)", "30");
        tippeUndVerlasse("Text_RH", "800");
        tippeUndVerlasse("Text_Gew", "1500");
        tippeUndVerlasse("Text_Stabopt", "10");
    }

    // --- Die Zeichnung ---------------------------------------------------------------
    QImage zeichnung() { return bildfeld()->leinwand().bild().convertToFormat(QImage::Format_RGB32); }
    // Was die Zeichnung aus diesen Feldtexten und dem Modell ergibt, in der
    // Größe des Bildfeldes; mit kenngroessen deren Marken über der Überlagerung.
    QImage gezeichnet(const GrundrissTexte& texte, int ansicht, bool ueberlagerung = false,
                      bool ersatz = false, const Rechnung* kenngroessen = nullptr)
    {
        GrundrissOptionen opt;
        opt.ansicht = ansicht;
        opt.ueberlagerung = ueberlagerung;
        opt.ersatz = ersatz;
        opt.kenngroessen = kenngroessen;
        const QImage& bild = bildfeld()->leinwand().bild();
        opt.dpr = bild.devicePixelRatio();
        opt.groesse = (QSizeF(bild.size()) / opt.dpr).toSize();
        opt.aussenmass = bildfeld()->leinwand().aussenmass();
        return GrundrissBild(m(), texte, opt).convertToFormat(QImage::Format_RGB32);
    }
    // Ob das Bildfeld zeigt, was die Zeichnung aus den jetzigen Feldern ergibt.
    bool gezeichnetIn(int ansicht) { return zeichnung() == gezeichnet(f().grundrissTexte(), ansicht); }

    TestDialoge dialoge;
    std::unique_ptr<HauptForm> form;
    QTemporaryDir ordner;
};

// Was der Bildschirm und die Felder zeigen, zum Vergleich vor und nach
// einem Befehl, der nichts ändern darf.
inline QStringList Fensterzustand(HauptForm& f)
{
    QStringList z;
    for (const char* name : {"lblAbout", "cmdAbout", "fra_TF", "fra_HLW", "fra_Rumpf", "picGrafik",
                             "fra_Ergebnis", "Bef_Berechnung", "ChkGrafik"}) {
        const QString n = QString::fromLatin1(name);
        const bool sichtbar = f.element(n) ? f.element(n)->isVisible() : f.steuerelement(n)->isVisible();
        z << n + (sichtbar ? " sichtbar" : " verborgen");
    }
    for (werkzeug::TextBox* t : f.findChildren<werkzeug::TextBox*>())
        z << t->objectName() + " = " + t->text();
    return z;
}

inline const std::set<QString> kEingabeGruppen = {
    "Text_Modell", "SHP_Modell", "Bez_Gewicht", "Text_Gew", "fra_TF", "fra_HLW",
    "fra_Rumpf", "Bez_Ergebnis", "ChkGrafik", "Bef_Berechnung",
};

inline std::set<QString> mit(std::set<QString> s, std::initializer_list<QString> dazu)
{
    s.insert(dazu);
    return s;
}
