/*
 * Turns a scene into draw-list quads for one camera. Draw stores the camera's values in members,
 * then Visit walks down from the root objects, carrying the world transform and filling the
 * sprite, label and canvas lists. Draw sorts the first two lists by key and emits sprites first,
 * then labels, which get their final size and layout from Place at that point. Measure also goes
 * through Place, so the numbers it reports come from the same layout rules as the drawn text.
 * TakeCanvases hands over the canvas list and depends on a Draw of the same scene in the same
 * frame.
 */
#include "renderer/scene/WorldDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "renderer/scene/Colours.h"
#include "renderer/scene/LabelFitter.h"

namespace renderer {

namespace {

// Layers of the world list: sprites, then labels over them.
constexpr int kSpriteLayer = 0;
constexpr int kLabelLayer = 1;

// Floats to unsigned integers of the same order.
std::uint32_t Ordered(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    // A negative float has the top bit set and its bits grow as the value falls, so all are
    // inverted; others get the top bit to land above. -1.0f (0xBF800000) becomes 0x407FFFFF and
    // 1.0f (0x3F800000) becomes 0xBF800000.
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

}  // namespace

WorldDrawer::SortKey WorldDrawer::KeyOf(const std::array<float, 4>& clip, float depth, int order,
                                        std::uint64_t creation) const {
    // Guards the divisions below: a point with w of 0 keeps its raw x and y.
    const float w = clip[3] != 0.0f ? clip[3] : 1.0f;
    // The bias maps the int range onto 0 to 0xFFFFFFFF, so negative orders compare below positive
    // ones and the value fits the upper half: -1 becomes 0x7FFFFFFF, 0 becomes 0x80000000.
    // Widening to 64 bits first keeps the addition from overflowing.
    const auto biasedOrder =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(order) + 0x80000000ll);
    // Higher on screen first and farther first: those two compare reversed.
    const std::uint64_t major =
        (biasedOrder << 32) | static_cast<std::uint32_t>(~Ordered(clip[1] / w));
    // Depth is inverted, so a greater distance gives a smaller number and sorts first. Screen x is
    // left as it is, so the left comes first among equal depths.
    const std::uint64_t minor =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(~Ordered(depth))) << 32) |
        Ordered(clip[0] / w);
    return {major, minor, creation};
}

// Takes corners in clip space, where the view spans -w to w on x and y. Asking that all four lie
// beyond one plane keeps a quad larger than the view, whose corners are all outside but on
// different sides. A quad that passes a corner of the view may be kept needlessly, which costs a
// quad but loses no picture.
bool WorldDrawer::Culled(const std::array<std::array<float, 4>, 4>& c) {
    auto all = [&](auto outside) {
        for (const auto& p : c)
            if (!outside(p)) return false;
        return true;
    };
    return all([](const auto& p) { return p[3] <= 0.0f; }) ||
           all([](const auto& p) { return p[0] < -p[3]; }) ||
           all([](const auto& p) { return p[0] > p[3]; }) ||
           all([](const auto& p) { return p[1] < -p[3]; }) ||
           all([](const auto& p) { return p[1] > p[3]; });
}

