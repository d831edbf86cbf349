// The shop (520 x 640). Panel coordinates from its centre, canvas units. One scrolling list:
//
//   title
//   [coin] A day of income        [ $ 500 ]     the coin offer (BuyCoins)
//          28.8K
//   Boost chips
//   +--------+ +--------+ +--------+
//   | chip2x | | chip2x | | chip4x |            one BuyChip button per chip kind sold,
//   |  x2 1h | | x2 12h | |  x4 7d |            three a row
//   |  $ 70  | | $ 400  | | $ 2700 |
//   +--------+ +--------+ +--------+
//   ...
#include "game/scenes/ShopWindowTemplate.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/config/Configs.h"
#include "game/core/TimeHelper.h"
#include "game/managers/BuyChip.h"
#include "game/managers/CaseItemContext.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/BuyCoins.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/ShopControl.h"
#include "game/ui/UiButton.h"
#include "game/ui/UiPoint.h"

namespace game::menu {

namespace {

constexpr float kWidth = 520.0f;
constexpr float kHeight = 640.0f;
constexpr float kListWidth = 480.0f;
constexpr float kListTop = 240.0f, kListBottom = -300.0f;
constexpr float kCoinRow = 120.0f;
constexpr float kSectionCaption = 44.0f;
constexpr float kCardWidth = 150.0f, kCardHeight = 160.0f, kCardGap = 15.0f;
constexpr int kCardsPerRow = 3;
enum Column : int { kOfferCaptions = 1, kSpeeds, kTimes, kPrices };

const engine::Color kSpeedText{0.85f, 0.35f, 0.05f, 1.0f};

// A widget placed by its top-left corner inside the list's content.
void FromTop(engine::Widget& w, float y, engine::Vec2 size) {
    w.anchor = {0.5f, 1.0f};
    w.pivot = {0.5f, 1.0f};
    w.offset = {0.0f, -y};
    w.size = size;
}

void CoinOffer(engine::Scene& scene, engine::GameObject* content, ShopControl& shop) {
    auto* row =
        scene.CreateGameObject("BuyCoinsRow", content)->AddComponent<engine::SpriteWidget>();
    row->sprite = "CaseTile";
    FromTop(*row, 0.0f, {kListWidth, kCoinRow});
    engine::GameObject* r = &row->gameObject();
    window::AddSprite(scene, r, "CoinIcon", hud::kCoinIcon, {-195.0f, 0.0f}, {64.0f, 64.0f});
    auto* caption = window::AddLabel(scene, r, "Caption", {-45.0f, 22.0f}, {230.0f, 40.0f}, 24.0f,
                                     "Доход за день");
    caption->align = engine::TextAlign::Left;
    caption->sizeGroup = kOfferCaptions;

    UiButton* button =
        window::AddButton(scene, r, "BuyCoins", {160.0f, 0.0f}, {140.0f, 64.0f}, nullptr);
    auto* offer = button->gameObject().AddComponent<BuyCoins>();
    offer->countLbl =
        window::AddLabel(scene, r, "countLbl", {-45.0f, -22.0f}, {230.0f, 40.0f}, 30.0f);
    offer->countLbl->align = engine::TextAlign::Left;
    offer->countLbl->color = {0.16f, 0.55f, 0.2f, 1.0f};
    if (auto* price = button->gameObject().FindChild("Caption")) {
        auto* label = price->GetComponent<engine::LabelWidget>();
        label->text = std::to_string(offer->price);
        label->offset = {14.0f, 2.0f};
        label->size = {90.0f, 40.0f};
        label->sizeGroup = kPrices;
    }
    window::AddSprite(scene, &button->gameObject(), "PriceIcon", hud::kDollarIcon, {-40.0f, 2.0f},
                      {28.0f, 28.0f});
    auto* boom = scene.CreateGameObject("fromBoom", &button->gameObject());
    boom->AddComponent<UiWidgetPoint>()->widget =
        button->gameObject().GetComponent<engine::Widget>();
    offer->fromBoom = boom;
    button->onClick = [handle = engine::HandleOf(offer), s = &scene] {
        if (BuyCoins* o = s->Resolve(handle)) o->OnClick();
    };
    // The shop's first coin offer; a further one would be "buyCoins:2".
    button->gameObject().AddComponent<ButtonName>("buyCoins:1");
    shop.coinOffers.push_back(offer);
}

// A card that sells one chip kind.
BuyChip* ChipOffer(engine::Scene& scene, engine::GameObject* grid, const ConfigChips& chip) {
    const std::string name = "BuyChip" + std::to_string(chip.Id);
    auto* go = scene.CreateGameObject(name, grid);
    auto* card = go->AddComponent<engine::SpriteWidget>();
    card->size = {kCardWidth, kCardHeight};
    card->raycastTarget = true;
    auto* button = go->AddComponent<UiButton>();
    button->normalSprite = "CaseTile";
    button->pressedSprite = "CaseTilePressed";
    button->disabledSprite = "CaseTile";
    auto* offer = go->AddComponent<BuyChip>();
    offer->Id = chip.Id;
    button->onClick = [handle = engine::HandleOf(offer), s = &scene] {
        if (BuyChip* o = s->Resolve(handle)) o->OnClick();
    };
    offer->icon = window::AddSprite(scene, go, "Icon", std::string(chip.IconName).c_str(),
                                    {0.0f, 38.0f}, {72.0f, 72.0f});
    offer->speedLbl = window::AddLabel(scene, go, "Speed", {-32.0f, -16.0f}, {70.0f, 32.0f}, 26.0f);
    offer->speedLbl->text = "x" + std::to_string(chip.SpeedX);
    offer->speedLbl->color = kSpeedText;
    offer->speedLbl->sizeGroup = kSpeeds;
    offer->timeLbl = window::AddLabel(scene, go, "Time", {34.0f, -16.0f}, {74.0f, 32.0f}, 22.0f);
    offer->timeLbl->text = TimeHelper::GetTime(chip.Duration, false, CaseItemContext::kTimeFormat);
    offer->timeLbl->sizeGroup = kTimes;
    window::AddSprite(scene, go, "PriceIcon", hud::kDollarIcon, {-42.0f, -52.0f}, {26.0f, 26.0f});
    offer->priceLbl = window::AddLabel(scene, go, "Price", {14.0f, -52.0f}, {90.0f, 32.0f}, 24.0f);
    offer->priceLbl->text = std::to_string(chip.Price);
    offer->priceLbl->sizeGroup = kPrices;
    return offer;
}

}  // namespace

void CreateShopWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    window::Frame f = window::CreateFrame(scene, kShopWindow, kWidth, kHeight, "Магазин", nullptr);
    auto* shop = f.root->AddComponent<ShopControl>();
    shop->Title = f.title;

