#pragma once
// The control of one window. The menu calls Show when the window becomes visible and Hide
// when it is hidden; windows reset their scroll views and play their opening tweens there.
//
// A window names what `burgercity sim`'s `ui` reports of it: its labels by the field names the
// game uses for them, its price colour where it shows a price, its bars and images by their
// field names, and what else it binds (the tiles of a list). Controls only declare them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class JsonWriter;
class LabelWidget;
class ProgressBar;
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
    // The progress bars it shows, by field name ("BonusPct"); `ui` gives each one's fill.
    virtual std::vector<std::pair<std::string, const engine::ProgressBar*>> NamedBars() const {
        return {};
    }
    // The icons and images it shows or hides, by field name ("iconBurger"); `ui` says which
    // are visible.
    virtual std::vector<std::pair<std::string, const engine::GameObject*>> NamedImages() const {
        return {};
    }
    // Further keys of its `ui` entry: the view-model properties its lists are bound to.
    virtual void WriteBound(engine::JsonWriter& json) const { (void)json; }

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
