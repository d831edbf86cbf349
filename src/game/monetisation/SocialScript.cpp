/*
 * Connects the game to the social service: start-up, login and sharing, with dollars paid by
 * delayed routines. Requests go out through Social, and their replies come back through handlers
 * that first check that this component still exists. AuthCallback and ShareCallback then decide
 * whether a reward routine starts. Without the service, login and sharing do nothing.
 */
#include "game/monetisation/SocialScript.h"

#include "engine/log/Log.h"
#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Time.h"
#include "game/economy/PlayerComtext.h"
#include "game/services/Accounts.h"
#include "game/ui/MainMenuController.h"

namespace game {

namespace {

// A handler the service may call after this component is gone: it then does nothing.
template <typename Arg, typename F>
std::function<void(Arg)> Alive(SocialScript* self, F fn) {
    // The handler keeps a handle instead of self and resolves it at each call, so a reply that
    // comes after the component's end finds null and is dropped.
    engine::Scene* scene = &self->scene();
    const auto handle = engine::HandleOf(self);
    return [scene, handle, fn](Arg arg) {
        if (SocialScript* alive = scene->Resolve(handle)) fn(*alive, arg);
    };
}

}  // namespace

SocialScript::~SocialScript() {
    if (instance == this) instance = nullptr;
}

void SocialScript::Inject(engine::Container& container) {
    if (container.IsBound<ISocial>()) container.Fill(Social);
    if (container.IsBound<engine::Time>()) container.Fill(time_);
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
}

void SocialScript::Awake() {
    RequestInjection();
    if (Social) {
        // A service that is already running is only activated; otherwise activation waits for the
        // reply to Init, which checks again because the reply may also follow a failed start.
        if (Social->IsInitialized()) {
            Social->ActivateApp();
        } else {
            Social->Init(
                engine::AliveCallback(this,
                                      [](SocialScript& s) {
                                          if (s.Social->IsInitialized())
                                              s.Social->ActivateApp();
                                          else
                                              engine::Log::Error("Couldn't initialize");
                                      }),
                Alive<bool>(this, [](SocialScript& s, bool shown) { s.OnHideUnity(shown); }));
        }
    }
    instance = this;
}

void SocialScript::OnHideUnity(bool isGameShown) {
    gameHidden_ = !isGameShown;
    // A scale of 0 stops scaled game time while the game is hidden, and 1 restores normal speed,
    // whatever the scale was before.
    if (time_) time_->SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void SocialScript::SocialLogin() {
    if (!Social) return;
    // The old session is ended first because AuthCallback looks only at whether a user is logged
    // in: a session left open would count as a success even after a cancelled login.
    if (Social->IsLoggedIn()) Social->LogOut();
    Social->LogInWithReadPermissions(
        {"public_profile", "email"},
        Alive<const LoginResult&>(
            this, [](SocialScript& s, const LoginResult& r) { s.AuthCallback(r); }));
}

void SocialScript::AuthCallback(const LoginResult& /*result*/) {
    // Whether a user is logged in now decides; the result itself is not read.
    if (Social && Social->IsLoggedIn()) StartRoutine(LoginReward());
    // Raised after a failed or cancelled login too, so listeners must look at the login state
    // themselves.
    OnProfileChanged.Raise();
}

void SocialScript::ShareLink() {
    if (!Social) return;
    Social->ShareLink(accounts::kStorePage, "", "", "",
                      Alive<const ShareResult&>(
                          this, [](SocialScript& s, const ShareResult& r) { s.ShareCallback(r); }));
}

void SocialScript::ShareCallback(const ShareResult& result) {
    if (result.cancelled || !result.error.empty()) {
        engine::Log::Info("ShareLink Error: " + result.error);
        return;
    }
    if (!result.postId.empty()) {
        engine::Log::Info("=>>> rez" + result.postId);
        return;
    }
    engine::Log::Info("=>>> rez ShareLink success!");
    StartRoutine(ShareReward());
}

namespace {

void DollarBurst() {
    MainMenuController* menu = MainMenuController::Instance;
    // Without a menu or its centre only the burst is left out; the callers still credit the
    // dollars.
    if (menu && menu->Center)
        menu->BoomDollar(menu->Center->transform().position(), SocialScript::kBurst);
}

}  // namespace

engine::Routine SocialScript::LoginReward() {
    co_await engine::WaitSeconds(kRewardDelay);
    DollarBurst();
    if (PlayerComtext::instance) PlayerComtext::instance->ChangeDollar(kLoginDollars);
}

engine::Routine SocialScript::ShareReward() {
    co_await engine::WaitSeconds(kRewardDelay);
    DollarBurst();
    if (PlayerComtext::instance) PlayerComtext::instance->ChangeDollar(kShareDollars);
    if (settings_) {
        // The share leaves a stored mark, saved at once, whereas LoginReward stores none.
        settings_->SetInt(kShareKey, 1);
        settings_->Save();
    }
}

}  // namespace game
