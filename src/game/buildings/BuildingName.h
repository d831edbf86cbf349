#pragma once
// How scripts name a building: "floor:N", "storage" or "bank" (the buttons on it are pressed
// by that name after their own: "upgrade:floor:1", "manager:bank").
#include <string>

#include "game/buildings/BaseUpgradeObj.h"

namespace game {

inline std::string BuildingTargetName(BaseUpgradeObj& building) {
    switch (building.Kind()) {
        case BuildingKind::Floor:
            return "floor:" + building.GetId();
        case BuildingKind::Storage:
            return "storage";
        case BuildingKind::Bank:
            return "bank";
    }
    return {};
}

}  // namespace game