// Expects the per-camera members to be set and the object to be active. The root must be visited
// before its children, because they sort by the anchor it leaves in the members.
void WorldDrawer::Visit(const engine::GameObject& object, const Affine& parent) {
    const engine::Transform& tr = object.transform();
    const engine::Quat q = tr.localRotation;
    const engine::Vec3 s = tr.localScale;
    Affine world;
    // Without rotation the local axes stay aligned with the parent's, so scaling those gives the
    // same result as the branch below with less work.
    if (q == engine::Quat{}) {
        world.x = parent.x * s.x;
        world.y = parent.y * s.y;
        world.z = parent.z * s.z;
    } else {
        // Each local axis is scaled, rotated, then expressed in the parent's axes. Keeping three
        // full axes instead of a rotation and a scale preserves the skew that a rotated child gets
        // under an unevenly scaled parent.
        const engine::Vec3 rx = q * engine::Vec3{s.x, 0, 0};
        const engine::Vec3 ry = q * engine::Vec3{0, s.y, 0};
        const engine::Vec3 rz = q * engine::Vec3{0, 0, s.z};
        world.x = parent.x * rx.x + parent.y * rx.y + parent.z * rx.z;
        world.y = parent.x * ry.x + parent.y * ry.y + parent.z * ry.z;
        world.z = parent.x * rz.x + parent.y * rz.y + parent.z * rz.z;
    }
    // The position goes through the parent's axes, not the object's own scale: local (1, 0, 0)
    // under a parent at x 10 with scale 2 stands at x 12.
    world.t = parent.Point(tr.localPosition);
    if (!object.parent()) {
        // A thing standing in the city (a walker, a vehicle, a building) is a root object: all
        // its parts sort by where it stands.
        anchorClip_ = viewProjection_.Apply(world.t);
        anchorDepth_ = engine::Vec3::Dot(world.t - cameraPosition_, cameraForward_);
    }

    // In 3D a model stands for the sprites of its object.
    bool modelled = false;
    // Looked up before the main loop, so a sprite listed ahead of the mesh is left out as well.
    if (!orthographic_)
        for (const auto& c : object.components())
            if (kinds_.Of(*c) == ComponentKinds::Kind::Mesh) modelled = true;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        const ComponentKinds::Kind kind = kinds_.Of(*c);
        if (kind == ComponentKinds::Kind::Sprite) {
            if (modelled) continue;
            const auto& sr = static_cast<const engine::SpriteRenderer&>(*c);
            if (sr.sprite.empty() || sr.color.a <= 0.0f) continue;
            // The item keeps a pointer to this region and Draw reads its uv after the walk, so the
            // region must stay in place until then.
            const ArtRegion& r = art_.Region(sr.sprite);
            const float x0 = r.x0, x1 = r.x1, y0 = r.y0, y1 = r.y1;
            SpriteItem item{{}, {}, &r, {}};
            if (orthographic_) {
                // Both branches list the corners in the same order, around the quad from (x0, y0),
                // so that they pair with the region's uv in the same way.
                item.corners = {world.Point({x0, y0, 0}), world.Point({x1, y0, 0}),
                                world.Point({x1, y1, 0}), world.Point({x0, y1, 0})};
            } else {
                // Standing up, facing the camera, as large as the object's scale makes it.
                const float unit = 1.0f / art::pixelsPerUnit;
                // Only the lengths of the world axes are used, so the object's own rotation does
                // not turn the sprite here. At scale 1, a region pixelsPerUnit wide becomes one
                // world unit wide.
                const engine::Vec3 right = cameraRight_ * (world.x.Length() * unit);
                const engine::Vec3 up = cameraUp_ * (world.y.Length() * unit);
                item.corners = {world.t + right * x0 + up * y0, world.t + right * x1 + up * y0,
                                world.t + right * x1 + up * y1, world.t + right * x0 + up * y1};
            }
            const std::array<std::array<float, 4>, 4> clip = {
                viewProjection_.Apply(item.corners[0]), viewProjection_.Apply(item.corners[1]),
                viewProjection_.Apply(item.corners[2]), viewProjection_.Apply(item.corners[3])};
            // Skips this sprite alone; the children are still walked, since they may stand inside
            // the view.
            if (Culled(clip)) continue;
            item.colour = Tinted(sr.color, tint_);
            item.key = KeyOf(anchorClip_, anchorDepth_, sr.sortingOrder, sr.creationOrder());
            sprites_.push_back(item);
        } else if (kind == ComponentKinds::Kind::Canvas) {
            canvases_.push_back(&object);
        } else if (kind == ComponentKinds::Kind::Label) {
            const auto& label = static_cast<const engine::Label&>(*c);
            if (!label.visible || label.text.empty() || label.color.a <= 0.0f) continue;
            // Tested by its centre, as its extent is unknown until Place lays it out. The view's
            // edge is at 1 times w, so with w of 2 an x of 2.8 is kept and 3.2 is dropped.
            const auto clip = viewProjection_.Apply(world.t);
            // Labels are short: one whose anchor is well outside the view cannot reach into it.
            if (clip[3] <= 0.0f || std::abs(clip[0]) > 1.5f * clip[3] ||
                std::abs(clip[1]) > 1.5f * clip[3])
                continue;
            // This is the label's own depth, which Place needs for its size on screen; the sort
            // key uses the root's depth instead.
            const float depth = engine::Vec3::Dot(world.t - cameraPosition_, cameraForward_);
            const float scale = world.y.Length();
            const float size = (orthographic_ ? kLabelSize2d : kLabelSize3d) * scale;
            Rgba8 outline = Tinted(label.effectColor, tint_);
            // The outline fades with the text (alpha tweens act on the text colour).
            outline.a = Channel(label.effectColor.a * label.color.a);
            labels_.push_back({KeyOf(anchorClip_, anchorDepth_, 0, label.creationOrder()), &label,
                               world.t, depth, size, label.boxWidth * world.x.Length(),
                               label.boxHeight * scale, Tinted(label.color, tint_), outline});
        }
    }
    // Checking the child's own flag is enough, because the walk reaches it only through active
    // parents.
    for (const engine::Transform* child : tr.children())
        if (child->gameObject().activeSelf()) Visit(child->gameObject(), world);
}

