// The bank. Positions are relative to its origin, the centre of its quarter (column 3,
// row 1); the warehouse's origin lies one row up, at CityLayout::BankToStorage (2D (0, 480) px,
// 3D (0, 0, 40) m).
//
// The armoured cars' track runs from the bank's stop (index 0) to the warehouse's stop
// (index 5 in 2D, 4 in 3D); both turn the cars. Every leg is diagonal, so that a 2D car
// always picks one of its four sprites.
//
//   index  2D (px)        3D (m)          type
//   0      ( 60,  40)     (3, 0, 4)       idleAndAround   bank stop: unload
//   1      (120,  80)     (5, 0, 8)       idleManager     wait for the bank's manager
//   2      (200, 160)     (8, 0, 18)      trek
//   3      (150, 250)     (6, 0, 28)      trek            (2D only: 4 (220, 340) trek)
//   last   (160, 420)     (4, 0, 34)      idleAndAround   warehouse stop: load
//          = warehouse + (160, -60)   = warehouse + (4, 0, -6)
#include <vector>

#include "game/buildings/BankBuilding.h"
#include "game/buildings/PointInformer.h"
#include "game/managers/PlayBtn.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/CityLayout.h"
#include "game/scenes/TemplateParts.h"

namespace game {
namespace {

using engine::Vec3;
using PT = PointType;

struct TrackPoint {
    Vec3 at;
    PointType type;
};

const std::vector<TrackPoint> kTrack2d = {
    {{60, 40}, PT::idleAndAround}, {{120, 80}, PT::idleManager},
    {{200, 160}, PT::trek},        {{150, 250}, PT::trek},
    {{220, 340}, PT::trek},        {{0, 0}, PT::idleAndAround},  // warehouse stop
};
const std::vector<TrackPoint> kTrack3d = {
    {{3, 0, 4}, PT::idleAndAround}, {{5, 0, 8}, PT::idleManager},   {{8, 0, 18}, PT::trek},
    {{6, 0, 28}, PT::trek},         {{0, 0, 0}, PT::idleAndAround},  // warehouse stop
};
// The warehouse stop, from the warehouse's origin.
constexpr Vec3 kStorageStop2d{160, -60}, kStorageStop3d{4, 0, -6};

constexpr Vec3 kLabelSpawn2d{0, 160}, kLabelSpawn3d{0, 8, 0};
// In 2D the bank stands right under the road, so its level label, arrows and boost panel sit
// on its front rather than above it, where they would cover the road.
constexpr Vec3 kLevelLabel2d{-90, 118}, kLevelLabel3d{0, 9, 0};
constexpr Vec3 kLevelUp2d{-126, 70}, kLevelUp3d{0, 8, 4};
constexpr Vec3 kManagerSpawn2d{-260, 40}, kManagerSpawn3d{-9, 0, 4};
constexpr Vec3 kOpenUpgrade2d{60, 118, -1},
    kOpenUpgrade3d{0, 10.5f, 6};  // right of the level label; in 3D above the block
constexpr Vec3 kPlayBtn2d{0, 200}, kPlayBtn3d{0, 6, 0};
constexpr Vec3 kBody2d{0, 140}, kBody3d{0, 5, 0};  // the click area
constexpr Vec3 kBodySize2d{360, 280}, kBodySize3d{16, 10, 20};
// The boost panel: four icon slots in a row, the multiplier and the time left under them.
constexpr Vec3 kBoostPanel2d{-166, 16}, kBoostPanel3d{-6, 10, 0};
constexpr int kBoostSlots = 4;

}  // namespace

void RegisterBankTemplate(engine::Scene& scene, bool is3d) {
    scene.RegisterTemplate(BuildingTemplateNames::Bank(is3d), [is3d](engine::GameObject& root) {
        using namespace templates;
        auto at = [is3d](Vec3 px, Vec3 m) { return is3d ? m : px; };
        auto* bank = root.AddComponent<BankBuilding>();
        bank->is3d = is3d;
        if (is3d)
            Model(root, "buildings/bank");
        else
            Look(root, "bankBuilding", kBuildingOrder);
        bank->CarPrefub = BuildingTemplateNames::ArmouredCar(is3d);
        bank->ManagerPrefub = BuildingTemplateNames::ManagerFigure(is3d);

        engine::GameObject* track = Child(root, "CarTrack");
        const auto& points = is3d ? kTrack3d : kTrack2d;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const bool storageStop = i + 1 == points.size();
            const Vec3 p =
                storageStop ? CityLayout::BankToStorage(is3d) + at(kStorageStop2d, kStorageStop3d)
                            : points[i].at;
            bank->CarTrackPoints.push_back(Point(*track, "CarPoint" + std::to_string(i), p,
                                                 points[i].type, i == 0 ? &root : nullptr));
        }

        bank->pointSpawnLbl = Child(root, "LabelSpawn", at(kLabelSpawn2d, kLabelSpawn3d));
        bank->LevelStr = Text(root, "LevelStr", at(kLevelLabel2d, kLevelLabel3d));

        engine::GameObject* ups = Child(root, "LevelUp", at(kLevelUp2d, kLevelUp3d));
        for (int i = 0; i < 3; ++i)
            bank->LevelUp.push_back(&Sprite(*ups, "Arrow" + std::to_string(i),
                                            is3d ? Vec3(0, 0, 1.5f * static_cast<float>(i))
                                                 : Vec3(36.0f * static_cast<float>(i), 0),
                                            "levelUpArrow", 20)
                                         ->gameObject());

        engine::GameObject* panel = Child(root, "BoostPanel", at(kBoostPanel2d, kBoostPanel3d));
        for (int i = 0; i < kBoostSlots; ++i)
            bank->BoostIcons.push_back(Sprite(*panel, "BoostIcon" + std::to_string(i),
                                              is3d ? Vec3(0, 0, 2.0f * static_cast<float>(i))
                                                   : Vec3(50.0f * static_cast<float>(i), 0),
                                              "chip2x", 21));
        bank->boostSpeed = Text(*panel, "BoostSpeed", at({0, -40}, {0, -1.5f, 0}), "1x");
        bank->boostTime = Text(*panel, "BoostTime", at({100, -40}, {0, -1.5f, 4}));
        panel->SetActive(false);

        bank->ManagerSpawnPoint =
            Child(root, "ManagerSpawnPoint", at(kManagerSpawn2d, kManagerSpawn3d));
        OpenUpgradeButton(root, *bank, is3d, at(kOpenUpgrade2d, kOpenUpgrade3d));

        engine::GameObject* play = Child(root, "PlayBtn", at(kPlayBtn2d, kPlayBtn3d));
        auto* btn = play->AddComponent<PlayBtn>();
        // The whole building takes the tap: its body in 2D, its block in 3D.
        ClickArea(*play, is3d, at(kBody2d, kBody3d), at(kBodySize2d, kBodySize3d));
        // The guide's arrow points down at the building from just above its level label.
        btn->ArrowPos = Child(*play, "ArrowPos", at({0, -5}, {0, 4, 0}));
    });
}

}  // namespace game
