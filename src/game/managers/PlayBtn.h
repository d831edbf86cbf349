#pragma once
// The building's tap-to-work button, used while the building has no manager.
#include "engine/scene/Component.h"

namespace game {

class IBuilding;

class PlayBtn : public engine::Component {
public:
    IBuilding* building = nullptr;  // found among the parents
    engine::GameObject* ArrowPos = nullptr;  // where the tutorial points its arrow

    // The tap: a building without a manager works once by hand.
    void OnClick();

    bool HasFrameHooks() const override { return false; }

protected:
    void Start() override;

private:
    void FindBuilding();
};

}  // namespace game
