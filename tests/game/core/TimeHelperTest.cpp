/*
 * Pins down the conversion between seconds and texts such as "1h 1m 1s ", in both directions.
 * GetTime writes units from days downwards into the places of a format, and
 * GetSecondsFromTimeString gives back either seconds or an error text. The two aren't exact
 * inverses: GetTime ends its text with a space, which the parser refuses.
 */
#include <gtest/gtest.h>

#include "game/core/TimeHelper.h"

namespace {

using game::TimeHelper;

TEST(TimeHelper, GetTimeShiftsTheNonEmptyPartsLeft) {
    const std::string four = "{0}{1}{2}{3}", two = "{0}{1}";
    struct Case {
        int sec;
        const std::string& format;
        const char* text;
    };
    // 90061 is 1d 1h 1m 1s, yet four places show only "1d 1h ": once there are days, minutes and
    // seconds are left out. Negative input divides towards zero, so -100 becomes -1m and -40s.
    const Case cases[] = {
        {0, four, "0s "},          {0, two, "0s "},         {59, four, "59s "},
        {60, four, "1m "},         {3600, four, "1h "},     {3601, four, "1h 1s "},
        {3661, four, "1h 1m 1s "}, {3661, two, "1h 1m "},   {86399, four, "23h 59m 59s "},
        {86460, four, "1d "},      {90061, four, "1d 1h "}, {180061, two, "2d 2h "},
        {61, two, "1m 1s "},       {-3, four, "-3s "},      {-100, four, "-1m -40s "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeHelper::GetTime(c.sec, false, c.format), c.text) << c.sec << " " << c.format;
    // Zero never looks at the format; the localisation flag changes nothing.
    EXPECT_EQ(TimeHelper::GetTime(0, true, "{5}"), "0s ");
    EXPECT_EQ(TimeHelper::GetTime(3661, true, four), "1h 1m 1s ");
}

TEST(TimeHelper, GetSecondsFromTimeStringReadsUnitsInEitherCase) {
    struct Case {
        const char* text;
        long long seconds;
    };
    // An unknown unit adds nothing instead of failing, so "10s 5x" is 10.
    const Case cases[] = {
        {"1h 1m 1s", 3661}, {"1d 1h", 90000}, {"2D 3H 4M 5S", 2 * 86400 + 3 * 3600 + 245},
        {"10s 5x", 10},     {"-3s", -3},      {"0s", 0},
    };
    for (const auto& c : cases) {
        const auto r = TimeHelper::GetSecondsFromTimeString(c.text);
        ASSERT_TRUE(r) << c.text << ": " << r.error;
        EXPECT_EQ(*r.seconds, c.seconds) << c.text;
    }
}

TEST(TimeHelper, GetSecondsFromTimeStringFailsWithAReason) {
    // A trailing or doubled space is an error, and so is 99999999999, although it would fit the
    // long long result.
    for (const char* bad :
         {"", "1h 1m 1s ", "1h  1m", "1.5h", "s", "abch", "99999999999s", "+-5s"}) {
        const auto r = TimeHelper::GetSecondsFromTimeString(bad);
        EXPECT_FALSE(r) << '"' << bad << '"';
        EXPECT_FALSE(r.error.empty()) << '"' << bad << '"';
    }
}

}  // namespace
