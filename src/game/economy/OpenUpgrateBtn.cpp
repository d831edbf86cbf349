#include "game/economy/OpenUpgrateBtn.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/Storage.h"
#include "game/economy/UpgradeFloorControl.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SoundManager.h"

namespace game {

std::string OpenUpgrateBtn::ShortName() const {
    if (auto* floor = dynamic_cast<Floor*>(UpgradeObj))
        return "upgrade:floor:" + std::to_string(floor->id);
    if (dynamic_cast<Storage*>(UpgradeObj)) return "upgrade:storage";
    if (dynamic_cast<BankBuilding*>(UpgradeObj)) return "upgrade:bank";
    return {};
}

void OpenUpgrateBtn::OnClick() {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu || !UpgradeObj) return;
    if (auto* window =
            dynamic_cast<UpgradeFloorControl*>(menu->GetInformer(MainMenuState::UpgradeFloor)))
        window->Init(UpgradeObj);
    menu->ChangeState(MainMenuState::UpgradeFloor, true, false);
    if (SoundManager::instance) SoundManager::instance->Play(SoundType::Click);
}

}  // namespace game
