#pragma once
// Which widgets a screen point lands on. Widgets are laid out in canvas units (Widget.h); a
// screen of any size maps onto each canvas at its own scale (at least 720 units tall and as
// wide as its `minWidth`), origin bottom left in both.
//
// Draw order, which the hit order reverses: canvases by sortingOrder, then creation; inside a
// canvas parents before children, siblings by `order`, then sibling order. A widget is hit
// when its object is active, the component enabled, `raycastTarget` set and the point inside
// its rectangle, and inside every ScrollView above it (what a scroll view cuts away takes no
// pointer).
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/ScreenInfo.h"
#include "engine/ui/Widget.h"

namespace engine {

class GameObject;
class Scene;

class WidgetRaycaster {
  public:
    // Screen pixels per unit of the canvas, and the whole canvas, on this screen; without a
    // canvas, those of one that fits kMinWidth (the overlay's, and every canvas's on a desktop).
    static float PixelsPerUnit(const ScreenInfo& screen, const Canvas* canvas = nullptr);
    static CanvasRect CanvasArea(const ScreenInfo& screen, const Canvas* canvas = nullptr);
    // The same for the canvas the widget lies on.
    static float PixelsPerUnitOf(const Widget& widget, const ScreenInfo& screen);
    // The canvas a widget's object lies on (itself or the nearest above it), or null.
    static const Canvas* CanvasOf(const GameObject& object);
    // A screen point (pixels) in units of the canvas (as PixelsPerUnit).
    static Vec2 ScreenToCanvas(Vec3 screenPoint, const ScreenInfo& screen,
                               const Canvas* canvas = nullptr);
    // The widget's rectangle in canvas units, through its parents' layout, as it is drawn.
    static CanvasRect RectOf(const Widget& widget, const ScreenInfo& screen);
    // The product of the local scales of the widgets above the object (itself left out), up to
    // its canvas: how much its offset and size are scaled by.
    static Vec2 InheritedScale(const GameObject& object);
    // The raycastTarget widgets under the point, top-most first.
    static std::vector<Widget*> RaycastAll(const Scene& scene, Vec3 screenPoint,
                                           const ScreenInfo& screen);
    // The top-most of them, or null.
    static Widget* Raycast(const Scene& scene, Vec3 screenPoint, const ScreenInfo& screen);
};

}  // namespace engine
