/*
 * Passes a tap to the linked site, if any.
 */
#include "game/city/BuildNowBtn.h"

#include "game/city/TimerBuilding.h"

namespace game {

void BuildNowBtn::OnClick() {
    if (timerBuilding) timerBuilding->BuildNow();
}

}  // namespace game
