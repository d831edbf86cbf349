#pragma once
// The button of a waiting manager's card in the roster's list: a tap assigns him to the
// window's building (ManagerItemContext::Use of the card's item). Scripts press it by its
// place on the page shown, "assign:N" from 0. A plain tap handler (no UiButton, whose pressed
// look would test the pointer against every widget each frame): a list of a hundred cards
// costs nothing while it is dragged.
#include <string>

#include "engine/binding/ContextView.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BindItems.h"
#include "engine/ui/ITapHandler.h"
#include "game/managers/ManagerItemContext.h"
#include "game/ui/ButtonName.h"

namespace game {

class ManagerCardBtn : public engine::Component, public engine::ITapHandler, public INamedButton {
  public:
    // The card's item takes the tap.
    void OnTap() override { OnClick(); }
    void OnClick() {
        auto* view = gameObject().GetComponent<engine::ContextView>();
        if (auto* card = view ? dynamic_cast<ManagerItemContext*>(view->context()) : nullptr)
            card->Use();
    }

    std::string ShortName() const override {
        const engine::GameObject* list = gameObject().parent();
        const auto* items = list ? list->GetComponent<engine::BindItems>() : nullptr;
        if (!items) return {};
        for (std::size_t i = 0; i < items->shownRows(); ++i)
            if (items->rows()[i] == &gameObject()) return "assign:" + std::to_string(i);
        return {};
    }

    bool HasFrameHooks() const override { return false; }
};

}  // namespace game