void WorldDrawer::Draw(const engine::Scene& scene, const engine::Camera& camera, DrawList& list) {
    viewProjection_ = camera.viewProjectionMatrix();
    const engine::Quat rot = camera.transform().rotation();
    cameraRight_ = rot * engine::Vec3{1, 0, 0};
    cameraUp_ = rot * engine::Vec3{0, 1, 0};
    cameraForward_ = rot * engine::Vec3{0, 0, 1};
    cameraPosition_ = camera.transform().position();
    orthographic_ = camera.orthographic;
    tint_ = camera.tint;
    sprites_.clear();
    labels_.clear();
    // The walk finds the canvases too; the overlay of this frame takes them from here.
    canvases_.clear();
    canvasesScene_ = &scene;
    // Without a clock there is no frame to compare, and TakeCanvases then refuses the list
    // whatever is stored here.
    canvasesFrame_ = scene.time() ? scene.time()->frameCount() : ~0ull;
    // Only roots start a walk, with the identity as parent. Children are reached through Visit;
    // starting from them here as well would draw them twice.
    for (const auto& obj : scene.objects())
        if (!obj->parent() && obj->activeInHierarchy()) Visit(*obj, Affine{});

    // std::sort may reorder equal elements, so the result relies on the creation order that ends
    // the key.
    std::sort(sprites_.begin(), sprites_.end(),
              [](const SpriteItem& a, const SpriteItem& b) { return a.key < b.key; });
    std::sort(labels_.begin(), labels_.end(),
              [](const LabelItem& a, const LabelItem& b) { return a.key < b.key; });
    list.Reserve(sprites_.size() + labels_.size() * 8);
    spriteCount_ = static_cast<int>(sprites_.size());
    labelCount_ = 0;
    const DrawKey spriteKey{kSpriteLayer, 0, art_.texture()};
    for (const SpriteItem& s : sprites_) list.AddQuad(s.corners, s.colour, spriteKey, s.region->uv);

    const DrawKey iconKey{kLabelLayer, 0, art_.texture()};
    for (const LabelItem& l : labels_) {
        Placed p;
        // A label too small to read or too near a perspective camera is skipped here and not
        // counted.
        if (!Place(l, camera, p)) continue;
        const LabelLayout& lay = *p.layout;
        const float unit = p.unit;
        // Offsets run in layout pixels from the label's centre. An icon of 20, a gap of 3 and text
        // 77 wide make a width of 100: the icon starts at -50 and the text at -27.
        const float left = -p.width * 0.5f;
        if (p.icon > 0.0f) {
            // The icon's box, one line tall, before the text; the region is its drawn part.
            const ArtRegion& r = art_.Region(l.label->icon);
            const float top = p.icon * 0.5f;
            auto at = [&](float fx, float fy) {
                return l.position + cameraRight_ * ((left + fx * p.icon) * unit) +
                       cameraUp_ * ((fy * p.icon - top) * unit);
            };
            // The icon takes the camera's tint but not the text's colour; it shares the text's
            // alpha so that both fade together.
            Rgba8 colour = Tinted(engine::Color{1, 1, 1, 1}, tint_);
            colour.a = l.colour.a;
            list.AddQuad({at(r.fx0, r.fy0), at(r.fx1, r.fy0), at(r.fx1, r.fy1), at(r.fx0, r.fy1)},
                         colour, iconKey, r.uv);
        }
        // The origin is the layout's top left corner. Subtracting textLeft cancels the space
        // before the lines: with text due at -27 and textLeft 10, the layout starts at -37.
        const engine::Vec3 origin = l.position +
                                    cameraRight_ * ((left + p.icon + p.gap - p.textLeft) * unit) +
                                    cameraUp_ * (lay.height * 0.5f * unit);
        // The up axis is negated because layout y grows downwards from that corner. The size
        // factor is 2 for 28 pixel text and stays at 1 below 14.
        texts_.Emit(lay, {origin, cameraRight_ * unit, cameraUp_ * -unit},
                    std::max(1.0f, static_cast<float>(p.pixelSize) / 14.0f), l.colour, l.outline,
                    kLabelLayer, list);
        ++labelCount_;
    }
}

