#include "game/monetisation/PlayAdsTime.h"

#include "engine/scene/GameObject.h"
#include "game/city/TimerBuilding.h"
#include "game/core/ICooldownItem.h"
#include "game/ui/MainMenuController.h"

namespace game {

PlayAdsTime::~PlayAdsTime() {
    if (instance == this) instance = nullptr;
}

void PlayAdsTime::OnEnable() { instance = this; }

int PlayAdsTime::Skip(float left) {
    // Below one second left this is -1: the timer gains a second.
    return left >= static_cast<float>(kSkipSeconds) ? kSkipSeconds : static_cast<int>(left) - 1;
}

engine::Routine PlayAdsTime::Applay() {
    for (int i = 0; i < kFrameEnds; ++i) co_await engine::EndOfFrame();
    engine::GameObject* parent = gameObject().parent();
    building = parent ? parent->GetComponentInChildren<TimerBuilding>() : nullptr;
    // A site finished meanwhile has no timer left to shorten.
    if (building && building->cooldownItem) {
        building->cooldownItem->AddDuration(
            -static_cast<float>(Skip(building->cooldownItem->GetTimeLeft())));
        building->OnTick();
    }
    if (MainMenuController::Instance) MainMenuController::Instance->BackToRoot();
}

}  // namespace game
