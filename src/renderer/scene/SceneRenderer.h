#pragma once
// The scene's renderer: the GL device and the frame drawn on it with the scene drawer attached,
// the art baked into its atlas and the fonts loaded. Set it on the engine (SetRenderer); each
// frame draws every camera's view of the scene (a perspective camera's 3D models first, then
// its sprites and labels over them), then the widgets.
//
// Needs the window's GL context current for its whole life.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "renderer/FrameRenderer.h"
#include "renderer/GlDevice.h"
#include "renderer/art/Pen.h"
#include "renderer/scene/ArtAtlas.h"
#include "renderer/scene/GlMeshRenderer.h"
#include "renderer/scene/MeshDrawer.h"
#include "renderer/scene/ModelLibrary.h"
#include "renderer/scene/SceneDrawer.h"
#include "renderer/text/FontSet.h"
#include "renderer/text/GlyphAtlas.h"
#include "renderer/text/TextLayout.h"
#include "renderer/text/TextShaper.h"

namespace renderer {

// What a renderer shows that is not the engine's: the sprites' drawings and where the fonts
// come from, with the languages they must serve. Both must outlive the renderer.
struct SceneContent {
    const std::vector<art::Entry>* art = nullptr;
    FontFinder* fonts = nullptr;
    std::string fontFamily = "sans-serif";
    std::vector<std::string> languageTags;
};

class SceneRenderer final : public engine::Renderer {
  public:
    SceneRenderer();
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Shaders, fonts, the art atlas. False with the reason when any of them fails.
    bool Initialise(const SceneContent& content, std::string* error);
    // Loads the fonts again through the content's finder (which may name other files by now:
    // a browser's fonts that came later), and lays out and draws every text anew with them;
    // the shaping language is to be set again. On failure, with the reason, the fonts before
    // stay.
    bool ReloadFonts(std::string* error);

    void SetScreen(const engine::ScreenInfo& screen) { frame_.SetScreen(screen); }
    void Render(const engine::Scene& scene) override { frame_.Render(scene); }

    GlDevice& device() { return device_; }
    FrameRenderer& frame() { return frame_; }
    SceneDrawer& drawer() { return *drawer_; }
    const ArtAtlas& art() const { return art_; }
    int lastFrameDrawCalls() const { return frame_.lastFrameDrawCalls(); }
    // Whether a view through this camera samples the art through its mip levels.
    static bool NeedsMipmaps(const engine::Camera& camera, float atlasPixelsPerUnit);
    ModelLibrary& models() { return models_; }
    // What the last perspective camera's 3D pass drew.
    const MeshFrame& meshFrame() const { return meshFrame_; }
    int lastMeshDrawCalls() const { return meshCalls_; }
    GlMeshRenderer& meshRenderer() { return meshGl_; }

  private:
    GlDevice device_;
    FrameRenderer frame_{device_};
    // The text stack is made again when the fonts are (ReloadFonts), with its glyph pages.
    void MakeText(std::unique_ptr<FontSet> fonts);
    SceneContent content_;
    std::unique_ptr<FontSet> fonts_;
    std::vector<TextureId> glyphPages_;
    std::unique_ptr<TextShaper> shaper_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<TextLayout> layout_;
    ArtAtlas art_;
    std::unique_ptr<SceneDrawer> drawer_;
    ModelLibrary models_;
    MeshDrawer meshDrawer_{models_};
    GlMeshRenderer meshGl_;
    MeshFrame meshFrame_;
    int meshCalls_ = 0;
    bool meshReady_ = false, meshFailed_ = false;
};

}  // namespace renderer
