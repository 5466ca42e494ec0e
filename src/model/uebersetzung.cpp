#include "uebersetzung.h"

#include <atomic>

namespace {

std::atomic<Uebersetzer> uebersetzer{nullptr};

}  // namespace

std::string Uebersetzt(const char* kontext, const char* text)
{
    std::string ergebnis;
    if (const Uebersetzer u = uebersetzer.load(std::memory_order_acquire); u && u(kontext, text, ergebnis))
        return ergebnis;
    return text;
}

std::string Fuelle(std::string_view vorlage, std::initializer_list<std::string_view> werte)
{
    std::string text;
    text.reserve(vorlage.size() + 16);
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size()) {
            const char n = vorlage[i + 1];
            if (n >= '1' && n <= '9' && std::size_t(n - '1') < werte.size()) {
                text += werte.begin()[n - '1'];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

void UebersetzerSetzen(Uebersetzer u)
{
    uebersetzer.store(u, std::memory_order_release);
}
