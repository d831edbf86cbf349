#pragma once
// Turns the scene's 3D models into what the GL mesh renderer draws, with no GL of its own (so
// it runs and is measured without a GPU), for one perspective camera:
//
//   - every enabled MeshRenderer of an active object whose model's bounding sphere reaches
//     into the camera's view (widened by a margin, for shadows cast from just outside) is
//     drawn; a MeshRenderer sharing its object with a SpriteRenderer is tinted by the
//     sprite's colour and drawn only while the sprite component is enabled and named;
//   - repeated objects are instanced: one group per model (and shadow switch), one draw
//     call each, whatever the number of copies. Models played by an Animation on the same
//     object, and tiny shadow-casting parts (a few boxes: hair, hats, trays) that would each
//     cost a draw call for almost no geometry, are posed and transformed here into one
//     world-space batch, one more call (the shadow pass draws it whole, so what casts no
//     shadow stays instanced);
//   - see-through models (alpha below 1) come after the opaque ones, farthest first, in
//     runs of one model;
//   - the scene's first active Light gives the sun and the sky; its shadow map is fitted to
//     the camera's view up to the light's shadow distance; a Fog on the camera's object
//     gives the distance fog.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "renderer/scene/Model.h"
#include "renderer/scene/ModelLibrary.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace renderer {

// 72 bytes: a copy's world matrix, tint and added emissive light.
struct MeshInstance {
    std::array<float, 16> world;
    Rgba8 tint;
    Rgba8 emissive;
};

struct MeshGroup {
    const Model* model = nullptr;
    bool castShadows = true;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    float depth = 0.0f;  // see-through groups: distance in front of the camera
};

// A box in world space.
struct MeshBounds {
    engine::Vec3 lo, hi;
};

struct MeshFrame {
    std::vector<MeshInstance> instances;
    std::vector<MeshGroup> opaque;
    std::vector<MeshGroup> transparent;  // farthest first
    // Animated figures and tiny parts, already in world space and tinted.
    std::vector<MeshVertex> batchVertices;
    std::vector<std::uint32_t> batchIndices;
    // Where each posed or tiny model of the batch stands (all of them cast shadows).
    std::vector<MeshBounds> batchBounds;

    engine::Mat4 viewProjection;
    engine::Vec3 cameraPosition{};
    bool lit = false;                       // a Light was found
    engine::Vec3 lightDirection{0, -1, 0};  // the way the light travels
    engine::Color lightColor, ambientSky{0.6f, 0.6f, 0.6f, 1}, ambientGround{0.4f, 0.4f, 0.4f, 1};
    bool shadows = false;
    float shadowStrength = 0.0f;
    engine::Mat4 lightViewProjection;
    bool fog = false;
    engine::Color fogColor;
    float fogStart = 0.0f, fogEnd = 1.0f;
    // The camera's tint, over everything the pass draws (a window dims the city so).
    engine::Color tint;
    // What the camera clears its view to (straight RGBA, its tint applied), when it does.
    bool clearsColour = false;
    std::array<float, 4> background{};

    struct Counts {
        int renderers = 0;  // met in the walk
        int culled = 0;
        int instanced = 0;  // copies drawn through groups
        int batched = 0;    // drawn through the world-space batch
    } counts;

    void Clear();
};

class MeshDrawer {
  public:
    // Models with at most this many vertices go into the world-space batch.
    static constexpr std::size_t kTinyModel = 48;
    // Shadows from this far outside the view still fall into it.
    static constexpr float kShadowMargin = 12.0f;
    // Texels a side of the shadow map the fit snaps to.
    static constexpr int kShadowMapSize = 2048;

    explicit MeshDrawer(ModelLibrary& models) : models_(models) {}

    void Build(const engine::Scene& scene, const engine::Camera& camera, MeshFrame& frame);

    // An orthographic light view-projection that holds everything the camera sees from its
    // near plane up to `distance`, looking along `direction`, with room towards the light
    // for casters above the view. Its centre moves in whole texels, so that shadows stand
    // still while the camera pans.
    static engine::Mat4 FitShadow(const engine::Camera& camera, engine::Vec3 direction,
                                  float distance);

  private:
    void Visit(engine::GameObject& object, const engine::Mat4& parent, MeshFrame& frame);
    bool Visible(const Model& model, const engine::Mat4& world) const;
    void AddBatched(const Model& model, const engine::Mat4& world,
                    const std::vector<engine::Mat4>* pose, Rgba8 tint, Rgba8 emissive,
                    MeshFrame& frame);

    ModelLibrary& models_;
    std::array<std::array<float, 4>, 6> planes_{};
    engine::Vec3 cameraForward_{}, cameraPosition_{};
    struct Pending {
        std::vector<MeshInstance> copies;
        bool used = false;
    };
    // Per (model, shadow switch), reused frame after frame.
    std::unordered_map<const Model*, Pending> pending_[2];
    std::vector<const Model*> pendingOrder_[2];
    struct TransparentItem {
        const Model* model;
        bool castShadows;
        float depth;
        MeshInstance instance;
    };
    std::vector<TransparentItem> transparent_;
    std::vector<engine::Mat4> pose_;
    std::vector<ClipSample> samples_;
    const engine::GameObject* lightObject_ = nullptr;
    float shadowDistance_ = 100.0f;
};

}  // namespace renderer
