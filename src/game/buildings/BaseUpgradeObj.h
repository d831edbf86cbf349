#pragma once
// What the upgrade window reads and raises on a building. Every building says its kind; one
// without the other overrides gets the empty answers below.
#include <string>

#include "engine/scene/Component.h"
#include "game/config/BuildingKind.h"
#include "game/config/ConfigLevel.h"

namespace game {

class BaseUpgradeObj : public engine::Component {
  public:
    virtual BuildingKind Kind() const = 0;
    // Raises the level by count levels; the caller pays.
    virtual void Upgrade(int /*count*/) {}
    virtual std::string GetTitle() { return {}; }
    // The building's number as text.
    virtual std::string GetId() { return {}; }
    // The analytics event logged on upgrade.
    virtual std::string GetName() { return {}; }
    // What deltaLvl more levels would add, and their price.
    virtual ConfigLevel GetDeltaConfig(int /*deltaLvl*/) { return ConfigLevel{}; }
    virtual ConfigLevel GetConfig() { return ConfigLevel{}; }
    // How many levels the amount res can buy.
    virtual int GetMaxCountUpgrade(double /*res*/) { return 0; }
    // Dollars granted for upgrading delta levels.
    virtual int GetBonus(int /*delta*/) { return 0; }
};

}  // namespace game
