/*
 * Runs a rewarded video as a canvas with one self-driven component. Showing spends the load and
 * creates the screen, which from then on needs no call from its owner: every frame it takes time
 * off left_, and the shot, the countdown and the motion are all worked out from that one number.
 * The screen reports back through a weak pointer, with the reward when left_ reaches zero and the
 * close notice when it is closed, so a finished video stays up until the player closes it.
 */
#include "sdk/HouseVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "game/services/PlayerSettingKeys.h"
#include "sdk/HouseButton.h"
#include "sdk/HouseScreen.h"

namespace sdk {

namespace {

// The Russian texts are also the localization keys: RefreshTexts looks them up as they stand, so
// rewording one here changes its key as well.
constexpr const char* kTag = "Реклама";
constexpr const char* kHint = "Досмотрите до конца, чтобы получить награду";
constexpr const char* kEarned = "Награда получена!";
// In the order Build makes the shots: restaurant, truck, bank. Both are indexed by shot_.
constexpr const char* kShotCaptions[] = {"Открывайте новые бургерные",
                                         "Грузовик везёт монеты на склад", "Ускорьте банк вдвое"};

const engine::Color kBackdrop{0.07f, 0.09f, 0.15f, 1.0f};
const engine::Color kSky{0.55f, 0.8f, 0.95f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kGold{1.0f, 0.85f, 0.35f, 1.0f};

// The stage the shots play on, centred a little above the middle.
constexpr float kStageW = 520.0f, kStageH = 340.0f, kStageY = 40.0f;
// The truck's x when its shot starts and ends: 300 units in the 5 seconds of a shot.
constexpr float kTruckFrom = -230.0f, kTruckTo = 70.0f;
// The restaurant's coins rise from its roof to under the title.
constexpr float kCoinLow = 60.0f, kCoinHigh = 100.0f;

}  // namespace

// A load made while a video is still up is kept: Show turns back before it clears loaded_, so the
// load waits for the next call.
void HouseRewardedVideo::LoadAd(std::string_view adUnitId) {
    adUnit_ = std::string(adUnitId);
    loaded_ = true;
}

// An object already being destroyed counts as no screen, so IsShowing does not report a video that
// is on its way out.
HouseVideoScreen* HouseRewardedVideo::Screen() const {
    engine::GameObject* go = scene_->Resolve(screen_);
    return go && !go->IsDestroying() ? go->GetComponent<HouseVideoScreen>() : nullptr;
}

bool HouseRewardedVideo::IsShowing() const { return Screen() != nullptr; }

void HouseRewardedVideo::Show() {
    // A refused call is silent and raises no notice, so a caller that waits for one has to check
    // IsLoaded first.
    if (!loaded_ || IsShowing()) return;
    loaded_ = false;  // one show per load
    engine::GameObject* root = house::Canvas(*scene_, "HouseVideo", house::kScreenOrder);
    // The object is inactive while the component is added and given its owner, so that video_ is
    // set before the screen starts to run.
    root->SetActive(false);
    auto* screen = root->AddComponent<HouseVideoScreen>();
    // Weak, so the screen does not keep its owner alive. If the owner is gone, the video still
    // plays and closes, but raises no notices.
    screen->video_ = weak_from_this();
    screen_ = engine::HandleOf(root);
    root->SetActive(true);
}

void HouseVideoScreen::Inject(engine::Container& container) {
    // Each service is optional. Without localization the keys themselves are shown, without
    // settings the motion is full, and without input there is no back key.
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    if (container.IsBound<engine::Input>()) container.Fill(input_);
}

void HouseVideoScreen::Awake() {
    // Comes first, because the next line reads settings_, and Build places the truck according to
    // reducedMotion_.
    RequestInjection();
    reducedMotion_ = settings_ && settings_->GetInt(game::settings::kReducedMotion, 0) != 0;
    for (std::size_t s = 0; s < numbers_.size(); ++s) numbers_[s] = std::to_string(s);
    Build();
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](HouseVideoScreen& v) { v.RefreshTexts(); }));
    // The captions have to be filled before Animate copies one. Animate then leaves a single shot
    // active and writes the first countdown text, so the first frame is already complete.
    RefreshTexts();
    Animate();
}

const std::string& HouseVideoScreen::countdownText() const {
    // Rounding up keeps "1" on the screen until the very end: 14.2 gives 15, 0.3 gives 1, and only
    // 0 gives 0. The clamp keeps the index within the 16 texts, 0 to 15.
    const int s =
        std::clamp(static_cast<int>(std::ceil(left_)), 0, static_cast<int>(numbers_.size()) - 1);
    return numbers_[static_cast<std::size_t>(s)];
}

