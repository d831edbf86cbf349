// The 3D scene walk without a GPU: what is culled, how copies group into draw calls, the
// order of see-through models and the shadow map's fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/math/Quat.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "renderer/scene/MeshDrawer.h"

namespace renderer {
namespace {

using engine::Vec3;

class MeshDrawerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(ModelLibrary::DefaultRoot() + "/models.stamp"))
            GTEST_SKIP() << "no generated models in " << ModelLibrary::DefaultRoot();
    }
    MeshDrawerTest() {
        // The game's 3D camera: 22 m up, looking 40 degrees down along +x.
        auto* obj = engine.scene().CreateGameObject("Camera");
        obj->transform().localPosition = {0, 22, 0};
        obj->transform().localRotation = engine::Quat::Euler(40, 90, 0);
        camera = obj->AddComponent<engine::Camera>();
        camera->orthographic = false;
        camera->fieldOfView = 60;
        camera->SetScreen({1280, 720, 1});
    }
    engine::MeshRenderer* Add(const std::string& model, Vec3 at,
                              engine::GameObject* parent = nullptr) {
        auto* o = engine.scene().CreateGameObject(model, parent);
        o->transform().localPosition = at;
        auto* m = o->AddComponent<engine::MeshRenderer>();
        m->model = model;
        return m;
    }
    MeshFrame Build() {
        MeshFrame f;
        drawer.Build(engine.scene(), *camera, f);
        return f;
    }
    static float X(const MeshInstance& i) { return i.world[12]; }

    engine::VirtualClock clock;
    engine::Engine engine{clock};
    engine::Camera* camera = nullptr;
    ModelLibrary models;
    MeshDrawer drawer{models};
};

TEST_F(MeshDrawerTest, CopiesOfAModelAreOneGroupAndWhatIsOutOfViewIsCulled) {
    for (int i = 0; i < 30; ++i) Add("city/house1", {20.0f + 6.0f * static_cast<float>(i), 0, 0});
    for (int i = 0; i < 12; ++i) Add("props/coin", {30.0f, 0, static_cast<float>(i)});
    auto* ground = Add("city/ground", {40, 0, 0});
    ground->castShadows = false;
    // Behind the camera, far beside the view and far beyond it.
    for (Vec3 away : {Vec3{-120, 0, 0}, Vec3{60, 0, 400}, Vec3{3000, 0, 0}})
        Add("city/house1", away);

    const MeshFrame f = Build();
    EXPECT_EQ(f.counts.renderers, 30 + 12 + 1 + 3);
    EXPECT_EQ(f.counts.culled, 3);
    ASSERT_EQ(f.opaque.size(), 3u);  // houses, coins, ground: three draw calls for 43 copies
    int houses = 0;
    for (const MeshGroup& g : f.opaque) {
        EXPECT_EQ(g.castShadows, g.model != &models.Get("city/ground"));
        for (std::uint32_t i = g.firstInstance; i < g.firstInstance + g.instanceCount; ++i) {
            EXPECT_LT(std::abs(f.instances[i].world[14]), 100.0f);
            EXPECT_GT(X(f.instances[i]), -100.0f);
            EXPECT_LT(X(f.instances[i]), 2000.0f);
        }
        if (g.model == &models.Get("city/house1")) {
            houses = static_cast<int>(g.instanceCount);
        } else if (g.model == &models.Get("props/coin")) {
            EXPECT_EQ(g.instanceCount, 12u);
        }
    }
    EXPECT_EQ(houses, 30);
    EXPECT_TRUE(f.transparent.empty());
}

TEST_F(MeshDrawerTest, SeeThroughModelsComeFarthestFirstInRunsOfOneModel) {
    const float xs[] = {40, 90, 60, 70};
    const char* kinds[] = {"city/trees1", "city/trees1", "city/trees2", "city/trees2"};
    for (int i = 0; i < 4; ++i) Add(kinds[i], {xs[i], 0, 0})->baseColor.a = 0.5f;
    Add("city/trees1", {50, 0, 0});  // opaque: not among them
    const MeshFrame f = Build();
    ASSERT_EQ(f.transparent.size(), 3u);  // 90 (trees1), then 70 and 60 (trees2 together), then 40
    EXPECT_EQ(f.transparent[0].model, &models.Get("city/trees1"));
    EXPECT_EQ(f.transparent[1].model, &models.Get("city/trees2"));
    EXPECT_EQ(f.transparent[1].instanceCount, 2u);
    EXPECT_EQ(f.transparent[2].model, &models.Get("city/trees1"));
    std::vector<float> drawnX;
    for (const MeshGroup& g : f.transparent) {
        for (std::uint32_t i = g.firstInstance; i < g.firstInstance + g.instanceCount; ++i)
            drawnX.push_back(X(f.instances[i]));
        EXPECT_LT(f.instances[g.firstInstance].tint.a, 255);
    }
    EXPECT_EQ(drawnX, (std::vector<float>{90, 70, 60, 40}));
    ASSERT_EQ(f.opaque.size(), 1u);
    EXPECT_EQ(f.opaque[0].instanceCount, 1u);
}

