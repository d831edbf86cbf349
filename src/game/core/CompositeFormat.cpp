/*
 * Builds the text in one pass from left to right, copying literal characters and replacing
 * numbered places; inserted arguments are not scanned again, so braces inside them stay as they
 * are.
 */
#include "game/core/CompositeFormat.h"

#include <vector>

namespace game {

std::string CompositeFormat(std::string_view format, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before places, so "{{0}}" gives "{0}" and not the first
        // argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    const char d = format[k];
                    // Checking index before it grows caps it at 1000 * 10 + 9 = 10009, so long
                    // digit runs cannot overflow.
                    if (d < '0' || d > '9' || index > 1000) {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                if (digits && index < list.size()) {
                    out += list[index];
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace game
