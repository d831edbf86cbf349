#pragma once
// View-model layer: observable properties, variable contexts, observable collections and
// contexts that publish their properties under binding names ("Player.CoinView").
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/util/Event.h"

namespace engine {

class Context;

// Anything a context can publish under a name.
class BindableBase {
  public:
    virtual ~BindableBase() = default;
    // The context held by a variable context, for dotted paths; none for plain properties.
    virtual Context* AsContext() { return nullptr; }
    // The same context, shared: a binding holds it so what it listens to outlives it.
    virtual std::shared_ptr<Context> SharedContext() { return nullptr; }
    // Fires whenever the published value changes (widgets refresh on it).
    Event<> OnAnyChange;
};

template <typename T>
class Property final : public BindableBase {
  public:
    Property() = default;
    explicit Property(T initial) : value_(std::move(initial)) {}

    const T& Get() const { return value_; }
    // Raises OnChanged only when the value really changes.
    void Set(T v) {
        if (value_ == v) return;
        value_ = std::move(v);
        TryCall(OnChanged, value_);
        TryCall(OnAnyChange);
    }
    Event<const T&> OnChanged;

  private:
    T value_{};
};

// A slot holding a child view-model; empty until set.
template <typename T>
class VariableContext final : public BindableBase {
  public:
    T* Get() const { return value_.get(); }
    void Set(std::shared_ptr<T> v) {
        value_ = std::move(v);
        TryCall(OnAnyChange);
    }
    std::shared_ptr<T> Shared() const { return value_; }
    Context* AsContext() override { return value_.get(); }
    std::shared_ptr<Context> SharedContext() override { return value_; }

  private:
    std::shared_ptr<T> value_;
};

// What a list view needs of any collection: its length and, for a collection of view-models,
// the item at an index as a context to bind a row to.
class CollectionBase : public BindableBase {
  public:
    virtual std::size_t Size() const = 0;
    // The item's view-model; none for an index out of range or items that are no contexts.
    virtual std::shared_ptr<Context> ContextAt(std::size_t index) const = 0;
};

// Observable list; events carry the index concerned.
template <typename T>
class Collection final : public CollectionBase {
  public:
    std::size_t Count() const { return items_.size(); }
    std::size_t Size() const override { return items_.size(); }
    std::shared_ptr<Context> ContextAt(std::size_t index) const override {
        if constexpr (requires(const T& t) { std::shared_ptr<Context>(t); }) {
            if (index < items_.size()) return items_[index];
        }
        return nullptr;
    }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& operator[](std::size_t i) { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void Add(T item) {
        items_.push_back(std::move(item));
        TryCall(OnAdded, items_.size() - 1);
        TryCall(OnAnyChange);
    }
    void RemoveAt(std::size_t i) {
        if (i >= items_.size()) return;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        TryCall(OnRemoved, i);
        TryCall(OnAnyChange);
    }
    void Clear() {
        items_.clear();
        TryCall(OnCleared);
        TryCall(OnAnyChange);
    }
    Event<std::size_t> OnAdded;
    Event<std::size_t> OnRemoved;
    Event<> OnCleared;

  private:
    std::vector<T> items_;
};

class Context {
  public:
    virtual ~Context() = default;
    // Resolves "Name" or "Child.Name" through variable contexts; none when unknown.
    BindableBase* Find(std::string_view path);
    template <typename P>
    P* FindAs(std::string_view path) {
        return dynamic_cast<P*>(Find(path));
    }
    std::vector<std::string> Names() const;

  protected:
    // Publishes a member under its binding name; the member must outlive the context.
    void Register(std::string name, BindableBase& member) { members_[std::move(name)] = &member; }

  private:
    std::map<std::string, BindableBase*, std::less<>> members_;
};

}  // namespace engine
