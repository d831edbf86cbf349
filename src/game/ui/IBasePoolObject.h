#pragma once

namespace game {

// A component that a pool hands out; OnSpawn runs after the copy is placed and active.
class IBasePoolObject {
  public:
    virtual ~IBasePoolObject() = default;
    virtual void OnSpawn() = 0;
};

}  // namespace game
