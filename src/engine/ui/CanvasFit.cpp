/*
 * Recomputes a canvas's minWidth from the widest showing fit among its direct child objects
 * whenever one of those fits is enabled or disabled, so no earlier value has to be remembered.
 */
#include "engine/ui/CanvasFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Widget.h"

namespace engine {

void CanvasFit::Refit(Canvas& canvas, const CanvasFit* leaving) {
    float width = 0.0f;
    for (const Transform* child : canvas.gameObject().transform().children()) {
        const GameObject& o = child->gameObject();
        if (!o.activeInHierarchy() || o.IsDestroying()) continue;
        for (const auto& c : o.components())
            if (const auto* fit = dynamic_cast<const CanvasFit*>(c.get());
                fit && fit != leaving && fit->enabled())
                width = std::max(width, fit->width);
    }
    // A fit can only lower the minimum: a width above kMinWidth is capped to it.
    canvas.minWidth = width > 0.0f ? std::min(width, Canvas::kMinWidth) : Canvas::kMinWidth;
}

Canvas* CanvasFit::CanvasAbove() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<Canvas>() : nullptr;
}

void CanvasFit::OnEnable() {
    if (Canvas* canvas = CanvasAbove()) Refit(*canvas);
}

void CanvasFit::OnDisable() {
    // Passes itself as leaving, so its width is not counted whatever enabled() still answers at
    // this point.
    if (Canvas* canvas = CanvasAbove()) Refit(*canvas, this);
}

}  // namespace engine