    // The shop covers the screen and the menu rests the city's camera meanwhile: this one
    // clears the screen behind the shop and looks at nothing, so that taps and the layout
    // still know the screen they are on.
    auto* backdrop = scene.CreateGameObject("Backdrop", f.root);
    backdrop->transform().SetPosition({0.0f, -100000.0f, 0.0f});
    auto* camera = backdrop->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = 0.01f;
    camera->farClipPlane = 0.02f;
    camera->backgroundColor = {0.2f, 0.14f, 0.1f, 1.0f};
    shop->backdrop = camera;

    auto* viewObject = scene.CreateGameObject("ScrollView", f.panel);
    auto* view = viewObject->AddComponent<engine::ScrollView>();
    view->offset = {0.0f, (kListTop + kListBottom) * 0.5f};
    view->size = {kListWidth, kListTop - kListBottom};
    view->horizontal = false;
    view->raycastTarget = true;  // a drag between the tiles scrolls too
    shop->scrollView = view;
    auto* content = scene.CreateGameObject("Content", viewObject);
    auto* contentWidget = content->AddComponent<engine::Widget>();

    // A day of passive income at the list's start.
    CoinOffer(scene, content, *shop);

    // The chips at its end.
    float y = kCoinRow + 10.0f;
    auto* section = window::AddLabel(scene, content, "ChipsCaption", {}, {kListWidth, 40.0f}, 26.0f,
                                     "Чипы ускорения");
    FromTop(*section, y, {kListWidth, kSectionCaption - 4.0f});
    y += kSectionCaption;
    auto* grid = scene.CreateGameObject("Chips", content)->AddComponent<engine::Grid>();
    grid->cellSize = {kCardWidth, kCardHeight};
    grid->spacing = {kCardGap, kCardGap};
    grid->maxPerLine = kCardsPerRow;
    const int rows = (static_cast<int>(std::size(kShopChips)) + kCardsPerRow - 1) / kCardsPerRow;
    FromTop(*grid, y,
            {kCardsPerRow * kCardWidth + (kCardsPerRow - 1) * kCardGap,
             static_cast<float>(rows) * (kCardHeight + kCardGap) - kCardGap});
    for (const int id : kShopChips)
        if (const ConfigChips* chip = Configs::FindChip(id))
            shop->chipOffers.push_back(ChipOffer(scene, &grid->gameObject(), *chip));
    y += grid->size.y;

    // The doubling chip comes from a rewarded video, which the head-up display's button shows:
    // the shop's card of it is made hidden, its button disabled.
    if (const ConfigChips* video = Configs::FindChip(7)) {
        auto* go = scene.CreateGameObject("PlayAds", &grid->gameObject());
        auto* card = go->AddComponent<engine::SpriteWidget>();
        card->size = {kCardWidth, kCardHeight};
        card->raycastTarget = true;
        auto* button = go->AddComponent<UiButton>();
        button->normalSprite = "CaseTile";
        button->pressedSprite = "CaseTilePressed";
        button->disabledSprite = "CaseTile";
        button->SetInteractable(false);
        window::AddSprite(scene, go, "Icon", std::string(video->IconName).c_str(), {0.0f, 38.0f},
                          {72.0f, 72.0f});
        window::AddLabel(scene, go, "Caption", {0.0f, -36.0f}, {kCardWidth - 12.0f, 60.0f}, 24.0f,
                         "Ускорить!");
        go->SetActive(false);
        shop->PlayAds = go;
    }
    contentWidget->size = {kListWidth, y};
    grid->Reposition();  // the cards stand in their cells before the first frame

    menu->states.push_back({f.root, MainMenuState::Shop, shop});
}

}  // namespace game::menu
