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

}  // namespace

WidgetDrawer::LabelFit WidgetDrawer::FitOf(const engine::LabelWidget& label,
                                           const engine::ScreenInfo& screen) {
    LabelFit fit;
    const engine::CanvasRect r = engine::WidgetRaycaster::RectOf(label, screen);
    fit.boxWidth = r.width;
    fit.boxHeight = r.height;
    if (label.text.empty() || screen.height <= 0) return fit;
    const float pixelsPerUnit =
        static_cast<float>(screen.height) / engine::Canvas::kReferenceHeight;
    int size = std::min(static_cast<int>(std::lround(label.fontSize * pixelsPerUnit)),
                        LabelFitter::kMaxPixelSize);
    const LabelLayout& lay = fitter_.Fit(label.text, size, ToLayoutAlign(label.align),
                                         r.width * pixelsPerUnit, r.height * pixelsPerUnit);
    fit.width = LabelFitter::Widest(lay) / pixelsPerUnit;
    fit.height = lay.height / pixelsPerUnit;
    fit.pixelSize = size;
    return fit;
}

void WidgetDrawer::Draw(const engine::Scene& scene, const engine::ScreenInfo& screen,
                        DrawList& list, engine::Mat4& viewProjection,
                        std::vector<const engine::GameObject*>* walked) {
    const float height = engine::Canvas::kReferenceHeight;
    const float width =
        engine::Canvas::Width(static_cast<float>(screen.width), static_cast<float>(screen.height));
    viewProjection = engine::Mat4::Orthographic(width / 2.0f, height / 2.0f, -1.0f, 1.0f);
    viewProjection.at(0, 3) = -1.0f;
    viewProjection.at(1, 3) = -1.0f;
    widgetCount_ = 0;
    if (screen.height <= 0 || width <= 0.0f) return;
    const float pixelsPerUnit = static_cast<float>(screen.height) / height;

    // Only the same frame of the same scene may reuse what the camera's walk found.
    std::vector<const engine::GameObject*>& canvases = walked ? *walked : found_;
    if (!walked) {
        found_.clear();
        for (const auto& obj : scene.objects()) {
            if (!obj->activeInHierarchy()) continue;
            for (const auto& c : obj->components())
                if (kinds_.Of(*c) == ComponentKinds::Kind::Canvas && c->enabled())
                    found_.push_back(obj.get());
        }
    }
    // One object with two canvases is drawn once.
    canvases.erase(std::unique(canvases.begin(), canvases.end()), canvases.end());
    std::sort(canvases.begin(), canvases.end(),
              [](const engine::GameObject* a, const engine::GameObject* b) {
                  const auto* ca = a->GetComponent<engine::Canvas>();
                  const auto* cb = b->GetComponent<engine::Canvas>();
                  return std::make_tuple(ca->sortingOrder, ca->creationOrder()) <
                         std::make_tuple(cb->sortingOrder, cb->creationOrder());
              });
    const engine::CanvasRect root{0, 0, width, height};
    for (const engine::GameObject* canvas : canvases) Visit(*canvas, root, pixelsPerUnit, list);
}

void WidgetDrawer::Visit(const engine::GameObject& object, const engine::CanvasRect& parent,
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
    const ClipRect outer = clip_;
    if (widget && dynamic_cast<const engine::ScrollView*>(widget))
        clip_ = clip_.Within(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    for (const auto& [key, child] : children) Visit(*child, rect, pixelsPerUnit, list);
    clip_ = outer;
}

void WidgetDrawer::DrawWidget(const engine::Widget& widget, const engine::CanvasRect& r,
                              float pixelsPerUnit, DrawList& list) {
    const DrawKey artKey{0, 0, art_.texture()};
    if (const auto* sprite = dynamic_cast<const engine::SpriteWidget*>(&widget)) {
        if (sprite->sprite.empty() || sprite->color.a <= 0.0f) return;
        // The widget's rectangle is the whole box; the region holds only its drawn part.
        const ArtRegion& art = art_.Region(sprite->sprite);
        clip_.Add(list, r.x + r.width * art.fx0, r.y + r.height * art.fy0, r.x + r.width * art.fx1,
                  r.y + r.height * art.fy1, ToRgba8(sprite->color), artKey, art.uv);
        ++widgetCount_;
    } else if (const auto* bar = dynamic_cast<const engine::ProgressBar*>(&widget)) {
        const UvRect white = art_.White().uv;
        clip_.Add(list, r.x, r.y, r.x + r.width, r.y + r.height, ToRgba8(bar->background), artKey,
                  white);
        const float v = std::clamp(bar->value, 0.0f, 1.0f);
        if (v > 0.0f)
            clip_.Add(list, r.x, r.y, r.x + r.width * v, r.y + r.height, ToRgba8(bar->fill), artKey,
                      white);
        ++widgetCount_;
    } else if (const auto* label = dynamic_cast<const engine::LabelWidget*>(&widget)) {
        if (label->text.empty() || label->color.a <= 0.0f) return;
        int pixelSize = static_cast<int>(std::lround(label->fontSize * pixelsPerUnit));
        if (pixelSize < LabelFitter::kMinPixelSize) return;
        pixelSize = std::min(pixelSize, LabelFitter::kMaxPixelSize);
        const LabelLayout& lay = fitter_.Fit(label->text, pixelSize, ToLayoutAlign(label->align),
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
        texts_.Emit(lay, {{left, top, 0}, {unit, 0, 0}, {0, -unit, 0}},
                    std::max(1.0f, static_cast<float>(pixelSize) / 14.0f), ToRgba8(label->color),
                    ToRgba8(label->outlineColor), 0, list, clip_.active ? &clip_ : nullptr);
        ++widgetCount_;
    }
}

}  // namespace renderer
