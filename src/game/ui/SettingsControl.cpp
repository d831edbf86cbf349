/*
 * Drives the settings window from the stored settings. A switch's handler writes the opposite of
 * the stored value through PlayerSettings, applies it where something must react at once, and
 * calls Refresh. Refresh redraws every switch and text from the store, so the widgets hold no
 * state of their own to keep in step. Language and profile changes made elsewhere reach the same
 * Refresh through the events subscribed to in Awake.
 */
#include "game/ui/SettingsControl.h"

#include "engine/scene/AliveCallback.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "game/config/Configs.h"
#include "game/data/Languages.h"
#include "game/monetisation/SocialScript.h"
#include "game/ui/OpeningTweens.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/SoundManager.h"
#include "game/ui/UiButton.h"

namespace game {

// Each service is optional: one that is not bound leaves its pointer null, and the code below
// falls back or passes the null on to PlayerSettings.
void SettingsControl::Inject(engine::Container& container) {
    if (container.IsBound<engine::SettingsStore>()) container.Fill(settings_);
    if (container.IsBound<engine::Localization>()) container.Fill(localization_);
    if (container.IsBound<engine::ApplicationSettings>()) container.Fill(appSettings_);
    injected_ = true;
}

// Injection has to come before the subscriptions: with localization_ still null the language event
// would be skipped, and Show does not subscribe later.
void SettingsControl::Awake() {
    RequestInjection();
    auto refresh = engine::AliveCallback(this, [](SettingsControl& c) { c.Refresh(); });
    if (localization_) localization_->OnLanguageChanged.Subscribe(refresh);
    if (SocialScript::instance) SocialScript::instance->OnProfileChanged.Subscribe(refresh);
    Refresh();
}

void SettingsControl::Show() {
    // The menu shows a window before it first wakes: its services are asked for here then.
    if (!injected_) RequestInjection();
    PlayOpening({tweenAlpha, tweenScale}, PlayerSettings::ReducedMotion(settings_.get()));
    Refresh();
}

// The keys are themselves the Russian texts, so without a table the window still shows readable
// words.
std::string SettingsControl::Text(const char* key) const {
    return localization_ ? localization_->Get(key) : std::string(key);
}

// Without a Configs instance this is false, so the window treats 2D as the current presentation.
bool SettingsControl::Is3d() const { return Configs::instance && Configs::instance->is3d; }

// Both sprites get the same name, so the switch looks the same while held down. Either part of a
// switch may be missing from the scene.
void SettingsControl::ShowSwitch(const Switch& s, bool on) const {
    if (s.button) {
        s.button->normalSprite = s.button->pressedSprite = on ? "SwitchOn" : "SwitchOff";
        s.button->SetInteractable(true);  // shows the look
    }
    // On puts the word at -17 and off at +17, measured from the switch's middle.
    if (s.state) {
        s.state->text = Text(on ? kOn : kOff);
        // The word sits on the half of the track the knob leaves free.
        s.state->offset.x = on ? -kSwitchWordOffset : kSwitchWordOffset;
    }
}

void SettingsControl::Refresh() {
    const engine::SettingsStore* store = settings_.get();
    ShowSwitch(Music, PlayerSettings::MusicOn(store));
    ShowSwitch(Effects, PlayerSettings::EffectsOn(store));
    ShowSwitch(ReducedMotion, PlayerSettings::ReducedMotion(store));
    ShowSwitch(LowPower, PlayerSettings::LowPower(store));
    // The presentation shown now is greyed out; the other one is the choice.
    if (Show2d) Show2d->SetInteractable(Is3d());
    if (Show3d) Show3d->SetInteractable(!Is3d());
    // The language is shown by its own name, with "English" assumed when there is no table.
    // Without a table the name also stands alone, since nothing fills the {0} of kLanguage.
    if (Language) {
        const std::string own(
            LanguageOwnName(localization_ ? localization_->CurrentLanguage() : "English"));
        Language->text = localization_ ? localization_->Format(kLanguage, own) : own;
    }
    // A missing SocialScript, a missing Social and an empty user name all end as the signed-out
    // text. A name without a table is shown bare.
    if (Profile) {
        const SocialScript* social = SocialScript::instance;
        const std::string name = social && social->Social ? social->Social->UserName() : "";
        Profile->text = name.empty()    ? Text(kSignedOut)
                        : localization_ ? localization_->Format(kProfile, name)
                                        : name;
    }
}

std::vector<std::pair<std::string, const engine::LabelWidget*>> SettingsControl::NamedLabels()
    const {
    // A null button, an absent "Caption" child and a child without a label all give null, so
    // callers must expect null entries in the list.
    auto caption = [](const UiButton* b) -> const engine::LabelWidget* {
        const engine::GameObject* c = b ? b->gameObject().FindChild("Caption") : nullptr;
        return c ? c->GetComponent<engine::LabelWidget>() : nullptr;
    };
    // "Presentation" reports the caption of the button for the current presentation, the one
    // Refresh greys out: in 3D that is Show3d's.
    return {{"Title", Title},
            {"Music", Music.state},
            {"Effects", Effects.state},
            {"ReducedMotion", ReducedMotion.state},
            {"LowPower", LowPower.state},
            {"Presentation", caption(Is3d() ? Show3d : Show2d)},
            {"Language", Language},
            {"Profile", Profile}};
}

// The new value comes from the store, not from the button's look. It must be written before
// ChackSound, which reads the setting again to enable or disable the music source.
void SettingsControl::OnMusic() {
    PlayerSettings::SetMusic(settings_.get(), !PlayerSettings::MusicOn(settings_.get()));
    if (SoundManager::instance) SoundManager::instance->ChackSound();
    Refresh();
}

void SettingsControl::OnEffects() {
    PlayerSettings::SetEffects(settings_.get(), !PlayerSettings::EffectsOn(settings_.get()));
    if (SoundManager::instance) SoundManager::instance->ChackSound();
    Refresh();
}

// Nothing has to be applied at once: Show reads this setting each time it plays the opening
// tweens.
void SettingsControl::OnReducedMotion() {
    PlayerSettings::SetReducedMotion(settings_.get(),
                                     !PlayerSettings::ReducedMotion(settings_.get()));
    Refresh();
}

void SettingsControl::OnLowPower() {
    // Worked out once, before the write, so the store and the scene get the same value. Reading
    // and negating again after SetLowPower would give the opposite.
    const bool on = !PlayerSettings::LowPower(settings_.get());
    PlayerSettings::SetLowPower(settings_.get(), on);
    PlayerSettings::ApplyLowPower(scene(), on);
    Refresh();
}

void SettingsControl::OnPresentation(bool is3d) {
    // Pressing the current presentation must not request a rebuild.
    if (is3d == Is3d()) return;
    PlayerSettings::SetPresentation3d(settings_.get(), is3d);
    // The front end builds the game again in it once this frame is over.
    if (appSettings_) appSettings_->RequestPresentation(is3d);
}

void SettingsControl::OnShare() {
    if (SocialScript::instance) SocialScript::instance->ShareLink();
}

// No Refresh is needed here, because Awake subscribed it to OnProfileChanged.
void SettingsControl::OnLogin() {
    if (SocialScript::instance) SocialScript::instance->SocialLogin();
}

}  // namespace game
