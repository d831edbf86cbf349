/*
 * Decides which opaque mesh groups have stopped changing and can stay in a layer, and which areas
 * need drawing again around what still moves. Plan compares the frame with the previous one and
 * with the layer, picks the Direct, Bake or Layer mode, then has Covered and Dirty turn the movers
 * into rectangles of the screen and the shadow map. Both use ShadowRect to project boxes and
 * TileMask to merge the areas. Plan must see the frames in order, as shadowsKept_ and
 * previousMovers_ describe the one before.
 */
#include "renderer/scene/MeshLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace renderer {

namespace {

using engine::Vec3;

bool SameBytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

bool SameColour(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The box around a copy of the model at rest (its box's corners where the copy puts them).
MeshBounds BoundsOf(const Model& model, const MeshInstance& instance) {
    engine::Mat4 world;
    world.m = instance.world;
    MeshBounds b{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    // The bits of k pick a corner: 5 is binary 101, so high x, low y and high z. Under a rotation
    // the resulting box can be larger than the model needs.
    for (int k = 0; k < 8; ++k) {
        const Vec3 p = TransformPoint(
            world, {(k & 1) ? model.hi.x : model.lo.x, (k & 2) ? model.hi.y : model.lo.y,
                    (k & 4) ? model.hi.z : model.lo.z});
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
    return b;
}

}  // namespace

// There is no tolerance: the slightest camera move makes another view. Values that are switched
// off count too, such as the fog's colour without fog, which at worst costs a needless bake.
bool MeshLayer::Key::operator==(const Key& o) const {
    return SameBytes(viewProjection.m.data(), o.viewProjection.m.data(), sizeof(float) * 16) &&
           SameBytes(lightViewProjection.m.data(), o.lightViewProjection.m.data(),
                     sizeof(float) * 16) &&
           lightDirection.x == o.lightDirection.x && lightDirection.y == o.lightDirection.y &&
           lightDirection.z == o.lightDirection.z && SameColour(lightColor, o.lightColor) &&
           SameColour(ambientSky, o.ambientSky) && SameColour(ambientGround, o.ambientGround) &&
           SameColour(fogColor, o.fogColor) && SameColour(tint, o.tint) &&
           background == o.background && clearsColour == o.clearsColour && lit == o.lit &&
           shadows == o.shadows && fog == o.fog && shadowStrength == o.shadowStrength &&
           fogStart == o.fogStart && fogEnd == o.fogEnd && viewport == o.viewport;
}

// Gathers what the look of a still group depends on besides its own copies. A new frame value that
// changes the picture has to be added here and in operator==, or the layer would go on showing the
// old one.
MeshLayer::Key MeshLayer::KeyOf(const MeshFrame& f, const engine::Rect& viewport) {
    Key k;
    k.viewProjection = f.viewProjection;
    k.lightViewProjection = f.lightViewProjection;
    k.lightDirection = f.lightDirection;
    k.lightColor = f.lightColor;
    k.ambientSky = f.ambientSky;
    k.ambientGround = f.ambientGround;
    k.fogColor = f.fogColor;
    k.tint = f.tint;
    k.background = f.background;
    k.clearsColour = f.clearsColour;
    k.lit = f.lit;
    k.shadows = f.shadows;
    k.fog = f.fog;
    k.shadowStrength = f.shadowStrength;
    k.fogStart = f.fogStart;
    k.fogEnd = f.fogEnd;
    k.viewport = viewport;
    return k;
}

// Copies the instances instead of pointing at them, because MeshFrame::Clear empties the frame's
// array before the next one is built.
void MeshLayer::Keep(const MeshFrame& f, std::size_t group, Group& out) {
    const MeshGroup& g = f.opaque[group];
    out.model = g.model;
    out.castShadows = g.castShadows;
    out.instances.assign(f.instances.begin() + g.firstInstance,
                         f.instances.begin() + g.firstInstance + g.instanceCount);
}

// Comparing raw bytes works because MeshInstance is 72 bytes of floats and colours without
// padding. The order of the copies counts too. The count is tested first, which keeps the byte
// comparison inside both arrays.
bool MeshLayer::Same(const MeshFrame& f, std::size_t group, const Group& kept) {
    const MeshGroup& g = f.opaque[group];
    return g.model == kept.model && g.castShadows == kept.castShadows &&
           g.instanceCount == kept.instances.size() &&
           SameBytes(&f.instances[g.firstInstance], kept.instances.data(),
                     kept.instances.size() * sizeof(MeshInstance));
}

// A scene at rest takes three calls to settle: the first has nothing to compare with and is
// Direct, the second finds still groups and is Bake, the third finds the layer unchanged and is
// Layer. The next call overwrites the plan returned.
const MeshLayerPlan& MeshLayer::Plan(const MeshFrame& f, const engine::Rect& viewport, bool on) {
    const std::size_t n = f.opaque.size();
    plan_.mode = MeshLayerPlan::Mode::Direct;
    plan_.inLayer.assign(n, false);
    plan_.dirty.clear();
    plan_.depth.clear();
    plan_.redraw.clear();
    plan_.redrawRect.clear();
    plan_.redrawInstances.clear();
    plan_.shadowDirty.clear();
    lastMovers_.clear();
    plan_.shadowRedraw.clear();
    plan_.shadowRedrawRect.clear();
    const Key key = KeyOf(f, viewport);
    // A group is still when it is the same as last frame's under the same view.
    std::vector<bool> still(n, false);
    const bool sameView = haveLast_ && key == lastKey_;
    for (std::size_t g = 0; g < n && sameView; ++g)
        for (const Group& kept : last_)
            if (kept.model == f.opaque[g].model && kept.castShadows == f.opaque[g].castShadows)
                still[g] = Same(f, g, kept);

    // A layer drawn over a view that does not clear its colour would hold what lies under it.
    const bool usable = on && f.clearsColour && viewport.width >= 1 && viewport.height >= 1;
    bool use = usable && valid_ && key == layerKey_;
    // Each group of the layer must be in the frame unchanged, because one group cannot be taken
    // out of the layer alone. Moving or new groups do not spoil it; they just stay out of inLayer.
    for (const Group& kept : layer_) {
        if (!use) break;
        bool found = false;
        for (std::size_t g = 0; g < n && !found; ++g)
            if (f.opaque[g].model == kept.model && f.opaque[g].castShadows == kept.castShadows) {
                found = Same(f, g, kept);
                plan_.inLayer[g] = found;
            }
        use = found;
    }
    // A group that comes to rest later can join only through a new bake. Waiting kGrowthFrames
    // calls keeps a scene where things stop one after another from baking each time; past that
    // age, one still group outside the layer is enough.
    if (use && ++age_ >= kGrowthFrames)
        for (std::size_t g = 0; g < n; ++g)
            if (still[g] && !plan_.inLayer[g]) use = false;  // more has come to rest
    if (use) {
        plan_.mode = MeshLayerPlan::Mode::Layer;
    } else {
        valid_ = false;
        // The comparison above may have set some marks for the layer now being dropped.
        plan_.inLayer.assign(n, false);
        layer_.clear();
        if (usable) {
            // Ends up as the lowest point of the layer's copies, the height down to which Dirty
            // follows the shadows of moving things.
            floorY_ = 1e30f;
            for (std::size_t g = 0; g < n; ++g) {
                if (!still[g]) continue;
                plan_.inLayer[g] = true;
                layer_.emplace_back();
                Keep(f, g, layer_.back());
                for (const MeshInstance& i : layer_.back().instances)
                    floorY_ = std::min(floorY_, BoundsOf(*f.opaque[g].model, i).lo.y);
            }
        }
        if (!layer_.empty()) {
            plan_.mode = MeshLayerPlan::Mode::Bake;
            layerKey_ = key;
            valid_ = true;
            age_ = 0;
        }
    }
    plan_.wholeShadowMap = true;
    // Both need the final mode and inLayer. Dirty also needs shadowsKept_ and previousMovers_ as
    // the last call left them, so those are updated only afterwards.
    if (plan_.mode != MeshLayerPlan::Mode::Direct) {
        Covered(f, viewport);
        Dirty(f, viewport);
    }
    // What the shadow map holds for the next frame: the layer's casters and these movers.
    shadowsKept_ = plan_.mode != MeshLayerPlan::Mode::Direct && f.lit && f.shadows;
    std::swap(previousMovers_, lastMovers_);

    last_.resize(n);
    for (std::size_t g = 0; g < n; ++g) Keep(f, g, last_[g]);
    lastKey_ = key;
    haveLast_ = true;
    return plan_;
}

// Finds the pixels that a box and its shadow, followed down to floorY, can touch through vp. False
// means no bound was found and the caller must assume the whole area; true with an empty rectangle
// means nothing shows. A floorY of 1e30 makes the sweep zero, which leaves the box alone.
bool MeshLayer::ShadowRect(const MeshBounds& box, Vec3 light, float floorY, float margin,
                           const engine::Mat4& vp, float width, float height, engine::Rect& out) {
    // With the light this close to level, a shadow would run over 20 units along it for each unit
    // of height, so no bound is tried.
    const float down = -light.y;
    if (down < 0.05f) return false;
    const Vec3 lo{box.lo.x - margin, box.lo.y - margin, box.lo.z - margin};
    const Vec3 hi{box.hi.x + margin, box.hi.y + margin, box.hi.z + margin};
    // As far along the light as the top of the box must go to reach the floor.
    const Vec3 sweep = light * std::max(0.0f, (hi.y - floorY) / down);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    int behind = 0;
    // Takes the box's eight corners and, from k = 8 on, the same eight moved by the sweep. With
    // the top at 10, the floor at 0 and light (0.6, -0.8, 0), the sweep is 10 / 0.8 = 12.5 long,
    // or (7.5, -10, 0).
    for (int k = 0; k < 16; ++k) {
        Vec3 p{(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z};
        if (k & 8) p = p + sweep;
        const auto c = vp.Apply(p);
        // A point at or behind the camera has no place on the screen, and dividing by its w would
        // mirror it or blow it up. FitShadow's matrix gives w = 1, so the shadow map does not meet
        // this case.
        if (c[3] <= 1e-4f) {
            ++behind;
            continue;
        }
        const float sx = (c[0] / c[3] * 0.5f + 0.5f) * width;
        const float sy = (c[1] / c[3] * 0.5f + 0.5f) * height;
        x0 = std::min(x0, sx);
        y0 = std::min(y0, sy);
        x1 = std::max(x1, sx);
        y1 = std::max(y1, sy);
    }
    out = {0, 0, 0, 0};
    if (behind == 16) return true;  // all of it behind the camera: nothing of it shows
    // What crosses the camera's plane can reach any distance out on the screen, so the corners in
    // front do not bound it.
    if (behind > 0) return false;
    // Rounds outwards with a pixel to spare, then cuts to the area: 10.4 to 20.2 becomes 9 to 22.
    // A box beside the view ends with x1 <= x0 or y1 <= y0 and leaves out empty.
    x0 = std::max(0.0f, std::floor(x0) - 1.0f);
    y0 = std::max(0.0f, std::floor(y0) - 1.0f);
    x1 = std::min(width, std::ceil(x1) + 1.0f);
    y1 = std::min(height, std::ceil(y1) + 1.0f);
    if (x1 > x0 && y1 > y0) out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

namespace {

// Tiles of a grid over a w x h area, marked by rectangles and given back as a few rectangles.
class TileMask {
  public:
    TileMask(float w, float h, int tile)
        : w_(w),
          h_(h),
          tile_(tile),
          cols_(static_cast<int>(std::ceil(w / static_cast<float>(tile)))),
          rows_(static_cast<int>(std::ceil(h / static_cast<float>(tile)))),
          bits_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0) {}

    // Expects a rectangle already cut to the area, as ShadowRect gives it, since x and y are not
    // checked against zero. One is taken off because the far edge is exclusive: 0 to 32 fills one
    // tile of 32, not two.
    void Mark(const engine::Rect& r) {
        if (r.width <= 0 || r.height <= 0) return;
        const int c0 = static_cast<int>(r.x) / tile_;
        const int c1 = std::min(cols_ - 1, static_cast<int>(r.x + r.width - 1) / tile_);
        const int r0 = static_cast<int>(r.y) / tile_;
        const int r1 = std::min(rows_ - 1, static_cast<int>(r.y + r.height - 1) / tile_);
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) bits_[static_cast<std::size_t>(y * cols_ + x)] = 1;
    }

    // Runs of marked tiles in each row; a run with the same columns as one in the row below
    // makes that rectangle taller.
    void Rects(std::vector<engine::Rect>& out) const {
        std::vector<std::pair<std::size_t, int>> open, next;  // (index in out, first column)
        for (int y = 0; y < rows_; ++y) {
            next.clear();
            for (int x = 0; x < cols_;) {
                if (!bits_[static_cast<std::size_t>(y * cols_ + x)]) {
                    ++x;
                    continue;
                }
                int e = x;
                while (e < cols_ && bits_[static_cast<std::size_t>(y * cols_ + e)]) ++e;
                const auto rx = static_cast<float>(x * tile_), ry = static_cast<float>(y * tile_);
                const float rw = std::min(w_, static_cast<float>(e * tile_)) - rx;
                const float rh = std::min(h_, static_cast<float>((y + 1) * tile_)) - ry;
                std::size_t index = out.size();
                // Only runs of the row just below are in open, so a gap ends a rectangle's growth.
                // Two rows with columns 0 and 1 marked and a third with column 0 alone give two
                // rectangles, 2 by 2 tiles and 1 by 1.
                for (const auto& [i, first] : open) {
                    engine::Rect& below = out[i];
                    if (first == x && below.width == rw && below.y + below.height == ry) {
                        below.height += rh;
                        index = i;
                    }
                }
                if (index == out.size()) out.push_back({rx, ry, rw, rh});
                next.emplace_back(index, x);
                x = e;
            }
            std::swap(open, next);
        }
    }

  private:
    float w_, h_;
    int tile_, cols_, rows_;
    std::vector<std::uint8_t> bits_;
};

// Rectangles that share only an edge do not meet. An empty a meets nothing, which drops the copies
// ShadowRect found out of sight.
bool Meets(const engine::Rect& a, const engine::Rect& b) {
    return a.width > 0 && a.height > 0 && a.x < b.x + b.width && b.x < a.x + a.width &&
           a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

// Lists, for each rectangle, the layer's copies that reach into it; a run's rectangle index stands
// at the same place in runRects. A copy reaching two rectangles is written twice. Screen and
// shadow map runs share redrawInstances, so a run starts at that array's current size.
void MeshLayer::Redraw(const MeshFrame& f, const std::vector<engine::Rect>& rects,
                       const engine::Mat4& viewProjection, float width, float height,
                       bool castersOnly, std::vector<MeshGroup>& runs,
                       std::vector<std::uint32_t>& runRects) {
    // Each copy of the layer once, with where it stands (everywhere when that cannot be
    // bounded).
    struct Placed {
        engine::Rect rect;
        bool everywhere;
    };
    std::vector<Placed> placed;
    auto wanted = [&](std::size_t g) {
        return plan_.inLayer[g] && (!castersOnly || f.opaque[g].castShadows);
    };
    for (std::size_t g = 0; g < f.opaque.size(); ++g) {
        if (!wanted(g)) continue;
        const MeshGroup& group = f.opaque[g];
        for (std::uint32_t i = 0; i < group.instanceCount; ++i) {
            Placed p{};
            p.everywhere =
                !ShadowRect(BoundsOf(*group.model, f.instances[group.firstInstance + i]),
                            f.lightDirection, 1e30f, 0.0f, viewProjection, width, height, p.rect);
            placed.push_back(p);
        }
    }
    for (std::size_t r = 0; r < rects.size(); ++r) {
        // Steps through placed together with the copies, so both passes must visit the same groups
        // in the same order, and it advances for skipped copies too.
        std::size_t k = 0;
        for (std::size_t g = 0; g < f.opaque.size(); ++g) {
            if (!wanted(g)) continue;
            const MeshGroup& group = f.opaque[g];
            MeshGroup run{group.model, group.castShadows,
                          static_cast<std::uint32_t>(plan_.redrawInstances.size()), 0, 0.0f};
            for (std::uint32_t i = 0; i < group.instanceCount; ++i, ++k) {
                if (!placed[k].everywhere && !Meets(placed[k].rect, rects[r])) continue;
                plan_.redrawInstances.push_back(f.instances[group.firstInstance + i]);
                ++run.instanceCount;
            }
            if (run.instanceCount == 0) continue;
            runs.push_back(run);
            runRects.push_back(static_cast<std::uint32_t>(r));
        }
    }
}

// Marks the tiles where anything outside the layer stands: other opaque groups, see-through ones
// and the batch. Their shadows are left to Dirty. One box without a bound turns the result into
// the whole viewport.
void MeshLayer::Covered(const MeshFrame& f, const engine::Rect& viewport) {
    TileMask mask(viewport.width, viewport.height, kTile);
    bool whole = false;
    auto mark = [&](const MeshBounds& box) {
        engine::Rect r;
        if (whole) return;
        if (!ShadowRect(box, f.lightDirection, 1e30f, 0.0f, f.viewProjection, viewport.width,
                        viewport.height, r))
            whole = true;
        else
            mask.Mark(r);
    };
    for (const std::vector<MeshGroup>* list : {&f.opaque, &f.transparent})
        for (std::size_t g = 0; g < list->size(); ++g) {
            const MeshGroup& group = (*list)[g];
            if (list == &f.opaque && plan_.inLayer[g]) continue;
            for (std::uint32_t i = 0; i < group.instanceCount; ++i)
                mark(BoundsOf(*group.model, f.instances[group.firstInstance + i]));
        }
    for (const MeshBounds& b : f.batchBounds) mark(b);
    if (whole)
        plan_.depth.push_back({0, 0, viewport.width, viewport.height});
    else
        mask.Rects(plan_.depth);
}

void MeshLayer::Dirty(const MeshFrame& f, const engine::Rect& viewport) {
    lastMovers_.clear();
    if (!f.lit || !f.shadows) return;  // nothing moving casts a shadow
    const float w = viewport.width, h = viewport.height;
    const auto mapSize = static_cast<float>(MeshDrawer::kShadowMapSize);
    TileMask screen(w, h, kTile), map(mapSize, mapSize, kShadowTile);
    // The filter reaches a texel and a half of the shadow map around a caster's edge.
    const engine::Mat4& l = f.lightViewProjection;
    // The first row's length is clip units per world unit, and the map spans 2 clip units. For a
    // half width of 50 it is 0.02, so a texel is 2 / (0.02 * 2048) = 0.049 units and the margin
    // 0.148.
    const float scale =
        std::sqrt(l.at(0, 0) * l.at(0, 0) + l.at(0, 1) * l.at(0, 1) + l.at(0, 2) * l.at(0, 2));
    const float texel = scale > 0.0f ? 2.0f / (scale * mapSize) : 1.0f;
    const float margin = 2.0f * texel + 0.05f;
    bool wholeScreen = false, wholeMap = false;
    // Measures the box twice: on the screen with its shadow down to floorY_, and in the shadow map
    // by itself.
    auto mark = [&](const MeshBounds& box) {
        engine::Rect r;
        if (!wholeScreen) {
            if (!ShadowRect(box, f.lightDirection, floorY_, margin, f.viewProjection, w, h, r))
                wholeScreen = true;
            else
                screen.Mark(r);
        }
        // Where the mover stands in the shadow map (the light's view has no sweep to make).
        if (!ShadowRect(box, f.lightDirection, 1e30f, texel, l, mapSize, mapSize, r))
            wholeMap = true;
        else if (r.width > 0 && r.height > 0)
            lastMovers_.push_back(r);
    };
    for (std::size_t g = 0; g < f.opaque.size(); ++g) {
        const MeshGroup& group = f.opaque[g];
        if (plan_.inLayer[g] || !group.castShadows) continue;
        for (std::uint32_t i = 0; i < group.instanceCount; ++i)
            mark(BoundsOf(*group.model, f.instances[group.firstInstance + i]));
    }
    for (const MeshBounds& b : f.batchBounds) mark(b);
    if (wholeScreen)
        plan_.dirty.push_back({0, 0, w, h});
    else
        screen.Rects(plan_.dirty);
    // Takes the layer's copies whether they cast shadows or not, because a shadow can fall on
    // either; the shadow map below needs only the casters.
    Redraw(f, plan_.dirty, f.viewProjection, w, h, false, plan_.redraw, plan_.redrawRect);

    // The shadow map keeps last frame's: where a mover stood then or stands now, its depth is
    // cleared and the layer's casters drawn again before the movers are.
    if (plan_.mode != MeshLayerPlan::Mode::Layer || !shadowsKept_ || wholeMap) {
        // Patching works only on a map that the last call left holding this same layer. A fresh
        // bake changes its casters, and a mover without a bound gives no rectangle to clear.
        plan_.wholeShadowMap = true;
    } else {
        plan_.wholeShadowMap = false;
        // One mask takes both lists, so a mover's old and new places, where they overlap, are
        // cleared and drawn once.
        for (const engine::Rect& r : previousMovers_) map.Mark(r);
        for (const engine::Rect& r : lastMovers_) map.Mark(r);
        map.Rects(plan_.shadowDirty);
        Redraw(f, plan_.shadowDirty, l, mapSize, mapSize, true, plan_.shadowRedraw,
               plan_.shadowRedrawRect);
    }
}

}  // namespace renderer
