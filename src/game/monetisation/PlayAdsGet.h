#pragma once
// The offline-income window's video button: pressed, it shows a video; after the video watched to
// its end the window pays twice its offer once (PassiveIncomeContext::Get2XOnClick: the window
// closes, a coin burst, the coins). The window's button calls OnClick (through
// OnClickPlayAdsGet).
#include "game/monetisation/VideoRewardButton.h"

namespace game {

class PlayAdsGet : public VideoRewardButton {
  public:
    // The button that became active most recently.
    inline static PlayAdsGet* instance = nullptr;

    ~PlayAdsGet() override;

    void OnClick();

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override;
    engine::Routine Applay() override;
};

}  // namespace game
