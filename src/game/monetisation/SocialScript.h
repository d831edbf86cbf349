#pragma once
// The game's use of the social network: it initialises the service when it is created and
// offers the two paid actions to the settings window's buttons. A login that ends logged in
// pays 50 dollars, a share that succeeds without a post id 100, each two seconds later with a
// dollar burst from the menu's centre; every such login or share pays again. While the
// network's own screens cover the game, the game's time stands still.
#include <memory>
#include <string_view>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/util/Event.h"
#include "game/services/ISocial.h"

namespace engine {
class SettingsStore;
class Time;
}  // namespace engine

namespace game {

class SocialScript : public engine::Component, public engine::Injectable {
  public:
    static constexpr int kLoginDollars = 50;
    static constexpr int kShareDollars = 100;
    static constexpr float kRewardDelay = 2.0f;
    static constexpr int kBurst = 1000;  // every dollar sprite
    static constexpr std::string_view kShareKey = "ShareLink";

    inline static SocialScript* instance = nullptr;

    ~SocialScript() override;

    void Inject(engine::Container& container) override;

    // The service; none: the buttons do nothing.
    std::shared_ptr<ISocial> Social;

    void SocialLogin();
    void SocialLogout() {}
    void AuthCallback(const LoginResult& result);
    void ShareLink();
    void ShareCallback(const ShareResult& result);

    // Whether the network's screens cover the game now.
    bool gameHidden() const { return gameHidden_; }
    // Raised when a login attempt has ended, whatever its result (the profile may be another).
    engine::Event<> OnProfileChanged;

    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override;

  private:
    void OnHideUnity(bool isGameShown);
    engine::Routine LoginReward();
    engine::Routine ShareReward();

    std::shared_ptr<engine::Time> time_;
    std::shared_ptr<engine::SettingsStore> settings_;
    bool gameHidden_ = false;
};

}  // namespace game
