#pragma once
// A window's button: a sprite widget that takes taps, with a normal, a pressed (while the
// pointer holds it down) and a disabled look. A tap on a disabled button does nothing.
// `shortName` is the stable name `burgercity sim` presses it by ("back"); empty for none.
#include <functional>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

namespace engine {
class SpriteWidget;
}

namespace game {

class UiButton : public engine::Component, public engine::Injectable, public engine::ITapHandler {
  public:
    std::string normalSprite = "Button";
    std::string pressedSprite = "ButtonPressed";
    std::string disabledSprite = "ButtonDisabled";
    std::function<void()> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // The press itself; false (and nothing happens) while disabled.
    bool Press();
    void OnTap() override { Press(); }

    void Inject(engine::Container& container) override;
    engine::SpriteWidget* sprite() const;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void ShowLook(bool pressed);

    std::shared_ptr<engine::Input> input_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace game
