#pragma once
// The view-model root: the wallet and the four window view-models, under their binding names.
#include "engine/binding/Property.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/economy/PassiveIncomeContext.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/BuyChipContext.h"
#include "game/managers/CaseWindowContext.h"
#include "game/managers/ManagerWindowContext.h"

namespace game {

class RootContext : public engine::Context, public engine::Injectable {
  public:
    static RootContext* Instance;

    // Creates the five slots empty, in order, and publishes itself in Instance.
    RootContext();
    ~RootContext() override;
    RootContext(const RootContext&) = delete;
    RootContext& operator=(const RootContext&) = delete;

    void Inject(engine::Container& container) override { Container = &container; }
    void OnInject() override {}

    engine::VariableContext<PlayerComtext> Player;
    engine::VariableContext<ManagerWindowContext> ManagerWindow;
    engine::VariableContext<CaseWindowContext> CaseWindow;
    engine::VariableContext<BuyChipContext> BuyChip;
    engine::VariableContext<PassiveIncomeContext> PassiveIncomeWindow;

    engine::Container* Container = nullptr;
};

}  // namespace game
