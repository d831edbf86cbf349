#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/time/Clock.h"
#include "game/core/CooldownManager.h"
#include "game/core/InfinityCooldownItem.h"

namespace {

using game::CooldownItem;
using game::CooldownManager;

constexpr float kStep = 0.02f;

struct Timers : ::testing::Test {
    engine::VirtualClock clock;
    CooldownManager mgr{clock, [] { return kStep; }};

    // One fixed step of the game: the clock moves, then the service runs its pass.
    void Step(double seconds = 0.02) {
        clock.Advance(seconds);
        mgr.Update();
    }
};

TEST(CooldownItem, ChackEndTreatsZeroDurationAsTheQuotientSays) {
    struct Case {
        float elapsed, duration;
        bool ended;
    };
    const Case cases[] = {
        {0.0f, 0.0f, false},   // 0/0 is NaN: still running
        {0.1f, 0.0f, true},    // anything over nothing is over
        {-1.0f, 0.0f, false},  // -inf
        {9.99f, 10.0f, false}, {10.0f, 10.0f, true}, {12.0f, 10.0f, true},
    };
    for (const auto& c : cases) {
        int ends = 0;
        CooldownItem item(
            2, c.duration, nullptr, [&] { ++ends; }, c.elapsed, 1.0f);
        EXPECT_EQ(item.ChackEnd(), c.ended) << c.elapsed << "/" << c.duration;
        EXPECT_EQ(ends, c.ended ? 1 : 0);
    }
    game::InfinityCooldownItem forever(
        3, 0.0f, nullptr, [] { FAIL(); }, 1e6f, 1.0f);
    EXPECT_FALSE(forever.ChackEnd());
    EXPECT_TRUE(std::isnan(CooldownItem(4, 0, nullptr, nullptr, 0, 1).GetPCT()));
}

TEST_F(Timers, EndsAtTheFirstPassWithItsDurationCredited) {
    int ends = 0, ticks = 0;
    auto item = mgr.AddCooldown(
        10.0f, [&] { ++ticks; }, [&] { ++ends; }, 0.0f, 1.0f);
    float before = 0.0f;
    int steps = 0;
    while (mgr.GetCount() > 0 && steps < 1000) {
        before = item->ElapsedTime();
        Step();
        ++steps;
    }
    ASSERT_EQ(mgr.GetCount(), 0);
    EXPECT_LT(before, 10.0f);  // the previous pass had not reached the end
    EXPECT_GE(item->ElapsedTime(), 10.0f);
    EXPECT_LT(item->ElapsedTime(), 11.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(ticks, 10);  // one tick per credited second
    EXPECT_EQ(mgr.GetById(item->Id()), nullptr);
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_EQ(ends, 1);
}

TEST_F(Timers, FirstPassAfterASuspendedHourCreditsTheWholeGap) {
    std::vector<int> ends(3, 0);
    auto shortOne = mgr.AddCooldown(10, nullptr, [&] { ++ends[0]; });
    auto middle = mgr.AddCooldown(100, nullptr, [&] { ++ends[1]; });
    auto longOne = mgr.AddCooldown(7200, nullptr, [&] { ++ends[2]; });
    Step();
    Step(3600.0);
    EXPECT_EQ(ends, (std::vector<int>{1, 1, 0}));
    EXPECT_NEAR(shortOne->ElapsedTime(), 3600.02f, 0.01f);
    EXPECT_NEAR(longOne->GetTimeLeft(), 3599.98f, 0.01f);
    EXPECT_EQ(mgr.GetCount(), 1);
    EXPECT_EQ(mgr.GetById(longOne->Id()), longOne);
}

TEST_F(Timers, ShortenedBelowZeroEndsAtTheNextTick) {
    int ends = 0;
    auto item = mgr.AddCooldown(10, nullptr, [&] { ++ends; });
    for (int i = 0; i < 7; ++i) Step(1.0);
    ASSERT_FLOAT_EQ(item->GetTimeLeft(), 3.0f);
    item->AddDuration(-5);
    EXPECT_FLOAT_EQ(item->GetTimeLeft(), -2.0f);
    EXPECT_FLOAT_EQ(item->GetDuration(), 5.0f);
    Step(0.5);  // no tick due yet: still registered
    EXPECT_EQ(mgr.GetCount(), 1);
    EXPECT_EQ(ends, 0);
    Step(0.5);
    EXPECT_EQ(mgr.GetCount(), 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Timers, RemovingATimerNotYetVisitedEndsThePassWithoutLosingTime) {
    auto oldest = mgr.AddCooldown(100, nullptr, nullptr);
    auto middle = mgr.AddCooldown(100, nullptr, nullptr);
    // The newest is visited first and takes the middle one out.
    auto newest = mgr.AddCooldown(
        100, [&] { mgr.RemoveCooldown(middle); }, nullptr);
    Step(1.0);
    EXPECT_FLOAT_EQ(newest->ElapsedTime(), 1.0f);
    EXPECT_FLOAT_EQ(oldest->ElapsedTime(), 0.0f);  // the pass stopped before it
    EXPECT_FLOAT_EQ(*mgr.LastTickTime(oldest->Id()), 0.0f);
    EXPECT_EQ(mgr.GetCount(), 2);
    Step(1.0);
    EXPECT_FLOAT_EQ(oldest->ElapsedTime(), 2.0f);  // both seconds arrive at once
    EXPECT_FLOAT_EQ(newest->ElapsedTime(), 2.0f);
}

TEST_F(Timers, RemovingVisitedTimersOrItselfLetsThePassGoOn) {
    auto oldest = mgr.AddCooldown(100, nullptr, nullptr);
    std::shared_ptr<game::ICooldownItem> newest;
    auto middle = mgr.AddCooldown(
        100, [&] { mgr.RemoveCooldown(newest); }, nullptr);
    std::shared_ptr<game::ICooldownItem> self;
    newest = mgr.AddCooldown(
        100, [&] { mgr.RemoveCooldown(self); }, nullptr);
    self = newest;
    Step(1.0);
    EXPECT_FLOAT_EQ(oldest->ElapsedTime(), 1.0f);
    EXPECT_FLOAT_EQ(middle->ElapsedTime(), 1.0f);
    EXPECT_EQ(mgr.GetCount(), 2);
    EXPECT_EQ(mgr.GetById(newest->Id()), nullptr);
}

TEST_F(Timers, TimersAddedByACallbackWaitForTheNextPass) {
    int lateTicks = 0;
    bool added = false;
    mgr.AddCooldown(
        100,
        [&] {
            if (added) return;
            added = true;
            mgr.AddCooldown(
                100, [&] { ++lateTicks; }, nullptr, 0.0f, 0.0f);
        },
        nullptr);
    Step(1.0);
    EXPECT_EQ(mgr.GetCount(), 2);
    EXPECT_EQ(lateTicks, 0);
    Step();
    EXPECT_EQ(lateTicks, 1);
}

// The pass skips whole blocks of timers that are not due; in a long registry every due timer
// still ticks, newest first, wherever it sits in a block, and a timer removed by a callback
// ends the pass before it as with a short registry.
TEST_F(Timers, InALongRegistryEveryDueTimerTicksNewestFirst) {
    std::vector<int> ticked;
    std::vector<std::shared_ptr<game::ICooldownItem>> timers;
    const std::vector<int> due = {0, 15, 16, 23, 47, 63};
    for (int i = 0; i < 64; ++i) {
        const bool isDue = std::find(due.begin(), due.end(), i) != due.end();
        timers.push_back(mgr.AddCooldown(
            1e6f, [&ticked, i] { ticked.push_back(i); }, nullptr, 0.0f, isDue ? 0.5f : 1000.0f));
    }
    Step(1.0);
    EXPECT_EQ(ticked, (std::vector<int>{63, 47, 23, 16, 15, 0}));

    // Timer 47, made again, removes timer 20 in its tick: the pass ends on reaching it.
    ticked.clear();
    auto victim = timers[20];
    mgr.RemoveCooldown(timers[47].get());
    timers[47] = mgr.AddCooldown(
        1e6f,
        [&] {
            ticked.push_back(47);
            mgr.RemoveCooldown(victim.get());
        },
        nullptr, 0.0f, 0.5f);
    Step(1.0);
    EXPECT_EQ(ticked, (std::vector<int>{47, 63, 23}));
    ticked.clear();
    Step(1.0);  // the next pass goes on past the gap
    EXPECT_EQ(ticked, (std::vector<int>{47, 63, 23, 16, 15, 0}));
}

TEST_F(Timers, IdsStartAtTwoAndSurviveClear) {
    int ends = 0;
    auto first = mgr.AddCooldown(5, nullptr, [&] { ++ends; });
    EXPECT_EQ(first->Id(), 2);
    EXPECT_EQ(mgr.AddCooldown(5, nullptr, nullptr)->Id(), 3);
    EXPECT_EQ(mgr.GetUniqueId(), 4);
    mgr.Clear();
    EXPECT_EQ(mgr.GetCount(), 0);
    EXPECT_EQ(mgr.GetById(2), nullptr);
    auto next = mgr.AddInfinityCooldown(nullptr, 0.25f);
    EXPECT_EQ(next->Id(), 5);
    EXPECT_FLOAT_EQ(next->TickInterval(), 1.0f);
    for (int i = 0; i < 10; ++i) Step(1.0);
    EXPECT_EQ(ends, 0);            // cleared timers never end
    EXPECT_EQ(mgr.GetCount(), 1);  // the infinite one never does either
    EXPECT_FLOAT_EQ(next->ElapsedTime(), 10.0f);
    mgr.RemoveCooldown(first);    // no longer registered: ignored
    mgr.RemoveCooldown(nullptr);  // nothing: ignored
    EXPECT_EQ(mgr.GetCount(), 1);
}

TEST_F(Timers, AThrowingCallbackEndsThePassSilently) {
    auto oldest = mgr.AddCooldown(100, nullptr, nullptr);
    bool thrown = false;
    auto thrower = mgr.AddCooldown(
        100,
        [&] {
            if (thrown) return;
            thrown = true;
            throw std::runtime_error("broken listener");
        },
        nullptr);
    Step(1.0);
    EXPECT_TRUE(thrown);
    EXPECT_FLOAT_EQ(oldest->ElapsedTime(), 0.0f);
    // Its credit was given before the callback failed; the tick time was not moved on.
    EXPECT_FLOAT_EQ(thrower->ElapsedTime(), 1.0f);
    EXPECT_FLOAT_EQ(*mgr.LastTickTime(thrower->Id()), 0.0f);
    Step(1.0);
    EXPECT_FLOAT_EQ(oldest->ElapsedTime(), 2.0f);

    // A failing end callback leaves its timer registered.
    auto badEnd = mgr.AddCooldown(1, nullptr, [] { throw 42; });
    EXPECT_NO_THROW(Step(1.0));
    EXPECT_EQ(mgr.GetById(badEnd->Id()), badEnd);
}

TEST_F(Timers, ClearInsideAPassEndsIt) {
    auto oldest = mgr.AddCooldown(100, nullptr, nullptr);
    mgr.AddCooldown(
        100, [&] { mgr.Clear(); }, nullptr);
    Step(1.0);
    EXPECT_EQ(mgr.GetCount(), 0);
    EXPECT_FLOAT_EQ(oldest->ElapsedTime(), 0.0f);
}

TEST_F(Timers, SyncReplaysFixedStepsAtTheReplayedReadings) {
    const auto stop = clock.LocalNow();
    std::vector<float> endedAt;
    mgr.AddCooldown(1, nullptr, [&] {
        endedAt.push_back(mgr.GetTime());
        // Registered during the replay: it starts at the replayed reading.
        mgr.AddCooldown(2, nullptr, [&] { endedAt.push_back(mgr.GetTime()); });
    });
    clock.Advance(10.0);
    mgr.Sync(stop);
    ASSERT_EQ(endedAt.size(), 2u);
    EXPECT_NEAR(endedAt[0], 1.0f, kStep + 1e-4f);
    EXPECT_NEAR(endedAt[1], endedAt[0] + 2.0f, kStep + 1e-4f);
    EXPECT_FLOAT_EQ(mgr.GetTime(), 10.0f);  // back on the wall clock
    EXPECT_EQ(mgr.GetCount(), 0);
}

// With no fixed step to replay at, a replay would never end: it replays nothing, and the next
// pass on the wall clock credits the whole gap instead.
TEST(CooldownManager, SyncWithoutAFixedStepReplaysNothing) {
    for (float step : {0.0f, -0.02f}) {
        engine::VirtualClock clock;
        CooldownManager mgr{clock, [step] { return step; }};
        int ended = 0;
        mgr.AddCooldown(1, nullptr, [&] { ++ended; });
        const auto stop = clock.LocalNow();
        clock.Advance(10.0);
        mgr.Sync(stop);
        EXPECT_EQ(ended, 0) << step;
        mgr.Update();
        EXPECT_EQ(ended, 1) << step;
    }
}

TEST(CooldownManager, ATickIntervalChangedAfterRegistrationTakesEffect) {
    engine::VirtualClock clock;
    std::shared_ptr<CooldownItem> item;
    {
        CooldownManager mgr(clock, [] { return kStep; });
        item = std::dynamic_pointer_cast<CooldownItem>(mgr.AddCooldown(100, nullptr, nullptr));
        ASSERT_NE(item, nullptr);
        item->SetTickInterval(0.01f);
        clock.Advance(0.02);
        mgr.Update();
        EXPECT_FLOAT_EQ(item->ElapsedTime(), 0.02f);
        item->SetTickInterval(1.0f);
        clock.Advance(0.02);
        mgr.Update();
        EXPECT_FLOAT_EQ(item->ElapsedTime(), 0.02f);
    }
    item->SetTickInterval(2.0f);  // the service is gone; the handle still works
    EXPECT_FLOAT_EQ(item->TickInterval(), 2.0f);
}

TEST_F(Timers, ClockFollowsTheDeviceClock) {
    clock.Advance(5.0);
    EXPECT_FLOAT_EQ(mgr.GetTime(), 5.0f);
    clock.SetLocalNow(engine::AddSeconds(clock.LocalNow(), -60.0));
    EXPECT_FLOAT_EQ(mgr.GetTime(), -55.0f);
}

}  // namespace
