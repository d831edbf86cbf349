// The question about the advertising experience: the question over a no and a yes.
// Panel 520 x 380.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/monetisation/AdExperienceAnswer.h"
#include "game/monetisation/AdExperienceControl.h"
#include "game/scenes/SettingsWindowsTemplates.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {
constexpr float kWidth = 520.0f;
constexpr float kHeight = 380.0f;
// 62 units above the panel's bottom edge: -190 + 62 = -128.
constexpr float kButtonsY = -kHeight * 0.5f + 62.0f;
constexpr int kAnswers = 1;

// The answer is chosen by component type: each button carries its own Answer, whose OnClick the
// press runs.
template <typename Answer>
void AnswerButton(engine::Scene& scene, engine::GameObject* panel, const char* name, float x,
                  const char* key, const char* shortName) {
    UiButton* b = window::AddButton(scene, panel, name, {x, kButtonsY}, {200.0f, 56.0f}, key);
    auto* answer = b->gameObject().AddComponent<Answer>();
    // The click holds a handle, not the component's pointer, so a press after the component is
    // gone resolves to null and does nothing. The scene is held by plain pointer and must outlive
    // the button.
    b->onClick = [handle = engine::HandleOf(answer), s = &scene] {
        if (Answer* a = s->Resolve(handle)) a->OnClick();
    };
    b->gameObject().AddComponent<ButtonName>(shortName);
    window::CaptionOf(b)->sizeGroup = kAnswers;
}
}  // namespace

void CreateAdExperienceWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    // Without a menu there is no state list to join, so nothing is built.
    if (!menu) return;
    window::Frame f =
        window::CreateFrame(scene, kAdExperienceWindow, kWidth, kHeight, "Реклама", nullptr);
    auto* w = f.root->AddComponent<AdExperienceControl>();
    w->Title = f.title;
    w->Text = window::AddLabel(scene, f.panel, "Text", {0.0f, 20.0f}, {kWidth - 80.0f, 130.0f},
                               window::kTextFont, "Вам нравится, как в игре показывается реклама?");
    // Centres at -115 and 115 with a width of 200 leave 30 units between the two buttons.
    AnswerButton<AdExperienceNo>(scene, f.panel, "AdExperienceNo", -115.0f, "Нет", "adNo");
    AnswerButton<AdExperienceYes>(scene, f.panel, "AdExperienceYes", 115.0f, "Да", "adYes");
    menu->states.push_back({f.root, MainMenuState::AdExperience, w});
}

}  // namespace game::menu
