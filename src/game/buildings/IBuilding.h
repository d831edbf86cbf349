#pragma once
#include "game/config/BuildingKind.h"
#include "game/managers/ConfigBuff.h"

namespace game {

// What managers, walkers and the tap button need of a building.
class IBuilding {
  public:
    virtual ~IBuilding() = default;
    virtual BuildingKind Kind() const = 0;
    // True while the building runs by itself: a manager sits in its slot, or a recent tap
    // is still in force.
    virtual bool IsManagerPresence() = 0;
    // A manager started playing with this catalogue entry.
    virtual void UseBuff(const ConfigBuff& configBuff) = 0;
    // The manager's play ended: factors back to 1.
    virtual void StopBuff() = 0;
    // The player tapped the building while it had no manager.
    virtual void Play() = 0;
    // The walking direction in which walkers stop at the building's waiting point.
    virtual int GetDirForward() = 0;
};

}  // namespace game
