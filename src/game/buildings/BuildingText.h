#pragma once
// Localised building texts. Without a localisation table the key itself is the text, as
// the table does for a key it does not know.
#include <string>
#include <string_view>

#include "engine/ui/Localization.h"
#include "engine/util/CompositeFormat.h"

namespace game {

inline std::string FormatKey(const engine::Localization* localization, std::string_view key,
                             int arg) {
    if (localization) return localization->Format(key, arg);
    const std::string text = std::to_string(arg);
    return engine::CompositeFormat(key, {text});
}

}  // namespace game
