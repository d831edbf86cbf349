#pragma once
// The first-run guide's object "Tutorial" with its arrow, made after the camera and the menu
// (it moves the one and hides the other's video button) and before the city, whose buildings
// notify it from their first coins.
namespace engine {
class Scene;
}

namespace game {
class Tutorial;
}

namespace game::tutorial {

inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kArrow = "Arrow";

Tutorial* CreateTutorial(engine::Scene& scene, bool is3d);

}  // namespace game::tutorial
