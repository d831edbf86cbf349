// The saved game's export and import: the file name field, the clipboard and file buttons and
// the line that says what the last press did. Panel 520 x 460.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "game/scenes/SettingsWindowsTemplates.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SaveTransferControl.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {
constexpr float kWidth = 520.0f;
constexpr float kHeight = 460.0f;
constexpr int kChoices = 1;
}  // namespace

void CreateSaveTransferWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    // The title follows the mode; the control writes it.
    window::Frame f =
        window::CreateFrame(scene, kSaveTransferWindow, kWidth, kHeight, nullptr, nullptr);
    auto* w = f.root->AddComponent<SaveTransferControl>();
    w->Title = f.title;

    // The field's white box, then the field over it (an object draws one widget).
    auto* box =
        scene.CreateGameObject("FileNameBox", f.panel)->AddComponent<engine::SpriteWidget>();
    box->sprite = "WindowDim";
    box->anchor = box->pivot = {0.5f, 0.5f};
    box->offset = {0.0f, 100.0f};
    box->size = {kWidth - 80.0f, 52.0f};
    engine::LabelWidget* label = window::AddLabel(scene, f.panel, "FileName", {0.0f, 100.0f},
                                                  {kWidth - 100.0f, 44.0f}, window::kTextFont);
    label->raycastTarget = true;
    engine::GameObject* field = &label->gameObject();
    w->FileName = field->AddComponent<engine::TextField>();
    w->FileName->placeholderKey = "Имя файла";
    w->FileName->maxLength = SaveTransferControl::kMaxFileName;
    field->AddComponent<ButtonName>("fileName");

    auto button = [&](const char* name, float x, const char* key, const char* shortName,
                      void (SaveTransferControl::*press)()) {
        UiButton* b = window::AddButton(scene, f.panel, name, {x, 20.0f}, {210.0f, 56.0f}, key);
        b->onClick = [handle = engine::HandleOf(w), s = &scene, press] {
            if (SaveTransferControl* c = s->Resolve(handle)) (c->*press)();
        };
        b->gameObject().AddComponent<ButtonName>(shortName);
        window::CaptionOf(b)->sizeGroup = kChoices;
        return b;
    };
    w->ClipboardBtn = button("ClipboardBtn", -115.0f, "Буфер обмена", "transferClipboard",
                             &SaveTransferControl::OnClipboard);
    w->FileBtn = button("FileBtn", 115.0f, "Файл", "transferFile", &SaveTransferControl::OnFile);
    w->Text = window::AddLabel(scene, f.panel, "Text", {0.0f, -110.0f}, {kWidth - 80.0f, 120.0f},
                               window::kTextFont);
    menu->states.push_back({f.root, MainMenuState::SaveTransfer, w});
}

}  // namespace game::menu
