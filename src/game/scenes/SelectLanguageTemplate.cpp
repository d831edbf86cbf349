// The language choice: one button per language of the game in two columns, each captioned with
// the language's name for itself (so a player lost in another language finds theirs), in the
// table's order; the thirteenth in the middle. Panel 520 x 560.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SystemLanguage.h"
#include "engine/ui/Widget.h"
#include "game/data/Languages.h"
#include "game/scenes/SettingsWindowsTemplates.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SelectLanguageBtn.h"
#include "game/ui/SelectLanguageControl.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {

constexpr float kWidth = 520.0f;
constexpr float kHeight = 560.0f;
constexpr float kButtonW = 220.0f, kButtonH = 50.0f;
constexpr float kColumnX = 115.0f;
constexpr float kFirstRow = 156.0f, kRow = 60.0f;
constexpr int kNames = 1;  // the captions share one size

// The platform's list names every language of the game but Hindi, which it lacks: that one is
// chosen by its name through the list's catch-all.
engine::SystemLanguage InPlatformList(std::string_view name) {
    using engine::SystemLanguage;
    for (SystemLanguage l :
         {SystemLanguage::Russian, SystemLanguage::English, SystemLanguage::French,
          SystemLanguage::German, SystemLanguage::Ukrainian, SystemLanguage::Arabic,
          SystemLanguage::ChineseTraditional, SystemLanguage::ChineseSimplified,
          SystemLanguage::Japanese, SystemLanguage::Italian, SystemLanguage::Spanish,
          SystemLanguage::Korean})
        if (engine::SystemLanguageName(l) == name) return l;
    return SystemLanguage::Unknown;
}

}  // namespace

void CreateSelectLanguageWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    window::Frame f =
        window::CreateFrame(scene, kSelectLanguageWindow, kWidth, kHeight, "Язык", nullptr);
    auto* w = f.root->AddComponent<SelectLanguageControl>();
    w->Title = f.title;
    const auto& languages = GameLanguages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const GameLanguage& language = languages[i];
        const bool last = i + 1 == languages.size() && languages.size() % 2 == 1;
        const float x = last ? 0.0f : (i % 2 == 0 ? -kColumnX : kColumnX);
        const float y = kFirstRow - kRow * static_cast<float>(i / 2);
        const std::string name = std::string(language.name) + "Btn";
        UiButton* b =
            window::AddButton(scene, f.panel, name.c_str(), {x, y}, {kButtonW, kButtonH}, nullptr);
        engine::LabelWidget* caption = window::CaptionOf(b);
        caption->text = language.ownName;
        caption->sizeGroup = kNames;
        auto* select = b->gameObject().AddComponent<SelectLanguageBtn>();
        select->Language = InPlatformList(language.name);
        if (select->Language == engine::SystemLanguage::Unknown) select->other = language.name;
        b->onClick = [handle = engine::HandleOf(select), s = &scene] {
            if (SelectLanguageBtn* l = s->Resolve(handle)) l->OnClick();
        };
        b->gameObject().AddComponent<ButtonName>(std::string("language:") + language.name);
    }
    menu->states.push_back({f.root, MainMenuState::SelectLanguage, w});
}

}  // namespace game::menu
