#include "game/scenes/WindowTemplate.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasFit.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "game/scenes/MenuTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/LocalizedLabel.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/UiButton.h"

namespace game::window {

namespace {

// The veil only takes taps: the menu dims the city through the camera, which costs no
// full-screen blend (a window open must not make the frame dearer).
const engine::Color kVeilColour{1.0f, 1.0f, 1.0f, 0.0f};
const engine::Color kTitleText{0.42f, 0.22f, 0.1f, 1.0f};
const engine::Color kBodyText{0.27f, 0.2f, 0.25f, 1.0f};
const engine::Color kButtonText{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kButtonOutline{0.13f, 0.35f, 0.15f, 1.0f};
constexpr float kTitleBar = 64.0f;
constexpr float kIcon = 72.0f;
constexpr float kPad = 18.0f;
// Between a panel and the screen's edges on the narrowest canvas it is shown on.
constexpr float kScreenMargin = 20.0f;
// Wide enough for any canvas: the veil covers the whole screen.
constexpr float kVeil = 8000.0f;

// Places a widget by its centre, relative to its parent's centre.
void Centred(engine::Widget& w, engine::Vec2 centre, engine::Vec2 size) {
    w.anchor = {0.5f, 0.5f};
    w.pivot = {0.5f, 0.5f};
    w.offset = centre;
    w.size = size;
}

}  // namespace

Frame CreateFrame(engine::Scene& scene, const char* name, float width, float height,
                  const char* titleKey, const char* iconSprite) {
    // Larger panels would not fit every screen, or would meet the message line.
    width = std::min(width, kMaxPanelWidth);
    height = std::min(height, kMaxPanelHeight);
    Frame f;
    engine::GameObject* canvas = scene.Find(menu::kWindows);
    f.root = scene.CreateGameObject(name, canvas);
    f.root->SetActive(false);
    // While it shows, the canvas is as wide as the panel needs, and no wider: a narrow window
    // keeps its buttons a fingertip's size on a phone held upright.
    f.root->AddComponent<engine::CanvasFit>()->width = width + 2.0f * kScreenMargin;
    auto* veil = f.root->AddComponent<engine::SpriteWidget>();
    veil->sprite = "WindowDim";
    veil->color = kVeilColour;
    veil->size = {kVeil, kVeil};
    veil->raycastTarget = true;  // the city under a window takes no taps

    f.panel = scene.CreateGameObject(kPanel, f.root);
    auto* panel = f.panel->AddComponent<engine::SpriteWidget>();
    panel->sprite = "Panel";
    Centred(*panel, {0.0f, 0.0f}, {width, height});
    panel->raycastTarget = true;

    // The title sits in the panel's top band, clear of the icon and the close button.
    f.title = AddLabel(scene, f.panel, kTitle, {0.0f, height * 0.5f - kTitleBar * 0.5f - kPad},
                       {width - 2.0f * (kCloseButton + kPad), kTitleBar}, kTitleFont, titleKey);
    // A plain dark title: an outline draws every glyph nine times.
    f.title->color = kTitleText;

    if (iconSprite) {
        auto* iconObject = scene.CreateGameObject("Icon", f.panel);
        f.icon = iconObject->AddComponent<engine::SpriteWidget>();
        f.icon->sprite = iconSprite;
        Centred(*f.icon, {0.0f, height * 0.5f - kTitleBar - kPad - kIcon * 0.5f - 6.0f},
                {kIcon, kIcon});
    }

    auto* closeObject = scene.CreateGameObject(kClose, f.panel);
    auto* closeSprite = closeObject->AddComponent<engine::SpriteWidget>();
    closeSprite->anchor = {1.0f, 1.0f};
    closeSprite->pivot = {0.5f, 0.5f};
    closeSprite->offset = {-kCloseButton * 0.35f, -kCloseButton * 0.35f};
    closeSprite->size = {kCloseButton, kCloseButton};
    closeSprite->raycastTarget = true;
    closeSprite->order = 10;
    f.close = closeObject->AddComponent<UiButton>();
    f.close->normalSprite = "CloseBtn";
    f.close->pressedSprite = "CloseBtnPressed";
    f.close->disabledSprite = "CloseBtn";
    f.close->onClick = [] {
        if (MainMenuController::Instance) MainMenuController::Instance->Back();
    };
    closeObject->AddComponent<ButtonName>(ButtonName::kBack);
    return f;
}

engine::LabelWidget* AddLabel(engine::Scene& scene, engine::GameObject* parent, const char* name,
                              engine::Vec2 centre, engine::Vec2 size, float font, const char* key) {
    auto* go = scene.CreateGameObject(name, parent);
    auto* label = go->AddComponent<engine::LabelWidget>();
    Centred(*label, centre, size);
    label->fontSize = font;
    label->color = kBodyText;
    if (key) go->AddComponent<LocalizedLabel>(key);
    return label;
}

UiButton* AddButton(engine::Scene& scene, engine::GameObject* parent, const char* name,
                    engine::Vec2 centre, engine::Vec2 size, const char* captionKey) {
    auto* go = scene.CreateGameObject(name, parent);
    auto* sprite = go->AddComponent<engine::SpriteWidget>();
    Centred(*sprite, centre, {size.x, std::max(size.y, kMinButton)});
    sprite->raycastTarget = true;
    auto* button = go->AddComponent<UiButton>();
    // The caption fills the face, above its shadow.
    engine::LabelWidget* caption =
        AddLabel(scene, go, "Caption", {0.0f, 2.0f},
                 {size.x - 24.0f, std::max(size.y, kMinButton) - 12.0f}, kButtonFont, captionKey);
    caption->color = kButtonText;
    caption->outlineColor = kButtonOutline;
    return button;
}

engine::SpriteWidget* AddSprite(engine::Scene& scene, engine::GameObject* parent, const char* name,
                                const char* sprite, engine::Vec2 centre, engine::Vec2 size) {
    auto* w = scene.CreateGameObject(name, parent)->AddComponent<engine::SpriteWidget>();
    w->sprite = sprite;
    Centred(*w, centre, size);
    return w;
}

void AddOpeningTweens(engine::GameObject* panel, engine::TweenAlpha*& alpha,
                      engine::TweenScale*& scale) {
    scale = panel->AddComponent<engine::TweenScale>();
    scale->from = {0.85f, 0.85f, 1.0f};
    scale->to = {1.0f, 1.0f, 1.0f};
    scale->duration = 0.2f;
    scale->SetEnabled(false);
    alpha = panel->AddComponent<engine::TweenAlpha>();
    alpha->from = 0.0f;
    alpha->to = 1.0f;
    alpha->duration = 0.2f;
    alpha->SetEnabled(false);
}

engine::LabelWidget* CaptionOf(UiButton* button) {
    engine::GameObject* caption = button ? button->gameObject().FindChild("Caption") : nullptr;
    return caption ? caption->GetComponent<engine::LabelWidget>() : nullptr;
}

}  // namespace game::window
