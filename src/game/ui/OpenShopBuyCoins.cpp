/*
 * Puts the shop over the window on show without hiding it, then turns it to the chips; without a
 * menu a tap does nothing.
 */
#include "game/ui/OpenShopBuyCoins.h"

#include "game/ui/MainMenuController.h"
#include "game/ui/ShopControl.h"

namespace game {

void OpenShopBuyCoins::OnClick() {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu || menu->CurrentState() == MainMenuState::Shop) return;
    menu->ChangeState(MainMenuState::Shop, true, false);
    if (auto* shop = dynamic_cast<ShopControl*>(menu->GetInformer(MainMenuState::Shop)))
        shop->ShowChips();
}

}  // namespace game
