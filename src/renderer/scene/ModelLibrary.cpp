/*
 * Loads models from binary glTF files by path and keeps each one for later calls. Get looks in the
 * cache first; on a miss LoadFile reads the bytes, LoadBytes checks the container and its JSON
 * before tinygltf parses them, Convert copies nodes, meshes and clips into the game's axes, and
 * FlattenModel bakes the rest geometry. Limits on size, depth and counts are tested before the
 * work they bound. Any failure becomes one line of text, and Get then stores a box under that
 * path, so callers always receive something to draw.
 */
#include "renderer/scene/ModelLibrary.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/log/Log.h"
#include "engine/storage/WholeFile.h"

#if BC_HAVE_TINYGLTF
#include <tiny_gltf.h>
#endif

#ifndef BC_MODELS_DIR
// Used when the build sets no directory; being relative, it is resolved against the working
// directory of the process.
#define BC_MODELS_DIR "models"
#endif

namespace renderer {

// The environment variable wins over the directory built in. A variable that is set but empty
// counts as not set, since an empty root would make Get build paths from the top of the disk.
std::string ModelLibrary::DefaultRoot() {
    if (const char* env = std::getenv("BURGERCITY_MODELS"); env && *env) return env;
    return BC_MODELS_DIR;
}

ModelLibrary::ModelLibrary(std::string root) : root_(std::move(root)) {}

namespace {

#if BC_HAVE_TINYGLTF

// Clamps to 0..1 before converting, because a float too large for the byte type has no defined
// conversion. Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and anything
// from 1 upwards gives 255.
std::uint8_t Channel(float v) {
    if (!(v > 0.0f)) return 0;  // also what is not a number
    return static_cast<std::uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f);
}

// glTF is right-handed (+y up, the asset's front towards +z, so its right is -x); the game is
// left-handed with x to the right. Mirroring x maps one onto the other: positions, normals and
// translations change the sign of x, rotations become (x, -y, -z, w).
engine::Vec3 Mirror(engine::Vec3 v) { return {-v.x, v.y, v.z}; }
// A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), the same turn the
// other way round, while a turn about x stays as it is.
engine::Quat Mirror(engine::Quat q) { return {q.x, -q.y, -q.z, q.w}; }

// A number of the file as a float: false for what is not a number or does not fit a float
// (1e39 would become an infinity, and the converting itself is undefined).
bool ToFloat(double d, float& out) {
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// Writes as many floats as the input holds, so callers check the input's size against their buffer
// first. On failure the numbers before the bad one have already been written.
bool AllToFloat(const std::vector<double>& in, float* out) {
    for (std::size_t i = 0; i < in.size(); ++i)
        if (!ToFloat(in[i], out[i])) return false;
    return true;
}

bool Finite(engine::Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(engine::Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The nesting of the JSON chunk's arrays and objects, counted without parsing (strings are
// skipped with their escapes): the glTF library's parser recurses once per level, so a file
// nested some thousands deep would overflow the stack inside it.
int JsonDepth(std::string_view json, int stopAbove) {
    // Returns the deepest level reached: {"a":[1]} gives 2, and brackets inside strings do not
    // count.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        // Inside a string a backslash skips the next character, so an escaped quote does not end
        // the string and let its brackets be counted.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Stops one level above the limit, which is all the caller's comparison needs, so a
            // very deep file is not scanned to its end.
            if (deepest > stopAbove) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Reads four bytes as a little-endian number, starting from the highest, whatever the byte order
// of the machine. The cast to unsigned char keeps bytes above 127 from turning negative and
// filling the upper bits. The caller makes sure that four bytes are there.
std::uint32_t Le32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// The glTF library's messages end in a newline and may hold several lines: one line of them.
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A line break becomes "; " unless the text so far is empty or ends in a space, so a
        // carriage return with its newline, or several blank lines, give one separator: "a\r\nb\n"
        // ends as "a; b".
        if (c == '\n' || c == '\r') {
            if (!out.empty() && out.back() != ' ') out += "; ";
        } else {
            out += c;
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == ';')) out.pop_back();
    return out;
}

// A model is one file: a reference to another file (a buffer's or an image's URI) is not
// followed, whatever it names. Nothing is looked up on the disk; the read is refused, and says
// what was named.
bool AnyFileExists(const std::string&, void*) { return true; }
// Hands the path back as it was written, so that the refusal in ReadNoFile can name it.
std::string SamePath(const std::string& path, void*) { return path; }
bool ReadNoFile(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    // Since AnyFileExists says yes to everything, the library gets as far as this read and reports
    // this message instead of a file not found.
    if (err) *err = "a model reads no other file (it names \"" + path + "\")";
    return false;
}
bool WriteNoFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err = "a model is not written";
    return false;
}
// The game's models carry no textures: an image in a file is skipped, never decoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
    // Success is reported with the image left empty; a false here would make the whole load fail
    // over a picture that is not drawn.
    return true;
}

// The accessor's elements lie inside its buffer view, and the view inside its buffer (what a
// damaged file gets wrong; the sizes are checked without overflowing).
bool Fits(const tinygltf::Accessor& a, const tinygltf::BufferView& v, std::size_t bufferSize,
          std::size_t stride, std::size_t element) {
    // Compares by subtracting from the larger side, as byteOffset + byteLength could wrap round
    // for huge values and look small.
    if (v.byteOffset > bufferSize || v.byteLength > bufferSize - v.byteOffset) return false;
    if (a.count == 0) return true;
    // The first element must fit by itself. This also keeps the subtraction in the last line from
    // going below zero, and the division there from dividing by zero.
    if (stride == 0 || element > v.byteLength || a.byteOffset > v.byteLength - element)
        return false;
    // Only the start of the last element is tested against the stride, since nothing has to follow
    // it. A view of 48 bytes with stride 12 and elements of 12 gives (48 - 12 - 0) / 12 = 3, so up
    // to 4 elements fit.
    return a.count - 1 <= (v.byteLength - element - a.byteOffset) / stride;
}

// An accessor's elements, bounds-checked: the first at `first`, one every `stride` bytes,
// components of `size` bytes.
struct Elements {
    // Points into the parsed glTF model, as does first, so an Elements must not outlive it.
    const tinygltf::Accessor* accessor = nullptr;
    const unsigned char* first = nullptr;
    std::size_t stride = 0;
    int size = 0;
};

// Finds accessor `index` and checks that `components` components of each element lie inside
// its buffer; `what` names it in the error ("an accessor", "an index accessor").
bool Locate(const tinygltf::Model& g, int index, int components, const std::string& what,
            Elements& out, std::string* error) {
    // Each link from accessor to view to buffer is an index from the file and is checked before it
    // is followed. The error string is written without a null check, so callers must pass one;
    // LoadBytes hands down its own.
    if (index < 0 || static_cast<std::size_t>(index) >= g.accessors.size()) {
        *error = what + " is out of range";
        return false;
    }
    const tinygltf::Accessor& a = g.accessors[static_cast<std::size_t>(index)];
    // An accessor without a buffer view is refused here rather than read as zeros.
    if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= g.bufferViews.size()) {
        *error = what + " has no data";
        return false;
    }
    const tinygltf::BufferView& v = g.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= g.buffers.size()) {
        *error = what + "'s buffer view names no buffer";
        return false;
    }
    const auto& data = g.buffers[static_cast<std::size_t>(v.buffer)].data;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    const int stride = a.ByteStride(v);
    // Both values are tested while still signed, because a negative one cast to std::size_t for
    // Fits would become an enormous size.
    if (size <= 0 || stride <= 0) {
        *error = what + " has an unknown component type";
        return false;
    }
    if (!Fits(a, v, data.size(), static_cast<std::size_t>(stride),
              static_cast<std::size_t>(components * size))) {
        *error = what + " reaches past its buffer";
        return false;
    }
    out = {&a, data.data() + v.byteOffset + a.byteOffset, static_cast<std::size_t>(stride), size};
    return true;
}

