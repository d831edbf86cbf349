#pragma once
// The building's tap-to-work button, used while the building has no manager. Its object
// carries the building's click area (a collider in the building template), so a tap on the
// building reaches OnClick through the tap dispatcher, the same call `burgercity sim` makes.
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

namespace game {

class IBuilding;

class PlayBtn : public engine::Component, public engine::ITapHandler {
  public:
    IBuilding* building = nullptr;           // found among the parents
    engine::GameObject* ArrowPos = nullptr;  // where the tutorial points its arrow

    // The tap: a building without a manager works once by hand.
    void OnClick();
    void OnTap() override { OnClick(); }

    bool HasFrameHooks() const override { return false; }

  protected:
    void Start() override;

  private:
    void FindBuilding();
};

}  // namespace game
