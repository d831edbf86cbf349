#pragma once
// The control of one window. The menu calls Show when the window becomes visible and Hide
// when it is hidden; windows reset their scroll views and play their opening tweens there.
//
// A window names what `burgercity sim`'s `ui` reports of it: its labels by the field names the
// game uses for them, and its price colour where it shows a price. Controls only declare them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class JsonWriter;
class LabelWidget;
}  // namespace engine

namespace game {

class BaseControlInformer : public engine::Component {
  public:
    virtual void Show() {}
    virtual void Hide() {}

    // The labels the window shows, by field name ("Price", "lvlLbl"), in a stable order.
    virtual std::vector<std::pair<std::string, const engine::LabelWidget*>> NamedLabels() const {
        return {};
    }
    // "white" or "red" where the window shows a price the player may not afford.
    virtual std::optional<std::string> PriceColor() const { return std::nullopt; }
    // What else the window shows that is no label of its own (a list's cards), as keys of the
    // window's object in the `ui` line, after the labels and the price colour.
    virtual void WriteUi(engine::JsonWriter& /*json*/) const {}

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
