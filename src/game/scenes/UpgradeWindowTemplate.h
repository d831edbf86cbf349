#pragma once
namespace engine {
class Scene;
}

namespace game::menu {

inline constexpr const char* kUpgradeWindow = "UpgradeWindow";
// The step buttons, in the row's order: one level, ten, fifty, as many as the coins pay for.
inline constexpr int kUpgradeSteps[] = {1, 10, 50, -1};

// The upgrade window, registered on the menu for its state.
void CreateUpgradeWindow(engine::Scene& scene);

}  // namespace game::menu
