/*
 * Turns a tap into a window change on the live menu, or nothing when there is none.
 */
#include "game/ui/MainMenuBtnInformer.h"

#include "game/ui/MainMenuController.h"

namespace game {

void MainMenuBtnInformer::OnClick() {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu || menu->CurrentState() == NewState) return;
    if (IsNext)
        menu->ChangeState(NewState, true, IsHideOld);
    else
        menu->Back();
}

}  // namespace game
