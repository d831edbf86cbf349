#pragma once
// The buttons of the running game as a player's finger finds them, for `burgercity sim`
// (`press`, `ui`) and `burgercity play --open`. A button is an object with a tap handler and
// either a widget that takes taps or a click area in the world. It is reached by its short
// name (game::INamedButton: a ButtonName, or a button that names itself) or by its object path
// ("Windows/NotEnoughDollars/Panel/Close").
//
// A press goes where a tap at the button's centre goes, so a hidden, disabled, covered or
// off-screen button cannot be pressed; the error says which.
#include <string>
#include <vector>

#include "engine/util/JsonWriter.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app::UiButtons {

struct Button {
    engine::GameObject* object = nullptr;
    std::string path;
    std::string name;  // the short name, empty when it has none
};

// Names from the root down, joined by '/'; the k-th object of a name among its siblings
// (or the roots) is "name#k" from k = 2 on.
std::string PathOf(const engine::GameObject& object);
// Every button a tap could reach now, in creation order.
std::vector<Button> Reachable(engine::Engine& engine);
// Presses the button by short name or path; empty on success, else why not.
std::string Press(engine::Engine& engine, const std::string& nameOrPath);
// The `ui` line: the menu's stack, the message line, the open windows and the buttons.
void WriteUi(engine::JsonWriter& json, engine::Engine& engine);
// The menu's stack (state names, oldest first), or null without a menu.
void WriteStack(engine::JsonWriter& json);

}  // namespace app::UiButtons
