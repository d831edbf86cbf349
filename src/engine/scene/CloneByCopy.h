#pragma once
// Copies of components for Instantiate(original) of objects not made from a template.
//
// A component is copied by its class's own copy constructor, so every field a class declares
// reaches the copy without being listed anywhere:
//   class SpriteRenderer : public Component {
//     public:
//       std::unique_ptr<Component> Clone() const override { return CloneByCopy(*this); }
//       ...
//   };
// The copy is a new component as AddComponent makes one (Component's copy constructor takes
// none of the copied object's scene state): it gets its own id, order and hooks once the scene
// attaches it, in recycled memory like any other. A class derived from one with this Clone,
// but without a Clone of its own, would be cut down to its base: it is left out instead (and
// the scene says so).
//
// A field that belongs to one object and not to its copy (a pointer to one of the copied object's
// own components, a subscription, a drag or a run in progress) is a NotCopied: the copy
// starts it from T's default, as a new component would.
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

template <typename T>
std::unique_ptr<Component> CloneByCopy(const T& original) {
    static_assert(std::is_base_of_v<Component, T>);
    if (typeid(original) != typeid(T)) return nullptr;
    return std::make_unique<T>(original);
}

template <typename T>
class NotCopied {
  public:
    NotCopied() = default;
    NotCopied(T value) : value_(std::move(value)) {}
    NotCopied(const NotCopied& /*original*/) : value_{} {}
    NotCopied& operator=(const NotCopied&) = delete;
    NotCopied& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    // A pointer's target, or a struct's members.
    T operator->() const requires std::is_pointer_v<T> { return value_; }
    T* operator->() requires std::is_class_v<T> { return &value_; }
    const T* operator->() const requires std::is_class_v<T> { return &value_; }

  private:
    T value_{};
};

}  // namespace engine
