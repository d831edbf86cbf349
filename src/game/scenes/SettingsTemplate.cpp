// The settings window. Panel coordinates from its centre, canvas units; the panel is 520 x 640.
//
//   title                                   (the frame's)
//   Music                       [==o On]    one row per switch: caption, switch with its word
//   Effects                     [==o On]
//   Reduced motion              [o== Off]
//   Low power                   [o== Off]
//   View                    [2D]    [3D]    the presentation shown now is greyed out
//   [        Language: English         ]
//   [ Rate the game ]  [    Share      ]
//   Profile: Anna          [  Log in  ]
//   [    Export     ]  [    Import     ]
//   [          Ads: your opinion       ]
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/scenes/SettingsWindowsTemplates.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SaveTransferControl.h"
#include "game/ui/SettingsControl.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {

constexpr float kWidth = 520.0f;
constexpr float kHeight = 640.0f;
constexpr float kRowFont = 24.0f;
// Distance between row centres. Ten rows run from 212 down to 212 - 9 * 52 = -256; the last one
// ends at -279, and the panel at -320. Another row would reach -331 and needs a taller panel or a
// smaller step.
constexpr float kRow = 52.0f;
constexpr float kFirstRow = 212.0f;
constexpr float kRowHeight = 46.0f;
// The columns, clear of the panel's border (its inner edge is 232 from the centre).
constexpr float kLeft = -230.0f, kRight = 230.0f;
constexpr float kSwitchW = 96.0f, kSwitchH = 44.0f;
// Each column's labels share one size.
enum Column : int { kCaptions = 1, kStates, kWide, kPairs, kSmall };

// A left-aligned caption from kLeft to the given right edge. Labels are placed by their centre, so
// the edges are turned into a middle and a width: right = 122 gives centre -54 and width 352. A
// null key leaves the text for someone else to write.
engine::LabelWidget* Caption(engine::Scene& scene, engine::GameObject* p, const char* name, float y,
                             float right, const char* key) {
    auto* label = window::AddLabel(scene, p, name, {(kLeft + right) * 0.5f, y},
                                   {right - kLeft, kRowHeight}, kRowFont, key);
    label->align = engine::TextAlign::Left;
    label->sizeGroup = kCaptions;
    return label;
}

// A button of the settings row height whose press reaches the control. The handler keeps a handle
// to the control and a copy of onClick, and calls it only while the control still exists; actions
// that ignore their argument depend on that too. With a null key the caption's text is up to the
// caller.
template <typename F>
UiButton* Button(engine::Scene& scene, engine::GameObject* p, const char* name,
                 const char* shortName, engine::Vec2 centre, float width, const char* key,
                 int column, SettingsControl* control, F onClick) {
    UiButton* b = window::AddButton(scene, p, name, centre, {width, kRowHeight}, key);
    if (engine::LabelWidget* caption = window::CaptionOf(b)) {
        caption->sizeGroup = column;
        caption->fontSize = kRowFont;
    }
    b->onClick = [handle = engine::HandleOf(control), s = &scene, onClick] {
        if (SettingsControl* c = s->Resolve(handle)) onClick(*c);
    };
    b->gameObject().AddComponent<ButtonName>(shortName);
    return b;
}

}  // namespace

void CreateSettingsWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    window::Frame f =
        window::CreateFrame(scene, kSettingsWindow, kWidth, kHeight, "Настройки", nullptr);
    auto* w = f.root->AddComponent<SettingsControl>();
    w->Title = f.title;
    engine::GameObject* p = f.panel;

    // What tells one switch from another. The pointers to members let a single loop fill the right
    // field of the control and call the right method, so a new switch takes one more entry, plus a
    // field and a method on the control.
    struct Row {
        const char* name;
        const char* key;
        const char* shortName;
        SettingsControl::Switch SettingsControl::*field;
        void (SettingsControl::*press)();
    };
    // The order here is the order on the screen, from the top.
    const Row rows[] = {
        {"Music", "Музыка", "music", &SettingsControl::Music, &SettingsControl::OnMusic},
        {"Effects", "Звуки", "effects", &SettingsControl::Effects, &SettingsControl::OnEffects},
        {"ReducedMotion", "Меньше движения", "reducedMotion", &SettingsControl::ReducedMotion,
         &SettingsControl::OnReducedMotion},
        {"LowPower", "Экономия энергии", "lowPower", &SettingsControl::LowPower,
         &SettingsControl::OnLowPower},
    };
    // Centre of the current row. Each block below draws at y and then steps down by kRow, so
    // moving a block moves its row and leaving out a step puts two rows on top of each other.
    float y = kFirstRow;
    for (const Row& r : rows) {
        const std::string caption = std::string(r.name) + "Caption";
        // The caption ends at 230 - 96 - 12 = 122, which is 12 units short of the switch.
        Caption(scene, p, caption.c_str(), y, kRight - kSwitchW - 12.0f, r.key);
        // The switch is put together by hand, not with window::AddButton, because its word is a
        // separate label that the control must reach.
        auto* go = scene.CreateGameObject(r.name, p);
        auto* sprite = go->AddComponent<engine::SpriteWidget>();
        sprite->anchor = sprite->pivot = {0.5f, 0.5f};
        // Centre at 230 - 48 = 182, so the switch's right edge lies on the column's edge.
        sprite->offset = {kRight - kSwitchW * 0.5f, y};
        sprite->size = {kSwitchW, kSwitchH};
        // The sprite has to be a raycast target for the button on the same object to get taps.
        sprite->raycastTarget = true;
        auto* button = go->AddComponent<UiButton>();
        // The method pointer is copied into the handler: r refers to the local table, which is
        // gone by the time of a press.
        button->onClick = [handle = engine::HandleOf(w), s = &scene, press = r.press] {
            if (SettingsControl* c = s->Resolve(handle)) (c->*press)();
        };
        go->AddComponent<ButtonName>(r.shortName);
        // The state's word on the free half of the track.
        engine::LabelWidget* state =
            window::AddLabel(scene, go, "State", {0.0f, 1.0f}, {52.0f, 32.0f}, 20.0f);
        state->color = {1.0f, 1.0f, 1.0f, 1.0f};
        state->outlineColor = {0.15f, 0.2f, 0.2f, 1.0f};
        state->sizeGroup = kStates;
        (w->*r.field) = {button, state};
        y -= kRow;
    }

    // The presentation: the two choices right of the caption.
    Caption(scene, p, "ViewCaption", y, kRight - 2.0f * 88.0f - 8.0f, "Вид");
    // The 2D button spans 56 to 140 and the 3D one 146 to 230; the caption before them ends at 46.
    // Both are made without a key, and their text is set below.
    w->Show2d = Button(scene, p, "Show2d", "presentation:2d", {kRight - 88.0f - 44.0f, y}, 84.0f,
                       nullptr, kSmall, w, [](SettingsControl& c) { c.OnPresentation(false); });
    w->Show3d = Button(scene, p, "Show3d", "presentation:3d", {kRight - 42.0f, y}, 84.0f, nullptr,
                       kSmall, w, [](SettingsControl& c) { c.OnPresentation(true); });
    window::CaptionOf(w->Show2d)->text = "2D";  // the same in every language
    window::CaptionOf(w->Show3d)->text = "3D";
    y -= kRow;

    // Widths for the remaining rows: 460 for a full row and 226 for each half. The halves are
    // centred at -117 and 117, which leaves 8 units between them.
    const float wide = kRight - kLeft;
    const float half = (wide - 8.0f) * 0.5f;
    const float leftX = kLeft + half * 0.5f, rightX = kRight - half * 0.5f;
    UiButton* language = Button(scene, p, "LanguageBtn", "language", {0.0f, y}, wide, nullptr,
                                kWide, w, [](SettingsControl&) {
                                    MainMenuController::Instance->ChangeState(
                                        MainMenuState::SelectLanguage, true, true);
                                });
    // The control keeps the caption, made without a key, because its text names the current
    // language and can't be a fixed key.
    w->Language = window::CaptionOf(language);
    y -= kRow;

    Button(scene, p, "RatingBtn", "rating", {leftX, y}, half, "Оценить игру", kPairs, w,
           [](SettingsControl&) {
               MainMenuController::Instance->ChangeState(MainMenuState::SetRating, true, true);
           });
    Button(scene, p, "ShareBtn", "share", {rightX, y}, half, "Поделиться", kPairs, w,
           [](SettingsControl& c) { c.OnShare(); });
    y -= kRow;

    const float loginW = 170.0f;
    // Reuses the caption helper for the player's name. It ends at 230 - 170 - 10 = 50, and the
    // log-in button begins at 60.
    w->Profile = Caption(scene, p, "Profile", y, kRight - loginW - 10.0f, nullptr);
    w->Profile->sizeGroup = 0;  // a name, not a caption of the column
    Button(scene, p, "LoginBtn", "login", {kRight - loginW * 0.5f, y}, loginW, "Войти", kSmall, w,
           [](SettingsControl& c) { c.OnLogin(); });
    y -= kRow;

    // Export and import share one window; the mode passed here is the only difference between the
    // two presses.
    Button(scene, p, "ExportBtn", "export", {leftX, y}, half, "Экспорт", kPairs, w,
           [](SettingsControl&) { SaveTransferControl::Open(SaveTransferControl::Mode::Export); });
    Button(scene, p, "ImportBtn", "import", {rightX, y}, half, "Импорт", kPairs, w,
           [](SettingsControl&) { SaveTransferControl::Open(SaveTransferControl::Mode::Import); });
    y -= kRow;

    Button(scene, p, "AdExperienceBtn", "adExperience", {0.0f, y}, wide, "Ваше мнение о рекламе",
           kWide, w, [](SettingsControl&) {
               MainMenuController::Instance->ChangeState(MainMenuState::AdExperience, true, true);
           });

    // Fills the control's tween fields before the window is registered, so the menu never sees the
    // control half built.
    window::AddOpeningTweens(p, w->tweenAlpha, w->tweenScale);
    menu->states.push_back({f.root, MainMenuState::Settings, w});
}

}  // namespace game::menu
