#pragma once
// The construction site's finish-now button: pays the dollars and builds at once.
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

namespace game {

class TimerBuilding;

class BuildNowBtn : public engine::Component, public engine::ITapHandler {
  public:
    TimerBuilding* timerBuilding = nullptr;

    void OnClick();
    void OnTap() override { OnClick(); }

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
