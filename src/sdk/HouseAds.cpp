/*
 * Draws the game's own banner as ordinary scene objects and hands out the rewarded video made at
 * construction. A banner starts as a position and a wish to be shown: LoadAd builds its objects,
 * while Show and Hide may come before or after it, since shown_ is kept and applied on loading.
 * The banner holds just a handle to its root object, so each later use goes through Object().
 */
#include "sdk/HouseAds.h"

#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "sdk/HouseScreen.h"

namespace sdk {

namespace {

// Keeps the banner's line in the current language.
class HouseBannerText : public engine::Component, public engine::Injectable {
  public:
    engine::LabelWidget* label = nullptr;

    void Inject(engine::Container& container) override {
        if (container.IsBound<engine::Localization>()) container.Fill(localization_);
    }
    // kLine is both the lookup key and the text used when no Localization is bound.
    void Refresh() {
        if (label)
            label->text = localization_ ? localization_->Get(HouseBanner::kLine)
                                        : std::string(HouseBanner::kLine);
    }
    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override {
        RequestInjection();
        if (localization_)
            localization_->OnLanguageChanged.Subscribe(
                engine::AliveCallback(this, [](HouseBannerText& t) { t.Refresh(); }));
        Refresh();
    }

  private:
    std::shared_ptr<engine::Localization> localization_;
};

}  // namespace

// An object already being destroyed counts as gone, so LoadAd can build a new one and Show and
// Hide leave the old one alone.
engine::GameObject* HouseBanner::Object() const {
    engine::GameObject* go = scene_->Resolve(object_);
    return go && !go->IsDestroying() ? go : nullptr;
}

void HouseBanner::LoadAd() {
    if (Object()) return;
    engine::GameObject* root = house::Canvas(*scene_, "HouseBanner", house::kBannerOrder);
    // As wide as a phone's banner in points, wherever the screen leaves the room.
    root->GetComponent<engine::Canvas>()->minWidth = kWidth + 20.0f;
    // Kept inactive while it is built: the label must be set before HouseBannerText wakes and
    // fills it in.
    root->SetActive(false);
    const bool bottom = position_ == game::AdPosition::Bottom;
    auto* strip = house::Sprite(root, "Strip", "WindowDim", {0.5f, bottom ? 0.0f : 1.0f}, {},
                                {kWidth, kHeight});
    // The pivot follows the anchored edge; with the centred default, half of the 50 units would
    // lie off the screen.
    strip->pivot = {0.5f, bottom ? 0.0f : 1.0f};
    strip->color = {0.93f, 0.45f, 0.18f, 0.96f};
    engine::GameObject* s = &strip->gameObject();
    // The icon is centred at 26 and 40 wide, so it spans 6 to 46; the line starts there and is 266
    // wide, ending 8 short of the strip's right edge.
    house::Sprite(s, "Icon", "iconBurger", {0.0f, 0.5f}, {26.0f, 0.0f}, {40.0f, 40.0f});
    auto* line = house::Text(s, "Line", {0.0f, 0.5f}, {46.0f, 0.0f},
                             {kWidth - 54.0f, kHeight - 6.0f}, 20.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    line->pivot = {0.0f, 0.5f};
    line->outlineColor = {0.45f, 0.15f, 0.05f, 1.0f};
    root->AddComponent<HouseBannerText>()->label = line;
    object_ = engine::HandleOf(root);
    root->SetActive(shown_);
}

void HouseBanner::Show() {
    shown_ = true;
    if (engine::GameObject* go = Object()) go->SetActive(true);
}

void HouseBanner::Hide() {
    shown_ = false;
    if (engine::GameObject* go = Object()) go->SetActive(false);
}

// False until LoadAd has built the object, even after Show.
bool HouseBanner::IsShown() const {
    engine::GameObject* go = Object();
    return go && go->activeSelf();
}

HouseAds::HouseAds(engine::Scene& scene)
    : scene_(&scene), video_(std::make_shared<HouseRewardedVideo>(scene)) {}

void HouseAds::Initialize(std::string_view /*appId*/) { initialized_ = true; }

std::shared_ptr<game::IBannerView> HouseAds::CreateBanner(std::string_view /*adUnitId*/,
                                                          game::AdPosition position) {
    return std::make_shared<HouseBanner>(*scene_, position);
}

game::IRewardedVideo& HouseAds::RewardBasedVideo() { return *video_; }

}  // namespace sdk
