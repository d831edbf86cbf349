/*
 * The tests build the complete game scene and check what the city controller makes of the authored
 * grid: where bank, storage and floors stand, how the road is laid, and what is offered next.
 * CreateTimerBuilding swaps the unlock button for a building site, and CreateFloor swaps whichever
 * is there for a floor and offers the following one, until thirty floors stand. The controller
 * forgets a replaced object at once, but the object itself lives until the end of the frame. The
 * last test checks the grid that all of this rests on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/buildings/Floor.h"
#include "game/buildings/PointInformer.h"
#include "game/buildings/Storage.h"
#include "game/buildings/UnitController.h"
#include "game/city/CityController.h"
#include "game/city/CreateCity.h"
#include "game/city/QuarterInformer.h"
#include "game/city/TimerBuilding.h"
#include "game/city/UnlockFloorBtn.h"
#include "game/economy/PlayerComtext.h"
#include "game/scenes/CityLayout.h"
#include "game/scenes/GameScene.h"

namespace {

using namespace game;

// A whole game scene on a virtual clock, in which time passes only when a test advances it. The
// engine is constructed from the clock, so clock has to stay declared before it.
struct City {
    engine::VirtualClock clock;
    engine::Engine engine{clock};

    explicit City(bool is3d = false) {
        GameSceneOptions options;
        options.is3d = is3d;
        BuildGameScene(engine, options);
    }
    // This goes through a static pointer rather than this object's own engine, so two City objects
    // alive together would both get the same controller.
    CityController& city() { return *CityController::instance; }
    // Floor n stands on Site(n), while Site(0) is the first road quarter and carries no floor. An
    // index out of range throws, and so does a negative one, which the cast turns into a huge
    // number.
    QuarterInformer& Site(int n) { return *city().CenterQuarters.at(static_cast<std::size_t>(n)); }
};

// One active object in any of the three lists is enough for false; a quarter with empty lists
// counts as hidden.
bool AllHidden(const QuarterInformer& q) {
    for (const auto* list : {&q.Buildings, &q.TreesTop, &q.TreesBottom})
        for (auto* o : *list)
            if (o->activeSelf()) return false;
    return true;
}

// A fresh city has a bank, a storage and floor 1, all at level 1, and offers floor 2 on the next
// site.
TEST(CityController, StartBuildsTheChainAndOffersTheSecondFloor) {
    City w;
    auto& city = w.city();
    ASSERT_EQ(city.CenterQuarters.size(), 35u);
    EXPECT_EQ(city.Pedestrians.size(), 10u);
    ASSERT_NE(city.Bank, nullptr);
    ASSERT_NE(city.Storage, nullptr);
    EXPECT_EQ(city.Bank->level, 1);
    EXPECT_EQ(city.Storage->level, 1);
    // Quarters are named after their column and row in the grid, so the names pin down the exact
    // place.
    EXPECT_EQ(city.BankQuarter->gameObject().name, "x=3, y = 1");
    EXPECT_EQ(city.StorageQuarter->gameObject().name, "x=3, y = 2");
    EXPECT_EQ(city.Bank->transform().position(), city.BankQuarter->transform().position());
    EXPECT_EQ(city.Storage->transform().position(), city.StorageQuarter->transform().position());

    ASSERT_EQ(city.Floors.size(), 1u);
    EXPECT_EQ(city.Floors[0]->id, 1);
    EXPECT_EQ(city.Floors[0]->level, 1);
    // Road quarters are the even columns of row 2, so Site(n) is column 2 * (n + 1): Site(1) is
    // x=4.
    EXPECT_EQ(w.Site(1).gameObject().name, "x=4, y = 2");
    EXPECT_EQ(city.Floors[0]->transform().position(), w.Site(1).transform().position());
    EXPECT_EQ(city.GetMaxFloor(), &city.Floors[0]->gameObject());

    auto* btnObj = city.UnlockBtnObject();
    ASSERT_NE(btnObj, nullptr);
    EXPECT_EQ(btnObj->transform().position(), w.Site(2).transform().position());
    auto* btn = btnObj->GetComponentInChildren<UnlockFloorBtn>();
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->city, &city);
    // The button carries the number of the floor it would unlock, one more than the floors
    // standing.
    EXPECT_EQ(btn->maxId, 2);
    EXPECT_EQ(city.TimerBuildingObject(), nullptr);
    // The sites the city built on lose their decorations.
    EXPECT_TRUE(AllHidden(w.Site(1)));
    // The offered site is cleared as well, although only the button stands on it; the one after it
    // keeps its decorations.
    EXPECT_TRUE(AllHidden(w.Site(2)));
    EXPECT_FALSE(AllHidden(w.Site(3)));
}

// The building templates lay out their tracks for the offsets CityLayout derives from the grid:
// they must be where the city really puts the chain and its road.
TEST(CityController, TheChainStandsWhereTheTemplatesLayOutTheirTracks) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        City w(is3d);
        auto& city = w.city();
        const engine::Vec3 bank = city.Bank->transform().position();
        const engine::Vec3 storage = city.Storage->transform().position();
        // The positions are compared exactly, without tolerance, so the layout has to compute the
        // same numbers as the city.
        EXPECT_EQ(bank, CityLayout::BankAt(is3d));
        EXPECT_EQ(storage - bank, CityLayout::BankToStorage(is3d));
        const engine::Vec3 road = storage + CityLayout::StorageToRoad(is3d);
        // Picks the coordinate across the road, z in 3D and y in 2D. Only this one is compared
        // below, since the three points may lie anywhere along the road.
        auto across = [is3d](engine::Vec3 p) { return is3d ? p.z : p.y; };
        for (auto* p :
             {city.CarTrackPoints.front(), city.Storage->StopPoint, city.Storage->IdleManagerPoint})
            EXPECT_EQ(across(p->transform().position()), across(road));
    }
}

TEST(CityController, RoadIsSortedAndTurnsAtBothEnds) {
    City w;
    const auto& road = w.city().CarTrackPoints;
    ASSERT_EQ(road.size(), 70u);
    EXPECT_TRUE(std::is_sorted(road.begin(), road.end(), [](auto* a, auto* b) {
        return a->transform().position().x < b->transform().position().x;
    }));
    EXPECT_EQ(road.front()->pointType, PointType::idleAndAround);
    EXPECT_EQ(road.back()->pointType, PointType::idleAndAround);
    // Between the ends every point is trek, which neither stops nor turns a walker, so pedestrians
    // walk the full length before turning.
    for (std::size_t i = 1; i + 1 < road.size(); ++i)
        EXPECT_EQ(road[i]->pointType, PointType::trek);
    // Pedestrians start at the road's first point, on its track, up to 200 faster than the
    // template and not all alike.
    auto* sample = w.engine.scene().Instantiate(w.city().UnitPrefub);
    // A fresh copy of the prefab gives the base speed, before the city adds each pedestrian's
    // extra.
    const float s = sample->GetComponent<UnitController>()->Speed;
    std::vector<float> speeds;
    for (auto* p : w.city().Pedestrians) {
        EXPECT_EQ(p->transform().position(), road.front()->transform().position());
        EXPECT_TRUE(std::ranges::equal(p->TrackPoints, road));
        // They already stand on road[0], so their first target is the next point.
        EXPECT_EQ(p->target, road[1]);
        EXPECT_GE(p->Speed, s);
        EXPECT_LE(p->Speed, s + 200.0f);
        speeds.push_back(p->Speed);
    }
    std::sort(speeds.begin(), speeds.end());
    // Smallest against largest after sorting: this holds as soon as two pedestrians differ in
    // speed.
    EXPECT_GT(speeds.back(), speeds.front());
}

// The city starts with one floor, so two more calls make three. Each CreateFloor has to change the
// previous floor's stop from idleAndAround to idle; otherwise the truck would turn there and never
// reach the newer floors.
TEST(CityController, OnlyTheNewestFloorTurnsTheTruck) {
    City w;
    w.city().CreateFloor();
    w.city().CreateFloor();
    const auto& floors = w.city().Floors;
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[0]->StopPoint->pointType, PointType::idle);
    EXPECT_EQ(floors[1]->StopPoint->pointType, PointType::idle);
    EXPECT_EQ(floors[2]->StopPoint->pointType, PointType::idleAndAround);
    // Floor ids and sites count from 1 while the list counts from 0, so floors[k] has id k + 1 and
    // stands on Site(k + 1).
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(floors[static_cast<std::size_t>(k)]->id, k + 1);
        EXPECT_EQ(floors[static_cast<std::size_t>(k)]->transform().position(),
                  w.Site(k + 1).transform().position());
    }
    auto* btn = w.city().UnlockBtnObject()->GetComponentInChildren<UnlockFloorBtn>();
    EXPECT_EQ(btn->maxId, 4);
}

// Follows one site through its whole life: button, timer building, floor, next button. The old
// objects are checked twice, first as marked for destruction and forgotten by the city, then as
// really gone.
TEST(CityController, SiteReplacesTheButtonAndTheFloorReplacesTheSite) {
    City w;
    auto& city = w.city();
    auto* oldBtn = city.UnlockBtnObject();
    city.CreateTimerBuilding(60);
    EXPECT_EQ(city.UnlockBtnObject(), nullptr);
    EXPECT_TRUE(oldBtn->IsDestroying());
    auto* siteObj = city.TimerBuildingObject();
    ASSERT_NE(siteObj, nullptr);
    EXPECT_EQ(siteObj->transform().position(), w.Site(2).transform().position());
    auto* site = siteObj->GetComponentInChildren<TimerBuilding>();
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->city, &city);
    // The site for floor 2 has id 1, one less than the maxId of the button it replaced.
    EXPECT_EQ(site->id, 1);
    EXPECT_EQ(site->duration, 60.0f);

    // Called directly, without waiting for the 60 seconds: the floor takes over the site whether
    // or not the countdown has ended.
    city.CreateFloor();
    EXPECT_TRUE(siteObj->IsDestroying());
    EXPECT_EQ(city.TimerBuildingObject(), nullptr);
    ASSERT_EQ(city.Floors.size(), 2u);
    auto* btnObj = city.UnlockBtnObject();
    ASSERT_NE(btnObj, nullptr);
    EXPECT_EQ(btnObj->GetComponentInChildren<UnlockFloorBtn>()->maxId, 3);
    EXPECT_EQ(btnObj->transform().position(), w.Site(3).transform().position());

    // Taken while both objects still exist. After the next frame the raw pointers may no longer be
    // used, whereas a handle can still be resolved and then gives null.
    const auto siteHandle = engine::HandleOf(siteObj);
    const auto oldBtnHandle = engine::HandleOf(oldBtn);
    w.engine.AdvanceVirtual(1.0 / 30);  // the replaced objects go at the end of the frame
    EXPECT_EQ(w.engine.scene().Resolve(siteHandle), nullptr);
    EXPECT_EQ(w.engine.scene().Resolve(oldBtnHandle), nullptr);
    EXPECT_EQ(city.UnlockBtnObject(), btnObj);
}

TEST(CityController, NoFloorIsOfferedPastTheThirtiethTheTablesEndThere) {
    City w;
    auto& city = w.city();
    while (city.Floors.size() < 29) city.CreateFloor();
    ASSERT_NE(city.UnlockBtnObject(), nullptr);
    EXPECT_EQ(city.UnlockBtnObject()->GetComponentInChildren<UnlockFloorBtn>()->maxId, 30);
    // The thirtieth floor still gets its site and is built as usual; only what would follow it is
    // missing.
    city.CreateTimerBuilding(5);
    city.CreateFloor();
    ASSERT_EQ(city.Floors.size(), 30u);
    EXPECT_EQ(city.Floors.back()->transform().position(), w.Site(30).transform().position());
    EXPECT_EQ(city.UnlockBtnObject(), nullptr);
    EXPECT_EQ(city.TimerBuildingObject(), nullptr);
    // With all thirty floors built, a further request has to change nothing: neither a site nor a
    // button appears.
    city.CreateTimerBuilding(5);
    EXPECT_EQ(city.TimerBuildingObject(), nullptr);
    EXPECT_EQ(city.UnlockBtnObject(), nullptr);
}

TEST(CityController, FirstRoadQuarterIsBareIn2DOnly) {
    {
        // The inner block destroys this city before the 3D one is built, because both are reached
        // through the same static instance.
        City flat(false);
        EXPECT_TRUE(AllHidden(flat.Site(0)));
    }
    City deep(true);
    EXPECT_FALSE(AllHidden(deep.Site(0)));
}

TEST(CityController, WalletReadsTheCityForItsRate) {
    City w;
    // Two frames give the wallet time to work out its rate from the city.
    w.engine.AdvanceVirtual(2.0 / 30);
    auto& city = w.city();
    const double f = city.Floors[0]->config.PassiveIncome;
    const double s = city.Storage->config.PassiveIncome;
    const double b = city.Bank->config.PassiveIncome;
    // These guards make the floor's income the smallest of the three, so the result of f / 10
    // shows that the floor, not the storage or the bank, sets the rate.
    ASSERT_LT(f, s);
    ASSERT_LT(f, b);
    EXPECT_DOUBLE_EQ(PlayerComtext::instance->PassiveIncome, f / 10);
}

// The authored grid: flags and shown decorations by column i and row j.
TEST(CreateCity, GridFlagsFollowColumnsAndRows) {
    City w;
    auto* author = w.city().gameObject().GetComponent<CreateCity>();
    ASSERT_NE(author, nullptr);
    auto* parant = w.city().gameObject().FindChild("parant");
    ASSERT_NE(parant, nullptr);
    // Asserted before the loop, which fetches every child by index.
    ASSERT_EQ(parant->transform().childCount(),
              static_cast<std::size_t>(author->xCount * author->yCount));
    int roads = 0;
    std::size_t k = 0;
    for (int i = 1; i <= author->xCount; ++i) {
        // k runs along with both loops, so the children must be stored column by column: quarter
        // (i, j) is child (i - 1) * yCount + j - 1.
        for (int j = 1; j <= author->yCount; ++j, ++k) {
            auto& obj = parant->transform().GetChild(k)->gameObject();
            SCOPED_TRACE(obj.name);
            EXPECT_EQ(obj.name, "x=" + std::to_string(i) + ", y = " + std::to_string(j));
            EXPECT_EQ(obj.transform().position(), author->QuarterOffset(i, j));
            const auto& q = *obj.GetComponent<QuarterInformer>();
            EXPECT_EQ(q.IsUsingCarTrack, j == 2 && i % 2 == 0);
            EXPECT_EQ(q.IsUsingBank, j == 1 && i == 3);
            // Column 3 is odd, so neither the bank nor the storage takes a road quarter.
            EXPECT_EQ(q.IsUsingStorage, j == 2 && i == 3);
            roads += q.IsUsingCarTrack;
            // Every quarter lies on grass; only the road quarters carry a piece of the road.
            const auto* ground = obj.GetComponent<engine::SpriteRenderer>();
            ASSERT_NE(ground, nullptr);
            EXPECT_EQ(ground->sprite, "quarterGround");
            const auto* road = obj.FindChild("Road");
            ASSERT_NE(road, nullptr);
            const auto* piece = road->FindChild("Pavement");
            // Every quarter has a Road child, but only road quarters have a Pavement inside it.
            EXPECT_EQ(piece != nullptr, q.IsUsingCarTrack);
            if (piece) {
                EXPECT_EQ(piece->GetComponent<engine::SpriteRenderer>()->sprite, "roadSegment");
            }
            auto shown = [](const std::vector<engine::GameObject*>& l) {
                return std::count_if(l.begin(), l.end(), [](auto* o) { return o->activeSelf(); });
            };
            // The city hides the quarters it builds on; the others show what the grid chose.
            const bool builtOn =
                q.IsUsingBank || q.IsUsingStorage || (q.IsUsingCarTrack && i >= 2 && i <= 6);
            // Among the road quarters these are columns 2, 4 and 6, that is Site(0) to Site(2):
            // the bare first quarter, floor 1 and the offered site.
            if (builtOn) continue;
            // A quarter shows one building or one tree group, never both: row 1 has buildings from
            // column 2 on, row 3 has trees, and column 1 stays empty.
            const bool building = i >= 2 && (j == 1 || (j == 2 && i >= 3));
            const bool trees = i >= 2 && ((j == 2 && i == 2) || j == 3);
            EXPECT_EQ(shown(q.Buildings), building ? 1 : 0);
            EXPECT_EQ(shown(q.TreesTop), trees ? 1 : 0);
            EXPECT_EQ(shown(q.TreesBottom), 0);
        }
    }
    // The same number as the city's CenterQuarters, one for each even column.
    EXPECT_EQ(roads, 35);
    // Consecutive road quarters are one deltaX apart.
    EXPECT_EQ(w.Site(1).transform().position() - w.Site(0).transform().position(), author->deltaX);
}

}  // namespace
