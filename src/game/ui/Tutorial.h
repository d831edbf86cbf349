#pragma once
// The first-run tutorial, as far as the production chain needs it: the notifications the
// buildings and the roster send, which do nothing here. No object of the game's scene
// publishes an instance, so the callers skip the calls (a test may publish one of its own to
// hear them).
#include "engine/scene/Component.h"

namespace game {

class Tutorial : public engine::Component {
  public:
    // The scene's tutorial, or null while there is none.
    inline static Tutorial* Instance = nullptr;

    ~Tutorial() override {
        if (Instance == this) Instance = nullptr;
    }

    // Coins reached a pile or the wallet.
    virtual void OnFloorSetCoins() {}
    virtual void OnStorageSetCoins() {}
    virtual void OnBankSetCoins() {}
    // The player tapped a building that had no manager.
    virtual void OnFloorClick() {}
    virtual void OnStorageClick() {}
    virtual void OnBankClick() {}
    // The player upgraded a floor in the upgrade window.
    virtual void OnUpagrapeFloor() {}
    // The player pressed the roster's hire button, whether the coins sufficed or not.
    virtual void OnBuyManager() {}
};

}  // namespace game
