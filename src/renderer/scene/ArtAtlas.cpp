#include "renderer/scene/ArtAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/log/Log.h"

namespace renderer {

namespace {

constexpr int kWhiteSize = 8;

void Uv(ArtRegion& r, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    r.uv = {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h,
            static_cast<float>(r.x + r.width) / w, static_cast<float>(r.y + r.height) / h};
}

struct Box {
    int x, y, width, height;
    bool Contains(const Box& b) const {
        return b.x >= x && b.y >= y && b.x + b.width <= x + width && b.y + b.height <= y + height;
    }
    bool Overlaps(const Box& b) const {
        return b.x < x + width && x < b.x + b.width && b.y < y + height && y < b.y + b.height;
    }
};

// Free rectangles of a page (the maximal empty boxes, overlapping one another). Each box goes
// as low as it fits, then as far left: the page fills from the bottom up, so its height is
// what the packing needed. Far tighter than shelves for art of mixed shapes.
class FreeBoxes {
  public:
    FreeBoxes(int width, int height) : free_{{0, 0, width, height}} {}

    bool Place(int width, int height, int& x, int& y) {
        const Box* best = nullptr;
        for (const Box& f : free_) {
            if (f.width < width || f.height < height) continue;
            if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = &f;
        }
        if (!best) return false;
        const Box used{best->x, best->y, width, height};
        x = used.x;
        y = used.y;
        split_.clear();
        for (const Box& f : free_) {
            if (!f.Overlaps(used)) {
                split_.push_back(f);
                continue;
            }
            // What is left of f around the used box: up to four maximal boxes.
            if (used.x > f.x) split_.push_back({f.x, f.y, used.x - f.x, f.height});
            if (used.x + used.width < f.x + f.width)
                split_.push_back(
                    {used.x + used.width, f.y, f.x + f.width - used.x - used.width, f.height});
            if (used.y > f.y) split_.push_back({f.x, f.y, f.width, used.y - f.y});
            if (used.y + used.height < f.y + f.height)
                split_.push_back(
                    {f.x, used.y + used.height, f.width, f.y + f.height - used.y - used.height});
        }
        // Keep only boxes no other box contains (of two equal ones, the first).
        free_.clear();
        for (std::size_t i = 0; i < split_.size(); ++i) {
            bool contained = false;
            for (std::size_t j = 0; j < split_.size() && !contained; ++j) {
                if (i == j || !split_[j].Contains(split_[i])) continue;
                contained = !split_[i].Contains(split_[j]) || j < i;
            }
            if (!contained) free_.push_back(split_[i]);
        }
        return true;
    }