// Reads `width` floats per element of an accessor (normalised integers become 0..1).
bool ReadFloats(const tinygltf::Model& g, int index, int width, std::vector<float>& out,
                std::string* error) {
    // An accessor may hold more components than are wanted: of a four-component element read with
    // width 3, the first three are taken and the stride steps over the fourth. One with fewer is
    // refused, since the read would run into the next element.
    int components = width;  // the whole element must lie in the buffer, not only what is read
    if (index >= 0 && static_cast<std::size_t>(index) < g.accessors.size()) {
        components = tinygltf::GetNumComponentsInType(
            static_cast<std::uint32_t>(g.accessors[static_cast<std::size_t>(index)].type));
        if (components < width) {
            *error = "an accessor has too few components";
            return false;
        }
    }
    Elements el;
    if (!Locate(g, index, components, "an accessor", el, error)) return false;
    const tinygltf::Accessor& a = *el.accessor;
    // Sized only after Locate has passed, so the count is one the buffer really holds and a false
    // claim cannot cause a huge allocation.
    out.resize(a.count * static_cast<std::size_t>(width));
    for (std::size_t e = 0; e < a.count; ++e) {
        const unsigned char* p = el.first + e * el.stride;
        for (int c = 0; c < width; ++c) {
            const unsigned char* q = p + c * el.size;
            float f = 0.0f;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied byte by byte, because the file's offsets and strides need not leave
                    // the value aligned for a float.
                    std::memcpy(&f, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // Bytes are scaled whether or not the accessor is marked as normalised, so a
                    // byte of 51 reads as 0.2.
                    f = static_cast<float>(*q) / 255.0f;  // colours: normalised
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t u;
                    std::memcpy(&u, q, 2);
                    f = static_cast<float>(u) / 65535.0f;
                    break;
                }
                default:
                    *error = "an accessor's component type is not one a model uses";
                    return false;
            }
            // Catches infinities as well as NaN. The bounds in FlattenModel and the sorted check
            // on key times rely on ordinary, comparable numbers.
            if (!std::isfinite(f)) {
                *error = "an accessor holds a value that is not a number";
                return false;
            }
            out[e * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = f;
        }
    }
    return true;
}

