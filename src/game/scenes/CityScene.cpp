#include "game/scenes/CityScene.h"

#include <string>

#include "engine/random/Random.h"
#include "engine/render/Label.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/city/BuildNowBtn.h"
#include "game/city/CityController.h"
#include "game/city/CityLinks.h"
#include "game/city/CreateCity.h"
#include "game/city/QuarterInformer.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/monetisation/OnClickPlayAdsTime.h"
#include "game/monetisation/PlayAds.h"
#include "game/monetisation/PlayAdsTime.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/CityLayout.h"
#include "game/scenes/HudTemplate.h"
#include "game/scenes/TemplateParts.h"
#include "game/ui/ButtonName.h"
#include "game/ui/LocalizedLabel.h"
#include "game/ui/WorldProgressBar.h"

namespace game::CityScene {
namespace {

// The buttons standing in the world (the site's finish-now, the 3D lot's buy button): the
// "Button" sprite, 184 x 64, made larger so that their texts read at a glance.
constexpr float kButtonScale2d = 1.6f;
constexpr float kButtonScale3d = 1.6f;
// The site's video button, smaller than its finish-now button. In 3D a little larger: on a phone
// held upright the city stands far off, and its caption needs the pixels.
constexpr float kVideoButtonScale2d = 1.0f;
constexpr float kVideoButtonScale3d = 1.3f;

// Gives a world label the box it stays inside and the icon before its text.
void Boxed(engine::Label& label, engine::Vec3 size, const char* icon = nullptr) {
    label.boxWidth = size.x;
    label.boxHeight = size.y;
    if (icon) label.icon = icon;
}

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec3 local = {}) {
    auto* o = parent.scene().CreateGameObject(std::move(name), &parent);
    o->transform().localPosition = local;
    return o;
}

void BuildQuarter(engine::GameObject& root, const CityLayout::Grid& grid, bool is3d) {
    using templates::Look;
    auto* info = root.AddComponent<QuarterInformer>();
    // The grass under everything: a sprite in 2D, a flat tile in 3D.
    if (is3d)
        templates::Model(root, "city/ground", false);
    else
        Look(root, "quarterGround", templates::kGroundOrder);
    auto* buildings = Child(root, "Buildings");
    for (int k = 0; k < CityLayout::kBuildingVariants; ++k) {
        info->Buildings.push_back(Child(*buildings, "House" + std::to_string(k + 1)));
        if (is3d)
            templates::Model(*info->Buildings.back(), "city/house" + std::to_string(k + 1));
        else
            Look(*info->Buildings.back(), "house" + std::to_string(k + 1),
                 templates::kBuildingOrder);
    }
    auto* top = Child(root, "TreesTop", grid.treesTop);
    auto* bottom = Child(root, "TreesBottom", grid.treesBottom);
    for (int k = 0; k < CityLayout::kTreeVariants; ++k) {
        info->TreesTop.push_back(Child(*top, "Trees" + std::to_string(k + 1)));
        info->TreesBottom.push_back(Child(*bottom, "Trees" + std::to_string(k + 1)));
        const std::string trees = "trees" + std::to_string(k + 1);
        if (is3d) {
            templates::Model(*info->TreesTop.back(), "city/" + trees);
            templates::Model(*info->TreesBottom.back(), "city/" + trees);
        } else {
            Look(*info->TreesTop.back(), trees, templates::kBuildingOrder);
            Look(*info->TreesBottom.back(), trees, templates::kBuildingOrder);
        }
    }
    // Two plain points per quarter; neighbouring road quarters are one deltaX apart, so the
    // road's points end up evenly spaced at half a quarter.
    auto* road = Child(root, "Road");
    for (float side : {-1.0f, 1.0f}) {
        auto* p = Child(*road, side < 0 ? "RoadIn" : "RoadOut", grid.roadHalf * side);
        CityLinks::MakeRoadPoint(*p);
        info->CarTrackPoints.push_back(p);
    }
}

// The road's piece in a road quarter, centred on the quarter's origin like its points.
// Neighbouring pieces overlap by a couple of pixels: the soft edge of a baked sprite would
// otherwise let the grass show through a hairline at every join.
constexpr float kRoadOverlap = 804.0f / 800.0f;

// Only the quarters the grid made road quarters show the road, whatever stands on them: the
// grid decides that after the quarters are built, so their pieces are laid once it has.
void PaveRoads(engine::GameObject& city, bool is3d) {
    auto* parant = city.FindChild("parant");
    if (!parant) return;
    for (auto* child : parant->transform().children()) {
        auto& quarter = child->gameObject();
        auto* info = quarter.GetComponent<QuarterInformer>();
        if (!info || !info->IsUsingCarTrack) continue;
        if (auto* road = quarter.FindChild("Road")) {
            if (is3d) {
                // Forty metres, the distance to the next road quarter; lying flat.
                templates::Model(*templates::Child(*road, "Pavement"), "city/road", false);
                continue;
            }
            auto* piece =
                templates::Sprite(*road, "Pavement", {}, "roadSegment", templates::kRoadOrder);
            piece->transform().localScale = {kRoadOverlap, 1.0f, 1.0f};
        }
    }
}

}  // namespace

