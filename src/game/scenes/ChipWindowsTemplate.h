#pragma once
// The chip case window and the chip purchase window, in the windows' common frame.
namespace engine {
class Scene;
}

namespace game::menu {

inline constexpr const char* kCaseWindow = "CaseWindow";
inline constexpr const char* kBuyChipWindow = "BuyChipWindow";

void CreateCaseWindow(engine::Scene& scene);
void CreateBuyChipWindow(engine::Scene& scene);

}  // namespace game::menu
