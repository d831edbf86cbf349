/*
 * Reads a target name by exact, case-sensitive match, with a floor number of 1 or more after
 * "floor:".
 */
#include "app/SimTarget.h"

#include <charconv>

namespace app {

std::optional<SimTarget> SimTarget::Parse(std::string_view text) {
    if (text == "storage") return SimTarget{Kind::Storage, 0};
    if (text == "bank") return SimTarget{Kind::Bank, 0};
    constexpr std::string_view prefix = "floor:";
    if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
    const auto digits = text.substr(prefix.size());
    int id = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // "floor:3x" stops before the end, "floor:" has no digits and "floor:0" is below the first id.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || id < 1)
        return std::nullopt;
    return SimTarget{Kind::Floor, id};
}

}  // namespace app
