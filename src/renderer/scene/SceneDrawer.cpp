/*
 * Hands each camera's view to the world drawer and the overlay to the widget drawer, gathering
 * their tallies in one set of counts.
 */
#include "renderer/scene/SceneDrawer.h"

namespace renderer {

// Members are built in declaration order, so texts_, fitter_ and kinds_ must stay declared before
// the drawers that take them.
SceneDrawer::SceneDrawer(const ArtAtlas& art, TextLayout& layout, GlyphAtlas& glyphs,
                         GlyphTextures textures)
    : texts_(layout, glyphs, std::move(textures)),
      world_(art, texts_, fitter_, kinds_),
      widgets_(art, texts_, fitter_, kinds_) {}

void SceneDrawer::DrawCamera(const engine::Scene& scene, const engine::Camera& camera,
                             DrawList& list) {
    world_.Draw(scene, camera, list);
    counts_.sprites = world_.sprites();
    counts_.labels = world_.labels();
}

void SceneDrawer::DrawOverlay(const engine::Scene& scene, const engine::ScreenInfo& screen,
                              DrawList& list, engine::Mat4& viewProjection) {
    // The world drawer supplies the canvases; sprite and label counts stay as DrawCamera left
    // them.
    widgets_.Draw(scene, screen, list, viewProjection, world_.TakeCanvases(scene));
    counts_.widgets = widgets_.widgets();
}

}  // namespace renderer
