#pragma once
// Copies of components for Instantiate(original) of objects not made from a template.
//
// Cloneable gives a component the Clone the scene calls, made by the class's own copy
// constructor, so every field a class declares reaches the copy without being listed:
//   class SpriteRenderer : public Cloneable<SpriteRenderer> { ... };
//   class LabelWidget : public Cloneable<LabelWidget, Widget> { ... };
// The copy is a new component as AddComponent makes one (Component's copy constructor takes
// none of the original's scene state): it gets its own id, order and hooks once the scene
// attaches it, in recycled memory like any other.
//
// A field that belongs to one object and not to its copy (a pointer to one of the original's
// own components, a subscription, a drag or a run in progress) is a NotCopied: the copy
// starts it from T's default, as a new component would.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

template <typename Derived, typename Base = Component>
class Cloneable : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  protected:
    using Base::Base;
};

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
    // A pointer's target, or a struct's members.
    T operator->() const requires std::is_pointer_v<T> { return value_; }
    T* operator->() requires std::is_class_v<T> { return &value_; }
    const T* operator->() const requires std::is_class_v<T> { return &value_; }

  private:
    T value_{};
};

}  // namespace engine
