#pragma once
#include <string>

#include "engine/time/Clock.h"
#include "game/managers/ManagerSkillType.h"
#include "game/managers/ManagerType.h"

namespace game {

// One manager of the catalogue, and the record that travels with a hired manager.
struct ConfigBuff {
    std::string icon;    // roster picture; the last segment of prefub
    std::string prefub;  // template path of the character model
    int id = 0;          // catalogue id, 1..13
    // When the manager's rest ends. A plain record has no clock, so a new entry starts at
    // the clock's epoch: always in the past, that is, free.
    engine::DateTime unlockTime{};
    ManagerType type = ManagerType::Speed;
    ManagerSkillType skillType = ManagerSkillType::luser;
    float buffSpeed = 1.0f;      // factor on walking speed
    float buffLoadSpeed = 1.0f;  // factor on loading speed
    float buffPrice = 1.0f;      // factor on upgrade prices
    float durationBuff = 1.0f;   // seconds of work; the rest lasts as long

    ConfigBuff Clone() const { return *this; }
};

}  // namespace game
