#pragma once
#include <cstdint>
#include <string_view>

namespace game {

// A manager's grade.
enum class ManagerSkillType : std::int32_t {
    luser = 0,
    norm = 1,
    good = 2,
};

// The grade's name as written above ("norm"); "?" for a value outside the list.
constexpr std::string_view ManagerSkillTypeName(ManagerSkillType skill) {
    switch (skill) {
        case ManagerSkillType::luser:
            return "luser";
        case ManagerSkillType::norm:
            return "norm";
        case ManagerSkillType::good:
            return "good";
    }
    return "?";
}

}  // namespace game
