#include "game/scenes/MenuTemplate.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/CanvasDirection.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiPoint.h"

namespace game::menu {

namespace {

constexpr float kBurstSprite = 40.0f;  // canvas units
// The message line has a band of its own along the bottom of the screen, under every window
// (window::kMessageBand: a window's panel stays above it), on a dark backing.
constexpr float kMessageWidth = 540.0f;
constexpr float kMessageFont = 26.0f;
// The message holds for most of its two seconds, then fades.
constexpr float kMessageSeconds = 2.0f;

// A burst group: the group object is itself the first sprite, the others hang under it.
engine::GameObject* BurstGroup(engine::Scene& scene, engine::GameObject* overlay, const char* name,
                               const char* sprite) {
    // Each sprite starts disabled, so a new group shows nothing. The anchor is the canvas's bottom
    // left corner, the same for the whole group.
    auto make = [&](const std::string& objectName, engine::GameObject* parent) {
        auto* go = scene.CreateGameObject(objectName, parent);
        auto* w = go->AddComponent<engine::SpriteWidget>();
        w->sprite = sprite;
        w->size = {kBurstSprite, kBurstSprite};
        w->anchor = {0.0f, 0.0f};
        w->SetEnabled(false);
        go->AddComponent<UiPointSprite>();
        return go;
    };
    engine::GameObject* group = make(name, overlay);
    // Counting starts at 1 because the group object is already the first sprite. With
    // kBurstSprites at 15 the children are BoomDollars1 to BoomDollars14.
    for (int i = 1; i < kBurstSprites; ++i) make(std::string(name) + std::to_string(i), group);
    return group;
}

// A point that stays on a widget of the head-up display.
engine::GameObject* PointOn(engine::Scene& scene, engine::GameObject* parent, const char* name,
                            const char* widgetObject) {
    auto* go = scene.CreateGameObject(name, parent);
    auto* follow = go->AddComponent<UiWidgetPoint>();
    // When the named object is not found, the point is still created and returned, only without a
    // widget to follow.
    if (engine::GameObject* target = scene.Find(widgetObject))
        follow->widget = target->GetComponent<engine::Widget>();
    follow->Follow();
    return go;
}

// A fixed point of the screen, as fractions of the canvas (set once for the default screen).
engine::GameObject* ScreenPoint(engine::Scene& scene, engine::GameObject* parent, const char* name,
                                float fx, float fy) {
    auto* go = scene.CreateGameObject(name, parent);
    auto* w = go->AddComponent<engine::Widget>();
    w->anchor = {fx, fy};
    // With no size the widget is just a spot at its anchor: 0.5, 0.45 lies on the vertical middle
    // line, a little below the centre.
    w->size = {0.0f, 0.0f};
    auto* follow = go->AddComponent<UiWidgetPoint>();
    follow->widget = w;
    follow->Follow();
    return go;
}

}  // namespace

MainMenuController* CreateMainMenu(engine::Scene& scene, engine::GameObject* mainCamera) {
    auto* windows = scene.CreateGameObject(kWindows);
    windows->AddComponent<engine::Canvas>()->sortingOrder = kWindowsOrder;
    windows->AddComponent<CanvasDirection>();

    auto* overlay = scene.CreateGameObject(kOverlay);
    overlay->AddComponent<engine::Canvas>()->sortingOrder = kOverlayOrder;

    auto* messageObject = scene.CreateGameObject(kMessage, overlay);
    auto* message = messageObject->AddComponent<engine::LabelWidget>();
    message->anchor = {0.5f, 0.0f};
    message->pivot = {0.5f, 0.5f};
    message->offset = {0.0f, window::kMessageBand * 0.5f};
    message->size = {kMessageWidth, window::kMessageBand - 8.0f};
    message->fontSize = kMessageFont;
    message->color = {1.0f, 0.45f, 0.4f, 0.0f};  // invisible until shown
    message->background = {0.08f, 0.03f, 0.03f, 0.8f};
    auto* fade = messageObject->AddComponent<engine::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->value = 0.0f;
    fade->duration = kMessageSeconds;
    fade->animationCurve = engine::AnimationCurve{{0.0f, 0.0f}, {0.6f, 0.0f}, {1.0f, 1.0f}};
    fade->SetEnabled(false);

    engine::GameObject* dollars = BurstGroup(scene, overlay, kBoomDollars, hud::kDollarIcon);
    engine::GameObject* coins = BurstGroup(scene, overlay, kBoomCoins, hud::kCoinIcon);

    auto* menuObject = scene.CreateGameObject(kMainMenu);
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<MainMenuController>();
    menu->Message = fade;
    menu->BoomDollars = dollars;
    menu->BoomCoins = coins;
    menu->BoomDollarTarget = PointOn(scene, menuObject, "BoomDollarTarget", hud::kDollarIcon);
    menu->BoomCoinsTarget = PointOn(scene, menuObject, "BoomCoinsTarget", hud::kCoinIcon);
    menu->BoomCoinsStart = ScreenPoint(scene, overlay, "BoomCoinsStart", 0.5f, 0.45f);
    menu->Center = ScreenPoint(scene, overlay, "Center", 0.5f, 0.5f);
    // Out fast, then a slow start into the counter.
    menu->Curve1 = engine::AnimationCurve{{0.0f, 0.0f}, {0.3f, 0.7f}, {1.0f, 1.0f}};
    menu->Curve2 = engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}};
    menu->mainCamera = mainCamera;
    if (engine::GameObject* hudObject = scene.Find(hud::kHud))
        menu->PlayAdsBtn = hudObject->FindChild(hud::kPlayAdsBtn);
    for (const char* dimmed : {hud::kHud, "ScrollArrows"})
        if (engine::GameObject* canvas = scene.Find(dimmed)) menu->DimmedCanvases.push_back(canvas);
    menuObject->SetActive(true);
    return menu;
}

}  // namespace game::menu
