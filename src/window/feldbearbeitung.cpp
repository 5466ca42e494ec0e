// Feldbearbeitung: was geschieht, wenn ein Eingabefeld den Fokus verliert
// (Wert ins Modell, abhängige Felder in Ordnung bringen, neu zeichnen), welche
// Felder keine Eingabe annehmen, und die Tab-Folge.
#include <algorithm>

#include "calc/stationen.h"
#include "calc/zahlen.h"
#include "window/hauptform.h"

using namespace werkzeug;

namespace {

double WertVon(const TextBox* feld)
{
    return Wert(feld->text().toStdString());
}

float SingleVon(const TextBox* feld)
{
    return Single(WertVon(feld));
}

QString Z(double wert)
{
    return QString::fromStdString(Formatiere(wert, "###0.0"));
}

// Gesperrt: nimmt keine Änderung an (auch kein Einfügen, Löschen, Ablegen,
// Rückgängig); markieren bleibt, Tastenkürzel wie Strg+C gehen als Zeichen
// durch den Tastenfilter und werden mit dem Signalton verworfen. Die
// Tab-Taste übergeht es, ein Klick setzt die Schreibmarke weiterhin hinein.
void Sperre(TextBox* feld, bool gesperrt)
{
    if (feld->isReadOnly() == gesperrt)
        return;
    feld->setReadOnly(gesperrt);
    feld->setFocusPolicy(gesperrt ? Qt::ClickFocus : Qt::StrongFocus);
    // setReadOnly setzt den Mauszeiger um; der des Entwurfs gilt.
    feld->setZeiger(feld->zeiger());
}

}  // namespace

bool HauptForm::gesperrt(const TextBox* feld)
{
    return feld && feld->isReadOnly();
}

