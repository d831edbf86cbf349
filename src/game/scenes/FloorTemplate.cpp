// The restaurant floor. Positions are relative to the floor's origin, the centre of its
// road quarter, through which the road (and so the truck) passes. 2D in px, 3D in m.
// Workers walk along x in 2D and along z in 3D (the floor orders their track by it).
#include <vector>

#include "game/buildings/Floor.h"
#include "game/buildings/PointInformer.h"
#include "game/managers/PlayBtn.h"
#include "game/scenes/BuildingTemplates.h"
#include "game/scenes/TemplateParts.h"

namespace game {
namespace {

using engine::Vec3;
using PT = PointType;

struct NamedPoint {
    const char* name;
    Vec3 p2d;
    Vec3 p3d;
    PointType type;
};

// The workers' track: they pick up a coin at the large-coordinate end, wait at the manager
// point without a manager, load at the small-coordinate end and deliver when they turn.
// At 450 px/s (2D) or 37 m/s (3D) a leg takes a little over a second.
constexpr NamedPoint kWorkerTrack[] = {
    {"WorkerEndFar", {260, 150}, {6, 0, 12}, PT::idleAndAround},
    {"WorkerManager", {140, 150}, {6, 0, 6}, PT::idleManager},
    {"WorkerMid", {0, 150}, {6, 0, 0}, PT::trek},
    {"WorkerEndNear", {-260, 150}, {6, 0, -12}, PT::idleAndAround},
};
constexpr Vec3 kWorkerSpawn2d{280, 160}, kWorkerSpawn3d{6, 0, 13};

// Four client stops at the counter (stop n mod 4 for the n-th client).
constexpr NamedPoint kClientStops[] = {
    {"ClientStop0", {-150, 60}, {-3, 0, -7}, PT::idle},
    {"ClientStop1", {-50, 60}, {-3, 0, -2}, PT::idle},
    {"ClientStop2", {50, 60}, {-3, 0, 2}, PT::idle},
    {"ClientStop3", {150, 60}, {-3, 0, 7}, PT::idle},
};
// Ways in: three points each, so that the stop is the fourth point of a client's track.
constexpr NamedPoint kClientStartLeft[] = {
    {"InLeft0", {-420, -60}, {-12, 0, -14}, PT::trek},
    {"InLeft1", {-330, -20}, {-9, 0, -11}, PT::trek},
    {"InLeft2", {-240, 20}, {-6, 0, -8}, PT::trek},
};
constexpr NamedPoint kClientStartRight[] = {
    {"InRight0", {420, -60}, {-12, 0, 14}, PT::trek},
    {"InRight1", {330, -20}, {-9, 0, 11}, PT::trek},
    {"InRight2", {240, 20}, {-6, 0, 8}, PT::trek},
};
// Ways out: the last point stops the client, who then leaves.
constexpr NamedPoint kClientEndLeft[] = {
    {"OutLeft0", {-240, 0}, {-7, 0, -9}, PT::trek},
    {"OutLeft1", {-440, -80}, {-13, 0, -15}, PT::idle},
};
constexpr NamedPoint kClientEndRight[] = {
    {"OutRight0", {240, 0}, {-7, 0, 9}, PT::trek},
    {"OutRight1", {440, -80}, {-13, 0, 15}, PT::idle},
};

// The truck's stop on the road; the city sets its type (the newest floor turns the truck).
constexpr Vec3 kStopPoint2d{0, 0}, kStopPoint3d{0, 0, 0};

// The pile: ten coins under "Coins". 3D coins stand two by two at equal heights, so that an
// emptied pile reshuffles within each layer.
constexpr Vec3 kCoins2d{-200, 90}, kCoins3d{-6, 0, -9};
constexpr int kCoinCount = 10;

constexpr Vec3 kCoinLabel2d{-200, 60}, kCoinLabel3d{-6, 3, -9};
// In 3D the level text has a box it stays inside in every language, clear of the number left
// of it (the city's z runs across the screen).
constexpr Vec3 kLevelLabel2d{0, 300}, kLevelLabel3d{0, 9, 1};
constexpr Vec3 kIdLabel2d{-130, 300}, kIdLabel3d{0, 9, -5};
constexpr float kLevelBox3d = 7.6f;
constexpr Vec3 kLevelUp2d{60, 260}, kLevelUp3d{0, 8, 5};  // three arrows, side by side
constexpr Vec3 kManagerSpawn2d{330, 60}, kManagerSpawn3d{8, 0, 14};
constexpr Vec3 kOpenUpgrade2d{190, 300, -1},
    kOpenUpgrade3d{0, 10.5f, 6};  // right of the level label; in 3D above the block
constexpr Vec3 kPlayBtn2d{0, 220}, kPlayBtn3d{0, 6, 0};
constexpr Vec3 kBody2d{0, 150}, kBody3d{0, 5, 0};  // the click area
constexpr Vec3 kBodySize2d{360, 300}, kBodySize3d{16, 10, 20};

std::vector<PointInformer*> Points(engine::GameObject& parent, const NamedPoint* begin,
                                   const NamedPoint* end, bool is3d) {
    std::vector<PointInformer*> out;
    for (const NamedPoint* p = begin; p != end; ++p)
        out.push_back(templates::Point(parent, p->name, is3d ? p->p3d : p->p2d, p->type));
    return out;
}

template <std::size_t N>
std::vector<PointInformer*> Points(engine::GameObject& parent, const NamedPoint (&list)[N],
                                   bool is3d) {
    return Points(parent, list, list + N, is3d);
}

}  // namespace

void RegisterFloorTemplate(engine::Scene& scene, bool is3d) {
    scene.RegisterTemplate(BuildingTemplateNames::Floor(is3d), [is3d](engine::GameObject& root) {
        using namespace templates;
        auto at = [is3d](Vec3 px, Vec3 m) { return is3d ? m : px; };
        auto* floor = root.AddComponent<Floor>();
        floor->is3d = is3d;
        // The restaurant stands on its road quarter, which carries the road through it.
        if (is3d)
            Model(root, "buildings/floor");  // plazas, counter, kitchen and the sign over the road
        else
            Look(root, "floorBuilding", kBuildingOrder);
        floor->UnitPrefub = BuildingTemplateNames::Unit(is3d);
        floor->ManagerPrefub = BuildingTemplateNames::ManagerFigure(is3d);

        engine::GameObject* workers = Child(root, "WorkerTrack");
        floor->WorkerPoints = Points(*workers, kWorkerTrack, is3d);
        floor->WorkerSpawnPoint =
            Child(root, "WorkerSpawnPoint", at(kWorkerSpawn2d, kWorkerSpawn3d));

        engine::GameObject* clients = Child(root, "ClientTracks");
        floor->ClientStopPoints = Points(*clients, kClientStops, is3d);
        floor->ClientStartPoints = {{Points(*clients, kClientStartLeft, is3d)},
                                    {Points(*clients, kClientStartRight, is3d)}};
        floor->ClientEndPoints = {{Points(*clients, kClientEndLeft, is3d)},
                                  {Points(*clients, kClientEndRight, is3d)}};

        floor->StopPoint =
            Point(root, "StopPoint", at(kStopPoint2d, kStopPoint3d), PT::idle, &root);

        floor->parantCoin = Child(root, "Coins", at(kCoins2d, kCoins3d));
        for (int i = 0; i < kCoinCount; ++i) {
            const float f = static_cast<float>(i);
            if (is3d)
                Model(*Child(*floor->parantCoin, "Coin" + std::to_string(i),
                             {static_cast<float>(i % 2), 0.3f * static_cast<float>(i / 2), 0}),
                      "props/coin");
            else
                Sprite(*floor->parantCoin, "Coin" + std::to_string(i), {(i % 3) * 14.0f, f * 7.0f},
                       "coinPile", 8);
        }

        floor->CoinCountLbl = Text(root, "CoinCountLbl", at(kCoinLabel2d, kCoinLabel3d), "0");
        floor->LevelStr = Text(root, "LevelStr", at(kLevelLabel2d, kLevelLabel3d));
        floor->IdStr = Text(root, "IdStr", at(kIdLabel2d, kIdLabel3d));
        if (is3d) {
            floor->LevelStr->boxWidth = kLevelBox3d;
            floor->LevelStr->boxHeight = 1.3f;
        }

        engine::GameObject* ups = Child(root, "LevelUp", at(kLevelUp2d, kLevelUp3d));
        for (int i = 0; i < 3; ++i)
            floor->LevelUp.push_back(&Sprite(*ups, "Arrow" + std::to_string(i),
                                             is3d ? Vec3(0, 0, 1.5f * static_cast<float>(i))
                                                  : Vec3(36.0f * static_cast<float>(i), 0),
                                             "levelUpArrow", 20)
                                          ->gameObject());

        floor->ManagerSpawnPoint =
            Child(root, "ManagerSpawnPoint", at(kManagerSpawn2d, kManagerSpawn3d));
        OpenUpgradeButton(root, *floor, is3d, at(kOpenUpgrade2d, kOpenUpgrade3d));

        engine::GameObject* play = Child(root, "PlayBtn", at(kPlayBtn2d, kPlayBtn3d));
        auto* btn = play->AddComponent<PlayBtn>();
        // The whole building takes the tap: its body in 2D, its block in 3D.
        ClickArea(*play, is3d, at(kBody2d, kBody3d), at(kBodySize2d, kBodySize3d));
        // The guide's arrow points down at the building from just above its level label.
        btn->ArrowPos = Child(*play, "ArrowPos", at({0, 102}, {0, 4, 0}));
    });
}

}  // namespace game
