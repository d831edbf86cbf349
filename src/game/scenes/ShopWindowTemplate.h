#pragma once
// The shop window, in the windows' common frame.
namespace engine {
class Scene;
}

namespace game::menu {

inline constexpr const char* kShopWindow = "ShopWindow";
// The chip kinds the shop sells, in its order. The doubling chip (7) comes from a rewarded
// video instead.
inline constexpr int kShopChips[] = {1, 2, 3, 4, 5, 6};

void CreateShopWindow(engine::Scene& scene);

}  // namespace game::menu
