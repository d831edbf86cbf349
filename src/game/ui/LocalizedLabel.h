#pragma once
// Shows the localised text of a key in its object's LabelWidget (or, in the world, its Label),
// again at every language change.
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Localization.h"

namespace game {

class LocalizedLabel : public engine::Component, public engine::Injectable {
  public:
    explicit LocalizedLabel(std::string key) : key(std::move(key)) {}

    std::string key;
    void Refresh();

    void Inject(engine::Container& container) override;
    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<engine::Localization> localization_;
};

}  // namespace game