void RegisterTemplates(engine::Scene& scene, bool is3d) {
    const CityLayout::Grid grid = CityLayout::For(is3d);
    scene.RegisterTemplate(
        kQuarter, [grid, is3d](engine::GameObject& root) { BuildQuarter(root, grid, is3d); });
    // The next floor's lot and a floor under construction stand on a road quarter, as the
    // floor does, drawn from its origin (the road's middle).
    // The whole lot takes the tap that buys it: the price, beside its coin, sits on the lot's
    // dark strip in 2D and on a buy button standing over the lot in 3D; the caption above. Each
    // text has a box it stays inside in every language.
    scene.RegisterTemplate(kUnlockFloorBtn, [is3d](engine::GameObject& root) {
        using templates::Text;
        auto at = [is3d](engine::Vec3 px, engine::Vec3 m) { return is3d ? m : px; };
        auto* btn = root.AddComponent<UnlockFloorBtn>();
        engine::GameObject* plate = &root;
        if (is3d) {
            templates::Model(root, "buildings/unlockLot");
            // The 2D lot's plate with its plus is drawn on the lot; in 3D a button faces the
            // screen in its place.
            plate = Child(root, "BuyBtn", {0, 2.6f, 0});
            plate->transform().localScale = {kButtonScale3d, kButtonScale3d, kButtonScale3d};
            templates::Look(*plate, "Button", templates::kUiOrder);
        } else {
            templates::Look(root, "unlockFloorBtn", templates::kBuildingOrder);
        }
        btn->unlockPriceLbl = Text(*plate, "unlockPriceLbl", at({0, 85}, {0, 0, 0}));
        Boxed(*btn->unlockPriceLbl, at({280, 34}, {5.0f, 1.3f}), hud::kCoinIcon);
        btn->txt = Text(root, "txt", at({0, 262}, {0, 5.2f, 0}));
        Boxed(*btn->txt, at({500, 40}, {14.0f, 1.3f}));
        btn->txt->gameObject().AddComponent<LocalizedLabel>("Новый ресторан");
        templates::ClickArea(root, is3d, at({0, 140}, {0, 3, 0}), at({520, 190}, {16, 6, 20}));
        root.AddComponent<ButtonName>("unlock");
    });
    // The site: the countdown and its slider over the scaffolding, the finish-now button with
    // its caption and dollar price in front, nearer the camera than anything else on the plot.
    scene.RegisterTemplate(kTimerBuilding, [is3d](engine::GameObject& root) {
        using templates::Text;
        auto at = [is3d](engine::Vec3 px, engine::Vec3 m) { return is3d ? m : px; };
        auto* site = root.AddComponent<TimerBuilding>();
        if (is3d)
            templates::Model(root, "buildings/buildSite");
        else
            templates::Look(root, "buildSite", templates::kBuildingOrder);
        // The countdown and its bar right of the crane's load, left of its mast.
        site->timer = Text(root, "timer", at({80, 300}, {0, 9, 0}));
        auto* bar = Child(root, "slider", at({80, 262}, {0, 8, 0}));
        site->slider = bar->AddComponent<WorldProgressBar>();
        site->slider->width = is3d ? 8.0f : 200.0f;
        templates::Sprite(*bar, "back", {}, "siteBarBack", templates::kUiOrder);
        site->slider->fill =
            &templates::Sprite(*bar, "fill", {}, "siteBarFill", templates::kUiOrder + 1)
                 ->gameObject();
        auto* now = Child(root, "BuildNowBtn", at({0, 110, -1}, {-4, 3, 0}));
        const float scale = is3d ? kButtonScale3d : kButtonScale2d;
        now->transform().localScale = {scale, scale, scale};
        now->AddComponent<BuildNowBtn>()->timerBuilding = site;
        templates::Look(*now, "Button", templates::kUiOrder);
        // In the button's own units: its scale makes the area as large as the sprite.
        templates::ClickArea(*now, is3d, now->transform().localPosition, at({184, 64}, {4, 3, 8}));
        now->AddComponent<ButtonName>("buildNow");
        // The caption over the price, both inside the button's face; the price is in dollars.
        site->txt = Text(*now, "txt", at({0, 11}, {0, 0.55f, 0}));
        Boxed(*site->txt, at({166, 28}, {5.2f, 0.8f}));
        site->txt->gameObject().AddComponent<LocalizedLabel>("Завершить сейчас");
        site->price = Text(*now, "price", at({0, -14}, {0, -0.55f, 0}));
        Boxed(*site->price, at({140, 22}, {4.4f, 0.66f}), hud::kDollarIcon);
        // The video that takes a quarter of an hour off, left of the countdown.
        auto* video = Child(root, kPlayAdsTimeBtn, at({-150, 280, -1}, {-4, 6.4f, 0}));
        const float videoScale = is3d ? kVideoButtonScale3d : kVideoButtonScale2d;
        video->transform().localScale = {videoScale, videoScale, videoScale};
        video->AddComponent<PlayAdsTime>();
        video->AddComponent<OnClickPlayAdsTime>();
        templates::Look(*video, "Button", templates::kUiOrder);
        templates::ClickArea(*video, is3d, video->transform().localPosition,
                             at({184, 64}, {4, 3, 8}));
        video->AddComponent<ButtonName>("videoTime");
        auto* caption = Text(*video, "txt", at({0, 2}, {0, 0.05f, 0}));
        Boxed(*caption, at({160, 34}, {5.0f, 1.0f}), "videoIcon");
        caption->gameObject().AddComponent<LocalizedLabel>(PlayAds::kSpeedUp);
    });
    scene.RegisterTemplate(kCity, [grid, is3d](engine::GameObject& root) {
        auto* author = root.AddComponent<CreateCity>();
        author->quarter = kQuarter;
        author->deltaX = grid.deltaX;
        author->deltaY = grid.deltaY;
        author->delta = grid.delta;
        author->xCount = grid.xCount;
        author->yCount = grid.yCount;
        engine::Random layoutRandom(CityLayout::kSeed);
        author->BuildObject(layoutRandom);
        PaveRoads(root, is3d);
        if (is3d) {
            // Fields around the city's grid, under its quarters, out to the fog.
            auto* land = Child(root, "Land", {680.0f, -0.08f, 10.0f});
            land->transform().localScale = {90.0f, 1.0f, 25.0f};
            templates::Model(*land, "city/ground", false)->baseColor = {0.82f, 0.9f, 0.78f, 1.0f};
        }

        auto* city = root.AddComponent<CityController>();
        city->UnitPrefub = BuildingTemplateNames::Unit(is3d);
        city->FloorPrefub = BuildingTemplateNames::Floor(is3d);
        city->StoragePrefub = BuildingTemplateNames::Storage(is3d);
        city->BankPrefub = BuildingTemplateNames::Bank(is3d);
        city->UnlockBtnPrefub = kUnlockFloorBtn;
        city->TimerBuildingPrefub = kTimerBuilding;
        city->is3d = is3d;
    });
}

}  // namespace game::CityScene
