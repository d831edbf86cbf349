/*
 * Turns coloured boxes, prisms and roofs into triangle lists, then writes a node tree of them,
 * with its clips, as one binary glTF file. The solid shapes end in Quad, which appends four
 * vertices and six indices to its mesh. A model links nodes, meshes and parents by list index, and
 * the writer keeps those orders, so the numbers carry over unchanged. The model must be complete
 * before WriteGlb, which mirrors x on copies and leaves the model alone. Vertex and key data go
 * through Writer into one shared byte buffer.
 */
#include "ModelKit.h"

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace modelgen {

namespace {
constexpr float kPi = 3.14159265358979f;

void Push(std::vector<float>& v, Vec3 p) {
    v.push_back(p.x);
    v.push_back(p.y);
    v.push_back(p.z);
}
}  // namespace

// Quads share no vertices, so each face keeps its own flat normal and colour. The normal comes
// from a, b and c alone, so these must not lie on one line; d may repeat a or c, which leaves a
// triangle, as Prism and Gable do. The mesh's alpha is copied into the vertices here, so it has to
// be set before any shape is added.
void Mesh::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rgb colour) {
    // The renderer draws both sides of every face, so only the normal's way matters: out of
    // the face for corners given as the callers do.
    Vec3 n = Vec3::Cross(a - b, c - b).Normalized();
    // Read before the pushes below, because they raise vertexCount(). The second quad of a mesh
    // starts at 4 and gets indices 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertexCount());
    for (Vec3 p : {a, b, c, d}) {
        Push(positions, p);
        Push(normals, n);
        colours.insert(colours.end(), {colour.r, colour.g, colour.b, alpha});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Box(Vec3 lo, Vec3 hi, Rgb colour) { Box(lo, hi, colour, colour); }

// Only the two z faces take the 0.92 shade; the x faces and the underside use c as given. A red of
// 0.50 becomes 0.46 on the z faces.
void Mesh::Box(Vec3 lo, Vec3 hi, Rgb c, Rgb top) {
    // Corners 0 to 3 go round the low-z face and 4 to 7 repeat the round at high z; the face lists
    // below depend on that order. With lo above hi on one axis, some normals would point inward.
    const Vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z},
                       {lo.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                       {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Sides a little darker than the top, as low-poly art does, before any light.
    Rgb side{c.r * 0.92f, c.g * 0.92f, c.b * 0.92f};
    Quad(p[0], p[1], p[2], p[3], side);  // -z
    Quad(p[5], p[4], p[7], p[6], side);  // +z
    Quad(p[4], p[0], p[3], p[7], c);     // -x
    Quad(p[1], p[5], p[6], p[2], c);     // +x
    Quad(p[3], p[2], p[6], p[7], top);   // +y
    Quad(p[4], p[5], p[1], p[0], c);     // -y
}

// Each side adds a wall, a top wedge and a base wedge, so 6 sides make 18 quads, or 12 for a cone.
// A negative r2 means "same as r"; zero is a real radius, the tip of a cone.
void Mesh::Prism(Vec3 base, float r, float h, int sides, Rgb colour, float r2) {
    if (r2 < 0.0f) r2 = r;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2.0f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
        // Angle 0 points along +z and grows towards +x: with 4 sides the first wall runs from +z
        // to +x.
        const Vec3 d0{std::sin(a0), 0, std::cos(a0)}, d1{std::sin(a1), 0, std::cos(a1)};
        const Vec3 b0 = base + d0 * r, b1 = base + d1 * r;
        const Vec3 t0 = base + Vec3{0, h, 0} + d0 * r2, t1 = base + Vec3{0, h, 0} + d1 * r2;
        Quad(b1, b0, t0, t1, colour);
        const Vec3 top = base + Vec3{0, h, 0};
        // The wedges repeat the centre as their last corner, so their second triangle has no area.
        // At r2 = 0 the whole top wedge would be one point with no direction for a normal, hence
        // the test.
        if (r2 > 0.0f) Quad(top, t1, t0, top, colour);
        Quad(base, b0, b1, base, colour);
    }
}

// Two slopes and two end triangles, with no underside: the roof is open from below. The ridge lies
// midway between lo.x and hi.x.
void Mesh::Gable(Vec3 lo, Vec3 hi, Rgb c) {
    const float midX = (lo.x + hi.x) * 0.5f;
    const Vec3 a{lo.x, lo.y, lo.z}, b{hi.x, lo.y, lo.z}, r0{midX, hi.y, lo.z};
    const Vec3 d{lo.x, lo.y, hi.z}, e{hi.x, lo.y, hi.z}, r1{midX, hi.y, hi.z};
    Quad(d, a, r0, r1, c);
    Quad(b, e, r1, r0, c);
    Rgb end{c.r * 0.85f, c.g * 0.85f, c.b * 0.85f};
    Quad(a, b, r0, r0, end);
    Quad(e, d, r1, r1, end);
}

// The returned index stays the node's id as long as nodes are only appended. A parent of -1 makes
// a root.
int Model::AddNode(std::string name, int parent, Vec3 at) {
    Node n;
    n.name = std::move(name);
    n.parent = parent;
    n.translation = at;
    nodes.push_back(n);
    return static_cast<int>(nodes.size()) - 1;
}

Mesh& Model::AddMeshNode(std::string name, int parent, Vec3 at) {
    const int n = AddNode(std::move(name), parent, at);
    meshes.emplace_back();
    nodes[static_cast<std::size_t>(n)].mesh = static_cast<int>(meshes.size()) - 1;
    return meshes.back();
}

// With duplicate names the first one added wins; -1 means there is none.
int Model::Find(const std::string& name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Gathers the bytes together with the views and accessors describing them. Views name buffer 0
// from the start, though WriteGlb adds that buffer last.
struct Writer {
    tinygltf::Model out;
    std::vector<unsigned char> bytes;

    // Blocks start at a multiple of 4, as glTF asks for 4-byte components. Elements here are 4, 12
    // or 16 bytes, so padding only appears once another size is used: after 6 bytes the next block
    // would start at 8.
    int View(const void* data, std::size_t size, int target) {
        while (bytes.size() % 4) bytes.push_back(0);
        tinygltf::BufferView v;
        v.buffer = 0;
        v.byteOffset = bytes.size();
        v.byteLength = size;
        v.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        bytes.insert(bytes.end(), p, p + size);
        out.bufferViews.push_back(v);
        return static_cast<int>(out.bufferViews.size()) - 1;
    }
    // Counts elements, not bytes: 24 positions of 12 bytes make a 288-byte view. The bounds stay
    // empty except for positions and key times, where glTF requires them.
    int Accessor(const void* data, std::size_t count, int type, int componentType,
                 std::size_t elementSize, int target, std::vector<double> lo = {},
                 std::vector<double> hi = {}) {
        tinygltf::Accessor a;
        a.bufferView = View(data, count * elementSize, target);
        a.count = count;
        a.type = type;
        a.componentType = componentType;
        a.minValues = std::move(lo);
        a.maxValues = std::move(hi);
        out.accessors.push_back(a);
        return static_cast<int>(out.accessors.size()) - 1;
    }
};

}  // namespace

namespace {
// The kit builds in the game's axes (left-handed, x right); glTF's are right-handed with the
// asset's right towards -x. Mirroring x maps one onto the other (and turns the faces the
// kit winds into glTF's counter-clockwise fronts).
Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
// A mirror in x keeps turns about x and reverses those about y and z, so a walking leg swings as
// before while a roll of 3 degrees becomes -3.
Quat Mirror(Quat q) { return {q.x, -q.y, -q.z, q.w}; }
std::vector<float> MirrorX(const std::vector<float>& xyz) {
    std::vector<float> out = xyz;
    for (std::size_t i = 0; i < out.size(); i += 3) out[i] = -out[i];
    return out;
}
}  // namespace

bool WriteGlb(const Model& model, const std::string& path, std::string* error) {
    Writer w;
    w.out.asset.version = "2.0";
    w.out.asset.generator = "Burger City modelgen";
    for (const Mesh& m : model.meshes) {
        tinygltf::Material mat;
        mat.pbrMetallicRoughness.metallicFactor = 0.0;
        mat.pbrMetallicRoughness.roughnessFactor = 0.9;
        mat.emissiveFactor = {m.emissive.r, m.emissive.g, m.emissive.b};
        if (m.alpha < 1.0f) mat.alphaMode = "BLEND";
        w.out.materials.push_back(mat);

        const std::vector<float> positions = MirrorX(m.positions), normals = MirrorX(m.normals);
        // The bounds are taken after mirroring because they must match the stored numbers: x from
        // 4 to 14 is stored as -14 to -4. A mesh without vertices would keep these start values.
        std::vector<double> lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
        for (std::size_t i = 0; i < positions.size(); ++i) {
            lo[i % 3] = std::min(lo[i % 3], static_cast<double>(positions[i]));
            hi[i % 3] = std::max(hi[i % 3], static_cast<double>(positions[i]));
        }
        tinygltf::Primitive prim;
        prim.mode = TINYGLTF_MODE_TRIANGLES;
        prim.material = static_cast<int>(w.out.materials.size()) - 1;
        prim.attributes["POSITION"] =
            w.Accessor(positions.data(), m.vertexCount(), TINYGLTF_TYPE_VEC3,
                       TINYGLTF_COMPONENT_TYPE_FLOAT, 12, TINYGLTF_TARGET_ARRAY_BUFFER, lo, hi);
        prim.attributes["NORMAL"] =
            w.Accessor(normals.data(), m.vertexCount(), TINYGLTF_TYPE_VEC3,
                       TINYGLTF_COMPONENT_TYPE_FLOAT, 12, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["COLOR_0"] =
            w.Accessor(m.colours.data(), m.vertexCount(), TINYGLTF_TYPE_VEC4,
                       TINYGLTF_COMPONENT_TYPE_FLOAT, 16, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.indices = w.Accessor(m.indices.data(), m.indices.size(), TINYGLTF_TYPE_SCALAR,
                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, 4,
                                  TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        tinygltf::Mesh mesh;
        mesh.primitives.push_back(prim);
        w.out.meshes.push_back(mesh);
    }
    tinygltf::Scene scene;
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const Node& n = model.nodes[i];
        tinygltf::Node node;
        node.name = n.name;
        node.mesh = n.mesh;
        const Vec3 t = Mirror(n.translation);
        const Quat r = Mirror(n.rotation);
        // glTF reads an absent translation, rotation or scale as none. Scale is not mirrored,
        // since a size is the same on either side.
        if (n.translation != Vec3{}) node.translation = {t.x, t.y, t.z};
        if (n.rotation != Quat{}) node.rotation = {r.x, r.y, r.z, r.w};
        if (n.scale != Vec3::One()) node.scale = {n.scale.x, n.scale.y, n.scale.z};
        // The kit stores parents but glTF wants children, so the list is searched for nodes naming
        // this one.
        for (std::size_t c = 0; c < model.nodes.size(); ++c)
            if (model.nodes[c].parent == static_cast<int>(i))
                node.children.push_back(static_cast<int>(c));
        w.out.nodes.push_back(node);
        if (n.parent < 0) scene.nodes.push_back(static_cast<int>(i));
    }
    w.out.scenes.push_back(scene);
    w.out.defaultScene = 0;

    for (const Clip& clip : model.clips) {
        tinygltf::Animation anim;
        anim.name = clip.name;
        for (const Channel& ch : clip.channels) {
            float tmax = 0.0f;
            for (float t : ch.times) tmax = std::max(tmax, t);
            tinygltf::AnimationSampler s;
            // The lower bound is written as 0, so a channel's first key has to be at time 0.
            // Target 0 marks data that is neither vertices nor indices.
            s.input = w.Accessor(ch.times.data(), ch.times.size(), TINYGLTF_TYPE_SCALAR,
                                 TINYGLTF_COMPONENT_TYPE_FLOAT, 4, 0, {0.0}, {tmax});
            s.interpolation = "LINEAR";
            if (ch.path == Channel::Path::Rotation) {
                std::vector<float> v;
                for (const Quat& q : ch.quats) {
                    const Quat m = Mirror(q);
                    v.insert(v.end(), {m.x, m.y, m.z, m.w});
                }
                s.output = w.Accessor(v.data(), ch.quats.size(), TINYGLTF_TYPE_VEC4,
                                      TINYGLTF_COMPONENT_TYPE_FLOAT, 16, 0);
            } else {
                std::vector<float> v;
                for (const Vec3& p : ch.vectors) {
                    const Vec3 m = ch.path == Channel::Path::Translation ? Mirror(p) : p;
                    v.insert(v.end(), {m.x, m.y, m.z});
                }
                s.output = w.Accessor(v.data(), ch.vectors.size(), TINYGLTF_TYPE_VEC3,
                                      TINYGLTF_COMPONENT_TYPE_FLOAT, 12, 0);
            }
            anim.samplers.push_back(s);
            tinygltf::AnimationChannel c;
            c.sampler = static_cast<int>(anim.samplers.size()) - 1;
            c.target_node = ch.node;
            c.target_path = ch.path == Channel::Path::Rotation      ? "rotation"
                            : ch.path == Channel::Path::Translation ? "translation"
                                                                    : "scale";
            anim.channels.push_back(c);
        }
        w.out.animations.push_back(anim);
    }
    tinygltf::Buffer buffer;
    // Moved only after the last accessor, since each one still appends to these bytes.
    buffer.data = std::move(w.bytes);
    w.out.buffers.push_back(std::move(buffer));

    std::error_code ec;
    // An error here is not reported by itself; it surfaces as the failed write below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    tinygltf::TinyGLTF gltf;
    if (!gltf.WriteGltfSceneToFile(&w.out, path, true, true, false, true)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace modelgen
