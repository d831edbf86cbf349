#pragma once
// The press handler of a construction site's video button: forwards to the most recently
// activated site button (PlayAdsTime::instance).
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"
#include "game/monetisation/PlayAdsTime.h"

namespace game {

class OnClickPlayAdsTime : public engine::Component, public engine::ITapHandler {
  public:
    void OnClick() {
        if (PlayAdsTime::instance) PlayAdsTime::instance->OnClick();
    }
    void OnTap() override { OnClick(); }
    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
