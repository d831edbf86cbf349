/*
 * Walks an engine scene and sorts its 3D models into the lists of a MeshFrame: instanced opaque
 * groups, see-through runs by depth, and one world-space batch. Build first readies the culling
 * planes, the camera values and the lists kept from the frame before, because Visit reads and
 * fills them. Visit then carries world matrices down the tree, takes the light on the way and
 * sends each visible model to one of those three places. Build finally lays the collected copies
 * out in one instance array and fits the shadow map to what the walk found.
 */
#include "renderer/scene/MeshDrawer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/render/Animation.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace renderer {

using engine::Mat4;
using engine::Vec3;

namespace {

// Adding a half before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp
// comes first because converting a float outside the byte's range is undefined.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
Rgba8 ToRgba8(const engine::Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
// Multiplies two channels as shares of 255, rounded to nearest: 128 by 128 gives (16384 + 127) /
// 255 = 64, and 255 leaves the other factor unchanged.
std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}
std::uint8_t Add(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::min(255u, static_cast<unsigned>(a) + b));
}

// The longest of the matrix's three axis columns, which start four floats apart. Scales of 1, 2
// and 3 under a rotation give 3, enough for a sphere to go on covering the stretched model.
float MaxScale(const Mat4& m) {
    auto len = [&](int c) {
        const auto i = static_cast<std::size_t>(c * 4);
        return std::sqrt(m.m[i] * m.m[i] + m.m[i + 1] * m.m[i + 1] + m.m[i + 2] * m.m[i + 2]);
    };
    return std::max({len(0), len(1), len(2)});
}

// The view's six planes (a, b, c, d with a point inside when a x + b y + c z + d >= 0).
std::array<std::array<float, 4>, 6> Planes(const Mat4& vp) {
    std::array<std::array<float, 4>, 6> p{};
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 2; ++s) {
            // Each pair of planes is the matrix's last row plus, then minus, row i: the clip test
            // -w <= x <= w (then y and z) written in world coordinates.
            auto& plane = p[static_cast<std::size_t>(i * 2 + s)];
            for (int c = 0; c < 4; ++c)
                plane[static_cast<std::size_t>(c)] =
                    vp.at(3, c) + (s == 0 ? 1.0f : -1.0f) * vp.at(i, c);
            const float n =
                std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            // Dividing by the normal's length turns the plane's value into a distance in world
            // units, which Visible compares with a radius.
            if (n > 0.0f)
                for (float& v : plane) v /= n;
        }
    return p;
}

}  // namespace

void MeshFrame::Clear() {
    instances.clear();
    opaque.clear();
    transparent.clear();
    batchVertices.clear();
    batchIndices.clear();
    batchBounds.clear();
    lit = shadows = fog = false;
    counts = {};
}

// Tests the model's bounding sphere against each plane. A radius of 2 at scale 3 gives 6 + 12 =
// 18, so the model is dropped once its centre lies more than 18 units outside a plane. A sphere
// off a corner of the view can still pass, which costs a draw but loses nothing.
bool MeshDrawer::Visible(const Model& model, const Mat4& world) const {
    const Vec3 c = TransformPoint(world, model.centre);
    const float r = model.radius * MaxScale(world) + kShadowMargin;
    for (const auto& p : planes_)
        if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
    return true;
}

