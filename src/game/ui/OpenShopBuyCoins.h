#pragma once
// A button that opens the shop over the window on show, at its chips; nothing while the shop
// is already the window on top.
#include "engine/scene/Component.h"
#include "engine/ui/ITapHandler.h"

namespace game {

class OpenShopBuyCoins : public engine::Component, public engine::ITapHandler {
  public:
    void OnClick();
    void OnTap() override { OnClick(); }
    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
