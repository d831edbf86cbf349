#pragma once
// The GPU device on OpenGL: desktop OpenGL 3.3 core, or OpenGL ES 3.0 as WebGL 2 offers it
// when built with BC_GLES (GlApi.h declares the calls; the shaders take their version line
// from GlShader.h). It holds the GPU's resources (textures, render targets, the programs, the
// vertex buffers) and draws built DrawLists with premultiplied alpha, one draw call per run of
// equal texture and shader. Two shaders: colour (texture RGBA times vertex colour; untextured
// shapes sample a white texel) and alpha mask (text from a single-channel atlas).
//
// What a frame draws in which order is FrameRenderer's; this only carries it out.
//
// Needs a current GL context (DesktopWindow makes one) for its whole life.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/DrawList.h"
#include "renderer/GlShader.h"
#include "renderer/RenderDevice.h"

namespace renderer {

class GlDevice final : public RenderDevice {
  public:
    static constexpr int kRenderTargetMipLevels = 2;

    GlDevice();
    ~GlDevice() override;
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Compiles the shaders and makes the buffers; false with a message when the context
    // cannot (no context, a shader that does not compile).
    bool Initialise(std::string* error);
    bool initialised() const override;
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
    // screen's framebuffer and viewport; with mipmaps, a few mip levels are made for smaller
    // display. Returns the draw calls it made (they count in this frame's figure).
    int DrawToTarget(TextureId target, const DrawList& list, const engine::Mat4& viewProjection,
                     bool mipmaps) override;
    // Whether a render target is sampled through its mip levels (made the first time they are
    // asked for, from what was drawn into it) or from its full-size pixels only.
    void SetMipmapped(TextureId target, bool mipmapped);
    // Gives a render target new storage with room for its mips, under the same id, if it has
    // none yet; true when it did, and then what was drawn into it is gone and is to be drawn
    // again before its mips are asked for.
    bool MakeRoomForMips(TextureId target);
    void SetFilter(TextureId texture, TextureFilter filter) override;

    // The GL texture behind an id, for code that reads it back (tests).
    struct GlTexture {
        unsigned name = 0;
        int width = 0, height = 0;
        TextureFormat format = TextureFormat::Rgba8;
    };
    std::optional<GlTexture> Native(TextureId texture) const;

    void BeginFrame(const engine::ScreenInfo& screen) override;
    void SetViewport(const engine::Rect& pixels) override;
    void Clear(const std::array<float, 4>& colour, bool colourToo = true,
               const engine::Rect* within = nullptr) override;
    // The whole list, blended.
    int Draw(const DrawList& list, const engine::Mat4& viewProjection);
    int DrawRange(const DrawList& list, const engine::Mat4& viewProjection,
                  std::uint32_t firstIndex, std::uint32_t endIndex, bool blend = true) override;
    int drawCallsThisFrame() const;

    bool BeginTarget(TextureId target) override;
    void EndTarget() override;
    std::uint64_t contentVersion() const override;

    // Desktop GL counts samples passed; OpenGL ES and WebGL have no such query.
    bool BeginSampleCount() override;
    std::uint64_t EndSampleCount() override;

  private:
    struct Impl;
    // Draws the indices from firstIndex to endIndex; `upload` sends the list's buffers first.
    int Submit(const DrawList& list, const engine::Mat4& viewProjection, std::uint32_t firstIndex,
               std::uint32_t endIndex, bool upload);
    std::unique_ptr<Impl> impl_;
};

}  // namespace renderer
