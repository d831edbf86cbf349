#include "engine/ui/WidgetRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// The rectangle children of this object are laid out in: its first widget's, else its
// parent's, up to the canvas.
CanvasRect ContainerRect(const GameObject* object, const ScreenInfo& screen) {
    for (const GameObject* o = object; o; o = o->parent()) {
        if (const auto* c = o->GetComponent<Canvas>())
            return WidgetRaycaster::CanvasArea(screen, c);
        if (const auto* w = o->GetComponent<Widget>()) return WidgetRaycaster::RectOf(*w, screen);
    }
    return WidgetRaycaster::CanvasArea(screen);
}

int SiblingOrder(const GameObject& object) {
    const auto* w = object.GetComponent<Widget>();
    return w ? w->order : 0;
}

// Appends the object's widgets and then its children's, in draw order: siblings by `order`,
// equal orders in sibling order. Nested canvases are roots of their own. The children are
// walked once per distinct order (nearly always one), so a walk over a window of hundreds of
// widgets allocates nothing.
void CollectDrawn(const GameObject& object, std::vector<Widget*>& out) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    for (const auto& c : object.components())
        if (auto* w = dynamic_cast<Widget*>(c.get())) out.push_back(w);
    const auto& kids = object.transform().children();
    bool any = false;
    long long done = std::numeric_limits<long long>::min();  // the orders walked so far
    for (;;) {
        any = false;
        int next = std::numeric_limits<int>::max();
        for (const Transform* t : kids) {
            if (t->gameObject().GetComponent<Canvas>()) continue;
            const int order = SiblingOrder(t->gameObject());
            if (order > done && order <= next) {
                next = order;
                any = true;
            }
        }
        if (!any) return;
        for (const Transform* t : kids)
            if (!t->gameObject().GetComponent<Canvas>() && SiblingOrder(t->gameObject()) == next)
                CollectDrawn(t->gameObject(), out);
        done = next;
    }
}

// Every drawn widget of the scene's canvases, in draw order, into a list kept between calls
// (one thread: the engine's).
const std::vector<Widget*>& DrawnWidgets(const Scene& scene) {
    static std::vector<Canvas*> canvases;
    static std::vector<Widget*> drawn;
    canvases.clear();
    drawn.clear();
    for (const auto& obj : scene.objects())
        if (obj->activeInHierarchy() && !obj->IsDestroying())
            for (const auto& c : obj->components())
                if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled())
                    canvases.push_back(canvas);
    // By sortingOrder, equal ones in creation order: an insertion sort of the few canvases
    // (std::stable_sort would take a buffer from the heap at every call).
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder;
             --j)
            std::swap(canvases[j - 1], canvases[j]);
    for (const Canvas* c : canvases) CollectDrawn(c->gameObject(), drawn);
    return drawn;
}

bool Hit(Widget& w, Vec3 screenPoint, const ScreenInfo& screen);

// Whether the point lies inside every scroll view above the object: what a scroll view cuts
// away is not drawn, and takes no pointer either.
bool InsideScrollViews(const GameObject& object, Vec2 p, const ScreenInfo& screen) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (const auto* view = o->GetComponent<ScrollView>())
            if (!WidgetRaycaster::RectOf(*view, screen).Contains(p)) return false;
    return true;
}

}  // namespace

float WidgetRaycaster::PixelsPerUnit(const ScreenInfo& screen, const Canvas* canvas) {
    return Canvas::PixelsPerUnit(static_cast<float>(screen.width),
                                 static_cast<float>(screen.height), screen.dpiScale,
                                 canvas ? canvas->minWidth : Canvas::kMinWidth);
}

CanvasRect WidgetRaycaster::CanvasArea(const ScreenInfo& screen, const Canvas* canvas) {
    const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float minWidth = canvas ? canvas->minWidth : Canvas::kMinWidth;
    return {0.0f, 0.0f, Canvas::Width(w, h, screen.dpiScale, minWidth),
            Canvas::Height(w, h, screen.dpiScale, minWidth)};
}

float WidgetRaycaster::PixelsPerUnitOf(const Widget& widget, const ScreenInfo& screen) {
    return PixelsPerUnit(screen, CanvasOf(widget.gameObject()));
}

const Canvas* WidgetRaycaster::CanvasOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Vec2 WidgetRaycaster::ScreenToCanvas(Vec3 screenPoint, const ScreenInfo& screen,
                                     const Canvas* canvas) {
    const float k = PixelsPerUnit(screen, canvas);
    if (k <= 0.0f) return {};
    return {screenPoint.x / k, screenPoint.y / k};
}

Vec2 WidgetRaycaster::InheritedScale(const GameObject& object) {
    Vec2 k{1.0f, 1.0f};
    for (const GameObject* o = object.parent(); o && !o->GetComponent<Canvas>(); o = o->parent())
        if (o->GetComponent<Widget>()) {
            const Vec3 s = o->transform().localScale;
            k = {k.x * s.x, k.y * s.y};
        }
    return k;
}

CanvasRect WidgetRaycaster::RectOf(const Widget& widget, const ScreenInfo& screen) {
    const GameObject& object = widget.gameObject();
    const Vec3 s = object.transform().localScale;
    const Canvas* canvas = CanvasOf(object);
    const Vec2 k = InheritedScale(object);
    return widget.Layout(ContainerRect(object.parent(), screen), {s.x * k.x, s.y * k.y},
                         canvas && canvas->rightToLeft, k);
}

std::vector<Widget*> WidgetRaycaster::RaycastAll(const Scene& scene, Vec3 screenPoint,
                                                 const ScreenInfo& screen) {
    const std::vector<Widget*>& drawn = DrawnWidgets(scene);
    std::vector<Widget*> hits;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (Hit(**it, screenPoint, screen)) hits.push_back(*it);
    return hits;
}

Widget* WidgetRaycaster::Raycast(const Scene& scene, Vec3 screenPoint, const ScreenInfo& screen) {
    const std::vector<Widget*>& drawn = DrawnWidgets(scene);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (Hit(**it, screenPoint, screen)) return *it;
    return nullptr;
}

namespace {
// Each canvas has its own scale: the point is taken into the units of the widget's.
bool Hit(Widget& w, Vec3 screenPoint, const ScreenInfo& screen) {
    if (!w.raycastTarget || !w.enabled()) return false;
    const Vec2 p = WidgetRaycaster::ScreenToCanvas(screenPoint, screen,
                                                   WidgetRaycaster::CanvasOf(w.gameObject()));
    return WidgetRaycaster::RectOf(w, screen).Contains(p) &&
           InsideScrollViews(w.gameObject(), p, screen);
}
}  // namespace

}  // namespace engine
