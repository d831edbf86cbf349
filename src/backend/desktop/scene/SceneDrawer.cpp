/*
 * Turns a scene into draw lists, one for the world seen by a camera and one for the screen
 * overlay. DrawCamera stores the camera's values, walks the object tree to collect sprites and
 * labels, sorts both and emits them back to front. DrawOverlay instead walks each canvas depth
 * first and draws widgets as it meets them, parents before children. Both get text from LayoutOf,
 * which caches layouts and uploads changed glyph pages before EmitText asks for their textures.
 */
#include "backend/desktop/scene/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace backend {

namespace {

// Clamped first, since a value outside 0..1 would not fit the byte. 0.5 gives 127.5, which rounds
// to 128.
std::uint8_t Channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
Rgba8 ToRgba8(const engine::Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Layers of the world list: sprites, then labels over them.
constexpr int kSpriteLayer = 0;
constexpr int kLabelLayer = 1;
// The glyph cache is rebuilt when it grows past this many texts (floating amounts change).
constexpr std::size_t kMaxCachedLayouts = 4096;
// Text smaller than this many pixels is not drawn at all.
constexpr int kMinPixelSize = 4;
// Larger world labels are rasterized at this size and stretched: at 400 pixels, each layout pixel
// covers two screen pixels.
constexpr int kMaxPixelSize = 200;

TextAlign ToLayoutAlign(engine::TextAlign a) {
    switch (a) {
        case engine::TextAlign::Left: return TextAlign::Left;
        case engine::TextAlign::Right: return TextAlign::Right;
        case engine::TextAlign::Center: break;
    }
    return TextAlign::Center;
}

}  // namespace

// Fields taken from the other key first sort in descending order. Within one sortingOrder, a
// sprite at screenY 80 is drawn before one at 50, which then covers it. Creation settles full
// ties, as std::sort does not keep equal items in order.
bool SceneDrawer::SortKey::operator<(const SortKey& o) const {
    // Higher on the screen first; farther first; then left to right; then creation.
    return std::tie(sortingOrder, o.screenY, o.depth, screenX, creation) <
           std::tie(o.sortingOrder, screenY, depth, o.screenX, o.creation);
}

SceneDrawer::SceneDrawer(const ArtAtlas& art, TextLayout& layout, GlyphAtlas& glyphs, GlyphTextures textures)
    : art_(art), layout_(layout), glyphs_(glyphs), textures_(std::move(textures)) {}

void SceneDrawer::SetLanguageTag(std::string tag) {
    // The layout cache key does not hold the language, so a change must drop every cached layout.
    // Setting the same tag again costs nothing.
    if (tag == language_) return;
    language_ = std::move(tag);
    layouts_.clear();
}

// Reads the camera fields that DrawCamera sets, so it is valid only during that call. Depth is the
// distance along the view direction, not the straight distance to the camera; DrawCamera also uses
// it to size labels.
SceneDrawer::SortKey SceneDrawer::KeyOf(engine::Vec3 world, int order, std::uint64_t creation) const {
    const auto clip = viewProjection_.Apply(world);
    // A zero w would divide by zero, so it counts as 1.
    const float w = clip[3] != 0.0f ? clip[3] : 1.0f;
    const float depth = engine::Vec3::Dot(world - cameraPosition_, cameraForward_);
    return {order, clip[1] / w * screenHeight_, depth, clip[0] / w, creation};
}

// Adds the object's sprites and labels to the lists, then does the same for its active children.
// The world frame is passed down the recursion, so each object's transform is composed once per
// walk.
void SceneDrawer::Visit(const engine::GameObject& object, const Affine& parent, const engine::Camera& camera) {
    const engine::Transform& tr = object.transform();
    const engine::Quat q = tr.localRotation;
    const engine::Vec3 s = tr.localScale;
    Affine world;
    // The local axes, scaled and then rotated, are carried through the parent's axes. A parent
    // scaled by 2 in x with an unrotated child scaled by 3 gives a world x axis of length 6. A
    // rotated child under an unevenly scaled parent becomes skewed, which three full axes can
    // hold.
    const engine::Vec3 rx = q * engine::Vec3{s.x, 0, 0};
    const engine::Vec3 ry = q * engine::Vec3{0, s.y, 0};
    const engine::Vec3 rz = q * engine::Vec3{0, 0, s.z};
    world.x = parent.x * rx.x + parent.y * rx.y + parent.z * rx.z;
    world.y = parent.x * ry.x + parent.y * ry.y + parent.z * ry.z;
    world.z = parent.x * rz.x + parent.y * rz.y + parent.z * rz.z;
    world.t = parent.Point(tr.localPosition);

    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* sr = dynamic_cast<const engine::SpriteRenderer*>(c.get())) {
            if (sr->sprite.empty() || sr->color.a <= 0.0f) continue;
            // A name without an entry gives the missing-art box, so it still shows up on screen.
            const ArtRegion& r = art_.Region(sr->sprite);
            const art::Entry& e = *r.entry;
            const float x0 = -e.pivotX * e.width, x1 = (1.0f - e.pivotX) * e.width;
            const float y0 = -e.pivotY * e.height, y1 = (1.0f - e.pivotY) * e.height;
            // The key uses the object's position, which is the sprite's pivot, so the height of
            // the art does not affect the order. The item points into the atlas layout, which must
            // not be planned again before the list is filled.
            SpriteItem item{KeyOf(world.t, sr->sortingOrder, sr->creationOrder()), {}, &r, ToRgba8(sr->color)};
            // The flat view keeps the whole transform, with rotation, skew and mirroring. The
            // other branch takes only the lengths of the axes, so rotation and negative scales
            // have no effect there. Corners run from bottom left counter-clockwise in both.
            if (orthographic_) {
                item.corners = {world.Point({x0, y0, 0}), world.Point({x1, y0, 0}), world.Point({x1, y1, 0}),
                                world.Point({x0, y1, 0})};
            } else {
                // Standing up, facing the camera, as large as the object's scale makes it.
                const float unit = 1.0f / art::pixelsPerUnit;
                // 32 local units at scale 1 become one world unit.
                const engine::Vec3 right = cameraRight_ * (world.x.Length() * unit);
                const engine::Vec3 up = cameraUp_ * (world.y.Length() * unit);
                item.corners = {world.t + right * x0 + up * y0, world.t + right * x1 + up * y0,
                                world.t + right * x1 + up * y1, world.t + right * x0 + up * y1};
            }
            sprites_.push_back(item);
        } else if (const auto* label = dynamic_cast<const engine::Label*>(c.get())) {
            if (!label->visible || label->text.empty() || label->color.a <= 0.0f) continue;
            // Only the y axis sets the text size; scaling an object in x does not widen its label.
            const float size = (orthographic_ ? kLabelSize2d : kLabelSize3d) * world.y.Length();
            Rgba8 outline = ToRgba8(label->effectColor);
            // The outline fades with the text (alpha tweens act on the text colour).
            outline.a = Channel(label->effectColor.a * label->color.a);
            // Labels have no sorting order of their own and pass 0, so their position decides. The
            // text is held by pointer, so the scene must not change until DrawCamera has emitted
            // it.
            labels_.push_back({KeyOf(world.t, 0, label->creationOrder()), &label->text, world.t, size,
                               ToRgba8(label->color), outline});
        }
    }
    // activeSelf is enough here, because every ancestor on this path has already been found
    // active.
    for (const engine::Transform* child : tr.children())
        if (child->gameObject().activeSelf()) Visit(child->gameObject(), world, camera);
}

