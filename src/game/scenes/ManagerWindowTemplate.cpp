// The roster window. Panel coordinates from its centre, canvas units; the panel is 520 x 640.
//
//   title                                          (the frame's)
//   [pic] Senior               [play][back]         the current card: the building's manager,
//         Workers walk x7 faster   1m 30s            or the hint to hire one
//         Duration: 10m           [=====  ]
//   [ >> ]  [ (o) ]  [ $v ]                         the three pages' tabs
//   +--------------------------------------+
//   | [pic] Junior                    [lock]|       the page shown: waiting managers' cards,
//   |       Loading is x2 faster      59s   |       best grade first, in a scroll view
//   |       Duration: 2m             [==  ] |
//   +--------------------------------------+
//   [        Hire  /  coin 800        ]             the hire button with the next price
//
// Every text is bound by name to the roster's view-model (the root's ManagerWindow): the
// window's view holds it, each card's view holds its item.
#include "game/scenes/ManagerWindowTemplate.h"

#include <string>

#include "engine/binding/ContextView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BindItems.h"
#include "engine/ui/BindText.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "game/managers/ManagerCardBtn.h"
#include "game/managers/ManagerControl.h"
#include "game/managers/ManagerWindowContext.h"
#include "game/managers/PagesManagerBtn.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"

