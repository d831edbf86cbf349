// The offline-income window. Panel coordinates from its centre, canvas units; 520 x 420.
//
//   title                                   (the frame's)
//   While you were away
//   2h 5m
//   [coin]  1.2K
//   Slowest link: the warehouse truck
//   [ Collect ]  [ Collect x2 ]             (the second through a video; alone without videos)
#include "game/scenes/PassiveIncomeTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/core/RootContext.h"
#include "game/economy/PassiveIncomeControl.h"
#include "game/monetisation/PlayAdsGet.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/LocalizedLabel.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {
constexpr float kWidth = 520.0f;
constexpr float kHeight = 420.0f;
// Centre line of the buttons: -210 + 58 = -152, which leaves 30 units under a button 56 high.
constexpr float kButtonsY = -kHeight * 0.5f + 58.0f;

// Looked up afresh at each press, so no pointer to the context is kept in a handler. Null when
// there is no root context; callers must check the result.
PassiveIncomeContext* Context() {
    return RootContext::Instance ? RootContext::Instance->PassiveIncomeWindow.Get() : nullptr;
}
}  // namespace

void CreatePassiveIncomeWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    // Without a controller there is nothing to register on, so no objects are created at all.
    if (!menu) return;
    window::Frame f =
        window::CreateFrame(scene, kPassiveIncome, kWidth, kHeight, "Доход офлайн", nullptr);
    auto* control = f.root->AddComponent<PassiveIncomeControl>();
    engine::GameObject* p = f.panel;
    control->Title = f.title;
    control->Text = window::AddLabel(scene, p, "Text", {0.0f, 105.0f}, {kWidth - 80.0f, 40.0f},
                                     window::kTextFont, "Пока вас не было");
    // Built without a text key: the time away is known only when the window is shown, as is the
    // amount in CoinView.
    control->Time =
        window::AddLabel(scene, p, "Time", {0.0f, 62.0f}, {kWidth - 80.0f, 40.0f}, 30.0f);
    auto* coin = scene.CreateGameObject("CoinIcon", p)->AddComponent<engine::SpriteWidget>();
    coin->sprite = hud::kCoinIcon;
    coin->offset = {-90.0f, 8.0f};
    coin->size = {52.0f, 52.0f};
    control->CoinView =
        window::AddLabel(scene, p, "CoinView", {30.0f, 8.0f}, {200.0f, 52.0f}, 40.0f);
    // Starts with the bank's text. The box is 56 high for a 22-unit font, so a longer translation
    // has room for a second line.
    control->Limit = window::AddLabel(scene, p, "Limit", {0.0f, -54.0f}, {kWidth - 60.0f, 56.0f},
                                      22.0f, PassiveIncomeContext::kLimitBank);
    // The control holds both the label and the component with its key, so that the reason shown
    // can change without the label being rebuilt.
    control->LimitText = control->Limit->gameObject().GetComponent<LocalizedLabel>();

    UiButton* take =
        window::AddButton(scene, p, "TakeBtn", {0.0f, kButtonsY}, {220.0f, 56.0f}, "Забрать");
    // Does nothing when the context is missing, so the button can outlive the root context.
    take->onClick = [] {
        if (PassiveIncomeContext* c = Context()) c->GetOnClick();
    };
    take->gameObject().AddComponent<ButtonName>("passiveTake");
    control->TakeBtn = &take->gameObject();
    // Same place and size as TakeBtn, so the two cover each other until one is moved. Side by side
    // they need 440 of the panel's 520 units.
    UiButton* take2x =
        window::AddButton(scene, p, "Take2xBtn", {0.0f, kButtonsY}, {220.0f, 56.0f}, "Забрать x2");
    // Doubled after a video watched to its end (PlayAdsGet calls Get2XOnClick then).
    auto* video = take2x->gameObject().AddComponent<PlayAdsGet>();
    // A handle, not a pointer, is captured: once the component is destroyed it resolves to null
    // and the press is ignored. The scene itself is held by plain pointer and must outlive the
    // button.
    take2x->onClick = [handle = engine::HandleOf(video), s = &scene] {
        if (PlayAdsGet* v = s->Resolve(handle)) v->OnClick();
    };
    take2x->gameObject().AddComponent<ButtonName>("passiveTake2x");
    control->Take2xBtn = &take2x->gameObject();
    // Hidden at first, which leaves TakeBtn alone in the middle: the state without videos.
    control->Take2xBtn->SetActive(false);
    menu->states.push_back({f.root, MainMenuState::PassiveIncome, control});
}

}  // namespace game::menu
