// Gemeinsames der Einrichtungstests.
#pragma once

#include <ostream>

#include <QString>

// Lesbare Ausgabe in Fehlermeldungen.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
