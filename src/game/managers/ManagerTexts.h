#pragma once
// The texts a manager is shown with, on his figure's floating label and on his roster card:
// the buff, the skill grade, the duration and the icon of the buff kind.
#include <charconv>
#include <string>
#include <string_view>

#include "engine/ui/Localization.h"
#include "engine/util/CharConvShim.h"
#include "engine/util/CompositeFormat.h"
#include "game/core/TimeHelper.h"
#include "game/managers/ConfigBuff.h"

namespace game::manager_texts {

inline constexpr const char* kSpeed = "Увеличивает скорость перемещения рабочих в х{0}";
inline constexpr const char* kSpeedLoad = "Ускоряет время погрузки в х{0}";
inline constexpr const char* kPrice = "{0}% Стоимость улучшения";
inline constexpr const char* kDuration = "Время действия: {0}";

// The change of the upgrade price in percent, as the price text shows it: trunc(p * 100 - 100)
// - 1 in single precision, each step rounded on its own (-40, -61, -81 for 0.6, 0.4, 0.2).
inline int PricePercent(float buffPrice) {
    const float hundredths = buffPrice * 100.0f;
    const float change = hundredths - 100.0f;
    return static_cast<int>(change) - 1;
}

// A number as "{0}" shows it: a float in its shortest form (2, not 2.0).
template <typename T>
std::string Arg(T value) {
    char buf[32];
    auto [end, ec] = engine::charconv::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

// The key's text in the current language filled with the argument; without a table the key
// itself is the format.
inline std::string Format(const engine::Localization* localization, std::string_view key,
                          const std::string& arg) {
    const std::string format = localization ? localization->Get(key) : std::string(key);
    return engine::CompositeFormat(format, {std::string_view(arg)});
}

inline std::string Localized(const engine::Localization* localization, std::string_view key) {
    return localization ? localization->Get(key) : std::string(key);
}

// What the buff does, by kind; empty for the empty manager.
inline std::string BuffDesc(const ConfigBuff& config, const engine::Localization* localization) {
    switch (config.type) {
        case ManagerType::Speed:
            return Format(localization, kSpeed, Arg(config.buffSpeed));
        case ManagerType::SpeedLoad:
            return Format(localization, kSpeedLoad, Arg(config.buffLoadSpeed));
        case ManagerType::Price:
            return Format(localization, kPrice, Arg(PricePercent(config.buffPrice)));
        case ManagerType::Empty:
            break;
    }
    return {};
}

// The countdown text of a time left, truncated to whole seconds ("1m 30s ").
inline std::string Duration(float seconds) {
    return TimeHelper::GetTime(static_cast<int>(seconds), false, "{0}{1}{2}{3}");
}

// The grade's name key: "Начинающий", "Опытный", "Старший".
inline const char* SkillKey(ManagerSkillType skill) {
    switch (skill) {
        case ManagerSkillType::luser:
            return "Начинающий";
        case ManagerSkillType::norm:
            return "Опытный";
        case ManagerSkillType::good:
            return "Старший";
    }
    return "Старший";
}

// The sprite of the buff kind on the play button and the cards.
inline const char* BuffIcon(ManagerType type) {
    switch (type) {
        case ManagerType::Speed:
            return "IconSpeed";
        case ManagerType::SpeedLoad:
            return "IconLoadSpeed";
        case ManagerType::Price:
            return "IconDownPrice";
        case ManagerType::Empty:
            break;
    }
    return "";
}

}  // namespace game::manager_texts