bool ReadIndices(const tinygltf::Model& g, int index, std::size_t vertexCount,
                 std::vector<std::uint32_t>& out, std::string* error) {
    // Without indices each vertex is used once, in order, which lets the rest of the loading treat
    // both kinds of mesh alike.
    if (index < 0) {  // not indexed: the vertices in order
        out.resize(vertexCount);
        for (std::size_t i = 0; i < vertexCount; ++i) out[i] = static_cast<std::uint32_t>(i);
        return true;
    }
    Elements el;
    if (!Locate(g, index, 1, "an index accessor", el, error)) return false;
    out.resize(el.accessor->count);
    for (std::size_t e = 0; e < out.size(); ++e) {
        const unsigned char* p = el.first + e * el.stride;
        std::uint32_t i = 0;
        // Indices come as 1, 2 or 4 bytes, and each is widened to 32 bits. They are whole numbers,
        // so they are not scaled as ReadFloats does.
        if (el.size == 1)
            i = *p;
        else if (el.size == 2) {
            std::uint16_t u;
            std::memcpy(&u, p, 2);
            i = u;
        } else
            std::memcpy(&i, p, 4);
        // Guarantees that an index stays within its own primitive's vertices, which also keeps it
        // valid after the offsets added in AppendPrimitive and FlattenModel.
        if (i >= vertexCount) {
            *error = "an index names a vertex that is not there";
            return false;
        }
        out[e] = i;
    }
    // Three indices make a triangle, so 7 would leave one over with no triangle to belong to.
    if (out.size() % 3 != 0) {
        *error = "a mesh's index count is not a multiple of three";
        return false;
    }
    return true;
}

// How many elements accessor `index` says it has (0 for an index out of range, which the
// reading then reports).
std::size_t ClaimedCount(const tinygltf::Model& g, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < g.accessors.size()
               ? g.accessors[static_cast<std::size_t>(index)].count
               : 0;
}

