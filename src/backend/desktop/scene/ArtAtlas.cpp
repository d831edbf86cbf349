/*
 * Packs the boxes of all art entries into one texture page and draws each entry's routine into its
 * own region. Plan looks for a scale that fits by calling TryPack, which stores a layout only once
 * everything has found a place. FillBakeList turns that stored layout into shapes, and Bake draws
 * them into a render target, planning first if no page exists yet. Regions keep pointers to the
 * entries, so the table given to Plan must outlive the layout.
 */
#include "backend/desktop/scene/ArtAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "backend/desktop/GlRenderer.h"
#include "engine/log/Log.h"

namespace backend {

namespace {

constexpr int kWhiteSize = 8;

// Needs the final page size, so it runs after packing. A region at x 4, 44 wide, on a 2048 page
// gets u from 4/2048 to 48/2048.
void Uv(ArtRegion& r, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    r.uv = {static_cast<float>(r.x) / w, static_cast<float>(r.y) / h,
            static_cast<float>(r.x + r.width) / w, static_cast<float>(r.y + r.height) / h};
}

struct Box {
    int x, y, width, height;
    // Equal boxes contain each other; Place has to break that tie itself.
    bool Contains(const Box& b) const {
        return b.x >= x && b.y >= y && b.x + b.width <= x + width && b.y + b.height <= y + height;
    }
    // Strict comparisons: boxes that only share an edge do not overlap, so neighbours may touch.
    bool Overlaps(const Box& b) const {
        return b.x < x + width && x < b.x + b.width && b.y < y + height && y < b.y + b.height;
    }
};

// Free rectangles of a page (the maximal empty boxes, overlapping one another). Each box goes
// where its top edge ends lowest, then leftmost: the page fills from the bottom up, so its
// height is what the packing needed. Far tighter than shelves for art of mixed shapes.
class FreeBoxes {
  public:
    FreeBoxes(int width, int height) : free_{{0, 0, width, height}} {}

