#include <gtest/gtest.h>

#include <cmath>

#include "CameraWorld.h"
#include "engine/render/Collider2D.h"
#include "engine/scene/Scene.h"
#include "game/ui/ScrollArrow.h"

namespace {

using camtest::CameraWorld;
using camtest::Glide;
using camtest::kFrame;
using engine::Vec3;

// 1280 x 720: the 2D view is 950 px tall, so 844.4 px half wide, 95/72 world px per screen px.
constexpr float kHalf2d = 475.0f * 1280.0f / 720.0f;
constexpr float kWorldPerPixel2d = 950.0f / 720.0f;

TEST(DragableCamera, BoundsComeFromTheMarkersAndTheCameraStartsAtTheLeftOne) {
    struct Case {
        bool is3d;
        float minX, maxX;
    };
    for (Case c :
         {Case{false, -200.0f + kHalf2d, 27400.0f - kHalf2d}, Case{true, -6.0f, 1334.0f}}) {
        CameraWorld w(c.is3d);
        EXPECT_NEAR(w.controller().MinX, c.minX, 1e-2f) << c.is3d;
        EXPECT_NEAR(w.controller().MaxX, c.maxX, 1e-2f) << c.is3d;
        EXPECT_FLOAT_EQ(w.X(), w.controller().MinX);
        EXPECT_TRUE(w.camera().mainCamera);
        EXPECT_EQ(w.camera().orthographic, !c.is3d);
        // At the start the player sees the bank, the warehouse and the first floor.
        engine::GameObject* chain[] = {&w.city().Bank->gameObject(),
                                       &w.city().Storage->gameObject(), &w.floor(1).gameObject()};
        for (engine::GameObject* b : chain) {
            const Vec3 v = w.camera().WorldToViewportPoint(b->transform().position());
            EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0)
                << c.is3d << " " << b->name << " at " << v.x << "," << v.y;
        }
    }
}

TEST(DragableCamera, TheBoundsEndWhereTheCityInUseEndsAndGrowWithIt) {
    // With one floor the camera goes no further than the right arrow would take it for the
    // lot of floor 2; each new lot or site moves that end one plot on.
    for (bool is3d : {false, true}) {
        CameraWorld w(is3d, false);
        auto plotEnd = [&](int plot) {
            const float x =
                w.city().CenterQuarters[static_cast<std::size_t>(plot)]->transform().position().x;
            return is3d ? x + game::DragableCamera3d::kScrollROffset
                        : x + game::DragableCamera::kScrollROffset;
        };
        EXPECT_NEAR(w.controller().MaxX, plotEnd(2), 1e-2f) << is3d;
        w.SetX(1e6f);
        w.Frame();
        EXPECT_NEAR(w.X(), plotEnd(2), 1e-2f) << is3d;
        w.city().CreateTimerBuilding(0);
        EXPECT_NEAR(w.controller().MaxX, plotEnd(2), 1e-2f)
            << is3d << " the site stands on the same plot";
        w.city().CreateFloor();
        EXPECT_NEAR(w.controller().MaxX, plotEnd(3), 1e-2f)
            << is3d << " floor 2 built, lot 3 offered";
        EXPECT_GT(w.controller().MaxX, w.controller().MinX) << is3d;
    }
}

TEST(DragableCamera, TheFingerOrTheMousePansByItsMovement) {
    struct Case {
        bool is3d, mouse;
        Vec3 move;    // screen pixels
        float speed;  // what the move sets, before this frame's glide
        float strength;
    };
    const float mouseDt = static_cast<float>(kFrame);
    const Case cases[] = {
        // 2D: horizontal, in world units; the vertical part does nothing.
        {false, false, {60, 25, 0}, 60 * kWorldPerPixel2d, 3},
        {false, false, {-90, 0, 0}, -90 * kWorldPerPixel2d, 3},
        // 3D: vertical, pixels / 15.
        {true, false, {40, 30, 0}, 2.0f, 3},
        // The mouse: frame time x axis (0.1 per pixel) x drag speed of the scene.
        {false, true, {30, 0, 0}, mouseDt * (3.0f * 350.0f * kWorldPerPixel2d), 5},
        {true, true, {0, -30, 0}, mouseDt * (-3.0f * 23.0f), 5},
    };
    for (const Case& c : cases) {
        CameraWorld w(c.is3d);
        const float x0 = c.is3d ? 600.0f : 5000.0f;
        w.SetX(x0);
        const Vec3 from{640, 360, 0};
        if (c.mouse) {
            w.in().SetMousePosition(from);
            w.Frame();
            w.in().PressMouse(0);
            w.Frame();
            w.in().SetMousePosition(from + c.move);
        } else {
            w.in().TouchDown(0, from);
            w.Frame();
            w.in().TouchMove(0, from + c.move);
        }
        ASSERT_FLOAT_EQ(w.X(), x0) << "a press alone does not pan";
        w.Frame();
        const float expected = Glide(c.speed, kFrame, c.strength);
        EXPECT_NEAR(w.controller().speed, expected, 1e-4f) << c.is3d << c.mouse;
        // Moving right (2D) or up (3D) pulls the camera back: the city follows the finger.
        EXPECT_NEAR(w.X(), x0 - expected, 1e-2f) << c.is3d << c.mouse;
    }
}

