// engine::floatchars stands in for the standard library's floating-point to_chars / from_chars
// where the library lacks them (the web build): here it is held to the desktop library's own
// conversions, byte for byte, on random bit patterns and on the values where shortest forms go
// wrong (powers of two, whole numbers past 2^53, subnormals, ties).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/util/BitCastShim.h"
#include "engine/util/FloatChars.h"

namespace {

using engine::floatchars::FromChars;
using engine::floatchars::ToChars;

// Both conversions of one value as texts; an error shows as "error N".
template <class T, class... Format>
std::pair<std::string, std::string> Both(T v, Format... format) {
    // The longest texts are the fixed ones, a little over 300 characters: 5e-324 written out takes
    // 326. Neither side should therefore run out of room, which would compare two errors instead
    // of two texts.
    char ours[1200];
    char theirs[1200];
    const auto a = ToChars(ours, ours + sizeof ours, v, format...);
    const auto b = std::to_chars(theirs, theirs + sizeof theirs, v, format...);
    // The error number is part of the text, so two conversions that fail for different reasons
    // still count as different.
    auto text = [](char* first, std::to_chars_result r) {
        return r.ec == std::errc() ? std::string(first, r.ptr)
                                   : "error " + std::to_string(static_cast<int>(r.ec));
    };
    return {text(ours, a), text(theirs, b)};
}

// Builds the sample: special values first, then powers of two and ten, whole numbers, and
// randomCount pairs of a random bit pattern and a short decimal. The fixed seed lets a failure be
// repeated with the same build.
template <class T>
std::vector<T> Values(std::uint64_t seed, int randomCount) {
    using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
    // digits counts the implied leading bit, so this is the width of the stored fraction: 52 for
    // double, 23 for float. The first power of two and the size of the whole numbers below both
    // follow from it.
    constexpr int kMantissa = std::numeric_limits<T>::digits - 1;
    std::vector<T> values = {T(0),
                             T(-0.0),
                             T(1),
                             T(0.1),
                             T(0.3),
                             T(1) / T(3),
                             T(123456),
                             T(1234567),
                             T(1e-5),
                             T(1e-4),
                             T(1e21),
                             T(1e22),
                             T(1e23),
                             std::numeric_limits<T>::max(),
                             std::numeric_limits<T>::min(),
                             std::numeric_limits<T>::denorm_min(),
                             std::numeric_limits<T>::epsilon(),
                             std::numeric_limits<T>::infinity(),
                             -std::numeric_limits<T>::infinity(),
                             std::numeric_limits<T>::quiet_NaN(),
                             -std::numeric_limits<T>::quiet_NaN()};
    // Every power of two with its neighbours: the gap below is half the gap above.
    for (int e = std::numeric_limits<T>::min_exponent - kMantissa - 1;
         e < std::numeric_limits<T>::max_exponent; ++e) {
        // For double the loop starts at -1021 - 52 - 1 = -1074 and for float at -149, the
        // exponents of the smallest subnormals, so each power is exact. It ends at 2^1023 or
        // 2^127, the last finite powers.
        const T p = std::ldexp(T(1), e);
        values.insert(values.end(), {p, std::nextafter(p, T(0)),
                                     std::nextafter(p, std::numeric_limits<T>::infinity())});
    }
    // Powers of ten, and whole numbers on both sides of the last exact integer.
    for (int e = std::numeric_limits<T>::min_exponent10;
         e <= std::numeric_limits<T>::max_exponent10; ++e) {
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", e);
        // strtod works in double, so for float the power of ten is rounded a second time by the
        // cast. That is harmless here, as the value only has to be the same for both libraries.
        values.push_back(static_cast<T>(std::strtod(text, nullptr)));
    }
    std::mt19937_64 random(seed);
    for (int i = 0; i < 2000; ++i) {
        // For double the shift is 64 - 52 - 8 = 4 and leaves 60 bits; for float it is 33 and
        // leaves 31. Both reach seven bits past the last run of exact integers, 2^53 and 2^24.
        const auto whole = static_cast<double>(random() >> (64 - kMantissa - 8));
        values.push_back(static_cast<T>(whole));
        // Gives fractions of .25 and .75 while T has bits left for them: 5 becomes 2.75. Larger
        // values round to what T can hold.
        values.push_back(static_cast<T>(whole * 0.5 + 0.25));
    }
    // Random bit patterns over every exponent, subnormals included; and short decimals, whose
    // shortest form is the decimal itself.
    for (int i = 0; i < randomCount; ++i) {
        // For float the cast keeps the low 32 bits, so that both sides of bit_cast have the same
        // size. Infinities and NaNs can come up here as well.
        values.push_back(engine::bit_cast<T>(static_cast<Bits>(random())));
        char text[32];
        // The digits run from 0 to 99999 and the exponent from -40 to 39, giving texts such as
        // "12345e-40".
        std::snprintf(text, sizeof text, "%de%d", static_cast<int>(random() % 100000),
                      static_cast<int>(random() % 80) - 40);
        values.push_back(static_cast<T>(std::strtod(text, nullptr)));
    }
    return values;
}

// Writes each value in seven ways: plain, three formats in shortest form, and three with a set
// precision. Comparing texts rather than numbers lets NaN match NaN and keeps -0 apart from 0.
template <class T>
void ExpectSameTexts(const std::vector<T>& values) {
    int failures = 0;
    for (const T v : values) {
        for (const auto& [ours, theirs] :
             {Both(v), Both(v, std::chars_format::scientific), Both(v, std::chars_format::fixed),
              Both(v, std::chars_format::general), Both(v, std::chars_format::scientific, 14),
              Both(v, std::chars_format::fixed, 3), Both(v, std::chars_format::general, 9)}) {
            // Only a mismatch reaches the increment. The first ten are printed, and the rest are
            // just counted for the final check, so a broad failure doesn't flood the log.
            if (ours != theirs && ++failures <= 10) {
                // The bit pattern names the value exactly, while its decimal text is the very
                // thing in doubt.
                ADD_FAILURE() << "bits " << std::hex
                              << engine::bit_cast<std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                                                     std::uint32_t>>(v)
                              << ": ours " << ours << ", the library's " << theirs;
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(FloatChars, WritesTheLibrarysTextsForDoubles) { ExpectSameTexts(Values<double>(1, 20000)); }

// Floats need their own run, because their shortest text only has to read back as the same float:
// 0.1f is "0.1", though widened to double it would need many more digits.
TEST(FloatChars, WritesTheLibrarysTextsForFloats) { ExpectSameTexts(Values<float>(2, 20000)); }

// "123.25" needs six characters and the buffer has four. The error must come with ptr at the
// buffer's end, as the standard asks of to_chars.
TEST(FloatChars, ReportsAShortBuffer) {
    char buffer[4];
    const auto r = ToChars(buffer, buffer + sizeof buffer, 123.25);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buffer + sizeof buffer);
    // The hex format is refused here although the standard library writes it, so this result is
    // stated directly and not compared.
    EXPECT_EQ(ToChars(buffer, buffer + sizeof buffer, 1.5, std::chars_format::hex).ec,
              std::errc::invalid_argument);
}

// One outcome of a read in a form that compares with ==. "%a" shows each bit of a finite value,
// and keeping it as text lets two NaNs be equal.
struct Reading {
    std::string value;  // as "%a", or "untouched"
    std::errc ec;
    long used;
};

template <class T>
Reading Read(const std::string& text, std::chars_format fmt, bool ours) {
    // A failed read must leave the target alone, and the start value -7 makes that visible. A text
    // that really means -7 would also be shown as "untouched".
    T value = T(-7);
    const auto r = ours ? FromChars(text.data(), text.data() + text.size(), value, fmt)
                        : std::from_chars(text.data(), text.data() + text.size(), value, fmt);
    char shown[64];
    // NaN is tested first because it equals nothing, -7 included, and would fall through to "%a".
    // Only its sign is kept, so payloads are not compared.
    if (std::isnan(value)) {
        std::snprintf(shown, sizeof shown, "%snan", std::signbit(value) ? "-" : "");
    } else if (value == T(-7)) {
        std::snprintf(shown, sizeof shown, "untouched");
    } else {
        std::snprintf(shown, sizeof shown, "%a", static_cast<double>(value));
    }
    return {shown, r.ec, r.ptr - text.data()};
}

// Reads each text in three formats, since the same characters may end in different places. "1E-2x"
// uses four characters as general but only one as fixed, which takes no exponent.
template <class T>
void ExpectSameReadings(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        for (const auto fmt : {std::chars_format::general, std::chars_format::fixed,
                               std::chars_format::scientific}) {
            const Reading ours = Read<T>(text, fmt, true);
            const Reading theirs = Read<T>(text, fmt, false);
            EXPECT_EQ(ours.value, theirs.value) << '"' << text << "\" format " << int(fmt);
            EXPECT_EQ(ours.ec, theirs.ec) << '"' << text << "\" format " << int(fmt);
            EXPECT_EQ(ours.used, theirs.used) << '"' << text << "\" format " << int(fmt);
        }
    }
}

// Many texts sit on an edge. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes
// to the even 9007199254740992. For double, 2e-324 is under half the smallest subnormal and 3e-324
// is over it, while 1.7976931348623159e308 is just too large.
TEST(FloatChars, ReadsAsTheLibraryReads) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1",
                                      "12.5",
                                      "00012.5e0003",
                                      ".5",
                                      "5.",
                                      "1e",
                                      "1e+",
                                      "1E-2x",
                                      "1.5e+",
                                      "0x10",
                                      "+1",
                                      " 1",
                                      ".",
                                      "",
                                      "-",
                                      "-.e1",
                                      "e5",
                                      "inf",
                                      "-INFinity",
                                      "infinit",
                                      "nan",
                                      "-nan",
                                      "nan(abc_1)",
                                      "nan(",
                                      "nan(a b)",
                                      "NaN",
                                      "1e400",
                                      "-1e400",
                                      "1e-400",
                                      "2e-324",
                                      "3e-324",
                                      "1e-310",
                                      "1e-320",
                                      "1e-45",
                                      "1e-46",
                                      "3.4e38",
                                      "3.5e38",
                                      "1.7976931348623157e308",
                                      "1.7976931348623159e308",
                                      "0e999999",
                                      "0.000e-999",
                                      "1e99999999999999999999",
                                      "4.9406564584124654e-324",
                                      "2.4703282292062328e-324",
                                      "9007199254740993",
                                      "0.1000000000000000055511151231257827021181583404541015625",
                                      std::string(400, '9'),
                                      "0." + std::string(400, '0') + "1"};
    std::mt19937_64 random(3);
    for (int i = 0; i < 3000; ++i) {
        char text[64];
        const double v = engine::bit_cast<double>(static_cast<std::uint64_t>(random()));
        // Odd rows carry 17 digits, enough to name the double exactly; even rows carry six, so the
        // text lies near the double and not on it. NaNs and infinities are printed as words and
        // get read too.
        std::snprintf(text, sizeof text, i % 2 ? "%.17g" : "%.6g", v);
        texts.push_back(text);
    }
    ExpectSameReadings<double>(texts);
    // The same texts, made from doubles, often lie far outside float's range, which tests the
    // range errors and the characters used along with them.
    ExpectSameReadings<float>(texts);
}

}  // namespace
