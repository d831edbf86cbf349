#include "game/ui/NotEnoughDollarsControl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/ui/MainMenuController.h"

namespace game {

void NotEnoughDollarsControl::Show() {
    const MainMenuController* menu = MainMenuController::Instance;
    // To the shop, unless the player is in the shop already (a chip they cannot pay for).
    const BaseControlInformer* shopWindow = menu ? menu->GetInformer(MainMenuState::Shop) : nullptr;
    const bool shop = shopWindow && !shopWindow->gameObject().activeInHierarchy();
    if (ShopBtn) ShopBtn->SetActive(shop);
    if (OkBtn) OkBtn->offset.x = shop ? kOkAside : 0.0f;
}

std::vector<std::pair<std::string, const engine::LabelWidget*>>
NotEnoughDollarsControl::NamedLabels() const {
    return {{"Title", Title}, {"Text", Text}};
}

}  // namespace game
