#include "engine/ui/WidgetRaycaster.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// The rectangle children of this object are laid out in: its first widget's, else its
// parent's, up to the canvas.
CanvasRect ContainerRect(const GameObject* object, const ScreenInfo& screen) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) return WidgetRaycaster::CanvasArea(screen);
        if (const auto* w = o->GetComponent<Widget>()) return WidgetRaycaster::RectOf(*w, screen);
    }
    return WidgetRaycaster::CanvasArea(screen);
}

int SiblingOrder(const GameObject& object) {
    const auto* w = object.GetComponent<Widget>();
    return w ? w->order : 0;
}

// Appends the object's widgets and then its children's, in draw order. Nested canvases are
// roots of their own.
void CollectDrawn(const GameObject& object, std::vector<Widget*>& out) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    for (Widget* w : object.GetComponents<Widget>()) out.push_back(w);
    std::vector<const GameObject*> children;
    for (const Transform* t : object.transform().children())
        if (!t->gameObject().GetComponent<Canvas>()) children.push_back(&t->gameObject());
    std::stable_sort(children.begin(), children.end(),
                     [](const GameObject* a, const GameObject* b) {
                         return SiblingOrder(*a) < SiblingOrder(*b);
                     });
    for (const GameObject* child : children) CollectDrawn(*child, out);
}

// Whether the point lies inside every scroll view above the object: what a scroll view cuts
// away is not drawn, and takes no pointer either.
bool InsideScrollViews(const GameObject& object, Vec2 p, const ScreenInfo& screen) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (const auto* view = o->GetComponent<ScrollView>())
            if (!WidgetRaycaster::RectOf(*view, screen).Contains(p)) return false;
    return true;
}

}  // namespace

float WidgetRaycaster::PixelsPerUnit(const ScreenInfo& screen) {
    return Canvas::PixelsPerUnit(static_cast<float>(screen.width),
                                 static_cast<float>(screen.height));
}

CanvasRect WidgetRaycaster::CanvasArea(const ScreenInfo& screen) {
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    return {0.0f, 0.0f, Canvas::Width(w, h), Canvas::Height(w, h)};
}

const Canvas* WidgetRaycaster::CanvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Vec2 WidgetRaycaster::ScreenToCanvas(Vec3 screenPoint, const ScreenInfo& screen) {
    const float k = PixelsPerUnit(screen);
    if (k <= 0.0f) return {};
    return {screenPoint.x / k, screenPoint.y / k};
}

CanvasRect WidgetRaycaster::RectOf(const Widget& widget, const ScreenInfo& screen) {
    const GameObject& object = widget.gameObject();
    const Vec3 s = object.transform().localScale;
    const Canvas* canvas = CanvasOf(object);
    return widget.Layout(ContainerRect(object.parent(), screen), {s.x, s.y},
                         canvas && canvas->rightToLeft);
}

std::vector<Widget*> WidgetRaycaster::RaycastAll(const Scene& scene, Vec3 screenPoint,
                                                 const ScreenInfo& screen) {
    std::vector<Canvas*> canvases;
    for (const auto& obj : scene.objects())
        if (obj->activeInHierarchy() && !obj->IsDestroying())
            for (Canvas* c : obj->GetComponents<Canvas>())
                if (c->enabled()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });

    std::vector<Widget*> drawn;
    for (const Canvas* c : canvases) CollectDrawn(c->gameObject(), drawn);

    const Vec2 p = ScreenToCanvas(screenPoint, screen);
    std::vector<Widget*> hits;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if ((*it)->raycastTarget && (*it)->enabled() && RectOf(**it, screen).Contains(p) &&
            InsideScrollViews((*it)->gameObject(), p, screen))
            hits.push_back(*it);
    return hits;
}

Widget* WidgetRaycaster::Raycast(const Scene& scene, Vec3 screenPoint, const ScreenInfo& screen) {
    auto hits = RaycastAll(scene, screenPoint, screen);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
