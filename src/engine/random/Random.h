#pragma once
// The game's one source of randomness: PCG32 (XSH-RR), implemented here so that a seed gives
// the same numbers on every compiler and standard library.
#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    // The stream selects one of 2^63 independent sequences; most callers keep the default.
    void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream);
    // Uniform 32 random bits.
    std::uint32_t NextUInt();
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive]; both ends can come out.
    float Range(float min, float maxInclusive);
    // A float in [0, 1], both ends included.
    float Value();

  private:
    static constexpr std::uint64_t kDefaultStream = 1442695040888963407ULL >> 1;
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;  // always odd
};

}  // namespace engine
