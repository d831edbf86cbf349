#pragma once
// The construction site's video button: after a video watched to its end the construction
// timer of the site it stands on loses 900 seconds, or all but about one second when less is
// left (the integer part of the time left, minus one), and every window closes.
#include "game/monetisation/VideoRewardButton.h"

namespace game {

class TimerBuilding;

class PlayAdsTime : public VideoRewardButton {
  public:
    static constexpr int kSkipSeconds = 900;

    // The most recently activated site button.
    inline static PlayAdsTime* instance = nullptr;

    ~PlayAdsTime() override;

    // The site found when the reward applies.
    TimerBuilding* building = nullptr;

    void OnClick() { ShowVideo(); }
    // The seconds a reward takes off a timer with `left` seconds to go.
    static int Skip(float left);

    bool HasFrameHooks() const override { return false; }

  protected:
    void OnEnable() override;
    engine::Routine Applay() override;
};

}  // namespace game
