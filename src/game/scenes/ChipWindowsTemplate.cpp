// The chip case and the chip purchase window. Panel coordinates from its centre, canvas units.
//
// The case (520 x 640):                    The purchase window (480 x 420):
//   title                                    title
//   Chips: 3                                 [icon]   Duration: 1h
//   +------+ +------+ +------+ +------+               Doubles your income!
//   | shop | | chip | | chip | | chip |      x2
//   |      | |  1h  | | 12h  | |  7d  |      The chip is in your case      (once bought)
//   |      | |  x2  | |  x2  | |  x4  |      [ Buy / $ 70 ]  or  [ Use ]
//   +------+ +------+ +------+ +------+
//   ... a scrolling grid, four tiles a row
#include "game/scenes/ChipWindowsTemplate.h"

#include "engine/binding/ContextView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BindText.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "game/core/RootContext.h"
#include "game/managers/BuyChipContext.h"
#include "game/managers/BuyChipControl.h"
#include "game/managers/CaseControl.h"
#include "game/managers/CaseTile.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {

// The case.
constexpr float kCaseWidth = 520.0f;
constexpr float kCaseHeight = 640.0f;
constexpr float kTileWidth = 110.0f;
constexpr float kTileHeight = 150.0f;
constexpr float kTileGap = 12.0f;
constexpr int kTilesPerRow = 4;
// Three gaps for four tiles: 4 * 110 + 3 * 12 = 476, which leaves 22 units on either side of the
// 520 panel. A change of tile width, gap or count must still fit the panel.
constexpr float kListWidth = kTilesPerRow * kTileWidth + (kTilesPerRow - 1) * kTileGap;  // 476
// A window of 490 units, ending 20 above the panel's bottom edge at -320. Three rows take 3 * 150
// + 2 * 12 = 474 and fit; a fourth has to be scrolled to.
constexpr float kListTop = 190.0f, kListBottom = -300.0f;
// The tile labels of one kind read as one column.
enum Column : int { kTimes = 1, kSpeeds, kShopCaptions };

// The purchase window.
constexpr float kBuyWidth = 480.0f;
constexpr float kBuyHeight = 420.0f;

const engine::Color kSpeedText{0.85f, 0.35f, 0.05f, 1.0f};
const engine::Color kGain{0.16f, 0.55f, 0.2f, 1.0f};

// One tile of the case: a card that takes taps, its icon, and either the chip's duration
// and multiplier or the shop's caption.
void RegisterCaseTile(engine::Scene& scene) {
    // The builder is kept by the scene and runs for a tile made later, after this function has
    // returned, so it captures the scene's address by value.
    scene.RegisterTemplate(CaseControl::kTileTemplate, [s = &scene](engine::GameObject& root) {
        engine::Scene& scene = *s;
        auto* card = root.AddComponent<engine::SpriteWidget>();
        card->size = {kTileWidth, kTileHeight};
        card->raycastTarget = true;
        auto* button = root.AddComponent<UiButton>();
        button->normalSprite = "CaseTile";
        button->pressedSprite = "CaseTilePressed";
        // Same picture as the normal state, so a disabled tile does not look different.
        button->disabledSprite = "CaseTile";
        auto* tile = root.AddComponent<CaseTile>();
        // Resolved at the tap through a handle, so a tile that has been removed is skipped rather
        // than reached through a stale pointer.
        button->onClick = [handle = engine::HandleOf(tile), s] {
            if (CaseTile* t = s->Resolve(handle)) t->OnClick();
        };
        tile->icon =
            window::AddSprite(scene, &root, "Icon", "chip2x", {0.0f, 30.0f}, {72.0f, 72.0f});
        tile->timeLbl = window::AddLabel(scene, &root, "Time", {0.0f, -26.0f},
                                         {kTileWidth - 12.0f, 30.0f}, 22.0f);
        tile->timeLbl->sizeGroup = kTimes;
        tile->speedLbl = window::AddLabel(scene, &root, "Speed", {0.0f, -54.0f},
                                          {kTileWidth - 12.0f, 30.0f}, 26.0f);
        tile->speedLbl->color = kSpeedText;
        tile->speedLbl->sizeGroup = kSpeeds;
        // The caption covers y -68 to -16, the same area as the duration and the multiplier (-69
        // to -11), so a tile must show one set or the other.
        tile->shopLbl = window::AddLabel(scene, &root, "ShopCaption", {0.0f, -42.0f},
                                         {kTileWidth - 12.0f, 52.0f}, 22.0f, "Магазин");
        tile->shopLbl->sizeGroup = kShopCaptions;
    });
}

}  // namespace

void CreateCaseWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    // Registered before the case control is created, since the control's tiles are made from this
    // template by name.
    RegisterCaseTile(scene);
    window::Frame f =
        window::CreateFrame(scene, kCaseWindow, kCaseWidth, kCaseHeight, "Кейс", nullptr);
    auto* w = f.root->AddComponent<CaseControl>();
    w->Title = f.title;
    engine::GameObject* p = f.panel;

    w->CountLbl = window::AddLabel(scene, p, "Count", {0.0f, 214.0f}, {440.0f, 36.0f}, 24.0f);

    auto* viewObject = scene.CreateGameObject("ScrollView", p);
    auto* view = viewObject->AddComponent<engine::ScrollView>();
    // The offset is the middle of the list's range, (190 - 300) / 2 = -55, so the view covers
    // exactly kListTop down to kListBottom.
    view->offset = {0.0f, (kListTop + kListBottom) * 0.5f};
    view->size = {kListWidth, kListTop - kListBottom};
    view->horizontal = false;
    view->raycastTarget = true;  // a drag between the tiles scrolls too
    w->scrollView = view;
    auto* grid = scene.CreateGameObject("Tiles", viewObject)->AddComponent<engine::Grid>();
    grid->cellSize = {kTileWidth, kTileHeight};
    grid->spacing = {kTileGap, kTileGap};
    grid->maxPerLine = kTilesPerRow;
    grid->resizeToContent = true;
    // Only the width is fixed, to hold four tiles; the height starts at zero and follows the
    // content through resizeToContent.
    grid->size = {kListWidth, 0.0f};
    w->grid = grid;

    // Where the second row of tiles would stand, so it never meets the shop tile.
    w->EmptyLbl =
        window::AddLabel(scene, p, "EmptyLbl", {0.0f, kListTop - kTileHeight - kTileGap - 60.0f},
                         {440.0f, 90.0f}, 24.0f, "Купите чипы в магазине");
    // The label's centre works out at 190 - 150 - 12 - 60 = -32. Being 90 tall it reaches up to
    // 13, clear of the first row, which ends at 40.
    w->EmptyLbl->gameObject().SetActive(false);

    window::AddOpeningTweens(p, w->tweenAlpha, w->tweenScale);
    menu->states.push_back({f.root, MainMenuState::Case, w});
}

void CreateBuyChipWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    window::Frame f =
        window::CreateFrame(scene, kBuyChipWindow, kBuyWidth, kBuyHeight, "Чип ускорения", nullptr);
    // The description is bound by name to the purchase view-model.
    auto* view = f.root->AddComponent<engine::ContextView>();
    // Without a root context the window is still built, but its description has no source to read
    // from.
    if (RootContext::Instance) view->SetContext(RootContext::Instance->BuyChip.Shared());
    auto* w = f.root->AddComponent<BuyChipControl>();
    w->Title = f.title;
    engine::GameObject* p = f.panel;

    w->Icon = window::AddSprite(scene, p, "Icon", "chip2x", {-135.0f, 55.0f}, {110.0f, 110.0f});
    w->Speed = window::AddLabel(scene, p, "Speed", {-135.0f, -22.0f}, {150.0f, 44.0f}, 34.0f);
    w->Speed->color = kSpeedText;
    w->Time = window::AddLabel(scene, p, "Time", {80.0f, 88.0f}, {270.0f, 40.0f}, 24.0f);
    w->Time->align = engine::TextAlign::Left;
    w->Desc = window::AddLabel(scene, p, "Desc", {80.0f, 20.0f}, {270.0f, 84.0f}, 24.0f);
    w->Desc->align = engine::TextAlign::Left;
    // This "Desc" names the view-model's property, not the label's object, so renaming the
    // property means changing this string as well.
    w->Desc->gameObject().AddComponent<engine::BindText>("Desc");
    w->InCase =
        window::AddLabel(scene, p, "InCase", {0.0f, -72.0f}, {400.0f, 40.0f}, 24.0f, "Чип в кейсе");
    w->InCase->color = kGain;

    // Looks the view-model up at each press instead of keeping a pointer from the time of
    // building; when there is none, both buttons do nothing.
    auto buyChip = [] {
        return RootContext::Instance ? RootContext::Instance->BuyChip.Get() : nullptr;
    };
    // -210 + 66 = -144, shared by the buy and use buttons. They stand in the same place, so only
    // one of them may be active at a time.
    const float buttonsY = -kBuyHeight * 0.5f + 66.0f;
    // The buy offer: its caption over its price in dollars.
    UiButton* buy =
        window::AddButton(scene, p, "BuyBtn", {0.0f, buttonsY}, {300.0f, 76.0f}, "Купить");
    // Relies on AddButton naming its label object "Caption". The label moves up 16 and shrinks to
    // 32 high, filling y 0 to 32 of the button and leaving the lower half to the price.
    auto* caption = buy->gameObject().FindChild("Caption")->GetComponent<engine::LabelWidget>();
    caption->offset = {0.0f, 16.0f};
    caption->size = {276.0f, 32.0f};
    // The icon and the price are children of the button, so they hide and show with it. The icon
    // ends at x -27 and the price label starts at -25, so they sit side by side.
    window::AddSprite(scene, &buy->gameObject(), "PriceIcon", hud::kDollarIcon, {-40.0f, -18.0f},
                      {26.0f, 26.0f});
    w->Price = window::AddLabel(scene, &buy->gameObject(), "Price", {20.0f, -18.0f}, {90.0f, 28.0f},
                                24.0f);
    w->Price->color = {1.0f, 1.0f, 1.0f, 1.0f};
    w->Price->outlineColor = {0.1f, 0.1f, 0.1f, 1.0f};
    buy->onClick = [buyChip] {
        if (BuyChipContext* c = buyChip()) c->Buy();
    };
    buy->gameObject().AddComponent<ButtonName>("buy");
    // The control gets the whole object rather than the UiButton, so switching it takes the
    // caption, icon and price along.
    w->BuyBtn = &buy->gameObject();

    UiButton* use =
        window::AddButton(scene, p, "UseBtn", {0.0f, buttonsY}, {300.0f, 64.0f}, "Использовать");
    use->onClick = [buyChip] {
        if (BuyChipContext* c = buyChip()) c->Use();
    };
    use->gameObject().AddComponent<ButtonName>("use");
    w->UseBtn = &use->gameObject();
    // The window starts as an offer: the buy button is active, while the use button and the "in
    // case" line are hidden.
    w->UseBtn->SetActive(false);
    w->InCase->gameObject().SetActive(false);

    // Added last, when the control already has its labels and buttons, so the menu's list never
    // holds a half-built window.
    menu->states.push_back({f.root, MainMenuState::BuyChip, w});
}

}  // namespace game::menu
