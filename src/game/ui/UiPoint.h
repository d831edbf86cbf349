#pragma once
// Ties widgets to the user interface's world, where the money bursts fly: positions in UI
// units (one unit is 360 units of a canvas that fits kMinWidth, so such a 720-unit canvas is two
// units tall), from the screen's bottom left. A widget on a canvas of another scale (the head-up
// display's on a phone) is measured on the screen, so a burst lands on it all the same.
//
// UiPointSprite draws its object's SpriteWidget centred where its transform stands.
// UiWidgetPoint keeps its object's transform at the centre of another widget (a counter's
// icon), so a burst knows where that widget is on this screen.
#include "engine/math/Vec3.h"
#include "engine/render/ScreenInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace game {

inline constexpr float kCanvasUnitsPerUiUnit = engine::Canvas::kReferenceHeight * 0.5f;

// The screen the widgets are laid out on now: the main camera's, else the default.
engine::ScreenInfo CurrentUiScreen(const engine::Scene& scene);
// The centre of a widget's rectangle in UI units.
engine::Vec3 UiCentreOf(const engine::Widget& widget, const engine::ScreenInfo& screen);

class UiPointSprite : public engine::Component {
  protected:
    void Update() override;
};

class UiWidgetPoint : public engine::Component {
  public:
    const engine::Widget* widget = nullptr;
    // Moves the transform onto the widget now.
    void Follow();

  protected:
    void Update() override { Follow(); }
};

}  // namespace game
