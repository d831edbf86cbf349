#pragma once
namespace engine {
class Scene;
}

namespace game::menu {

inline constexpr const char* kNotEnoughDollars = "NotEnoughDollars";

// The not-enough-dollars window, registered on the menu for its state.
void CreateNotEnoughDollarsWindow(engine::Scene& scene);

}  // namespace game::menu
