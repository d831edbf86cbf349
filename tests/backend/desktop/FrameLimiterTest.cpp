#include <gtest/gtest.h>

#ifdef BC_HAVE_DESKTOP_WINDOW
#include <vector>

#include "backend/desktop/FrameLimiter.h"

namespace {

using backend::FrameLimiter;

class FrameLimiterTest : public ::testing::Test {
  protected:
    FrameLimiter limiter{clock,
                         [this](double until) {
                             sleeps.push_back(until);
                             clock.Advance(until - clock.MonotonicSeconds());
                         },
                         [this](int n) { intervals.push_back(n); }};
    // One frame whose work takes `work` seconds, then the limiter.
    double Frame(double work) {
        clock.Advance(work);
        return limiter.EndFrame(settings);
    }
    engine::VirtualClock clock;
    engine::ApplicationSettings settings;
    std::vector<double> sleeps;
    std::vector<int> intervals;
};

TEST_F(FrameLimiterTest, HoldsTheTargetRateAndStartsAnewAfterALateFrame) {
    settings.SetVSyncCount(0);
    settings.SetTargetFrameRate(30);
    Frame(0.010);  // the schedule starts at the end of this frame
    double start = clock.MonotonicSeconds() - 1.0 / 30;
    for (int i = 0; i < 5; ++i) Frame(0.005 * i);
    EXPECT_NEAR(clock.MonotonicSeconds(), start + 6.0 / 30, 1e-9);
    EXPECT_EQ(intervals, std::vector<int>{0});

    // A 0.1 s frame: no sleep, and the next frames are paced from where it ended.
    EXPECT_EQ(Frame(0.1), 0.0);
    double late = clock.MonotonicSeconds();
    EXPECT_NEAR(Frame(0.01), 1.0 / 30 - 0.01, 1e-9);
    EXPECT_NEAR(clock.MonotonicSeconds(), late + 1.0 / 30, 1e-9);

    // A new rate takes over at once.
    settings.SetTargetFrameRate(60);
    Frame(0.0);
    double t = clock.MonotonicSeconds();
    Frame(0.004);
    EXPECT_NEAR(clock.MonotonicSeconds(), t + 1.0 / 60, 1e-9);
}

TEST_F(FrameLimiterTest, VerticalSyncOrNoTargetMeansNoSleep) {
    settings.SetTargetFrameRate(30);
    settings.SetVSyncCount(1);  // the swap paces the frames
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(0.001), 0.0);
    settings.SetVSyncCount(2);
    Frame(0.001);
    settings.SetVSyncCount(0);
    settings.SetTargetFrameRate(-1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(0.001), 0.0);
    EXPECT_TRUE(sleeps.empty());
    // Each change of the vertical-sync setting is passed on once.
    EXPECT_EQ(intervals, (std::vector<int>{1, 2, 0}));
}

}  // namespace
#endif
