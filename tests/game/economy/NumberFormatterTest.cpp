#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/economy/NumberFormatter.h"

namespace {

using game::NumberFormatter;

TEST(NumberFormatter, MinifyTable) {
    struct Case {
        double num;
        std::string text;
    };
    const Case cases[] = {
        {0.5, "0.5"},
        {0.0, "0"},
        {-3.0, "0"},
        {-1e300, "0"},
        {-0.0, "0"},  // its sign bit must not reach the digits
        {0.005, "0.01"},
        {0.994, "0.99"},
        {0.999, "1"},
        {1e-300, "0"},
        {1.0, "1"},
        {999.99, "999"},
        {1000, "1K"},
        {1234, "1.23K"},
        {1005, "1.01K"},  // 1.00499999... in binary, 1.005 to fifteen digits
        {1.5e6, "1.5M"},
        {999999, "1000K"},
        {999996, "1000K"},
        {1234567, "1.23M"},
        {1e12, "1T"},
        {1e15, "1aa"},
        {2.25e15, "2.25aa"},
        {1e90, "1az"},
        {2.5e93, "2.5ba"},
        {1e168, "1bz"},
        {1e171, "1ca"},
        {1e246, "1cz"},
        {1e249, "1000cz"},
        {1.5e250, "15000cz"},
        {1e300, "1" + std::string(54, '0') + "cz"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormatter::Minify(c.num), c.text) << c.num;
}

// A quotient whose decimal text is a tie at the hundredths rounds half away from zero, as a
// player reads the amount, though the double itself lies just below the tie.
TEST(NumberFormatter, DecimalTiesRoundUpAcrossSuffixes) {
    const struct {
        double num;
        const char* text;
    } cases[] = {
        {1005, "1.01K"},
        {1004.999, "1K"},
        {1015, "1.02K"},
        {2675, "2.68K"},
        {2674.9, "2.67K"},
        {1.005e6, "1.01M"},
        {1.00499e6, "1M"},
        {8.345e9, "8.35B"},
        {1.005e15, "1.01aa"},
        {1.0049e15, "1aa"},
        {4.015e93, "4.02ba"},
        {9.995e3, "10K"},
        {9.994e3, "9.99K"},
        {999.995e3, "1000K"},
        {0.125, "0.13"},
        {0.135, "0.14"},
        // Within a millionth of a hundredth of the tie, and just beyond it on either side.
        {1004.999995, "1K"},
        {1005.000005, "1.01K"},
        {1004.9989, "1K"},
        {1005.0011, "1.01K"},
        {999994.999, "999.99K"},
        {999995.000001, "1000K"},
        {0.0049999, "0"},
        {0.0050001, "0.01"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormatter::Minify(c.num), c.text) << c.num;
}

TEST(NumberFormatter, EveryExactPowerTakesItsOwnSuffix) {
    const auto& suffixes = NumberFormatter::Suffixes();
    EXPECT_EQ(suffixes[0], "K");
    EXPECT_EQ(suffixes[3], "T");
    EXPECT_EQ(suffixes[4], "aa");
    EXPECT_EQ(suffixes[29], "az");
    EXPECT_EQ(suffixes[30], "ba");
    EXPECT_EQ(suffixes[81], "cz");
    for (std::size_t k = 0; k < NumberFormatter::kSuffixCount; ++k) {
        const double power = std::stod("1e" + std::to_string(3 * (k + 1)));
        EXPECT_EQ(NumberFormatter::Minify(power), "1" + suffixes[k]) << power;
        // Just below the power the smaller suffix shows 1000.
        if (k > 0) {
            EXPECT_EQ(NumberFormatter::Minify(std::nextafter(power, 0.0)), "1000" + suffixes[k - 1])
                << power;
        }
    }
}

TEST(NumberFormatter, PlainTextIsTheShortestRoundTrip) {
    struct Case {
        double num;
        const char* text;
    };
    const Case cases[] = {
        {100, "100"},        {2.5, "2.5"},
        {-3, "-3"},          {0, "0"},
        {0.1, "0.1"},        {123.456, "123.456"},
        {0.0001, "0.0001"},  {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"}, {1e14, "100000000000000"},
        {1e15, "1E+15"},     {-2.5e20, "-2.5E+20"},
        {1e100, "1E+100"},   {1234567.25, "1234567.25"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberFormatter::ToPlainText(c.num), c.text) << c.num;
}

TEST(NumberFormatter, WindowPatternsKeepTwoDecimalsOfTheSevenDigitText) {
    struct Case {
        float value;
        const char* pattern;
        const char* text;
        int digits;
    };
    const Case cases[] = {
        {0.0f, "#.##", "", 7},  // "#" drops a zero before the point
        {0.0f, "0.##", "0", 7},
        {0.5f, "#.##", ".5", 7},
        {0.25f, "0.##", "0.25", 7},
        {449.75f, "#.##", "449.75", 7},
        {3.0f, "#.##", "3", 7},
        {1.005f, "#.##", "1.01", 7},  // 1.00499999523 in binary, "1.005" in seven digits
        {1.005f, "#.##", "1", 15},    // the full value rounds down
        {2.675f, "0.##", "2.68", 7},
        {2.675f, "0.##", "2.67", 15},
        {0.994999f, "0.##", "0.99", 7},
        {0.995f, "0.##", "1", 7},  // carries into the whole part
        {99.999f, "#.##", "100", 7},
        {1234567.0f, "#.##", "1234567", 7},
        {123456789.0f, "#.##", "123456800", 7},  // beyond seven digits the rest are zeros
        {-1.25f, "#.##", "-1.25", 7},
        {-0.001f, "#.##", "", 7},  // rounds to nothing: no lone minus sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormatter::Pattern(c.value, c.pattern, c.digits), c.text)
            << c.value << " under " << c.pattern << " at " << c.digits << " digits";
}

}  // namespace
