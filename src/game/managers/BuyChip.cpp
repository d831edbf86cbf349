/*
 * A press finds the config row for Id and fills the purchase view-model before the menu switches
 * to its window; without a row or a view-model nothing happens.
 */
#include "game/managers/BuyChip.h"

#include "game/config/Configs.h"
#include "game/core/RootContext.h"
#include "game/managers/BuyChipContext.h"
#include "game/ui/MainMenuController.h"

namespace game {

void BuyChip::OnClick() {
    const ConfigChips* row = Configs::FindChip(Id);
    BuyChipContext* window = RootContext::Instance ? RootContext::Instance->BuyChip.Get() : nullptr;
    if (!row || !window) return;
    window->Init(*row);
    if (MainMenuController::Instance)
        MainMenuController::Instance->ChangeState(MainMenuState::BuyChip, true, false);
}

}  // namespace game
