#pragma once
namespace engine {
class Scene;
}

namespace game::menu {

inline constexpr const char* kManagerWindow = "ManagerWindow";
// The template of a waiting manager's card in the roster's list.
inline constexpr const char* kManagerCard = "ManagerCard";

// The roster window, registered on the menu for the state ManagerInfo.
void CreateManagerWindow(engine::Scene& scene);

}  // namespace game::menu
