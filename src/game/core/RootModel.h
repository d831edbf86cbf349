#pragma once
// Creates the view-model root and, once injected, the wallet and the window view-models.
#include <memory>

#include "engine/binding/ContextView.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/core/RootContext.h"

namespace game {

class RootModel : public engine::Component, public engine::Injectable {
  public:
    // The first RootModel of the scene; a second one removes itself.
    static RootModel* instance;

    ~RootModel() override;

    void Inject(engine::Container& container) override { Container = &container; }
    void OnInject() override;

    engine::Container* Container = nullptr;
    std::shared_ptr<RootContext> rootContext;
    // The window tree's root view, set in the scene; receives the root view-model.
    engine::ContextView* view = nullptr;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    bool injected_ = false;
    bool refused_ = false;
};

}  // namespace game
