#include "backend/desktop/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace backend {

FrameLimiter::FrameLimiter(const engine::Clock& clock, SleepUntil sleepUntil,
                           SetSwapInterval swapInterval)
    : clock_(clock),
      sleepUntil_(std::move(sleepUntil)),
      setSwapInterval_(std::move(swapInterval)) {}

FrameLimiter::SleepUntil FrameLimiter::RealSleep(const engine::Clock& clock) {
    return [&clock](double target) {
        // Convert the target to a steady_clock time point once, then sleep until it: the wait
        // does not drift however often the thread wakes early.
        double left = target - clock.MonotonicSeconds();
        if (left <= 0.0) return;
        auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(left));
        std::this_thread::sleep_until(until);
    };
}

double FrameLimiter::EndFrame(const engine::ApplicationSettings& settings) {
    int interval = settings.vSyncCount();
    if (interval != swapInterval_) {
        swapInterval_ = interval;
        if (setSwapInterval_) setSwapInterval_(interval);
    }
    int fps = settings.targetFrameRate();
    double now = clock_.MonotonicSeconds();
    if (interval > 0 || fps <= 0) {
        scheduleFps_ = 0;
        return 0.0;
    }
    double period = 1.0 / fps;
    if (scheduleFps_ != fps) {
        scheduleFps_ = fps;
        deadline_ = now;  // a new schedule: this frame is its start
    }
    deadline_ += period;
    if (deadline_ <= now) {
        deadline_ = now;  // late: no sleep, and no burst of short frames to catch up
        return 0.0;
    }
    if (sleepUntil_) sleepUntil_(deadline_);
    return deadline_ - now;
}

}  // namespace backend
