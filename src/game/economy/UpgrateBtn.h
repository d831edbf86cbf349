#pragma once
// The upgrade window's upgrade button; its UiButton's press calls OnClick.
#include "engine/scene/Component.h"

namespace game {

class UpgradeFloorControl;

class UpgrateBtn : public engine::Component {
  public:
    UpgradeFloorControl* window = nullptr;

    void OnClick();

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
