#pragma once
// What the floor, the warehouse and the bank share about a manager's price buff: the upgrade
// price factor holds for the buff's duration on the timers, then goes back to 1. Each change
// raises the wallet's coin event, so price texts and level-up markers read the new price.
#include "engine/util/Event.h"
#include "game/buildings/AliveCallback.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/ConfigBuff.h"

namespace game {

inline void RaiseCoinChanged() {
    if (PlayerComtext* wallet = PlayerComtext::instance) engine::TryCall(wallet->OnChangeCoin);
}

namespace price_buff {

// B has `buffPrice`, `cooldownItem` and `CooldownManager`. A buff without a price factor
// changes nothing.
template <typename B>
void Start(B& building, const ConfigBuff& buff) {
    if (buff.buffPrice == 1.0f) return;
    building.buffPrice = buff.buffPrice;
    if (building.CooldownManager)
        building.cooldownItem = building.CooldownManager->AddCooldown(
            buff.durationBuff, nullptr, AliveCallback(&building, [](B& b) {
                b.cooldownItem = nullptr;
                b.buffPrice = 1.0f;
                RaiseCoinChanged();
            }),
            0.0f, 1.0f);
    RaiseCoinChanged();
}

// Ends a running price buff at once.
template <typename B>
void Stop(B& building) {
    if (!building.cooldownItem) return;
    if (building.CooldownManager) building.CooldownManager->RemoveCooldown(building.cooldownItem);
    building.cooldownItem = nullptr;
    building.buffPrice = 1.0f;
    RaiseCoinChanged();
}

}  // namespace price_buff
}  // namespace game
