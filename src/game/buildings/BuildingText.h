#pragma once
// Localised building texts. Without a localisation table the key itself is the text, as
// the table does for a key it does not know.
#include <span>
#include <string>
#include <string_view>

#include "engine/ui/Localization.h"

namespace game {

inline std::string FormatKey(const engine::Localization* localization, std::string_view key,
                             int arg) {
    if (localization) return localization->Format(key, arg);
    const std::string args[] = {std::to_string(arg)};
    return engine::Localization::FormatText(key, std::span<const std::string>(args));
}

}  // namespace game