void SceneDrawer::DrawCamera(const engine::Scene& scene, const engine::Camera& camera, DrawList& list) {
    // These fields must be set before the walk, since Visit and KeyOf read them.
    viewProjection_ = camera.viewProjectionMatrix();
    const engine::Quat rot = camera.transform().rotation();
    cameraRight_ = rot * engine::Vec3{1, 0, 0};
    cameraUp_ = rot * engine::Vec3{0, 1, 0};
    cameraForward_ = rot * engine::Vec3{0, 0, 1};
    cameraPosition_ = camera.transform().position();
    orthographic_ = camera.orthographic;
    const engine::Rect px = camera.pixelRect();
    screenHeight_ = px.height;
    sprites_.clear();
    labels_.clear();
    // Starts from root objects only; children are reached through their parents and would
    // otherwise be drawn twice.
    for (const auto& obj : scene.objects())
        if (!obj->parent() && obj->activeInHierarchy()) Visit(*obj, Affine{}, camera);

    std::sort(sprites_.begin(), sprites_.end(),
              [](const SpriteItem& a, const SpriteItem& b) { return a.key < b.key; });
    std::sort(labels_.begin(), labels_.end(),
              [](const LabelItem& a, const LabelItem& b) { return a.key < b.key; });
    list.Reserve(sprites_.size() + labels_.size() * 8);
    counts_.sprites = static_cast<int>(sprites_.size());
    // Counted one by one below, because labels that are too small or too near are skipped.
    counts_.labels = 0;
    // All sprites share one key, so the order in which they are added is what carries the sorting.
    const DrawKey spriteKey{kSpriteLayer, 0, art_.texture()};
    for (const SpriteItem& s : sprites_) list.AddQuad(s.corners, s.colour, spriteKey, s.region->uv);

    for (const LabelItem& l : labels_) {
        // Screen pixels per world unit where the label stands.
        float pixelsPerUnit;
        if (orthographic_) {
            // An orthographicSize of 5 shows 10 units over the height, so 720 pixels give 72 per
            // unit.
            pixelsPerUnit = camera.orthographicSize > 0.0f ? px.height / (2.0f * camera.orthographicSize) : 1.0f;
        } else {
            // The visible height at a given depth is 2 * depth * tanHalf. With a 60 degree view,
            // depth 10 and 720 pixels, that is about 11.5 units, or 62 pixels per unit.
            const float tanHalf = std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
            // Also keeps the division below away from a zero or negative depth, as long as the
            // near plane is not negative.
            if (l.key.depth <= camera.nearClipPlane) continue;
            pixelsPerUnit = px.height / (2.0f * l.key.depth * tanHalf);
        }
        // Whole pixel sizes let small zoom or depth changes reuse a cached layout.
        const int pixelSize = static_cast<int>(std::lround(l.height * pixelsPerUnit));
        if (pixelSize < kMinPixelSize) continue;
        const int rasterSize = std::min(pixelSize, kMaxPixelSize);
        // The reference points into the cache and may die at the next LayoutOf call, so the text
        // is emitted before the loop goes on.
        const LabelLayout& lay = LayoutOf(*l.text, rasterSize, TextAlign::Center, 0.0f);
        // Dividing by the raster size undoes both rounding and the cap: the text keeps its world
        // height whatever size it was rasterized at.
        const float unit = l.height / static_cast<float>(rasterSize);  // world units a layout pixel
        // The top left corner of the text, placed so that its middle sits on the label's position.
        // Layout y runs down, hence the negated up axis below.
        const engine::Vec3 origin = l.position - cameraRight_ * (lay.width * 0.5f * unit) +
                                    cameraUp_ * (lay.height * 0.5f * unit);
        const engine::Vec3 right = cameraRight_ * unit, down = cameraUp_ * -unit;
        EmitText(lay, [&](float x, float y) { return origin + right * x + down * y; },
                 std::max(1.0f, static_cast<float>(rasterSize) / 14.0f), l.colour, l.outline, kLabelLayer, list);
        ++counts_.labels;
    }
}

