#pragma once
// Paces the main loop as the game asks (engine::ApplicationSettings): with vertical sync on
// (vSyncCount > 0) the swap waits for the display and the limiter only passes the swap interval
// on; with it off and a target frame rate, each frame ends at the previous frame's deadline plus
// one period, by sleeping until then on the monotonic clock. A frame that ran late starts a new
// schedule from now instead of rushing to catch up. Target -1 (or 0): no limit.
//
// The clock and the sleep are given, so tests run it on a virtual clock.
#include <functional>

#include "engine/app/ApplicationSettings.h"
#include "engine/time/Clock.h"

namespace backend {

class FrameLimiter {
  public:
    // Sleeps until the clock's monotonic reading reaches the given seconds.
    using SleepUntil = std::function<void(double monotonicSeconds)>;
    using SetSwapInterval = std::function<void(int interval)>;

    FrameLimiter(const engine::Clock& clock, SleepUntil sleepUntil, SetSwapInterval swapInterval);
    // The real sleep for a RealClock (steady clock).
    static SleepUntil RealSleep(const engine::Clock& clock);

    // At the end of a frame, after the swap. Returns the seconds it slept.
    double EndFrame(const engine::ApplicationSettings& settings);

    // The swap interval last passed on (-1 before the first frame).
    int swapInterval() const { return swapInterval_; }

  private:
    const engine::Clock& clock_;
    SleepUntil sleepUntil_;
    SetSwapInterval setSwapInterval_;
    int swapInterval_ = -1;
    int scheduleFps_ = 0;  // the rate the current schedule was made for; 0: none
    double deadline_ = 0.0;
};

}  // namespace backend
