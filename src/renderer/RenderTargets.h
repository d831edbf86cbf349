#pragma once
// What drawing into a texture needs of a GPU device: a render target, a built list drawn into
// it, and the target destroyed again. The art atlas bakes through it.
#include "engine/math/Mat4.h"
#include "renderer/DrawList.h"

namespace renderer {

class RenderTargets {
  public:
    virtual ~RenderTargets() = default;
    // An RGBA texture that can be drawn into, cleared to transparent; 0 when it cannot be made.
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    // Draws the list into the target (its pixels as the viewport); with mipmaps, a few mip
    // levels are made for smaller display. Returns the draw calls it made.
    virtual int DrawToTarget(TextureId target, const DrawList& list,
                             const engine::Mat4& viewProjection, bool mipmaps) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
};

}  // namespace renderer
