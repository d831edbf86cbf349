#pragma once
// A building named in a sim script: "floor:N", "storage" or "bank".
#include <optional>
#include <string_view>

namespace app {

struct SimTarget {
    enum class Kind { Floor, Storage, Bank };
    Kind kind = Kind::Floor;
    int floorId = 0;  // for Kind::Floor, from 1

    // None for a malformed name.
    static std::optional<SimTarget> Parse(std::string_view text);
};

}  // namespace app