// Returns the cached layout of a text, or makes it and uploads its glyphs. The result is valid
// until the cache is next cleared, which a later call or a language change can do.
const LabelLayout& SceneDrawer::LayoutOf(const std::string& text, int pixelSize, TextAlign align, float maxWidth) {
    keyScratch_.assign(text);
    // The separator keeps the text apart from the numbers: without it, "5" at size 12 and "51" at
    // size 2 would start the same key.
    keyScratch_ += '\x1f';
    keyScratch_ += std::to_string(pixelSize);
    keyScratch_ += static_cast<char>('0' + static_cast<int>(align));
    // Cut to whole pixels, so a box whose width changes by a fraction can keep its layout.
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
    // Must follow Layout, which can leave new glyphs in the atlas that no texture has yet. Cache
    // hits skip this, as their glyphs were uploaded when they were first laid out.
    SyncGlyphs();
    return out;
}

// Copies changed parts of the glyph atlas to textures. pages_ is indexed by atlas page and holds
// texture ids, with 0 for a page that has none.
void SceneDrawer::SyncGlyphs() {
    for (const AtlasDirtyRegion& d : glyphs_.TakeDirtyRegions()) {
        const int size = glyphs_.PageSize();
        const auto& pixels = glyphs_.PagePixels(d.page);
        const auto page = static_cast<std::size_t>(d.page);
        if (pages_.size() <= page) pages_.resize(page + 1, 0);
        // A page without a texture is sent whole; otherwise only the changed rows are.
        if (pages_[page] == 0 || d.newPage) {
            pages_[page] = textures_.create ? textures_.create(size, pixels.data()) : 0;
        } else if (textures_.update) {
            // Sends full rows, so only y and height matter. With a page size of 1024, a change at
            // row 10 starts at pixel 10240.
            textures_.update(pages_[page], d.rect.y, d.rect.height, size,
                             pixels.data() + static_cast<std::size_t>(d.rect.y) * static_cast<std::size_t>(size));
        }
    }
}

