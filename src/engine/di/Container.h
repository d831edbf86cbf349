#pragma once
// The dependency-injection container: each bound interface has one shared instance.
//
//   container.Bind<ICooldownManager, CooldownManager>();   // created on first Get
//   container.BindInstance<Clock>(clock);                   // a ready object
//   auto timers = container.Get<ICooldownManager>();
//   container.Inject(obj);                                  // obj.Inject(c), then obj.OnInject()
//
// A bound implementation is built with Impl(Container&) when it has that constructor, else
// Impl(); if it is Injectable it is injected right after creation.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/di/Injectable.h"
#include "engine/di/InjectionRoot.h"
#include "engine/util/TypeName.h"

namespace engine {

class Container final : public InjectionRoot {
  public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    template <typename Interface, typename Impl = Interface>
    void Bind() {
        static_assert(std::is_base_of_v<Interface, Impl> || std::is_same_v<Interface, Impl>,
                      "Bind<Interface, Impl>: Impl must implement Interface");
        Binding b;
        b.name = TypeNameOf<Interface>();
        b.create = [](Container& c) -> Created {
            std::shared_ptr<Impl> impl;
            if constexpr (std::is_constructible_v<Impl, Container&>)
                impl = std::make_shared<Impl>(c);
            else
                impl = std::make_shared<Impl>();
            Injectable* injectable = nullptr;
            if constexpr (std::is_base_of_v<Injectable, Impl>) injectable = impl.get();
            std::shared_ptr<Interface> asInterface = impl;
            return {std::static_pointer_cast<void>(asInterface), injectable};
        };
        Store(typeid(Interface), std::move(b));
    }

    template <typename T>
    void BindInstance(std::shared_ptr<T> instance) {
        if (!instance) {
            LogError(TypeNameOf<T>(), "BindInstance got null; bind a real object");
            return;
        }
        Binding b;
        b.name = TypeNameOf<T>();
        b.instance = std::static_pointer_cast<void>(instance);
        Store(typeid(T), std::move(b));
    }

    template <typename T>
    bool IsBound() const {
        return bindings_.count(typeid(T)) != 0;
    }

    // The shared instance, created on first request; null (logged) when unbound.
    template <typename T>
    std::shared_ptr<T> Get() {
        static const std::string name = TypeNameOf<T>();  // demangled once, not per request
        return std::static_pointer_cast<T>(GetErased(typeid(T), name));
    }
    // Convenience for Inject implementations: field = Get<T>().
    template <typename T>
    void Fill(std::shared_ptr<T>& field) {
        field = Get<T>();
    }

    // target.Inject(*this), then target.OnInject(), synchronously.
    void Inject(Injectable& target);
    void InjectInto(Injectable& target) override { Inject(target); }

  private:
    struct Created {
        std::shared_ptr<void> instance;
        Injectable* injectable;
    };
    struct Binding {
        std::string name;
        std::function<Created(Container&)> create;
        std::shared_ptr<void> instance;
        bool creating = false;
    };
    void Store(std::type_index type, Binding binding);
    std::shared_ptr<void> GetErased(std::type_index type, const std::string& name);
    static void LogError(const std::string& typeName, const std::string& what);

    std::map<std::type_index, Binding> bindings_;
};

}  // namespace engine
