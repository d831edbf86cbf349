#include "game/ui/NotEnoughDollarsControl.h"

#include "engine/scene/GameObject.h"
#include "game/ui/MainMenuController.h"

namespace game {

void NotEnoughDollarsControl::Show() {
    const MainMenuController* menu = MainMenuController::Instance;
    if (ShopBtn) ShopBtn->SetActive(menu && menu->GetInformer(MainMenuState::Shop) != nullptr);
}

std::vector<std::pair<std::string, const engine::LabelWidget*>>
NotEnoughDollarsControl::NamedLabels() const {
    return {{"Title", Title}, {"Text", Text}};
}

}  // namespace game
