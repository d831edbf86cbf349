#pragma once
// One step button of the upgrade window: how many levels a press of the upgrade button buys
// (-1: as many as the coins pay for). The chosen one wears selectColor; its siblings under the
// same parent go back to their own colour. Its UiButton's press calls OnClick.
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteWidget;
}

namespace game {

class UpgradeFloorControl;

class SpeedChanger : public engine::Component {
  public:
    int speed = 1;
    engine::Color selectColor{1.0f, 0.85f, 0.25f, 1.0f};
    UpgradeFloorControl* window = nullptr;

    void OnClick();
    bool IsSelected() const;

    bool HasFrameHooks() const override { return false; }

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::SpriteWidget* sprite = nullptr;
    engine::Color normColor;
};

}  // namespace game