// Adds one primitive to the node's run of vertices and indices. The material's colours are
// multiplied into the vertices, so primitives of different materials can share that run and no
// material has to be kept.
bool AppendPrimitive(const tinygltf::Model& g, const tinygltf::Primitive& prim, Model& out,
                     ModelNode& node, std::string* error) {
    // A mode of -1 means that the file gave none, which in glTF stands for triangles. Other modes
    // are passed over without an error, and the rest of the mesh still loads.
    if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES)
        return true;  // lines, points: not drawn
    auto pos = prim.attributes.find("POSITION");
    if (pos == prim.attributes.end()) {
        *error = "a mesh has no positions";
        return false;
    }
    // The caps are checked on the counts the file claims, before anything is read.
    const std::size_t vertices = ClaimedCount(g, pos->second);
    // The subtraction cannot go below zero, as every earlier primitive passed the same test. Were
    // the cap 100 with 90 vertices stored, 10 more would pass and 11 would not.
    if (vertices > ModelLibrary::kMaxVertices - out.localVertices.size()) {
        *error = "it has more than " + std::to_string(ModelLibrary::kMaxVertices) + " vertices";
        return false;
    }
    // A mesh without indices gets one per vertex from ReadIndices, so it is charged that many
    // here.
    const std::size_t indices = prim.indices < 0 ? vertices : ClaimedCount(g, prim.indices);
    if (indices > ModelLibrary::kMaxIndices - out.localIndices.size()) {
        *error = "it has more than " + std::to_string(ModelLibrary::kMaxIndices) + " indices";
        return false;
    }
    std::vector<float> p, n, c;
    if (!ReadFloats(g, pos->second, 3, p, error)) return false;
    const std::size_t count = p.size() / 3;
    if (auto it = prim.attributes.find("NORMAL"); it != prim.attributes.end()) {
        if (!ReadFloats(g, it->second, 3, n, error)) return false;
    }
    if (auto it = prim.attributes.find("COLOR_0"); it != prim.attributes.end()) {
        if (it->second < 0 || static_cast<std::size_t>(it->second) >= g.accessors.size()) {
            *error = "a colour accessor index is out of range";
            return false;
        }
        const int comps = tinygltf::GetNumComponentsInType(
            static_cast<std::uint32_t>(g.accessors[static_cast<std::size_t>(it->second)].type));
        if (!ReadFloats(g, it->second, comps >= 4 ? 4 : 3, c, error)) return false;
        // Colours without alpha are widened to four floats with alpha 1, so the vertex loop can
        // step by four in either case. A colour with fewer than three components has already
        // failed in ReadFloats.
        if (comps < 4) {
            std::vector<float> rgba;
            for (std::size_t i = 0; i + 2 < c.size(); i += 3)
                rgba.insert(rgba.end(), {c[i], c[i + 1], c[i + 2], 1.0f});
            c = std::move(rgba);
        }
    }
    // The vertex loop reads all three arrays with the same v, so a shorter normal or colour array
    // would be read past its end. An empty array means that the attribute is absent, which is
    // allowed.
    if ((!n.empty() && n.size() != p.size()) || (!c.empty() && c.size() != count * 4)) {
        *error = "a mesh's attributes have different lengths";
        return false;
    }
    std::vector<std::uint32_t> idx;
    if (!ReadIndices(g, prim.indices, count, idx, error)) return false;

    // White and no glow are the values for a primitive without a material; a factor list shorter
    // than expected also leaves the remaining entries at these.
    float base[4] = {1, 1, 1, 1}, emissive[3] = {0, 0, 0};
    if (prim.material >= 0 && static_cast<std::size_t>(prim.material) < g.materials.size()) {
        const tinygltf::Material& m = g.materials[static_cast<std::size_t>(prim.material)];
        const auto& f = m.pbrMetallicRoughness.baseColorFactor;
        bool numbers = true;
        for (std::size_t i = 0; i < 4 && i < f.size(); ++i) numbers &= ToFloat(f[i], base[i]);
        for (std::size_t i = 0; i < 3 && i < m.emissiveFactor.size(); ++i)
            numbers &= ToFloat(m.emissiveFactor[i], emissive[i]);
        if (!numbers) {
            *error = "a material's colour is not a number";
            return false;
        }
    }
    // The offset of this primitive within its node. If the node starts at vertex 100 and an
    // earlier primitive added 24, first is 24 and this primitive's index 0 is stored as 24;
    // FlattenModel later adds where the node itself begins.
    const auto first = static_cast<std::uint32_t>(out.localVertices.size()) - node.firstVertex;
    for (std::size_t v = 0; v < count; ++v) {
        MeshVertex mv{};
        mv.px = -p[v * 3], mv.py = p[v * 3 + 1], mv.pz = p[v * 3 + 2];
        // Without normals every vertex points straight up, which still gives the lighting a
        // direction of length 1.
        if (!n.empty())
            mv.nx = -n[v * 3], mv.ny = n[v * 3 + 1], mv.nz = n[v * 3 + 2];
        else
            mv.ny = 1.0f;
        const float* col = c.empty() ? nullptr : &c[v * 4];
        // Multiplied as floats and rounded once at the end: a base of 0.5 with a vertex colour of
        // 0.5 gives 0.25, stored as 64. Alpha goes the same way, and FlattenModel marks the model
        // transparent if a result is below 255.
        mv.colour = {Channel(base[0] * (col ? col[0] : 1)), Channel(base[1] * (col ? col[1] : 1)),
                     Channel(base[2] * (col ? col[2] : 1)), Channel(base[3] * (col ? col[3] : 1))};
        mv.emissive = {Channel(emissive[0]), Channel(emissive[1]), Channel(emissive[2]), 255};
        out.localVertices.push_back(mv);
    }
    for (std::uint32_t i : idx) out.localIndices.push_back(first + i);
    // Added to rather than set, since a mesh may have several primitives. The run stays in one
    // piece because Convert finishes one node before starting the next.
    node.vertexCount += static_cast<std::uint32_t>(count);
    node.indexCount += static_cast<std::uint32_t>(idx.size());
    return true;
}

