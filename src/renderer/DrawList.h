#pragma once
// One frame's geometry for the render device, built on the CPU: textured or coloured quads and
// triangles, each with a sort key. Build() orders them by (layer, order), and within equal
// keys groups equal draw state together, so a whole city frame goes out in a handful of draw
// calls: one per run of equal state (texture, shader, depth test).
//
// Items with the same layer and order have no defined order among themselves (grouping them by
// texture is what makes batching work); give overlapping things different orders.
// No GL here: the list is plain data, built and sorted without a context.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"

namespace renderer {

// A texture of the render device; 0 is "none", drawn as plain white times the vertex colour.
using TextureId = std::uint32_t;

enum class DrawMode : std::uint8_t {
    Colour,     // texture RGBA times vertex colour (sprites, shapes)
    AlphaMask,  // vertex colour with its alpha times the texture's single channel (text)
};

struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba8&) const = default;
};

// 24 bytes: position, texture coordinates, colour.
struct DrawVertex {
    float x, y, z;
    float u, v;
    Rgba8 colour;
};

// Where an item goes in the frame, and what it needs bound.
struct DrawKey {
    int layer = 0;  // -32768..32767: coarse order (world, effects, UI)
    int order = 0;  // -32768..32767: order within the layer
    TextureId texture = 0;
    DrawMode mode = DrawMode::Colour;
    bool depthTest = false;  // 3D geometry tests and writes depth; 2D draws in list order
};

// Texture coordinates of a quad: bottom-left (u0, v0) to top-right (u1, v1).
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// One draw call: a run of indices that share texture, shader and depth state.
struct DrawBatch {
    TextureId texture;
    DrawMode mode;
    bool depthTest;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
};

class DrawList {
  public:
    void Clear();
    void Reserve(std::size_t quads);

    // Axis-aligned rectangle from (x0, y0) to (x1, y1) at depth z.
    void AddRect(float x0, float y0, float x1, float y1, float z, Rgba8 colour, const DrawKey& key,
                 UvRect uv = {});
    // Any quad: corners counter-clockwise from the one that takes (u0, v0).
    void AddQuad(const std::array<engine::Vec3, 4>& corners, Rgba8 colour, const DrawKey& key,
                 UvRect uv = {});
    void AddTriangle(const std::array<engine::Vec3, 3>& corners, Rgba8 colour, const DrawKey& key,
                     const std::array<float, 6>& uvs = {0, 0, 1, 0, 0.5f, 1});

    // Sorts and batches what was added since Clear. Call before reading the results.
    void Build();

    std::size_t itemCount() const { return items_.size(); }
    // After Build: the items in drawing order. The low 32 bits of sortKey are the draw state
    // (texture, shader, depth test); the item's indices start at firstIndex.
    struct Item {
        std::uint64_t sortKey;  // layer, order, mode, depth, texture: see Pack
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;  // 3 or 4
        std::uint32_t firstIndex = 0;
    };
    const std::vector<Item>& items() const { return items_; }
    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

  private:
    static std::uint64_t Pack(const DrawKey& key);
    void SortItems();
    void Push(const DrawKey& key, std::uint32_t firstVertex, std::uint32_t count);

    std::vector<DrawVertex> vertices_;
    std::vector<Item> items_, scratch_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawBatch> batches_;
};

}  // namespace renderer