  private:
    std::vector<Box> free_, split_;
};

}  // namespace

bool ArtAtlas::Plan(const std::vector<art::Entry>& entries, float scale) {
    entries_.clear();
    for (const art::Entry& e : entries) entries_.push_back(&e);
    entries_.push_back(&art::Missing());
    // Many boxes have room around their drawing (a house's box is as tall as the tallest one);
    // packing only what is drawn takes about 7 % less page.
    drawn_.clear();
    DrawList scratch;
    for (const art::Entry* e : entries_) {
        scratch.Clear();
        e->draw(art::Pen(scratch, DrawKey{}));
        Drawn d{-e->pivotX * e->width, -e->pivotY * e->height, (1.0f - e->pivotX) * e->width,
                (1.0f - e->pivotY) * e->height};
        if (!scratch.vertices().empty()) {
            Drawn v{1e30f, 1e30f, -1e30f, -1e30f};
            for (const DrawVertex& p : scratch.vertices()) {
                v.x0 = std::min(v.x0, p.x);
                v.y0 = std::min(v.y0, p.y);
                v.x1 = std::max(v.x1, p.x);
                v.y1 = std::max(v.y1, p.y);
            }
            d = {std::max(d.x0, v.x0), std::max(d.y0, v.y0), std::min(d.x1, v.x1),
                 std::min(d.y1, v.y1)};
        }
        drawn_.push_back(d);
    }
    for (float s = scale; s >= kMinCrispScale; s -= 0.125f)
        if (TryPack(s, kPreferredPageWidth, kPreferredPageHeight)) return true;
    for (float s = scale; s >= 0.25f; s *= 0.75f)
        if (TryPack(s, kMaxPageSize, kMaxPageSize)) return true;
    engine::Log::Error("ArtAtlas: the art does not fit a " + std::to_string(kMaxPageSize) +
                       " pixel page even at a quarter of its size");
    return false;
}

// Largest boxes first (ties by name, so the layout never depends on table order).
bool ArtAtlas::TryPack(float scale, int pageWidth, int maxHeight) {
    const std::size_t n = entries_.size();
    std::vector<ArtRegion> regions(n);
    double area = static_cast<double>(kWhiteSize + 2 * kPadding) * (kWhiteSize + 2 * kPadding);
    for (std::size_t i = 0; i < n; ++i) {
        const art::Entry& e = *entries_[i];
        ArtRegion& r = regions[i];
        r.entry = &e;
        // The whole box is w x h pixels, mapped onto its local units as before; the region is
        // the run of whole pixels that holds the drawing and the margin, so the drawing keeps
        // the same place within its pixels (and the picture its pixels).
        const int w = std::max(1, static_cast<int>(std::ceil(e.width * scale)));
        const int h = std::max(1, static_cast<int>(std::ceil(e.height * scale)));
        const Drawn& d = drawn_[i];
        auto trim = [&](float from, float to, float pivot, float size, int pixels, int& p0,
                        int& p1) {
            const float offset = pivot * size;
            p0 = std::clamp(static_cast<int>(std::floor((from + offset) * scale)) - kPadding, 0,
                            pixels);
            p1 = std::clamp(static_cast<int>(std::ceil((to + offset) * scale)) + kPadding, 0,
                            pixels);
            if (p1 <= p0) {  // draws nothing inside its box: keep one pixel
                p0 = 0;
                p1 = 1;
            }
        };
        int px0 = 0, px1 = 0, py0 = 0, py1 = 0;
        trim(d.x0, d.x1, e.pivotX, e.width, w, px0, px1);
        trim(d.y0, d.y1, e.pivotY, e.height, h, py0, py1);
        r.width = px1 - px0;
        r.height = py1 - py0;
        r.trimX = px0;
        r.trimY = py0;
        auto local = [](int p, int pixels, float pivot, float size, bool end) {
            if (p == 0) return -pivot * size;
            if (p == pixels && end) return (1.0f - pivot) * size;
            return static_cast<float>(p) / static_cast<float>(pixels) * size - pivot * size;
        };
        r.x0 = local(px0, w, e.pivotX, e.width, false);
        r.x1 = local(px1, w, e.pivotX, e.width, true);
        r.y0 = local(py0, h, e.pivotY, e.height, false);
        r.y1 = local(py1, h, e.pivotY, e.height, true);
        r.fx0 = static_cast<float>(px0) / static_cast<float>(w);
        r.fx1 = px1 == w ? 1.0f : static_cast<float>(px1) / static_cast<float>(w);
        r.fy0 = static_cast<float>(py0) / static_cast<float>(h);
        r.fy1 = py1 == h ? 1.0f : static_cast<float>(py1) / static_cast<float>(h);
        area += static_cast<double>(r.width + 2 * kPadding) * (r.height + 2 * kPadding);
    }
    if (area > static_cast<double>(pageWidth) * maxHeight) return false;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int sa = std::max(regions[a].width, regions[a].height);
        const int sb = std::max(regions[b].width, regions[b].height);
        if (sa != sb) return sa > sb;
        if (regions[a].height != regions[b].height) return regions[a].height > regions[b].height;
        return regions[a].entry->name < regions[b].entry->name;
    });
    FreeBoxes page(pageWidth, maxHeight);
    int top = 0;
    auto place = [&](ArtRegion& r) {
        int x = 0, y = 0;
        if (!page.Place(r.width + 2 * kPadding, r.height + 2 * kPadding, x, y)) return false;
        r.x = x + kPadding;
        r.y = y + kPadding;
        top = std::max(top, y + r.height + 2 * kPadding);
        return true;
    };
    for (std::size_t i : order)
        if (!place(regions[i])) return false;
    ArtRegion white;
    white.width = white.height = kWhiteSize;
    if (!place(white)) return false;

    const int height = top;
    for (ArtRegion& r : regions) Uv(r, pageWidth, height);
    // Sample the white block's middle only: its edges blend with the padding.
    const float cx =
        (static_cast<float>(white.x) + kWhiteSize / 2.0f) / static_cast<float>(pageWidth);
    const float cy = (static_cast<float>(white.y) + kWhiteSize / 2.0f) / static_cast<float>(height);
    white.uv = {cx, cy, cx, cy};

    regions_.clear();
    index_.clear();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        index_.emplace(std::string(regions[i].entry->name), regions_.size());
        regions_.push_back(regions[i]);
    }
    missing_ = regions[n - 1];
    white_ = white;
    pageWidth_ = pageWidth;
    pageHeight_ = height;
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
        const engine::Vec3 origin{static_cast<float>(r.x - r.trimX) + e.pivotX * e.width * scale_,
                                  static_cast<float>(r.y - r.trimY) + e.pivotY * e.height * scale_,
                                  0};
        art::Pen pen(list, key, origin, {scale_, 0, 0}, {0, scale_, 0});
        e.draw(pen);
    };
    for (const ArtRegion& r : regions_) draw(r);
    draw(missing_);
}

bool ArtAtlas::Bake(RenderTargets& gl, std::string* error) {
    if (pageWidth_ == 0) {
        if (error) *error = "the art was not planned before it was baked";
        return false;
    }
    if (texture_) gl.DestroyTexture(texture_);
    texture_ = gl.CreateRenderTarget(pageWidth_, pageHeight_);
    if (!texture_) {
        if (error) *error = "cannot make a render target for the art";
        return false;
    }
    Draw(gl);
    return true;
}

void ArtAtlas::Draw(RenderTargets& gl) const {
    DrawList list;
    FillBakeList(list);
    list.Build();
    engine::Mat4 vp = engine::Mat4::Orthographic(
        static_cast<float>(pageWidth_) / 2.0f, static_cast<float>(pageHeight_) / 2.0f, -1.0f, 1.0f);
    vp.at(0, 3) = -1.0f;  // atlas pixels (0..size) to clip space (-1..1)
    vp.at(1, 3) = -1.0f;
    gl.DrawToTarget(texture_, list, vp, false);  // mips only for views that need them
}

const ArtRegion& ArtAtlas::Region(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? missing_ : regions_[it->second];
}

}  // namespace renderer
