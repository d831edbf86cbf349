// The upgrade window. Panel coordinates from its centre, canvas units; the panel is 360 x 640,
// narrow enough for a phone held upright to show it at about a point a unit (its step buttons
// 50 points tall).
//
//   title                                   (the frame's)
//   [icon]  Level 12
//   Workers            3        +1          one row per figure: caption, value, change
//   Loading speed      1.2K /s  +300
//   Capacity           ...
//   Walking speed      ...
//   Offline income     ...
//   Bonus  +2   [=====-----]                the bar now, and after the pending upgrade under it
//   Next bonus at level 25
//   [x1] [x10] [x50] [MAX]                  step buttons
//   [   Upgrade x5   /  coin 1.2K  ]        the upgrade button with its price
#include "game/scenes/UpgradeWindowTemplate.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/economy/SpeedChanger.h"
#include "game/economy/UpgradeFloorControl.h"
#include "game/economy/UpgrateBtn.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiPoint.h"

namespace game::menu {

namespace {

constexpr float kWidth = 360.0f;
constexpr float kHeight = 640.0f;
constexpr float kRowFont = 24.0f;
// Tall enough for a long caption in two lines.
constexpr float kRowHeight = 50.0f;
constexpr float kFirstRow = 144.0f;
// The columns, clear of the panel's border (its inner edge is 152 from the centre).
constexpr float kCaptionX = -71.0f, kCaptionW = 162.0f;  // -152 .. 10
constexpr float kValueX = 48.0f, kValueW = 68.0f;        // 14 .. 82
constexpr float kDeltaX = 119.0f, kDeltaW = 66.0f;       // 86 .. 152
// The step buttons: four across the inner width.
constexpr float kStepWidth = 70.0f, kStepPitch = 78.0f;
// Each column's labels share one size (the captions, the figures, the changes, the steps).
enum Column : int { kCaptions = 1, kValues, kDeltas, kSteps };
const engine::Color kGain{0.16f, 0.55f, 0.2f, 1.0f};

// Places an image by its offset from the parent and leaves anchor and pivot at the widget's
// defaults. It returns the object, not the widget, because the window keeps its kind icons as
// objects.
engine::GameObject* Sprite(engine::Scene& scene, engine::GameObject* parent, const char* name,
                           const char* sprite, engine::Vec2 centre, engine::Vec2 size) {
    auto* go = scene.CreateGameObject(name, parent);
    auto* w = go->AddComponent<engine::SpriteWidget>();
    w->sprite = sprite;
    w->offset = centre;
    w->size = size;
    return go;
}

// Sets only place, size and fill colour. Background and drawing order keep their defaults, which
// the caller changes where two bars overlap.
engine::ProgressBar* Bar(engine::Scene& scene, engine::GameObject* parent, const char* name,
                         engine::Vec2 centre, engine::Vec2 size, engine::Color fill) {
    auto* bar = scene.CreateGameObject(name, parent)->AddComponent<engine::ProgressBar>();
    bar->offset = centre;
    bar->size = size;
    bar->fill = fill;
    return bar;
}

}  // namespace

void CreateUpgradeWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    window::Frame f = window::CreateFrame(scene, kUpgradeWindow, kWidth, kHeight, nullptr, nullptr);
    auto* w = f.root->AddComponent<UpgradeFloorControl>();
    w->Title = f.title;
    engine::GameObject* p = f.panel;

    // The kind's icon left of the level; the window shows exactly one of the three.
    const engine::Vec2 iconAt{-112.0f, 205.0f}, iconSize{72.0f, 72.0f};
    w->iconBurger = Sprite(scene, p, "iconBurger", "iconBurger", iconAt, iconSize);
    w->iconStorage = Sprite(scene, p, "iconStorage", "iconStorage", iconAt, iconSize);
    w->iconBank = Sprite(scene, p, "iconBank", "iconBank", iconAt, iconSize);
    w->lvlLbl = window::AddLabel(scene, p, "lvlLbl", {38.0f, 205.0f}, {220.0f, 40.0f}, 30.0f);

    struct Row {
        const char* caption;
        engine::LabelWidget** value;
        engine::LabelWidget** delta;
        const char* valueName;
        const char* deltaName;
    };
    const Row rows[] = {
        {"Работники", &w->WorkerCount, &w->DeltaWorkerCount, "WorkerCount", "DeltaWorkerCount"},
        {"Скорость загрузки", &w->LoadingSpeed, &w->DeltaLoadingSpeed, "LoadingSpeed",
         "DeltaLoadingSpeed"},
        {"Грузоподъёмность", &w->MaxCapacity, &w->DeltaMaxCapacity, "MaxCapacity",
         "DeltaMaxCapacity"},
        {"Скорость ходьбы", &w->WorkerSpeed, &w->DeltaWorkerSpeed, "WorkerSpeed",
         "DeltaWorkerSpeed"},
        {"Доход офлайн", &w->PassiveIncome, &w->DeltaPassiveIncome, "PassiveIncome",
         "DeltaPassiveIncome"},
    };
    float y = kFirstRow;
    for (const Row& r : rows) {
        const std::string name = std::string(r.valueName) + "Caption";
        auto* caption = window::AddLabel(scene, p, name.c_str(), {kCaptionX, y},
                                         {kCaptionW, kRowHeight}, kRowFont, r.caption);
        caption->align = engine::TextAlign::Left;
        caption->sizeGroup = kCaptions;
        *r.value =
            window::AddLabel(scene, p, r.valueName, {kValueX, y}, {kValueW, kRowHeight}, kRowFont);
        (*r.value)->sizeGroup = kValues;
        *r.delta =
            window::AddLabel(scene, p, r.deltaName, {kDeltaX, y}, {kDeltaW, kRowHeight}, kRowFont);
        (*r.delta)->color = kGain;
        (*r.delta)->sizeGroup = kDeltas;
        y -= kRowHeight;
    }

