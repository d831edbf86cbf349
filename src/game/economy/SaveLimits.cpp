// What the game's tables allow a save to hold.
#include <cmath>

#include "game/config/Configs.h"
#include "game/economy/SaveFile.h"
#include "game/managers/Manager.h"

namespace game {

const SaveLimits& SaveLimits::Game() {
    static const SaveLimits limits = [] {
        SaveLimits l;
        l.maxFloors = 30;  // the floors with a level table; no lot is offered past them
        l.floorTop = Configs::FloorTableSize;
        l.storageTop = Configs::StorageTableSize;
        l.bankTop = Configs::BankTableSize;
        l.unlockTimer.assign(Configs::UnlockTimer.begin(), Configs::UnlockTimer.end());
        int longest = 0;
        for (const auto& c : Configs::ConfigChips) {
            l.chips.push_back({c.Id, c.Duration, c.Speed2X != 1});
            if (c.Speed2X == 1) longest = std::max(longest, c.Duration);
        }
        l.maxDoublingSeconds = static_cast<float>(longest);
        for (const auto& m : Manager::Configs) l.managers.push_back({m.id, m.type, m.durationBuff});
        // Hires go on while the next one has a price; at infinity nobody can pay.
        int n = 0;
        while (n < 100000 && !std::isinf(Configs::GetManagerPrice(n))) ++n;
        l.maxHired = n;
        return l;
    }();
    return limits;
}

}  // namespace game
