#pragma once
#include "game/core/CooldownItem.h"

namespace game {

// A timer that ticks forever and never raises OnEnd.
class InfinityCooldownItem final : public CooldownItem {
  public:
    using CooldownItem::CooldownItem;
    bool ChackEnd() override { return false; }
};

}  // namespace game
