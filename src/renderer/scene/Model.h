#pragma once
// A 3D model as the desktop renderer keeps it, loaded from a glTF 2.0 binary: the node
// hierarchy with each node's mesh in the node's own space, the same geometry flattened into
// the model's space at rest (what a model without animation draws), and the animation clips
// as node-transform channels.
//
// Files are glTF's right-handed axes (y up, the asset's front towards +z), metres; loading
// mirrors x into the game's left-handed ones (x right, y up, z forward). Colours: COLOR_0 times the
// material's base colour; the material's emissive colour rides on each vertex too.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "renderer/DrawList.h"

namespace renderer {

// 32 bytes: position, normal, colour, emissive.
struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    Rgba8 colour;
    Rgba8 emissive;
};

struct ModelNode {
    std::string name;
    int parent = -1;  // parents come before their children
    engine::Vec3 translation{};
    engine::Quat rotation{};
    engine::Vec3 scale = engine::Vec3::One();
    // The node's own mesh in localVertices / localIndices (indices relative to firstVertex).
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

struct ModelChannel {
    enum class Path { Translation, Rotation, Scale };
    int node = -1;
    Path path = Path::Translation;
    bool step = false;          // STEP interpolation; otherwise linear (slerp for rotations)
    std::vector<float> times;   // ascending
    std::vector<float> values;  // 3 (translation, scale) or 4 (rotation xyzw) a key
};

struct ModelClip {
    std::string name;
    float length = 0.0f;
    std::vector<ModelChannel> channels;
};

struct Model {
    std::string path;
    bool standIn = false;  // the file was missing or broken
    std::vector<ModelNode> nodes;
    std::vector<MeshVertex> localVertices;
    std::vector<std::uint32_t> localIndices;
    // Everything in the model's space at rest.
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ModelClip> clips;
    // A sphere around the rest geometry, in the model's space, and its box.
    engine::Vec3 centre{};
    float radius = 0.0f;
    engine::Vec3 lo{}, hi{};
    bool transparent = false;  // a vertex or material with alpha below 1

    const ModelClip* Clip(const std::string& name) const;
    int Node(const std::string& name) const;
    bool animated() const { return !clips.empty(); }
};

// Local transform of a node from its parts.
engine::Mat4 Compose(engine::Vec3 t, engine::Quat r, engine::Vec3 s);
engine::Vec3 TransformPoint(const engine::Mat4& m, engine::Vec3 p);
engine::Vec3 TransformDirection(const engine::Mat4& m, engine::Vec3 d);
// Sets the model's flattened geometry and bounds from its nodes (after loading).
void FlattenModel(Model& model);
// The local transforms of every node at a blend of clips: (clip, time, weight) triples with
// weights summing to anything above 0; nodes a clip does not animate keep their rest values.
struct ClipSample {
    const ModelClip* clip;
    float time;
    float weight;
};
void PoseNodes(const Model& model, const ClipSample* samples, std::size_t count,
               std::vector<engine::Mat4>& globals);

}  // namespace renderer