TEST_F(MeshDrawerTest, AnimatedFiguresAndTinyPartsGoIntoOneBatchFollowingTheirSprites) {
    auto* figure = Add("characters/unit", {40, 0, 0});
    auto* anim = figure->gameObject().AddComponent<engine::Animation>();
    anim->Play("walk");
    auto* hair = Add("characters/hair", {0, 1.6f, 0}, &figure->gameObject());
    auto* sprite = hair->gameObject().AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "hair1";
    sprite->color = {1, 0, 0, 1};

    MeshFrame f = Build();
    EXPECT_TRUE(f.opaque.empty());
    EXPECT_EQ(f.counts.batched, 2);
    // The drawer tells the clip player the file's clip lengths.
    EXPECT_FLOAT_EQ(anim->ClipLength("walk"), models.Get("characters/unit").Clip("walk")->length);
    const std::size_t figureAndHair = f.batchVertices.size();
    // The hair takes its sprite's tint: some vertices are red only.
    EXPECT_TRUE(
        std::any_of(f.batchVertices.begin(), f.batchVertices.end(), [](const MeshVertex& v) {
            return v.colour.r > 150 && v.colour.g == 0 && v.colour.b == 0;
        }));
    // The walk moves the figure's limbs: another clip time, other vertices.
    const std::vector<MeshVertex> first = f.batchVertices;
    anim->Advance(0.15f);
    f = Build();
    ASSERT_EQ(f.batchVertices.size(), first.size());
    bool moved = false;
    for (std::size_t i = 0; i < first.size(); ++i)
        moved |= std::abs(first[i].pz - f.batchVertices[i].pz) > 0.05f;
    EXPECT_TRUE(moved);
    // The sprite's switch hides the model that stands for it.
    sprite->SetEnabled(false);
    f = Build();
    EXPECT_EQ(f.counts.batched, 1);
    EXPECT_LT(f.batchVertices.size(), figureAndHair);
}

TEST_F(MeshDrawerTest, TheShadowMapHoldsTheViewUpToTheShadowDistanceAndLittleMore) {
    auto* sun = engine.scene().CreateGameObject("Sun");
    sun->transform().localRotation = engine::Quat::Euler(52, 60, 0);
    auto* light = sun->AddComponent<engine::Light>();
    light->shadowDistance = 100;
    Add("city/house1", {40, 0, 0});
    const MeshFrame f = Build();
    ASSERT_TRUE(f.lit && f.shadows);
    EXPECT_LT(f.lightDirection.y, -0.5f);  // the sun shines down
    auto inMap = [&](Vec3 p) {
        const auto c = f.lightViewProjection.Apply(p);
        return std::abs(c[0]) <= 1.001f && std::abs(c[1]) <= 1.001f && std::abs(c[2]) <= 1.001f;
    };
    // The view's corners from the near plane to the shadow distance, and the ground it sees.
    for (float z : {camera->nearClipPlane, 50.0f, 100.0f})
        for (float vx : {0.0f, 0.5f, 1.0f})
            for (float vy : {0.0f, 0.5f, 1.0f})
                EXPECT_TRUE(inMap(camera->ViewportToWorldPoint({vx, vy, z})))
                    << vx << " " << vy << " " << z;
    // A tall caster between the sun and the view still falls into the map.
    EXPECT_TRUE(
        inMap(camera->ViewportToWorldPoint({0.5f, 0.5f, 40.0f}) - f.lightDirection * 40.0f));
    // What lies far beyond the shadow distance does not: the map is spent on the view.
    EXPECT_FALSE(inMap(camera->ViewportToWorldPoint({0.5f, 0.5f, 400.0f})));
    EXPECT_FALSE(inMap(camera->transform().position() + Vec3{0, 0, 300}));

    // Panning moves the map by whole texels: a point of the ground keeps its place in a texel.
    const Vec3 ground{45, 0, 3};
    auto texel = [&](const engine::Mat4& m) {
        const auto c = m.Apply(ground);
        return std::array<float, 2>{(c[0] * 0.5f + 0.5f) * MeshDrawer::kShadowMapSize,
                                    (c[1] * 0.5f + 0.5f) * MeshDrawer::kShadowMapSize};
    };
    const auto before = texel(f.lightViewProjection);
    for (float pan : {0.37f, 1.9f, 7.25f}) {
        camera->transform().localPosition.SetX(camera->transform().localPosition.value().x + pan);
        const auto after =
            texel(MeshDrawer::FitShadow(*camera, f.lightDirection, light->shadowDistance));
        for (int i = 0; i < 2; ++i) {
            const float moved =
                after[static_cast<std::size_t>(i)] - before[static_cast<std::size_t>(i)];
            EXPECT_NEAR(moved, std::round(moved), 0.02f) << pan;
        }
        camera->transform().localPosition.SetX(camera->transform().localPosition.value().x - pan);
    }
}

}  // namespace
}  // namespace renderer