    // On failure x, y and the free list stay unchanged.
    bool Place(int width, int height, int& x, int& y) {
        const Box* best = nullptr;
        for (const Box& f : free_) {
            if (f.width < width || f.height < height) continue;
            if (!best || f.y + height < best->y + height ||
                (f.y == best->y && f.x < best->x))
                best = &f;
        }
        if (!best) return false;
        // A copy, because best points into free_, which is cleared below.
        const Box used{best->x, best->y, width, height};
        x = used.x;
        y = used.y;
        split_.clear();
        // Every free box that the new one touches is cut, not just the chosen one, since free
        // boxes overlap. Placing 52 x 52 in the corner of an empty 2048 x 2048 page leaves a 1996
        // x 2048 box on the right and a 2048 x 1996 box above.
        for (const Box& f : free_) {
            if (!f.Overlaps(used)) {
                split_.push_back(f);
                continue;
            }
            // What is left of f around the used box: up to four maximal boxes.
            if (used.x > f.x) split_.push_back({f.x, f.y, used.x - f.x, f.height});
            if (used.x + used.width < f.x + f.width)
                split_.push_back({used.x + used.width, f.y, f.x + f.width - used.x - used.width, f.height});
            if (used.y > f.y) split_.push_back({f.x, f.y, f.width, used.y - f.y});
            if (used.y + used.height < f.y + f.height)
                split_.push_back({f.x, used.y + used.height, f.width, f.y + f.height - used.y - used.height});
        }
        // Keep only boxes no other box contains (of two equal ones, the first).
        free_.clear();
        for (std::size_t i = 0; i < split_.size(); ++i) {
            bool contained = false;
            for (std::size_t j = 0; j < split_.size() && !contained; ++j) {
                if (i == j || !split_[j].Contains(split_[i])) continue;
                // Equal boxes would otherwise remove each other and lose the space; the lower
                // index survives.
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
    // The missing-art box must come last: TryPack takes the last region as missing_.
    entries_.push_back(&art::Missing());
    // From 2.0 this tries 2, 1.875 and so on down to exactly 1, as steps of 0.125 add no rounding
    // error.
    for (float s = scale; s >= kMinCrispScale; s -= 0.125f)
        if (TryPack(s, kPreferredPageWidth, kPreferredPageHeight)) return true;
    // Starts again from the full scale on the largest page: 2, 1.5, 1.125, 0.84 and on down to
    // about 0.27.
    for (float s = scale; s >= 0.25f; s *= 0.75f)
        if (TryPack(s, kMaxPageSize, kMaxPageSize)) return true;
    engine::Log::Error("ArtAtlas: the art does not fit a " + std::to_string(kMaxPageSize) +
                       " pixel page even at a quarter of its size");
    return false;
}

// Largest boxes first (ties by name, so the layout never depends on table order).
bool ArtAtlas::TryPack(float scale, int pageWidth, int maxHeight) {
    // Works on local copies until everything is placed, so a failed try leaves the previous layout
    // intact.
    const std::size_t n = entries_.size();
    std::vector<ArtRegion> regions(n);
    double area = static_cast<double>(kWhiteSize + 2 * kPadding) * (kWhiteSize + 2 * kPadding);
    for (std::size_t i = 0; i < n; ++i) {
        regions[i].entry = entries_[i];
        // Rounded up so the art is not cut short: 22 units at scale 1.875 are 41.25 pixels and get
        // 42.
        regions[i].width = std::max(1, static_cast<int>(std::ceil(entries_[i]->width * scale)));
        regions[i].height = std::max(1, static_cast<int>(std::ceil(entries_[i]->height * scale)));
        area += static_cast<double>(regions[i].width + 2 * kPadding) * (regions[i].height + 2 * kPadding);
    }
    // A cheap early exit. Passing it does not mean the boxes fit, as their shapes may still leave
    // gaps.
    if (area > static_cast<double>(pageWidth) * maxHeight) return false;
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Size means the longer side: 100 x 10 goes before 60 x 60. Between equal longer sides the
    // taller box goes first.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int sa = std::max(regions[a].width, regions[a].height);
        const int sb = std::max(regions[b].width, regions[b].height);
        if (sa != sb) return sa > sb;
        if (regions[a].height != regions[b].height) return regions[a].height > regions[b].height;
        return regions[a].entry->name < regions[b].entry->name;
    });
    FreeBoxes page(pageWidth, maxHeight);
    int top = 0;
    // Reserves the padding on every side but records the inner corner. A 44 x 44 region in the
    // page corner takes 52 x 52 and starts at (4, 4); top becomes 52.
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
    // The white block has no entry, so it has no routine to call; FillBakeList draws it as a
    // rectangle.
    ArtRegion white;
    white.width = white.height = kWhiteSize;
    if (!place(white)) return false;

    // The page is trimmed to the height in use, so v must be divided by this and not by maxHeight.
    const int height = top;
    for (ArtRegion& r : regions) Uv(r, pageWidth, height);
    // Sample the white block's middle only: its edges blend with the padding.
    const float cx = (static_cast<float>(white.x) + kWhiteSize / 2.0f) / static_cast<float>(pageWidth);
    const float cy = (static_cast<float>(white.y) + kWhiteSize / 2.0f) / static_cast<float>(height);
    white.uv = {cx, cy, cx, cy};

    regions_.clear();
    index_.clear();
    // Leaves out the last region, the missing-art box, so Has never reports it. If a name occurs
    // twice, emplace keeps the first.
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
        // The pen's origin is the pivot's place inside the region. For a 22 wide entry with pivot
        // 0.5 at x 4 and scale 2 it is 4 + 22 = 26, so local -11 lands on 4. Nothing here clips a
        // routine to its box.
        const engine::Vec3 origin{static_cast<float>(r.x) + e.pivotX * e.width * scale_,
                                  static_cast<float>(r.y) + e.pivotY * e.height * scale_, 0};
        art::Pen pen(list, key, origin, {scale_, 0, 0}, {0, scale_, 0});
        e.draw(pen);
    };
    for (const ArtRegion& r : regions_) draw(r);
    draw(missing_);
}

bool ArtAtlas::Bake(GlRenderer& gl, std::string* error) {
    if (pageWidth_ == 0 && !Plan(art::Entries())) {
        if (error) *error = "the art does not fit one texture";
        return false;
    }
    // Baking again replaces the texture, so ids taken from texture() earlier must be fetched anew.
    if (texture_) gl.DestroyTexture(texture_);
    texture_ = gl.CreateRenderTarget(pageWidth_, pageHeight_);
    if (!texture_) {
        if (error) *error = "cannot make a render target for the art";
        return false;
    }
    DrawList list;
    FillBakeList(list);
    list.Build();
    // Half sizes scale 0..2048 to 0..2; the -1 shift below then gives -1..1.
    engine::Mat4 vp = engine::Mat4::Orthographic(static_cast<float>(pageWidth_) / 2.0f,
                                                 static_cast<float>(pageHeight_) / 2.0f, -1.0f, 1.0f);
    vp.at(0, 3) = -1.0f;  // atlas pixels (0..size) to clip space (-1..1)
    vp.at(1, 3) = -1.0f;
    gl.DrawToTarget(texture_, list, vp, false);  // mips only for views that need them
    return true;
}

// The reference points into the current layout, and the next successful Plan replaces it. Before
// the first one, the result has a null entry.
const ArtRegion& ArtAtlas::Region(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? missing_ : regions_[it->second];
}

}  // namespace backend
