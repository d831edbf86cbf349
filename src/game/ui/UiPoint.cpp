/*
 * Converts between canvas units and UI units in both directions: UiCentreOf turns a widget into a
 * point, and UiPointSprite turns its transform's point into a sprite offset. The scale k is
 * multiplied in on the first path and divided out on the second, so the two must stay exact
 * inverses for a burst to land on its widget.
 */
#include "game/ui/UiPoint.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/WidgetRaycaster.h"

namespace game {

engine::ScreenInfo CurrentUiScreen(const engine::Scene& scene) {
    const engine::Camera* cam = engine::Camera::FindMain(scene);
    return cam ? cam->screen() : engine::ScreenInfo{};
}

namespace {

// Units of a canvas that fits kMinWidth per unit of the widget's canvas (1 on a desktop).
float CommonUnitsPerCanvasUnit(const engine::Widget& widget, const engine::ScreenInfo& screen) {
    const float common = engine::WidgetRaycaster::PixelsPerUnit(screen);
    const float own = engine::WidgetRaycaster::PixelsPerUnitOf(widget, screen);
    // At 3 pixels per unit on the widget's canvas and 2 on the common one this gives 1.5. The
    // fallback of 1 keeps the result above zero, as UiPointSprite divides by it.
    return common > 0.0f && own > 0.0f ? own / common : 1.0f;
}

}  // namespace

engine::Vec3 UiCentreOf(const engine::Widget& widget, const engine::ScreenInfo& screen) {
    const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(widget, screen);
    const float k = CommonUnitsPerCanvasUnit(widget, screen);
    // With k = 1, a rectangle at x = 100 and 40 wide has its centre at 120, which is 120 / 360 =
    // 0.33 UI units.
    return {(r.x + r.width * 0.5f) * k / kCanvasUnitsPerUiUnit,
            (r.y + r.height * 0.5f) * k / kCanvasUnitsPerUiUnit, 0.0f};
}

void UiPointSprite::Update() {
    auto* sprite = gameObject().GetComponent<engine::SpriteWidget>();
    if (!sprite || !sprite->enabled()) return;
    const engine::ScreenInfo screen = CurrentUiScreen(scene());
    // The rectangle the sprite is laid out in: its parent widget's, else the whole canvas.
    engine::CanvasRect container = engine::WidgetRaycaster::CanvasArea(
        screen, engine::WidgetRaycaster::CanvasOf(gameObject()));
    for (const engine::GameObject* o = gameObject().parent(); o; o = o->parent()) {
        // The canvas test comes first, so a widget on the canvas object itself is not taken as the
        // container.
        if (o->GetComponent<engine::Canvas>()) break;
        if (const auto* w = o->GetComponent<engine::Widget>()) {
            container = engine::WidgetRaycaster::RectOf(*w, screen);
            break;
        }
    }
    const engine::Vec3 p = transform().position();
    // Anchor and pivot are overwritten at each update because the offset below runs from the
    // container's lower left corner to the sprite's centre.
    sprite->anchor = {0.0f, 0.0f};
    sprite->pivot = {0.5f, 0.5f};
    const float k = CommonUnitsPerCanvasUnit(*sprite, screen);
    // For p.x = 1, k = 1.5 and a container at x = 40: 360 / 1.5 - 40 = 200.
    sprite->offset = {p.x * kCanvasUnitsPerUiUnit / k - container.x,
                      p.y * kCanvasUnitsPerUiUnit / k - container.y};
}

void UiWidgetPoint::Follow() {
    if (!widget) return;
    transform().SetPosition(UiCentreOf(*widget, CurrentUiScreen(scene())));
}

}  // namespace game
