/*
 * Turns a press on a building's button into the upgrade window for that building. The window is
 * handed the building first and the menu switches to it afterwards, so the order of the two calls
 * matters.
 */
#include "game/economy/OpenUpgrateBtn.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/BaseUpgradeObj.h"
#include "game/buildings/BuildingName.h"
#include "game/economy/UpgradeFloorControl.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SoundManager.h"

namespace game {

std::string OpenUpgrateBtn::ShortName() const {
    return UpgradeObj ? "upgrade:" + BuildingTargetName(*UpgradeObj) : std::string();
}

void OpenUpgrateBtn::OnClick() {
    MainMenuController* menu = MainMenuController::Instance;
    // Without a menu or a building the press ends here, before the sound.
    if (!menu || !UpgradeObj) return;
    if (auto* window =
            dynamic_cast<UpgradeFloorControl*>(menu->GetInformer(MainMenuState::UpgradeFloor)))
        window->Init(UpgradeObj);
    menu->ChangeState(MainMenuState::UpgradeFloor, true, false);
    if (SoundManager::instance) SoundManager::instance->Play(SoundType::Click);
}

}  // namespace game