// Expects a fresh Placed, since icon and gap are not written for a label without an icon. The
// layout it points to belongs to the fitter or the text cache, and callers finish with it before
// placing another label.
bool WorldDrawer::Place(const LabelItem& l, const engine::Camera& camera, Placed& out) {
    // Screen pixels per world unit where the label stands.
    const engine::Rect px = camera.pixelRect();
    float pixelsPerUnit;
    if (camera.orthographic) {
        pixelsPerUnit = camera.OrthographicHalfHeight() > 0.0f
                            ? px.height / (2.0f * camera.OrthographicHalfHeight())
                            : 1.0f;
    } else {
        const float tanHalf = camera.TanHalfFov();
        // Comes before the division by depth. At depth 10 with tanHalf 0.5 the view is 10 units
        // high, so 1080 pixels give 108 a unit and a line of 1.2 units rounds to 130 pixels.
        if (l.depth <= camera.nearClipPlane) return false;
        pixelsPerUnit = px.height / (2.0f * l.depth * tanHalf);
    }
    const int pixelSize = static_cast<int>(std::lround(l.height * pixelsPerUnit));
    if (pixelSize < LabelFitter::kMinPixelSize) return false;
    out.rasterSize = std::min(pixelSize, LabelFitter::kMaxPixelSize);
    out.pixelSize = out.rasterSize;
    // Divides by the capped size, so a label above the maximum keeps its world size and its layout
    // is stretched instead. A line of 1.2 units at 60 pixels gives 0.02.
    out.unit = l.height / static_cast<float>(out.rasterSize);  // world units a layout pixel
    const std::string& text = l.label->text;
    const bool icon = !l.label->icon.empty();
    // Fitting needs both sides of the box; with either at 0 the text is laid out at rasterSize.
    if (l.boxWidth > 0.0f && l.boxHeight > 0.0f) {
        // The icon takes a line's height and a gap of the box's width; the text the rest.
        const float boxW = l.boxWidth / out.unit, boxH = l.boxHeight / out.unit;
        // The factor 1.15 is the icon's side plus the gap of 0.15 set below. With rasterSize 40
        // and a box 200 by 30, it reserves 34.5 and leaves the text 165.5.
        const float iconW = icon ? std::min(static_cast<float>(out.rasterSize), boxH) * 1.15f : 0;
        out.layout = &fitter_.Fit(text, out.pixelSize, TextAlign::Center,
                                  std::max(1.0f, boxW - iconW), boxH);
    } else {
        out.layout = &texts_.LayoutOf(text, out.rasterSize, TextAlign::Center, 0.0f);
    }
    if (icon) {
        out.icon = std::min(static_cast<float>(out.pixelSize), out.layout->height);
        out.gap = out.icon * 0.15f;
    }
    // A wrapped layout is as wide as the box: place by the lines' own extent.
    float x0 = 0, x1 = out.layout->width;
    // Lines at x 30 with width 40 and x 20 with width 60 give an extent from 20 to 80. With no
    // lines the layout's own width stands, as the starting extremes would otherwise remain.
    if (!out.layout->lines.empty()) {
        x0 = 1e30f;
        x1 = -1e30f;
        for (const LaidLine& line : out.layout->lines) {
            x0 = std::min(x0, line.x);
            x1 = std::max(x1, line.x + line.width);
        }
    }
    out.textLeft = x0;
    out.width = out.icon + out.gap + (x1 - x0);
    return true;
}