namespace game::menu {

namespace {

constexpr float kWidth = 520.0f;
constexpr float kHeight = 640.0f;
constexpr float kCardWidth = 470.0f;
constexpr float kCardHeight = 112.0f;
constexpr float kCurrentHeight = 120.0f;
constexpr float kCurrentY = 170.0f;
constexpr float kTabsY = 84.0f;
constexpr float kListTop = 52.0f, kListBottom = -216.0f;
// The texts' column on a card, between the picture and the right-hand column.
constexpr float kTextX = 0.0f, kTextW = 250.0f;
constexpr float kRightX = 178.0f;
// Each column of the cards shares one size; the current card's have their own.
enum Column : int { kNames = 1, kDescs, kDurations, kLocks, kCurName, kCurDesc, kCurDur, kCurLock };
const engine::Color kLockVeil{0.25f, 0.2f, 0.3f, 0.45f};
const engine::Color kLockText{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kLockOutline{0.2f, 0.15f, 0.2f, 1.0f};

engine::Widget& Place(engine::Widget& w, engine::Vec2 centre, engine::Vec2 size) {
    w.anchor = {0.5f, 0.5f};
    w.pivot = {0.5f, 0.5f};
    w.offset = centre;
    w.size = size;
    return w;
}

engine::SpriteWidget* Sprite(engine::Scene& scene, engine::GameObject* parent, const char* name,
                             const char* sprite, engine::Vec2 centre, engine::Vec2 size) {
    auto* w = scene.CreateGameObject(name, parent)->AddComponent<engine::SpriteWidget>();
    w->sprite = sprite;
    Place(*w, centre, size);
    return w;
}

engine::LabelWidget* Text(engine::Scene& scene, engine::GameObject* parent, const char* name,
                          engine::Vec2 centre, engine::Vec2 size, float font, int column,
                          const std::string& binding) {
    engine::LabelWidget* label = window::AddLabel(scene, parent, name, centre, size, font);
    label->align = engine::TextAlign::Left;
    label->sizeGroup = column;
    label->gameObject().AddComponent<engine::BindText>(binding);
    return label;
}

// What a card shows, bound under `prefix` ("" in a list row, "CurrentItem." on the current
// card): picture, kind icon, grade, buff, duration, and the lock with its countdown at the
// right.
void CardFace(engine::Scene& scene, engine::GameObject* card, const std::string& prefix,
              float height, Column first) {
    const float top = height * 0.5f;
    auto* picture = Sprite(scene, card, "IconMain", "Aristocrat", {-180.0f, 0.0f}, {84.0f, 84.0f});
    picture->gameObject().AddComponent<engine::BindSprite>(prefix + "IconMain");
    Sprite(scene, card, "MiniIconBack", "iconBack", {-146.0f, -30.0f}, {34.0f, 34.0f});
    auto* kind = Sprite(scene, card, "MiniIcon", "IconSpeed", {-146.0f, -30.0f}, {26.0f, 26.0f});
    kind->gameObject().AddComponent<engine::BindSprite>(prefix + "MiniIcon");

    const int offset = first - kNames;
    auto* name = Text(scene, card, "Name", {kTextX, top - 20.0f}, {kTextW, 28.0f}, 24.0f,
                      kNames + offset, prefix + "Name");
    name->gameObject().AddComponent<engine::BindColor>(prefix + "NameColor");
    Text(scene, card, "Desc", {kTextX, top - 56.0f}, {kTextW, 40.0f}, 20.0f, kDescs + offset,
         prefix + "Desc");
    Text(scene, card, "DurationDesc", {kTextX, top - 90.0f}, {kTextW, 22.0f}, 18.0f,
         kDurations + offset, prefix + "DurationDesc");

    // Locked: the card dims, the padlock and the rest left with its progress at the right.
    engine::GameObject* lock = scene.CreateGameObject("Lock", card);
    Place(*lock->AddComponent<engine::Widget>(), {0.0f, 0.0f}, {kCardWidth, height});
    Sprite(scene, lock, "Veil", "WindowDim", {0.0f, 0.0f}, {kCardWidth - 16.0f, height - 14.0f})
        ->color = kLockVeil;
    Sprite(scene, lock, "LockIcon", "lockIcon", {-180.0f, 0.0f}, {40.0f, 46.0f});
    auto* left = Text(scene, lock, "TimeLock", {kRightX, -20.0f}, {104.0f, 26.0f}, 20.0f,
                      kLocks + offset, prefix + "TimeLock");
    left->align = engine::TextAlign::Center;
    left->color = kLockText;
    left->outlineColor = kLockOutline;
    auto* bar = scene.CreateGameObject("UnlockPct", lock)->AddComponent<engine::ProgressBar>();
    Place(*bar, {kRightX, -42.0f}, {96.0f, 10.0f});
    bar->fill = {0.95f, 0.75f, 0.2f, 1.0f};
    bar->gameObject().AddComponent<engine::BindFill>(prefix + "UnlockPct");
    card->AddComponent<engine::BindActive>(prefix + "IsVisibleLock", "Lock");
}

// A card of the list, whose view is handed its item by the page's BindItems.
void RegisterCardTemplate(engine::Scene& scene) {
    scene.RegisterTemplate(kManagerCard, [](engine::GameObject& root) {
        engine::Scene& s = root.scene();
        root.AddComponent<engine::ContextView>();
        auto* face = root.AddComponent<engine::SpriteWidget>();
        face->sprite = "managerCard";
        face->size = {kCardWidth, kCardHeight};
        face->raycastTarget = true;
        root.AddComponent<ManagerCardBtn>();
        CardFace(s, &root, "", kCardHeight, kNames);
    });
}

UiButton* IconButton(engine::Scene& scene, engine::GameObject* parent, const char* name,
                     const char* sprite, engine::Vec2 centre, engine::Vec2 size) {
    auto* go = scene.CreateGameObject(name, parent);
    auto* w = go->AddComponent<engine::SpriteWidget>();
    w->sprite = sprite;
    Place(*w, centre, size);
    w->raycastTarget = true;
    auto* b = go->AddComponent<UiButton>();
    b->normalSprite = b->pressedSprite = b->disabledSprite = sprite;
    return b;
}

}  // namespace

void CreateManagerWindow(engine::Scene& scene) {
    MainMenuController* menu = MainMenuController::Instance;
    if (!menu) return;
    RegisterCardTemplate(scene);
    window::Frame f =
        window::CreateFrame(scene, kManagerWindow, kWidth, kHeight, "Менеджеры", nullptr);
    f.root->AddComponent<engine::ContextView>();
    auto* c = f.root->AddComponent<ManagerControl>();
    c->Title = f.title;
    // The grades' colours, dark enough to read on the light cards.
    c->luser = {0.18f, 0.55f, 0.15f, 1.0f};
    c->norm = {0.15f, 0.38f, 0.85f, 1.0f};
    c->good = {0.85f, 0.42f, 0.02f, 1.0f};
    c->disableBtn = {0.62f, 0.6f, 0.62f, 1.0f};
    engine::GameObject* p = f.panel;

    // The building's manager, or the hint to hire one.
    engine::GameObject* current = scene.CreateGameObject("CurrentItem", p);
    auto* currentFace = current->AddComponent<engine::SpriteWidget>();
    currentFace->sprite = "managerCard";
    Place(*currentFace, {0.0f, kCurrentY}, {kCardWidth, kCurrentHeight});
    CardFace(scene, current, "CurrentItem.", kCurrentHeight, kCurName);
    UiButton* play = IconButton(scene, current, "PlayBtn", "playBuffBtn", {kRightX - 28.0f, 22.0f},
                                {54.0f, 54.0f});
    play->gameObject().AddComponent<engine::BindColor>("CurrentItem.NameColor");
    Sprite(scene, &play->gameObject(), "Icon", "IconPlay", {2.0f, 0.0f}, {26.0f, 30.0f});
    play->onClick = [] {
        if (ManagerControl* control = ManagerControl::Instance())
            if (control->windowContext)
                if (ManagerItemContext* card = control->windowContext->CurrentItem.Get())
                    card->Play();
    };
    play->gameObject().AddComponent<ButtonName>("play");
    current->AddComponent<engine::BindActive>("CurrentItem.IsVisiblePlay", "PlayBtn");
    UiButton* back = IconButton(scene, current, "RemoveBtn", "IconSendBack",
                                {kRightX + 28.0f, 22.0f}, {54.0f, 54.0f});
    back->onClick = [] {
        if (ManagerControl* control = ManagerControl::Instance())
            if (control->windowContext) control->windowContext->Remove();
    };
    back->gameObject().AddComponent<ButtonName>("remove");
    c->CurrentItem = current;

    engine::GameObject* empty = scene.CreateGameObject("EmptyItem", p);
    Place(*empty->AddComponent<engine::SpriteWidget>(), {0.0f, kCurrentY},
          {kCardWidth, kCurrentHeight})
        .raycastTarget = false;
    empty->GetComponent<engine::SpriteWidget>()->sprite = "managerCard";
    Sprite(scene, empty, "Slot", "emptyManager", {-180.0f, -4.0f}, {64.0f, 92.0f});
    auto* hint = window::AddLabel(scene, empty, "Hint", {36.0f, 0.0f}, {360.0f, 96.0f}, 24.0f,
                                  "Наймите менеджера, и здание будет работать само");
    hint->sizeGroup = kCurDesc;
    c->EmptyItem = empty;

    // The pages' tabs.
    const std::pair<ManagerType, const char*> kinds[] = {{ManagerType::Speed, "iconSpeedScene"},
                                                         {ManagerType::SpeedLoad, "iconLoadScene"},
                                                         {ManagerType::Price, "iconPriceScene"}};
    float x = -150.0f;
    for (auto [kind, icon] : kinds) {
        const std::string name = "Page" + std::to_string(static_cast<int>(kind));
        UiButton* b =
            IconButton(scene, p, name.c_str(), "managerTab", {x, kTabsY}, {136.0f, 54.0f});
        Sprite(scene, &b->gameObject(), "Icon", icon, {0.0f, 2.0f}, {40.0f, 40.0f});
        auto* tab = b->gameObject().AddComponent<PagesManagerBtn>();
        tab->Btn = b->sprite();
        tab->control = c;
        tab->type = kind;
        b->onClick = [handle = engine::HandleOf(tab), s = &scene] {
            if (PagesManagerBtn* t = s->Resolve(handle)) t->OnClick();
        };
        c->pages.push_back(tab);
        x += 150.0f;
    }

    // The list: one grid per page in a scroll view that cuts the cards at its edges.
    auto* scroll = scene.CreateGameObject("ScrollView", p)->AddComponent<engine::ScrollView>();
    Place(*scroll, {0.0f, (kListTop + kListBottom) * 0.5f}, {kCardWidth, kListTop - kListBottom});
    scroll->raycastTarget = true;  // a drag between the cards moves the list too
    c->scrollView = scroll;
    const std::pair<engine::GameObject**, const char*> pageObjects[] = {
        {&c->SpeedPageGo, "ItemsSpeed"},
        {&c->SpeedLoadPageGo, "ItemsSpeedLoad"},
        {&c->PricePageGo, "ItemsPrice"}};
    for (auto [slot, items] : pageObjects) {
        engine::GameObject* page = scene.CreateGameObject(items, &scroll->gameObject());
        auto* grid = page->AddComponent<engine::Grid>();
        grid->cellSize = {kCardWidth, kCardHeight};
        grid->spacing = {0.0f, 6.0f};
        grid->maxPerLine = 1;
        grid->resizeToContent = true;
        grid->size = {kCardWidth, 0.0f};
        page->AddComponent<engine::BindItems>(items, kManagerCard);
        *slot = page;
        c->tables.push_back(grid);
    }

    // The hire button: its caption over the price of the next manager, white or red.
    UiButton* hire = window::AddButton(scene, p, "BuyManagerBtn", {0.0f, -kHeight * 0.5f + 62.0f},
                                       {320.0f, 72.0f}, "Нанять");
    auto* caption = hire->gameObject().FindChild("Caption")->GetComponent<engine::LabelWidget>();
    caption->offset = {0.0f, 16.0f};
    caption->size = {296.0f, 32.0f};
    Sprite(scene, &hire->gameObject(), "PriceIcon", hud::kCoinIcon, {-60.0f, -17.0f},
           {26.0f, 26.0f});
    auto* price = window::AddLabel(scene, &hire->gameObject(), "PriceStr", {20.0f, -17.0f},
                                   {140.0f, 28.0f}, 24.0f);
    price->outlineColor = {0.1f, 0.1f, 0.1f, 1.0f};
    price->gameObject().AddComponent<engine::BindText>("PriceStr");
    price->gameObject().AddComponent<engine::BindColor>("PriceColor");
    c->PriceLbl = price;
    hire->onClick = [] {
        if (ManagerControl* control = ManagerControl::Instance())
            if (control->windowContext) control->windowContext->BuyManager();
    };
    hire->gameObject().AddComponent<ButtonName>("hire");

    // Opening: the panel grows from a little smaller and fades in; an assignment pops the
    // current card.
    c->tweenScale2 = p->AddComponent<engine::TweenScale>();
    c->tweenScale2->from = {0.85f, 0.85f, 1.0f};
    c->tweenScale2->to = {1.0f, 1.0f, 1.0f};
    c->tweenScale2->duration = 0.2f;
    c->tweenScale2->SetEnabled(false);
    c->tweenAlpha2 = p->AddComponent<engine::TweenAlpha>();
    c->tweenAlpha2->from = 0.0f;
    c->tweenAlpha2->to = 1.0f;
    c->tweenAlpha2->duration = 0.2f;
    c->tweenAlpha2->SetEnabled(false);
    c->tweenScale = current->AddComponent<engine::TweenScale>();
    c->tweenScale->from = {1.15f, 1.15f, 1.0f};
    c->tweenScale->to = {1.0f, 1.0f, 1.0f};
    c->tweenScale->duration = 0.25f;
    c->tweenScale->SetEnabled(false);

    menu->states.push_back({f.root, MainMenuState::ManagerInfo, c});
}

}  // namespace game::menu
