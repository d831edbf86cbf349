// The warehouse. Positions are relative to its origin, the centre of its quarter (column 3,
// row 2), which stands half a row above the road line (CityLayout::StorageToRoad).
//
// The truck's two points lie on the road, the stop before the manager point in x, so that
// a truck coming back from the floors unloads first and then waits for the manager:
//   StopPoint         2D (-100, -240)   3D (-5, 0, -20)   idle, serves the warehouse
//   IdleManagerPoint  2D ( 100, -240)   3D ( 5, 0, -20)   idleManager
#include "game/buildings/PointInformer.h"
#include "game/buildings/Storage.h"
#include "game/managers/PlayBtn.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/CityLayout.h"
#include "game/scenes/TemplateParts.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kStopX2d = -100, kManagerX2d = 100;
constexpr float kStopX3d = -5, kManagerX3d = 5;

// Twelve coins under "Coins"; in 3D three layers of four.
constexpr Vec3 kCoins2d{-120, 40}, kCoins3d{-6, 0, 4};
constexpr int kCoinCount = 12;

constexpr Vec3 kCoinLabel2d{-120, 0}, kCoinLabel3d{-6, 3, 4};
constexpr Vec3 kLevelLabel2d{0, 280}, kLevelLabel3d{0, 9, 0};
constexpr Vec3 kLevelUp2d{60, 240}, kLevelUp3d{0, 8, 4};
constexpr Vec3 kManagerSpawn2d{260, -120}, kManagerSpawn3d{9, 0, -14};
constexpr Vec3 kOpenUpgrade2d{190, 280, -1},
    kOpenUpgrade3d{0, 10.5f, 6};  // right of the level label; in 3D above the block
constexpr Vec3 kPlayBtn2d{0, 200}, kPlayBtn3d{0, 6, 0};
constexpr Vec3 kBody2d{0, 140}, kBody3d{0, 5, 0};  // the click area
constexpr Vec3 kBodySize2d{360, 280}, kBodySize3d{16, 10, 20};

}  // namespace

void RegisterStorageTemplate(engine::Scene& scene, bool is3d) {
    scene.RegisterTemplate(BuildingTemplateNames::Storage(is3d), [is3d](engine::GameObject& root) {
        using namespace templates;
        auto at = [is3d](Vec3 px, Vec3 m) { return is3d ? m : px; };
        auto* storage = root.AddComponent<Storage>();
        storage->is3d = is3d;
        if (is3d)
            Model(root, "buildings/storage");
        else
            Look(root, "storageBuilding", kBuildingOrder);
        storage->CarPrefub = BuildingTemplateNames::Truck(is3d);
        storage->ManagerPrefub = BuildingTemplateNames::ManagerFigure(is3d);

        const Vec3 road = CityLayout::StorageToRoad(is3d);
        storage->StopPoint =
            Point(root, "StopPoint", road + (is3d ? Vec3(kStopX3d, 0, 0) : Vec3(kStopX2d, 0)),
                  PointType::idle, &root);
        storage->IdleManagerPoint = Point(
            root, "IdleManagerPoint",
            road + (is3d ? Vec3(kManagerX3d, 0, 0) : Vec3(kManagerX2d, 0)), PointType::idleManager);

        storage->CoinsPoint = Child(root, "Coins", at(kCoins2d, kCoins3d));
        for (int i = 0; i < kCoinCount; ++i) {
            if (is3d)
                Model(*Child(*storage->CoinsPoint, "Coin" + std::to_string(i),
                             {static_cast<float>(i % 4), 0.3f * static_cast<float>(i / 4), 0}),
                      "props/coin");
            else
                Sprite(*storage->CoinsPoint, "Coin" + std::to_string(i),
                       {(i % 4) * 14.0f, static_cast<float>(i) * 6.0f}, "coinPile", 8);
        }
        storage->CoinCountLbl = Text(root, "CoinCountLbl", at(kCoinLabel2d, kCoinLabel3d), "0");
        storage->LevelStr = Text(root, "LevelStr", at(kLevelLabel2d, kLevelLabel3d));

        engine::GameObject* ups = Child(root, "LevelUp", at(kLevelUp2d, kLevelUp3d));
        for (int i = 0; i < 3; ++i)
            storage->LevelUp.push_back(&Sprite(*ups, "Arrow" + std::to_string(i),
                                               is3d ? Vec3(0, 0, 1.5f * static_cast<float>(i))
                                                    : Vec3(36.0f * static_cast<float>(i), 0),
                                               "levelUpArrow", 20)
                                            ->gameObject());

        storage->ManagerSpawnPoint =
            Child(root, "ManagerSpawnPoint", at(kManagerSpawn2d, kManagerSpawn3d));
        OpenUpgradeButton(root, *storage, is3d, at(kOpenUpgrade2d, kOpenUpgrade3d));

        engine::GameObject* play = Child(root, "PlayBtn", at(kPlayBtn2d, kPlayBtn3d));
        auto* btn = play->AddComponent<PlayBtn>();
        // The whole building takes the tap: its body in 2D, its block in 3D.
        ClickArea(*play, is3d, at(kBody2d, kBody3d), at(kBodySize2d, kBodySize3d));
        // The guide's arrow points down at the building from just above its level label.
        btn->ArrowPos = Child(*play, "ArrowPos", at({0, 102}, {0, 4, 0}));
    });
}

}  // namespace game
