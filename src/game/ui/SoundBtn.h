#pragma once
// The sound on/off button of the head-up display. Its sprite shows the stored setting;
// a press flips the setting and has the sound player apply it.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/Widget.h"

namespace game {

class SoundBtn : public engine::Component, public engine::Injectable, public engine::ITapHandler {
  public:
    static constexpr const char* kOnSprite = "SoundBtn";
    static constexpr const char* kOffSprite = "SoundOffBtnClick";

    void Inject(engine::Container& container) override;

    // Reads the setting into soundState and shows it on the sprite.
    void Rebind();
    // The press: stores "off" if the sound was on, "on" if it was off, then applies it.
    void OnClick();
    // A tap on the button's sprite is the press.
    void OnTap() override { OnClick(); }

    // The button's sprite; its own SpriteWidget when left null.
    engine::SpriteWidget* sprite = nullptr;
    // True until the button first reads the setting.
    bool soundState = true;

    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override;

  private:
    std::shared_ptr<engine::SettingsStore> settings_;
};

}  // namespace game
