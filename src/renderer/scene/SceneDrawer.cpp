#include "renderer/scene/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/render/Label.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"

namespace renderer {

namespace {

std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
Rgba8 ToRgba8(const engine::Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}
// A colour under the camera's tint (alpha is the colour's own).
Rgba8 Tinted(const engine::Color& c, const engine::Color& t) {
    return {Channel(c.r * t.r), Channel(c.g * t.g), Channel(c.b * t.b), Channel(c.a)};
}

// Layers of the world list: sprites, then labels over them.
constexpr int kSpriteLayer = 0;
constexpr int kLabelLayer = 1;
// The glyph cache is rebuilt when it grows past this many texts (floating amounts change).
constexpr std::size_t kMaxCachedLayouts = 4096;
// Text smaller than this many pixels is not drawn at all.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 200;
// A too wide label shrinks down to this share of its size before it wraps.
constexpr float kMostShrink = 0.75f;

// The widest line (a wrapped layout reports the box's width as its own).
float Widest(const LabelLayout& layout) {
    float w = 0.0f;
    for (const LaidLine& l : layout.lines) w = std::max(w, l.width);
    return layout.lines.empty() ? layout.width : w;
}

TextAlign ToLayoutAlign(engine::TextAlign a) {
    switch (a) {
        case engine::TextAlign::Left:
            return TextAlign::Left;
        case engine::TextAlign::Right:
            return TextAlign::Right;
        case engine::TextAlign::Center:
            break;
    }
    return TextAlign::Center;
}

// Floats to unsigned integers of the same order.
std::uint32_t Ordered(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

}  // namespace

SceneDrawer::SceneDrawer(const ArtAtlas& art, TextLayout& layout, GlyphAtlas& glyphs,
                         GlyphTextures textures)
    : art_(art), layout_(layout), glyphs_(glyphs), textures_(std::move(textures)) {}

void SceneDrawer::SetLanguageTag(std::string tag) {
    if (tag == language_) return;
    language_ = std::move(tag);
    layouts_.clear();
}

SceneDrawer::SortKey SceneDrawer::KeyOf(const std::array<float, 4>& clip, float depth, int order,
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

bool SceneDrawer::Culled(const std::array<std::array<float, 4>, 4>& c) {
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

SceneDrawer::Kind SceneDrawer::KindOf(const engine::Component& c) {
    const std::type_info* type = &typeid(c);
    // A small open-addressed table: a scene has a few dozen component types.
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kinds_.size();
    while (kinds_[slot].type && kinds_[slot].type != type) slot = (slot + 1) % kinds_.size();
    if (kinds_[slot].type) return kinds_[slot].kind;
    Kind k = Kind::Other;
    if (dynamic_cast<const engine::SpriteRenderer*>(&c))
        k = Kind::Sprite;
    else if (dynamic_cast<const engine::Label*>(&c))
        k = Kind::Label;
    else if (dynamic_cast<const engine::Widget*>(&c))
        k = Kind::Widget;
    else if (dynamic_cast<const engine::Canvas*>(&c))
        k = Kind::Canvas;
    else if (dynamic_cast<const engine::MeshRenderer*>(&c))
        k = Kind::Mesh;
    if (++kindCount_ * 2 > kinds_.size()) {
        // Grow and start over: entries come back as they are met.
        kinds_.assign(kinds_.size() * 2, {});
        kindCount_ = 0;
        return k;
    }
    kinds_[slot] = {type, k};
    return k;
}

void SceneDrawer::Visit(const engine::GameObject& object, const Affine& parent) {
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
            if (KindOf(*c) == Kind::Mesh) modelled = true;
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        const Kind kind = KindOf(*c);
        if (kind == Kind::Sprite) {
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
        } else if (kind == Kind::Canvas) {
            canvases_.push_back(&object);
        } else if (kind == Kind::Label) {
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

void SceneDrawer::DrawCamera(const engine::Scene& scene, const engine::Camera& camera,
                             DrawList& list) {
    viewProjection_ = camera.viewProjectionMatrix();
    const engine::Quat rot = camera.transform().rotation();
    cameraRight_ = rot * engine::Vec3{1, 0, 0};
    cameraUp_ = rot * engine::Vec3{0, 1, 0};
    cameraForward_ = rot * engine::Vec3{0, 0, 1};
    cameraPosition_ = camera.transform().position();
    orthographic_ = camera.orthographic;
    tint_ = camera.tint;
    const engine::Rect px = camera.pixelRect();
    screenHeight_ = px.height;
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
    counts_.sprites = static_cast<int>(sprites_.size());
    counts_.labels = 0;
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
        if (pixelSize < kMinPixelSize) continue;
        const int rasterSize = std::min(pixelSize, kMaxPixelSize);
        const LabelLayout& lay = LayoutOf(*l.text, rasterSize, TextAlign::Center, 0.0f);
        const float unit = l.height / static_cast<float>(rasterSize);  // world units a layout pixel
        const engine::Vec3 origin = l.position - cameraRight_ * (lay.width * 0.5f * unit) +
                                    cameraUp_ * (lay.height * 0.5f * unit);
        EmitText(lay, {origin, cameraRight_ * unit, cameraUp_ * -unit},
                 std::max(1.0f, static_cast<float>(rasterSize) / 14.0f), l.colour, l.outline,
                 kLabelLayer, list);
        ++counts_.labels;
    }
}

const LabelLayout& SceneDrawer::LayoutOf(const std::string& text, int pixelSize, TextAlign align,
                                         float maxWidth) {
    keyScratch_.assign(text);
    keyScratch_ += '\x1f';
    keyScratch_ += std::to_string(pixelSize);
    keyScratch_ += static_cast<char>('0' + static_cast<int>(align));
    if (maxWidth > 0.0f) keyScratch_ += std::to_string(static_cast<int>(maxWidth));
    auto it = layouts_.find(keyScratch_);
    if (it != layouts_.end()) return it->second;
    if (layouts_.size() >= kMaxCachedLayouts) layouts_.clear();
    LabelStyle style;
    style.pixelSize = pixelSize;
    style.align = align;
    style.maxWidth = maxWidth;
    style.language = language_;
    auto& out = layouts_[keyScratch_];
    out = layout_.Layout(text, style);
    SyncGlyphs();
    return out;
}

const LabelLayout& SceneDrawer::FitLayout(const std::string& text, int& pixelSize, TextAlign align,
                                          float boxWidth, float boxHeight) {
    std::string key = text;
    key += '\x1e';
    key += std::to_string(pixelSize);
    key += static_cast<char>('0' + static_cast<int>(align));
    key += std::to_string(static_cast<int>(boxWidth));
    key += 'x';
    key += std::to_string(static_cast<int>(boxHeight));
    if (auto it = fits_.find(key); it != fits_.end()) {
        pixelSize = it->second.first;
        return it->second.second;
    }
    if (fits_.size() >= kMaxCachedLayouts) fits_.clear();
    auto fits = [&](const LabelLayout& l) {
        return Widest(l) <= boxWidth + 0.5f && l.height <= boxHeight + 0.5f;
    };
    auto keep = [&](int size, const LabelLayout& l) -> const LabelLayout& {
        pixelSize = size;
        auto& slot = fits_[key];
        slot = {size, l};
        return slot.second;
    };
    // One line, as large as the box allows down to the most it may shrink.
    const int least = std::max(kMinPixelSize, static_cast<int>(std::ceil(pixelSize * kMostShrink)));
    const LabelLayout& whole = LayoutOf(text, pixelSize, align, 0.0f);
    if (fits(whole)) return keep(pixelSize, whole);
    const float widest = Widest(whole);
    // The size at which the one line would just fit (never above the size asked for).
    int size = widest > boxWidth && widest > 0.0f
                   ? static_cast<int>(
                         std::floor(std::clamp(static_cast<float>(pixelSize) * boxWidth / widest,
                                               0.0f, static_cast<float>(pixelSize))))
                   : pixelSize - 1;
    for (size = std::min(size, pixelSize - 1); size >= least; --size) {
        const LabelLayout& l = LayoutOf(text, size, align, 0.0f);
        if (fits(l)) return keep(size, l);
        // Too tall even on one line: wrapping cannot help at this size.
        if (Widest(l) <= boxWidth) break;
    }
    // Lines at the box's width, shrinking in small steps until they fit its height.
    int last = pixelSize;
    for (size = pixelSize; size >= kMinPixelSize;
         size = std::min(size - 1, static_cast<int>(static_cast<float>(size) * 0.94f))) {
        last = size;
        const LabelLayout& l = LayoutOf(text, size, align, boxWidth);
        if (fits(l)) return keep(size, l);
    }
    // Nothing fits (a box smaller than the smallest text): the smallest, as it is.
    return keep(last, LayoutOf(text, last, align, boxWidth));
}

SceneDrawer::LabelFit SceneDrawer::FitOf(const engine::LabelWidget& label,
                                         const engine::ScreenInfo& screen) {
    LabelFit fit;
    const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(label, screen);
    fit.boxWidth = r.width;
    fit.boxHeight = r.height;
    if (label.text.empty() || screen.height <= 0) return fit;
    const float pixelsPerUnit =
        static_cast<float>(screen.height) / engine::Canvas::kReferenceHeight;
    int size =
        std::min(static_cast<int>(std::lround(label.fontSize * pixelsPerUnit)), kMaxPixelSize);
    const LabelLayout& lay = FitLayout(label.text, size, ToLayoutAlign(label.align),
                                       r.width * pixelsPerUnit, r.height * pixelsPerUnit);
    fit.width = Widest(lay) / pixelsPerUnit;
    fit.height = lay.height / pixelsPerUnit;
    fit.pixelSize = size;
    return fit;
}

void SceneDrawer::AddClipped(DrawList& list, float x0, float y0, float x1, float y1, Rgba8 colour,
                             const DrawKey& key, UvRect uv) const {
    if (clipping_) {
        const float w = x1 - x0, h = y1 - y0;
        if (w <= 0.0f || h <= 0.0f) return;
        const float cx0 = std::max(x0, clipX0_), cy0 = std::max(y0, clipY0_);
        const float cx1 = std::min(x1, clipX1_), cy1 = std::min(y1, clipY1_);
        if (cx0 >= cx1 || cy0 >= cy1) return;
        const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
        uv = {uv.u0 + du * (cx0 - x0) / w, uv.v0 + dv * (cy0 - y0) / h, uv.u0 + du * (cx1 - x0) / w,
              uv.v0 + dv * (cy1 - y0) / h};
        x0 = cx0;
        y0 = cy0;
        x1 = cx1;
        y1 = cy1;
    }
    list.AddRect(x0, y0, x1, y1, 0, colour, key, uv);
}

void SceneDrawer::SyncGlyphs() {
    for (const AtlasDirtyRegion& d : glyphs_.TakeDirtyRegions()) {
        const auto page = static_cast<std::size_t>(d.page);
        if (pages_.size() <= page) pages_.resize(page + 1, 0);
        if (d.newPage) {
            // Zeros only while the texture is made: the page's pixels are kept nowhere else.
            const int size = glyphs_.PageSize();
            const std::vector<std::uint8_t> empty(
                static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
            pages_[page] = textures_.create ? textures_.create(size, empty.data()) : 0;
        } else if (textures_.update && pages_[page] != 0) {
            textures_.update(pages_[page], d.rect.x, d.rect.y, d.rect.width, d.rect.height,
                             d.pixels.data());
        }
    }
}

TextureId SceneDrawer::PageTexture(int page) const {
    const auto p = static_cast<std::size_t>(page);
    return p < pages_.size() ? pages_[p] : 0;
}

void SceneDrawer::EmitText(const LabelLayout& layout, const TextFrame& frame, float outlinePixels,
                           Rgba8 colour, Rgba8 outline, int layer, DrawList& list, bool clipped) {
    auto at = [&frame](float x, float y) { return frame.At(x, y); };
    auto quad = [&](const TextQuad& q, float dx, float dy, Rgba8 c) {
        if (clipped) {
            // Widget text is upright: its quads are rectangles the scroll view can cut.
            const engine::Vec3 lo = at(q.x0 + dx, q.y1 + dy), hi = at(q.x1 + dx, q.y0 + dy);
            AddClipped(list, lo.x, lo.y, hi.x, hi.y, c,
                       DrawKey{layer, 0, PageTexture(q.page), DrawMode::AlphaMask},
                       {q.u0, q.v1, q.u1, q.v0});
            return;
        }
        // Layout y runs down and v with it: the quad's top takes v0.
        list.AddQuad({at(q.x0 + dx, q.y1 + dy), at(q.x1 + dx, q.y1 + dy), at(q.x1 + dx, q.y0 + dy),
                      at(q.x0 + dx, q.y0 + dy)},
                     c, DrawKey{layer, 0, PageTexture(q.page), DrawMode::AlphaMask},
                     {q.u0, q.v1, q.u1, q.v0});
    };
    if (outline.a > 0) {
        static constexpr float kDirs[8][2] = {{1, 0},
                                              {-1, 0},
                                              {0, 1},
                                              {0, -1},
                                              {0.7071f, 0.7071f},
                                              {-0.7071f, 0.7071f},
                                              {0.7071f, -0.7071f},
                                              {-0.7071f, -0.7071f}};
        for (const TextQuad& q : layout.quads)
            for (const auto& d : kDirs)
                quad(q, d[0] * outlinePixels, d[1] * outlinePixels, outline);
    }
    for (const TextQuad& q : layout.quads) quad(q, 0, 0, colour);
}

void SceneDrawer::DrawOverlay(const engine::Scene& scene, const engine::ScreenInfo& screen,
                              DrawList& list, engine::Mat4& viewProjection) {
    const float height = engine::Canvas::kReferenceHeight;
    const float width =
        engine::Canvas::Width(static_cast<float>(screen.width), static_cast<float>(screen.height));
    viewProjection = engine::Mat4::Orthographic(width / 2.0f, height / 2.0f, -1.0f, 1.0f);
    viewProjection.at(0, 3) = -1.0f;
    viewProjection.at(1, 3) = -1.0f;
    counts_.widgets = 0;
    if (screen.height <= 0 || width <= 0.0f) return;
    const float pixelsPerUnit = static_cast<float>(screen.height) / height;

    // Only the same frame of the same scene may reuse what the camera's walk found.
    const bool fresh =
        canvasesScene_ == &scene && scene.time() && canvasesFrame_ == scene.time()->frameCount();
    if (!fresh) {
        canvases_.clear();
        for (const auto& obj : scene.objects()) {
            if (!obj->activeInHierarchy()) continue;
            for (const auto& c : obj->components())
                if (KindOf(*c) == Kind::Canvas && c->enabled()) canvases_.push_back(obj.get());
        }
    }
    canvasesScene_ = nullptr;
    // One object with two canvases is drawn once.
    canvases_.erase(std::unique(canvases_.begin(), canvases_.end()), canvases_.end());
    std::sort(canvases_.begin(), canvases_.end(),
              [](const engine::GameObject* a, const engine::GameObject* b) {
                  const auto* ca = a->GetComponent<engine::Canvas>();
                  const auto* cb = b->GetComponent<engine::Canvas>();
                  return std::make_tuple(ca->sortingOrder, ca->creationOrder()) <
                         std::make_tuple(cb->sortingOrder, cb->creationOrder());
              });
    const engine::CanvasRect root{0, 0, width, height};
    for (const engine::GameObject* canvas : canvases_)
        VisitWidget(*canvas, root, pixelsPerUnit, list);
}

void SceneDrawer::VisitWidget(const engine::GameObject& object, const engine::CanvasRect& parent,
                              float pixelsPerUnit, DrawList& list) {
    engine::CanvasRect rect = parent;
    const engine::Widget* widget = object.GetComponent<engine::Widget>();
    if (widget) {
        const engine::Vec3 s = object.transform().localScale;
        rect = widget->Layout(parent, {s.x, s.y});
        if (widget->enabled()) DrawWidget(*widget, rect, pixelsPerUnit, list);
    }
    // Children by their widget order, then sibling index. A nested canvas draws with its own.
    std::vector<std::pair<std::pair<int, std::size_t>, const engine::GameObject*>> children;
    const auto& kids = object.transform().children();
    children.reserve(kids.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const engine::GameObject& c = kids[i]->gameObject();
        if (!c.activeSelf() || c.GetComponent<engine::Canvas>()) continue;
        const auto* w = c.GetComponent<engine::Widget>();
        children.push_back({{w ? w->order : 0, i}, &c});
    }
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // What lies under a scroll view shows only inside it (and inside any view around it).
    const bool wasClipping = clipping_;
    const float old[4] = {clipX0_, clipY0_, clipX1_, clipY1_};
    if (widget && dynamic_cast<const engine::ScrollView*>(widget)) {
        const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
        clipX0_ = clipping_ ? std::max(clipX0_, x0) : x0;
        clipY0_ = clipping_ ? std::max(clipY0_, y0) : y0;
        clipX1_ = clipping_ ? std::min(clipX1_, x1) : x1;
        clipY1_ = clipping_ ? std::min(clipY1_, y1) : y1;
        clipping_ = true;
    }
    for (const auto& [key, child] : children) VisitWidget(*child, rect, pixelsPerUnit, list);
    clipping_ = wasClipping;
    clipX0_ = old[0];
    clipY0_ = old[1];
    clipX1_ = old[2];
    clipY1_ = old[3];
}

void SceneDrawer::DrawWidget(const engine::Widget& widget, const engine::CanvasRect& r,
                             float pixelsPerUnit, DrawList& list) {
    const DrawKey artKey{0, 0, art_.texture()};
    if (const auto* sprite = dynamic_cast<const engine::SpriteWidget*>(&widget)) {
        if (sprite->sprite.empty() || sprite->color.a <= 0.0f) return;
        // The widget's rectangle is the whole box; the region holds only its drawn part.
        const ArtRegion& art = art_.Region(sprite->sprite);
        AddClipped(list, r.x + r.width * art.fx0, r.y + r.height * art.fy0, r.x + r.width * art.fx1,
                   r.y + r.height * art.fy1, ToRgba8(sprite->color), artKey, art.uv);
        ++counts_.widgets;
    } else if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&widget)) {
        const UvRect white = art_.White().uv;
        AddClipped(list, r.x, r.y, r.x + r.width, r.y + r.height, ToRgba8(bar->background), artKey,
                   white);
        const float v = std::clamp(bar->value, 0.0f, 1.0f);
        if (v > 0.0f)
            AddClipped(list, r.x, r.y, r.x + r.width * v, r.y + r.height, ToRgba8(bar->fill),
                       artKey, white);
        ++counts_.widgets;
    } else if (const auto* label = dynamic_cast<const engine::LabelWidget*>(&widget)) {
        if (label->text.empty() || label->color.a <= 0.0f) return;
        int pixelSize = static_cast<int>(std::lround(label->fontSize * pixelsPerUnit));
        if (pixelSize < kMinPixelSize) return;
        pixelSize = std::min(pixelSize, kMaxPixelSize);
        const LabelLayout& lay = FitLayout(label->text, pixelSize, ToLayoutAlign(label->align),
                                           r.width * pixelsPerUnit, r.height * pixelsPerUnit);
        const float unit = 1.0f / pixelsPerUnit;
        float left = r.x;
        // Wrapped layouts are as wide as the box and aligned inside it; others align here.
        if (lay.width * unit < r.width) {
            if (label->align == engine::TextAlign::Center)
                left = r.x + (r.width - lay.width * unit) / 2.0f;
            if (label->align == engine::TextAlign::Right) left = r.x + r.width - lay.width * unit;
        }
        const float top = r.y + (r.height + lay.height * unit) / 2.0f;
        EmitText(lay, {{left, top, 0}, {unit, 0, 0}, {0, -unit, 0}},
                 std::max(1.0f, static_cast<float>(pixelSize) / 14.0f), ToRgba8(label->color),
                 ToRgba8(label->outlineColor), 0, list, clipping_);
        ++counts_.widgets;
    }
}

}  // namespace renderer
