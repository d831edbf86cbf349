#include "game/scenes/HudTemplate.h"

#include <string>

#include "engine/ui/BindText.h"
#include "engine/ui/Widget.h"
#include "game/monetisation/PlayAds.h"
#include "game/ui/ButtonName.h"
#include "game/ui/CanvasDirection.h"
#include "game/ui/MainMenuBtnInformer.h"
#include "game/ui/SoundBtn.h"
#include "game/ui/UiButton.h"

namespace game::hud {

namespace {

// Canvas units (720 tall). The narrowest canvas to fit is a phone held upright, 9:16, about
// 405 units wide: the counters take the left 330, the button the right 64.
constexpr float kMargin = 10.0f;
constexpr float kIcon = 44.0f;
constexpr float kFont = 30.0f;
constexpr float kCoinLabelWidth = 116.0f;
constexpr float kDollarLabelWidth = 96.0f;
constexpr float kGap = 6.0f;
constexpr float kButton = 56.0f;
// The bank's speed-up button under the counters: a video icon and its caption.
constexpr float kVideoY = 96.0f;
constexpr float kVideoW = 176.0f, kVideoH = 50.0f;
constexpr float kVideoIcon = 36.0f;

const engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kOutline{0.15f, 0.1f, 0.05f, 1.0f};
const engine::Color kIncomeText{1.0f, 0.9f, 0.45f, 1.0f};

// Places a widget by its top-left corner, measured from the canvas's top-left corner.
void TopLeft(engine::Widget& w, float x, float y, float width, float height) {
    w.anchor = {0.0f, 1.0f};
    w.pivot = {0.0f, 1.0f};
    w.offset = {x, -y};
    w.size = {width, height};
}

engine::SpriteWidget* Icon(engine::Scene& scene, engine::GameObject* hud, const char* name,
                           float x) {
    auto* icon = scene.CreateGameObject(name, hud)->AddComponent<engine::SpriteWidget>();
    icon->sprite = name;
    TopLeft(*icon, x, kMargin, kIcon, kIcon);
    return icon;
}

engine::LabelWidget* Counter(engine::Scene& scene, engine::GameObject* hud, const char* name,
                             const std::string& path, float x, float y, float width, float font) {
    auto* go = scene.CreateGameObject(name, hud);
    auto* label = go->AddComponent<engine::LabelWidget>();
    TopLeft(*label, x, y, width, font + 8.0f);
    label->fontSize = font;
    label->align = engine::TextAlign::Left;
    label->color = kText;
    label->outlineColor = kOutline;
    go->AddComponent<engine::BindText>(path);
    return label;
}

}  // namespace

engine::ContextView* CreateHud(engine::Scene& scene) {
    auto* hud = scene.CreateGameObject(kHud);
    hud->AddComponent<engine::Canvas>();
    hud->AddComponent<CanvasDirection>();
    auto* view = hud->AddComponent<engine::ContextView>();

    float x = kMargin;
    const float labelY = kMargin + (kIcon - kFont - 8.0f) * 0.5f;  // centred on the icon
    Icon(scene, hud, kCoinIcon, x);
    x += kIcon + kGap;
    Counter(scene, hud, kCoinLbl, "Player.CoinView", x, labelY, kCoinLabelWidth, kFont);
    // The income rate sits under the coins it adds to.
    auto* income = Counter(scene, hud, kPassiveIncomeLbl, "Player.PassiveIncomeView", x,
                           kMargin + kIcon, kCoinLabelWidth + kIcon, kFont * 0.7f);
    income->color = kIncomeText;
    x += kCoinLabelWidth + kGap;
    Icon(scene, hud, kDollarIcon, x);
    x += kIcon + kGap;
    Counter(scene, hud, kDollarLbl, "Player.DollarView", x, labelY, kDollarLabelWidth, kFont);

    auto* btnObject = scene.CreateGameObject(kSoundBtn, hud);
    auto* sprite = btnObject->AddComponent<engine::SpriteWidget>();
    sprite->sprite = SoundBtn::kOnSprite;
    sprite->anchor = {1.0f, 1.0f};
    sprite->pivot = {1.0f, 1.0f};
    sprite->offset = {-kMargin, -kMargin};
    sprite->size = {kButton, kButton};
    sprite->raycastTarget = true;
    btnObject->AddComponent<SoundBtn>()->sprite = sprite;
    btnObject->AddComponent<ButtonName>(ButtonName::kSound);

    // The settings under the sound button.
    auto* settingsObject = scene.CreateGameObject(kSettingsBtn, hud);
    auto* gear = settingsObject->AddComponent<engine::SpriteWidget>();
    gear->sprite = "SettingsBtn";
    gear->anchor = gear->pivot = {1.0f, 1.0f};
    gear->offset = {-kMargin, -kMargin - kButton - 8.0f};
    gear->size = {kButton, kButton};
    gear->raycastTarget = true;
    auto* open = settingsObject->AddComponent<MainMenuBtnInformer>();
    open->IsNext = true;
    open->NewState = MainMenuState::Settings;
    settingsObject->AddComponent<ButtonName>("settings");

    auto* videoObject = scene.CreateGameObject(kPlayAdsBtn, hud);
    auto* face = videoObject->AddComponent<engine::SpriteWidget>();
    TopLeft(*face, kMargin, kVideoY, kVideoW, kVideoH);
    face->raycastTarget = true;
    auto* button = videoObject->AddComponent<UiButton>();
    auto* icon = scene.CreateGameObject("Icon", videoObject)->AddComponent<engine::SpriteWidget>();
    icon->sprite = "videoIcon";
    icon->anchor = icon->pivot = {0.0f, 0.5f};
    icon->offset = {10.0f, 2.0f};
    icon->size = {kVideoIcon, kVideoIcon * 44.0f / 56.0f};
    auto* caption = scene.CreateGameObject("Caption", videoObject);
    auto* label = caption->AddComponent<engine::LabelWidget>();
    label->anchor = label->pivot = {0.0f, 0.5f};
    label->offset = {kVideoIcon + 16.0f, 2.0f};
    label->size = {kVideoW - kVideoIcon - 26.0f, kVideoH - 14.0f};
    label->fontSize = 24.0f;
    label->color = kText;
    label->outlineColor = {0.13f, 0.35f, 0.15f, 1.0f};
    auto* ads = videoObject->AddComponent<PlayAds>();
    ads->label = label;
    button->onClick = [handle = engine::HandleOf(ads), s = &scene] {
        if (PlayAds* a = s->Resolve(handle)) a->OnClick();
    };
    videoObject->AddComponent<ButtonName>("video");
    return view;
}

}  // namespace game::hud
