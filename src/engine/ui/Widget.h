#pragma once
// Screen-space widgets: the head-up display, buttons and windows drawn over the world.
//
// A widget is a component on an object under a Canvas. Its rectangle is laid out in canvas
// units: the canvas is 720 units tall whatever the window, and as wide as the window's aspect
// makes it (1280 at 16:9), so a layout reads the same on a monitor and a phone. The rectangle
// is anchored to a point of its parent's rectangle (the canvas itself for top-level widgets),
// given as fractions (0,0 bottom left .. 1,1 top right), moved by `offset` and sized by `size`
// around its `pivot` (fractions of itself). The object's transform is not used for layout;
// its local scale multiplies the size (tweens scale buttons that way).
//
// Widgets are plain data the backend draws: in canvas order (parents before children, then
// `order`, then creation), after every camera. Only widgets whose object is active and whose
// component is enabled are drawn; `raycastTarget` widgets take pointer hits on the "UI" layer.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/CloneByCopy.h"
#include "engine/scene/Component.h"

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Vec2&) const = default;
};

// A rectangle in canvas units: bottom-left corner and size.
struct CanvasRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const CanvasRect&) const = default;
};

// Marks the root of a screen-space widget tree.
class Canvas : public Component {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    static constexpr float kReferenceHeight = 720.0f;
    // Higher canvases draw over lower ones (windows over the head-up display).
    int sortingOrder = 0;

    // Canvas units across a screen of this pixel size; one canvas unit is
    // screenHeight / kReferenceHeight pixels.
    static float Width(float screenWidth, float screenHeight) {
        return screenHeight > 0.0f ? screenWidth * kReferenceHeight / screenHeight : 0.0f;
    }

    bool HasFrameHooks() const override { return false; }
};

class Widget : public Component {
  public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{};
    Vec2 size{100.0f, 40.0f};
    // Order among siblings; higher draws later (on top).
    int order = 0;
    // Pointer hits land on it (buttons); decoration lets them through.
    bool raycastTarget = false;

    // Its rectangle inside a parent rectangle (canvas units).
    CanvasRect Layout(const CanvasRect& parent, Vec2 scale = {1.0f, 1.0f}) const {
        const float w = size.x * scale.x;
        const float h = size.y * scale.y;
        const float px = parent.x + parent.width * anchor.x + offset.x;
        const float py = parent.y + parent.height * anchor.y + offset.y;
        return {px - w * pivot.x, py - h * pivot.y, w, h};
    }

    bool HasFrameHooks() const override { return false; }
};

enum class TextAlign { Left, Center, Right };

// A text; the font size is in canvas units (the line height).
class LabelWidget : public Widget {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    std::string text;
    Color color;
    Color outlineColor{0, 0, 0, 0};  // transparent: no outline
    float fontSize = 28.0f;
    TextAlign align = TextAlign::Center;
};

// A sprite from the art registry, stretched over the rectangle.
class SpriteWidget : public Widget {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    std::string sprite;
    Color color;
};

// A bar filled from the left to `value` (0..1).
class ProgressBar : public Widget {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    float value = 0.0f;
    Color background{0.0f, 0.0f, 0.0f, 0.5f};
    Color fill{0.35f, 0.8f, 0.3f, 1.0f};
};

}  // namespace engine
