#pragma once
// The shared timer service: every duration of the game's rules is one of its timers.
#include <memory>

#include "game/core/ICooldownItem.h"

namespace game {

class ICooldownManager {
  public:
    virtual ~ICooldownManager() = default;

    // Draws the next id; the first one is 2. Timer creation draws from the same counter.
    virtual int GetUniqueId() = 0;
    // A timer that never ends, ticking every second; tickInterval is ignored.
    virtual std::shared_ptr<ICooldownItem> AddInfinityCooldown(CooldownCallback onTick,
                                                               float tickInterval) = 0;
    virtual std::shared_ptr<ICooldownItem> AddCooldown(float duration, CooldownCallback onTick,
                                                       CooldownCallback onEnd,
                                                       float elapsedTime = 0.0f,
                                                       float tickInterval = 1.0f) = 0;
    // None when the id is not registered.
    virtual std::shared_ptr<ICooldownItem> GetById(int id) const = 0;
    // Unregisters without raising OnEnd; an unknown or empty timer is ignored.
    virtual void RemoveCooldown(const ICooldownItem* item) = 0;
    void RemoveCooldown(const std::shared_ptr<ICooldownItem>& item) { RemoveCooldown(item.get()); }
    // Drops every timer silently; the id counter keeps counting.
    virtual void Clear() = 0;
    virtual int GetCount() const = 0;
};

}  // namespace game