void HauptForm::sperrenAnpassen()
{
    // Genau die Felder, deren Tastenfilter jedes Zeichen verwirft.
    for (int i = 0; i < 4; ++i) {
        Sperre(textS_[i], i == 0 || i == modell_.TypTF);
        Sperre(textX_[i], i == 0);
    }
    for (int i = 0; i < 3; ++i) {
        Sperre(textSH_[i], i == 0 || i == modell_.TypHLW);
        Sperre(textXH_[i], i == 0);
    }
    // Die Tab-Taste führt in einer Formwahl auf die gewählte Form; die
    // Pfeiltasten wählen von dort aus.
    for (OptionButton* o : trap_)
        o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    for (OptionButton* o : hTrap_)
        o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void HauptForm::uebernahmeHandler(TextBox* feld, std::function<void()> handler)
{
    uebernahme_[feld] = std::move(handler);
    feld->beiFokusVerlust([this, feld] {
        feld->setModified(false);
        uebernahme_[feld]();
    });
}

void HauptForm::offeneEingabeUebernehmen()
{
    // Ein Menü nimmt dem Feld den Fokus nicht, also lief sein Handler nicht.
    // "Geändert" heißt: seit dem letzten Übernehmen getippt (der Handler und
    // jedes Setzen des Textes löschen die Marke). Das ist höchstens das Feld
    // mit dem Fokus; gesucht wird in allen, denn während der Menüführung mit
    // der Tastatur hat die Menüleiste den Fokus.
    for (auto& [feld, handler] : uebernahme_) {
        if (feld->isModified()) {
            feld->setModified(false);
            handler();
        }
    }
}

void HauptForm::feldbearbeitungVerbinden()
{
    uebernahmeHandler(textB_, [this] { Text_B_LostFocus(); });
    uebernahmeHandler(textBH_, [this] { Text_BH_LostFocus(); });
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        uebernahmeHandler(textS_[i], [this, index] { Text_s_LostFocus(index); });
        uebernahmeHandler(textX_[i], [this, index] { Text_x_LostFocus(index); });
        uebernahmeHandler(textT_[i], [this, index] { Text_t_LostFocus(index); });
        textS_[i]->beiTaste([this, index](std::int16_t& taste) { Text_s_KeyPress(index, taste); });
        textX_[i]->beiTaste([this, index](std::int16_t& taste) { Text_x_KeyPress(index, taste); });
    }
    for (int i = 0; i < 3; ++i) {
        const auto index = static_cast<std::int16_t>(i);
        uebernahmeHandler(textSH_[i], [this, index] { Text_sH_LostFocus(index); });
        uebernahmeHandler(textXH_[i], [this, index] { Text_xH_LostFocus(index); });
        uebernahmeHandler(textTH_[i], [this, index] { Text_tH_LostFocus(index); });
        textSH_[i]->beiTaste([this, index](std::int16_t& taste) { Text_sH_KeyPress(index, taste); });
        textXH_[i]->beiTaste([this, index](std::int16_t& taste) { Text_xH_KeyPress(index, taste); });
    }
    uebernahmeHandler(textLR_, [this] { Text_lR_LostFocus(); });
    uebernahmeHandler(textDmax_, [this] { Text_Dmax_LostFocus(); });
    uebernahmeHandler(textNA_, [this] { Text_NA_LostFocus(); });
    uebernahmeHandler(textRH_, [this] { Text_RH_LostFocus(); });
    uebernahmeHandler(textGew_, [this] { Text_Gew_LostFocus(); });
    textStabopt_->beiFokusErhalt([this] { Text_Stabopt_GotFocus(); });
    // Text_R übernimmt nichts ins Modell, es zeichnet nur neu.
    if (TextBox* r = ergebnisFeld(QStringLiteral("Text_R")))
        r->beiFokusVerlust([this] { Text_R_LostFocus(); });
    sperrenAnpassen();

    // Tab-Folge in Lesereihenfolge: Kopf, Flügel und Leitwerk Zeile für
    // Zeile, Rumpf, dann "Weiter mit Berechnung". Verborgene und gesperrte
    // Felder übergeht Qt von selbst.
    std::vector<QWidget*> folge{textModell_, textGew_, textB_};
    folge.insert(folge.end(), trap_.begin(), trap_.end());
    for (const auto* zeile : {&textS_, &textX_, &textT_})
        folge.insert(folge.end(), zeile->begin(), zeile->end());
    folge.push_back(textBH_);
    folge.insert(folge.end(), hTrap_.begin(), hTrap_.end());
    for (const auto* zeile : {&textSH_, &textXH_, &textTH_})
        folge.insert(folge.end(), zeile->begin(), zeile->end());
    folge.insert(folge.end(), {textLR_, textDmax_, textNA_, textRH_, textStabopt_, befBerechnung_});
    for (std::size_t i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

// --- Einfache Felder -------------------------------------------------------------

void HauptForm::Text_lR_LostFocus()
{
    modell_.lR = WertVon(textLR_);
    GrafikZeichnen(1);
}

void HauptForm::Text_Dmax_LostFocus()
{
    modell_.Dmax = WertVon(textDmax_);
    GrafikZeichnen(1);
}

void HauptForm::Text_NA_LostFocus()
{
    modell_.NA = WertVon(textNA_);
    GrafikZeichnen(1);
}

void HauptForm::Text_RH_LostFocus()
{
    modell_.RH = WertVon(textRH_);
    GrafikZeichnen(1);
}

void HauptForm::Text_Gew_LostFocus()
{
    modell_.Gew = WertVon(textGew_);
}

void HauptForm::Text_Stabopt_GotFocus()
{
    modell_.Stabopt = WertVon(textStabopt_);
}

void HauptForm::Text_R_LostFocus()
{
    GrafikZeichnen(1);
}

// --- Spannweiten ---------------------------------------------------------------------

void HauptForm::Text_B_LostFocus()
{
    Flaeche& tf = modell_.TF;
    tf.B = SingleVon(textB_);
    const float h = tf.B / 2;
    const int spitze = Spitzenspalte(tf.Typ, kSpaltenTF);
    // Spitze und die verborgenen Spalten dahinter: halbe Spannweite.
    for (int i : SpitzenSpalten(tf.Typ, kSpaltenTF))
        textS_[i]->setText(Z(h));
    // Ein Knick jenseits der neuen Spitze kommt auf die Spitze zurück.
    for (int i = 1; i <= spitze; ++i)
        if (SingleVon(textS_[i]) > h)
            textS_[i]->setText(Z(h));
    GrafikZeichnen(1);
}

void HauptForm::Text_BH_LostFocus()
{
    Flaeche& hlw = modell_.HLW;
    hlw.B = SingleVon(textBH_);
    const float h = hlw.B / 2;
    const int spitze = Spitzenspalte(hlw.Typ, kSpaltenHLW);
    for (int i : SpitzenSpalten(hlw.Typ, kSpaltenHLW))
        textSH_[i]->setText(Z(h));
    for (int i = 1; i <= spitze; ++i)
        if (SingleVon(textSH_[i]) > h)
            textSH_[i]->setText(Z(h));
    GrafikZeichnen(1);
}

// --- Knicklagen ---------------------------------------------------------------------

void HauptForm::Text_s_LostFocus(std::int16_t index)
{
    Flaeche& tf = modell_.TF;
    if (index == 1)
        tf.sK1 = SingleVon(textS_[1]);
    else if (index == 2)
        tf.sK2 = SingleVon(textS_[2]);
    // Gezeichnet wird, wie getippt; erst danach kommen die Lagen in Ordnung.
    GrafikZeichnen(1);
    for (int j = Spitzenspalte(tf.Typ, kSpaltenTF); j >= 1; --j)
        if (WertVon(textS_[j - 1]) > WertVon(textS_[j]))
            textS_[j - 1]->setText(textS_[j]->text());
}

void HauptForm::Text_sH_LostFocus(std::int16_t index)
{
    Flaeche& hlw = modell_.HLW;
    if (index == 1)
        hlw.sK1 = SingleVon(textSH_[1]);
    for (int j = Spitzenspalte(hlw.Typ, kSpaltenHLW); j >= 1; --j)
        if (WertVon(textSH_[j - 1]) > WertVon(textSH_[j]))
            textSH_[j - 1]->setText(textSH_[j]->text());
    GrafikZeichnen(1);
}

// --- Tiefen und Vorderkanten ----------------------------------------------------------
// Die Spitze wird in die verborgenen Spalten kopiert; das Modell liest die
// Spitze dann aus der höchsten Spalte.

void HauptForm::Text_t_LostFocus(std::int16_t index)
{
    Flaeche& tf = modell_.TF;
    switch (index) {
    case 0:
        tf.tI = SingleVon(textT_[0]);
        break;
    case 1:
        tf.tK1 = SingleVon(textT_[1]);
        break;
    case 2:
        tf.tK2 = SingleVon(textT_[2]);
        break;
    default:
        break;
    }
    const QString spitze = textT_[Spitzenspalte(tf.Typ, kSpaltenTF)]->text();
    for (int j : SpitzenSpalten(tf.Typ, kSpaltenTF))
        textT_[j]->setText(spitze);
    tf.tA = SingleVon(textT_[3]);
    tf.tK2 = SingleVon(textT_[2]);
    GrafikZeichnen(1);
}

void HauptForm::Text_x_LostFocus(std::int16_t index)
{
    Flaeche& tf = modell_.TF;
    if (index == 1)
        tf.xK1 = SingleVon(textX_[1]);
    else if (index == 2)
        tf.xK2 = SingleVon(textX_[2]);
    const QString spitze = textX_[Spitzenspalte(tf.Typ, kSpaltenTF)]->text();
    for (int j : SpitzenSpalten(tf.Typ, kSpaltenTF))
        textX_[j]->setText(spitze);
    tf.xA = SingleVon(textX_[3]);
    tf.xK2 = SingleVon(textX_[2]);
    GrafikZeichnen(1);
}

void HauptForm::Text_tH_LostFocus(std::int16_t index)
{
    Flaeche& hlw = modell_.HLW;
    if (index == 0)
        hlw.tI = SingleVon(textTH_[0]);
    else if (index == 1)
        hlw.tK1 = SingleVon(textTH_[1]);
    const QString spitze = textTH_[Spitzenspalte(hlw.Typ, kSpaltenHLW)]->text();
    for (int j : SpitzenSpalten(hlw.Typ, kSpaltenHLW))
        textTH_[j]->setText(spitze);
    hlw.tA = SingleVon(textTH_[2]);
    GrafikZeichnen(1);
}

void HauptForm::Text_xH_LostFocus(std::int16_t index)
{
    Flaeche& hlw = modell_.HLW;
    if (index == 1)
        hlw.xK1 = SingleVon(textXH_[1]);
    const QString spitze = textXH_[Spitzenspalte(hlw.Typ, kSpaltenHLW)]->text();
    for (int j : SpitzenSpalten(hlw.Typ, kSpaltenHLW))
        textXH_[j]->setText(spitze);
    hlw.xA = SingleVon(textXH_[2]);
    GrafikZeichnen(1);
}

// --- Tastenfilter der gesperrten Felder ------------------------------------------------

void HauptForm::Text_s_KeyPress(std::int16_t index, std::int16_t& taste)
{
    if (index == 0 || index == modell_.TypTF) {
        taste = 0;
        dialoge_->piep();
    }
}

void HauptForm::Text_sH_KeyPress(std::int16_t index, std::int16_t& taste)
{
    if (index == 0 || index == modell_.TypHLW) {
        taste = 0;
        dialoge_->piep();
    }
}

void HauptForm::Text_x_KeyPress(std::int16_t index, std::int16_t& taste)
{
    if (index == 0) {
        taste = 0;
        dialoge_->piep();
    }
}

void HauptForm::Text_xH_KeyPress(std::int16_t index, std::int16_t& taste)
{
    if (index == 0) {
        taste = 0;
        dialoge_->piep();
    }
}
