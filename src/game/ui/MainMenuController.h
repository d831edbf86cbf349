#pragma once
// The one menu of the game: opens and closes every window through the state stack, stops the
// camera's glide at each window change, plays the click of some windows, shows the advertising
// banner at the root only once the guide is over, leaves the game when the back key is held at the
// root (unless a video or the social network's sheet covers the game), shows the one-line message
// when coins are short, and owns the two money bursts that fly from a point into the head-up
// display's counters.
//
// Burst sprites live in the user interface's world: positions in UI units, where the screen is
// two units tall (a canvas unit is 1/360 of one), measured from the canvas's bottom left.
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/ApplicationSettings.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/input/Input.h"
#include "engine/math/Vec3.h"
#include "engine/random/Random.h"
#include "engine/render/Color.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Localization.h"
#include "game/core/ICooldownManager.h"
#include "game/ui/BaseMenuController.h"
#include "game/ui/MainMenuState.h"
#include "game/ui/MenuState.h"

namespace engine {
class GameObject;
class Transform;
class TweenAlpha;
class TweenPosition;
}  // namespace engine

namespace game {

class BaseControlInformer;

class MainMenuController : public BaseMenuController<MainMenuState>, public engine::Injectable {
  public:
    static constexpr const char* kNotEnoughCoins = "Не достаточно монет";
    static constexpr const char* kNoVideos = "Нет доступных видеороликов";
    // The bursts' scatter and leg durations (seconds); UI units for the scatter.
    static constexpr float kScatter = 0.4f;
    static constexpr float kFirstLegMin = 0.5f, kFirstLegMax = 1.0f;
    static constexpr float kSecondLegMin = 0.7f, kSecondLegMax = 1.5f;

    // The scene's menu, set at creation; null while there is none.
    inline static MainMenuController* Instance = nullptr;

    ~MainMenuController() override;

    void Inject(engine::Container& container) override;
    void OnInject() override {}

    void ChangeState(MainMenuState state, bool visible, bool isHideOld) override;
    // The control of the state's row, or null.
    BaseControlInformer* GetInformer(MainMenuState state) const;
    // Back until the root (or an empty stack).
    void BackToRoot();
    // The message line with "Не достаточно монет", and the fail sound.
    void ShowMessage();
    // The same with "Нет доступных видеороликов".
    void ShowMessageAds();
    // The message line with the localised text of any key.
    void ShowMessageKey(const char* key) { ShowMessageText(key); }
    // count + 1 dollar sprites (or all there are) scatter from `from`, then fly to the counter.
    void BoomDollar(engine::Vec3 from, int count);
    // Every coin sprite does the same from `from` (the zero vector: the default start point).
    void BoomCoin(engine::Vec3 from);

    // Whether the message line shows now (its alpha above zero).
    bool IsMessageShown() const;
    // The message line in its band along the bottom, above the banner while that shows.
    void PlaceMessage();
    // Whether the banner belongs on the screen now: at the root, once the guide is over (the
    // video button shown).
    bool BannerWanted() const;
    // Shows or hides the banner as BannerWanted says, and places the message line.
    void FollowBanner();

    // ---- scene values ----
    std::vector<MenuState> states;
    engine::TweenAlpha* Message = nullptr;  // on the message line, which carries its label
    engine::GameObject* BoomDollars = nullptr;
    engine::GameObject* BoomDollarTarget = nullptr;
    engine::GameObject* BoomCoins = nullptr;
    engine::GameObject* BoomCoinsStart = nullptr;
    engine::GameObject* BoomCoinsTarget = nullptr;
    engine::AnimationCurve Curve1 = engine::AnimationCurve::Linear();
    engine::AnimationCurve Curve2 = engine::AnimationCurve::Linear();
    engine::GameObject* Center = nullptr;
    engine::GameObject* PlayAdsBtn = nullptr;
    engine::GameObject* mainCamera = nullptr;
    // The main camera's tint while a window is open: the city dims under it, and so do these
    // canvases (the head-up display, the scroll arrows), which take no taps meanwhile.
    engine::Color CityDim{0.45f, 0.45f, 0.5f, 1.0f};
    std::vector<engine::GameObject*> DimmedCanvases;

    // ---- run time ----
    // How many times a window over the root has been shown (each ChangeState that shows one,
    // going back to one included): whoever left the menu alone meanwhile sees the same count.
    int shownCount = 0;
    std::vector<engine::Transform*> Dollars;
    std::vector<engine::Transform*> Coins;
    std::shared_ptr<ICooldownManager> CooldownManager;

    // Whether a burst sprite shows (hidden ones wait in their group).
    static bool IsBurstSpriteShown(const engine::Transform& entry);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ShowMessageText(const char* key);
    // Dims the city while a window is open, in full colour at the root.
    void DimCity();
    // One sprite's two legs: scatter around `from`, then into `target`.
    void Fly(engine::Transform& entry, engine::Vec3 from, engine::GameObject* target);
    static void SetBurstSpriteShown(engine::Transform& entry, bool shown);
    static engine::TweenPosition& TweenOf(engine::Transform& entry);
    float FixedStep() const;

    std::shared_ptr<engine::Input> input_;
    std::shared_ptr<engine::Random> random_;
    std::shared_ptr<engine::Localization> localization_;
    std::shared_ptr<engine::ApplicationSettings> appSettings_;
    std::shared_ptr<engine::SettingsStore> settings_;  // reduced motion
    std::optional<float> messageBandY_;                // the message line's place in its band
    const char* messageKey_ = nullptr;                 // what the message line said last
};

}  // namespace game
