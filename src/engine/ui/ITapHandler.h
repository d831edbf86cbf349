#pragma once
// A component that reacts to the player's tap on its object: on a widget with raycastTarget,
// or on a collider the main camera's ray reaches (TapDispatcher).
namespace engine {

class ITapHandler {
  public:
    virtual ~ITapHandler() = default;
    virtual void OnTap() = 0;
};

}  // namespace engine
