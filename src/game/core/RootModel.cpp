#include "game/core/RootModel.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace game {

RootModel* RootModel::instance = nullptr;

RootModel::~RootModel() {
    if (instance == this) instance = nullptr;
}

void RootModel::Awake() {
    if (instance) {
        engine::Log::Error("лишний RootModel");
        refused_ = true;
        scene().Destroy(this);  // this component only; the object stays
        return;
    }
    instance = this;
    rootContext = std::make_shared<RootContext>();
    if (view) view->SetContext(rootContext);
}

void RootModel::OnEnable() {
    if (refused_ || injected_) return;
    injected_ = true;
    RequestInjection();
}

namespace {
template <typename T>
void CreateInto(engine::VariableContext<T>& slot, engine::Container& container) {
    slot.Set(std::make_shared<T>());
    // Read back from the slot, as the windows will.
    if (T* created = slot.Get()) container.Inject(*created);
}
}  // namespace

void RootModel::OnInject() {
    if (!Container || !rootContext) return;
    Container->Inject(*rootContext);
    // Each view-model is injected before the next is created.
    CreateInto(rootContext->Player, *Container);
    CreateInto(rootContext->ManagerWindow, *Container);
    CreateInto(rootContext->CaseWindow, *Container);
    CreateInto(rootContext->BuyChip, *Container);
    CreateInto(rootContext->PassiveIncomeWindow, *Container);
}

}  // namespace game
