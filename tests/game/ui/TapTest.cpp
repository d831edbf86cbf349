/*
 * Checks that taps on buildings arrive and that drags and covering windows keep them away. Each
 * test aims at a building's body through the main camera, sends touches or clicks there and reads
 * IsManagerPresence to see whether the building was worked.
 */
#include <gtest/gtest.h>

#include "CameraWorld.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Storage.h"

namespace {

using camtest::CameraWorld;
using engine::Vec3;

// The screen point of a building's body, seen through the main camera.
Vec3 OnScreen(CameraWorld& w, const engine::GameObject& building) {
    // Aims above the building's origin, by 5 units in 3D and 140 in 2D, as the two scenes use
    // different scales.
    const Vec3 body = w.is3d ? Vec3(0, 5, 0) : Vec3(0, 140, 0);
    return w.camera().WorldToScreenPoint(building.transform().position() + body);
}

TEST(Taps, ATapOnABuildingWorksItByHand) {
    for (bool is3d : {false, true}) {
        CameraWorld w(is3d);
        game::IBuilding* buildings[] = {&w.floor(1), w.city().Storage, w.city().Bank};
        for (game::IBuilding* b : buildings) {
            auto& obj = dynamic_cast<engine::Component*>(b)->gameObject();
            // Without this, a building already at work would pass the check after the click.
            ASSERT_FALSE(b->IsManagerPresence());
            w.Click(OnScreen(w, obj));
            EXPECT_TRUE(b->IsManagerPresence()) << is3d << " " << obj.name;
        }
    }
}

TEST(Taps, ADragOverTheFloorPansAndDoesNotTap) {
    CameraWorld w;
    w.SetX(1000);  // left of DeltaMin: the left arrow is hidden and the floor in view
    w.Frame();
    const Vec3 p = OnScreen(w, w.floor(1).gameObject());
    w.in().TouchDown(0, p);
    w.Frame();
    // Moving 40 pixels right while held pans the camera left, so X must fall.
    w.in().TouchMove(0, p + Vec3(40, 0, 0));
    w.Frame();
    w.in().TouchUp(0, p + Vec3(40, 0, 0));
    w.Frame();
    EXPECT_LT(w.X(), 1000.0f);
    EXPECT_FALSE(w.floor(1).IsManagerPresence());
}

TEST(Taps, AWindowOverTheFloorTakesTheTap) {
    CameraWorld w;
    const Vec3 p = OnScreen(w, w.floor(1).gameObject());
    auto* window = w.Window(p.x - 50, p.y - 50, 100, 100);
    w.Click(p);
    EXPECT_FALSE(w.floor(1).IsManagerPresence());
    // The same point is clicked again, so the window alone explains the first miss.
    window->gameObject().SetActive(false);
    w.Click(p);
    EXPECT_TRUE(w.floor(1).IsManagerPresence());
}

}  // namespace
