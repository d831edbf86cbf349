// A money burst flies on the overlay canvas to a counter's icon on the head-up display; on a
// phone held upright the two canvases have units of different sizes, and the burst must still
// land on the icon as the screen shows it.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "game/ui/UiPoint.h"

namespace {

TEST(UiPoint, ABurstLandsOnAnIconOfACanvasOfAnotherScale) {
    for (const engine::ScreenInfo screen :
         {engine::ScreenInfo{1280, 720, 1.0f}, engine::ScreenInfo{1170, 2532, 3.0f}}) {
        engine::VirtualClock clock;
        engine::Engine engine{clock};
        engine::Scene& scene = engine.scene();
        auto* camera = scene.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        camera->mainCamera = true;
        camera->SetScreen(screen);

        auto* hud = scene.CreateGameObject("Hud");
        hud->AddComponent<engine::Canvas>()->minWidth = 400.0f;
        auto* icon = scene.CreateGameObject("Icon", hud)->AddComponent<engine::SpriteWidget>();
        icon->anchor = icon->pivot = {1.0f, 1.0f};
        icon->offset = {-10.0f, -10.0f};
        icon->size = {44.0f, 44.0f};
        auto* target = scene.CreateGameObject("Target", hud);
        target->AddComponent<game::UiWidgetPoint>()->widget = icon;

        auto* overlay = scene.CreateGameObject("Overlay");
        overlay->AddComponent<engine::Canvas>()->sortingOrder = 5;
        auto* coin = scene.CreateGameObject("Coin", overlay);
        auto* sprite = coin->AddComponent<engine::SpriteWidget>();
        sprite->size = {20.0f, 20.0f};
        coin->AddComponent<game::UiPointSprite>();

        engine.AdvanceVirtual(0.1);
        coin->transform().SetPosition(target->transform().position());
        engine.AdvanceVirtual(0.1);

        // Both centres in screen pixels.
        auto centre = [&screen](const engine::Widget& w) {
            const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(w, screen);
            const float k = engine::WidgetRaycaster::PixelsPerUnitOf(w, screen);
            return engine::Vec2{(r.x + r.width / 2) * k, (r.y + r.height / 2) * k};
        };
        const engine::Vec2 want = centre(*icon), got = centre(*sprite);
        EXPECT_NEAR(got.x, want.x, 0.5f) << screen.width;
        EXPECT_NEAR(got.y, want.y, 0.5f) << screen.width;
        // On the phone the display's units are larger than the overlay's.
        if (screen.dpiScale > 1.0f) {
            EXPECT_GT(engine::WidgetRaycaster::PixelsPerUnitOf(*icon, screen),
                      engine::WidgetRaycaster::PixelsPerUnitOf(*sprite, screen) * 1.3f);
        }
        scene.Clear();
    }
}

}  // namespace
