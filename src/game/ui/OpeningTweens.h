#pragma once
// A window's opening: its tweens reset to their beginning, then played forward in the order
// given. Under reduced motion they stand at their end at once (the window is simply there).
#include <initializer_list>

#include "engine/ui/Tween.h"

namespace game {

inline void PlayOpening(std::initializer_list<engine::Tween*> tweens, bool reducedMotion) {
    for (engine::Tween* tween : tweens) {
        if (!tween) continue;
        tween->ResetToBeginning();
        if (reducedMotion)
            tween->Finish();
        else
            tween->PlayForward();
    }
}

}  // namespace game
