#pragma once
// Draws a MeshFrame on OpenGL 3.3 or OpenGL ES 3.0 (WebGL 2; built with BC_GLES): every loaded
// model's geometry sits in one static buffer (uploaded as new models load, the indices offset
// to their model's vertices), each group is one instanced draw call, the world-space batch
// one more. A frame with a shadowing light first draws the casters into a depth map from
// the light (the same calls again); the lit pass then takes the sun with its shadow, the
// hemisphere ambient light, the emissive light and the distance fog. Models are drawn from
// both sides, so figures mirrored by a negative scale look the same.
//
// Needs the window's GL context current for its whole life.
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "renderer/GlShader.h"
#include "renderer/scene/MeshDrawer.h"
#include "renderer/scene/MeshLayer.h"

namespace renderer {

class GlMeshRenderer {
  public:
    static constexpr int kShadowMapSize = MeshDrawer::kShadowMapSize;

    GlMeshRenderer();
    ~GlMeshRenderer();
    GlMeshRenderer(const GlMeshRenderer&) = delete;
    GlMeshRenderer& operator=(const GlMeshRenderer&) = delete;

    // Its programs come from `programs` when given (the 2D renderer's cache), else are compiled.
    bool Initialise(std::string* error, ProgramCache* programs = nullptr);
    // Draws into the current framebuffer's `viewport` (the camera's pixels); restores the
    // state the 2D renderer expects (blending on, depth test off). Returns the draw calls.
    int Draw(const MeshFrame& frame, const ModelLibrary& models, const engine::Rect& viewport);

    // The still layer (MeshLayer; on by default): what the last Draw did with it.
    void SetLayer(bool on);
    const MeshLayerPlan& lastLayerPlan() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace renderer
