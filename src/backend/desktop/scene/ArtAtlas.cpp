#include "backend/desktop/scene/ArtAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "backend/desktop/GlRenderer.h"
#include "engine/log/Log.h"

namespace backend {

namespace {

constexpr int kWhiteSize = 8;

void Uv(ArtRegion& r, int pageSize) {
    const float s = static_cast<float>(pageSize);
    r.uv = {static_cast<float>(r.x) / s, static_cast<float>(r.y) / s,
            static_cast<float>(r.x + r.width) / s, static_cast<float>(r.y + r.height) / s};
}

}  // namespace

bool ArtAtlas::Plan(const std::vector<art::Entry>& entries, float scale) {
    entries_.clear();
    for (const art::Entry& e : entries) entries_.push_back(&e);
    entries_.push_back(&art::Missing());
    // A page of at most kPreferredPageSize at kMinCrispScale or more first: the 2D camera
    // shows about 0.9 screen pixels per world unit at 720 lines, so that is still sharper than
    // the screen, and the smaller texture starts faster and holds far less memory. Then the
    // largest page, coming down from the full scale.
    for (int page = 1024; page <= kPreferredPageSize; page *= 2)
        for (float s = scale; s >= kMinCrispScale; s -= 0.125f)
            if (TryPack(s, page)) return true;
    for (float s = scale; s >= 0.25f; s *= 0.75f)
        if (TryPack(s, kMaxPageSize)) return true;
    engine::Log::Error("ArtAtlas: the art does not fit a " + std::to_string(kMaxPageSize) +
                       " pixel page even at a quarter of its size");
    return false;
}

// Shelves, tallest entries first (ties by name, so the layout never depends on table order).
bool ArtAtlas::TryPack(float scale, int pageSize) {
    const std::size_t n = entries_.size();
    std::vector<ArtRegion> regions(n);
    for (std::size_t i = 0; i < n; ++i) {
        regions[i].entry = entries_[i];
        regions[i].width = std::max(1, static_cast<int>(std::ceil(entries_[i]->width * scale)));
        regions[i].height = std::max(1, static_cast<int>(std::ceil(entries_[i]->height * scale)));
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (regions[a].height != regions[b].height) return regions[a].height > regions[b].height;
        return regions[a].entry->name < regions[b].entry->name;
    });
    // Each region goes on the open shelf it wastes least height on, else on a new shelf.
    struct Shelf {
        int y, height, x;
    };
    std::vector<Shelf> shelves;
    int top = 0;
    auto place = [&](ArtRegion& r) {
        const int w = r.width + 2 * kPadding, h = r.height + 2 * kPadding;
        if (w > pageSize) return false;
        Shelf* best = nullptr;
        for (Shelf& s : shelves)
            if (s.height >= h && s.x + w <= pageSize && (!best || s.height < best->height))
                best = &s;
        if (!best) {
            if (top + h > pageSize) return false;
            shelves.push_back({top, h, 0});
            top += h;
            best = &shelves.back();
        }
        r.x = best->x + kPadding;
        r.y = best->y + kPadding;
        best->x += w;
        Uv(r, pageSize);
        return true;
    };
    ArtRegion white;
    white.width = white.height = kWhiteSize;
    if (!place(white)) return false;
    for (std::size_t i : order)
        if (!place(regions[i])) return false;
    // Sample the white block's middle only: its edges blend with the padding.
    const float s = static_cast<float>(pageSize);
    const float cx = (static_cast<float>(white.x) + kWhiteSize / 2.0f) / s;
    const float cy = (static_cast<float>(white.y) + kWhiteSize / 2.0f) / s;
    white.uv = {cx, cy, cx, cy};

    regions_.clear();
    index_.clear();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        index_.emplace(std::string(regions[i].entry->name), regions_.size());
        regions_.push_back(regions[i]);
    }
    missing_ = regions[n - 1];
    white_ = white;
    pageSize_ = pageSize;
    scale_ = scale;
    return true;
}

void ArtAtlas::FillBakeList(DrawList& list) const {
    list.Clear();
    const DrawKey key{};
    list.AddRect(static_cast<float>(white_.x), static_cast<float>(white_.y),
                 static_cast<float>(white_.x + white_.width),
                 static_cast<float>(white_.y + white_.height), 0, {255, 255, 255, 255}, key);
    auto draw = [&](const ArtRegion& r) {
        const art::Entry& e = *r.entry;
        const engine::Vec3 origin{static_cast<float>(r.x) + e.pivotX * e.width * scale_,
                                  static_cast<float>(r.y) + e.pivotY * e.height * scale_, 0};
        art::Pen pen(list, key, origin, {scale_, 0, 0}, {0, scale_, 0});
        e.draw(pen);
    };
    for (const ArtRegion& r : regions_) draw(r);
    draw(missing_);
}

bool ArtAtlas::Bake(GlRenderer& gl, std::string* error) {
    if (pageSize_ == 0 && !Plan(art::Entries())) {
        if (error) *error = "the art does not fit one texture";
        return false;
    }
    if (texture_) gl.DestroyTexture(texture_);
    texture_ = gl.CreateRenderTarget(pageSize_, pageSize_);
    if (!texture_) {
        if (error) *error = "cannot make a render target for the art";
        return false;
    }
    DrawList list;
    FillBakeList(list);
    list.Build();
    const float half = static_cast<float>(pageSize_) / 2.0f;
    engine::Mat4 vp = engine::Mat4::Orthographic(half, half, -1.0f, 1.0f);
    vp.at(0, 3) = -1.0f;  // atlas pixels (0..size) to clip space (-1..1)
    vp.at(1, 3) = -1.0f;
    gl.DrawToTarget(texture_, list, vp, false);  // mips only for views that need them
    return true;
}

const ArtRegion& ArtAtlas::Region(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? missing_ : regions_[it->second];
}

}  // namespace backend
