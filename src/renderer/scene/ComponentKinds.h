#pragma once
// What a component is to the drawers (a sprite, a world label, a widget, a canvas, a model), by
// its dynamic type, remembered per type so that a walk over thousands of components asks the
// type system once per class.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {
class Component;
}

namespace renderer {

class ComponentKinds {
  public:
    enum class Kind : std::uint8_t { Other, Sprite, Label, Widget, Canvas, Mesh };

    Kind Of(const engine::Component& c);

  private:
    struct Slot {
        const std::type_info* type = nullptr;
        Kind kind = Kind::Other;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(128);
    std::size_t count_ = 0;
};

}  // namespace renderer
