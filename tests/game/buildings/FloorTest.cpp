/*
 * Drives a floor through its working life: workers and clients arriving, the coin pile, taps,
 * upgrades and texts. Each test builds its own ChainWorld and lets virtual time pass at 30 frames
 * per second, so a frame count divided by 30 gives seconds. Tests that need a certain number of
 * workers look up the level first and call Init themselves, since AddFloor starts at level 1. The
 * world must exist before that lookup, which reads the balance tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "ChainWorld.h"
#include "engine/log/Log.h"
#include "game/buildings/UnitController.h"
#include "game/economy/NumberFormatter.h"

namespace {
using namespace chaintest;
using game::Floor;
using game::UnitController;

// The first level of floor 1 with this many workers.
int LevelWithWorkers(int count) {
    // Levels count from 1 and the last one equals the table size, hence the inclusive bound.
    for (int lvl = 1; lvl <= game::Configs::FloorTableSize; ++lvl)
        if (game::Configs::instance->GetFloor(1, lvl).WorkerCount == count) return lvl;
    // No level has this count; callers assert on a positive result before using it where a missing
    // level is possible.
    return -1;
}

std::vector<UnitController*> Clients(ChainWorld& w) {
    std::vector<UnitController*> out;
    // Objects already being destroyed are skipped, so that the result can be compared with the
    // floor's own countClient. The pointers are good only until the next frame, when a client may
    // go, so callers collect them anew.
    for (const auto& o : w.scene().objects())
        if (auto* u = o->GetComponent<UnitController>(); u && u->isClient && !u->IsDestroying())
            out.push_back(u);
    return out;
}

TEST(Floor, WorkersAppearHalfASecondApartEachSlowerByHalf) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        ChainWorld w(is3d);
        const int lvl = LevelWithWorkers(3);
        ASSERT_GT(lvl, 0);
        auto* floor = w.Make<Floor>(game::BuildingTemplateNames::Floor(is3d));
        const int start = w.frame();
        floor->Init(1, lvl);
        EXPECT_EQ(floor->countWorker, 3);
        std::vector<int> createdAt = {start};  // the first one at once
        ASSERT_EQ(floor->workers.size(), 1u);
        // Steps one frame at a time to catch the frame in which each worker appears, giving up
        // after 60 frames (2 s). Two workers in the same frame would add only one entry and fail
        // the size check below.
        while (floor->workers.size() < 3 && w.frame() < start + 60) {
            w.Frames(1);
            if (floor->workers.size() > createdAt.size()) createdAt.push_back(w.frame());
        }
        ASSERT_EQ(createdAt.size(), 3u);
        // The tolerance is one and a half frames, because a worker can only appear on a frame
        // boundary.
        EXPECT_NEAR((createdAt[1] - start) / 30.0, 0.5, 1.5 / 30);
        EXPECT_NEAR((createdAt[2] - start) / 30.0, 1.0, 1.5 / 30);
        // Another second shows that creation stops at countWorker.
        w.Run(1);
        EXPECT_EQ(floor->workers.size(), 3u);
        const float speed = floor->config.WorkerSpeed;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(floor->workers[i]->id, i);
            // Speeds fall by 0.5 per id: with a WorkerSpeed of v the three get v, v - 0.5 and v -
            // 1, so they do not walk in step.
            EXPECT_FLOAT_EQ(floor->workers[i]->Speed, speed - 0.5f * static_cast<float>(i));
            EXPECT_EQ(floor->workers[i]->capacity, floor->config.MaxCapacity);
        }
    }
}

TEST(Floor, KeepsFourClientsTheNthAtStopNModFour) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        ChainWorld w(is3d);
        auto* floor = w.AddFloor(1);
        // Long enough for all four to have come in, short enough that none has left yet.
        w.Run(2.5);
        EXPECT_EQ(floor->countClient, 4);
        auto first = Clients(w);
        ASSERT_EQ(first.size(), 4u);
        for (std::size_t n = 0; n < 4; ++n) {
            ASSERT_EQ(first[n]->TrackPoints.size(), 6u);  // three in, the stop, two out
            // Relies on the scene listing its objects in creation order, so that first[n] is the
            // nth client.
            EXPECT_EQ(first[n]->TrackPoints[3], floor->ClientStopPoints[n]);
            EXPECT_EQ(first[n]->building, nullptr);
        }
        bool sawWaiting = false;
        int maxPresent = 0;
        std::vector<engine::ObjectId> seen;
        // Ids are kept instead of pointers, since a client that leaves is destroyed and a later
        // one could get the same address.
        for (auto* c : first) seen.push_back(c->gameObject().id());
        for (int f = 0; f < 30 * 40; ++f) {
            w.Frames(1);
            maxPresent = std::max(maxPresent, floor->countClient);
            for (auto* c : Clients(w)) {
                if (std::find(seen.begin(), seen.end(), c->gameObject().id()) == seen.end()) {
                    // Before the push, seen.size() is the number of this client: the fifth finds 4
                    // there, and 4 % 4 sends it back to stop 0.
                    EXPECT_EQ(c->TrackPoints[3], floor->ClientStopPoints[seen.size() % 4])
                        << seen.size();
                    seen.push_back(c->gameObject().id());
                }
                // The stop is TrackPoints[3], and currentId has already moved on to the next point
                // while the client waits, hence 4.
                if (c->isIdel && c->currentId == 4) {
                    // Waiting at the stop: a whole number of seconds from 2 to 9, fixed facing,
                    // bubble.
                    sawWaiting = true;
                    EXPECT_EQ(c->IdleTime, std::floor(c->IdleTime));
                    EXPECT_GE(c->IdleTime, 2.0);
                    EXPECT_LE(c->IdleTime, 9.0);
                    EXPECT_TRUE(c->IgnoreUpdateView);
                    EXPECT_TRUE(c->Dream->activeSelf());
                    // The x scale is positive in 3D only; in 2D the waiting client is held
                    // mirrored.
                    EXPECT_EQ(c->transform().localScale.value().x > 0, is3d);
                } else if (!c->isIdel && c->currentId >= 5) {
                    // Once it walks on, its facing follows the movement again and the bubble is
                    // hidden.
                    EXPECT_FALSE(c->IgnoreUpdateView);
                    EXPECT_FALSE(c->Dream->activeSelf());
                }
            }
        }
        EXPECT_TRUE(sawWaiting);
        EXPECT_EQ(maxPresent, 4);
        // More than 8 means that a third round of the four stops has begun.
        EXPECT_GT(floor->countAllClient, 8);  // they come and go
        EXPECT_EQ(floor->countClient, static_cast<int>(Clients(w).size()));
        // countAllClient is a running total that departures do not lower, while countClient holds
        // only those present.
        EXPECT_EQ(static_cast<int>(seen.size()), floor->countAllClient);
        auto now = Clients(w);
        if (!is3d) {
            for (auto* c : now) EXPECT_EQ(c->Hair->sortingOrder, 12);
        }
    }
}

// A template with fewer stops than the four that clients cycle through: the missing stops are
// skipped (logged once) and clients keep coming to the ones it has.
TEST(Floor, ATemplateWithTwoClientStopsStillServesClients) {
    ChainWorld w;
    engine::ScopedLogCapture log;
    auto* floor = w.AddFloor(1);
    // Shortened before any frame has run, so the clients that follow meet the two-stop list.
    floor->ClientStopPoints.resize(2);
    std::vector<engine::ObjectId> seen;
    for (int f = 0; f < 30 * 60; ++f) {
        w.Frames(1);
        for (auto* c : Clients(w)) {
            if (std::find(seen.begin(), seen.end(), c->gameObject().id()) == seen.end())
                seen.push_back(c->gameObject().id());
            EXPECT_TRUE(c->TrackPoints[3] == floor->ClientStopPoints[0] ||
                        c->TrackPoints[3] == floor->ClientStopPoints[1]);
        }
    }
    EXPECT_GT(seen.size(), 4u);  // more than the first two, who have long gone
    // Stops 2 and 3 come up again and again in 60 s, yet the error is written a single time.
    EXPECT_EQ(log.sink().Count(engine::LogLevel::Error, "client stops"), 1u);
}

TEST(Floor, TruckTakesUpToItsRoomFromThePile) {
    struct Case {
        double pile, room, taken, left;
    };
    const Case cases[] = {
        {40, 100, 40, 0}, {250, 100, 100, 150}, {100, 100, 100, 0}, {0, 100, 0, 0}};
    ChainWorld w;
    auto* floor = w.AddFloor(1);
    auto* storage = w.AddStorage(w.Road(-1000, 1000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        floor->capacity = c.pile;
        // GetLoadingCoins only tells how much would be taken, the smaller of pile and room, and
        // leaves the pile alone; GetCoins takes it. With a pile of 250 and room for 100 both
        // return 100, and 150 remain.
        EXPECT_EQ(floor->GetLoadingCoins(c.room), c.taken);
        EXPECT_EQ(floor->capacity, c.pile);
        EXPECT_EQ(floor->GetCoins(c.room), c.taken);
        EXPECT_EQ(floor->capacity, c.left);
        // The warehouse keeps the same rule, so it runs through the same cases.
        storage->capacity = c.pile;
        EXPECT_EQ(storage->GetLoadingCoins(c.room), c.taken);
        EXPECT_EQ(storage->GetCoins(c.room), c.taken);
        EXPECT_EQ(storage->capacity, c.left);
    }
}

// Returns indices instead of a count, so a gap among the visible coins or a wrong one shows up
// too.
std::vector<int> Shown(const std::vector<engine::GameObject*>& coins) {
    std::vector<int> out;
    for (std::size_t i = 0; i < coins.size(); ++i)
        if (coins[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
}

TEST(Floor, PileDisplayScalesByTheRowAndIn3DByTheWorkersPastTheCoinCount) {
    struct Case {
        bool is3d;
        double pile;
        int shown;  // coins 0 .. shown-1
    };
    // The share is rounded up and capped at the 10 coins: 15 / 30 * 10 = 5, 45 gives 15 and is cut
    // to 10, and 0.5 gives 0.17, which still shows one coin.
    const Case cases[] = {
        {false, 15, 5},  {false, 30, 10}, {false, 45, 10},
        {false, 0.5, 1}, {true, 9, 3},  // not above 10 coins: 9 / 30 * 10
        {true, 10, 4},                  // still rule one: 10/30*10 = 3.33
        {true, 24, 1},                  // above: 24 / (30 * 2 * 4 / 10) = 1
        {true, 100, 5},                 // 100 / 24 = 4.17
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pile) + (c.is3d ? " 3D" : " 2D"));
        ChainWorld w(c.is3d);
        auto* floor = w.AddFloor(1);
        ASSERT_EQ(floor->coins.size(), 10u);
        // Set by hand so that the expected counts do not depend on the balance tables. The workers
        // matter only in the 3D rule for piles above 10.
        floor->maxCapacity = 30;
        floor->countWorker = 2;
        floor->capacity = c.pile;
        floor->RefreshPile();
        std::vector<int> expected(static_cast<std::size_t>(c.shown));
        for (int i = 0; i < c.shown; ++i) expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(Shown(floor->coins), expected);
        EXPECT_EQ(floor->CoinCountLbl->text, game::NumberFormatter::Minify(c.pile));
    }
}

TEST(Floor, WarehousePileIn3DScalesByThreePastTheCoinCount) {
    ChainWorld w(true);
    auto* storage = w.AddStorage(w.Road(-100, 100));
    ASSERT_EQ(storage->coins.size(), 12u);
    storage->maxCapacity = 60;
    // Up to 12, the number of coins, the share counts: 6 / 60 * 12 = 1.2 shows 2 and 12 gives 2.4,
    // so 3. Above that the divisor is 60 * 3 / 12 = 15: 30 shows 2 and 60 shows 4.
    for (auto [pile, shown] : {std::pair{6.0, 2}, {30.0, 2}, {12.0, 3}, {60.0, 4}}) {
        storage->capacity = pile;
        storage->RefreshPile();
        EXPECT_EQ(Shown(storage->coins).size(), static_cast<std::size_t>(shown)) << pile;
    }
}

TEST(Floor, AnEmptiedPileReshufflesKeeping3DCoinsInHeightOrder) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        ChainWorld w(is3d);
        auto* floor = w.AddFloor(1);
        const auto before = floor->coins;
        bool reordered = false;
        // A shuffle may happen to give the old order, so up to ten are tried.
        for (int i = 0; i < 10 && !reordered; ++i) {
            floor->capacity = 0;
            floor->RefreshPile();
            reordered = floor->coins != before;
            auto sorted = floor->coins;
            // Sorting both lists by address compares them as sets, whatever their order.
            std::sort(sorted.begin(), sorted.end());
            auto original = before;
            std::sort(original.begin(), original.end());
            EXPECT_EQ(sorted, original);  // the same coins
            if (is3d) {
                // Only coins of equal height may trade places in 3D; otherwise a higher coin could
                // show before the one below it.
                for (std::size_t k = 1; k < floor->coins.size(); ++k)
                    EXPECT_LE(floor->coins[k - 1]->transform().position().y,
                              floor->coins[k]->transform().position().y);
            }
        }
        EXPECT_TRUE(reordered);
    }
}

TEST(Floor, ATapKeepsFourWorkersRunningForAbout240FramesAndIsNotExtended) {
    ChainWorld w;
    const int lvl = LevelWithWorkers(4);
    ASSERT_GT(lvl, 0);
    auto* floor = w.Make<Floor>(game::BuildingTemplateNames::Floor(false));
    floor->Init(1, lvl);
    // A few frames first, so that there is a frame time to turn seconds into frames.
    w.Frames(3);
    EXPECT_FALSE(floor->IsManagerPresence());
    const int tapped = w.frame();
    floor->Play();
    const int until = floor->PlayFrame;
    EXPECT_NEAR(until - tapped, 240, 1);  // 2 * 4 s at 30 fps
    w.Frames(100);
    floor->Play();
    // A second tap during the period leaves its end where the first one put it.
    EXPECT_EQ(floor->PlayFrame, until);
    while (w.frame() < until - 1) w.Frames(1);
    // The end is exclusive: the manager counts as present in frame until - 1 and no longer in
    // frame until.
    EXPECT_TRUE(floor->IsManagerPresence());
    w.Frames(1);
    EXPECT_FALSE(floor->IsManagerPresence());
    // Once it has run out, a new tap starts a new period.
    floor->Play();
    EXPECT_GT(floor->PlayFrame, until);
}

TEST(Floor, ATapBeforeAnyFrameHasRunLastsAsAt30FramesPerSecond) {
    // No frame time yet: the tap must neither be endless nor overflow.
    ChainWorld w;
    const int lvl = LevelWithWorkers(4);
    auto* floor = w.Make<Floor>(game::BuildingTemplateNames::Floor(false));
    floor->Init(1, lvl);
    // Dividing the 8 seconds by a frame time of zero would have no finite result, so 30 frames per
    // second is assumed: 8 * 30 = 240.
    ASSERT_EQ(w.engine.time().deltaTime(), 0.0f);
    floor->Play();
    EXPECT_NEAR(floor->PlayFrame - w.frame(), 240, 1);
}

TEST(Floor, ATapInAVeryShortFrameKeepsTheFloorRunningWithoutOverflow) {
    ChainWorld w;
    auto* floor = w.Make<Floor>(game::BuildingTemplateNames::Floor(false));
    floor->Init(1, LevelWithWorkers(6));
    // Six workers need 12 s, which at this frame time would be about 1.2e11 frames, far more than
    // an int holds.
    w.engine.AdvanceVirtual(1e-10, 1e10);  // one frame of a tenth of a nanosecond
    ASSERT_GT(w.engine.time().deltaTime(), 0.0f);
    ASSERT_LT(w.engine.time().deltaTime(), 1e-9f);
    floor->Play();
    EXPECT_GT(floor->PlayFrame, w.frame());
    EXPECT_TRUE(floor->IsManagerPresence());
}

TEST(Floor, WaitingWorkersAreReleasedTwoSecondsApartAfterATap) {
    ChainWorld w;
    const int lvl = LevelWithWorkers(3);
    auto* floor = w.Make<Floor>(game::BuildingTemplateNames::Floor(false));
    floor->Init(1, lvl);
    w.Run(3);
    // With no manager, each worker ends up waiting within these three seconds.
    for (auto* worker : floor->workers) ASSERT_TRUE(worker->idleManager);
    floor->Play();
    const int tapped = w.frame();
    // -1 marks a worker not yet released, so only its first release is recorded: about 0, 2 and 4
    // seconds after the tap.
    std::vector<int> released(3, -1);
    for (int f = 0; f < 30 * 6; ++f) {
        w.Frames(1);
        for (std::size_t i = 0; i < 3; ++i)
            if (released[i] < 0 && !floor->workers[i]->idleManager) released[i] = w.frame();
    }
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR((released[i] - tapped) / 30.0, 2.0 * static_cast<double>(i), 2.5 / 30) << i;
}

TEST(Floor, AScheduleIsDroppedWhenThePresenceEndsFirst) {
    ChainWorld w;
    auto* floor = w.Make<Floor>(game::BuildingTemplateNames::Floor(false));
    floor->Init(1, LevelWithWorkers(3));
    w.Run(3);
    // Writes the end directly instead of tapping, as a tap for three workers would last 6 s. The
    // third worker's turn would come after 4 s, when this presence is long over.
    floor->PlayFrame = w.frame() + 30;  // a presence of one second
    w.Run(2);
    EXPECT_FALSE(floor->workers[0]->idleManager);
    EXPECT_TRUE(floor->workers[2]->idleManager);
    // A leftover time would let the worker go by the old schedule at the next tap.
    EXPECT_EQ(floor->workers[2]->timeEndIdleManager, 0.0f);  // must start again
}

TEST(Floor, UpgradeAddsOnlyTheMissingWorkersAndAppliesTheNewRowToAll) {
    ChainWorld w;
    const auto& configs = *game::Configs::instance;
    int from = -1;
    // Looks for a level where going up by two adds exactly one worker, so that an upgrade creating
    // a full new crew would be noticed.
    for (int lvl = 1; lvl + 2 <= game::Configs::FloorTableSize && from < 0; ++lvl)
        if (configs.GetFloor(1, lvl + 2).WorkerCount == configs.GetFloor(1, lvl).WorkerCount + 1)
            from = lvl;
    ASSERT_GT(from, 0);
    auto* floor = w.Make<Floor>(game::BuildingTemplateNames::Floor(false));
    floor->Init(1, from);
    // Lets the starting crew appear in full before it is counted.
    w.Run(4);
    const std::size_t before = floor->workers.size();
    floor->Upgrade(2);
    w.Run(4);
    EXPECT_EQ(floor->workers.size(), before + 1);
    EXPECT_EQ(floor->level, from + 2);
    EXPECT_EQ(floor->countWorker, static_cast<int>(before + 1));
    EXPECT_EQ(floor->maxCapacity, floor->config.MaxCapacity);
    // Workers hired before the upgrade must carry the new row's load as well, not just the added
    // one.
    for (auto* worker : floor->workers)
        EXPECT_EQ(worker->capacity, configs.GetFloor(1, from + 2).MaxCapacity);
    EXPECT_EQ(floor->LevelStr->text, "Level " + std::to_string(from + 2));
    // SetLvl never lowers.
    floor->SetLvl(1);
    EXPECT_EQ(floor->level, from + 2);
}

TEST(Floor, DeliveriesNotifyTheTutorialAndTextsNameTheFloor) {
    ChainWorld w;
    auto* tutorial = w.AddTutorial();
    auto* floor = w.AddFloor(3);
    floor->AddCoins(5);
    EXPECT_EQ(tutorial->floorCoins, 1);
    // The 3 in these texts is the floor's id; its level is 1 here.
    EXPECT_EQ(floor->GetName(), "UpFloor#3");
    EXPECT_EQ(floor->GetId(), "3");
    EXPECT_EQ(floor->GetTitle(), "Burger Joint 3");
    EXPECT_EQ(floor->IdStr->text, "#3");
}

}  // namespace
