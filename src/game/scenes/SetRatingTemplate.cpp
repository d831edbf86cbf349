// The rating prompt: the question over the two answers; it fades and scales in. Panel 520 x 420.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/scenes/SettingsWindowsTemplates.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SetRaitingBtn.h"
#include "game/ui/SetRatingControl.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {
constexpr float kWidth = 520.0f;
constexpr float kHeight = 420.0f;
// -210 + 62 = -148. The buttons reach up to -120 and the text's box down to -85, so 35 units stay
// free between them.
constexpr float kButtonsY = -kHeight * 0.5f + 62.0f;
// Size group of the two captions. It is not 0, the value that stands for no shared group.
constexpr int kAnswers = 1;
}  // namespace

void CreateSetRatingWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    window::Frame f =
        window::CreateFrame(scene, kSetRatingWindow, kWidth, kHeight, "Оцените игру", "iconBurger");
    auto* w = f.root->AddComponent<SetRatingControl>();
    w->Title = f.title;
    w->Text = window::AddLabel(scene, f.panel, "Text", {0.0f, -30.0f}, {kWidth - 80.0f, 110.0f},
                               window::kTextFont,
                               "Вам нравится Burger City? Поставьте нам оценку в магазине!");
    // Centres at -115 and 115 with a width of 210 put the answers at -220 to -10 and 10 to 220: a
    // gap of 20 in the middle and 40 to each side of the panel.
    UiButton* later = window::AddButton(scene, f.panel, "LaterBtn", {-115.0f, kButtonsY},
                                        {210.0f, 56.0f}, "Позже");
    // Only leaves the window; the rating component on the other button is not involved.
    later->onClick = [] {
        if (MainMenuController::Instance) MainMenuController::Instance->Back();
    };
    later->gameObject().AddComponent<ButtonName>("later");
    UiButton* rate = window::AddButton(scene, f.panel, "SetRaitingBtn", {115.0f, kButtonsY},
                                       {210.0f, 56.0f}, "Оценить");
    auto* rating = rate->gameObject().AddComponent<SetRaitingBtn>();
    // The handle resolves to null once the component is gone, so a late press is harmless to it.
    rate->onClick = [handle = engine::HandleOf(rating), s = &scene] {
        if (SetRaitingBtn* r = s->Resolve(handle)) r->OnClick();
    };
    rate->gameObject().AddComponent<ButtonName>("rate");
    // One group for both, so a long translation of one answer doesn't leave the two captions in
    // different sizes.
    window::CaptionOf(later)->sizeGroup = kAnswers;
    window::CaptionOf(rate)->sizeGroup = kAnswers;
    // The tweens sit on the panel, not on the root, and are handed to the control's two fields.
    // This comes before the registration, so the menu receives a control that is fully set up.
    window::AddOpeningTweens(f.panel, w->tweenAlpha, w->tweenScale);
    menu->states.push_back({f.root, MainMenuState::SetRating, w});
}

}  // namespace game::menu
