// The sprite pass of a 3D view: an object's model stands for its sprites there, while the 2D
// view still draws them.
#include <gtest/gtest.h>

#include "../text/TextFixture.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/art/Art.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace renderer {
namespace {

TEST(SceneDrawer3dTest, APerspectiveViewLeavesOutTheSpritesOfModelledObjects) {
    TextShaper shaper(testing::GameFonts());
    GlyphAtlas glyphs(testing::GameFonts());
    TextLayout layout(shaper, glyphs);
    ArtAtlas art;
    ASSERT_TRUE(art.Plan(game::art::Entries()));
    art.SetTexture(1);
    SceneDrawer drawer(art, layout, glyphs, {});
    engine::Scene scene;
    auto* camObj = scene.CreateGameObject("Camera");
    camObj->transform().localPosition = {0, 0, -10};
    auto* camera = camObj->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->SetScreen({1280, 720, 1});
    for (int modelled = 0; modelled < 2; ++modelled) {
        auto* o = scene.CreateGameObject("part");
        o->transform().localPosition = {modelled ? 1.0f : -1.0f, 0, 0};
        o->AddComponent<engine::SpriteRenderer>()->sprite = "Coin";
        // A disabled model still stands for the sprite: the part is a model in 3D.
        if (modelled) o->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
    }
    for (bool perspective : {false, true}) {
        camera->orthographic = !perspective;
        DrawList list;
        drawer.DrawCamera(scene, *camera, list);
        EXPECT_EQ(drawer.counts().sprites, perspective ? 1 : 2) << (perspective ? "3D" : "2D");
    }
}

}  // namespace
}  // namespace renderer
