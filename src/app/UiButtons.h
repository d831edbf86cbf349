#pragma once
// The buttons of the running game as a player's finger finds them, for `burgercity sim`
// (`press`, `ui`) and `burgercity play --open`. A button is an object with a tap handler and
// either a widget that takes taps or a click area in the world. It is reached by its short
// name (game::INamedButton: a ButtonName, or a button that names itself) or by its object path
// ("Windows/NotEnoughDollars/Panel/Close").
//
// A press goes where a tap at the button's centre goes, so a hidden, disabled, covered or
// off-screen button cannot be pressed; the error says which.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ScreenInfo.h"
#include "engine/ui/Widget.h"
#include "engine/util/JsonWriter.h"

namespace engine {
class Engine;
class GameObject;
class Label;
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
// A box on the screen in pixels from its top left corner.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
};
// How a text is drawn: its box, the extent of the text in it, the pixel size and the lines.
struct DrawnText {
    PixelRect box, text;
    int pixelSize = 0;
    int lines = 0;
};
// What a window game knows of its screen, for the boxes in the `ui` line.
struct ScreenLayout {
    engine::ScreenInfo screen;
    std::function<DrawnText(const engine::LabelWidget&)> label;
    // A world label as the main camera draws it; false when it is not drawn.
    std::function<bool(const engine::Label&, DrawnText&)> worldLabel;
};

// The `ui` line: the menu's stack, the message line, the open windows and the buttons. With a
// layout, each button also carries its "rect" and the point a tap presses it at ("tap", pixels
// from the top left, for a button in the world too), each open window its "labels" and the line
// a "world" list of the labels on world buttons, each with "rect", "textRect", "px" and "lines"
// (keys appended after the others).
void WriteUi(engine::JsonWriter& json, engine::Engine& engine,
             const ScreenLayout* layout = nullptr);
// The `ui` line's "buttons" key and list, with each button's "rect" and "tap" on a screen.
void WriteButtons(engine::JsonWriter& json, engine::Engine& engine,
                  const engine::ScreenInfo* screen = nullptr);
// The menu's stack (state names, oldest first), or null without a menu.
void WriteStack(engine::JsonWriter& json);

}  // namespace app::UiButtons
