#pragma once
// Common base of everything the scene hands out handles for (game objects and components).
#include "engine/scene/Handle.h"

namespace engine {

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectId id() const { return id_; }

  private:
    friend class Scene;
    ObjectId id_{};
};

}  // namespace engine
