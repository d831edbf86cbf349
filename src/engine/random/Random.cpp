#include "engine/random/Random.h"

namespace engine {

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    // The reference PCG seeding, so sequences can be checked against published output.
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = static_cast<std::uint32_t>(-span) % span;  // 2^32 mod span
    std::uint32_t r;
    do {
        r = NextUInt();
    } while (r < limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + (r % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1.0 reachable.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float maxInclusive) {
    float v = Value();
    if (v >= 1.0f) return maxInclusive;  // exact ends, free of rounding in the blend
    if (v <= 0.0f) return min;
    float r = min + (maxInclusive - min) * v;
    if (min <= maxInclusive) {
        if (r > maxInclusive) r = maxInclusive;
        if (r < min) r = min;
    }
    return r;
}

}  // namespace engine