void HouseVideoScreen::Build() {
    engine::GameObject* root = &gameObject();
    using house::Place;
    // The game under the video takes no taps. A child of the canvas, so that the others are
    // placed in the screen's rectangle, not the backdrop's.
    engine::SpriteWidget* backdrop =
        house::Sprite(root, "Backdrop", "WindowDim", {0.5f, 0.5f}, {}, {8000.0f, 8000.0f});
    backdrop->color = kBackdrop;
    backdrop->raycastTarget = true;

    engine::SpriteWidget* stage = house::Sprite(root, "Stage", "WindowDim", {0.5f, 0.5f},
                                                {0.0f, kStageY}, {kStageW, kStageH});
    stage->color = kSky;
    engine::GameObject* s = &stage->gameObject();
    // All the shots fill the same rectangle on top of each other; Animate keeps one of them
    // active.
    auto shot = [&](int i) {
        auto* go = scene().CreateGameObject("Shot" + std::to_string(i + 1), s);
        Place(go->AddComponent<engine::Widget>(), {0.5f, 0.5f}, {}, {kStageW, kStageH});
        shots_[static_cast<std::size_t>(i)] = go;
        return go;
    };
    // A restaurant whose coins rise over it.
    engine::GameObject* one = shot(0);
    house::Sprite(one, "Road", "roadSegment", {0.5f, 0.0f}, {0.0f, 30.0f}, {kStageW, 60.0f});
    house::Sprite(one, "Floor", "floorBuilding", {0.5f, 0.5f}, {0.0f, -20.0f}, {420.0f, 212.0f});
    // The coins stand at x = -90, 0 and 90.
    for (std::size_t c = 0; c < coins_.size(); ++c)
        coins_[c] =
            house::Sprite(one, "Coin" + std::to_string(c + 1), "CoinIcon", {0.5f, 0.5f},
                          {-90.0f + 90.0f * static_cast<float>(c), kCoinLow}, {44.0f, 44.0f});
    // The warehouse, and the truck on its way there.
    engine::GameObject* two = shot(1);
    house::Sprite(two, "Road", "roadSegment", {0.5f, 0.0f}, {0.0f, 30.0f}, {kStageW, 60.0f});
    house::Sprite(two, "Storage", "storageBuilding", {0.5f, 0.5f}, {110.0f, 30.0f},
                  {270.0f, 216.0f});
    // Under reduced motion it stands where its drive ends.
    truck_ = house::Sprite(two, "Truck", "truck_rD", {0.5f, 0.0f},
                           {reducedMotion_ ? kTruckTo : kTruckFrom, 62.0f}, {120.0f, 104.0f});
    // The bank with the doubling chip.
    engine::GameObject* three = shot(2);
    house::Sprite(three, "Road", "roadSegment", {0.5f, 0.0f}, {0.0f, 30.0f}, {kStageW, 60.0f});
    house::Sprite(three, "Bank", "bankBuilding", {0.5f, 0.5f}, {-40.0f, 0.0f}, {340.0f, 176.0f});
    chip_ = house::Sprite(three, "Chip", "chipAds", {0.5f, 0.5f}, {170.0f, 90.0f}, {80.0f, 80.0f});

    auto* brand = house::Text(s, "Brand", {0.5f, 1.0f}, {0.0f, -34.0f}, {kStageW - 40.0f, 50.0f},
                              40.0f, kWhite);
    brand->text = "Burger City";  // the game's name, the same in every language
    brand->outlineColor = {0.35f, 0.15f, 0.05f, 1.0f};

    // The stage's lower edge is at 40 - 170 = -130, which puts the caption at -174 and the hint at
    // -234.
    caption_ = house::Text(root, "Caption", {0.5f, 0.5f}, {0.0f, kStageY - kStageH * 0.5f - 44.0f},
                           {kStageW, 60.0f}, 30.0f, kWhite);
    hint_ = house::Text(root, "Hint", {0.5f, 0.5f}, {0.0f, kStageY - kStageH * 0.5f - 104.0f},
                        {kStageW, 52.0f}, 22.0f, kGold);
    tag_ = house::Text(root, "Tag", {0.5f, 1.0f}, {0.0f, -40.0f}, {260.0f, 40.0f}, 24.0f, kWhite);

    engine::SpriteWidget* disc = house::Sprite(root, "Countdown", "ButtonDisabled", {1.0f, 1.0f},
                                               {-58.0f, -48.0f}, {84.0f, 56.0f});
    countdown_ = house::Text(&disc->gameObject(), "Seconds", {0.5f, 0.5f}, {0.0f, 3.0f},
                             {64.0f, 44.0f}, 32.0f, kWhite);

    auto* close =
        house::Sprite(root, "Close", "CloseBtn", {0.0f, 1.0f}, {48.0f, -48.0f}, {56.0f, 56.0f});
    close->raycastTarget = true;
    auto* button = close->gameObject().AddComponent<HouseButton>(HouseRewardedVideo::kCloseName);
    button->onClick = engine::AliveCallback(this, [](HouseVideoScreen& v) { v.RequestClose(); });
}