// Gives 0 for a page that has not been uploaded.
TextureId SceneDrawer::PageTexture(int page) const {
    const auto p = static_cast<std::size_t>(page);
    return p < pages_.size() ? pages_[p] : 0;
}

// The callback maps layout pixels, with y down, to world or canvas positions, so one routine
// serves both kinds of text. Outline offsets are added before the mapping and therefore scale with
// the text.
void SceneDrawer::EmitText(const LabelLayout& layout, const std::function<engine::Vec3(float, float)>& at,
                           float outlinePixels, Rgba8 colour, Rgba8 outline, int layer, DrawList& list) {
    auto quad = [&](const TextQuad& q, float dx, float dy, Rgba8 c) {
        // Layout y runs down and v with it: the quad's top takes v0.
        list.AddQuad({at(q.x0 + dx, q.y1 + dy), at(q.x1 + dx, q.y1 + dy), at(q.x1 + dx, q.y0 + dy),
                      at(q.x0 + dx, q.y0 + dy)},
                     c, DrawKey{layer, 0, PageTexture(q.page), DrawMode::AlphaMask}, {q.u0, q.v1, q.u1, q.v0});
    };
    if (outline.a > 0) {
        // The diagonals use 0.7071, about 1/sqrt(2), so all eight copies sit equally far from the
        // glyph. An outlined glyph costs nine quads, a plain one a single quad.
        static constexpr float kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                              {0.7071f, 0.7071f}, {-0.7071f, 0.7071f},
                                              {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};
        // The outlines of the whole text are added before any face, so that a letter's outline
        // does not cover its neighbour.
        for (const TextQuad& q : layout.quads)
            for (const auto& d : kDirs) quad(q, d[0] * outlinePixels, d[1] * outlinePixels, outline);
    }
    for (const TextQuad& q : layout.quads) quad(q, 0, 0, colour);
}

void SceneDrawer::DrawOverlay(const engine::Scene& scene, const engine::ScreenInfo& screen, DrawList& list,
                              engine::Mat4& viewProjection) {
    // The overlay has a fixed reference height, and its width follows the shape of the screen.
    // Rects are in these units with y up.
    const float height = engine::Canvas::kReferenceHeight;
    const float width = engine::Canvas::Width(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // The matrix is written before the early return, so the caller's value is replaced even when
    // nothing is drawn.
    viewProjection = engine::Mat4::Orthographic(width / 2.0f, height / 2.0f, -1.0f, 1.0f);
    viewProjection.at(0, 3) = -1.0f;
    viewProjection.at(1, 3) = -1.0f;
    counts_.widgets = 0;
    if (screen.height <= 0 || width <= 0.0f) return;
    const float pixelsPerUnit = static_cast<float>(screen.height) / height;

    // Looks at every object and not just roots, because nested canvases are also drawn from here.
    // Each starts from the full screen rect, whatever its parent's rect is.
    canvases_.clear();
    for (const auto& obj : scene.objects()) {
        if (!obj->activeInHierarchy()) continue;
        const auto* canvas = obj->GetComponent<engine::Canvas>();
        if (canvas && canvas->enabled()) canvases_.push_back(obj.get());
    }
    std::sort(canvases_.begin(), canvases_.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
        const auto* ca = a->GetComponent<engine::Canvas>();
        const auto* cb = b->GetComponent<engine::Canvas>();
        return std::make_tuple(ca->sortingOrder, ca->creationOrder()) <
               std::make_tuple(cb->sortingOrder, cb->creationOrder());
    });
    const engine::CanvasRect root{0, 0, width, height};
    for (const engine::GameObject* canvas : canvases_) VisitWidget(*canvas, root, pixelsPerUnit, list);
}