// Fills out with nodes, geometry and clips, and on failure may leave it half filled; LoadBytes
// then clears it. The node order is settled first, because parents, meshes and animation channels
// all refer to nodes by their new index.
bool Convert(const tinygltf::Model& g, Model& out, std::string* error) {
    // Nodes in depth-first order from the scene's roots, so parents come first.
    std::vector<int> order, newIndex(g.nodes.size(), -1);
    // Indexed by the file's node number but holding the parent's new index, so it can be copied
    // straight into ModelNode.
    std::vector<int> parentOf(g.nodes.size(), -1);
    std::vector<int> roots;
    const int sceneIndex = g.defaultScene >= 0 ? g.defaultScene : 0;
    if (static_cast<std::size_t>(sceneIndex) < g.scenes.size())
        roots = g.scenes[static_cast<std::size_t>(sceneIndex)].nodes;
    else
        for (std::size_t i = 0; i < g.nodes.size(); ++i) roots.push_back(static_cast<int>(i));
    std::function<bool(int, int, int)> visit = [&](int node, int parent, int depth) {
        if (node < 0 || static_cast<std::size_t>(node) >= g.nodes.size()) {
            *error = "the node hierarchy names a node that is not there";
            return false;
        }
        // Limits the recursion of visit itself, so a long chain of nodes cannot exhaust the stack.
        // Roots count as depth 0.
        if (depth >= ModelLibrary::kMaxNodeDepth) {
            *error = "the node hierarchy nests deeper than " +
                     std::to_string(ModelLibrary::kMaxNodeDepth) + " levels";
            return false;
        }
        if (newIndex[static_cast<std::size_t>(node)] >= 0) {
            *error = "a node appears twice in the hierarchy";
            return false;
        }
        // Set before the children are visited, so a node that leads back to itself is caught as
        // appearing twice. If the scene's root is node 2 with child 0, they become 0 and 1, while
        // an unreached node 1 keeps -1 and is left out.
        newIndex[static_cast<std::size_t>(node)] = static_cast<int>(order.size());
        parentOf[static_cast<std::size_t>(node)] = parent;
        order.push_back(node);
        for (int child : g.nodes[static_cast<std::size_t>(node)].children)
            if (!visit(child, newIndex[static_cast<std::size_t>(node)], depth + 1)) return false;
        return true;
    };
    for (int r : roots)
        if (!visit(r, -1, 0)) return false;

    // Nodes are appended in exactly this order, so a node's place in out.nodes equals its
    // newIndex.
    for (int gi : order) {
        const tinygltf::Node& gn = g.nodes[static_cast<std::size_t>(gi)];
        ModelNode node;
        node.name = gn.name;
        node.parent = parentOf[static_cast<std::size_t>(gi)];
        // Numbers that are not numbers, or too large for a float, would place the model
        // nowhere (it vanishes): a broken file.
        const std::string broken =
            "node \"" + gn.name + "\" has a transform that is not a finite number";
        float tf[16] = {};
        if (gn.matrix.size() == 16) {
            // Decompose a plain TRS matrix (no shear): columns are the scaled axes.
            if (!AllToFloat(gn.matrix, tf)) {
                *error = broken;
                return false;
            }
            const float* m = tf;
            node.translation = {m[12], m[13], m[14]};
            engine::Vec3 x{m[0], m[1], m[2]}, y{m[4], m[5], m[6]}, z{m[8], m[9], m[10]};
            node.scale = {x.Length(), y.Length(), z.Length()};
            // An axis of length zero is left as it is, since dividing by it would give NaN and
            // reject a node that is merely flattened.
            if (node.scale.x > 0) x = x / node.scale.x;
            if (node.scale.y > 0) y = y / node.scale.y;
            if (node.scale.z > 0) z = z / node.scale.z;
            // The quaternion is taken from the largest of its four parts, so that s never comes
            // near zero for a proper rotation. A half turn about y has a trace of -1 and y.y = 1,
            // takes the third branch with s = 4 and gives (0, 1, 0, 0).
            const float tr = x.x + y.y + z.z;
            engine::Quat q;
            if (tr > 0) {
                const float s = std::sqrt(tr + 1.0f) * 2;
                q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
            } else if (x.x > y.y && x.x > z.z) {
                const float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2;
                q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
            } else if (y.y > z.z) {
                const float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2;
                q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
            } else {
                const float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2;
                q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
            }
            node.rotation = q;
        } else {
            // A part whose list has another length than expected is taken as not given and keeps
            // its default. Once a number has failed, numbers stays false, so later parts are not
            // assigned either.
            bool numbers = true;
            if (gn.translation.size() == 3 && (numbers &= AllToFloat(gn.translation, tf)))
                node.translation = {tf[0], tf[1], tf[2]};
            if (gn.rotation.size() == 4 && (numbers &= AllToFloat(gn.rotation, tf)))
                node.rotation = {tf[0], tf[1], tf[2], tf[3]};
            if (gn.scale.size() == 3 && (numbers &= AllToFloat(gn.scale, tf)))
                node.scale = {tf[0], tf[1], tf[2]};
            if (!numbers) {
                *error = broken;
                return false;
            }
        }
        // Needed even though each input fits a float: squaring large entries for the axis lengths
        // can still overflow to infinity.
        if (!Finite(node.translation) || !Finite(node.rotation) || !Finite(node.scale)) {
            *error = broken;  // a matrix that decomposes into no rotation
            return false;
        }
        // Both ways of reading a transform end up in the file's axes and are mirrored once here.
        // The scale is left alone, because a size along x is the same in either direction.
        node.translation = Mirror(node.translation);
        node.rotation = Mirror(node.rotation);
        // Must be set before the primitives are appended, as AppendPrimitive subtracts firstVertex
        // to make its indices relative to the node. A mesh used by two nodes is copied for each
        // and counts twice against the caps.
        node.firstVertex = static_cast<std::uint32_t>(out.localVertices.size());
        node.firstIndex = static_cast<std::uint32_t>(out.localIndices.size());
        if (gn.mesh >= 0) {
            if (static_cast<std::size_t>(gn.mesh) >= g.meshes.size()) {
                *error = "a node names a mesh that is not there";
                return false;
            }
            for (const tinygltf::Primitive& prim :
                 g.meshes[static_cast<std::size_t>(gn.mesh)].primitives)
                if (!AppendPrimitive(g, prim, out, node, error)) return false;
        }
        out.nodes.push_back(std::move(node));
    }

    for (const tinygltf::Animation& ga : g.animations) {
        ModelClip clip;
        clip.name = ga.name;
        for (const tinygltf::AnimationChannel& gc : ga.channels) {
            if (gc.sampler < 0 || static_cast<std::size_t>(gc.sampler) >= ga.samplers.size()) {
                *error = "clip \"" + ga.name + "\" names a sampler that is not there";
                return false;
            }
            if (gc.target_node < 0 || static_cast<std::size_t>(gc.target_node) >= g.nodes.size() ||
                newIndex[static_cast<std::size_t>(gc.target_node)] < 0)
                continue;  // a node outside the scene: nothing to move
            const tinygltf::AnimationSampler& s = ga.samplers[static_cast<std::size_t>(gc.sampler)];
            ModelChannel ch;
            ch.node = newIndex[static_cast<std::size_t>(gc.target_node)];
            int width = 3;
            if (gc.target_path == "translation")
                ch.path = ModelChannel::Path::Translation;
            else if (gc.target_path == "scale")
                ch.path = ModelChannel::Path::Scale;
            else if (gc.target_path == "rotation") {
                ch.path = ModelChannel::Path::Rotation;
                width = 4;
            } else
                continue;  // morph weights: not used
            // Whatever is not STEP is played as linear, including cubic splines, whose tangents
            // are dropped below.
            ch.step = s.interpolation == "STEP";
            if (!ReadFloats(g, s.input, 1, ch.times, error) ||
                !ReadFloats(g, s.output, width, ch.values, error))
                return false;
            if (s.interpolation == "CUBICSPLINE") {
                // In-tangent, value, out-tangent per key: keep the values, as a linear curve.
                if (ch.values.size() != ch.times.size() * 3 * static_cast<std::size_t>(width)) {
                    *error = "clip \"" + ga.name + "\" has " + std::to_string(ch.times.size()) +
                             " keys but its cubic spline holds " +
                             std::to_string(ch.values.size() / static_cast<std::size_t>(width)) +
                             " values, not three a key";
                    return false;
                }
                // A translation with two keys holds 18 floats: key 0 keeps floats 3 to 5 and key 1
                // keeps 12 to 14, leaving the 6 that Sample expects.
                std::vector<float> v;
                for (std::size_t k = 0; k * 3 * width < ch.values.size(); ++k)
                    for (int c = 0; c < width; ++c)
                        v.push_back(ch.values[(k * 3 + 1) * static_cast<std::size_t>(width) +
                                              static_cast<std::size_t>(c)]);
                ch.values = std::move(v);
            }
            // Sample reads values by key number without checking and searches the times by
            // halving, so it depends on both of these conditions.
            if (ch.values.size() != ch.times.size() * static_cast<std::size_t>(width) ||
                !std::is_sorted(ch.times.begin(), ch.times.end())) {
                *error = "clip \"" + ga.name + "\" has keys that do not match its times";
                return false;
            }
            // Into the game's axes, as the nodes.
            for (std::size_t k = 0; k + static_cast<std::size_t>(width) <= ch.values.size();
                 k += static_cast<std::size_t>(width)) {
                // The same sign changes as Mirror, applied in place to each key; scales pass
                // unchanged. Without them an animated node would leave its mirrored rest pose for
                // the file's own axes.
                if (ch.path == ModelChannel::Path::Translation) ch.values[k] = -ch.values[k];
                if (ch.path == ModelChannel::Path::Rotation)
                    ch.values[k + 1] = -ch.values[k + 1], ch.values[k + 2] = -ch.values[k + 2];
            }
            // The clip lasts until the latest key of any channel, and shorter channels hold their
            // last value until then. It has to be read before the channel is moved away on the
            // next line.
            if (!ch.times.empty()) clip.length = std::max(clip.length, ch.times.back());
            clip.channels.push_back(std::move(ch));
        }
        out.clips.push_back(std::move(clip));
    }
    return true;
}

