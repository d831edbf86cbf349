#pragma once
// The bank's speed-up button on the head-up display: after a video watched to its end the
// bank gets the video chip (catalogue chip 7, a doubling for four hours; a doubling already
// running is lengthened instead). Its caption shows the doubling's time left in two units
// while one runs, else "Ускорить!", refreshed at most once a second.
#include <string>

#include "game/monetisation/VideoRewardButton.h"

namespace engine {
class LabelWidget;
class Localization;
}  // namespace engine

namespace game {

class PlayAds : public VideoRewardButton {
  public:
    static constexpr int kVideoChipId = 7;
    static constexpr const char* kSpeedUp = "Ускорить!";

    void Inject(engine::Container& container) override;

    void OnClick() { ShowVideo(); }
    // The caption from the bank's doubling now.
    void RefreshCaption();

    engine::LabelWidget* label = nullptr;
    // Engine time after which the caption is refreshed.
    float lastUpdate = -1.0f;

    bool HasFrameHooks() const override { return true; }

  protected:
    void Awake() override;
    void FixedUpdate() override;
    engine::Routine Applay() override;

  private:
    std::shared_ptr<engine::Localization> localization_;
    std::string speedUp_;  // "Ускорить!" in the current language
};

}  // namespace game
