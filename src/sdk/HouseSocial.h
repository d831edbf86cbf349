#pragma once
// The offline social network: a local profile. Logging in opens its sign-in sheet over the game,
// where the player types a name (the last one is offered again) and signs in or cancels; the
// game stands still behind it (the hide-the-game handler). The name and whether it is signed in
// are kept in the settings store, so the login outlives the run as a network's would. Sharing a
// link copies it to the clipboard and says so for a moment; it succeeds without a post id, or
// fails with an error when the clipboard takes no text.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/services/ISocial.h"

namespace engine {
class Clipboard;
class GameObject;
class Input;
class LabelWidget;
class Localization;
class Scene;
class SettingsStore;
class SpriteWidget;
class TextField;
}  // namespace engine

namespace sdk {

class HouseButton;
class HouseLoginSheet;

class HouseSocial final : public game::ISocial,
                          public engine::Injectable,
                          public std::enable_shared_from_this<HouseSocial> {
  public:
    static constexpr std::string_view kSignedInKey = "ProfileSignedIn";
    static constexpr const char* kCopied = "Ссылка скопирована";
    static constexpr float kToastSeconds = 2.0f;

    explicit HouseSocial(engine::Scene& scene) : scene_(&scene) {}

    void Inject(engine::Container& container) override;

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideUnity) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() const override;
    void LogOut() override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const game::LoginResult&)> callback) override;
    void ShareLink(std::string_view contentUrl, std::string_view title,
                   std::string_view description, std::string_view photoUrl,
                   std::function<void(const game::ShareResult&)> callback) override;
    std::string UserName() const override;

    int activations() const { return activations_; }
    // The sign-in sheet on the screen now, or null.
    HouseLoginSheet* Sheet() const;
    // The "copied" line while it shows, or null.
    const engine::LabelWidget* Toast() const;

  private:
    friend class HouseLoginSheet;
    // The sheet's end: signed in as `name`, or cancelled (empty).
    void SheetDone(const std::string& name);
    void ShowToast();

    engine::Scene* scene_;
    std::shared_ptr<engine::SettingsStore> settings_;
    std::shared_ptr<engine::Clipboard> clipboard_;
    bool initialized_ = false;
    int activations_ = 0;
    std::function<void(bool)> onHideUnity_;
    std::function<void(const game::LoginResult&)> loginCallback_;
    engine::Handle<engine::GameObject> sheet_;
    engine::Handle<engine::GameObject> toast_;
};

// The sign-in sheet: a panel with the name field and the two buttons, over a veil that takes
// every tap. Its object is its canvas. Scripts press "loginName" (the field), "loginOk" and
// "loginCancel".
class HouseLoginSheet : public engine::Component, public engine::Injectable {
  public:
    static constexpr const char* kTitle = "Вход";
    static constexpr const char* kNamePlaceholder = "Ваше имя";
    static constexpr const char* kSignIn = "Войти";
    static constexpr const char* kCancel = "Отмена";
    static constexpr std::size_t kMaxName = 20;

    void Inject(engine::Container& container) override;
    engine::TextField* field() const { return field_; }
    // The name as it would be signed in: the field's text without the spaces around it.
    std::string Name() const;
    void SignIn();
    void Cancel();

    bool HasFrameHooks() const override { return true; }

  protected:
    void Awake() override;
    // The device's back key cancels, as the cancel button does.
    void Update() override;

  private:
    friend class HouseSocial;
    void RefreshTexts();
    void Done(const std::string& name);

    std::weak_ptr<HouseSocial> social_;
    std::string startName_;
    std::shared_ptr<engine::Localization> localization_;
    std::shared_ptr<engine::Input> input_;
    engine::TextField* field_ = nullptr;
    engine::LabelWidget* title_ = nullptr;
    engine::LabelWidget* signIn_ = nullptr;
    engine::LabelWidget* cancel_ = nullptr;
    bool done_ = false;
};

}  // namespace sdk