TEST(DragableCamera, AfterASwipeTheCameraGlidesSlowsDownAndStops) {
    CameraWorld w;
    w.SetX(9000);
    w.in().TouchDown(0, {300, 360});
    w.Frame();
    w.in().TouchMove(0, {400, 360});
    w.Frame();
    w.in().TouchUp(0, {400, 360});
    w.Frame();
    const float s0 = w.controller().speed;
    ASSERT_GT(s0, 0.0f);
    // One second at 30 frames: 990 ms of 0.3 %, about 5 % left.
    w.Frames(30);
    EXPECT_NEAR(w.controller().speed, Glide(s0, kFrame, 3, 30), 1e-4f);
    EXPECT_NEAR(w.controller().speed / s0, std::pow(0.997f, 990.0f), 1e-3f);
    // A second finger on the screen does not pan, and the glide goes on.
    w.in().TouchDown(0, {300, 360});
    w.in().TouchDown(1, {900, 360});
    w.Frame();
    w.in().TouchMove(0, {600, 360});
    const float before = w.controller().speed;
    w.Frame();
    EXPECT_NEAR(w.controller().speed, Glide(before, kFrame, 3), 1e-5f);
    // The finger left on the screen picks up from where it is, not from where it was when
    // the second came down.
    w.in().TouchUp(1, {900, 360});
    w.Frame();
    w.in().TouchMove(0, {610, 360});
    const float beforeMove = w.controller().speed;
    w.Frame();
    EXPECT_NEAR(w.controller().speed, Glide(beforeMove, kFrame, 3), 1e-5f);
    w.in().TouchMove(0, {620, 360});
    w.Frame();
    EXPECT_NEAR(w.controller().speed, Glide(10 * kWorldPerPixel2d, kFrame, 3), 1e-4f);
    w.in().TouchUp(0, {620, 360});
    w.Frames(300);
    const float still = w.X();
    w.Frames(30);
    EXPECT_EQ(w.X(), still);
    EXPECT_LT(std::fabs(w.controller().speed), 1e-6f);
}

TEST(DragableCamera, AFlingStopsAtEitherEnd) {
    for (bool is3d : {false, true}) {
        for (float speed : {1e6f, -1e6f}) {
            CameraWorld w(is3d);
            w.SetX(0.5f * (w.controller().MinX + w.controller().MaxX));
            w.controller().speed = speed;
            w.Frame();
            EXPECT_FLOAT_EQ(w.X(), speed > 0 ? w.controller().MinX : w.controller().MaxX) << is3d;
        }
    }
}

TEST(DragableCamera, ADragThatStartsOnAWindowDoesNotPanAndFreezesTheGlideThere) {
    CameraWorld w;
    w.SetX(9000);
    w.controller().speed = 20.0f;
    w.Window(0, 0, 640, 720);  // the left half of the screen
    w.in().TouchDown(0, {300, 360});
    w.Frame();
    w.in().TouchMove(0, {400, 360});
    w.Frames(3);
    EXPECT_EQ(w.controller().speed, 20.0f);
    EXPECT_EQ(w.X(), 9000.0f);
    // Off the window the glide resumes, but the finger that began there still does not pan.
    w.in().TouchMove(0, {900, 360});
    w.Frame();
    w.in().TouchMove(0, {1000, 360});
    w.Frame();
    EXPECT_NEAR(w.controller().speed, Glide(20.0f, kFrame, 3, 2), 1e-5f);
    // The same with the mouse.
    w.in().TouchUp(0, {1000, 360});
    w.Frames(2);
    w.controller().speed = 0.0f;
    w.in().SetMousePosition({300, 360});
    w.Frame();
    const float x = w.X();
    w.in().PressMouse(0);
    w.Frame();
    w.in().SetMousePosition({400, 360});
    w.Frame();
    w.in().SetMousePosition({900, 360});
    w.Frame();
    EXPECT_EQ(w.X(), x);
}

TEST(DragableCamera, AWorldColliderOnTheUiLayerBlocksPanningToo) {
    CameraWorld w;
    w.SetX(9000);
    w.Frame();
    // A world-space panel right in front of the camera, over the whole view.
    auto* panel = w.engine.scene().CreateGameObject("WorldPanel");
    panel->transform().localPosition = w.camera().transform().position() + Vec3(0, 0, 10);
    auto* area = panel->AddComponent<engine::Collider2D>();
    area->width = area->height = 5000;
    area->layer = "UI";
    w.in().TouchDown(0, {600, 360});
    w.Frame();
    w.in().TouchMove(0, {700, 360});
    w.Frame();
    EXPECT_EQ(w.X(), 9000.0f);
    EXPECT_EQ(w.controller().speed, 0.0f);
}

