// The still layer of a 3D view without a GPU: which groups go into it and when, where the
// movers' shadows make it dirty, and where a box's shadow falls on the screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "renderer/scene/MeshDrawer.h"
#include "renderer/scene/MeshLayer.h"

namespace renderer {
namespace {

using engine::Vec3;
using Mode = MeshLayerPlan::Mode;

class MeshLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(ModelLibrary::DefaultRoot() + "/models.stamp"))
            GTEST_SKIP() << "no generated models in " << ModelLibrary::DefaultRoot();
    }
    MeshLayerTest() {
        auto* obj = engine.scene().CreateGameObject("Camera");
        obj->transform().localPosition = {0, 22, 0};
        obj->transform().localRotation = engine::Quat::Euler(40, 90, 0);
        camera = obj->AddComponent<engine::Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60;
        camera->SetScreen({1280, 720, 1});
        auto* sun = engine.scene().CreateGameObject("Sun");
        sun->transform().localRotation = engine::Quat::Euler(52, 60, 0);
        sun->AddComponent<engine::Light>()->shadowDistance = 100;
    }
    engine::GameObject* Add(const std::string& model, Vec3 at) {
        auto* o = engine.scene().CreateGameObject(model);
        o->transform().localPosition = at;
        o->AddComponent<engine::MeshRenderer>()->model = model;
        return o;
    }
    const MeshLayerPlan& Plan(bool on = true) {
        drawer.Build(engine.scene(), *camera, frame);
        return layer.Plan(frame, kViewport, on);
    }
    std::size_t GroupOf(const std::string& model) {
        for (std::size_t g = 0; g < frame.opaque.size(); ++g)
            if (frame.opaque[g].model == &models.Get(model)) return g;
        ADD_FAILURE() << model << " is not drawn";
        return 0;
    }

    static constexpr engine::Rect kViewport{0, 0, 1280, 720};
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Camera* camera = nullptr;
    ModelLibrary models;
    MeshDrawer drawer{models};
    MeshFrame frame;
    MeshLayer layer;
};

TEST_F(MeshLayerTest, WhatStaysStillIsLayeredAndAMoverLeavesItWithItsShadowDirty) {
    for (int i = 0; i < 6; ++i) Add("city/house1", {30.0f + 8.0f * static_cast<float>(i), 0, 6});
    engine::GameObject* coin = Add("props/coin", {40, 0, -2});

    EXPECT_EQ(Plan().mode, Mode::Direct);  // nothing to compare with yet
    const MeshLayerPlan& bake = Plan();
    EXPECT_EQ(bake.mode, Mode::Bake);
    EXPECT_EQ(bake.inLayer, std::vector<bool>(frame.opaque.size(), true));
    const MeshLayerPlan& still = Plan();
    EXPECT_EQ(still.mode, Mode::Layer);
    EXPECT_TRUE(still.dirty.empty());
    EXPECT_TRUE(still.redraw.empty());

    // The coin moves: the layer is made again without it, and from then on its shadow's
    // reach is drawn again, the rest of the map and the view kept.
    auto step = [&] {
        coin->transform().localPosition.SetX(coin->transform().localPosition.value().x + 0.5f);
    };
    step();
    EXPECT_EQ(Plan().mode, Mode::Bake);
    EXPECT_FALSE(layer.plan().inLayer[GroupOf("props/coin")]);
    EXPECT_TRUE(layer.plan().inLayer[GroupOf("city/house1")]);
    step();
    const MeshLayerPlan& moving = Plan();
    ASSERT_EQ(moving.mode, Mode::Layer);
    EXPECT_FALSE(moving.inLayer[GroupOf("props/coin")]);
    ASSERT_FALSE(moving.dirty.empty());
    ASSERT_FALSE(moving.depth.empty());
    float dirtyArea = 0;
    for (const engine::Rect& r : moving.dirty) dirtyArea += r.width * r.height;
    EXPECT_LT(dirtyArea, 0.25f * kViewport.width * kViewport.height);
    // The coin's place on the screen is among the rectangles the movers are drawn over.
    const auto c = frame.viewProjection.Apply(coin->transform().position());
    const float sx = (c[0] / c[3] * 0.5f + 0.5f) * kViewport.width;
    const float sy = (c[1] / c[3] * 0.5f + 0.5f) * kViewport.height;
    bool covered = false;
    for (const engine::Rect& r : moving.depth)
        covered |= sx >= r.x && sx < r.x + r.width && sy >= r.y && sy < r.y + r.height;
    EXPECT_TRUE(covered);
    ASSERT_EQ(moving.redraw.size(), moving.redrawRect.size());
    for (std::size_t k = 0; k < moving.redraw.size(); ++k) {
        EXPECT_LT(moving.redrawRect[k], moving.dirty.size());
        EXPECT_LE(moving.redraw[k].firstInstance + moving.redraw[k].instanceCount,
                  moving.redrawInstances.size());
    }
    EXPECT_FALSE(moving.wholeShadowMap);
    EXPECT_FALSE(moving.shadowDirty.empty());

    // A camera that moves, a tint or a layer switched off: no layer.
    camera->transform().localPosition.SetX(1.0f);
    EXPECT_EQ(Plan().mode, Mode::Direct);
    EXPECT_EQ(Plan().mode, Mode::Bake);
    camera->tint = {0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(Plan().mode, Mode::Direct);
    EXPECT_EQ(Plan().mode, Mode::Bake);
    EXPECT_EQ(Plan(false).mode, Mode::Direct);
    camera->clearFlags = engine::Camera::ClearFlags::DepthOnly;  // would keep what lies under
    Plan();
    EXPECT_EQ(Plan().mode, Mode::Direct);
}

TEST(MeshLayer, AShadowRectHoldsTheBoxAndWhereItsShadowFalls) {
    // Looking straight down: a unit of x is 64 pixels, one of z 36.
    engine::Mat4 vp;
    vp.m = {0.1f, 0, 0, 0, 0, 0, -0.1f, 0, 0, -0.1f, 0, 0, 0, 0, 0, 0};
    vp.m[15] = 1.0f;  // orthographic enough: w stays 1
    const float w = 1280, h = 720;
    engine::Rect r;
    const MeshBounds box{{-1, 0, -1}, {1, 2, 1}};
    // The light straight down: the box's own square, a pixel wider each side.
    ASSERT_TRUE(MeshLayer::ShadowRect(box, {0, -1, 0}, 0.0f, 0.0f, vp, w, h, r));
    EXPECT_NEAR(r.width, 2 * 64 + 2, 1.0f);
    EXPECT_NEAR(r.height, 2 * 36 + 2, 1.0f);
    // Slanted along +x: the shadow reaches 2 units (the box's height) further that way.
    const Vec3 slant = engine::Vec3{1, -1, 0} * 0.70710678f;
    ASSERT_TRUE(MeshLayer::ShadowRect(box, slant, 0.0f, 0.0f, vp, w, h, r));
    EXPECT_NEAR(r.width, 4 * 64 + 2, 1.0f);
    EXPECT_NEAR(r.height, 2 * 36 + 2, 1.0f);
    // A light along the ground cannot be bounded; a box behind the camera shows nowhere.
    EXPECT_FALSE(MeshLayer::ShadowRect(box, {1, 0, 0}, 0.0f, 0.0f, vp, w, h, r));
    engine::Mat4 behind = vp;
    behind.m[15] = -1.0f;
    ASSERT_TRUE(MeshLayer::ShadowRect(box, {0, -1, 0}, 0.0f, 0.0f, behind, w, h, r));
    EXPECT_EQ(r.width * r.height, 0.0f);
}

}  // namespace
}  // namespace renderer
