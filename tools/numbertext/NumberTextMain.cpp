// Prints how this build writes and reads floating-point numbers: for a fixed sequence of doubles
// and floats (random bit patterns, powers of two and ten, whole numbers past the exact range,
// short decimals), each in every form the game uses, and what each text reads back as. The
// browser build's output must equal the desktop build's byte for byte (tests/web/compare.sh).
//
//   bc_number_text [COUNT]   COUNT random values of each type (default 20000)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/util/BitCastShim.h"
#include "engine/util/CharConvShim.h"

namespace {

namespace cc = engine::charconv;

// A small generator of our own (splitmix64), so both builds walk the same values.
struct Sequence {
    std::uint64_t state;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;

template <class T>
std::string Read(const std::string& text) {
    T value = T(0);
    const auto r = cc::from_chars(text.data(), text.data() + text.size(), value);
    char out[64];
    if (r.ec == std::errc::result_out_of_range) {
        std::snprintf(out, sizeof out, "out-of-range+%d", static_cast<int>(r.ptr - text.data()));
    } else if (r.ec != std::errc()) {
        std::snprintf(out, sizeof out, "invalid");
    } else {
        std::snprintf(out, sizeof out, "%llx+%d",
                      static_cast<unsigned long long>(engine::bit_cast<BitsOf<T>>(value)),
                      static_cast<int>(r.ptr - text.data()));
    }
    return out;
}

template <class T, class... Format>
std::string Write(T v, Format... format) {
    char buffer[1200];
    const auto r = cc::to_chars(buffer, buffer + sizeof buffer, v, format...);
    if (r.ec != std::errc()) return "error";
    return std::string(buffer, r.ptr);
}

template <class T>
void Print(T v) {
    const std::string plain = Write(v);
    const std::string scientific = Write(v, cc::chars_format::scientific);
    const std::string fourteen = Write(v, cc::chars_format::scientific, 14);
    std::printf("%llx %s %s %s %s", static_cast<unsigned long long>(engine::bit_cast<BitsOf<T>>(v)),
                plain.c_str(), scientific.c_str(), Write(v, cc::chars_format::general).c_str(),
                fourteen.c_str());
    // The fixed forms of values far from 1 are hundreds of digits: those are left to the tests.
    if (!std::isnan(v) && std::fabs(v) < T(1e30))
        std::printf(" %s %s", Write(v, cc::chars_format::fixed).c_str(),
                    Write(v, cc::chars_format::fixed, 2).c_str());
    if (!std::isnan(v))
        std::printf(" %s %s %s", Read<T>(plain).c_str(), Read<T>(scientific).c_str(),
                    Read<T>(fourteen).c_str());
    std::printf("\n");
}

template <class T>
void PrintAll(long count, std::uint64_t seed) {
    constexpr int kMantissa = std::numeric_limits<T>::digits - 1;
    for (T v :
         {T(0), T(-0.0), std::numeric_limits<T>::infinity(), -std::numeric_limits<T>::infinity(),
          std::numeric_limits<T>::quiet_NaN(), std::numeric_limits<T>::max(),
          std::numeric_limits<T>::min(), std::numeric_limits<T>::denorm_min()})
        Print(v);
    for (int e = std::numeric_limits<T>::min_exponent - kMantissa - 1;
         e < std::numeric_limits<T>::max_exponent; ++e) {
        const T p = std::ldexp(T(1), e);
        Print(p);
        Print(std::nextafter(p, T(0)));
        Print(std::nextafter(p, std::numeric_limits<T>::infinity()));
    }
    for (int e = std::numeric_limits<T>::min_exponent10;
         e <= std::numeric_limits<T>::max_exponent10; ++e) {
        const std::string text = "1e" + std::to_string(e);
        T v = T(0);
        cc::from_chars(text.data(), text.data() + text.size(), v);
        Print(v);
    }
    Sequence random{seed};
    for (long i = 0; i < count; ++i) {
        Print(engine::bit_cast<T>(static_cast<BitsOf<T>>(random.Next())));
        Print(static_cast<T>(static_cast<double>(random.Next() >> (64 - kMantissa - 8))));
        const std::uint64_t digits = random.Next() % 100000;
        const int exponent = static_cast<int>(random.Next() % 80) - 40;
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
        std::printf("%s %s\n", text.c_str(), Read<T>(text).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    long count = 20000;
    if (argc > 1) {
        char* end = nullptr;
        count = std::strtol(argv[1], &end, 10);
        if (*argv[1] == '\0' || *end != '\0' || count < 0) {
            std::fprintf(stderr, "usage: bc_number_text [COUNT]\n");
            return 2;
        }
    }
    PrintAll<double>(count, 1);
    PrintAll<float>(count, 2);
    return 0;
}
