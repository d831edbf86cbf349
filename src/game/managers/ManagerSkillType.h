#pragma once
#include <cstdint>

namespace game {

// A manager's grade.
enum class ManagerSkillType : std::int32_t {
    luser = 0,
    norm = 1,
    good = 2,
};

}  // namespace game
