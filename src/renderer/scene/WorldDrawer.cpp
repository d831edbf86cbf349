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
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

}  // namespace

WorldDrawer::SortKey WorldDrawer::KeyOf(const std::array<float, 4>& clip, float depth, int order,
                                        std::uint64_t creation) const {
    const float w = clip[3] != 0.0f ? clip[3] : 1.0f;
    const auto biasedOrder =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(order) + 0x80000000ll);
    // Higher on screen first and farther first: those two compare reversed.
    const std::uint64_t major =
        (biasedOrder << 32) | static_cast<std::uint32_t>(~Ordered(clip[1] / w));
    const std::uint64_t minor =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(~Ordered(depth))) << 32) |
        Ordered(clip[0] / w);
    return {major, minor, creation};
}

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

void WorldDrawer::Visit(const engine::GameObject& object, const Affine& parent) {
    const engine::Transform& tr = object.transform();
    const engine::Quat q = tr.localRotation;
    const engine::Vec3 s = tr.localScale;
    Affine world;
    if (q == engine::Quat{}) {
        world.x = parent.x * s.x;
        world.y = parent.y * s.y;
        world.z = parent.z * s.z;
    } else {
        const engine::Vec3 rx = q * engine::Vec3{s.x, 0, 0};
        const engine::Vec3 ry = q * engine::Vec3{0, s.y, 0};
        const engine::Vec3 rz = q * engine::Vec3{0, 0, s.z};
        world.x = parent.x * rx.x + parent.y * rx.y + parent.z * rx.z;
        world.y = parent.x * ry.x + parent.y * ry.y + parent.z * ry.z;
        world.z = parent.x * rz.x + parent.y * rz.y + parent.z * rz.z;
    }
    world.t = parent.Point(tr.localPosition);
    if (!object.parent()) {
        // A thing standing in the city (a walker, a vehicle, a building) is a root object: all
        // its parts sort by where it stands.
        anchorClip_ = viewProjection_.Apply(world.t);
        anchorDepth_ = engine::Vec3::Dot(world.t - cameraPosition_, cameraForward_);
    }

    // In 3D a model stands for the sprites of its object.
    bool modelled = false;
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
            const ArtRegion& r = art_.Region(sr.sprite);
            const float x0 = r.x0, x1 = r.x1, y0 = r.y0, y1 = r.y1;
            SpriteItem item{{}, {}, &r, {}};
            if (orthographic_) {
                item.corners = {world.Point({x0, y0, 0}), world.Point({x1, y0, 0}),
                                world.Point({x1, y1, 0}), world.Point({x0, y1, 0})};
            } else {
                // Standing up, facing the camera, as large as the object's scale makes it.
                const float unit = 1.0f / art::pixelsPerUnit;
                const engine::Vec3 right = cameraRight_ * (world.x.Length() * unit);
                const engine::Vec3 up = cameraUp_ * (world.y.Length() * unit);
                item.corners = {world.t + right * x0 + up * y0, world.t + right * x1 + up * y0,
                                world.t + right * x1 + up * y1, world.t + right * x0 + up * y1};
            }
            const std::array<std::array<float, 4>, 4> clip = {
                viewProjection_.Apply(item.corners[0]), viewProjection_.Apply(item.corners[1]),
                viewProjection_.Apply(item.corners[2]), viewProjection_.Apply(item.corners[3])};
            if (Culled(clip)) continue;
            item.colour = Tinted(sr.color, tint_);
            item.key = KeyOf(anchorClip_, anchorDepth_, sr.sortingOrder, sr.creationOrder());
            sprites_.push_back(item);
        } else if (kind == ComponentKinds::Kind::Canvas) {
            canvases_.push_back(&object);
        } else if (kind == ComponentKinds::Kind::Label) {
            const auto& label = static_cast<const engine::Label&>(*c);
            if (!label.visible || label.text.empty() || label.color.a <= 0.0f) continue;
            const auto clip = viewProjection_.Apply(world.t);
            // Labels are short: one whose anchor is well outside the view cannot reach into it.
            if (clip[3] <= 0.0f || std::abs(clip[0]) > 1.5f * clip[3] ||
                std::abs(clip[1]) > 1.5f * clip[3])
                continue;
            const float depth = engine::Vec3::Dot(world.t - cameraPosition_, cameraForward_);
            const float size = (orthographic_ ? kLabelSize2d : kLabelSize3d) * world.y.Length();
            Rgba8 outline = Tinted(label.effectColor, tint_);
            // The outline fades with the text (alpha tweens act on the text colour).
            outline.a = Channel(label.effectColor.a * label.color.a);
            labels_.push_back({KeyOf(anchorClip_, anchorDepth_, 0, label.creationOrder()),
                               &label.text, world.t, depth, size, Tinted(label.color, tint_),
                               outline});
        }
    }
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
    const engine::Rect px = camera.pixelRect();
    sprites_.clear();
    labels_.clear();
    // The walk finds the canvases too; the overlay of this frame takes them from here.
    canvases_.clear();
    canvasesScene_ = &scene;
    canvasesFrame_ = scene.time() ? scene.time()->frameCount() : ~0ull;
    for (const auto& obj : scene.objects())
        if (!obj->parent() && obj->activeInHierarchy()) Visit(*obj, Affine{});

    std::sort(sprites_.begin(), sprites_.end(),
              [](const SpriteItem& a, const SpriteItem& b) { return a.key < b.key; });
    std::sort(labels_.begin(), labels_.end(),
              [](const LabelItem& a, const LabelItem& b) { return a.key < b.key; });
    list.Reserve(sprites_.size() + labels_.size() * 8);
    spriteCount_ = static_cast<int>(sprites_.size());
    labelCount_ = 0;
    const DrawKey spriteKey{kSpriteLayer, 0, art_.texture()};
    for (const SpriteItem& s : sprites_) list.AddQuad(s.corners, s.colour, spriteKey, s.region->uv);

    for (const LabelItem& l : labels_) {
        // Screen pixels per world unit where the label stands.
        float pixelsPerUnit;
        if (orthographic_) {
            pixelsPerUnit = camera.orthographicSize > 0.0f
                                ? px.height / (2.0f * camera.orthographicSize)
                                : 1.0f;
        } else {
            const float tanHalf = std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
            if (l.depth <= camera.nearClipPlane) continue;
            pixelsPerUnit = px.height / (2.0f * l.depth * tanHalf);
        }
        const int pixelSize = static_cast<int>(std::lround(l.height * pixelsPerUnit));
        if (pixelSize < LabelFitter::kMinPixelSize) continue;
        const int rasterSize = std::min(pixelSize, LabelFitter::kMaxPixelSize);
        const LabelLayout& lay = texts_.LayoutOf(*l.text, rasterSize, TextAlign::Center, 0.0f);
        const float unit = l.height / static_cast<float>(rasterSize);  // world units a layout pixel
        const engine::Vec3 origin = l.position - cameraRight_ * (lay.width * 0.5f * unit) +
                                    cameraUp_ * (lay.height * 0.5f * unit);
        texts_.Emit(lay, {origin, cameraRight_ * unit, cameraUp_ * -unit},
                    std::max(1.0f, static_cast<float>(rasterSize) / 14.0f), l.colour, l.outline,
                    kLabelLayer, list);
        ++labelCount_;
    }
}

std::vector<const engine::GameObject*>* WorldDrawer::TakeCanvases(const engine::Scene& scene) {
    const bool fresh =
        canvasesScene_ == &scene && scene.time() && canvasesFrame_ == scene.time()->frameCount();
    canvasesScene_ = nullptr;
    return fresh ? &canvases_ : nullptr;
}

}  // namespace renderer
