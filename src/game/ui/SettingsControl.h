#pragma once
// The settings window: the music and effects switches (under the head-up display's master
// sound button), reduced motion, low power, the 2D or 3D presentation (the game is built again
// in it, keeping the wallet and the city), the language, the rating prompt, sharing, the local
// profile's login, the saved game's export and import, and the question about the ads. It fades
// and scales in when opened.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/ApplicationSettings.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "game/ui/BaseControlInformer.h"

namespace engine {
class LabelWidget;
class Localization;
class SettingsStore;
class TweenAlpha;
class TweenScale;
}  // namespace engine

namespace game {

class UiButton;

class SettingsControl : public BaseControlInformer, public engine::Injectable {
  public:
    static constexpr const char* kOn = "Вкл";
    static constexpr const char* kOff = "Выкл";
    static constexpr const char* kLanguage = "Язык: {0}";
    static constexpr const char* kProfile = "Профиль: {0}";
    static constexpr const char* kSignedOut = "Вы не вошли";
    // How far the state's word sits from the switch's middle (canvas units).
    static constexpr float kSwitchWordOffset = 17.0f;

    engine::TweenAlpha* tweenAlpha = nullptr;
    engine::TweenScale* tweenScale = nullptr;

    // A switch: its button and the state's word on it.
    struct Switch {
        UiButton* button = nullptr;
        engine::LabelWidget* state = nullptr;
    };
    // Scene values.
    const engine::LabelWidget* Title = nullptr;
    Switch Music, Effects, ReducedMotion, LowPower;
    UiButton* Show2d = nullptr;
    UiButton* Show3d = nullptr;
    engine::LabelWidget* Language = nullptr;  // the language button's caption
    engine::LabelWidget* Profile = nullptr;

    void Inject(engine::Container& container) override;
    void Show() override;
    std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const override;

    // Everything shown from the settings as they are now.
    void Refresh();

    // The buttons.
    void OnMusic();
    void OnEffects();
    void OnReducedMotion();
    void OnLowPower();
    void OnPresentation(bool is3d);
    void OnShare();
    void OnLogin();

  protected:
    void Awake() override;

  private:
    void ShowSwitch(const Switch& s, bool on) const;
    std::string Text(const char* key) const;
    bool Is3d() const;

    std::shared_ptr<engine::SettingsStore> settings_;
    std::shared_ptr<engine::Localization> localization_;
    std::shared_ptr<engine::ApplicationSettings> appSettings_;
    bool injected_ = false;
};

}  // namespace game
