/*
 * Checks the text JsonWriter builds: escaped strings, the commas and colons between nested values,
 * and numbers that survive a round trip. The writer is driven by calls in document order, and
 * str() is compared with the whole expected text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/util/JsonWriter.h"

namespace {

using engine::JsonWriter;

std::string Quoted(std::string_view text) {
    JsonWriter json;
    json.String(text);
    return json.str();
}

TEST(JsonWriter, EscapesWhatJsonAsksAndPassesEverythingElseThrough) {
    struct Case {
        std::string_view text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\r\n\tand a tab", "\"two\\nlines\\r\\n\\tand a tab\""},
        {std::string_view("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
        {"\x1f\x7f", "\"\\u001f\x7f\""},  // DEL is no control character to JSON
        {"Склад 倉庫 /", "\"Склад 倉庫 /\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.text), c.json) << c.json;
}

// Empty containers sit between other values on purpose: closing one must leave its parent
// expecting a comma, as in "[1,{},[],null]". A value after a key takes a colon and no comma.
TEST(JsonWriter, SeparatesValuesAndKeysInNestedContainers) {
    JsonWriter json;
    json.BeginObject();
    json.Key("a");
    json.BeginArray();
    json.Number(1);
    json.BeginObject();
    json.EndObject();
    json.BeginArray();
    json.EndArray();
    json.Null();
    json.EndArray();
    json.Key("b \"key\"");
    json.Bool(false);
    json.Key("c");
    // The largest 64-bit unsigned value; by way of a double it would round to
    // 18446744073709551616.
    json.Number(18446744073709551615ull);
    json.EndObject();
    EXPECT_EQ(json.str(),
              "{\"a\":[1,{},[],null],\"b \\\"key\\\"\":false,\"c\":18446744073709551615}");
}

TEST(JsonWriter, NumbersReadBackAsTheSameDoubleAndNonFiniteOnesAreNull) {
    // Equality is exact, with no tolerance: 0.30000000000000004 is the neighbour of 0.3 and must
    // not collapse into it.
    for (double v : {0.1, 1.0 / 3.0, 1e300, -2.5e-308, 100.0, 0.30000000000000004})
        EXPECT_EQ(std::stod(JsonWriter::FormatDouble(v)), v) << JsonWriter::FormatDouble(v);
    EXPECT_EQ(JsonWriter::FormatDouble(100.0), "100");
    EXPECT_EQ(JsonWriter::FormatDouble(0.1f), "0.10000000149011612");  // the float, widened
    EXPECT_EQ(JsonWriter::FormatDouble(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonWriter::FormatDouble(std::nan("")), "null");
}

}  // namespace
