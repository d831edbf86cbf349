/*
 * Hands the tab's own kind to the roster window's control.
 */
#include "game/managers/PagesManagerBtn.h"

#include "game/managers/ManagerControl.h"

namespace game {

void PagesManagerBtn::OnClick() {
    if (control) control->OnChangePage(type);
}

}  // namespace game