TEST(DragableCamera, StopEndsTheGlideAtOnce) {
    CameraWorld w;
    w.SetX(9000);
    w.controller().speed = 50.0f;
    w.Frame();
    ASSERT_LT(w.X(), 9000.0f);
    const float x = w.X();
    w.controller().Stop();
    w.Frames(5);
    EXPECT_EQ(w.X(), x);
    EXPECT_EQ(w.controller().speed, 0.0f);
}

// The arrows as the player sees them: tapped on the screen through the dispatcher.
struct Arrows {
    engine::Widget* left;
    engine::Widget* right;
};
Arrows FindArrows(CameraWorld& w) {
    auto widget = [&](const char* name) {
        return w.engine.scene().Find(name)->GetComponent<engine::SpriteWidget>();
    };
    return w.is3d ? Arrows{widget("ScrolL3d"), widget("ScrolR3d")}
                  : Arrows{widget("ScroolL"), widget("ScroolR")};
}

TEST(ScrollArrows, TheRightArrowNeedsThreeFloorsAndJumpsToTheNewest) {
    struct Case {
        bool is3d;
        int floors;
        bool shown;
        float target;  // < 0: MaxX
    };
    const Case cases[] = {
        {false, 1, false, 0},  {false, 2, false, 0},         {false, 3, true, 2400 + 500.0f},
        {false, 34, true, -1},  // 27200 + 500 lies past MaxX
        {true, 2, false, 0},   {true, 3, true, 120 - 26.0f},
    };
    for (const Case& c : cases) {
        CameraWorld w(c.is3d);
        while (static_cast<int>(w.city().Floors.size()) < c.floors) w.city().CreateFloor();
        w.Frame();
        const Arrows a = FindArrows(w);
        EXPECT_EQ(a.right->enabled(), c.shown) << c.is3d << " " << c.floors;
        w.controller().speed = 5.0f;
        w.Click(w.ScreenCentre(*a.right));
        w.Frame();  // the frame after the jump clamps it into the bounds
        if (!c.shown) {
            EXPECT_FLOAT_EQ(w.X(), w.controller().MinX) << "the hidden arrow lets the tap through";
            continue;
        }
        EXPECT_EQ(w.controller().speed, 0.0f);
        EXPECT_FLOAT_EQ(w.X(), c.target < 0 ? w.controller().MaxX : c.target)
            << c.is3d << " " << c.floors;
    }
}

TEST(ScrollArrows, TheLeftArrowShowsPastDeltaMinAndJumpsToTheStart) {
    for (bool is3d : {false, true}) {
        CameraWorld w(is3d);
        const Arrows a = FindArrows(w);
        const float deltaMin = is3d ? 54.0f : 1200.0f;
        struct Step {
            float x;
            bool shown;
        };
        for (Step s :
             {Step{deltaMin - 1, false}, Step{deltaMin, true}, Step{deltaMin + 300, true}}) {
            w.SetX(s.x);
            w.Frame();
            EXPECT_EQ(a.left->enabled(), s.shown) << is3d << " at " << s.x;
            EXPECT_EQ(w.controller().IsHideScrollL(), !s.shown);
        }
        w.controller().speed = -3.0f;
        w.Click(w.ScreenCentre(*a.left));
        EXPECT_FLOAT_EQ(w.X(), w.controller().MinX);
        EXPECT_EQ(w.controller().speed, 0.0f);
        w.Frame();
        EXPECT_FALSE(a.left->enabled());
    }
}

TEST(DragableCamera3d, ShowFloorAndShowDownGlideThereInOneSecond) {
    CameraWorld w(true);
    auto& cam = *game::DragableCamera3d::instance;
    w.city().CreateFloor();
    w.city().CreateFloor();
    const Vec3 start = w.camera().transform().position();
    cam.speed = 4.0f;
    cam.ShowFloor();
    EXPECT_EQ(cam.speed, 0.0f);
    w.Frames(15);
    const float half = w.X();
    EXPECT_GT(half, start.x);
    EXPECT_LT(half, 120 - 26.0f);
    w.Frames(16);
    EXPECT_FLOAT_EQ(w.X(), 120 - 26.0f);
    EXPECT_FLOAT_EQ(w.camera().transform().position().y, start.y);
    EXPECT_FLOAT_EQ(w.camera().transform().position().z, start.z);
    // From there the newest floor is in the middle of the view, and the city runs up the screen.
    const Vec3 floorView = w.camera().WorldToViewportPoint(w.floor(3).transform().position());
    EXPECT_NEAR(floorView.x, 0.5f, 0.05f);
    EXPECT_NEAR(floorView.y, 0.5f, 0.1f);
    const Vec3 beyond =
        w.camera().WorldToViewportPoint(w.floor(3).transform().position() + Vec3(10, 0, 0));
    EXPECT_GT(beyond.y, floorView.y);

    cam.ShowDown();
    w.Frames(31);
    EXPECT_FLOAT_EQ(w.X(), cam.MinX);
}

}  // namespace