// Draws a widget and then its children over it. An object without a widget hands its parent's rect
// on unchanged.
void SceneDrawer::VisitWidget(const engine::GameObject& object, const engine::CanvasRect& parent, float pixelsPerUnit,
                              DrawList& list) {
    engine::CanvasRect rect = parent;
    const engine::Widget* widget = object.GetComponent<engine::Widget>();
    if (widget) {
        const engine::Vec3 s = object.transform().localScale;
        rect = widget->Layout(parent, {s.x, s.y});
        // A disabled widget is not drawn but is still laid out, so its children keep their places.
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
        // The sibling index makes each sort key unique. Children with orders 1, 0, 0 are drawn
        // second, third, first.
        children.push_back({{w ? w->order : 0, i}, &c});
    }
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, child] : children) VisitWidget(*child, rect, pixelsPerUnit, list);
}

void SceneDrawer::DrawWidget(const engine::Widget& widget, const engine::CanvasRect& r, float pixelsPerUnit,
                             DrawList& list) {
    const DrawKey artKey{0, 0, art_.texture()};
    if (const auto* sprite = dynamic_cast<const engine::SpriteWidget*>(&widget)) {
        if (sprite->sprite.empty() || sprite->color.a <= 0.0f) return;
        list.AddRect(r.x, r.y, r.x + r.width, r.y + r.height, 0, ToRgba8(sprite->color), artKey,
                     art_.Region(sprite->sprite).uv);
        ++counts_.widgets;
    } else if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&widget)) {
        // Bars sample the white block so that they use the same texture as the sprites.
        const UvRect white = art_.White().uv;
        list.AddRect(r.x, r.y, r.x + r.width, r.y + r.height, 0, ToRgba8(bar->background), artKey, white);
        // A value of 1.3 fills the bar and no more; 0.25 of a 200 wide bar fills 50. At zero the
        // fill quad is left out.
        const float v = std::clamp(bar->value, 0.0f, 1.0f);
        if (v > 0.0f) list.AddRect(r.x, r.y, r.x + r.width * v, r.y + r.height, 0, ToRgba8(bar->fill), artKey, white);
        ++counts_.widgets;
    } else if (const auto* label = dynamic_cast<const engine::LabelWidget*>(&widget)) {
        if (label->text.empty() || label->color.a <= 0.0f) return;
        // Text is laid out in real screen pixels and scaled back by unit, so glyphs stay sharp:
        // font size 24 at 1.5 pixels per unit is rasterized at 36.
        const int pixelSize = static_cast<int>(std::lround(label->fontSize * pixelsPerUnit));
        if (pixelSize < kMinPixelSize) return;
        const float maxWidth = r.width * pixelsPerUnit;
        const LabelLayout& lay = LayoutOf(label->text, std::min(pixelSize, kMaxPixelSize), ToLayoutAlign(label->align),
                                          maxWidth);
        const float unit = 1.0f / pixelsPerUnit;
        float left = r.x;
        // Wrapped layouts are as wide as the box and aligned inside it; others align here.
        if (lay.width * unit < r.width) {
            // A text 120 wide in a box of 200 moves right by 40 when centred and by 80 when
            // aligned right.
            if (label->align == engine::TextAlign::Center) left = r.x + (r.width - lay.width * unit) / 2.0f;
            if (label->align == engine::TextAlign::Right) left = r.x + r.width - lay.width * unit;
        }
        // Centres the text vertically. A box at y 100, 40 high, with text 20 high gives a top of
        // 130, and the lines run down to 110.
        const float top = r.y + (r.height + lay.height * unit) / 2.0f;
        // Uses layer 0 like the widget art, whereas world labels have a layer of their own.
        EmitText(lay, [&](float x, float y) { return engine::Vec3{left + x * unit, top - y * unit, 0}; },
                 std::max(1.0f, static_cast<float>(pixelSize) / 14.0f), ToRgba8(label->color),
                 ToRgba8(label->outlineColor), 0, list);
        ++counts_.widgets;
    }
}

}  // namespace backend
