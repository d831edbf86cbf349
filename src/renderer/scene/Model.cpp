/*
 * Turns a model's node tree into geometry and matrices that can be drawn. Each node's translation,
 * rotation and scale become a local matrix, which is multiplied by the parent's finished matrix as
 * the nodes are walked in order. FlattenModel does this once at rest, to bake the vertices into
 * model space and measure the bounds; PoseNodes does it for a weighted blend of clips sampled at
 * given times. Both need parents stored before their children, since a child reads its parent's
 * matrix as soon as it is reached.
 */
#include "renderer/scene/Model.h"

#include <algorithm>
#include <cmath>

namespace renderer {

using engine::Mat4;
using engine::Quat;
using engine::Vec3;

// The first clip of that name wins, and null means there is none. The pointer looks into clips, so
// changing that vector can leave it dangling.
const ModelClip* Model::Clip(const std::string& name) const {
    for (const ModelClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

int Model::Node(const std::string& name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

// The matrix is stored column by column: the three scaled and rotated axes, then the translation
// in elements 12 to 14. A point is therefore scaled first, rotated next and moved last.
Mat4 Compose(Vec3 t, Quat r, Vec3 s) {
    const Vec3 x = r * Vec3{s.x, 0, 0}, y = r * Vec3{0, s.y, 0}, z = r * Vec3{0, 0, s.z};
    Mat4 m;
    m.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
    return m;
}

Vec3 TransformPoint(const Mat4& m, Vec3 p) {
    return {m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12],
            m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13],
            m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14]};
}

// Leaves out elements 12 to 14, so a node's position does not affect its normals. A scale still
// changes the length, which is why FlattenModel normalises the result.
Vec3 TransformDirection(const Mat4& m, Vec3 d) {
    return {m.m[0] * d.x + m.m[4] * d.y + m.m[8] * d.z, m.m[1] * d.x + m.m[5] * d.y + m.m[9] * d.z,
            m.m[2] * d.x + m.m[6] * d.y + m.m[10] * d.z};
}

namespace {

std::vector<Mat4> RestGlobals(const Model& model) {
    std::vector<Mat4> g(model.nodes.size());
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        const Mat4 local = Compose(n.translation, n.rotation, n.scale);
        g[i] = n.parent >= 0 ? g[static_cast<std::size_t>(n.parent)] * local : local;
    }
    return g;
}

Quat Nlerp(Quat a, Quat b, float t) {
    // The shorter way round.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    // Mixing in a straight line shortens the quaternion: halfway between two rotations a quarter
    // turn apart it is about 0.92 long. It is brought back to length 1 so that Compose does not
    // shrink the node.
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0.0f ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : Quat{};
}

// The channel's value at time t: 3 or 4 floats into out.
void Sample(const ModelChannel& ch, float t, float* out) {
    const std::size_t width = ch.path == ModelChannel::Path::Rotation ? 4 : 3;
    const std::size_t keys = ch.times.size();
    if (keys == 0) return;
    auto key = [&](std::size_t k, std::size_t c) { return ch.values[k * width + c]; };
    // Outside its keys a channel holds the first or last value; the time is not wrapped here.
    if (t <= ch.times.front() || keys == 1) {
        for (std::size_t c = 0; c < width; ++c) out[c] = key(0, c);
        return;
    }
    if (t >= ch.times.back()) {
        for (std::size_t c = 0; c < width; ++c) out[c] = key(keys - 1, c);
        return;
    }
    // Finds the first key later than t: with keys at 0, 1 and 2 and t = 1.5, k1 is 2, k0 is 1 and
    // f is 0.5. The returns above make sure that there is a key on both sides.
    const auto it = std::upper_bound(ch.times.begin(), ch.times.end(), t);
    const std::size_t k1 = static_cast<std::size_t>(it - ch.times.begin()), k0 = k1 - 1;
    const float span = ch.times[k1] - ch.times[k0];
    const float f = ch.step || span <= 0.0f ? 0.0f : (t - ch.times[k0]) / span;
    if (width == 4) {
        const Quat q = Nlerp({key(k0, 0), key(k0, 1), key(k0, 2), key(k0, 3)},
                             {key(k1, 0), key(k1, 1), key(k1, 2), key(k1, 3)}, f);
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
        return;
    }
    for (std::size_t c = 0; c < 3; ++c) out[c] = key(k0, c) + (key(k1, c) - key(k0, c)) * f;
}

}  // namespace

