#include "game/scenes/HudTemplate.h"

#include <string>

#include "engine/ui/BindText.h"
#include "engine/ui/Widget.h"
#include "game/monetisation/PlayAds.h"
#include "game/scenes/WindowTemplate.h"
#include "game/ui/ButtonName.h"
#include "game/ui/CanvasDirection.h"
#include "game/ui/MainMenuBtnInformer.h"
#include "game/ui/OpenShopBuyCoins.h"
#include "game/ui/SoundBtn.h"
#include "game/ui/UiButton.h"

namespace game::hud {

namespace {

// Canvas units (720 tall). The narrowest canvas to fit is kWidth (400) units wide: the
// counters take the left 328, the column of round buttons the right 66.
constexpr float kMargin = 10.0f;
constexpr float kIcon = 44.0f;
constexpr float kFont = 30.0f;
constexpr float kCoinLabelWidth = 116.0f;
constexpr float kDollarLabelWidth = 96.0f;
constexpr float kGap = 6.0f;
constexpr float kButton = 56.0f;
// The video button: right-aligned left of the column under the sound button, below the income
// line so that the two stay clear of each other on the narrowest canvas; its icon left of its
// caption.
constexpr float kVideoWidth = 200.0f;
constexpr float kVideoHeight = 48.0f;
constexpr float kVideoIcon = 32.0f;

const engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kOutline{0.15f, 0.1f, 0.05f, 1.0f};
const engine::Color kIncomeText{1.0f, 0.9f, 0.45f, 1.0f};

// Places a widget by its top-left corner, measured from the canvas's top-left corner.
void TopLeft(engine::Widget& w, float x, float y, float width, float height) {
    w.anchor = {0.0f, 1.0f};
    w.pivot = {0.0f, 1.0f};
    // Offsets grow upward, so a distance down from the top is negated.
    w.offset = {x, -y};
    w.size = {width, height};
}

engine::SpriteWidget* Icon(engine::Scene& scene, engine::GameObject* hud, const char* name,
                           float x) {
    auto* icon = scene.CreateGameObject(name, hud)->AddComponent<engine::SpriteWidget>();
    // The object's name doubles as the sprite's name, so renaming an icon constant also changes
    // the picture it asks for.
    icon->sprite = name;
    TopLeft(*icon, x, kMargin, kIcon, kIcon);
    return icon;
}

// A round button in the right-hand column, `row` buttons under the top.
engine::GameObject* RightButton(engine::Scene& scene, engine::GameObject* hud, const char* name,
                                const char* sprite, int row) {
    auto* go = scene.CreateGameObject(name, hud);
    auto* w = go->AddComponent<engine::SpriteWidget>();
    w->sprite = sprite;
    w->anchor = {1.0f, 1.0f};
    w->pivot = {1.0f, 1.0f};
    w->offset = {-kMargin, -kMargin - static_cast<float>(row) * (kButton + kMargin)};
    w->size = {kButton, kButton};
    w->raycastTarget = true;
    return go;
}

engine::LabelWidget* Counter(engine::Scene& scene, engine::GameObject* hud, const char* name,
                             const std::string& path, float x, float y, float width, float font) {
    auto* go = scene.CreateGameObject(name, hud);
    auto* label = go->AddComponent<engine::LabelWidget>();
    // The 8 units of extra height are also counted in labelY; change both together or the counters
    // leave the icons' centre line.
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
    hud->AddComponent<engine::Canvas>()->minWidth = kWidth;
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

    auto* btnObject = RightButton(scene, hud, kSoundBtn, SoundBtn::kOnSprite, 0);
    btnObject->AddComponent<SoundBtn>()->sprite = btnObject->GetComponent<engine::SpriteWidget>();
    btnObject->AddComponent<ButtonName>(ButtonName::kSound);

    UiButton* video =
        window::AddButton(scene, hud, kPlayAdsBtn, {}, {kVideoWidth, kVideoHeight}, "Ускорить!");
    engine::GameObject& videoObject = video->gameObject();
    auto* face = videoObject.GetComponent<engine::SpriteWidget>();
    face->anchor = {1.0f, 1.0f};
    face->pivot = {1.0f, 1.0f};
    // Left of the column of round buttons (sound, chip case, shop), under the income line.
    constexpr float kIncomeBottom = kMargin + kIcon + kFont * 0.7f + 8.0f;
    face->offset = {-(kMargin + kButton + kMargin), -(kIncomeBottom + kGap)};
    auto* icon = scene.CreateGameObject("Icon", &videoObject)->AddComponent<engine::SpriteWidget>();
    icon->sprite = "chipAds";
    icon->anchor = {0.0f, 0.5f};
    icon->pivot = {0.0f, 0.5f};
    icon->offset = {8.0f, 2.0f};
    icon->size = {kVideoIcon, kVideoIcon};
    if (auto* caption = videoObject.FindChild("Caption")) {
        auto* label = caption->GetComponent<engine::LabelWidget>();
        // Right of the icon, inside the face.
        label->anchor = {0.0f, 0.5f};
        label->pivot = {0.0f, 0.5f};
        label->offset = {8.0f + kVideoIcon + 4.0f, 2.0f};
        label->size = {kVideoWidth - kVideoIcon - 28.0f, kVideoHeight - 12.0f};
        label->fontSize = 22.0f;
    }
    if (auto* caption = videoObject.FindChild("Caption"))
        videoObject.AddComponent<PlayAds>()->label = caption->GetComponent<engine::LabelWidget>();
    video->onClick = [handle = engine::HandleOf(videoObject.GetComponent<PlayAds>()), s = &scene] {
        if (PlayAds* a = s->Resolve(handle)) a->OnClick();
    };
    videoObject.AddComponent<ButtonName>("video");
    videoObject.SetActive(false);

    // The settings on the left, under the income line: clear of the counters and of the video
    // button on the narrowest canvas.
    auto* gear = scene.CreateGameObject(kSettingsBtn, hud)->AddComponent<engine::SpriteWidget>();
    gear->sprite = "SettingsBtn";
    TopLeft(*gear, kMargin, kMargin + kIcon + kFont * 0.7f + 8.0f + kGap, kButton, kButton);
    gear->raycastTarget = true;
    auto* open = gear->gameObject().AddComponent<MainMenuBtnInformer>();
    open->IsNext = true;
    open->NewState = MainMenuState::Settings;
    gear->gameObject().AddComponent<ButtonName>("settings");
    return view;
}

void CreateChipButtons(engine::Scene& scene) {
    engine::GameObject* hud = scene.Find(kHud);
    if (!hud) return;
    auto* open =
        RightButton(scene, hud, kCaseBtn, "caseBtn", 1)->AddComponent<MainMenuBtnInformer>();
    open->IsNext = true;
    open->NewState = MainMenuState::Case;
    open->gameObject().AddComponent<ButtonName>("case");
    engine::GameObject* shop = RightButton(scene, hud, kShopBtn, "shopBtn", 2);
    shop->AddComponent<OpenShopBuyCoins>();
    shop->AddComponent<ButtonName>("shop");
}

}  // namespace game::hud
