#pragma once
// Screen-space widgets: the head-up display, buttons and windows drawn over the world.
//
// A widget is a component on an object under a Canvas. Its rectangle is laid out in canvas
// units: the canvas covers the screen and is at least 720 units tall and 560 wide (1280 x 720 at
// 16:9), so a layout reads the same on a monitor and a phone. A canvas whose layout fits fewer
// units across (`minWidth`) is given units of at least a point each where the screen allows, so
// that a 44-unit button is a finger's 44 points on a phone held upright too (Canvas below).
// The rectangle is anchored to a point of its parent's rectangle (the canvas itself for top-level
// widgets), given as fractions (0,0 bottom left .. 1,1 top right), moved by `offset` and sized by
// `size` around its `pivot` (fractions of itself). The object's transform is not used for layout;
// its local scale scales the widget and everything under it about its pivot (tweens grow a
// window's panel or a button that way): a child's offset and size are multiplied by the scales
// of the widgets above it, so a window's content stays inside its frame at every scale.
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
    // The canvas is at least this tall and at least kMinWidth wide, in canvas units, and
    // covers the whole screen: a screen wider than that shows more units across, a taller one
    // (a phone held upright) more units up, so every window fits on every screen.
    static constexpr float kReferenceHeight = 720.0f;
    // The narrowest canvas: the widest window with a margin on either side.
    static constexpr float kMinWidth = 560.0f;
    // A finger's share: a canvas unit is at least this many points (device-independent pixels,
    // ScreenInfo::dpiScale screen pixels each) wherever the canvas can keep its height and its
    // `minWidth`, so a button of 44 units is never smaller than 44 points under a fingertip.
    static constexpr float kPointsPerUnit = 1.0f;
    // Higher canvases draw over lower ones (windows over the head-up display).
    int sortingOrder = 0;
    // Laid out mirrored, as right-to-left readers expect: anchors, pivots and offsets flip
    // across, left and right alignment swap and bars fill from the right.
    bool rightToLeft = false;
    // Multiplies the colour of every widget on it (alpha is each widget's own).
    Color tint{};
    // The fewest units across its layout needs (at most kMinWidth: every canvas fits that).
    // The head-up display's fits a phone held upright; a window canvas's follows the windows it
    // shows (CanvasFit).
    float minWidth = kMinWidth;

    // Screen pixels per canvas unit: the smaller of the height's and the width's ratio, which
    // fits kMinWidth across and kReferenceHeight up on every screen; raised towards
    // kPointsPerUnit points as far as the height and `minWidth` still fit. So a desktop window
    // keeps its scale, and a phone held upright (390 x 844 points) gives a canvas that fits
    // 400 units across units of about a point, where one that fits 560 gets 0.7 of a point.
    static float PixelsPerUnit(float screenWidth, float screenHeight, float dpiScale = 1.0f,
                               float minWidth = kMinWidth) {
        if (screenWidth <= 0.0f || screenHeight <= 0.0f) return 0.0f;
        const float byHeight = screenHeight / kReferenceHeight;
        const float fits = byHeight < screenWidth / kMinWidth ? byHeight : screenWidth / kMinWidth;
        float finger = (dpiScale > 0.0f ? dpiScale : 1.0f) * kPointsPerUnit;
        if (finger > byHeight) finger = byHeight;
        if (minWidth > 0.0f && finger > screenWidth / minWidth) finger = screenWidth / minWidth;
        return finger > fits ? finger : fits;
    }
    // Canvas units across and up a screen of this pixel size.
    static float Width(float screenWidth, float screenHeight, float dpiScale = 1.0f,
                       float minWidth = kMinWidth) {
        const float k = PixelsPerUnit(screenWidth, screenHeight, dpiScale, minWidth);
        return k > 0.0f ? screenWidth / k : 0.0f;
    }
    static float Height(float screenWidth, float screenHeight, float dpiScale = 1.0f,
                        float minWidth = kMinWidth) {
        const float k = PixelsPerUnit(screenWidth, screenHeight, dpiScale, minWidth);
        return k > 0.0f ? screenHeight / k : kReferenceHeight;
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

    // Its rectangle inside a parent rectangle (canvas units, as the parent is drawn); mirrored
    // across for a right-to-left canvas. `scale`: its own local scale times `inherited`, the
    // product of the scales of the widgets above it, which also scales its offset.
    CanvasRect Layout(const CanvasRect& parent, Vec2 scale = {1.0f, 1.0f}, bool mirrored = false,
                      Vec2 inherited = {1.0f, 1.0f}) const {
        const float w = size.x * scale.x;
        const float h = size.y * scale.y;
        const float ax = mirrored ? 1.0f - anchor.x : anchor.x;
        const float ox = (mirrored ? -offset.x : offset.x) * inherited.x;
        const float vx = mirrored ? 1.0f - pivot.x : pivot.x;
        const float px = parent.x + parent.width * ax + ox;
        const float py = parent.y + parent.height * anchor.y + offset.y * inherited.y;
        return {px - w * vx, py - h * pivot.y, w, h};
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
    // Labels of one window (the canvas's child they lie under) that share a non-zero group are
    // drawn at one size, the smallest any of them needs to fit its box: a column reads as one.
    int sizeGroup = 0;
    // A box behind the text as drawn, a little larger than it, in this colour (its alpha
    // times the text's, so it fades with it); transparent: none.
    Color background{0, 0, 0, 0};
};

// A sprite from the art registry, stretched over the rectangle.
class SpriteWidget : public Widget {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    std::string sprite;
    Color color;
};

// A bar filled from the left to `value` (0..1); from the right on a right-to-left canvas.
class ProgressBar : public Widget {
  public:
    std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
    float value = 0.0f;
    Color background{0.0f, 0.0f, 0.0f, 0.5f};
    Color fill{0.35f, 0.8f, 0.3f, 1.0f};
};

}  // namespace engine
