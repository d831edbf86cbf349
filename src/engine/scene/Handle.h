#pragma once
// Safe references to scene objects and components: an index into the scene's slot table plus
// the generation of that slot. A slot's generation moves on when its object is destroyed, so an
// old handle then resolves to nothing. The zero id means "none".
#include <cstdint>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNone() const { return index == 0; }
    constexpr explicit operator bool() const { return index != 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Scene;

// A typed ObjectId; resolve it through the scene (scene.Resolve(handle)).
template <typename T>
struct Handle {
    ObjectId id{};

    constexpr bool IsNone() const { return id.IsNone(); }
    constexpr explicit operator bool() const { return !id.IsNone(); }
    constexpr bool operator==(const Handle&) const = default;
    // Null when the object is gone (or the handle is none).
    T* Get(const Scene& scene) const;
};

// The handle of a live object (none for nullptr).
template <typename T>
Handle<T> HandleOf(T* object) {
    return Handle<T>{object ? object->id() : ObjectId{}};
}

}  // namespace engine
