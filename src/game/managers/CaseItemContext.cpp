#include "game/managers/CaseItemContext.h"

#include "game/buildings/BankBuilding.h"
#include "game/core/RootContext.h"
#include "game/core/TimeHelper.h"
#include "game/managers/CaseWindowContext.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/ShopControl.h"

namespace game {

CaseItemContext::CaseItemContext() {
    Register("IsOpenShop", IsOpenShop);
    Register("Icon", Icon);
    Register("Time", Time);
    Register("Speed", Speed);
}

void CaseItemContext::Init(const ConfigChips& chip) {
    config = &chip;
    Icon.Set(std::string(chip.IconName));
    Time.Set(TimeHelper::GetTime(chip.Duration, false, kTimeFormat));
    Speed.Set(std::to_string(chip.SpeedX));
}

void CaseItemContext::Use() {
    CaseWindowContext* box =
        RootContext::Instance ? RootContext::Instance->CaseWindow.Get() : nullptr;
    // Without the bank the chip would be spent on nothing: it stays in the case.
    if (!config || !box || !BankBuilding::instance) return;
    if (!box->Remove(*this)) return;  // not (or no longer) in the case: nothing to start
    BankBuilding::instance->AddBoost(*config, 0.0f);
}

void CaseItemContext::OpenShop() {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    menu->ChangeState(MainMenuState::Shop, true, true);
    if (auto* shop = dynamic_cast<ShopControl*>(menu->GetInformer(MainMenuState::Shop)))
        shop->ShowChips();
}

}  // namespace game
