#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasFit.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetRaycaster.h"

namespace {

using engine::Canvas;
using engine::CanvasRect;
using engine::ScreenInfo;
using engine::SpriteWidget;
using engine::Vec2;
using engine::Widget;
using engine::WidgetRaycaster;

struct UiWorld {
    engine::Scene scene;

    engine::GameObject* NewCanvas(const char* name, int sortingOrder) {
        auto* o = scene.CreateGameObject(name);
        o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    // The anchor is a fraction of the parent's rectangle, and the offset leads from that point to
    // the widget's centre.
    SpriteWidget* Add(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 offset,
                      Vec2 size, bool target = true, int order = 0) {
        auto* o = scene.CreateGameObject(name, &parent);
        auto* w = o->AddComponent<SpriteWidget>();
        w->anchor = anchor;
        w->offset = offset;
        w->size = size;
        w->raycastTarget = target;
        w->order = order;
        return w;
    }
};

TEST(WidgetRaycaster, LaysOutThroughParentsInCanvasUnitsOfAnyScreen) {
    UiWorld w;
    auto* canvas = w.NewCanvas("hud", 0);
    // A panel centred at the top right corner, a button at its bottom left, scaled by 2.
    auto* panel = w.Add(*canvas, "panel", {1, 1}, {-100, -100}, {200, 100});
    auto* button = w.Add(panel->gameObject(), "button", {0, 0}, {10, 10}, {20, 10});
    button->gameObject().transform().localScale = {2, 2, 1};

    const ScreenInfo screen{1920, 1080, 1.0f};  // 1.5 pixels per canvas unit, 1280 units wide
    // The canvas is 1280 x 720. The panel's centre is (1280 - 100, 720 - 100) = (1180, 620), and
    // half its size less gives (1080, 570). The button's centre is that corner plus 10, (1090,
    // 580); scaled to 40 x 20, it starts at (1070, 570).
    EXPECT_EQ(WidgetRaycaster::RectOf(*panel, screen), (CanvasRect{1080, 570, 200, 100}));
    EXPECT_EQ(WidgetRaycaster::RectOf(*button, screen), (CanvasRect{1070, 570, 40, 20}));
    const Vec2 c = WidgetRaycaster::ScreenToCanvas({1620, 870, 0}, screen);
    EXPECT_FLOAT_EQ(c.x, 1080);
    EXPECT_FLOAT_EQ(c.y, 580);
    // The button's point, in pixels, hits the button first, then the panel under it.
    EXPECT_EQ(WidgetRaycaster::RaycastAll(w.scene, {1620, 870, 0}, screen),
              (std::vector<Widget*>{button, panel}));
}

TEST(WidgetRaycaster, ACanvasThatFitsFewerUnitsGetsUnitsOfAPointWhereTheScreenAllows) {
    struct Case {
        ScreenInfo screen;
        float minWidth;
        float pixelsPerUnit;
    };
    const Case cases[] = {
        // Desktop windows keep the scale that fits 560 x 720, whatever the canvas needs.
        {{1280, 720, 1.0f}, 400, 1.0f},
        {{800, 600, 1.0f}, 400, 600.0f / 720},
        {{720, 1280, 1.0f}, 400, 720.0f / 560},
        {{2560, 1440, 2.0f}, 400, 2.0f},
        // A phone held upright, 390 x 844 points at 3 pixels each: 560 units across for a
        // canvas that needs them, 400 (0.975 points a unit) for one that needs 400, and a full
        // point for one that needs 390 or fewer.
        {{1170, 2532, 3.0f}, 560, 1170.0f / 560},
        {{1170, 2532, 3.0f}, 400, 1170.0f / 400},
        {{1170, 2532, 3.0f}, 300, 3.0f},
        // Held sideways, the height keeps 720 units: no room for a larger unit.
        {{2532, 1170, 3.0f}, 400, 1170.0f / 720},
    };
    UiWorld w;
    auto* canvas = w.NewCanvas("canvas", 0)->GetComponent<Canvas>();
    for (const Case& c : cases) {
        canvas->minWidth = c.minWidth;
        const float k = WidgetRaycaster::PixelsPerUnit(c.screen, canvas);
        EXPECT_FLOAT_EQ(k, c.pixelsPerUnit)
            << c.screen.width << "x" << c.screen.height << " " << c.minWidth;
        const CanvasRect area = WidgetRaycaster::CanvasArea(c.screen, canvas);
        EXPECT_GE(area.height, Canvas::kReferenceHeight - 0.01f);
        EXPECT_GE(area.width, c.minWidth - 0.01f);
    }
}

TEST(WidgetRaycaster, EachCanvasTakesTheScreenPointInItsOwnUnits) {
    UiWorld w;
    const ScreenInfo phone{1170, 2532, 3.0f};
    auto* hud = w.NewCanvas("hud", 0);
    hud->GetComponent<Canvas>()->minWidth = 390;
    auto* windows = w.NewCanvas("windows", 5);
    // A button in each canvas's top right corner, 50 units square.
    auto* hudBtn = w.Add(*hud, "hudBtn", {1, 1}, {-25, -25}, {50, 50});
    auto* window = w.scene.CreateGameObject("window", windows);
    window->SetActive(false);
    window->AddComponent<engine::CanvasFit>()->width = 390;
    auto* close = w.Add(*window, "close", {1, 1}, {-25, -25}, {50, 50});

    // At 3 pixels a unit the display's button covers the screen's last 150 pixels.
    EXPECT_FLOAT_EQ(WidgetRaycaster::PixelsPerUnitOf(*hudBtn, phone), 3.0f);
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, {1170 - 140, 2532 - 140, 0}, phone), hudBtn);
    // With no window shown the window canvas fits 560 units; the one shown asks for 390.
    EXPECT_FLOAT_EQ(WidgetRaycaster::PixelsPerUnitOf(*close, phone), 1170.0f / 560);
    window->SetActive(true);
    EXPECT_FLOAT_EQ(WidgetRaycaster::PixelsPerUnitOf(*close, phone), 3.0f);
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, {1170 - 140, 2532 - 140, 0}, phone), close);
    window->SetActive(false);
    EXPECT_FLOAT_EQ(WidgetRaycaster::PixelsPerUnitOf(*close, phone), 1170.0f / 560);
}

