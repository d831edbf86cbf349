#include "renderer/scene/ComponentKinds.h"

#include "engine/render/Label.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Widget.h"

namespace renderer {

ComponentKinds::Kind ComponentKinds::Of(const engine::Component& c) {
    const std::type_info* type = &typeid(c);
    // A small open-addressed table: a scene has a few dozen component types.
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) % slots_.size();
    while (slots_[slot].type && slots_[slot].type != type) slot = (slot + 1) % slots_.size();
    if (slots_[slot].type) return slots_[slot].kind;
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
    if (++count_ * 2 > slots_.size()) {
        // Grow and start over: entries come back as they are met.
        slots_.assign(slots_.size() * 2, {});
        count_ = 0;
        return k;
    }
    slots_[slot] = {type, k};
    return k;
}

}  // namespace renderer