void HouseVideoScreen::RefreshTexts() {
    auto text = [this](const char* key) {
        return localization_ ? localization_->Get(key) : std::string(key);
    };
    tag_->text = text(kTag);
    // Chosen by rewarded_, so a language change after the end still shows the earned text.
    hint_->text = text(rewarded_ ? kEarned : kHint);
    std::size_t longest = 0;
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i] = text(kShotCaptions[i]);
        longest = std::max(longest, captions_[i].size());
    }
    // Room for every shot's caption, so that the next shot's costs no allocation.
    caption_->text.reserve(longest);
    // On the call from Awake shot_ is still -1, and the clamp makes that the first caption.
    caption_->text = captions_[static_cast<std::size_t>(std::clamp(shot_, 0, 2))];
}

void HouseVideoScreen::Update() {
    const engine::Time* t = scene().time();
    // Once left_ is 0 this block is never entered again, which is what keeps the reward to one per
    // screen.
    if (left_ > 0.0f) {
        // With no clock the step is 0: the countdown stands still, but closing still works.
        left_ -= t ? t->unscaledDeltaTime() : 0.0f;
        if (left_ <= 0.0f) {
            left_ = 0.0f;
            // Set before RefreshTexts, which picks the hint by it.
            rewarded_ = true;
            RefreshTexts();
            // Raised before the close check below, so when both fall in one frame the reward
            // notice comes first.
            if (auto video = video_.lock()) video->Finished();
        }
        Animate();
    }
    // The device's back key closes the video, as the close button does.
    if (input_ && input_->GetKeyDown(engine::KeyCode::Back)) closeRequested_ = true;
    if (closeRequested_) Close();
}

// With left_ = 8.5, played is 6.5, so shot 1 is on, the countdown shows 9, f is 0.3 and the truck
// is at -230 + 300 * 0.3 = -140.
void HouseVideoScreen::Animate() {
    const float played = HouseRewardedVideo::kSeconds - left_;
    // At the end 15 / 5 gives 3, which the min holds at the last shot.
    const int shot = std::min(2, static_cast<int>(played / kShotSeconds));
    // shot_ and shown_ start at -1, so the first call always sets both; later calls touch the
    // widgets only on a change.
    if (shot != shot_) {
        shot_ = shot;
        for (std::size_t i = 0; i < shots_.size(); ++i)
            shots_[i]->SetActive(static_cast<int>(i) == shot_);
        caption_->text = captions_[static_cast<std::size_t>(shot_)];
    }
    const int whole = static_cast<int>(std::ceil(left_));
    if (whole != shown_) {
        shown_ = whole;
        countdown_->text = countdownText();  // a short text: no allocation
    }
    if (reducedMotion_) return;  // each shot stands still as its last moment shows it
    // At the end the remainder of 15 by 5 is 0, so the last call leaves the chip at its plain size
    // of 80.
    const float f = std::fmod(played, kShotSeconds) / kShotSeconds;  // 0..1 within the shot
    switch (shot_) {
        case 0:
            for (std::size_t c = 0; c < coins_.size(); ++c) {
                // Each coin rises three times per shot, about a third of a rise apart. At f = 0.2
                // the phases are 0.6, 0.93 and 0.26, so the heights are 84, 97.2 and 70.4.
                const float phase = std::fmod(f * 3.0f + 0.33f * static_cast<float>(c), 1.0f);
                coins_[c]->offset.y = kCoinLow + (kCoinHigh - kCoinLow) * phase;
            }
            break;
        case 1:
            truck_->offset.x = kTruckFrom + (kTruckTo - kTruckFrom) * f;
            break;
        default: {
            // The factor is 4 pi, so the chip swings twice per shot, between 68 and 92 units.
            const float pulse = 1.0f + 0.15f * std::sin(f * 12.566371f);
            chip_->size = {80.0f * pulse, 80.0f * pulse};
            break;
        }
    }
}

void HouseVideoScreen::Close() {
    closeRequested_ = false;
    // A screen that is already being destroyed raises no close notice from here.
    if (gameObject().IsDestroying()) return;
    scene().Destroy(&gameObject());
    // Raised after Destroy, and whether or not the reward was earned; listeners tell the two apart
    // by the reward notice.
    if (auto video = video_.lock()) video->Closed();
}

}  // namespace sdk
