#include "renderer/scene/SceneRenderer.h"

#include "engine/log/Log.h"

namespace renderer {

// Mip levels help only where the art is shrunk past two atlas pixels to a screen pixel (there
// bilinear sampling starts skipping pixels and shimmers); nearer, they only blur and cost
// memory (22 MB in Mesa's llvmpipe for the atlas) and trilinear sampling. The game's 2D camera
// shows about 1.5; a perspective view shrinks what is far away, so it always has them.
bool SceneRenderer::NeedsMipmaps(const engine::Camera& camera, float atlasPixelsPerUnit) {
    if (!camera.orthographic) return true;
    const float screenRows = camera.pixelRect().height;
    if (screenRows <= 0.0f) return false;
    return atlasPixelsPerUnit * 2.0f * camera.OrthographicHalfHeight() / screenRows > 2.0f;
}

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Initialise(const SceneContent& content, std::string* error) {
    if (drawer_) return true;
    if (!content.art || !content.fonts) {
        if (error) *error = "the renderer was given no art or no fonts";
        return false;
    }
    if (!device_.Initialise(error)) return false;
    content_ = content;
    std::string why;
    auto fonts = std::make_unique<FontSet>();
    if (!fonts->Load(*content.fonts, content.fontFamily, content.languageTags, why)) {
        if (error) *error = "no font for the labels: " + why;
        return false;
    }
    if (!art_.Plan(*content.art)) {
        if (error) *error = "the art does not fit one texture";
        return false;
    }
    if (!art_.Bake(device_, error)) return false;
    MakeText(std::move(fonts));
    frame_.SetSceneDrawer(
        [this](const engine::Scene& scene, const engine::Camera& camera, DrawList& list) {
            const bool mipmaps = NeedsMipmaps(camera, art_.scale());
            if (mipmaps && device_.MakeRoomForMips(art_.texture())) art_.Draw(device_);
            device_.SetMipmapped(art_.texture(), mipmaps);
            drawer_->DrawCamera(scene, camera, list);
        });
    frame_.SetMeshPass([this](const engine::Scene& scene, const engine::Camera& camera) {
        // The 2D city is flat sprites only; the mesh renderer (its shaders and shadow map) is
        // made when a 3D view first needs it, so the 2D game does not pay for it.
        if (camera.orthographic || meshFailed_) return 0;
        if (!meshReady_) {
            std::string why;
            meshReady_ = meshGl_.Initialise(&why, &device_.programs());
            if (!meshReady_) {
                meshFailed_ = true;
                engine::Log::Error("The 3D renderer cannot start (" + why +
                                   "): models are not drawn");
                return 0;
            }
        }
        meshDrawer_.Build(scene, camera, meshFrame_);
        meshCalls_ = meshGl_.Draw(meshFrame_, models_, camera.pixelRect());
        return meshCalls_;
    });
    frame_.SetOverlayDrawer(
        [this](const engine::Scene& scene, const engine::ScreenInfo& screen, DrawList& list,
               engine::Mat4& vp) { drawer_->DrawOverlay(scene, screen, list, vp); });
    return true;
}

void SceneRenderer::MakeText(std::unique_ptr<FontSet> fonts) {
    // What the old fonts laid out and drew goes first, then the fonts themselves.
    drawer_.reset();
    layout_.reset();
    glyphs_.reset();
    shaper_.reset();
    for (TextureId page : glyphPages_) device_.DestroyTexture(page);
    glyphPages_.clear();
    fonts_ = std::move(fonts);
    shaper_ = std::make_unique<TextShaper>(*fonts_);
    glyphs_ = std::make_unique<GlyphAtlas>(*fonts_);
    layout_ = std::make_unique<TextLayout>(*shaper_, *glyphs_);
    GlyphTextures pages;
    pages.create = [this](int size, const std::uint8_t* pixels) {
        const TextureId page = device_.CreateTexture(size, size, TextureFormat::Alpha8, pixels);
        glyphPages_.push_back(page);
        return page;
    };
    pages.update = [this](TextureId page, int x, int y, int width, int height,
                          const std::uint8_t* pixels) {
        device_.UpdateTexture(page, x, y, width, height, pixels);
    };
    drawer_ = std::make_unique<SceneDrawer>(art_, *layout_, *glyphs_, std::move(pages));
}

bool SceneRenderer::ReloadFonts(std::string* error) {
    if (!drawer_) {
        if (error) *error = "the renderer is not initialised";
        return false;
    }
    std::string why;
    auto fonts = std::make_unique<FontSet>();
    if (!fonts->Load(*content_.fonts, content_.fontFamily, content_.languageTags, why)) {
        if (error) *error = "no font for the labels: " + why;
        return false;
    }
    MakeText(std::move(fonts));
    return true;
}

}  // namespace renderer
