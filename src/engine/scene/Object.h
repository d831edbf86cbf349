#pragma once
// Common base of everything the scene hands out handles for (game objects and components).
#include "engine/scene/Handle.h"
#include "engine/util/BlockPool.h"

namespace engine {

class Object {
  public:
    Object() = default;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
    // Objects and components are made and destroyed all through play (clients, coins): their
    // memory is recycled (engine/util/BlockPool.h).
    ENGINE_POOLED_NEW

    ObjectId id() const { return id_; }

  protected:
    // A copy is another object: it has no id until the scene takes it (see CloneByCopy.h).
    Object(const Object& /*original*/) {}

  private:
    friend class Scene;
    ObjectId id_{};
};

}  // namespace engine
