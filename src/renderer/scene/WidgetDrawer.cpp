/*
 * Walks the canvases of a scene and appends their widgets to one draw list, back to front. Draw
 * gathers and sorts the canvases, lets MeasureGroups settle the shared label sizes of each window,
 * then has Visit go down the tree, laying out each widget and passing it to DrawWidget. Clip,
 * scale, tint, mirroring, layer and current window travel in members during the walk, so Draw must
 * set them before Visit runs. FitOf answers for a single label without drawing, through the same
 * Place that DrawWidget uses.
 */
#include "renderer/scene/WidgetDrawer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRaycaster.h"
#include "renderer/scene/Colours.h"

namespace renderer {

namespace {

// A label's alignment on its canvas: left and right swap on a right-to-left one.
TextAlign ToLayoutAlign(engine::TextAlign a, bool mirrored) {
    switch (a) {
        case engine::TextAlign::Left:
            return mirrored ? TextAlign::Right : TextAlign::Left;
        case engine::TextAlign::Right:
            return mirrored ? TextAlign::Left : TextAlign::Right;
        case engine::TextAlign::Center:
            break;
    }
    return TextAlign::Center;
}

}  // namespace

// A group that was not measured gets the largest size, which limits nothing, since Place caps
// every label there anyway.
int WidgetDrawer::LimitOf(const std::vector<GroupSize>& sizes, const engine::GameObject* scope,
                          int group) {
    for (const GroupSize& g : sizes)
        if (g.scope == scope && g.group == group) return g.pixelSize;
    return LabelFitter::kMaxPixelSize;
}

// Chooses the pixel size, gets a layout from the fitter and places it in the box. The result's
// layout is a pointer the caller does not own, and it stays null when the text would be too small
// to draw, so callers must check it.
WidgetDrawer::Placed WidgetDrawer::Place(const engine::LabelWidget& label,
                                         const engine::CanvasRect& r, float pixelsPerUnit,
                                         bool mirrored, int sizeLimit) {
    Placed p;
    // A font size of 20 at 1.5 pixels per unit asks for 30 pixels; a group limit of 24 brings that
    // down to 24.
    p.pixelSize = std::min(static_cast<int>(std::lround(label.fontSize * pixelsPerUnit)),
                           std::min(sizeLimit, LabelFitter::kMaxPixelSize));
    if (p.pixelSize < LabelFitter::kMinPixelSize) return p;
    p.align = ToLayoutAlign(label.align, mirrored);
    // A column's size is one its every label fits at: take it as it is when it fits so.
    if (sizeLimit < LabelFitter::kMaxPixelSize)
        p.layout = fitter_.AtSize(label.text, p.pixelSize, p.align, r.width * pixelsPerUnit,
                                  r.height * pixelsPerUnit);
    // Reached when no group limit applies, or when the text does not fit at the group's size as it
    // is.
    if (!p.layout)
        p.layout = &fitter_.Fit(label.text, p.pixelSize, p.align, r.width * pixelsPerUnit,
                                r.height * pixelsPerUnit);
    p.unit = 1.0f / pixelsPerUnit;
    const LabelLayout& lay = *p.layout;
    p.left = r.x;
    // Wrapped layouts are as wide as the box and aligned inside it; others align here.
    if (lay.width * p.unit < r.width) {
        // Only the slack is shared out: a text 60 units wide in a box of 100 starts 20 units in
        // when centred, and 40 when aligned right.
        if (p.align == TextAlign::Center) p.left = r.x + (r.width - lay.width * p.unit) / 2.0f;
        if (p.align == TextAlign::Right) p.left = r.x + r.width - lay.width * p.unit;
    }
    // With y up, the top is half the box plus half the text above the box's bottom. A box from 10
    // to 50 with a text 20 high gives a top of 40 and a bottom of 20, leaving 10 on either side.
    p.top = r.y + (r.height + lay.height * p.unit) / 2.0f;
    return p;
}

// Recurses through one window, computing rectangles and scales the way Visit does, so that labels
// are measured in the boxes they will be drawn in. Results are added to `out` under the window and
// group number, and the caller clears it beforehand.
void WidgetDrawer::MeasureGroups(const engine::GameObject& scope, const engine::GameObject& object,
                                 const engine::CanvasRect& parent, engine::Vec2 inherited,
                                 float pixelsPerUnit, bool mirrored, std::vector<GroupSize>& out) {
    engine::CanvasRect rect = parent;
    engine::Vec2 scale = inherited;
    if (const engine::Widget* widget = object.GetComponent<engine::Widget>()) {
        const engine::Vec3 s = object.transform().localScale;
        scale = {s.x * inherited.x, s.y * inherited.y};
        rect = widget->Layout(parent, scale, mirrored, inherited);
        const auto* label = dynamic_cast<const engine::LabelWidget*>(widget);
        // Both scales must be above zero because Unscaled divides by them.
        if (label && label->sizeGroup != 0 && label->enabled() && !label->text.empty() &&
            scale.x > 0.0f && scale.y > 0.0f) {
            // Measured without a group limit, so that each label reports its own need and the
            // order of the walk does not matter.
            const Placed p = Place(*label, Unscaled(rect, scale), pixelsPerUnit, mirrored,
                                   LabelFitter::kMaxPixelSize);
            if (p.layout) {
                bool known = false;
                for (GroupSize& g : out)
                    if (g.scope == &scope && g.group == label->sizeGroup) {
                        // The smallest need wins: labels needing 18, 14 and 16 pixels leave the
                        // group at 14.
                        g.pixelSize = std::min(g.pixelSize, p.pixelSize);
                        known = true;
                    }
                if (!known) out.push_back({&scope, label->sizeGroup, p.pixelSize});
            }
        }
    }
    // A disabled widget still hands its rectangle and scale down, as in Visit. Nested canvases are
    // left out because Draw measures them on their own.
    for (const engine::Transform* child : object.transform().children()) {
        const engine::GameObject& c = child->gameObject();
        if (c.activeSelf() && !c.GetComponent<engine::Canvas>())
            MeasureGroups(scope, c, rect, scale, pixelsPerUnit, mirrored, out);
    }
}

WidgetDrawer::LabelFit WidgetDrawer::FitOf(const engine::LabelWidget& label,
                                           const engine::ScreenInfo& screen) {
    LabelFit fit;
    const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(label, screen);
    fit.box = r;
    fit.boxWidth = r.width;
    fit.boxHeight = r.height;
    const engine::Vec2 above = engine::WidgetRaycaster::InheritedScale(label.gameObject());
    const engine::Vec3 own = label.gameObject().transform().localScale;
    const engine::Vec2 k{above.x * own.x, above.y * own.y};
    const engine::Canvas* canvas = engine::WidgetRaycaster::CanvasOf(label.gameObject());
    const float pixelsPerUnit = engine::WidgetRaycaster::PixelsPerUnit(screen, canvas);
    // The box is already filled in here, while the text's extent and pixel size stay zero.
    // Returning now also keeps the divisions below away from zero.
    if (label.text.empty() || pixelsPerUnit <= 0.0f || k.x <= 0.0f || k.y <= 0.0f) return fit;
    const bool mirrored = canvas && canvas->rightToLeft;
    int limit = LabelFitter::kMaxPixelSize;
    // For a label in a panel, in a window, on the canvas, the climb stops at the window. That is
    // the scope Visit would have set when drawing it.
    if (label.sizeGroup != 0 && canvas) {
        // The window the label lies in: the canvas's child above it.
        const engine::GameObject* scope = &label.gameObject();
        while (scope->parent() && scope->parent() != &canvas->gameObject()) scope = scope->parent();
        // A list of its own, so that asking about one label leaves the groups of Draw alone.
        probeGroups_.clear();
        const engine::GameObject* up = scope->parent();
        const engine::CanvasRect area = engine::WidgetRaycaster::CanvasArea(screen, canvas);
        // The walk starts at the window, so it needs what Visit would have carried that far: the
        // rectangle of the parent widget, or the canvas area when the parent has none, and the
        // scale above the window.
        MeasureGroups(
            *scope, *scope,
            up && up->GetComponent<engine::Widget>()
                ? engine::WidgetRaycaster::RectOf(*up->GetComponent<engine::Widget>(), screen)
                : area,
            engine::WidgetRaycaster::InheritedScale(*scope), pixelsPerUnit, mirrored, probeGroups_);
        limit = LimitOf(probeGroups_, scope, label.sizeGroup);
    }
    const Placed p = Place(label, Unscaled(r, k), pixelsPerUnit, mirrored, limit);
    if (!p.layout) return fit;
    const LabelLayout& lay = *p.layout;
    // From layout pixels to units, then scaled as drawn: 150 pixels at 1.5 per unit are 100 units,
    // or 50 under a scale of one half.
    fit.width = LabelFitter::Widest(lay) / pixelsPerUnit * k.x;
    fit.height = lay.height / pixelsPerUnit * k.y;
    fit.pixelSize = p.pixelSize;
    // The text as drawn: the lines' extents where they are placed, scaled as drawn.
    float x0 = 0, x1 = 0;
    bool first = true;
    // The first line sets both ends outright; starting from zero would stretch the extent to the
    // canvas's left edge.
    for (const LaidLine& line : lay.lines) {
        const float a = p.left + line.x * p.unit, b = a + line.width * p.unit;
        x0 = first ? a : std::min(x0, a);
        x1 = first ? b : std::max(x1, b);
        first = false;
        fit.lineStarts.push_back(line.start);
    }
    const float bottom = p.top - lay.height * p.unit;
    // Scaling is about the box's lower left corner: with the box at 10 and a scale of one half, a
    // line starting at 30 is drawn from 20.
    fit.text = {r.x + (x0 - r.x) * k.x, r.y + (bottom - r.y) * k.y, (x1 - x0) * k.x,
                lay.height * p.unit * k.y};
    return fit;
}

void WidgetDrawer::Draw(const engine::Scene& scene, const engine::ScreenInfo& screen,
                        DrawList& list, engine::Mat4& viewProjection,
                        std::vector<const engine::GameObject*>* walked) {
    const engine::CanvasRect area = engine::WidgetRaycaster::CanvasArea(screen);
    const float height = area.height;
    const float width = area.width;
    // The projection is centred on the origin, while widgets count from the lower left corner. The
    // shift by -1 in x and y makes up for it: on an area 800 wide, x = 0 lands on -1 and x = 800
    // on 1.
    viewProjection = engine::Mat4::Orthographic(width / 2.0f, height / 2.0f, -1.0f, 1.0f);
    viewProjection.at(0, 3) = -1.0f;
    viewProjection.at(1, 3) = -1.0f;
    widgetCount_ = 0;
    // The matrix and the count are set by now, so the caller gets defined values even when nothing
    // is drawn.
    if (screen.height <= 0 || width <= 0.0f) return;
    // The list is in the units of a canvas that fits kMinWidth; each canvas draws in its own,
    // scaled into those.
    const float listPixelsPerUnit = engine::WidgetRaycaster::PixelsPerUnit(screen);

    // Only the same frame of the same scene may reuse what the camera's walk found.
    std::vector<const engine::GameObject*>& canvases = walked ? *walked : found_;
    if (!walked) {
        found_.clear();
        for (const auto& obj : scene.objects()) {
            if (!obj->activeInHierarchy()) continue;
            // An object is added once for each enabled canvas on it. Its entries are therefore
            // neighbours, which the removal of duplicates below relies on, and why that comes
            // before the sort.
            for (const auto& c : obj->components())
                if (kinds_.Of(*c) == ComponentKinds::Kind::Canvas && c->enabled())
                    found_.push_back(obj.get());
        }
    }
    // One object with two canvases is drawn once.
    canvases.erase(std::unique(canvases.begin(), canvases.end()), canvases.end());
    // Sorts the caller's own list when one was passed in. Creation order settles equal sorting
    // orders, which std::sort alone would leave in no fixed order.
    std::sort(canvases.begin(), canvases.end(),
              [](const engine::GameObject* a, const engine::GameObject* b) {
                  const auto* ca = a->GetComponent<engine::Canvas>();
                  const auto* cb = b->GetComponent<engine::Canvas>();
                  return std::make_tuple(ca->sortingOrder, ca->creationOrder()) <
                         std::make_tuple(cb->sortingOrder, cb->creationOrder());
              });
    for (const engine::GameObject* canvas : canvases) {
        const auto* c = canvas->GetComponent<engine::Canvas>();
        mirrored_ = c->rightToLeft;
        tint_ = c->tint;
        const float pixelsPerUnit = engine::WidgetRaycaster::PixelsPerUnit(screen, c);
        const engine::CanvasRect own = engine::WidgetRaycaster::CanvasArea(screen, c);
        clip_ = {};
        // A canvas at 3 pixels per unit in a list at 1.5 gets a scale of 2, which takes its units
        // to the list's.
        clip_.scale = pixelsPerUnit / listPixelsPerUnit;
        // The size groups of each window, before any of its labels is drawn.
        groups_.clear();
        for (const engine::Transform* child : canvas->transform().children()) {
            const engine::GameObject& w = child->gameObject();
            if (w.activeSelf() && !w.GetComponent<engine::Canvas>())
                MeasureGroups(w, w, own, {1.0f, 1.0f}, pixelsPerUnit, mirrored_, groups_);
        }
        // Until Visit enters a child of the canvas, the canvas itself is the scope.
        canvas_ = canvas;
        scope_ = canvas;
        // The layer rises through the whole pass: a canvas on layer 1 with two windows that have
        // children puts them on 2 and 3, and the next canvas starts on 4.
        ++layer_;
        Visit(*canvas, own, pixelsPerUnit, list);
    }
    // Back to the defaults, so that layers count from the start on the next call and no pointer
    // into the scene is kept.
    clip_ = {};
    mirrored_ = false;
    tint_ = {};
    canvas_ = scope_ = nullptr;
    layer_ = 0;
}

// Draws an object and then what lies under it. Scope, scale and clip are put back at the end so
// that siblings do not inherit them; the layer is not, since later windows must stay above earlier
// ones.
void WidgetDrawer::Visit(const engine::GameObject& object, const engine::CanvasRect& parent,
                         float pixelsPerUnit, DrawList& list) {
    // Entering a window of the canvas: its labels take their groups' sizes.
    const engine::GameObject* outerScope = scope_;
    if (object.parent() && object.parent() == canvas_) {
        scope_ = &object;
        // A window: above the windows before it, texts and all.
        if (!object.transform().children().empty()) ++layer_;
    }
    // An object without a widget passes its parent's rectangle on unchanged.
    engine::CanvasRect rect = parent;
    const engine::Widget* widget = object.GetComponent<engine::Widget>();
    // What lies under a scaled widget is scaled with it.
    const engine::Vec2 inherited = scale_;
    if (widget) {
        const engine::Vec3 s = object.transform().localScale;
        scale_ = {s.x * inherited.x, s.y * inherited.y};
        rect = widget->Layout(parent, scale_, mirrored_, inherited);
        // Disabling a widget hides only the widget: its rectangle still serves its children, which
        // are drawn.
        if (widget->enabled()) DrawWidget(*widget, rect, scale_, pixelsPerUnit, list);
    }
    // Children by their widget order, then sibling index. A nested canvas draws with its own.
    std::vector<std::pair<std::pair<int, std::size_t>, const engine::GameObject*>> children;
    // The index in the key keeps siblings of equal order in place. Orders 1, 0, 0 are visited as
    // the second, the third, then the first, which ends up on top. A child without a widget counts
    // as order 0.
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
    const ClipRect outer = clip_;
    // Set after the view itself was drawn, so that only its children are cut to it.
    if (widget && dynamic_cast<const engine::ScrollView*>(widget))
        clip_ = clip_.Within(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    for (const auto& [key, child] : children) Visit(*child, rect, pixelsPerUnit, list);
    clip_ = outer;
    scope_ = outerScope;
    scale_ = inherited;
}

// Draws by the widget's actual type; a type that matches none of the branches adds nothing and is
// not counted. Rectangles go through clip_, which cuts them to the scroll view.
void WidgetDrawer::DrawWidget(const engine::Widget& widget, const engine::CanvasRect& r,
                              engine::Vec2 scale, float pixelsPerUnit, DrawList& list) {
    const DrawKey artKey{layer_, 0, art_.texture()};
    if (const auto* sprite = dynamic_cast<const engine::SpriteWidget*>(&widget)) {
        if (sprite->sprite.empty() || sprite->color.a <= 0.0f) return;
        // The widget's rectangle is the whole box; the region holds only its drawn part.
        const ArtRegion& art = art_.Region(sprite->sprite);
        // The art's fractions pick out the drawn part: from 0.1 to 0.9 of a box 100 wide covers 10
        // to 90.
        clip_.Add(list, r.x + r.width * art.fx0, r.y + r.height * art.fy0, r.x + r.width * art.fx1,
                  r.y + r.height * art.fy1, Tinted(sprite->color, tint_), artKey, art.uv);
        ++widgetCount_;
    } else if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&widget)) {
        // Bars take their plain colour from a spot in the atlas, and so share the draw key of the
        // sprites on the same layer.
        const UvRect white = art_.White().uv;
        clip_.Add(list, r.x, r.y, r.x + r.width, r.y + r.height, Tinted(bar->background, tint_),
                  artKey, white);
        // Values outside the range are drawn as empty or full. A bar 200 wide at 0.25 fills 0 to
        // 50, or 150 to 200 when mirrored.
        const float v = std::clamp(bar->value, 0.0f, 1.0f);
        if (v > 0.0f && mirrored_)
            clip_.Add(list, r.x + r.width * (1.0f - v), r.y, r.x + r.width, r.y + r.height,
                      Tinted(bar->fill, tint_), artKey, white);
        else if (v > 0.0f)
            clip_.Add(list, r.x, r.y, r.x + r.width * v, r.y + r.height, Tinted(bar->fill, tint_),
                      artKey, white);
        ++widgetCount_;
    } else if (const auto* label = dynamic_cast<const engine::LabelWidget*>(&widget)) {
        if (label->text.empty() || label->color.a <= 0.0f || scale.x <= 0.0f || scale.y <= 0.0f)
            return;
        // The groups were measured by Draw under the same window pointer that scope_ holds now.
        const int limit = label->sizeGroup != 0 ? LimitOf(groups_, scope_, label->sizeGroup)
                                                : LabelFitter::kMaxPixelSize;
        const Placed p = Place(*label, Unscaled(r, scale), pixelsPerUnit, mirrored_, limit);
        if (!p.layout) return;
        // From the unscaled rectangle the text is laid out in to the one drawn.
        const auto sx = [&](float x) { return r.x + (x - r.x) * scale.x; };
        const auto sy = [&](float y) { return r.y + (y - r.y) * scale.y; };
        if (label->background.a > 0.0f && !p.layout->lines.empty()) {
            // The backing: the lines' extent with a margin of a third of the text's size.
            float x0 = 1e30f, x1 = -1e30f;
            // The lines are measured rather than the layout's width, so that the backing hugs the
            // text inside a wider wrapped layout.
            for (const LaidLine& line : p.layout->lines) {
                x0 = std::min(x0, p.left + line.x * p.unit);
                x1 = std::max(x1, p.left + (line.x + line.width) * p.unit);
            }
            // At 30 pixels and 1.5 pixels per unit the text is 20 units high, so the margin is
            // about 6.7 at the sides and half that above and below.
            const float pad = static_cast<float>(p.pixelSize) * p.unit / 3.0f;
            engine::Color back = label->background;
            // The backing fades together with its text.
            back.a *= label->color.a;
            clip_.Add(list, sx(x0 - pad), sy(p.top - p.layout->height * p.unit - pad * 0.5f),
                      sx(x1 + pad), sy(p.top + pad * 0.5f), Tinted(back, tint_),
                      DrawKey{layer_, 0, art_.texture()}, art_.White().uv);
        }
        // The glyphs are placed in the list's units.
        const float s = clip_.scale;
        // Emit works in the list's units, so the clip is converted along with the text's frame.
        const ClipRect cut = clip_.InList();
        // The down vector is negative because layout y runs down and canvas y up. The outline is
        // given in layout pixels and so scales with the text: 2 at a size of 28, and never below
        // 1. Without an active clip, a null pointer lets Emit add the quads uncut.
        texts_.Emit(*p.layout,
                    {{sx(p.left) * s, sy(p.top) * s, 0},
                     {p.unit * scale.x * s, 0, 0},
                     {0, -p.unit * scale.y * s, 0}},
                    std::max(1.0f, static_cast<float>(p.pixelSize) / 14.0f),
                    Tinted(label->color, tint_), Tinted(label->outlineColor, tint_), layer_, list,
                    cut.active ? &cut : nullptr);
        ++widgetCount_;
    }
}

}  // namespace renderer
