#pragma once
// A callback that may outlive its component (a timer's end, an event it subscribed to) holds a
// handle, not `this`: once the component is gone the call does nothing.
//   timers.Add(length, AliveCallback(this, [](Site& s) { s.Build(); }));
#include <functional>
#include <utility>

#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace engine {

template <typename T, typename F>
std::function<void()> AliveCallback(T* self, F fn) {
    Scene* scene = &self->scene();
    // Through Object: a component may have an `id` field of its own.
    Handle<T> handle{static_cast<const Object*>(self)->id()};
    return [scene, handle, fn = std::move(fn)]() {
        if (T* alive = scene->Resolve(handle)) fn(*alive);
    };
}

}  // namespace engine