// The clips must be in place before this runs, because animated() decides how wide the radius
// becomes. Old geometry is cleared first, so a second call does not double it.
void FlattenModel(Model& model) {
    model.vertices.clear();
    model.indices.clear();
    const std::vector<Mat4> g = RestGlobals(model);
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    model.transparent = false;
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        // Local indices count from their node's first vertex; adding base makes them count from
        // the start of the flattened array.
        const auto base = static_cast<std::uint32_t>(model.vertices.size());
        for (std::uint32_t v = 0; v < n.vertexCount; ++v) {
            MeshVertex mv = model.localVertices[n.firstVertex + v];
            const Vec3 p = TransformPoint(g[i], {mv.px, mv.py, mv.pz});
            const Vec3 d = TransformDirection(g[i], {mv.nx, mv.ny, mv.nz}).Normalized();
            mv.px = p.x, mv.py = p.y, mv.pz = p.z;
            mv.nx = d.x, mv.ny = d.y, mv.nz = d.z;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            if (mv.colour.a < 255) model.transparent = true;
            model.vertices.push_back(mv);
        }
        for (std::uint32_t k = 0; k < n.indexCount; ++k)
            model.indices.push_back(base + model.localIndices[n.firstIndex + k]);
    }
    if (model.vertices.empty()) {
        model.centre = model.lo = model.hi = {};
        model.radius = 0.0f;
        return;
    }
    model.lo = lo;
    model.hi = hi;
    // The sphere sits at the middle of the box but reaches only to the farthest vertex, so it can
    // be smaller than one through the box's corners.
    model.centre = (lo + hi) * 0.5f;
    float r = 0.0f;
    for (const MeshVertex& v : model.vertices)
        r = std::max(r, Vec3::Distance(model.centre, {v.px, v.py, v.pz}));
    // Animated limbs swing a little beyond the rest pose.
    model.radius = model.animated() ? r * 1.25f : r;
}

// Gathers weighted sums per node and part, mixes in the rest values, then chains the parents, so
// globals ends up with model-space matrices. With no samples the result is the rest pose.
void PoseNodes(const Model& model, const ClipSample* samples, std::size_t count,
               std::vector<Mat4>& globals) {
    const std::size_t n = model.nodes.size();
    struct Local {
        Vec3 t, s;
        Quat r;
        float wt = 0, wr = 0, ws = 0;  // weight gathered per part
        Vec3 at{}, as{};
        Quat ar{0, 0, 0, 0};
    };
    std::vector<Local> locals(n);
    for (std::size_t i = 0; i < n; ++i) {
        locals[i].t = model.nodes[i].translation;
        locals[i].r = model.nodes[i].rotation;
        locals[i].s = model.nodes[i].scale;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const ClipSample& cs = samples[k];
        // A sample without a clip moves nothing, yet its weight still counts in total below and so
        // pulls animated nodes towards rest.
        if (!cs.clip || cs.weight <= 0.0f) continue;
        for (const ModelChannel& ch : cs.clip->channels) {
            if (ch.node < 0 || static_cast<std::size_t>(ch.node) >= n) continue;
            Local& l = locals[static_cast<std::size_t>(ch.node)];
            float v[4] = {0, 0, 0, 1};
            Sample(ch, cs.time, v);
            const float w = cs.weight;
            switch (ch.path) {
                case ModelChannel::Path::Translation:
                    l.at += Vec3{v[0], v[1], v[2]} * w;
                    l.wt += w;
                    break;
                case ModelChannel::Path::Scale:
                    l.as += Vec3{v[0], v[1], v[2]} * w;
                    l.ws += w;
                    break;
                case ModelChannel::Path::Rotation: {
                    Quat q{v[0], v[1], v[2], v[3]};
                    // Keep every quaternion on the same side as the first so they add up.
                    if (l.wr > 0.0f &&
                        l.ar.x * q.x + l.ar.y * q.y + l.ar.z * q.z + l.ar.w * q.w < 0.0f)
                        q = {-q.x, -q.y, -q.z, -q.w};
                    l.ar = {l.ar.x + q.x * w, l.ar.y + q.y * w, l.ar.z + q.z * w, l.ar.w + q.w * w};
                    l.wr += w;
                    break;
                }
            }
        }
    }
    // A node animated by only some of the clips blends toward its rest value by the rest.
    float total = 0.0f;
    for (std::size_t k = 0; k < count; ++k) total += std::max(0.0f, samples[k].weight);
    globals.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Local& l = locals[i];
        // If one clip of weight 0.75 moves a node to x = 4 and another of 0.25 leaves it alone at
        // rest x = 0, the result is (3 + 0 * 0.25) / 1 = 3. The larger divisor covers a clip with
        // two channels for the same part, where wt exceeds total.
        if (l.wt > 0.0f) l.t = (l.at + l.t * std::max(0.0f, total - l.wt)) / std::max(total, l.wt);
        if (l.ws > 0.0f) l.s = (l.as + l.s * std::max(0.0f, total - l.ws)) / std::max(total, l.ws);
        if (l.wr > 0.0f) {
            const float rest = std::max(0.0f, total - l.wr);
            Quat r = l.r;
            if (l.ar.x * r.x + l.ar.y * r.y + l.ar.z * r.z + l.ar.w * r.w < 0.0f)
                r = {-r.x, -r.y, -r.z, -r.w};
            Quat q{l.ar.x + r.x * rest, l.ar.y + r.y * rest, l.ar.z + r.z * rest,
                   l.ar.w + r.w * rest};
            const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
            l.r = len > 0.0f ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : l.r;
        }
        const Mat4 local = Compose(l.t, l.r, l.s);
        const int p = model.nodes[i].parent;
        globals[i] = p >= 0 ? globals[static_cast<std::size_t>(p)] * local : local;
    }
}

}  // namespace renderer
