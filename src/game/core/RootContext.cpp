#include "game/core/RootContext.h"

namespace game {

RootContext* RootContext::Instance = nullptr;

RootContext::RootContext() {
    Register("Player", Player);
    Register("ManagerWindow", ManagerWindow);
    Register("CaseWindow", CaseWindow);
    Register("BuyChip", BuyChip);
    Register("PassiveIncomeWindow", PassiveIncomeWindow);
    Instance = this;
}

RootContext::~RootContext() {
    // Never cleared during a run; only a finished scene (a test's world) takes it away.
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
