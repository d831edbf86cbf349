#pragma once
// The offline-income window's video button: pressed, it keeps the coins on offer (the window's
// `Add`) and shows a video; after the video watched to its end the window pays twice its offer,
// once per offer, with a coin burst (PassiveIncomeContext::Get2XOnClick), and every window
// closes. The window's button calls OnClick (a press handler such as OnClickPlayAdsGet may
// forward to it).
#include "game/monetisation/VideoRewardButton.h"

namespace game {

class PlayAdsGet : public VideoRewardButton {
  public:
    // The button that became active most recently.
    inline static PlayAdsGet* instance = nullptr;

    ~PlayAdsGet() override;

    // The coins on offer, taken at the press.
    double Add = 0.0;

    void OnClick();

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override;
    engine::Routine Applay() override;
};

}  // namespace game
