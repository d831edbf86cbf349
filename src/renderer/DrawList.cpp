/*
 * Collects quads and triangles, then turns them into one index list cut into batches of equal
 * state. Each Add call appends vertices and one item with a packed key; Build sorts the items and
 * writes their indices in that order, while the vertices stay where they were added. Shapes added
 * after a Build appear only after the next one, which rebuilds indices and batches from the start.
 */
#include "renderer/DrawList.h"

#include <algorithm>
#include <array>

namespace renderer {

namespace {
std::uint64_t Biased16(int v) {
    // Shifting makes negative values sort first as unsigned: -32768 becomes 0, 0 becomes 32768 and
    // 32767 becomes 65535. Values outside the range sort with the nearest end.
    v = std::clamp(v, -32768, 32767);
    return static_cast<std::uint64_t>(v + 32768);
}
}  // namespace

// 16 bits layer, 16 bits order, 1 bit depth test, 1 bit mode, 30 bits texture: comparing the
// packed numbers compares (layer, order) first, then groups equal state.
std::uint64_t DrawList::Pack(const DrawKey& key) {
    // The mask keeps a texture id from spilling into the mode and depth bits. Build reads the
    // texture back from these 30 bits, so an id has to fit in them.
    return (Biased16(key.layer) << 48) | (Biased16(key.order) << 32) |
           (static_cast<std::uint64_t>(key.depthTest) << 31) |
           (static_cast<std::uint64_t>(key.mode == DrawMode::AlphaMask) << 30) |
           (static_cast<std::uint64_t>(key.texture) & 0x3FFFFFFFu);
}

void DrawList::Clear() {
    vertices_.clear();
    items_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::Reserve(std::size_t quads) {
    // A quad takes four vertices, one item and two triangles of three indices: 100 quads reserve
    // 400, 100 and 600.
    vertices_.reserve(quads * 4);
    items_.reserve(quads);
    indices_.reserve(quads * 6);
}

void DrawList::Push(const DrawKey& key, std::uint32_t firstVertex, std::uint32_t count) {
    // The last field, the item's first index, is filled in by Build once the order is known.
    items_.push_back(Item{Pack(key), firstVertex, count, 0});
}

void DrawList::AddRect(float x0, float y0, float x1, float y1, float z, Rgba8 colour,
                       const DrawKey& key, UvRect uv) {
    auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.resize(first + 4);
    // Taken after the resize, which may move the storage.
    DrawVertex* v = &vertices_[first];
    v[0] = {x0, y0, z, uv.u0, uv.v0, colour};
    v[1] = {x1, y0, z, uv.u1, uv.v0, colour};
    v[2] = {x1, y1, z, uv.u1, uv.v1, colour};
    v[3] = {x0, y1, z, uv.u0, uv.v1, colour};
    Push(key, first, 4);
}

void DrawList::AddQuad(const std::array<engine::Vec3, 4>& c, Rgba8 colour, const DrawKey& key,
                       UvRect uv) {
    auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.resize(first + 4);
    DrawVertex* v = &vertices_[first];
    // Corners must run round the outline, because Build splits the quad along the line from c[0]
    // to c[2].
    v[0] = {c[0].x, c[0].y, c[0].z, uv.u0, uv.v0, colour};
    v[1] = {c[1].x, c[1].y, c[1].z, uv.u1, uv.v0, colour};
    v[2] = {c[2].x, c[2].y, c[2].z, uv.u1, uv.v1, colour};
    v[3] = {c[3].x, c[3].y, c[3].z, uv.u0, uv.v1, colour};
    Push(key, first, 4);
}

void DrawList::AddTriangle(const std::array<engine::Vec3, 3>& c, Rgba8 colour, const DrawKey& key,
                           const std::array<float, 6>& uvs) {
    auto first = static_cast<std::uint32_t>(vertices_.size());
    for (std::size_t i = 0; i < 3; ++i)
        vertices_.push_back({c[i].x, c[i].y, c[i].z, uvs[i * 2], uvs[i * 2 + 1], colour});
    // The count of 3 is what tells Build to write a single triangle.
    Push(key, first, 3);
}

// A stable LSD radix sort on the 64-bit key, a byte at a time: equal keys keep their submission
// order, and bytes that every item shares (most of the state, usually) cost one counting pass.
void DrawList::SortItems() {
    const std::size_t n = items_.size();
    if (n < 2) return;
    // All eight bytes are counted in one pass; the counts stay valid later because sorting moves
    // items without changing their keys.
    std::array<std::array<std::uint32_t, 256>, 8> counts{};
    for (const Item& it : items_)
        for (std::size_t d = 0; d < 8; ++d) ++counts[d][(it.sortKey >> (d * 8)) & 0xFFu];
    scratch_.resize(n);
    for (std::size_t d = 0; d < 8; ++d) {
        auto& c = counts[d];
        // If the first item's byte value occurs n times, every item has it and this pass would
        // change nothing.
        if (c[(items_[0].sortKey >> (d * 8)) & 0xFFu] == n) continue;
        std::uint32_t sum = 0;
        // Turns counts into start positions: 2, 0, 3 become 0, 2, 2.
        for (auto& v : c) {
            std::uint32_t k = v;
            v = sum;
            sum += k;
        }
        // Reading front to back while each position counts up is what keeps equal keys in order.
        for (const Item& it : items_) scratch_[c[(it.sortKey >> (d * 8)) & 0xFFu]++] = it;
        items_.swap(scratch_);
    }
}

void DrawList::Build() {
    SortItems();
    indices_.clear();
    batches_.clear();
    std::size_t total = 0;
    for (const Item& it : items_) total += it.vertexCount == 4 ? 6 : 3;
    // Sized in full before writing, so the raw pointer below stays valid throughout.
    indices_.resize(total);
    std::uint32_t* out = indices_.data();
    // The state bits are the low 32 bits of the key; a new batch starts where they change.
    std::uint64_t runState = ~0ull;
    for (Item& it : items_) {
        it.firstIndex = static_cast<std::uint32_t>(out - indices_.data());
        std::uint64_t state = it.sortKey & 0xFFFFFFFFull;
        // Only neighbours are merged: textures 1, 1, 2, 1 in rising order give three batches. A
        // change of layer or order alone does not start one.
        if (batches_.empty() || state != runState) {
            runState = state;
            batches_.push_back(DrawBatch{
                static_cast<TextureId>(state & 0x3FFFFFFFu),
                (state >> 30) & 1u ? DrawMode::AlphaMask : DrawMode::Colour,
                ((state >> 31) & 1u) != 0, static_cast<std::uint32_t>(out - indices_.data()), 0});
        }
        // A quad whose first vertex is 8 gives 8, 9, 10 and 8, 10, 11.
        std::uint32_t v = it.firstVertex;
        out[0] = v;
        out[1] = v + 1;
        out[2] = v + 2;
        if (it.vertexCount == 4) {
            out[3] = v;
            out[4] = v + 2;
            out[5] = v + 3;
            out += 6;
            batches_.back().indexCount += 6;
        } else {
            out += 3;
            batches_.back().indexCount += 3;
        }
    }
}

}  // namespace renderer
