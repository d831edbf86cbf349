#pragma once
// The desktop renderer on OpenGL 3.3 core. It draws DrawLists: the list's vertices go up in one
// buffer, then one draw call per batch. Two shaders: colour (texture RGBA times vertex colour;
// untextured shapes sample a white texel) and alpha mask (text from a single-channel atlas).
//
// As the engine's Renderer it draws every active camera in increasing depth: viewport, clear,
// then the scene drawer (set by the app) fills a DrawList for that camera and it is drawn with
// the camera's view-projection matrix. Then the overlay drawer (screen-space widgets) fills one
// more list over the whole screen with a matrix of its choosing.
//
// The static layer: a 2D camera (orthographic, clearing to a colour, no depth-tested items)
// whose leading items come out the same frame after frame (the ground, the roads, the
// buildings) gets them drawn once into a texture of its viewport's size; later frames copy
// that texture without blending and draw only the items after it. The copy holds exactly the
// pixels drawing them would give, and it is redrawn as soon as any of those items, the
// camera's view, its viewport, its background or a texture changes. See docs/ARCHITECTURE.md.
//
// Needs a current GL 3.3 context (DesktopWindow makes one) for its whole life.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/DrawList.h"
#include "renderer/GlShader.h"
#include "renderer/Image.h"
#include "renderer/RenderTargets.h"

namespace renderer {

enum class TextureFormat { Alpha8, Rgba8 };
enum class TextureFilter { Linear, Nearest };

class GlRenderer final : public engine::Renderer, public RenderTargets {
  public:
    using SceneDrawer = std::function<void(const engine::Scene&, const engine::Camera&, DrawList&)>;
    using OverlayDrawer = std::function<void(const engine::Scene&, const engine::ScreenInfo&,
                                             DrawList&, engine::Mat4& viewProjection)>;
    // Draws a camera's 3D models after its clear and before its sprites; returns its draw calls.
    using MeshPass = std::function<int(const engine::Scene&, const engine::Camera&)>;
    static constexpr int kRenderTargetMipLevels = 2;

    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Compiles the shaders and makes the buffers; false with a message when the context
    // cannot (no GL 3.3, a shader that does not compile).
    bool Initialise(std::string* error);
    bool initialised() const;
    // Where the linked programs are kept between runs: give it a directory before Initialise.
    ProgramCache& programs();

    // Pixels row by row from the bottom; Alpha8 has one byte a texel, Rgba8 four. Returns 0
    // (logged) for a bad size.
    TextureId CreateTexture(int width, int height, TextureFormat format, const std::uint8_t* pixels,
                            TextureFilter filter = TextureFilter::Linear);
    // Replaces a rectangle of an existing texture (a glyph atlas growing as text appears).
    void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       const std::uint8_t* pixels);
    void DestroyTexture(TextureId texture) override;

    // An RGBA texture that can be drawn into, cleared to transparent (0 with a log line when
    // the context cannot). It is sampled like any texture afterwards.
    TextureId CreateRenderTarget(int width, int height) override;
    // Draws a built list into the target (its pixels as the viewport), then returns to the
    // window's framebuffer; with mipmaps, a few mip levels are made for smaller display.
    // Returns the draw calls it made (they count in this frame's figure).
    int DrawToTarget(TextureId target, const DrawList& list, const engine::Mat4& viewProjection,
                     bool mipmaps) override;
    // Whether a render target is sampled through its mip levels (made the first time they are
    // asked for, from what was drawn into it) or from its full-size pixels only.
    void SetMipmapped(TextureId target, bool mipmapped);
    // A texture's pixels, top row first (Alpha8 reads as white with that alpha). For tests.
    Image ReadTexture(TextureId texture) const;

    // Starts a frame on a framebuffer of this size; the draw-call count starts from 0.
    void BeginFrame(const engine::ScreenInfo& screen);
    void SetViewport(const engine::Rect& pixels);
    void Clear(const std::array<float, 4>& colour, bool colourToo = true);
    // Builds must have been done (list.Build()). Returns the draw calls it made.
    int Draw(const DrawList& list, const engine::Mat4& viewProjection);
    // Only the indices from firstIndex to the end.
    int DrawFrom(const DrawList& list, const engine::Mat4& viewProjection, std::uint32_t firstIndex,
                 std::uint32_t endIndex);
    int drawCallsThisFrame() const;

    // engine::Renderer: BeginFrame on the current screen, then each camera (see above).
    void SetSceneDrawer(SceneDrawer drawer);
    void SetOverlayDrawer(OverlayDrawer drawer);
    void SetMeshPass(MeshPass pass);
    void SetScreen(const engine::ScreenInfo& screen);
    void Render(const engine::Scene& scene) override;
    // Draw calls of the last Render.
    int lastFrameDrawCalls() const;

    // The static layer (on by default).
    void SetStaticLayer(bool on);
    // Items the last Render took from static layers (0 when it drew everything).
    std::size_t lastFrameLayeredItems() const;
    // Counts the fragments each Render shades (a GL query; it waits for the frame to finish,
    // so for measurements only). In screens: fragments over the screen's pixels.
    void SetCountShadedPixels(bool on);
    double lastFrameShadedScreens() const;

  private:
    struct Impl;
    struct Layer;
    // Clears the camera's own rectangle as its clear flags say (the colour only if asked).
    void ClearCamera(const engine::Camera& camera, bool colourToo);
    // Draws a camera's built list, through its static layer when it has one.
    void DrawCameraList(const engine::Camera& camera, const DrawList& list);
    // Draws the indices from firstIndex to endIndex; `upload` sends the list's buffers first.
    int Submit(const DrawList& list, const engine::Mat4& viewProjection, std::uint32_t firstIndex,
               std::uint32_t endIndex, bool upload);
    bool BakeLayer(Layer& layer, const engine::Camera& camera, const DrawList& list,
                   std::size_t items);
    std::unique_ptr<Impl> impl_;
};

}  // namespace renderer
