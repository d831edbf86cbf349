// The pointer and the wheel move a scroll view, and what it cuts away takes no taps.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollInput.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetRaycaster.h"

namespace {

using engine::Vec3;

// On a 1280 x 720 screen (a pixel per canvas unit): a 200 x 200 list at the bottom left, its
// content 600 tall with a button at its top and one 500 down.
struct ListWorld {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::ScrollView* view = nullptr;
    engine::SpriteWidget* top = nullptr;
    engine::SpriteWidget* deep = nullptr;

    ListWorld() {
        auto* cam = engine.scene().CreateGameObject("camera")->AddComponent<engine::Camera>();
        cam->mainCamera = true;
        engine.scene().CreateGameObject("input")->AddComponent<engine::ScrollInput>(engine.input());
        auto* canvas = engine.scene().CreateGameObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        view = engine.scene().CreateGameObject("list", canvas)->AddComponent<engine::ScrollView>();
        view->anchor = view->pivot = {0, 0};
        view->size = {200, 200};
        view->raycastTarget = true;
        view->inertia = false;
        auto* content = engine.scene().CreateGameObject("content", &view->gameObject());
        content->AddComponent<engine::Widget>()->size = {200, 600};
        auto button = [&](float y) {
            auto* w =
                engine.scene().CreateGameObject("b", content)->AddComponent<engine::SpriteWidget>();
            w->anchor = {0, 1};
            w->pivot = {0, 1};
            w->offset = {0, -y};
            w->size = {200, 50};
            w->raycastTarget = true;
            return w;
        };
        top = button(0);
        deep = button(500);
        view->SetScroll({0, 0});
    }
    engine::Input& in() { return engine.input(); }
    void Frame() { engine.RunFrame(1.0 / 30.0); }
    engine::Widget* HitAt(float x, float y) {
        return engine::WidgetRaycaster::Raycast(engine.scene(), {x, y, 0},
                                                engine::ScreenInfo{1280, 720, 1.0f});
    }
};

TEST(ScrollInput, ADragOverTheListMovesItAndAPressBesideItDoesNot) {
    ListWorld w;
    // Beside the list: nothing moves.
    w.in().SetMousePosition({600, 100, 0});
    w.in().PressMouse(0);
    w.Frame();
    w.in().SetMousePosition({600, 200, 0});
    w.Frame();
    w.in().ReleaseMouse(0);
    w.Frame();
    EXPECT_EQ(w.view->scroll().y, 0.0f);

    // On a card of the list, up by 120: the content follows the finger.
    w.in().SetMousePosition({100, 20, 0});
    w.in().PressMouse(0);
    w.Frame();
    w.in().SetMousePosition({100, 80, 0});
    w.Frame();
    w.in().SetMousePosition({100, 140, 0});
    w.Frame();
    EXPECT_TRUE(w.view->dragging());
    w.in().ReleaseMouse(0);
    w.Frame();
    EXPECT_FALSE(w.view->dragging());
    EXPECT_FLOAT_EQ(w.view->scroll().y, 120.0f);
}

TEST(ScrollInput, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
    ListWorld w;
    w.in().SetMousePosition({100, 100, 0});
    w.in().AddScroll(0, -2);  // towards the user: further down the list
    w.Frame();
    EXPECT_FLOAT_EQ(w.view->scroll().y, 2 * engine::ScrollInput::kWheelStep);
    w.in().AddScroll(0, -100);
    w.Frame();
    EXPECT_FLOAT_EQ(w.view->scroll().y, 400.0f);  // the content's end
    w.in().SetMousePosition({600, 100, 0});
    w.in().AddScroll(0, 5);
    w.Frame();
    EXPECT_FLOAT_EQ(w.view->scroll().y, 400.0f);  // not over the list
}

TEST(ScrollInput, WhatTheListCutsAwayTakesNoTap) {
    ListWorld w;
    // The deep button lies 500 down, below the list's bottom: a tap there finds nothing of it.
    EXPECT_EQ(w.HitAt(100, 175), w.top);
    EXPECT_EQ(w.HitAt(100, 5), w.view);  // the list itself, between its buttons
    EXPECT_EQ(engine::WidgetRaycaster::RectOf(*w.deep, engine::ScreenInfo{1280, 720, 1.0f}).y,
              -350.0f);
    w.view->SetScroll({0, 400});
    EXPECT_EQ(w.HitAt(100, 75), w.deep);
    EXPECT_EQ(w.HitAt(100, 230), nullptr);  // the top button, now above the list
}

}  // namespace
