/*
 * These tests put single walkers into a small ChainWorld, advance it frame by frame and check how
 * they load, dress, stop, turn, retarget and face. Each case builds a fresh world, makes a unit
 * from the template, gives it track points and then runs either CreateWorker or Init. After that
 * the tests overwrite public fields such as Speed or target, so that one or a few frames are
 * enough to reach the situation under test. Expected values sit in case tables, and most scenarios
 * run in both 2D and 3D, where the track axis is x or z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "ChainWorld.h"
#include "game/buildings/UnitController.h"

namespace {
using namespace chaintest;
using game::PointType;
using game::UnitController;

// A worker on a two-point track like a floor's (large coordinate first): it starts between
// the ends heading for the small end, where it loads and then delivers to `floor`.
UnitController* LoadingWorker(ChainWorld& w, game::Floor* floor) {
    // Coordinate 50 lies between the ends at 100 and 0, on z in 3D and on x in 2D.
    auto* unit = w.Make<UnitController>(game::BuildingTemplateNames::Unit(w.is3d),
                                        w.is3d ? engine::Vec3(0, 0, 50) : engine::Vec3(50, 0, 0));
    // Index 0 is the large end and index 1 the small one, so walking towards the loading end means
    // a growing index.
    unit->SetTrackPoints({TrackPoint(w.scene(), w.is3d, 100, PointType::idleAndAround),
                          TrackPoint(w.scene(), w.is3d, 0, PointType::idleAndAround)});
    unit->CreateWorker();
    unit->floor = floor;
    return unit;
}

// The wait is capacity / (loadingSpeed * factor): 50 / (5 * 1) = 10 s, 50 / (5 * 2) = 5 s, and 20
// / 40 = 0.5 s from the table row. The load reaches the floor only once that wait is over.
TEST(Walkers, WorkerLoadsForCapacityOverLoadingSpeedTimesFactorThenDelivers) {
    struct Case {
        const char* what;
        double capacity, loadingSpeed, factor;
        // When this is set, the zeros in capacity and loadingSpeed are ignored; when empty, those
        // two fields are used.
        std::optional<int> floorLevel;  // take capacity and speed from floor 1's row instead
        bool carriesCoin;
        double expectedWait;
    };
    const Case cases[] = {
        {"50 at 5 per s", 50, 5, 1, {}, true, 10},
        {"load factor 2 halves it", 50, 5, 2, {}, true, 5},
        {"no coin: no wait, still delivers", 50, 5, 1, {}, false, 0},
        {"first floor, level 1: 20 at 40 per s", 0, 0, 1, 1, true, 0.5},
        {"tables elsewhere: capacity is 4 s of loading", 0, 0, 1, 2, true, 4},
    };
    for (bool is3d : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (is3d ? " (3D)" : " (2D)"));
            ChainWorld w(is3d);
            auto* floor =
                w.AddFloor(1, is3d ? engine::Vec3(500, 0, 500) : engine::Vec3(0, 5000, 0));
            auto* unit = LoadingWorker(w, floor);
            if (c.floorLevel) {
                unit->SetConfig(game::Configs::instance->GetFloor(1, *c.floorLevel));
            } else {
                unit->capacity = c.capacity;
                unit->LoadingSpeed = c.loadingSpeed;
            }
            unit->Speed = is3d ? 500.0f : 2000.0f;  // arrives within the first frames
            unit->BuffLoadingSpeed = c.factor;
            unit->coin->gameObject().SetActive(c.carriesCoin);
            // Read after either branch above, so the check covers hand-set capacities and those
            // from a table row alike.
            const double delivery = unit->capacity;

            // Both hold frame numbers, with -1 for "not yet". The loop ends at the delivery or
            // after 450 frames, 15 s, which leaves room for the longest wait of 10 s.
            int arrived = -1, delivered = -1;
            for (int f = 0; f < 30 * 15 && delivered < 0; ++f) {
                w.Frames(1);
                // Only the first idle frame counts, so IdleTime is compared once, at the moment of
                // arrival.
                if (arrived < 0 && unit->isIdel) {
                    arrived = w.frame();
                    EXPECT_DOUBLE_EQ(unit->IdleTime, c.expectedWait);
                }
                if (floor->capacity > 0) delivered = w.frame();
            }
            // This sets the gap to one frame, the minimum used below. If nothing was delivered,
            // arrived becomes -2 and the next assertion fails.
            if (c.expectedWait == 0) arrived = delivered - 1;  // the stop ends in the next frame
            ASSERT_GE(arrived, 0);
            ASSERT_GT(delivered, 0);
            EXPECT_DOUBLE_EQ(floor->capacity, delivery);
            // The tolerance is one and a half frames: a wait of 0.5 s is 15 frames, so 14 to 16
            // pass.
            EXPECT_NEAR((delivered - arrived) / 30.0, std::max(c.expectedWait, 1.0 / 30), 1.5 / 30);
            // Turning at the loading end it walks back empty.
            EXPECT_FALSE(unit->coin->gameObject().activeSelf());
            // -1 leads from index 1, the loading end, back to index 0.
            EXPECT_EQ(unit->deltaId, -1);
        }
    }
}

// Init draws a hair style and a colour anew on each call, and the last entry of either list must
// never come up. With three entries, that leaves the first two of each.
TEST(Walkers, CustomisedFigureNeverPicksTheLastEntryOfAList) {
    ChainWorld w;
    auto* unit = w.Make<UnitController>(game::BuildingTemplateNames::Unit(false));
    unit->castomerHair = {"hairA", "hairB", "hairC"};
    unit->castomerHairColor = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::set<std::string> hair;
    // So many draws make it practically certain that both allowed styles turn up if they are about
    // equally likely.
    for (int i = 0; i < 300; ++i) {
        unit->Init();
        hair.insert(unit->Hair->sprite);
        EXPECT_NE(unit->Hair->color, (engine::Color{0, 0, 1, 1}));
    }
    // Comparing the whole set proves two things: hairC never appeared, and the choice does vary.
    EXPECT_EQ(hair, (std::set<std::string>{"hairA", "hairB"}));
    // A customised figure wears no hat, carries no coin and has no bubble.
    EXPECT_FALSE(unit->hat->gameObject().activeSelf());
    EXPECT_FALSE(unit->coin->gameObject().activeSelf());
    EXPECT_FALSE(unit->Dream->activeSelf());
}

// An idle point stops a walker only when it walks up the list, an around point turns it without a
// stop, idleAndAround does both, and trek does nothing.
TEST(Walkers, StepsActOnThePointTypeInTheRightDirectionOnly) {
    // A pedestrian walking a track of each point type in turn.
    struct Case {
        PointType type;
        // The step through the track's indices: 1 walks up the list, -1 down.
        int deltaId;
        bool stops;
        int deltaAfter;
    };
    const Case cases[] = {
        {PointType::idle, 1, true, 1},     {PointType::idle, -1, false, -1},
        {PointType::around, 1, false, -1}, {PointType::idleAndAround, -1, true, 1},
        {PointType::trek, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.deltaId);
        ChainWorld w;
        auto* unit = w.Make<UnitController>(game::BuildingTemplateNames::Unit(false), {50, 0, 0});
        unit->SetTrackPoints({TrackPoint(w.scene(), false, 0, PointType::trek),
                              TrackPoint(w.scene(), false, 100, c.type),
                              TrackPoint(w.scene(), false, 200, PointType::trek)});
        // The unit heads for index 1 first whatever this value is, so the -1 cases reach the same
        // middle point but count as walking back.
        unit->deltaId = c.deltaId;
        unit->Init();
        unit->Speed = 6000;  // reaches the point in the first frame
        w.Frames(1);
        EXPECT_EQ(unit->isIdel, c.stops);
        EXPECT_EQ(unit->deltaId, c.deltaAfter);
        EXPECT_EQ(unit->oldTarget, unit->TrackPoints[1]);
        // The index moves on at arrival even if the walker stops there: around turns 1 into -1 and
        // gives index 0, trek keeps 1 and gives index 2.
        EXPECT_EQ(unit->currentId, 1 + c.deltaAfter);  // already heading for the next point
    }
}

// The new point at 500 belongs between 0 and 1000, so it takes index 1 and the old target moves to
// index 2. currentId has to move with it, or it would name the new point while target still names
// the far one.
TEST(Walkers, ANewPointAheadKeepsTheWalkerOnItsTarget) {
    ChainWorld w;
    auto* unit = w.Make<UnitController>(game::BuildingTemplateNames::Unit(false));
    auto* far = TrackPoint(w.scene(), false, 1000, PointType::idleAndAround);
    unit->SetTrackPoints({TrackPoint(w.scene(), false, 0, PointType::idleAndAround), far});
    unit->Init();
    ASSERT_EQ(unit->target, far);
    unit->AddNewPoint(TrackPoint(w.scene(), false, 500, PointType::idle));
    EXPECT_EQ(unit->TrackPoints[1]->transform().position().x, 500.0f);
    EXPECT_EQ(unit->target, far);
    EXPECT_EQ(unit->currentId, 2);
}

// Walkers face where they go: in 2D +|scale| towards a larger x, in 3D -|scale| towards a
// larger z; the same next point changes nothing.
TEST(Walkers, WorkersAndPedestriansFaceTheirNextPoint) {
    const struct {
        bool is3d;
        bool worker;
        float next;  // the next point's coordinate on the track axis; the walker stands at 50
        bool positiveScale;
    } cases[] = {
        {false, true, 100, true},  {false, true, 0, false},  {false, false, 100, true},
        {false, false, 0, false},  {true, true, 100, false}, {true, true, 0, true},
        {true, false, 100, false}, {true, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.is3d ? "3D " : "2D ") + (c.worker ? "worker " : "pedestrian ") +
                     std::to_string(c.next));
        ChainWorld w(c.is3d);
        auto* floor = w.AddFloor(1);
        ChainWorld::GiveManager(floor);
        auto* unit = w.Make<UnitController>(game::BuildingTemplateNames::Unit(c.is3d));
        unit->SetTrackPoints({TrackPoint(w.scene(), c.is3d, 0, PointType::trek),
                              TrackPoint(w.scene(), c.is3d, 100, PointType::trek)});
        // Workers and pedestrians are set up by different calls, so both paths are checked for the
        // same facing rule.
        if (c.worker) {
            unit->CreateWorker();
            unit->SetBuilding(floor);
            unit->floor = floor;
        } else {
            unit->Init();
        }
        unit->transform().localScale.SetX(c.positiveScale ? -1.5f : 1.5f);  // the opposite first
        unit->transform().SetPosition(c.is3d ? engine::Vec3(0, 0, 50) : engine::Vec3(50, 0, 0));
        unit->target = unit->TrackPoints[c.next > 50 ? 1 : 0];
        // Standing still at 50, the walker can't reach its target, so the facing comes from the
        // chosen next point alone.
        unit->Speed = 0;
        w.Frames(1);
        // Only the sign may change; the size of 1.5 has to survive the flip.
        EXPECT_EQ(unit->transform().localScale.value().x, c.positiveScale ? 1.5f : -1.5f);
    }
}

}  // namespace
