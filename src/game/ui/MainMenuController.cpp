/*
 * Runs the game's windows, the short on-screen messages and the bursts of flying sprites. A window
 * change goes through ChangeState, which passes it to BaseMenuController, shows or hides the
 * matching window, and then fits the city's tint, the ad banner and the message position to the
 * state now current. A burst sends sprites out in two timed legs, the second started by a cooldown
 * callback. Awake has to run first, as it collects the burst sprites and asks for the services.
 * Those are filled in only where bound, so the code tests for them.
 */
#include "game/ui/MainMenuController.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/Widget.h"
#include "game/monetisation/AdManager.h"
#include "game/monetisation/SocialScript.h"
#include "game/ui/BaseControlInformer.h"
#include "game/ui/DragableCamera.h"
#include "game/ui/DragableCamera3d.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/SoundManager.h"

namespace game {

namespace {

// The group first, then everything under it in hierarchy order, hidden objects included.
void CollectTransforms(engine::Transform& t, std::vector<engine::Transform*>& out) {
    out.push_back(&t);
    for (engine::Transform* child : t.children()) CollectTransforms(*child, out);
}

}  // namespace

MainMenuController::~MainMenuController() {
    if (Instance == this) Instance = nullptr;
}

void MainMenuController::Inject(engine::Container& container) {
    // A service that is not bound stays null and its feature drops out: without input_ there is no
    // back key, without random_ a burst does not scatter.
    if (container.IsBound<ICooldownManager>()) container.Fill(CooldownManager);
    if (container.IsBound<engine::Input>()) container.Fill(input_);
    if (container.IsBound<engine::Random>()) container.Fill(random_);
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
    if (container.IsBound<engine::ApplicationSettings>()) container.Fill(appSettings_);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
}

void MainMenuController::Awake() {
    Instance = this;
    Dollars.clear();
    Coins.clear();
    if (BoomDollars) CollectTransforms(BoomDollars->transform(), Dollars);
    if (BoomCoins) CollectTransforms(BoomCoins->transform(), Coins);
    // The root is the stack's first entry from the moment the menu is up.
    RequestInjection();
    // A message on the screen at a language switch reads in the new language at once.
    if (localization_)
        localization_->OnLanguageChanged.Subscribe(
            engine::AliveCallback(this, [](MainMenuController& m) {
                // ShowMessageText keeps the key rather than the text, so the message can be looked
                // up again here; no key means no message has been shown yet.
                if (!m.messageKey_ || !m.Message) return;
                if (auto* label = m.Message->gameObject().GetComponent<engine::LabelWidget>())
                    label->text = m.localization_->Get(m.messageKey_);
            }));
    ChangeState(MainMenuState::Start, true, false);
}

void MainMenuController::Update() {
    if (!input_) return;
    // A video or the social network's sheet covers the game: the back key is theirs.
    if ((AdManager::Instance && AdManager::Instance->IsVideoShowing()) ||
        (SocialScript::instance && SocialScript::instance->gameHidden()))
        return;
    // Held, not only pressed: a key kept down walks back one window per frame, then quits.
    const bool back = input_->GetKey(engine::KeyCode::Escape) ||
                      input_->GetKey(engine::KeyCode::Home) ||
                      input_->GetKey(engine::KeyCode::BackQuote);
    if (!back) return;
    if (CurrentState() != MainMenuState::Start)
        Back();
    else if (appSettings_)
        appSettings_->Quit();
}

void MainMenuController::ChangeState(MainMenuState state, bool visible, bool isHideOld) {
    // The shop covers the whole screen; the city's camera rests meanwhile.
    if (state == MainMenuState::Shop && mainCamera) mainCamera->SetActive(!visible);
    // A window change must not leave the city gliding under it.
    if (DragableCamera::instance) DragableCamera::instance->Stop();
    if (DragableCamera3d::instance) DragableCamera3d::instance->Stop();
    if (visible) {
        if ((state == MainMenuState::ManagerInfo || state == MainMenuState::Case ||
             state == MainMenuState::Settings) &&
            SoundManager::instance)
            SoundManager::instance->Play(SoundType::Click);
        // Checked before the base class handles the change, while CurrentState() is still the
        // window being left. A shop opened over another window hides it, unless the shop is
        // already on screen; then the caller's choice stands.
        if (state == MainMenuState::Shop && CurrentState() != MainMenuState::Start) {
            const BaseControlInformer* shop = GetInformer(MainMenuState::Shop);
            if (shop && !shop->gameObject().activeInHierarchy()) isHideOld = true;
        }
    }
    BaseMenuController::ChangeState(state, visible, isHideOld);
    // Counts showings, not distinct windows: opening the same one twice adds 2.
    if (visible && state != MainMenuState::Start) ++shownCount;
    // Only the first row for the state is used; it may carry a control, a plain object, or both.
    for (const MenuState& row : states) {
        if (row.state != state) continue;
        if (row.control) {
            if (visible)
                row.control->Show();
            else
                row.control->Hide();
        }
        if (row.go) row.go->SetActive(visible);
        break;
    }
    // Both steps read CurrentState(), so they must follow the base call. On a hide, `state` names
    // the window that closes, not the one now on top.
    DimCity();
    FollowBanner();
}

// With no PlayAdsBtn set, the current state alone decides.
bool MainMenuController::BannerWanted() const {
    // Over the city only, and only once the guide is over: it shows with the video button.
    return CurrentState() == MainMenuState::Start && (!PlayAdsBtn || PlayAdsBtn->activeSelf());
}

void MainMenuController::FollowBanner() {
    AdManager* ads = AdManager::Instance;
    if (!ads) return;
    if (BannerWanted())
        ads->ShowBunner();
    else
        ads->HideBunner();
    // Has to follow the show or hide above, because it asks the banner whether it is on screen.
    PlaceMessage();
}

void MainMenuController::PlaceMessage() {
    if (!Message) return;
    auto* label = Message->gameObject().GetComponent<engine::LabelWidget>();
    if (!label) return;
    const AdManager* ads = AdManager::Instance;
    const bool banner = ads && ads->bannerView && ads->bannerView->IsShown();
    // Stored once, so repeated calls start from the scene's offset instead of adding up: with an
    // offset of 100 and a banner 50 high, the label goes to 150 and returns to 100.
    if (!messageBandY_) messageBandY_ = label->offset.y;  // where the scene put it
    label->offset.y = *messageBandY_ + (banner ? IBannerView::kStandardHeight : 0.0f);
}

void MainMenuController::DimCity() {
    // The root window gets a default Color, which undoes the dimming left by another window.
    const engine::Color tint = CurrentState() == MainMenuState::Start ? engine::Color{} : CityDim;
    for (engine::GameObject* o : DimmedCanvases)
        if (auto* canvas = o ? o->GetComponent<engine::Canvas>() : nullptr) canvas->tint = tint;
    engine::Camera* cam = mainCamera ? mainCamera->GetComponent<engine::Camera>() : nullptr;
    if (cam) cam->tint = tint;
}

// Null both when no row has the state and when its row has no control, so callers must check.
BaseControlInformer* MainMenuController::GetInformer(MainMenuState state) const {
    for (const MenuState& row : states)
        if (row.state == state) return row.control;
    return nullptr;
}

// The empty test ends the walk when the stack holds no Start entry.
void MainMenuController::BackToRoot() {
    while (!StackCall.empty() && CurrentState() != MainMenuState::Start) Back();
}

void MainMenuController::ShowMessage() { ShowMessageText(kNotEnoughCoins); }
void MainMenuController::ShowMessageAds() { ShowMessageText(kNoVideos); }

void MainMenuController::ShowMessageText(const char* key) {
    messageKey_ = key;
    if (Message) {
        if (auto* label = Message->gameObject().GetComponent<engine::LabelWidget>())
            label->text = localization_ ? localization_->Get(key) : std::string(key);
        // Rewinding first lets a message shown while the last one is still playing run its full
        // course again.
        Message->ResetToBeginning();
        Message->PlayForward();
    }
    if (SoundManager::instance) SoundManager::instance->Play(SoundType::Fail);
}

bool MainMenuController::IsMessageShown() const {
    if (!Message || !Message->gameObject().activeInHierarchy()) return false;
    const auto* label = Message->gameObject().GetComponent<engine::LabelWidget>();
    // An active object is not enough: a label faded to alpha 0 counts as not shown.
    return label && label->color.a > 0.0f;
}

void MainMenuController::BoomDollar(engine::Vec3 from, int count) {
    // The group and its first `count` sprites; a count past the group's size takes them all.
    std::size_t n = 0;
    for (engine::Transform* entry : Dollars) {
        // The test is > and not >= because entry 0 is the group itself: a count of 3 flies entries
        // 0 to 3, four in all. A count of 0 flies the group alone, a negative one nothing.
        if (count < 0 || n > static_cast<std::size_t>(count)) break;
        Fly(*entry, from, BoomDollarTarget);
        ++n;
    }
}

void MainMenuController::BoomCoin(engine::Vec3 from) {
    // A start at exactly the origin stands for "none given" and is replaced by BoomCoinsStart when
    // that is set.
    if (from == engine::Vec3{} && BoomCoinsStart) from = BoomCoinsStart->transform().position();
    for (engine::Transform* entry : Coins) Fly(*entry, from, BoomCoinsTarget);
    if (SoundManager::instance) SoundManager::instance->Play(SoundType::BoomEffect);
}

float MainMenuController::FixedStep() const {
    const engine::Time* t = scene().time();
    return t ? t->fixedDeltaTime() : 0.02f;
}

engine::TweenPosition& MainMenuController::TweenOf(engine::Transform& entry) {
    engine::GameObject& go = entry.gameObject();
    if (auto* tween = go.GetComponent<engine::TweenPosition>()) return *tween;
    auto* tween = go.AddComponent<engine::TweenPosition>();
    // A tween added here stays off until Fly has set its ends and duration; later legs and bursts
    // reuse it.
    tween->SetEnabled(false);
    return *tween;
}

bool MainMenuController::IsBurstSpriteShown(const engine::Transform& entry) {
    const auto* sprite = entry.gameObject().GetComponent<engine::SpriteWidget>();
    // All three are needed: a finished burst switches off only the widget, while a hidden parent
    // leaves the widget enabled.
    return sprite && sprite->enabled() && entry.gameObject().activeInHierarchy();
}

void MainMenuController::SetBurstSpriteShown(engine::Transform& entry, bool shown) {
    // The sprite rather than the object: the group is itself the first sprite and the parent
    // of the others, and hiding it must not take the ones still flying with it.
    engine::GameObject& go = entry.gameObject();
    // Done even when hiding, since an inactive group would take its children off the screen with
    // it.
    if (!go.activeSelf()) go.SetActive(true);
    if (auto* sprite = go.GetComponent<engine::SpriteWidget>()) sprite->SetEnabled(shown);
}

// Flies one sprite in two legs: from the start to a random point near it in d seconds, then to the
// target in d2 seconds, after which it is hidden.
void MainMenuController::Fly(engine::Transform& entry, engine::Vec3 from,
                             engine::GameObject* target) {
    // Under reduced motion nothing flies: the sprites stay where a burst ends, out of sight.
    if (PlayerSettings::ReducedMotion(settings_.get())) {
        SetBurstSpriteShown(entry, false);
        return;
    }
    SetBurstSpriteShown(entry, true);
    // Moving the group carries its children along. The lists hold parents before children, so each
    // child is put at the start after its parent has moved.
    entry.SetPosition(from);
    // Without a random source the sprite does not scatter and the first leg takes its shortest
    // time.
    float x = 0.0f, y = 0.0f, d = kFirstLegMin;
    if (random_) {
        x = random_->Range(-kScatter, kScatter);
        y = random_->Range(-kScatter, kScatter);
        d = random_->Range(kFirstLegMin, kFirstLegMax);
    }
    engine::TweenPosition& tween = TweenOf(entry);
    tween.worldSpace = true;
    tween.from = entry.position();
    tween.to = from + engine::Vec3{x, y, 0.0f};
    tween.duration = d;
    tween.animationCurve = Curve1;
    tween.ResetToBeginning();
    tween.PlayForward();
    // The second leg and the final hiding both hang on the cooldown service.
    if (!CooldownManager) return;

    // The callbacks run later, when the menu, the sprite or the target may be gone, so they hold
    // handles and look them up again. The scene is held by plain pointer and must outlive them.
    const auto self = engine::HandleOf(static_cast<MainMenuController*>(this));
    const auto sprite = engine::HandleOf(&entry.gameObject());
    const auto goal = engine::HandleOf(target);
    engine::Scene* world = &scene();
    const float step = FixedStep();
    CooldownManager->AddCooldown(
        d, nullptr,
        [self, sprite, goal, world, step] {
            MainMenuController* menu = self.Get(*world);
            engine::GameObject* go = sprite.Get(*world);
            if (!menu || !go) return;
            // Drawn anew for each sprite, so that those of one burst arrive at different moments.
            const float d2 =
                menu->random_ ? menu->random_->Range(kSecondLegMin, kSecondLegMax) : kSecondLegMin;
            engine::TweenPosition& leg = TweenOf(go->transform());
            leg.duration = d2;
            // Starts from where the sprite really is, so any difference in timing between the
            // cooldown and the first tween causes no jump.
            leg.from = go->transform().position();
            engine::GameObject* to = goal.Get(*world);
            // The target's position is read once, as this leg starts; later movement is not
            // followed. If the target is gone, the sprite waits in place until it is hidden.
            leg.to = to ? to->transform().position() : leg.from;
            leg.animationCurve = menu->Curve2;
            leg.worldSpace = true;
            leg.ResetToBeginning();
            leg.PlayForward();
            if (!menu->CooldownManager) return;
            // Needs only the sprite, so it is still hidden if the menu is destroyed during the
            // second leg.
            menu->CooldownManager->AddCooldown(
                d2, nullptr,
                [sprite, world] {
                    if (engine::GameObject* g = sprite.Get(*world))
                        SetBurstSpriteShown(g->transform(), false);
                },
                0.0f, step);
        },
        0.0f, step);
}

}  // namespace game
