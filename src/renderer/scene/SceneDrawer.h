#pragma once
// Turns the scene into draw lists, with no GL of its own (so it runs and is measured without a
// GPU): the world as one camera sees it (WorldDrawer), and the screen-space widgets over
// everything (WidgetDrawer). Both share the laid-out texts and glyph pages (TextCache); labels
// that must stay inside a box are fitted by LabelFitter.
//
// Everything of the world shares one texture and one key, so the sprites of a whole city are
// one draw call and the labels one more (per glyph page).
#include <string>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/DrawList.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/ComponentKinds.h"
#include "renderer/scene/LabelFitter.h"
#include "renderer/scene/TextCache.h"
#include "renderer/scene/WidgetDrawer.h"
#include "renderer/scene/WorldDrawer.h"
#include "renderer/text/TextLayout.h"

namespace engine {
class Scene;
class LabelWidget;
}  // namespace engine

namespace renderer {

class SceneDrawer {
  public:
    // Line height of world labels: pixels of the 2D city, metres of the 3D one.
    static constexpr float kLabelSize2d = WorldDrawer::kLabelSize2d;
    static constexpr float kLabelSize3d = WorldDrawer::kLabelSize3d;

    SceneDrawer(const ArtAtlas& art, TextLayout& layout, GlyphAtlas& glyphs,
                GlyphTextures textures);

    void DrawCamera(const engine::Scene& scene, const engine::Camera& camera, DrawList& list);
    // The widgets, in canvas units; sets the matrix that maps them onto the screen.
    void DrawOverlay(const engine::Scene& scene, const engine::ScreenInfo& screen, DrawList& list,
                     engine::Mat4& viewProjection);

    // What the last DrawCamera and DrawOverlay drew.
    struct Counts {
        int sprites = 0;
        int labels = 0;
        int widgets = 0;
    };
    const Counts& counts() const { return counts_; }
    WorldDrawer& world() { return world_; }
    // The language tag used for shaping (language-specific glyph forms).
    void SetLanguageTag(std::string tag) { texts_.SetLanguageTag(std::move(tag)); }

    using LabelFit = WidgetDrawer::LabelFit;
    LabelFit FitOf(const engine::LabelWidget& label, const engine::ScreenInfo& screen) {
        return widgets_.FitOf(label, screen);
    }

  private:
    TextCache texts_;
    LabelFitter fitter_{texts_};
    ComponentKinds kinds_;
    WorldDrawer world_;
    WidgetDrawer widgets_;
    Counts counts_;
};

}  // namespace renderer
