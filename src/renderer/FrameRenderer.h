#pragma once
// A frame of the scene, as the engine's Renderer: which cameras draw in which order, what each
// clears, what it draws and what comes from its static layer. It decides and a RenderDevice
// carries it out, so the same logic serves every platform and is tested without a GPU.
//
// Every active camera draws in increasing depth: viewport, clear, then the scene drawer (set by
// the app) fills a DrawList for that camera and it is drawn with the camera's view-projection
// matrix. A perspective camera first draws its 3D models (the mesh pass) over its clear. Then
// the overlay drawer (screen-space widgets) fills one more list over the whole screen with a
// matrix of its choosing. With no camera at all the screen is cleared to black.
//
// The static layer: a 2D camera (orthographic, clearing to a colour, no depth-tested items)
// whose leading items come out the same frame after frame (the ground, the roads, the
// buildings) gets them drawn once into a texture of its viewport's size; later frames copy
// that texture without blending and draw only the items after it. The copy holds the pixels
// drawing them would give, and it is redrawn as soon as any of those items, the camera's view,
// its viewport, its background or a texture changes. See docs/ARCHITECTURE.md.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/DrawList.h"
#include "renderer/RenderDevice.h"

namespace renderer {

class FrameRenderer final : public engine::Renderer {
  public:
    using SceneDrawer = std::function<void(const engine::Scene&, const engine::Camera&, DrawList&)>;
    using OverlayDrawer = std::function<void(const engine::Scene&, const engine::ScreenInfo&,
                                             DrawList&, engine::Mat4& viewProjection)>;
    // Draws a camera's 3D models after its clear and before its sprites; returns its draw calls.
    using MeshPass = std::function<int(const engine::Scene&, const engine::Camera&)>;

    // Fewer leading items than this that stay put are not worth a layer.
    static constexpr std::size_t kMinLayerItems = 4;
    // A layer is redrawn to take in more items that have come to rest at most this often.
    static constexpr int kLayerGrowthFrames = 30;
    // Cameras come and go rarely; a few layers at most, the oldest given up first.
    static constexpr std::size_t kMaxLayers = 4;

    // The device must outlive the renderer.
    explicit FrameRenderer(RenderDevice& device);
    ~FrameRenderer() override;
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void SetSceneDrawer(SceneDrawer drawer);
    void SetOverlayDrawer(OverlayDrawer drawer);
    void SetMeshPass(MeshPass pass);
    void SetScreen(const engine::ScreenInfo& screen);
    void Render(const engine::Scene& scene) override;
    // Draw calls of the last Render (the mesh pass's included).
    int lastFrameDrawCalls() const;

    // The static layer (on by default).
    void SetStaticLayer(bool on);
    // Items the last Render took from static layers (0 when it drew everything).
    std::size_t lastFrameLayeredItems() const;
    // Counts the samples each Render draws, where the device can (it waits for the frame to
    // finish, so for measurements only). In screens: samples over the screen's pixels; 0 where
    // the device cannot count.
    void SetCountShadedPixels(bool on);
    double lastFrameShadedScreens() const;

  private:
    struct Layer;
    // Clears the camera's own rectangle as its clear flags say (the colour only if asked).
    void ClearCamera(const engine::Camera& camera, bool colourToo);
    // Draws a camera's built list, through its static layer when it has one.
    void DrawCameraList(const engine::Camera& camera, const DrawList& list);
    int DrawAll(const DrawList& list, const engine::Mat4& viewProjection);
    bool BakeLayer(Layer& layer, const engine::Camera& camera, const DrawList& list,
                   std::size_t items);

    RenderDevice& device_;
    SceneDrawer drawer_;
    OverlayDrawer overlay_;
    MeshPass meshPass_;
    engine::ScreenInfo screen_{};
    DrawList list_;
    DrawList copyQuad_;
    std::vector<engine::Camera*> cameras_;
    std::vector<std::unique_ptr<Layer>> layers_;
    bool layersOn_ = true;
    int drawCalls_ = 0;
    int lastFrameDrawCalls_ = 0;
    std::size_t layeredItems_ = 0;
    bool countShaded_ = false;
    double shadedScreens_ = 0;
};

}  // namespace renderer
