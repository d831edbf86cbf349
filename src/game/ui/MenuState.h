#pragma once
#include "game/ui/MainMenuState.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseControlInformer;

// One row of the menu's table: the window's root object, its state and its control.
struct MenuState {
    engine::GameObject* go = nullptr;
    MainMenuState state = MainMenuState::Start;
    BaseControlInformer* control = nullptr;
};

}  // namespace game