// Works from the camera passed in and reads nothing left by a walk, so it needs no Draw before it.
// The contents of out count only when it returns true.
bool WorldDrawer::Measure(const engine::Label& label, const engine::Camera& camera,
                          ScreenText& out) {
    if (!label.visible || label.text.empty() || !label.gameObject().activeInHierarchy())
        return false;
    const engine::Quat rot = camera.transform().rotation();
    const engine::Vec3 right = rot * engine::Vec3{1, 0, 0};
    const engine::Vec3 up = rot * engine::Vec3{0, 1, 0};
    const engine::Vec3 forward = rot * engine::Vec3{0, 0, 1};
    const engine::Vec3 at = label.transform().position();
    const engine::Vec3 scale = label.transform().lossyScale();
    const float sy = std::abs(scale.y), sx = std::abs(scale.x);
    // The key and colours stay empty because Place does not read them.
    LabelItem item{{},
                   &label,
                   at,
                   engine::Vec3::Dot(at - camera.transform().position(), forward),
                   (camera.orthographic ? kLabelSize2d : kLabelSize3d) * sy,
                   label.boxWidth * sx,
                   label.boxHeight * sy,
                   {},
                   {}};
    Placed p;
    if (!Place(item, camera, p)) return false;
    const engine::Mat4 vp = camera.viewProjectionMatrix();
    const engine::Rect px = camera.pixelRect();
    const auto screenH = static_cast<float>(camera.screen().height);
    // A rectangle of the label's plane (offsets in world units from its centre) on the screen.
    auto project = [&](float x0, float y0, float x1, float y1, float* r) {
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
            const auto c = vp.Apply(at + right * x + up * y);
            // A point with w at or below 0 is not in front of the camera and has no usable screen
            // position, so the whole rectangle is refused.
            if (c[3] <= 0.0f) return false;
            const float sxp = px.x + (c[0] / c[3] * 0.5f + 0.5f) * px.width;
            // Viewport y grows upwards and the result downwards, hence the subtraction: on a full
            // screen 1080 high, 0.5 after the division is 810 from the bottom and 270 from the
            // top.
            const float syp = screenH - (px.y + (c[1] / c[3] * 0.5f + 0.5f) * px.height);
            lo[0] = std::min(lo[0], sxp);
            lo[1] = std::min(lo[1], syp);
            hi[0] = std::max(hi[0], sxp);
            hi[1] = std::max(hi[1], syp);
        }
        r[0] = lo[0];
        r[1] = lo[1];
        r[2] = hi[0] - lo[0];
        r[3] = hi[1] - lo[1];
        return true;
    };
    const float halfW = p.width * 0.5f * p.unit, halfH = p.layout->height * 0.5f * p.unit;
    if (!project(-halfW, -halfH, halfW, halfH, out.text)) return false;
    // Each side falls back to the text's extent by itself, so a box with only a width still
    // reports a height.
    const float bw = item.boxWidth > 0 ? item.boxWidth * 0.5f : halfW;
    const float bh = item.boxHeight > 0 ? item.boxHeight * 0.5f : halfH;
    if (!project(-bw, -bh, bw, bh, out.box)) return false;
    out.pixelSize = p.pixelSize;
    out.lines = static_cast<int>(p.layout->lines.size());
    return true;
}

std::vector<const engine::GameObject*>* WorldDrawer::TakeCanvases(const engine::Scene& scene) {
    const bool fresh =
        canvasesScene_ == &scene && scene.time() && canvasesFrame_ == scene.time()->frameCount();
    // Clearing the scene makes a second call return null. The returned pointer refers to the
    // member list, which the next Draw empties, so it must be used before then.
    canvasesScene_ = nullptr;
    return fresh ? &canvases_ : nullptr;
}

}  // namespace renderer