#endif

}  // namespace

// Returns false with out empty and, if error is not null, a reason worded to follow "cannot be
// loaded:". The outcome of the read is sorted into such reasons here, while the contents are left
// to LoadBytes.
bool ModelLibrary::LoadFile(const std::string& file, Model& out, std::string* error) {
    out = Model{};
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return false;
    };
    // Opened without waiting on a FIFO; a file of gigabytes is refused from its size alone.
    const engine::WholeFile read = engine::ReadWholeFile(file, {.maxBytes = kMaxFileBytes});
    using Status = engine::WholeFile::Status;
    switch (read.status) {
        case Status::Ok:
            break;
        case Status::Missing:
            return fail("no such file");
        case Status::CannotOpen:
            // ENOTDIR means that a part of the path is a file where a directory was expected, so
            // the model is simply not there.
            if (read.error == ENOTDIR) return fail("no such file");
            return fail("it cannot be opened: " + read.ErrorText());
        case Status::CannotStat:
            return fail("it cannot be read: " + read.ErrorText());
        case Status::Directory:
            return fail("it is a directory");
        case Status::Fifo:
            return fail("it is a FIFO, not a file");
        case Status::Device:
            return fail("it is a device, not a file");
        case Status::Link:  // links are followed
        case Status::NotRegular:
            return fail("it is not a regular file");
        case Status::TooLarge:
            return fail("it is " + std::to_string(read.size) +
                        " bytes, larger than a model may be (" + std::to_string(kMaxFileBytes) +
                        ")");
        case Status::CannotReadWhole:
            return fail("it cannot be read whole");
    }
    return LoadBytes(read.bytes, out, error);
}

