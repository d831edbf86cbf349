/*
 * Holds CompositeFormat to tables of format, arguments and expected text. Each table row goes
 * through Check, which compares the result and also whether a warning was logged; the last test
 * calls the formatter directly with a braced list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/util/CompositeFormat.h"

namespace {

using engine::CompositeFormat;
using engine::LogLevel;

struct Case {
    std::string_view format;
    std::vector<std::string> args;
    std::string expected;
    bool warns = false;  // a place without an argument
};

// The capture has to exist before the call so that the warning lands in it. The flag is compared
// both ways: a row that expects no warning fails if one quoting its format appears.
void Check(const Case& c) {
    engine::ScopedLogCapture log;
    EXPECT_EQ(CompositeFormat(c.format, std::span<const std::string>(c.args)), c.expected)
        << c.format;
    EXPECT_EQ(log.sink().Contains(LogLevel::Warning, std::string(c.format)), c.warns) << c.format;
}

TEST(CompositeFormat, FillsNumberedPlacesInAnyOrder) {
    const Case cases[] = {
        {"Level {0}", {"7"}, "Level 7"},
        {"{1} then {0}, {1} again", {"a", "b"}, "b then a, b again"},
        {"Склад", {"3"}, "Склад"},  // no place: the argument is left out
        {"{0}{1}{2}{3}", {"1h ", "", "5s ", ""}, "1h 5s "},
        {"{00} {01}", {"a", "b"}, "a b"},  // the number, not its spelling
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"{0}", {"{1} stays"}, "{1} stays"},  // an argument is not formatted again
    };
    for (const Case& c : cases) Check(c);
}

TEST(CompositeFormat, DoubledBracesAreSingleOnesAndOtherBracesArePlainText) {
    // Braces are read from the left. "{{{0}}}" is a doubled brace, place 0 and a doubled brace,
    // giving "{x}". In "{0{0}}" the first brace meets another before it closes, so "{0" is plain
    // text, then comes x and a lone "}".
    const Case cases[] = {
        {"{{0}} is literal", {"x"}, "{0} is literal"},
        {"{{{0}}}", {"x"}, "{x}"},
        {"}}{{", {}, "}{"},
        {"open { brace and {x}", {"x"}, "open { brace and {x}"},
        {"{}, { 0}, {0 }, {-1}, {+1}", {"x"}, "{}, { 0}, {0 }, {-1}, {+1}"},
        {"a lone } and {", {}, "a lone } and {"},
        {"{0{0}}", {"x"}, "{0x}"},
        {"end {", {}, "end {"},
        {"end {12", {}, "end {12"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(CompositeFormat, APlaceWithoutAnArgumentStaysAsWrittenAndWarns) {
    // 2147483648 is one past the largest 32-bit int, and the longer number passes 64 bits too;
    // neither may wrap round to a valid index. Length alone is no error: the last row's zeros lead
    // to a plain 1, which picks "b".
    const Case cases[] = {
        {"lost {1}", {"a"}, "lost {1}", true},
        {"none {0}", {}, "none {0}", true},
        {"{2147483648}", {"a"}, "{2147483648}", true},
        {"{99999999999999999999999999} of {0}", {"a"}, "{99999999999999999999999999} of a", true},
        {"{0000000000000000000000001}", {"a", "b"}, "b"},
    };
    for (const Case& c : cases) Check(c);
}

TEST(CompositeFormat, TakesViewsOfTextsKeptElsewhere) {
    const std::string day = "1d ";
    EXPECT_EQ(CompositeFormat("{0}/{1}", {day, "x"}), "1d /x");
    // The temporary string lives until the end of the full expression, so a view of it stays valid
    // during the call.
    EXPECT_EQ(CompositeFormat("{0} /s", {std::string("0.33")}), "0.33 /s");
}

}  // namespace
