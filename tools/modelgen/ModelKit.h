#pragma once
// A small kit for building low-poly models in code: meshes of flat-shaded boxes, prisms and
// cones with a colour per face, a node hierarchy, and node-transform animation clips; then
// written as a glTF 2.0 binary.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace modelgen {

using engine::Quat;
using engine::Vec3;

struct Rgb {
    float r, g, b;
};

struct Mesh {
    std::vector<float> positions;  // xyz
    std::vector<float> normals;    // xyz
    std::vector<float> colours;    // rgba
    std::vector<std::uint32_t> indices;
    Rgb emissive{0, 0, 0};
    float alpha = 1.0f;

    std::size_t vertexCount() const { return positions.size() / 3; }
    // A flat quad, corners counter-clockwise seen from the front.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rgb colour);
    // An axis-aligned box from lo to hi; `top` colours its upper face.
    void Box(Vec3 lo, Vec3 hi, Rgb colour);
    void Box(Vec3 lo, Vec3 hi, Rgb colour, Rgb top);
    // An upright prism (a cylinder of `sides` faces) standing on `base`; radius2 at its top
    // (0 gives a cone).
    void Prism(Vec3 base, float radius, float height, int sides, Rgb colour, float radius2 = -1.0f);
    // A roof ridge along z: a triangular prism over [lo.x, hi.x] x [lo.z, hi.z] from lo.y up to
    // hi.y.
    void Gable(Vec3 lo, Vec3 hi, Rgb colour);
};

struct Node {
    std::string name;
    int parent = -1;
    int mesh = -1;
    Vec3 translation{};
    Quat rotation{};
    Vec3 scale = Vec3::One();
};

struct Channel {
    int node;
    enum class Path { Translation, Rotation, Scale } path;
    std::vector<float> times;
    std::vector<Vec3> vectors;  // translation or scale keys
    std::vector<Quat> quats;    // rotation keys
};

struct Clip {
    std::string name;
    std::vector<Channel> channels;
};

struct Model {
    std::vector<Node> nodes;
    std::deque<Mesh> meshes;  // a deque: references to earlier meshes stay valid
    std::vector<Clip> clips;

    int AddNode(std::string name, int parent = -1, Vec3 at = {});
    // A node carrying a new mesh; returns the mesh to fill.
    Mesh& AddMeshNode(std::string name, int parent = -1, Vec3 at = {});
    int Find(const std::string& name) const;
};

// False with the reason when the file cannot be written.
bool WriteGlb(const Model& model, const std::string& path, std::string* error);

}  // namespace modelgen
