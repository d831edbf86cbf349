#pragma once
// The menu's scene: the "MainMenu" object with its controller, the canvas of the windows
// ("Windows", over the head-up display) and the overlay canvas ("MenuOverlay", over the
// windows) with the message line and the two burst groups. The windows register their rows
// on the controller as they are built.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class MainMenuController;
}

namespace game::menu {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kWindows = "Windows";
inline constexpr const char* kOverlay = "MenuOverlay";
inline constexpr const char* kMessage = "Message";
inline constexpr const char* kBoomDollars = "BoomDollars";
inline constexpr const char* kBoomCoins = "BoomCoins";
// Sprites per burst group, the group object included.
inline constexpr int kBurstSprites = 15;
inline constexpr int kWindowsOrder = 50;
inline constexpr int kOverlayOrder = 100;

// Builds the menu after the head-up display and the main camera (null when there is none).
MainMenuController* CreateMainMenu(engine::Scene& scene, engine::GameObject* mainCamera);

}  // namespace game::menu
