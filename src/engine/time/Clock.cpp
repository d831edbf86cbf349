/*
 * Reads the system's clocks for the real clock and builds the virtual clock's starting date. Local
 * time is UTC plus the zone's current offset.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {

DateTime RealClock::LocalNow() const {
    auto now = std::chrono::system_clock::now();
    std::time_t tt = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&tt, &local);
    auto since = std::chrono::duration_cast<Microseconds>(now.time_since_epoch());
    // The whole-second value only serves to look up the offset; the microseconds come from `now`.
    // With an offset of 3600, 11:00 UTC becomes 12:00.
    return DateTime{since + std::chrono::seconds(local.tm_gmtoff)};
}

std::chrono::seconds RealClock::UtcOffset() const {
    std::time_t tt = std::time(nullptr);
    std::tm local{};
    localtime_r(&tt, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

double RealClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DateTime VirtualClock::DefaultStart() {
    using namespace std::chrono;
    return local_days{year{2026} / January / 1} + hours{12};
}

}  // namespace engine
