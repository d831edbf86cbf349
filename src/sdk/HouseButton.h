#pragma once
// A button of the offline services' own screens (the video's close button, the login sheet's):
// a sprite that takes taps, pressed by scripts under its short name.
#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"
#include "engine/ui/NamedButton.h"

namespace sdk {

class HouseButton : public engine::Component,
                    public engine::ITapHandler,
                    public engine::INamedButton {
  public:
    explicit HouseButton(std::string name) : name(std::move(name)) {}

    std::string name;
    std::function<void()> onClick;

    void OnTap() override {
        if (onClick && enabled()) onClick();
    }
    std::string ShortName() const override { return name; }
    bool HasFrameHooks() const override { return false; }
};

}  // namespace sdk
