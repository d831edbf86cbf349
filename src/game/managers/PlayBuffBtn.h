#pragma once
// The play button over a hired manager's figure, tinted with his skill colour: a tap starts his
// play. It is shown only while he is free. Its object carries a click area of its own in the
// figure template, so a tap reaches OnClick through the tap dispatcher.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"
#include "game/ui/ButtonName.h"

namespace game {

class Manager;

class PlayBuffBtn : public engine::Component, public engine::ITapHandler, public INamedButton {
  public:
    Manager* manager = nullptr;  // the figure it belongs to (its parent object)

    // The play cue, then the manager plays.
    void OnClick();
    void OnTap() override { OnClick(); }
    // "play:floor:N", "play:storage", "play:bank".
    std::string ShortName() const override;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
