#pragma once
// What drawing a frame needs of a GPU device, in the device's own terms: no graphics API shows
// here, so the frame's logic (FrameRenderer: camera order, clears, the static layer) is the same
// on every platform and runs in tests against a recording stand-in. GlDevice is the one on
// OpenGL 3.3 and OpenGL ES 3.0 (WebGL 2).
#include <array>
#include <cstdint>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/DrawList.h"
#include "renderer/RenderTargets.h"

namespace renderer {

enum class TextureFormat { Alpha8, Rgba8 };
enum class TextureFilter { Linear, Nearest };

class RenderDevice : public RenderTargets {
  public:
    // Whether it can draw at all (a frame on a device that cannot draws nothing).
    virtual bool initialised() const = 0;
    // Starts a frame on the screen's framebuffer of this size, the whole of it as the viewport;
    // the device's draw-call count starts from 0.
    virtual void BeginFrame(const engine::ScreenInfo& screen) = 0;
    virtual void SetViewport(const engine::Rect& pixels) = 0;
    // Clears the depth and, with colourToo, the colour (straight RGBA): only inside `within`
    // when given, else the whole framebuffer.
    virtual void Clear(const std::array<float, 4>& colour, bool colourToo,
                       const engine::Rect* within) = 0;
    // Draws the indices from firstIndex to endIndex of a built list (list.Build()), one draw
    // call per run of equal state. Blended with premultiplied alpha; without `blend` its pixels
    // replace what is there. Returns the draw calls it made.
    virtual int DrawRange(const DrawList& list, const engine::Mat4& viewProjection,
                          std::uint32_t firstIndex, std::uint32_t endIndex, bool blend) = 0;
    // Draws go into the render target (its pixels as the viewport, no clipping) until EndTarget
    // goes back to the screen's framebuffer (the viewport is then the caller's to set). Drawing
    // so does not count as a change of content (contentVersion): the frame's own layers are
    // drawn this way and are never drawn from in the lists that fill them.
    virtual bool BeginTarget(TextureId target) = 0;
    virtual void EndTarget() = 0;
    virtual void SetFilter(TextureId texture, TextureFilter filter) = 0;
    // Grows whenever a texture's pixels, or how they are sampled, change (a texture updated,
    // destroyed, drawn into by DrawToTarget, mipmapped): what was drawn from the old ones is
    // stale.
    virtual std::uint64_t contentVersion() const = 0;
    // Counting the samples drawn between the two calls (a query that waits for the frame to
    // finish, so for measurements only). False where the device cannot count: then
    // EndSampleCount is not to be called.
    virtual bool BeginSampleCount() = 0;
    virtual std::uint64_t EndSampleCount() = 0;
};

}  // namespace renderer