TEST(WidgetRaycaster, TopMostFirstAndOnlyLiveTargets) {
    UiWorld w;
    const ScreenInfo screen{1280, 720, 1.0f};
    auto* windows = w.NewCanvas("windows", 5);
    auto* hud = w.NewCanvas("hud", 0);  // created later but drawn first
    const Vec2 mid{0.5f, 0.5f};
    auto* hudBtn = w.Add(*hud, "hudBtn", mid, {}, {100, 100});
    auto* window = w.Add(*windows, "window", mid, {}, {300, 300});
    auto* high = w.Add(*windows, "high", mid, {}, {50, 50}, true, 2);
    auto* low = w.Add(*windows, "low", mid, {}, {50, 50}, true, 1);  // later, lower order
    w.Add(*windows, "decoration", mid, {}, {400, 400}, false, 9);    // lets pointers through
    const engine::Vec3 centre{640, 360, 0};
    // The canvas order decides first, then the widget order within a canvas: 2, 1 and 0 in the
    // windows, then the hud. The decoration has the highest order but isn't a target, so it is
    // missing.
    EXPECT_EQ(WidgetRaycaster::RaycastAll(w.scene, centre, screen),
              (std::vector<Widget*>{high, low, window, hudBtn}));

    high->SetEnabled(false);
    low->gameObject().SetActive(false);
    windows->SetActive(false);
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, centre, screen), hudBtn);
    windows->SetActive(true);
    // Switching the canvas back on doesn't revive high and low, which are still off by their own
    // flags, so the window is now on top.
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, centre, screen), window);
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, {10, 10, 0}, screen), nullptr);
}

// What a scroll view has scrolled out of sight takes no taps.
TEST(WidgetRaycaster, AWidgetScrolledOutOfItsViewTakesNoTaps) {
    UiWorld w;
    const ScreenInfo screen{1280, 720, 1.0f};
    auto* canvas = w.NewCanvas("canvas", 0);
    // A 200 x 200 view centred on the screen (y 260..460) over a list of three 200-tall items.
    auto* viewObject = w.scene.CreateGameObject("view", canvas);
    auto* view = viewObject->AddComponent<engine::ScrollView>();
    view->size = {200, 200};
    auto* list = w.Add(*viewObject, "list", {0, 1}, {}, {200, 600}, false);
    std::vector<SpriteWidget*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(w.Add(list->gameObject(), ("item" + std::to_string(i)).c_str(),
                              {0.5f, 1.0f}, {0, -100.0f - 200.0f * static_cast<float>(i)},
                              {200, 200}));
    view->SetScroll({0, 0});
    const engine::Vec3 inside{640, 360, 0}, below{640, 200, 0};
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, inside, screen), items[0]);
    // The second item lies under the view, out of sight: nothing takes the tap there.
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, below, screen), nullptr);
    view->SetScroll({0, 200});
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, inside, screen), items[1]);
    EXPECT_EQ(WidgetRaycaster::Raycast(w.scene, below, screen), nullptr);
}

}  // namespace
