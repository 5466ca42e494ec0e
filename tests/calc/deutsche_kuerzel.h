// Die deutschen Kürzel der Oberfläche, die einem englischen Leser nichts
// sagen; ohne std::regex, das GCC 12 unter den Sanitizern falsch warnen lässt.
#pragma once

#include <cctype>
#include <string>
#include <vector>

// Die Kürzel tE, TF, HLW und VK, die in text als eigenes Wort stehen.
inline std::vector<std::string> DeutscheKuerzelIn(const std::string& text)
{
    const auto wortzeichen = [&](std::size_t i) {
        return i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
    };
    std::vector<std::string> gefunden;
    for (const char* k : {"tE", "TF", "HLW", "VK"}) {
        const std::string kuerzel = k;
        for (auto i = text.find(kuerzel); i != std::string::npos; i = text.find(kuerzel, i + 1))
            if ((i == 0 || !wortzeichen(i - 1)) && !wortzeichen(i + kuerzel.size())) {
                gefunden.push_back(kuerzel);
                break;
            }
    }
    return gefunden;
}
