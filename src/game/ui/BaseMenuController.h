#pragma once
// The stack of opened menu states, generic over the state enum (value 0 is the root). The
// last entry is the current state. Opening a state may hide the one below without removing
// it, so going back shows it again.
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace game {

template <typename TState>
class BaseMenuController : public engine::Component {
  public:
    // Oldest first; the last entry is the current state.
    std::vector<TState> StackCall;

    TState CurrentState() const { return StackCall.empty() ? TState{} : StackCall.back(); }
    TState OldState() const {
        return StackCall.size() < 2 ? TState{} : StackCall[StackCall.size() - 2];
    }

    virtual void SetVisibleSubMenu(bool val, engine::GameObject* TableGO) {
        if (TableGO) TableGO->SetActive(val);
    }

    // Hiding (visible false) never changes the stack. Showing with isHideOld first hides the
    // current window (its entry stays), then pushes the new state.
    virtual void ChangeState(TState state, bool visible, bool isHideOld) {
        if (visible && isHideOld && !StackCall.empty()) ChangeState(CurrentState(), false, true);
        if (visible) StackCall.push_back(state);
    }

    // Hides the current window and drops its entry.
    void HideCurrent() {
        if (StackCall.empty()) return;
        ChangeState(CurrentState(), false, true);
        StackCall.pop_back();
    }

    // The top window goes, the one below shows again. With the root alone (or nothing) on the
    // stack there is nothing to go back to, and the stack is left as it is.
    virtual void Back() {
        if (StackCall.size() < 2) return;
        HideCurrent();
        ChangeState(CurrentState(), true, false);  // shows it and pushes it a second time
        StackCall.pop_back();
    }

    // A copy of the template under the container, at its origin, unrotated, at scale 1.
    static engine::GameObject* GenerateDynamic(const engine::GameObject& prefab,
                                               engine::GameObject* container) {
        engine::GameObject* copy = prefab.scene().Instantiate(prefab, container);
        if (!copy) return nullptr;
        copy->transform().localPosition = engine::Vec3{};
        copy->transform().localRotation = engine::Quat{};
        copy->transform().localScale = engine::Vec3{1.0f, 1.0f, 1.0f};
        return copy;
    }

    bool HasFrameHooks() const override { return true; }
};

}  // namespace game
