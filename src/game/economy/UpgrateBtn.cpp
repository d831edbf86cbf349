/*
 * Passes a press on to the upgrade window; with no window set, nothing happens.
 */
#include "game/economy/UpgrateBtn.h"

#include "game/economy/UpgradeFloorControl.h"

namespace game {

void UpgrateBtn::OnClick() {
    if (window) window->OnClickUpgrateBtn();
}

}  // namespace game