// Also works on bytes that did not come through LoadFile, so it checks the size itself. Every
// failure goes through fail, which empties out again, so a half-converted model is not handed
// back.
bool ModelLibrary::LoadBytes(std::string_view bytes, Model& out, std::string* error) {
    out = Model{};
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        out = Model{};
        return false;
    };
#if BC_HAVE_TINYGLTF
    // The binary container's header and its JSON chunk, checked before the library sees them.
    if (bytes.size() > kMaxFileBytes) return fail("it is larger than a model may be");
    // 20 bytes are the 12 of the file header and the 8 of the first chunk's header. Having them
    // makes the fixed offsets read below valid and keeps bytes.size() - 20 from wrapping round.
    if (bytes.size() < 20 || bytes.substr(0, 4) != "glTF") return fail("not a glTF binary");
    if (Le32(bytes.data() + 4) != 2) return fail("not a glTF binary of version 2");
    if (Le32(bytes.data() + 8) != bytes.size())
        return fail("its header gives another length than the file has (cut or padded)");
    // The chunk's length is at byte 12, its type at 16 and its text from 20 on.
    const std::uint32_t jsonLength = Le32(bytes.data() + 12);
    if (bytes.substr(16, 4) != "JSON" || jsonLength > bytes.size() - 20)
        return fail("its first chunk is not JSON within the file");
    if (jsonLength > kMaxJsonBytes)
        return fail("its JSON is " + std::to_string(jsonLength) +
                    " bytes, larger than a model's may be (" + std::to_string(kMaxJsonBytes) + ")");
    if (JsonDepth(bytes.substr(20, jsonLength), kMaxJsonDepth) > kMaxJsonDepth)
        return fail("its JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");

    tinygltf::TinyGLTF loader;
    // Set before loading, so that references to other files met during parsing already reach the
    // refusing functions.
    loader.SetFsCallbacks({AnyFileExists, SamePath, ReadNoFile, WriteNoFile, nullptr});
    loader.SetImageLoader(SkipImage, nullptr);
    tinygltf::Model g;
    std::string err, warn, why;
    try {
        if (!loader.LoadBinaryFromMemory(&g, &err, &warn,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()), "")) {
            const std::string line = OneLine(err);
            return fail(line.empty() ? "not a glTF binary" : line);
        }
        // Checked before Convert sizes its per-node tables by this count.
        if (g.nodes.size() > kMaxNodes)
            return fail("it has " + std::to_string(g.nodes.size()) +
                        " nodes, more than a model may (" + std::to_string(kMaxNodes) + ")");
        if (!Convert(g, out, &why)) return fail(why);
        // Comes last because it needs the nodes, the local geometry and the clips all in place.
        FlattenModel(out);
    } catch (const std::exception& e) {
        // The library throws on some damage (a buffer of length 0 reads out of range).
        return fail("the glTF reader failed: " + OneLine(e.what()));
    } catch (...) {
        return fail("the glTF reader failed");
    }
    return true;
