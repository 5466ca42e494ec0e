// Der Mauszeiger: anwendungsweit und je Textfeld.
#pragma once

namespace werkzeug {

void Sanduhr();       // anwendungsweit: Sanduhr
void Normalzeiger();  // anwendungsweit: wieder der Pfeil

enum class Zeiger { Standard = 0, KeinAblegen = 12 };

}  // namespace werkzeug