// Without a pose the whole model goes through world; with one, each node's local vertices go
// through world times that node's matrix, so pose must hold a matrix for each node.
void MeshDrawer::AddBatched(const Model& model, const Mat4& world, const std::vector<Mat4>* pose,
                            Rgba8 tint, Rgba8 emissive, MeshFrame& frame) {
    auto& out = frame.batchVertices;
    // The box starts inside out so that the first vertex sets both ends. If nothing is emitted it
    // stays that way, and the test at the end keeps it out of batchBounds.
    MeshBounds bounds{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    auto emit = [&](const MeshVertex* verts, std::uint32_t count, const std::uint32_t* idx,
                    std::uint32_t indexCount, const Mat4& m) {
        // Indices count from the start of their own piece, so they are shifted by the vertices
        // already in the batch: with 100 there, index 3 becomes 103. It has to be read before the
        // loop appends.
        const auto base = static_cast<std::uint32_t>(out.size());
        for (std::uint32_t i = 0; i < count; ++i) {
            MeshVertex v = verts[i];
            const Vec3 p = TransformPoint(m, {v.px, v.py, v.pz});
            bounds.lo = {std::min(bounds.lo.x, p.x), std::min(bounds.lo.y, p.y),
                         std::min(bounds.lo.z, p.z)};
            bounds.hi = {std::max(bounds.hi.x, p.x), std::max(bounds.hi.y, p.y),
                         std::max(bounds.hi.z, p.z)};
            const Vec3 n = TransformDirection(m, {v.nx, v.ny, v.nz});
            v.px = p.x, v.py = p.y, v.pz = p.z;
            v.nx = n.x, v.ny = n.y, v.nz = n.z;
            v.colour = {Mul(v.colour.r, tint.r), Mul(v.colour.g, tint.g), Mul(v.colour.b, tint.b),
                        Mul(v.colour.a, tint.a)};
            v.emissive = {Add(v.emissive.r, emissive.r), Add(v.emissive.g, emissive.g),
                          Add(v.emissive.b, emissive.b), 255};
            out.push_back(v);
        }
        for (std::uint32_t k = 0; k < indexCount; ++k) frame.batchIndices.push_back(base + idx[k]);
    };
    if (!pose) {
        emit(model.vertices.data(), static_cast<std::uint32_t>(model.vertices.size()),
             model.indices.data(), static_cast<std::uint32_t>(model.indices.size()), world);
    } else {
        for (std::size_t i = 0; i < model.nodes.size(); ++i) {
            const ModelNode& n = model.nodes[i];
            if (n.vertexCount == 0) continue;
            emit(model.localVertices.data() + n.firstVertex, n.vertexCount,
                 model.localIndices.data() + n.firstIndex, n.indexCount, world * (*pose)[i]);
        }
    }
    if (bounds.lo.x <= bounds.hi.x) frame.batchBounds.push_back(bounds);
    ++frame.counts.batched;
}

// Goes depth first, parents before children, because a child's world matrix is its parent's times
// its own local one. Components are gathered before any is used, as they may come in any order.
void MeshDrawer::Visit(engine::GameObject& object, const Mat4& parent, MeshFrame& frame) {
    const engine::Transform& tr = object.transform();
    const Mat4 world = parent * Compose(tr.localPosition, tr.localRotation, tr.localScale);
    const engine::MeshRenderer* mesh = nullptr;
    const engine::SpriteRenderer* sprite = nullptr;
    engine::Animation* anim = nullptr;
    for (const auto& c : object.components()) {
        const engine::Component& component = *c;
        // Compares the exact type, which the static_casts below rely on; a class derived from one
        // of these is not picked up.
        const std::type_info& t = typeid(component);
        if (t == typeid(engine::MeshRenderer)) {
            if (c->enabled()) mesh = static_cast<const engine::MeshRenderer*>(c.get());
        } else if (t == typeid(engine::SpriteRenderer)) {
            // Recorded even when disabled, unlike the mesh and the animation, because a disabled
            // sprite has to hide the mesh beside it.
            sprite = static_cast<const engine::SpriteRenderer*>(c.get());
        } else if (t == typeid(engine::Animation)) {
            if (c->enabled()) anim = static_cast<engine::Animation*>(c.get());
        } else if (t == typeid(engine::Light) && !lightObject_ && c->enabled()) {
            const auto& light = static_cast<const engine::Light&>(*c);
            lightObject_ = &object;
            frame.lit = true;
            frame.lightDirection = TransformDirection(world, {0, 0, 1}).Normalized();
            frame.lightColor = {light.color.r * light.intensity, light.color.g * light.intensity,
                                light.color.b * light.intensity, 1};
            frame.ambientSky = light.ambientSky;
            frame.ambientGround = light.ambientGround;
            frame.shadows = light.shadows;
            frame.shadowStrength = light.shadowStrength;
            shadowDistance_ = light.shadowDistance;
        }
    }
    if (mesh && !mesh->model.empty()) {
        ++frame.counts.renderers;
        Rgba8 tint = ToRgba8(mesh->baseColor);
        bool shown = true;
        if (sprite) {
            shown = sprite->enabled() && !sprite->sprite.empty() && sprite->color.a > 0.0f;
            const Rgba8 s = ToRgba8(sprite->color);
            tint = {Mul(tint.r, s.r), Mul(tint.g, s.g), Mul(tint.b, s.b), Mul(tint.a, s.a)};
        }
        // Groups and pending copies keep this model's address, so it must stay in place for as
        // long as the frame is used.
        const Model& model = models_.Get(mesh->model);
        if (shown && !model.vertices.empty()) {
            if (!Visible(model, world)) {
                ++frame.counts.culled;
            } else {
                const Rgba8 emissive = ToRgba8(mesh->emissive);
                // The order of the tests decides the route: an animated model goes to the batch
                // whatever its size, small opaque casters join it, see-through models are set
                // aside for sorting, and the rest are instanced.
                if (anim && model.animated()) {
                    if (!anim->HasClipLengths())
                        for (const ModelClip& clip : model.clips)
                            anim->SetClipLength(clip.name, clip.length);
                    samples_.clear();
                    for (const auto& s : anim->states()) {
                        const ModelClip* clip = model.Clip(s.name);
                        if (clip && s.weight > 0.0f)
                            samples_.push_back(
                                {clip, engine::Animation::SampleTime(s, clip->length), s.weight});
                    }
                    PoseNodes(model, samples_.data(), samples_.size(), pose_);
                    AddBatched(model, world, &pose_, tint, emissive, frame);
                } else if (model.vertices.size() <= kTinyModel && mesh->castShadows &&
                           tint.a == 255 && !model.transparent) {
                    AddBatched(model, world, nullptr, tint, emissive, frame);
                } else if (tint.a < 255 || model.transparent) {
                    // Depth is measured along the camera's forward axis, not in a straight line: a
                    // centre 3 to the side and 4 ahead has depth 4.
                    const float depth = Vec3::Dot(
                        TransformPoint(world, model.centre) - cameraPosition_, cameraForward_);
                    transparent_.push_back(
                        {&model, mesh->castShadows, depth, {world.m, tint, emissive}});
                } else {
                    const int s = mesh->castShadows ? 1 : 0;
                    Pending& p = pending_[s][&model];
                    // The first copy in a frame enters the model in pendingOrder_, so groups come
                    // out in the order of the walk and not of the hash map. MeshLayer's comparison
                    // of copies between frames depends on that steady order.
                    if (!p.used) {
                        p.used = true;
                        pendingOrder_[s].push_back(&model);
                    }
                    p.copies.push_back({world.m, tint, emissive});
                }
            }
        }
    }
    // An inactive child cuts off its whole branch. Checking activeSelf is enough, because the walk
    // reaches a child only through active parents.
    for (const engine::Transform* child : tr.children())
        if (child->gameObject().activeSelf()) Visit(child->gameObject(), world, frame);
}

void MeshDrawer::Build(const engine::Scene& scene, const engine::Camera& camera, MeshFrame& frame) {
    frame.Clear();
    frame.viewProjection = camera.viewProjectionMatrix();
    planes_ = Planes(frame.viewProjection);
    cameraPosition_ = camera.transform().position();
    cameraForward_ = camera.transform().rotation() * Vec3{0, 0, 1};
    frame.cameraPosition = cameraPosition_;
    lightObject_ = nullptr;
    transparent_.clear();
    // Empties last frame's entries without erasing them, so their vectors keep their memory. If
    // used stayed true, the model would not enter pendingOrder_ again and its copies would not be
    // drawn.
    for (int s = 0; s < 2; ++s) {
        for (const Model* m : pendingOrder_[s]) {
            Pending& p = pending_[s][m];
            p.copies.clear();
            p.used = false;
        }
        pendingOrder_[s].clear();
    }

    for (const auto& obj : scene.objects())
        if (!obj->parent() && obj->activeInHierarchy()) Visit(*obj, Mat4::Identity(), frame);

    // Casters (index 1) go first, so they stand together at the front of opaque and of instances.
    for (int s = 1; s >= 0; --s)
        for (const Model* m : pendingOrder_[s]) {
            const Pending& p = pending_[s][m];
            MeshGroup g{m, s == 1, static_cast<std::uint32_t>(frame.instances.size()),
                        static_cast<std::uint32_t>(p.copies.size()), 0.0f};
            frame.instances.insert(frame.instances.end(), p.copies.begin(), p.copies.end());
            frame.opaque.push_back(g);
            frame.counts.instanced += static_cast<int>(p.copies.size());
        }
    // Farthest first; neighbours in that order that share a model share a draw call.
    std::stable_sort(
        transparent_.begin(), transparent_.end(),
        [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });
    // A run can grow only while it is the last one, since its copies must lie side by side in
    // instances: models in the order A, A, B, A give groups of 2, 1 and 1. A group keeps the depth
    // of its first, farthest copy.
    for (const TransparentItem& t : transparent_) {
        if (!frame.transparent.empty() && frame.transparent.back().model == t.model &&
            frame.transparent.back().castShadows == t.castShadows) {
            ++frame.transparent.back().instanceCount;
        } else {
            frame.transparent.push_back({t.model, t.castShadows,
                                         static_cast<std::uint32_t>(frame.instances.size()), 1,
                                         t.depth});
        }
        frame.instances.push_back(t.instance);
        ++frame.counts.instanced;
    }

    frame.tint = camera.tint;
    frame.clearsColour = camera.clearFlags == engine::Camera::ClearFlags::SolidColor;
    const auto& bg = camera.backgroundColor;
    frame.background = {bg[0] * camera.tint.r, bg[1] * camera.tint.g, bg[2] * camera.tint.b, bg[3]};
    if (const auto* fog = camera.gameObject().GetComponent<engine::Fog>(); fog && fog->enabled()) {
        frame.fog = true;
        frame.fogColor = fog->color;
        frame.fogStart = fog->start;
        // Keeps the fog's range from being empty or reversed.
        frame.fogEnd = std::max(fog->end, fog->start + 0.01f);
    }
    // Has to wait for the walk, where Visit sets the shadow flag, the light's direction and
    // shadowDistance_.
    if (frame.shadows)
        frame.lightViewProjection = FitShadow(camera, frame.lightDirection, shadowDistance_);
}

Mat4 MeshDrawer::FitShadow(const engine::Camera& camera, Vec3 direction, float distance) {
    const Vec3 f = direction.Normalized();
    // The light's axes; any up that is not along the light will do.
    const Vec3 up = std::fabs(f.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    const Vec3 right = Vec3::Cross(up, f).Normalized();
    const Vec3 up2 = Vec3::Cross(f, right);
    Mat4 view;
    // The rows are the light's axes, with no translation. Light coordinates therefore stay tied to
    // the world's origin and not to the camera, which the snap of the centre needs.
    view.m = {right.x, up2.x, f.x, 0, right.y, up2.y, f.y, 0, right.z, up2.z, f.z, 0, 0, 0, 0, 1};

    const float nearZ = camera.nearClipPlane;
    const float farZ = std::max(nearZ + 0.1f, std::min(camera.farClipPlane, distance));
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (float z : {nearZ, farZ})
        for (float vx : {0.0f, 1.0f})
            for (float vy : {0.0f, 1.0f}) {
                const Vec3 w = camera.ViewportToWorldPoint({vx, vy, z});
                const Vec3 l = TransformPoint(view, w);
                lo = {std::min(lo.x, l.x), std::min(lo.y, l.y), std::min(lo.z, l.z)};
                hi = {std::max(hi.x, l.x), std::max(hi.y, l.y), std::max(hi.z, l.z)};
            }
    // Casters between the sun and the view (tall houses, the crane) are behind lo.z.
    lo.z -= 80.0f;
    hi.z += 1.0f;
    // A texel of room on each side for the snap, which moves the centre by up to half a texel.
    const float size = static_cast<float>(kShadowMapSize);
    // For a view 100 wide, hx is 50 * 2048 / 2046 = 50.05 and a texel is 100 / 2046 = 0.0489. A
    // centre at 10 lies 204.6 texels out and snaps to 205, which is 10.02. The minimum of 0.5
    // keeps the divisions below away from zero.
    const float hx = std::max(0.5f, (hi.x - lo.x) * 0.5f) * size / (size - 2.0f);
    const float hy = std::max(0.5f, (hi.y - lo.y) * 0.5f) * size / (size - 2.0f);
    const float tx = 2.0f * hx / size, ty = 2.0f * hy / size;
    const float cx = std::round((lo.x + hi.x) * 0.5f / tx) * tx,
                cy = std::round((lo.y + hi.y) * 0.5f / ty) * ty;
    Mat4 proj;
    proj.m.fill(0.0f);
    proj.at(0, 0) = 1.0f / hx;
    proj.at(0, 3) = -cx / hx;
    proj.at(1, 1) = 1.0f / hy;
    proj.at(1, 3) = -cy / hy;
    // Maps lo.z to -1 and hi.z to 1, GL's default depth range.
    proj.at(2, 2) = 2.0f / (hi.z - lo.z);
    proj.at(2, 3) = -(hi.z + lo.z) / (hi.z - lo.z);
    proj.at(3, 3) = 1.0f;
    return proj * view;
}

}  // namespace renderer
