/*
 * Builds the window that tells the player dollars are short: a framed panel with a text, an OK
 * button that goes back and a shop button that starts out hidden. The menu controller must exist
 * first, since the finished window is entered in its list of states together with its control.
 */
#include "game/scenes/NotEnoughDollarsTemplate.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/NotEnoughDollarsControl.h"
#include "game/ui/OpenShopBuyCoins.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {
constexpr float kWidth = 540.0f;
constexpr float kHeight = 380.0f;
// The buttons' centre line, 58 units above the panel's lower edge: -190 + 58 = -132.
constexpr float kButtonsY = -kHeight * 0.5f + 58.0f;
constexpr int kOverOtherWindows = 10;
}  // namespace

void CreateNotEnoughDollarsWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    window::Frame f = window::CreateFrame(scene, kNotEnoughDollars, kWidth, kHeight,
                                          "Не достаточно долларов", hud::kDollarIcon);
    // It opens over the shop and the purchase window: it draws, and takes taps, above them.
    f.root->GetComponent<engine::SpriteWidget>()->order = kOverOtherWindows;
    auto* control = f.root->AddComponent<NotEnoughDollarsControl>();
    control->Title = f.title;
    control->Text = window::AddLabel(scene, f.panel, "Text", {0.0f, -22.0f},
                                     {kWidth - 80.0f, 100.0f}, window::kTextFont,
                                     "Доллары можно получить за особые уровни зданий и награды");
    UiButton* ok =
        window::AddButton(scene, f.panel, "OkBtn", {0.0f, kButtonsY}, {200.0f, 56.0f}, "Хорошо");
    // The controller is looked up at the press and not captured, so a press after it has gone does
    // nothing.
    ok->onClick = [] {
        if (MainMenuController::Instance) MainMenuController::Instance->Back();
    };
    // The control gets the sprite widget, whose offset can shift the button. In the middle OK
    // spans -100 to 100 and the shop button -215 to -15, so the two can't stand side by side as
    // placed here.
    control->OkBtn = ok->gameObject().GetComponent<engine::SpriteWidget>();
    UiButton* shop = window::AddButton(scene, f.panel, "ShopBtn", {-115.0f, kButtonsY},
                                       {200.0f, 56.0f}, "В магазин");
    // The shop opens over this window, at its chips.
    shop->gameObject().AddComponent<OpenShopBuyCoins>();
    shop->gameObject().AddComponent<ButtonName>("shop");
    control->ShopBtn = &shop->gameObject();
    control->ShopBtn->SetActive(false);  // the control's Show shows it when there is a shop
    menu->states.push_back({f.root, MainMenuState::NotEnoughDollars, control});
}

}  // namespace game::menu
