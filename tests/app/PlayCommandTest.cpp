#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/PlayCommand.h"

namespace app {
namespace {

TEST(PlayCommandTest, BadArgumentsGetOneLineAndTheUsage) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--lang", "Klingon"}, "unknown language 'Klingon' (one of Russian, English,"},
        {{"--lang", "english"}, "unknown language 'english'"},
        {{"--lang"}, "--lang needs a value"},
        {{"--frames", "0"}, "--frames needs a whole number from 1 to 1000000, got '0'"},
        {{"--frames", "12x"}, "got '12x'"},
        {{"--frames", "-3"}, "got '-3'"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a directory"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunPlay(c.args, out, err), 2) << c.says;
        const std::string text = err.str();
        const std::string first = text.substr(0, text.find('\n'));
        EXPECT_EQ(first.rfind("burgercity play: ", 0), 0u) << text;
        EXPECT_NE(first.find(c.says), std::string::npos) << first;
        EXPECT_NE(text.find("usage: burgercity [play]"), std::string::npos) << text;
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(PlayCommandTest, ReadsEveryOption) {
    std::string error;
    bool help = false;
    auto o = ParsePlayArgs({"--3d", "--lang", "Japanese", "--data-dir", "/tmp/x", "--frames", "5",
                            "--screenshot", "a.png"},
                           error, help);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->is3d);
    EXPECT_EQ(o->language, "Japanese");
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->frames, 5);
    EXPECT_EQ(o->screenshot, "a.png");

    // A screenshot alone renders a fixed number of frames; nothing at all is the live game.
    o = ParsePlayArgs({"--screenshot", "a.png"}, error, help);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 60);
    o = ParsePlayArgs({}, error, help);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 0);

    std::ostringstream out, err;
    EXPECT_EQ(RunPlay({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace app
