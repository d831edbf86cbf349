#pragma once
// Lays its object's canvas out right to left while the language reads that way (Arabic), and
// left to right otherwise, again at every language change.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Localization.h"

namespace game {

class CanvasDirection : public engine::Component, public engine::Injectable {
  public:
    void Refresh();

    void Inject(engine::Container& container) override;
    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<engine::Localization> localization_;
};

}  // namespace game
