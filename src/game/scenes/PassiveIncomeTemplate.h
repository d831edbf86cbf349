#pragma once
namespace engine {
class Scene;
}

namespace game::menu {

inline constexpr const char* kPassiveIncome = "PassiveIncome";

// The offline-income window, registered on the menu (state PassiveIncome).
void CreatePassiveIncomeWindow(engine::Scene& scene);

}  // namespace game::menu
