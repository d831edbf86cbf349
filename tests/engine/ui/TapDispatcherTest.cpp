#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TapDispatcher.h"
#include "engine/ui/Widget.h"

namespace {

using engine::Vec3;

struct Tapped : engine::Component, engine::ITapHandler {
    int taps = 0;
    void OnTap() override { ++taps; }
    bool HasFrameHooks() const override { return false; }
};

// A 1280 x 720 screen over an orthographic camera with one world unit per pixel, the world's
// origin at the screen's centre.
struct TapWorld {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::TapDispatcher* dispatcher = nullptr;

    TapWorld() {
        auto* cam = engine.scene().CreateGameObject("camera")->AddComponent<engine::Camera>();
        cam->mainCamera = true;
        cam->orthographicSize = 360;
        cam->transform().localPosition = {0, 0, -100};
        dispatcher = engine.scene().CreateGameObject("taps")->AddComponent<engine::TapDispatcher>(
            engine.input());
    }
    engine::Input& in() { return engine.input(); }
    void Frame() { engine.RunFrame(1.0 / 30.0); }

    // A 100 x 100 click area centred on a screen point, at depth z.
    Tapped* Building(Vec3 screen, float z, bool handler = true) {
        auto* o = engine.scene().CreateGameObject("building");
        o->transform().localPosition = {screen.x - 640, screen.y - 360, z};
        auto* c = o->AddComponent<engine::Collider2D>();
        c->width = c->height = 100;
        return handler ? o->AddComponent<Tapped>() : nullptr;
    }
    // A 100 x 100 button centred on a screen point of a canvas.
    engine::SpriteWidget* Button(Vec3 screen) {
        auto* canvas = engine.scene().CreateGameObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* o = engine.scene().CreateGameObject("button", canvas);
        auto* w = o->AddComponent<engine::SpriteWidget>();
        w->anchor = {0, 0};
        w->offset = {screen.x, screen.y};
        w->size = {100, 100};
        w->raycastTarget = true;
        return w;
    }
    void Click(Vec3 down, Vec3 up) {
        in().SetMousePosition(down);
        in().PressMouse(0);
        Frame();
        in().SetMousePosition(up);
        Frame();
        in().ReleaseMouse(0);
        Frame();
    }
};

TEST(TapDispatcher, APressThatStaysPutTapsAndADragDoesNot) {
    struct Case {
        Vec3 up;
        int taps;
    };
    // The threshold is 12 canvas units (12 px on a 720 px tall screen).
    for (Case c :
         {Case{{400, 300}, 1}, Case{{408, 308}, 1}, Case{{413, 300}, 0}, Case{{400, 250}, 0}}) {
        TapWorld w;
        Tapped* b = w.Building({400, 300}, 0);
        w.Click({400, 300}, c.up);
        EXPECT_EQ(b->taps, c.taps) << c.up.x << "," << c.up.y;
    }
    // Pressed and released between two frames.
    TapWorld w;
    Tapped* b = w.Building({400, 300}, 0);
    w.in().SetMousePosition({400, 300});
    w.in().PressMouse(0);
    w.in().ReleaseMouse(0);
    w.Frame();
    EXPECT_EQ(b->taps, 1);
}

TEST(TapDispatcher, AFingerTapsLikeTheMouseAndASecondFingerSpoilsIt) {
    TapWorld w;
    Tapped* b = w.Building({400, 300}, 0);
    w.in().TouchDown(0, {400, 300});
    w.Frame();
    w.in().TouchUp(0, {402, 301});
    w.Frame();
    EXPECT_EQ(b->taps, 1);

    w.in().TouchDown(0, {400, 300});
    w.Frame();
    w.in().TouchDown(1, {900, 300});
    w.Frame();
    w.in().TouchUp(1, {900, 300});
    w.in().TouchUp(0, {400, 300});
    w.Frame();
    w.Frame();
    EXPECT_EQ(b->taps, 1);
}

TEST(TapDispatcher, WidgetsComeFirstThenTheNearestColliderWithAHandler) {
    TapWorld w;
    Tapped* behind = w.Building({400, 300}, 5);
    w.Building({400, 300}, 0, false);  // nearer, but nothing reacts to it
    EXPECT_EQ(w.dispatcher->TapAt({400, 300, 0}), &behind->gameObject());
    EXPECT_EQ(behind->taps, 1);

    // A button over the building takes the tap, with or without a handler of its own.
    engine::SpriteWidget* button = w.Button({400, 300});
    EXPECT_EQ(w.dispatcher->TapAt({400, 300, 0}), &button->gameObject());
    auto* onButton = button->gameObject().AddComponent<Tapped>();
    w.Click({400, 300}, {400, 300});
    EXPECT_EQ(onButton->taps, 1);
    EXPECT_EQ(behind->taps, 1);

    // A hidden button lets the tap through.
    button->SetEnabled(false);
    w.Click({400, 300}, {400, 300});
    EXPECT_EQ(behind->taps, 2);
    EXPECT_EQ(w.dispatcher->TapAt({50, 50, 0}), nullptr);
}

// A list of ten 100-tall buttons in a 300-tall view centred on the screen (y 210..510).
struct ListWorld : TapWorld {
    engine::ScrollView* view = nullptr;
    std::vector<Tapped*> items;
    ListWorld() {
        auto* canvas = engine.scene().CreateGameObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* viewObject = engine.scene().CreateGameObject("view", canvas);
        view = viewObject->AddComponent<engine::ScrollView>();
        view->size = {200, 300};
        view->raycastTarget = true;  // a drag between the items scrolls too
        view->inertia = false;
        auto* list = engine.scene().CreateGameObject("list", viewObject);
        list->AddComponent<engine::Widget>()->size = {200, 1000};
        for (int i = 0; i < 10; ++i) {
            auto* o = engine.scene().CreateGameObject("item", list);
            auto* w = o->AddComponent<engine::SpriteWidget>();
            w->anchor = {0.5f, 1.0f};
            w->offset = {0, -50.0f - 100.0f * static_cast<float>(i)};
            w->size = {180, 90};
            w->raycastTarget = true;
            items.push_back(o->AddComponent<Tapped>());
        }
        view->SetScroll({0, 0});
    }
    int Taps() const {
        int n = 0;
        for (const Tapped* t : items) n += t->taps;
        return n;
    }
};

TEST(TapDispatcher, ADragOverAScrollViewScrollsItWithThePointerAndTapsNothing) {
    ListWorld w;
    // Up by 150 px from the first item: the content follows, the press is no tap.
    w.in().SetMousePosition({640, 480});
    w.in().PressMouse(0);
    w.Frame();
    for (float y : {500.0f, 560.0f, 630.0f}) {
        w.in().SetMousePosition({640, y});
        w.Frame();
    }
    w.in().ReleaseMouse(0);
    w.Frame();
    EXPECT_FLOAT_EQ(w.view->scroll().y, 150.0f);
    EXPECT_EQ(w.Taps(), 0);
    // A tap still presses the item under it: the second, half scrolled out at the top.
    w.Click({640, 480}, {640, 482});
    EXPECT_EQ(w.items[1]->taps, 1);
    EXPECT_EQ(w.Taps(), 1);
    // A drag far past the end stops at the end.
    w.Click({640, 250}, {640, 1400});
    EXPECT_FLOAT_EQ(w.view->scroll().y, w.view->MaxScroll().y);
    EXPECT_EQ(w.Taps(), 1);
}

TEST(TapDispatcher, TheMouseWheelScrollsTheViewUnderThePointer) {
    ListWorld w;
    w.in().SetMousePosition({640, 360});
    w.in().AddScroll(0, -2);  // towards the user: on down the list
    w.Frame();
    EXPECT_FLOAT_EQ(w.view->scroll().y, 2 * w.dispatcher->wheelStep);
    w.in().AddScroll(0, 1);
    w.Frame();
    EXPECT_FLOAT_EQ(w.view->scroll().y, w.dispatcher->wheelStep);
    // Away from the view nothing scrolls.
    w.in().SetMousePosition({100, 100});
    w.in().AddScroll(0, 5);
    w.Frame();
    EXPECT_FLOAT_EQ(w.view->scroll().y, w.dispatcher->wheelStep);
    EXPECT_EQ(w.Taps(), 0);
}

}  // namespace