#else
    (void)bytes;
    return fail("this build reads no glTF (tinygltf was not installed)");
#endif
}

// Builds a magenta box 1.5 units a side, standing on the ground and centred on the origin in x and
// z. It has one node and no clips and goes through FlattenModel like a loaded model, so drawing it
// needs no special case.
Model ModelLibrary::StandIn(const std::string& path) {
    Model m;
    m.path = path;
    m.standIn = true;
    ModelNode node;
    node.name = "StandIn";
    const float h = 0.75f;
    const engine::Vec3 lo{-h, 0, -h}, hi{h, 2 * h, h};
    const engine::Vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z},
                               {lo.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                               {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Each row lists the corners of one side in p, in the order of the normals below: the first
    // row holds the four corners at lo.z and goes with (0, 0, -1).
    const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                             {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
    const engine::Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0},
                                     {1, 0, 0},  {0, 1, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f) {
        // Corners are repeated for each side, 24 vertices in all, because one vertex can carry
        // only one normal and the edges are meant to look sharp.
        const auto base = static_cast<std::uint32_t>(m.localVertices.size());
        for (int k = 0; k < 4; ++k) {
            const engine::Vec3 v = p[faces[f][k]];
            m.localVertices.push_back({v.x,
                                       v.y,
                                       v.z,
                                       normals[f].x,
                                       normals[f].y,
                                       normals[f].z,
                                       {255, 0, 255, 255},
                                       {90, 0, 90, 255}});
        }
        // Splits the side's four corners into two triangles along the line from the first to the
        // third, which makes 36 indices for the box.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.localIndices.push_back(base + i);
    }
    node.vertexCount = static_cast<std::uint32_t>(m.localVertices.size());
    node.indexCount = static_cast<std::uint32_t>(m.localIndices.size());
    m.nodes.push_back(node);
    FlattenModel(m);
    return m;
}

// Loads on the first request and answers from the cache after that. The returned reference stays
// valid as the cache grows, because each model lives in its own allocation and only the pointer to
// it is stored.
const Model& ModelLibrary::Get(std::string_view pathText) {
    auto it = models_.find(pathText);
    if (it != models_.end()) return *it->second;
    const std::string path(pathText);
    auto model = std::make_unique<Model>();
    const std::string file = root_ + "/" + path + ".glb";
    std::string error;
    // A path that climbs out of the models' directory is refused.
    const bool safe = !path.empty() && path.find("..") == std::string::npos && path.front() != '/';
    // LoadFile is then not called at all, and the path ends in the same box and log line as a
    // broken file.
    if (!safe) error = "not a model path";
    if (safe && LoadFile(file, *model, &error)) {
        // Set after loading, since LoadFile starts by resetting the whole model.
        model->path = path;
    } else {
        // The box is cached like any model, so a broken path is logged once and not read again on
        // every request.
        engine::Log::Error("Model \"" + path + "\" (" + file + ") cannot be loaded: " + error +
                           "; a stand-in box is drawn in its place");
        *model = StandIn(path);
    }
    // Taken before the move below, after which model no longer points to anything.
    const Model* raw = model.get();
    models_.emplace(path, std::move(model));
    order_.push_back(raw);
    return *raw;
}

}  // namespace renderer