    // The bonus: its figure, the progress now over the progress after the pending upgrade.
    // The caption starts where the row captions do; the icon, the figure and the bars follow.
    auto* bonusCaption = window::AddLabel(scene, p, "BonusCaption", {-96.0f, y},
                                          {112.0f, kRowHeight}, kRowFont, "Бонус");
    bonusCaption->align = engine::TextAlign::Left;
    Sprite(scene, p, "BonusIcon", hud::kDollarIcon, {-24.0f, y}, {30.0f, 30.0f});
    w->Bonus = window::AddLabel(scene, p, "Bonus", {16.0f, y}, {44.0f, kRowHeight}, kRowFont);
    w->Bonus->color = kGain;
    w->BonusNextPct =
        Bar(scene, p, "BonusNextPct", {97.0f, y}, {110.0f, 20.0f}, {0.6f, 0.9f, 0.55f, 1.0f});
    w->BonusPct =
        Bar(scene, p, "BonusPct", {97.0f, y}, {110.0f, 20.0f}, {0.2f, 0.65f, 0.25f, 1.0f});
    w->BonusPct->background = {0.0f, 0.0f, 0.0f, 0.0f};  // the next bar shows through
    w->BonusPct->order = 1;
    y -= 46.0f;
    w->NextBoost =
        window::AddLabel(scene, p, "NextBoost", {0.0f, y}, {kWidth - 60.0f, 42.0f}, 22.0f);

    // The step row: the one-level step is chosen at start.
    engine::GameObject* steps = scene.CreateGameObject("Steps", p);
    steps->AddComponent<engine::Widget>()->size = {kWidth, 56.0f};
    steps->GetComponent<engine::Widget>()->offset = {0.0f, -200.0f};
    float x = -1.5f * kStepPitch;
    for (const int speed : kUpgradeSteps) {
        const std::string name = "Step" + std::to_string(speed);
        UiButton* b = window::AddButton(scene, steps, name.c_str(), {x, 0.0f}, {kStepWidth, 50.0f},
                                        speed == -1 ? "Макс." : nullptr);
        if (auto* caption = b->gameObject().FindChild("Caption")) {
            auto* label = caption->GetComponent<engine::LabelWidget>();
            if (speed != -1) label->text = "x" + std::to_string(speed);
            label->sizeGroup = kSteps;
            label->size.x = kStepWidth - 12.0f;  // a narrow face: the caption takes most of it
        }
        auto* changer = b->gameObject().AddComponent<SpeedChanger>();
        changer->speed = speed;
        changer->window = w;
        b->onClick = [handle = engine::HandleOf(changer), s = &scene] {
            if (SpeedChanger* c = s->Resolve(handle)) c->OnClick();
        };
        b->gameObject().AddComponent<ButtonName>("step:" + std::to_string(speed));
        x += kStepPitch;
    }

    // The upgrade button: its caption over its price.
    UiButton* up = window::AddButton(scene, p, "UpgrateBtn", {0.0f, -kHeight * 0.5f + 62.0f},
                                     {300.0f, 72.0f}, nullptr);
    auto* caption = up->gameObject().FindChild("Caption")->GetComponent<engine::LabelWidget>();
    caption->offset = {0.0f, 16.0f};
    caption->size = {276.0f, 32.0f};
    w->UpgradeLbl = caption;
    Sprite(scene, &up->gameObject(), "PriceIcon", hud::kCoinIcon, {-60.0f, -17.0f}, {26.0f, 26.0f});
    w->Price = window::AddLabel(scene, &up->gameObject(), "Price", {20.0f, -17.0f}, {140.0f, 28.0f},
                                24.0f);
    w->Price->outlineColor = {0.1f, 0.1f, 0.1f, 1.0f};
    auto* upgrate = up->gameObject().AddComponent<UpgrateBtn>();
    upgrate->window = w;
    up->onClick = [handle = engine::HandleOf(upgrate), s = &scene] {
        if (UpgrateBtn* b = s->Resolve(handle)) b->OnClick();
    };
    up->gameObject().AddComponent<ButtonName>("upgradeBtn");

    // A bonus's dollars burst from the upgrade button.
    auto* boom = scene.CreateGameObject("fromBoom", &up->gameObject());
    auto* follow = boom->AddComponent<UiWidgetPoint>();
    follow->widget = up->gameObject().GetComponent<engine::Widget>();
    w->fromBoom = boom;

    window::AddOpeningTweens(p, w->tweenAlpha, w->tweenScale);

    menu->states.push_back({f.root, MainMenuState::UpgradeFloor, w});
}

}  // namespace game::menu
