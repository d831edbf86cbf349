#pragma once
// The offline advertising service: house ads of the game itself. Its banner is a strip of the
// standard size (320 x 50 canvas units) along the bottom of the screen with a line about the
// game; its rewarded video is HouseRewardedVideo. Nothing goes over the network and no id is
// checked: any account values will do.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "game/services/IAdvertising.h"
#include "sdk/HouseVideo.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace sdk {

class HouseBanner final : public game::IBannerView {
  public:
    static constexpr float kWidth = 320.0f, kHeight = 50.0f;
    static constexpr const char* kLine = "Постройте свою бургерную империю!";

    HouseBanner(engine::Scene& scene, game::AdPosition position)
        : scene_(&scene), position_(position) {}

    void LoadAd() override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;

    engine::GameObject* Object() const;

  private:
    engine::Scene* scene_;
    game::AdPosition position_;
    engine::Handle<engine::GameObject> object_;
    bool shown_ = false;
};

class HouseAds final : public game::IAdvertising {
  public:
    // The scene the banner and the video are shown in; it must outlive this.
    explicit HouseAds(engine::Scene& scene);

    void Initialize(std::string_view appId) override;
    std::shared_ptr<game::IBannerView> CreateBanner(std::string_view adUnitId,
                                                    game::AdPosition position) override;
    game::IRewardedVideo& RewardBasedVideo() override;

    bool initialized() const { return initialized_; }
    HouseRewardedVideo* video() const { return video_.get(); }

  private:
    engine::Scene* scene_;
    std::shared_ptr<HouseRewardedVideo> video_;
    bool initialized_ = false;
};

}  // namespace sdk
