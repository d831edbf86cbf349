#include <gtest/gtest.h>

#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

using engine::BoxCollider;
using engine::Collider2D;
using engine::LayerMask;
using engine::Physics;
using engine::Ray;
using engine::Vec3;

class PhysicsTest : public ::testing::Test {
  protected:
    template <typename C>
    C* Add(const char* name, Vec3 pos, const char* layer) {
        auto* obj = scene.CreateGameObject(name);
        obj->transform().localPosition = pos;
        auto* c = obj->AddComponent<C>();
        c->layer = layer;
        return c;
    }
    engine::Scene scene;
};

TEST_F(PhysicsTest, RayCastPicksTheNearestColliderOnTheAskedLayers) {
    // A camera looking along +z at three stacked boxes and a window panel in front of them.
    auto* cam = scene.CreateGameObject("cam")->AddComponent<engine::Camera>();
    cam->transform().localPosition = {0, 0, -20};
    cam->SetScreen({800, 600, 1.0f});
    auto* farBox = Add<BoxCollider>("far", {0, 0, 5}, "Default");
    auto* nearBox = Add<BoxCollider>("near", {0, 0, 1}, "Default");
    auto* panel = Add<Collider2D>("panel", {0, 0, -5}, "UI");
    panel->width = 4;
    panel->height = 2;
    auto* asleep = Add<BoxCollider>("asleep", {0, 0, -1}, "Default");
    asleep->gameObject().SetActive(false);
    auto* off = Add<BoxCollider>("off", {0, 0, -2}, "Default");
    off->SetEnabled(false);

    Ray centre = cam->ScreenPointToRay({400, 300, 0});
    auto any = Physics::Raycast(scene, centre);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider, panel);
    EXPECT_NEAR(any->point.z, -5.0f, 1e-4f);
    EXPECT_NEAR(any->distance, 15.0f - cam->nearClipPlane, 1e-3f);

    auto world = Physics::Raycast(scene, centre, LayerMask::AllBut({"UI"}));
    ASSERT_TRUE(world);
    EXPECT_EQ(world->collider, nearBox);
    EXPECT_NEAR(world->point.z, 0.5f, 1e-4f);  // the front face

    auto all = Physics::RaycastAll(scene, centre, LayerMask::Everything());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, panel);
    EXPECT_EQ(all[1].collider, nearBox);
    EXPECT_EQ(all[2].collider, farBox);

    EXPECT_FALSE(Physics::Raycast(scene, centre, LayerMask::GetMask({"Water"})));
    // Within 10 units only the panel (at 14.7) is out of reach too.
    EXPECT_FALSE(Physics::Raycast(scene, centre, LayerMask::Everything(), 10.0f));
    // Beside the panel (its rectangle is 4 wide) and beside the unit boxes: nothing.
    EXPECT_FALSE(Physics::Raycast(scene, Ray({3, 0, -20}, {0, 0, 1})));
    // Waking the inactive box puts it first in line for the world layers.
    asleep->gameObject().SetActive(true);
    EXPECT_EQ(Physics::Raycast(scene, centre, LayerMask::GetMask({"Default"}))->collider, asleep);
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformAndParents) {
    auto* box = Add<BoxCollider>("turned", {10, 0, 0}, "Default");
    box->size = {1, 1, 1};
    box->transform().localRotation = engine::Quat::AngleAxis(45, {0, 0, 1});
    box->transform().localScale = {4, 1, 1};  // a long bar along its own x, turned 45 degrees
    // A ray along y through the bar's far end (x offset 1.2 along the diagonal) hits it...
    Vec3 alongBar = Vec3{1, 1, 0}.Normalized() * 1.2f;
    Ray down({10 + alongBar.x, 10, 0}, {0, -1, 0});
    auto hit = Physics::Raycast(scene, down);
    ASSERT_TRUE(hit);
    EXPECT_GT(hit->distance, 0.0f);
    EXPECT_TRUE(box->OverlapPoint(hit->point + Vec3{0, -0.01f, 0}));
    // ...and a ray starting inside the box hits at distance 0.
    auto inside = Physics::Raycast(scene, Ray({10, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0.0f);
    // The parent's switch governs the child collider too.
    auto* parent = scene.CreateGameObject("parent");
    box->gameObject().SetParent(parent);
    parent->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(scene, down));
}

TEST_F(PhysicsTest, PointTestReturnsTheTopmostRectangleOnTheAskedLayers) {
    auto* back = Add<Collider2D>("back", {0, 0, 2}, "Default");
    back->width = 10;
    back->height = 10;
    auto* button = Add<Collider2D>("button", {2, 2, -1}, "UI");
    button->offsetX = 0.5f;  // covers x 2..3 in world units
    auto* front = Add<BoxCollider>("front", {0, 0, -3}, "Default");
    front->size = {1, 1, 100};

    EXPECT_EQ(Physics::OverlapPoint(scene, {2.9f, 2.0f, 50}), button);
    EXPECT_EQ(Physics::OverlapPoint(scene, {1.9f, 2.0f, 50}), back);
    EXPECT_EQ(Physics::OverlapPoint(scene, {2.9f, 2.0f, 0}, LayerMask::GetMask({"Default"})), back);
    EXPECT_EQ(Physics::OverlapPoint(scene, {0.2f, 0.2f, 0}), front);
    EXPECT_EQ(Physics::OverlapPoint(scene, {20, 0, 0}), nullptr);
}

}  // namespace
