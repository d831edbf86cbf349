#pragma once
// The still part of a 3D view, drawn once: which groups of a MeshFrame go into the layer, when
// it is made again and where the moving models' shadows fall onto it. No GL here (so it is
// tested without a GPU); GlMeshRenderer carries the plan out.
//
// Software GL spends a 3D frame rasterising the models' fragments, and most of the city stands
// still while the camera rests: the ground, the roads, the houses and the buildings give the
// same pixels frame after frame. A group (one model, one shadow switch) whose copies are the
// same as in the last frame, under the same view, light, fog and tint, goes into the layer:
// drawn once into a colour and a depth texture of the viewport's size, lit with the shadows
// of the layer's own groups only. Later frames copy the layer's colour and depth into the view
// and draw the other groups, the world-space batch (the walkers) and the see-through models
// over it as before. The movers' shadows fall onto what stands still too: where they can fall
// (each mover's box swept along the light down to the lowest point of the layer, projected on
// the screen, widened by the shadow filter's reach) the layer's depth is cleared and its groups
// are drawn again with the whole shadow map; elsewhere the layer's pixels stand as made.
//
// The layer is given up as soon as one of its groups changes or leaves the view, or the view,
// the viewport, the light, the fog or the tint changes; at most every kGrowthFrames frames it is
// made again to take in groups that came to rest. While the camera moves there is no layer.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "renderer/scene/MeshDrawer.h"

namespace renderer {

struct MeshLayerPlan {
    enum class Mode {
        Direct,  // no layer: everything drawn as it is
        Bake,    // make the layer of the groups inLayer, then draw as with Layer
        Layer,   // copy the layer, draw its groups again in `dirty`, then the rest
    };
    Mode mode = Mode::Direct;
    std::vector<bool> inLayer;  // per group of the frame's opaque list
    // Rectangles of the viewport (pixels from its bottom left, whole pixels) where the layer's
    // groups are drawn again over a cleared depth: the movers' shadows may fall there.
    std::vector<engine::Rect> dirty;
    // Rectangles of the viewport where models are drawn over the layer (the movers, the
    // see-through models): the layer's depth is needed there; elsewhere only its colour.
    std::vector<engine::Rect> depth;
    // What is drawn again in them: for each rectangle, the layer's copies that reach into it,
    // in runs of one group (their firstInstance counts in redrawInstances), each drawn within
    // its rectangle (redrawRect: the index in `dirty`).
    std::vector<MeshGroup> redraw;
    std::vector<std::uint32_t> redrawRect;
    std::vector<MeshInstance> redrawInstances;
    // The shadow map: drawn whole, or kept from the last frame with only the rectangles (its
    // texels) where a mover stood then or stands now cleared, the layer's casters that reach
    // into them drawn again (runs as above, in redrawInstances too), then the movers.
    bool wholeShadowMap = true;
    std::vector<engine::Rect> shadowDirty;
    std::vector<MeshGroup> shadowRedraw;
    std::vector<std::uint32_t> shadowRedrawRect;
};

class MeshLayer {
  public:
    static constexpr int kGrowthFrames = 30;
    // Dirty rectangles are merged on a grid of tiles this many pixels a side (texels of the
    // shadow map).
    static constexpr int kTile = 32;
    static constexpr int kShadowTile = 32;

    // The plan for this frame of one camera's view (its pixel rectangle); with `on` false,
    // always Direct (and any layer is given up).
    const MeshLayerPlan& Plan(const MeshFrame& frame, const engine::Rect& viewport, bool on);
    // The layer's pixels are lost (its textures could not be made): the next plan starts over.
    void Drop() { valid_ = false; }
    const MeshLayerPlan& plan() const { return plan_; }

    // Where the shadows of the boxes may fall on the screen, through `viewProjection` into a
    // viewport of `width` x `height` pixels: each box swept along `lightDirection` (the way the
    // light travels) down to `floorY`, widened by `margin` world units. False when that cannot
    // be bounded (behind the camera, a light too low): then all of the view may be dirty.
    // Without a sweep (floorY above the box) it is the box's own place on the screen.
    static bool ShadowRect(const MeshBounds& box, engine::Vec3 lightDirection, float floorY,
                           float margin, const engine::Mat4& viewProjection, float width,
                           float height, engine::Rect& out);

  private:
    struct Key {
        engine::Mat4 viewProjection, lightViewProjection;
        engine::Vec3 lightDirection{};
        engine::Color lightColor, ambientSky, ambientGround, fogColor, tint;
        std::array<float, 4> background{};
        bool clearsColour = false;
        bool lit = false, shadows = false, fog = false;
        float shadowStrength = 0, fogStart = 0, fogEnd = 0;
        engine::Rect viewport{};
        bool operator==(const Key& o) const;
    };
    struct Group {
        const Model* model = nullptr;
        bool castShadows = false;
        std::vector<MeshInstance> instances;
    };
    static Key KeyOf(const MeshFrame& frame, const engine::Rect& viewport);
    static void Keep(const MeshFrame& frame, std::size_t group, Group& out);
    static bool Same(const MeshFrame& frame, std::size_t group, const Group& kept);
    // Where the movers and the see-through models stand on the screen (plan_.depth).
    void Covered(const MeshFrame& frame, const engine::Rect& viewport);
    void Dirty(const MeshFrame& frame, const engine::Rect& viewport);
    // The layer's copies (its casters only, with castersOnly) that reach into each of the
    // rectangles of a view through viewProjection, in runs per group and rectangle.
    void Redraw(const MeshFrame& frame, const std::vector<engine::Rect>& rects,
                const engine::Mat4& viewProjection, float width, float height, bool castersOnly,
                std::vector<MeshGroup>& runs, std::vector<std::uint32_t>& runRects);

    MeshLayerPlan plan_;
    std::vector<Group> last_, layer_;
    Key lastKey_, layerKey_;
    bool haveLast_ = false, valid_ = false;
    int age_ = 0;
    float floorY_ = 0.0f;  // the lowest point of the layer's models
    // Whether the shadow map holds the layer's casters and the last frame's movers, and where
    // those movers stood in it.
    bool shadowsKept_ = false;
    std::vector<engine::Rect> previousMovers_, lastMovers_;
};

}  // namespace renderer
