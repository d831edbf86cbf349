#pragma once
// What the three video buttons share: a press registers the button's completion handler for
// the video it is about to show, and shows the video; the handler starts the button's reward
// routine (Applay) and leaves no registration behind, neither for the button's next video nor
// for another button's. A press with no video loaded shows the menu's "no videos" message and
// registers nothing.
#include <cstdint>
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/services/IAdvertising.h"

namespace game {

class VideoRewardButton : public engine::Component, public engine::Injectable {
  public:
    // The service's rewarded-video object; null without an advertising service.
    IRewardedVideo* rewardBasedVideo = nullptr;

    void Inject(engine::Container& container) override;
    // The completion notice of the video this button showed.
    void OnAdCompleted();
    // Whether this button waits for the end of a video it showed.
    bool waiting() const { return rewardedToken_ != 0; }

  protected:
    void Awake() override;
    void OnDestroy() override;
    // Registers and shows; false when no video is loaded (the message shows).
    bool ShowVideo();
    // The reward, applied once after four frame ends (kFrameEnds).
    virtual engine::Routine Applay() = 0;
    static constexpr int kFrameEnds = 4;

  private:
    void Unregister();

    std::shared_ptr<IAdvertising> ads_;  // keeps the video alive as long as the button
    std::uint32_t rewardedToken_ = 0;
    std::uint32_t closedToken_ = 0;
};

}  // namespace game
