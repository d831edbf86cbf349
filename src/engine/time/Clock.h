#pragma once
// The clock the game reads: the local date-time (what the device shows) and a monotonic
// reading. Play uses RealClock; tests and headless runs use VirtualClock.
#include <chrono>
#include <cstdint>

namespace engine {

using Microseconds = std::chrono::microseconds;
// Local wall-clock time, as the device shows it (time zone applied).
using DateTime = std::chrono::local_time<Microseconds>;

// Seconds between two date-times (b - a), in double precision.
inline double SecondsBetween(DateTime a, DateTime b) {
    return std::chrono::duration<double>(b - a).count();
}
inline DateTime AddSeconds(DateTime t, double seconds) {
    return t + std::chrono::duration_cast<Microseconds>(std::chrono::duration<double>(seconds));
}

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime LocalNow() const = 0;
    // Seconds on a clock that never goes back; only differences are meaningful.
    virtual double MonotonicSeconds() const = 0;
    // How far the local time is ahead of UTC now (time zone and daylight saving).
    virtual std::chrono::seconds UtcOffset() const { return std::chrono::seconds{0}; }
};

class RealClock final : public Clock {
  public:
    DateTime LocalNow() const override;
    double MonotonicSeconds() const override;
    std::chrono::seconds UtcOffset() const override;
};

// A clock that moves only when told; a change of the "device clock" can be simulated by
// SetLocalNow, which leaves the monotonic reading alone.
class VirtualClock final : public Clock {
  public:
    explicit VirtualClock(DateTime start = DefaultStart()) : now_(start) {}
    DateTime LocalNow() const override { return now_; }
    double MonotonicSeconds() const override { return monotonic_; }
    void Advance(double seconds) {
        now_ = AddSeconds(now_, seconds);
        monotonic_ += seconds;
    }
    void SetLocalNow(DateTime t) { now_ = t; }
    // A change of time zone or daylight saving (UTC+0 until set).
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }
    std::chrono::seconds UtcOffset() const override { return utcOffset_; }
    // 2026-01-01 12:00:00 local: a fixed, readable default for tests.
    static DateTime DefaultStart();

  private:
    DateTime now_;
    double monotonic_ = 0.0;
    std::chrono::seconds utcOffset_{0};
};

}  // namespace engine
