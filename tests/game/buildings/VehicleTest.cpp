/*
 * Follows the two kinds of vehicle that move coins along the chain: the truck from the floors to
 * the warehouse, and the armoured car from the warehouse to the bank, where the load becomes
 * wallet coins. The tests advance a ChainWorld frame by frame and watch the vehicle's idle state,
 * load and target, because a stop is visible only while it lasts. A building given a manager runs
 * by itself; without one its vehicle waits for a tap. Display tests set the load or target by hand
 * instead of driving a route.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "ChainWorld.h"
#include "game/buildings/CarController.h"
#include "game/city/CityController.h"
#include "game/scenes/CityLayout.h"
#include "game/scenes/CityScene.h"

namespace {
using namespace chaintest;
using game::CarController;
using game::PointType;

struct TruckStop {
    float x;
    double idleTime;
};

// A warehouse at the origin and floors along the road to its right, on the road line the
// city gives it; the truck runs with a manager present. Returns the floors' piles after the first
// full circuit and what the truck unloaded.
struct TruckRun {
    std::vector<double> loads;      // taken at each floor, in order of the stops
    std::vector<double> waits;      // IdleTime at each floor stop
    std::vector<double> pilesLeft;  // per floor
    // Zero also means that the circuit is not finished, which keeps the loop in RunTruck going.
    double unloaded = 0;
    double unloadWait = 0;
};

// Builds the road, lets the truck run and works out the loads from the outside, by comparing the
// piles between frames. The world dies on return, so the result holds plain numbers only.
TruckRun RunTruck(const std::vector<double>& piles, double truckCapacity, double loadingSpeed) {
    ChainWorld w;
    const float road = game::CityLayout::StorageToRoad(false).y;
    auto* storage = w.AddStorage(w.Road(-600, 4000, road));
    ChainWorld::GiveManager(storage);
    CarController* truck = storage->car;
    // Replaces the values from the balance tables, so that loads and waits can be worked out by
    // hand.
    truck->maxCapacity = truckCapacity;
    truck->LoadingSpeed = loadingSpeed;
    std::vector<game::Floor*> floors;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        auto* floor =
            w.AddFloor(static_cast<int>(i) + 1, {600.0f * static_cast<float>(i + 1), road, 0});
        // The last stop is where the truck turns round, so it alone gets the turning type; at the
        // others it stops and drives on.
        floor->StopPoint->pointType =
            i + 1 == piles.size() ? PointType::idleAndAround : PointType::idle;
        truck->AddNewPoint(floor->StopPoint);
        floor->capacity = piles[i];
        floors.push_back(floor);
    }
    TruckRun run;
    bool wasIdle = false;
    std::vector<double> last = piles;
    // Ends with the first coins in the warehouse or after 120 s, so a truck that never unloads
    // fails the checks instead of hanging the test.
    for (int f = 0; f < 30 * 120 && run.unloaded == 0; ++f) {
        w.Frames(1);
        // Acts only on the frame in which a wait begins; otherwise a wait of 3 s would be recorded
        // some 90 times. oldTarget is the point just reached and can be null before the first one.
        if (truck->isIdel && !wasIdle && truck->oldTarget) {
            engine::GameObject* b = w.scene().Resolve(truck->oldTarget->building);
            if (b && b->GetComponent<game::Floor>()) run.waits.push_back(truck->IdleTime);
            // Stops at the warehouse with an empty truck are left out, as they say nothing about
            // unloading.
            if (b && b->GetComponent<game::Storage>() && truck->capacity > 0)
                run.unloadWait = truck->IdleTime;
        }
        wasIdle = truck->isIdel;
        for (std::size_t i = 0; i < floors.size(); ++i) {
            // Only a drop counts as a load. last is refreshed each frame, so the difference is
            // what left the pile in that frame.
            if (floors[i]->capacity < last[i]) run.loads.push_back(last[i] - floors[i]->capacity);
            last[i] = floors[i]->capacity;
        }
        if (storage->capacity > 0) run.unloaded = storage->capacity;
    }
    run.pilesLeft = last;
    return run;
}

TEST(Truck, LoadsWhatFitsTurnsBackWhenFullAndUnloadsAtTheWarehouse) {
    struct Case {
        const char* what;
        std::vector<double> piles;
        std::vector<double> loads, left;
        double unloaded;
    };
    // With room for 100, the truck takes 30 and 50, then only 20 of the third pile's 40, and turns
    // back without stopping at the fourth. In the second case it reaches the last floor with room
    // to spare and turns there with 70.
    const Case cases[] = {
        {"full at the third floor: the fourth is skipped",
         {30, 50, 40, 70},
         {30, 50, 20},
         {0, 0, 20, 70},
         100},
        {"leaves the last floor with 70 of 100", {30, 40}, {30, 40}, {0, 0}, 70},
    };
    const double L = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TruckRun run = RunTruck(c.piles, 100, L);
        EXPECT_EQ(run.loads, c.loads);
        ASSERT_EQ(run.waits.size(), c.loads.size());
        // A wait is the load divided by the loading speed: 30, 50 and 20 at speed 10 take 3, 5 and
        // 2 s, and unloading 100 takes 10 s.
        for (std::size_t i = 0; i < c.loads.size(); ++i)
            EXPECT_DOUBLE_EQ(run.waits[i], c.loads[i] / L);
        EXPECT_EQ(run.pilesLeft, c.left);
        EXPECT_EQ(run.unloaded, c.unloaded);
        EXPECT_DOUBLE_EQ(run.unloadWait, c.unloaded / L);
    }
}

TEST(Truck, ATapReleasesItAndTheWarehouseIsAloneAgainTenFramesLater) {
    ChainWorld w;
    auto* tutorial = w.AddTutorial();
    auto* storage = w.AddStorage(w.Road(-600, 600, game::CityLayout::StorageToRoad(false).y));
    CarController* truck = storage->car;
    // Gives the truck up to 10 s to reach its waiting point.
    for (int f = 0; f < 30 * 10 && !truck->idleManager; ++f) w.Frames(1);
    ASSERT_TRUE(truck->idleManager);
    EXPECT_EQ(truck->oldTarget, storage->IdleManagerPoint);
    w.Frames(30);
    EXPECT_TRUE(truck->idleManager);  // no manager: it waits

    const int tapped = w.frame();
    storage->Play();
    // Ten frames are enough to release the single truck; a floor's period grows with its workers
    // instead.
    EXPECT_EQ(storage->PlayFrame, tapped + 10);
    w.Frames(3);
    EXPECT_FALSE(truck->idleManager);
    // Nine frames after the tap the presence still holds, and the tenth ends it: the end frame is
    // exclusive.
    w.Frames(6);
    EXPECT_TRUE(storage->IsManagerPresence());
    w.Frames(1);
    EXPECT_FALSE(storage->IsManagerPresence());
    // The next trip waits again.
    bool waitedAgain = false;
    for (int f = 0; f < 30 * 20 && !waitedAgain; ++f) {
        w.Frames(1);
        waitedAgain = truck->idleManager;
    }
    EXPECT_TRUE(waitedAgain);
    EXPECT_EQ(storage->GetName(), "UpStorage");
    EXPECT_EQ(storage->GetTitle(), "Warehouse");
    // Earlier trips have already notified the tutorial, so the count is compared with its value
    // just before the delivery.
    const int notified = tutorial->storageCoins;  // every unload, even an empty one
    storage->AddCoins(1);
    EXPECT_EQ(tutorial->storageCoins, notified + 1);
}

TEST(Truck, LoadDisplayFollowsTheShareOfTheLimit) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        ChainWorld w(is3d);
        auto* storage = w.AddStorage(w.Road(-600, 600));
        CarController* truck = storage->car;
        truck->maxCapacity = 100;
        auto shown = [&] {
            int n = 0;
            if (is3d) {
                // activeSelf() adds 0 or 1.
                for (auto* c : truck->coins3d) n += c->activeSelf();
            } else {
                for (std::size_t i = 0; i < truck->coins1.size(); ++i) {
                    const bool on = truck->coins1[i]->gameObject().activeSelf();
                    // All four groups show the same coins.
                    EXPECT_EQ(truck->coins4[i]->gameObject().activeSelf(), on);
                    n += on;
                }
            }
            return n;
        };
        const int total = is3d ? 6 : 5;
        // A half load rounds up: 3 of 6 coins in 3D and, from 2.5, 3 of 5 in 2D. A load of 1 in
        // 100 still shows one coin, while an empty truck shows none and hides its label.
        for (auto [load, expected] :
             {std::pair{0.0, 0}, {50.0, total / 2 + (total % 2)}, {100.0, total}, {1.0, 1}}) {
            truck->capacity = load;
            // Called directly with no frame run, so the truck cannot load or unload in between.
            truck->UpdateProgress();
            EXPECT_EQ(shown(), expected) << load;
            EXPECT_EQ(truck->CoinCountLbl->visible, load > 0);
        }
    }
}

TEST(Truck, FacesItsNextPoint) {
    ChainWorld w;
    auto* storage = w.AddStorage(w.Road(-600, 600));
    CarController* truck = storage->car;
    auto* p = w.scene().CreateGameObject("P")->AddComponent<game::PointInformer>();
    struct Case {
        engine::Vec3 next;
        std::string sprite;
        engine::GameObject* group;
    };
    const Case cases[] = {{{100, 100}, truck->rU, truck->CoinsPoint3},
                          {{100, -100}, truck->rD, truck->CoinsPoint4},
                          {{-100, 100}, truck->lU, truck->CoinsPoint2},
                          {{-100, -100}, truck->lD, truck->CoinsPoint1}};
    for (const Case& c : cases) {
        truck->transform().SetPosition({0, 0, 0});
        p->transform().localPosition = c.next;
        truck->target = p;
        // With no speed the truck stays at the origin, so the target's position alone decides the
        // facing.
        truck->Speed = 0;
        w.Frames(1);
        EXPECT_EQ(truck->renderer->sprite, c.sprite);
        // Each facing has its own coin group, placed for that sprite; a second active group would
        // draw the load twice.
        for (auto* g :
             {truck->CoinsPoint1, truck->CoinsPoint2, truck->CoinsPoint3, truck->CoinsPoint4})
            EXPECT_EQ(g->activeSelf(), g == c.group);
    }
}

// In 3D the body turns to the diagonal it drives along; towards the camera's side (45° and
// -45°) its scale is also reset, and an equal x or z changes nothing.
TEST(Truck, In3DTurnsItsBodyToTheDrivingDiagonal) {
    ChainWorld w(true);
    auto* storage = w.AddStorage(w.Road(-600, 600));
    CarController* truck = storage->car;
    ASSERT_NE(truck->center, nullptr);
    auto* p = w.scene().CreateGameObject("P")->AddComponent<game::PointInformer>();
    const struct {
        engine::Vec3 next;
        float angle;
        bool scaleReset;
    } cases[] = {{{-100, 0, 100}, 45.0f, true},
                 {{100, 0, 100}, 135.0f, false},
                 {{100, 0, -100}, -135.0f, false},
                 {{-100, 0, -100}, -45.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        truck->transform().SetPosition({0, 0, 0});
        // A scale of 2 serves as a marker: afterwards 1 means the turn reset it and 2 means it was
        // left alone.
        truck->center->transform().localScale = {2, 2, 2};
        p->transform().localPosition = c.next;
        truck->target = p;
        truck->Speed = 0;
        w.Frames(1);
        const engine::Quat want = engine::Quat::AngleAxis(c.angle, {0, 1, 0});
        const engine::Quat got = truck->center->transform().localRotation;
        // The absolute dot product is 1 for equal rotations even when the signs differ, as q and
        // -q describe the same one.
        EXPECT_NEAR(std::abs(got.x * want.x + got.y * want.y + got.z * want.z + got.w * want.w),
                    1.0f, 1e-6f);
        EXPECT_EQ(truck->center->transform().localScale.value().x, c.scaleReset ? 1.0f : 2.0f);
    }
    // Straight along x: the last diagonal stays.
    const engine::Quat before = truck->center->transform().localRotation;
    // The target has the same z as the truck, so there is no diagonal to choose. The rotation is
    // compared exactly because it must not be touched at all.
    truck->transform().SetPosition({0, 0, 0});
    p->transform().localPosition = {-100, 0, 0};
    w.Frames(1);
    const engine::Quat after = truck->center->transform().localRotation;
    EXPECT_EQ(std::make_tuple(after.x, after.y, after.z, after.w),
              std::make_tuple(before.x, before.y, before.z, before.w));
}

// The bank and the warehouse where the city puts them: one row apart.
struct BankAndStorage {
    // Each position follows from the one before: bank, warehouse, road. The warehouse is made
    // before the bank, which needs a handle to it.
    explicit BankAndStorage(bool is3d) : w(is3d) {
        const engine::Vec3 bankAt = game::CityLayout::BankAt(is3d);
        const engine::Vec3 storageAt = bankAt + game::CityLayout::BankToStorage(is3d);
        const engine::Vec3 road = storageAt + game::CityLayout::StorageToRoad(is3d);
        // Road takes the line's second coordinate as y in 2D and as z in 3D.
        storage = w.AddStorage(is3d ? w.Road(road.x - 100, road.x + 100, road.z)
                                    : w.Road(road.x - 1000, road.x + 1000, road.y),
                               storageAt);
        bank = w.AddBank(bankAt);
        // There is no city here to ask for the warehouse, so the bank is told directly.
        bank->warehouseWithoutCity = engine::HandleOf(storage);
        ChainWorld::GiveManager(bank);
    }
    // Owns the scene in which the two buildings below live, so those pointers are good only as
    // long as this object.
    ChainWorld w;
    game::Storage* storage;
    game::BankBuilding* bank;
};

TEST(ArmouredCar, CarriesTheWarehousePileToTheBankAlongItsTrack) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        BankAndStorage s(is3d);
        ASSERT_EQ(s.bank->cars.size(), 1u);
        CarController* car = s.bank->cars[0];
        const int stop = CarController::StorageStopIndex(is3d);
        // The warehouse stop is the last point of the track, where the car turns back.
        ASSERT_EQ(static_cast<int>(car->TrackPoints.size()), stop + 1);
        // The warehouse stop lies at the warehouse, not somewhere near the bank.
        const float toStorage = engine::Vec3::Distance(
            car->TrackPoints[stop]->transform().position(), s.storage->transform().position());
        const float toBank = engine::Vec3::Distance(car->TrackPoints[stop]->transform().position(),
                                                    s.bank->transform().position());
        EXPECT_LT(toStorage, toBank / 2);

        // More than one load, so the car should leave full and the pile should keep the rest.
        s.storage->capacity = 5000;
        const double coins = s.w.wallet().CoinsCount;
        const double limit = car->maxCapacity;
        double loaded = 0;
        for (int f = 0; f < 30 * 60 && s.w.wallet().CoinsCount == coins; ++f) {
            s.w.Frames(1);
            // The peak is kept because the car is already empty again when the wallet changes.
            loaded = std::max(loaded, car->capacity);
        }
        EXPECT_EQ(loaded, limit);
        EXPECT_EQ(s.storage->capacity, 5000 - limit);
        // What left the warehouse arrives in full: the wallet gains exactly what the pile lost.
        EXPECT_EQ(s.w.wallet().CoinsCount, coins + limit);
        EXPECT_EQ(car->capacity, 0);
    }
}

TEST(ArmouredCar, FindingNothingItWaitsNoTimeAndCreditsNothing) {
    BankAndStorage s(false);
    CarController* car = s.bank->cars[0];
    const double coins = s.w.wallet().CoinsCount;
    std::vector<std::pair<int, double>> stops;  // index of the stop, its wait
    bool wasIdle = false;
    for (int f = 0; f < 30 * 30 && stops.size() < 3; ++f) {
        s.w.Frames(1);
        if (car->isIdel && !wasIdle)
            stops.emplace_back(car->currentId - car->deltaId, car->IdleTime);
        wasIdle = car->isIdel;
    }
    ASSERT_GE(stops.size(), 2u);
    // The warehouse pile was left empty, so the car reaches its far stop, 5, and comes back to 0
    // at the bank, with no load to wait for at either end.
    EXPECT_EQ(stops[0], (std::pair<int, double>{5, 0.0}));
    EXPECT_EQ(stops[1], (std::pair<int, double>{0, 0.0}));
    EXPECT_EQ(s.w.wallet().CoinsCount, coins);
}

TEST(ArmouredCar, LoadsAtTheCitysWarehouseWhicheverIsStoredFirst) {
    ChainWorld w;
    // A warehouse that is not the city's, created ahead of it.
    auto* stray = w.Make<game::Storage>(game::BuildingTemplateNames::Storage(false));
    w.scene().Instantiate(game::CityScene::kCity);
    game::CityController* city = game::CityController::instance;
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->Storage, stray);
    ChainWorld::GiveManager(city->Bank);
    city->Storage->capacity = 5000;
    // Both hold the same pile, so an empty warehouse cannot be the reason for the car's choice.
    stray->capacity = 5000;
    const double coins = w.wallet().CoinsCount;
    for (int f = 0; f < 30 * 60 && w.wallet().CoinsCount == coins; ++f) w.Frames(1);
    EXPECT_LT(city->Storage->capacity, 5000);
    EXPECT_EQ(stray->capacity, 5000);
    EXPECT_GT(w.wallet().CoinsCount, coins);
}

}  // namespace
