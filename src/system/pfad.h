// Pfade, wie das System sie liefert: Bytes, die meist, aber nicht immer
// UTF-8 sind (ein Name aus einer Latin-1-Umgebung trägt ein "ä" als Byte E4).
// Qt wandelt solche Bytes verlustbehaftet in U+FFFD; das Programm könnte die
// Datei dann nicht mehr öffnen.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Der Pfad zu den Bytes eines Programmarguments (argv) oder eines anderen
// Systempfads. Gültiges UTF-8 wird wie von Qt gelesen; jedes Byte, das nicht
// zu einem gültigen Zeichen gehört, wird als einzelnes Ersatzzeichen
// U+DC80 bis U+DCFF mitgeführt, damit PfadBytes die Bytes zurückgibt.
QString PfadAusBytes(QByteArrayView bytes);

// Die Bytes, unter denen das System den Pfad kennt; kehrt PfadAusBytes um.
QByteArray PfadBytes(const QString& pfad);

// Ob der Pfad nur aus Zeichen besteht (keine mitgeführten fremden Bytes):
// nur solche Pfade kann Qt selbst öffnen und anlegen.
bool PfadIstUtf8(const QString& pfad);

// Der Pfad zum Zeigen: fremde Bytes als U+FFFD, wie ein Terminal sie zeigt.
QString PfadAlsText(const QString& pfad);

// Ein Dateiname (ohne Endung) aus einem Namen für Menschen, etwa dem
// Modellnamen: ohne Schrägstriche und Steuerzeichen, ohne Punkt am Anfang
// (der verbärge die Datei), höchstens 100 Zeichen; ohne brauchbaren Namen ersatz.
QString DateinameAus(const QString& name, const QString& ersatz);

// Der Pfad mit Endung: ein Dateiname ohne Endung bekommt ".endung"; ein
// bestehender Ordner bleibt unverändert.
QString MitEndung(const QString& pfad, const QString& endung);

// Wohin neue Dateien des Benutzers gehen, wenn nichts anderes passt: sein
// Dokumentenordner, ohne einen solchen sein Heimordner.
QString Dokumentenordner();
