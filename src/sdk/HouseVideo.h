#pragma once
// The offline rewarded video: a full-screen sequence in the game's own art (a restaurant with
// its coins, the truck driving to the warehouse, the bank with its doubling chip) under a
// countdown, with a close button from the first second. Run to the end, it raises the
// completion notice once and says the reward is earned; closed before that, it only closes.
// Its time is the frames' unscaled time, so a `burgercity sim` script's `advance` plays it. The
// device's back key closes it as the close button does.
//
// A load is at once (the sequence ships with the game); a shown video is used up, the next
// needs a new load.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/services/IAdvertising.h"

namespace engine {
class GameObject;
class Input;
class LabelWidget;
class Localization;
class Scene;
class SettingsStore;
class SpriteWidget;
}  // namespace engine

namespace sdk {

class HouseVideoScreen;

class HouseRewardedVideo final : public game::IRewardedVideo,
                                 public std::enable_shared_from_this<HouseRewardedVideo> {
  public:
    static constexpr float kSeconds = 15.0f;
    static constexpr const char* kCloseName = "videoClose";

    explicit HouseRewardedVideo(engine::Scene& scene) : scene_(&scene) {}

    void LoadAd(std::string_view adUnitId) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    bool IsShowing() const override;

    // The video on the screen now, or null.
    HouseVideoScreen* Screen() const;
    // The ad unit last loaded for.
    const std::string& adUnit() const { return adUnit_; }

  private:
    friend class HouseVideoScreen;
    void Finished() { OnAdRewarded.Raise(); }
    void Closed() { OnAdClosed.Raise(); }

    engine::Scene* scene_;
    bool loaded_ = false;
    std::string adUnit_;
    engine::Handle<engine::GameObject> screen_;
};

// The sequence on the screen; its object is the screen's canvas.
class HouseVideoScreen : public engine::Component, public engine::Injectable {
  public:
    static constexpr float kShotSeconds = HouseRewardedVideo::kSeconds / 3.0f;

    void Inject(engine::Container& container) override;

    // Seconds left of the video (0 once it has run to its end).
    float secondsLeft() const { return left_; }
    bool rewarded() const { return rewarded_; }
    // The countdown as shown: whole seconds, rounded up.
    const std::string& countdownText() const;
    // The close button's press: the video closes at the next frame, after its countdown has
    // had its step, so an end and a close in one frame grant the reward.
    void RequestClose() { closeRequested_ = true; }

    bool HasFrameHooks() const override { return true; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    friend class HouseRewardedVideo;
    // Builds the widgets under this object.
    void Build();
    // Texts of the current language; again at every change.
    void RefreshTexts();
    // Places the shot of this moment (static under reduced motion).
    void Animate();
    void Close();

    std::weak_ptr<HouseRewardedVideo> video_;
    std::shared_ptr<engine::Localization> localization_;
    std::shared_ptr<engine::SettingsStore> settings_;
    std::shared_ptr<engine::Input> input_;
    float left_ = HouseRewardedVideo::kSeconds;
    bool rewarded_ = false;
    bool closeRequested_ = false;
    bool reducedMotion_ = false;
    int shown_ = -1;  // the whole seconds the countdown shows
    int shot_ = -1;

    // The countdown's texts, made once: changing it costs no allocation.
    std::array<std::string, static_cast<int>(HouseRewardedVideo::kSeconds) + 1> numbers_;
    std::array<std::string, 3> captions_;  // of the three shots, in the current language
    engine::LabelWidget* countdown_ = nullptr;
    engine::LabelWidget* caption_ = nullptr;
    engine::LabelWidget* hint_ = nullptr;
    engine::LabelWidget* tag_ = nullptr;
    std::array<engine::GameObject*, 3> shots_{};
    engine::SpriteWidget* truck_ = nullptr;
    std::array<engine::SpriteWidget*, 3> coins_{};
    engine::SpriteWidget* chip_ = nullptr;
};

}  // namespace sdk
