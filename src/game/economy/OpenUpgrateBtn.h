#pragma once
// The button on a building that opens the upgrade window for it. It stands in the world over
// the building with a click area of its own, nearer the camera than the building's, so a tap
// on it opens the window rather than working the building.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"
#include "game/ui/ButtonName.h"

namespace game {

class BaseUpgradeObj;

class OpenUpgrateBtn : public engine::Component, public engine::ITapHandler, public INamedButton {
  public:
    BaseUpgradeObj* UpgradeObj = nullptr;  // the building it belongs to

    void OnClick();
    void OnTap() override { OnClick(); }
    // The short name scripts press it by: "upgrade:floor:N", "upgrade:storage", "upgrade:bank".
    // Read from the building when asked, so it holds from the start, and a floor's id set by
    // the city after the button woke is already in it.
    std::string ShortName() const override;

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
