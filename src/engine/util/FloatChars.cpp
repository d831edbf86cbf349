#include "engine/util/FloatChars.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "engine/util/BitCastShim.h"

// How the shortest digits are found
//
// printf("%.*e") gives the p-digit decimal nearest to a value, exactly rounded (ties to even),
// and strtod reads a decimal back exactly rounded: a p-digit text "reads back" when strtod of
// it gives the value again. The shortest text is the one with the fewest digits that reads
// back; of those, the nearest. A value's rounding interval (everything that reads back to it)
// is symmetric about it, except at a power of two, where the gap below is half the gap above.
// In a symmetric interval, if any p-digit decimal lies inside, the nearest one does; at a power
// of two the other candidate is the p-digit decimal just above the nearest, when the nearest is
// below the value and outside. So p rises from 1 until the nearest, or that neighbour, reads
// back.
//
// For a normal value the interval is narrower than the spacing of 15-digit decimals (6-digit
// ones for float): at most one of them lies inside, and when one does it is the nearest; the
// shortest text of any length up to that has the same digits with the trailing zeros cut. So
// one conversion at 15 digits settles most values, and only those needing 16 or 17 go on.

namespace engine::floatchars {
namespace {

// A positive finite value's decimal: digits[0] . digits[1..count) times 10^exponent.
struct Decimal {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

template <class T>
struct Kind;

template <>
struct Kind<double> {
    using Bits = std::uint64_t;
    static constexpr int kMantissaBits = 52;
    static constexpr int kUniqueDigits = 15;
    static constexpr int kMaxDigits = 17;
    static double Read(const char* text) { return std::strtod(text, nullptr); }
};

template <>
struct Kind<float> {
    using Bits = std::uint32_t;
    static constexpr int kMantissaBits = 23;
    static constexpr int kUniqueDigits = 6;
    static constexpr int kMaxDigits = 9;
    static float Read(const char* text) { return std::strtof(text, nullptr); }
};

// Room for the longest text: a double's fixed form below 1e-300 or above 1e300 (about 330).
constexpr std::size_t kTextRoom = 512;

// The p-digit decimal nearest to v.
void Nearest(double v, int p, Decimal& d) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", p - 1, v);
    const char* c = text;
    d.count = 0;
    d.digits[d.count++] = *c++;
    if (*c == '.') {
        for (++c; *c != 'e'; ++c) d.digits[d.count++] = *c;
    }
    ++c;
    const bool negative = *c++ == '-';
    int exponent = 0;
    for (; *c != '\0'; ++c) exponent = exponent * 10 + (*c - '0');
    d.exponent = negative ? -exponent : exponent;
}

template <class T>
T ReadBack(const Decimal& d) {
    char text[48];
    std::memcpy(text, d.digits, static_cast<std::size_t>(d.count));
    std::snprintf(text + d.count, sizeof text - static_cast<std::size_t>(d.count), "e%d",
                  d.exponent - (d.count - 1));
    return Kind<T>::Read(text);
}

// The next decimal up with as many digits (9.99 becomes 10.0, kept as "100" one place higher).
void NextUp(Decimal& d) {
    int i = d.count - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i < 0) {
        d.digits[0] = '1';
        ++d.exponent;
    } else {
        ++d.digits[i];
    }
}

void CutTrailingZeros(Decimal& d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// The shortest decimal that reads back to v (positive, finite, not zero); the nearest of them.
template <class T>
Decimal ShortestDigits(T v) {
    using K = Kind<T>;
    const auto bits = engine::bit_cast<typename K::Bits>(v);
    const auto mantissa = bits & ((typename K::Bits{1} << K::kMantissaBits) - 1);
    const auto biasedExponent = static_cast<int>(bits >> K::kMantissaBits);
    // A power of two above the smallest normal value: the gap below it is half the gap above.
    const bool narrowBelow = mantissa == 0 && biasedExponent > 1;
    Decimal d;
    int p = 1;
    if (biasedExponent != 0) {
        Nearest(static_cast<double>(v), K::kUniqueDigits, d);
        if (ReadBack<T>(d) == v) {
            CutTrailingZeros(d);
            return d;
        }
        p = K::kUniqueDigits + 1;
    }
    for (;; ++p) {
        Nearest(static_cast<double>(v), p, d);
        const T back = ReadBack<T>(d);
        if (back == v || p >= K::kMaxDigits) break;
        if (narrowBelow && back < v) {
            Decimal up = d;
            NextUp(up);
            if (ReadBack<T>(up) == v) {
                d = up;
                break;
            }
        }
    }
    CutTrailingZeros(d);
    return d;
}

std::size_t WriteScientific(const Decimal& d, char* out) {
    std::size_t n = 0;
    out[n++] = d.digits[0];
    if (d.count > 1) {
        out[n++] = '.';
        std::memcpy(out + n, d.digits + 1, static_cast<std::size_t>(d.count - 1));
        n += static_cast<std::size_t>(d.count - 1);
    }
    out[n++] = 'e';
    out[n++] = d.exponent < 0 ? '-' : '+';
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    if (e >= 100) out[n++] = static_cast<char>('0' + e / 100);
    out[n++] = static_cast<char>('0' + e / 10 % 10);
    out[n++] = static_cast<char>('0' + e % 10);
    return n;
}

// A whole number is written with all its digits, as "%.0f" has them; any other value with the
// shortest digits around the point.
template <class T>
std::size_t WriteFixed(T v, const Decimal& d, char* out, std::size_t room) {
    if (d.exponent >= d.count - 1) {
        const int n = std::snprintf(out, room, "%.0f", static_cast<double>(v));
        return static_cast<std::size_t>(n);
    }
    std::size_t n = 0;
    if (d.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(d.exponent + 1);
        std::memcpy(out, d.digits, whole);
        n = whole;
        out[n++] = '.';
        std::memcpy(out + n, d.digits + whole, static_cast<std::size_t>(d.count) - whole);
        return n + static_cast<std::size_t>(d.count) - whole;
    }
    out[n++] = '0';
    out[n++] = '.';
    for (int i = -1; i > d.exponent; --i) out[n++] = '0';
    std::memcpy(out + n, d.digits, static_cast<std::size_t>(d.count));
    return n + static_cast<std::size_t>(d.count);
}

std::to_chars_result Put(char* first, char* last, const char* text, std::size_t n) {
    if (static_cast<std::size_t>(last - first) < n) return {last, std::errc::value_too_large};
    std::memcpy(first, text, n);
    return {first + n, std::errc()};
}

// "inf", "nan" and zero, with their sign; false for any other value.
template <class T>
bool WriteSpecial(T v, bool scientificZero, char* text, std::size_t& n) {
    n = 0;
    if (std::signbit(v)) text[n++] = '-';
    const char* word = nullptr;
    if (std::isnan(v)) {
        word = "nan";
    } else if (std::isinf(v)) {
        word = "inf";
    } else if (v == 0) {
        word = scientificZero ? "0e+00" : "0";
    } else {
        n = 0;
        return false;
    }
    const std::size_t length = std::strlen(word);
    std::memcpy(text + n, word, length);
    n += length;
    return true;
}

enum class Layout { Plain, Fixed, Scientific, General };

template <class T>
std::to_chars_result Shortest(char* first, char* last, T v, Layout layout) {
    char text[kTextRoom];
    std::size_t n = 0;
    if (WriteSpecial(v, layout == Layout::Scientific, text, n)) return Put(first, last, text, n);
    if (v < 0) text[n++] = '-';
    const T magnitude = std::fabs(v);
    const Decimal d = ShortestDigits(magnitude);
    switch (layout) {
        case Layout::Scientific:
            n += WriteScientific(d, text + n);
            break;
        case Layout::Fixed:
            n += WriteFixed(magnitude, d, text + n, sizeof text - n);
            break;
        case Layout::General:
            // As printf's %g with its default six significant digits decides the layout.
            n += d.exponent >= -4 && d.exponent < 6
                     ? WriteFixed(magnitude, d, text + n, sizeof text - n)
                     : WriteScientific(d, text + n);
            break;
        case Layout::Plain: {
            // The shorter of the two; fixed when they are as long.
            char scientific[48];
            const std::size_t s = WriteScientific(d, scientific);
            const std::size_t f = WriteFixed(magnitude, d, text + n, sizeof text - n);
            if (s < f) {
                std::memcpy(text + n, scientific, s);
                n += s;
            } else {
                n += f;
            }
            break;
        }
    }
    return Put(first, last, text, n);
}

template <class T>
std::to_chars_result WithPrecision(char* first, char* last, T v, std::chars_format fmt,
                                   int precision) {
    const char* spec = nullptr;
    if (fmt == std::chars_format::fixed) {
        spec = "%.*f";
    } else if (fmt == std::chars_format::scientific) {
        spec = "%.*e";
    } else if (fmt == std::chars_format::general) {
        spec = "%.*g";
    } else {
        return {first, std::errc::invalid_argument};
    }
    char text[kTextRoom];
    std::size_t n = 0;
    if (std::isnan(v) || std::isinf(v)) {
        WriteSpecial(v, false, text, n);
        return Put(first, last, text, n);
    }
    const double value = static_cast<double>(v);
    const int length = std::snprintf(nullptr, 0, spec, precision, value);
    if (length < 0) return {last, std::errc::value_too_large};
    if (static_cast<std::size_t>(length) < sizeof text) {
        std::snprintf(text, sizeof text, spec, precision, value);
        return Put(first, last, text, static_cast<std::size_t>(length));
    }
    std::string big(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(big.data(), big.size(), spec, precision, value);
    return Put(first, last, big.data(), static_cast<std::size_t>(length));
}

Layout LayoutOf(std::chars_format fmt) {
    if (fmt == std::chars_format::fixed) return Layout::Fixed;
    if (fmt == std::chars_format::scientific) return Layout::Scientific;
    return Layout::General;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether [p, last) starts with word, in any letter case.
bool StartsWithWord(const char* p, const char* last, const char* word) {
    const std::size_t n = std::strlen(word);
    if (static_cast<std::size_t>(last - p) < n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = p[i] >= 'A' && p[i] <= 'Z' ? static_cast<char>(p[i] - 'A' + 'a') : p[i];
        if (c != word[i]) return false;
    }
    return true;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value, std::chars_format fmt) {
    const bool fixed = (fmt & std::chars_format::fixed) == std::chars_format::fixed;
    const bool scientific = (fmt & std::chars_format::scientific) == std::chars_format::scientific;
    if ((fmt & std::chars_format::hex) == std::chars_format::hex || (!fixed && !scientific))
        return {first, std::errc::invalid_argument};
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) ++p;
    if (StartsWithWord(p, last, "inf")) {
        p += StartsWithWord(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc()};
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z')))
                ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        const T nan = std::numeric_limits<T>::quiet_NaN();
        value = negative ? -nan : nan;
        return {p, std::errc()};
    }
    const char* digitsStart = p;
    bool anyDigit = false;
    bool nonZeroDigit = false;
    for (; p != last && IsDigit(*p); ++p) {
        anyDigit = true;
        nonZeroDigit = nonZeroDigit || *p != '0';
    }
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && IsDigit(*p); ++p) {
            anyDigit = true;
            nonZeroDigit = nonZeroDigit || *p != '0';
        }
    }
    if (!anyDigit) return {first, std::errc::invalid_argument};
    bool exponent = false;
    if (scientific && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
            exponent = true;
        }
    }
    if (scientific && !fixed && !exponent) return {first, std::errc::invalid_argument};
    const std::string text(digitsStart, p);
    const T magnitude = Kind<T>::Read(text.c_str());
    if (std::isinf(magnitude) || (magnitude == 0 && nonZeroDigit))
        return {p, std::errc::result_out_of_range};
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) {
    return Shortest(first, last, value, Layout::Plain);
}
std::to_chars_result ToChars(char* first, char* last, float value) {
    return Shortest(first, last, value, Layout::Plain);
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format fmt) {
    if (fmt == std::chars_format::hex) return {first, std::errc::invalid_argument};
    return Shortest(first, last, value, LayoutOf(fmt));
}
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format fmt) {
    if (fmt == std::chars_format::hex) return {first, std::errc::invalid_argument};
    return Shortest(first, last, value, LayoutOf(fmt));
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format fmt,
                             int precision) {
    return WithPrecision(first, last, value, fmt, precision);
}
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format fmt,
                             int precision) {
    return WithPrecision(first, last, value, fmt, precision);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format fmt) {
    return Read(first, last, value, fmt);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                 std::chars_format fmt) {
    return Read(first, last, value, fmt);
}

}  // namespace engine::floatchars
