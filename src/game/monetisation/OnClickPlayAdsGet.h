#pragma once
// The press handler of the offline-income window's video button: forwards to its PlayAdsGet.
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"
#include "game/monetisation/PlayAdsGet.h"

namespace game {

class OnClickPlayAdsGet : public engine::Component, public engine::ITapHandler {
  public:
    class PlayAdsGet* PlayAdsGet = nullptr;

    void OnClick() {
        if (PlayAdsGet) PlayAdsGet->OnClick();
    }
    void OnTap() override { OnClick(); }
    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
