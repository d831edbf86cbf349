#pragma once
// Callbacks that may outlive their component (timer ends, wallet and language events)
// hold a handle, not `this`: once the component is gone the call does nothing.
#include <functional>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace game {

template <typename T, typename F>
std::function<void()> AliveCallback(T* self, F fn) {
    engine::Scene* scene = &self->scene();
    // Through Object: buildings have an `id` field of their own.
    engine::Handle<T> handle{static_cast<const engine::Object*>(self)->id()};
    return [scene, handle, fn = std::move(fn)]() {
        if (T* alive = scene->Resolve(handle)) fn(*alive);
    };
}

}  // namespace game
