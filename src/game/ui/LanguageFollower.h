#pragma once
// A component that shows something of the language in force: Refresh runs when it wakes and
// again at every language change (with no Localization bound, once, on what it shows without).
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Localization.h"

namespace game {

class LanguageFollower : public engine::Component, public engine::Injectable {
  public:
    virtual void Refresh() = 0;

    void Inject(engine::Container& container) override;
    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override;

    // The game's texts; null where none is bound.
    const std::shared_ptr<engine::Localization>& localization() const { return localization_; }

  private:
    std::shared_ptr<engine::Localization> localization_;
};

}  // namespace game
